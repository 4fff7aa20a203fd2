#pragma once
#include <QString>
#include <QStringList>

namespace win {

struct ProcessRun {
    qint64 processId = 0;
    bool finished = false;  // waited for, and it ended (normally or by a crash)
    bool crashed = false;
    int exitCode = 0;
};

// Starts the program with the argument list (no shell is involved: every argument
// reaches the program as it stands) and, with `wait`, waits without a time limit
// until it ends, keeping its exit code. The program is a path or a name found on
// PATH. The program folder override (KQ_PROGRAM_DIR) is not handed down: the started
// program has a folder of its own. Raises rt::Error 53 when the program cannot be
// found, 70 when the file may not be run, and 75 when it cannot be started otherwise.
// With `pumpEvents` the wait keeps processing the application's events, so that its
// windows repaint while the program runs.
ProcessRun startProcess(const QString& program, const QStringList& arguments, bool wait, bool pumpEvents = false);

}  // namespace win
