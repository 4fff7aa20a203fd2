/*
 * Starts a program through QProcess and fills a ProcessRun: a detached start sets only the process
 * id, a waited one also how the program ended. When either start fails, failToStart looks at the
 * file afterwards to choose the error it raises, so a caller gets a ProcessRun only for a program
 * that started.
 */
#include "Process.h"

#include "SpecialFolders.h"
#include "rtError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace win {
namespace {

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(ProgramDirVariable));
    return environment;
}

bool programExists(const QString& program)
{
    if (program.contains(u'/'))
        return QFileInfo(program).isFile();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The run-time error of a program that did not start, with its own description: the
// platform's text would not be in the system's language.
[[noreturn]] void failToStart(const QString& program)
{
    // The order of the tests decides the number: no such file gives 53, a path to a file without
    // execute permission 70, and what remains 75. A bare name skips the second test, as
    // findExecutable finds only executables.
    if (!programExists(program))
        rt::raise(rt::err::FileNotFound);
    if (program.contains(u'/') && !QFileInfo(program).isExecutable())
        rt::raise(rt::err::PermissionDenied);
    rt::raise(rt::err::PathFileAccess);
}

}  // namespace

ProcessRun startProcess(const QString& program, const QStringList& arguments, bool wait, bool pumpEvents)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(childEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);

    ProcessRun run;
    if (!wait) {
        if (!process.startDetached(&run.processId))
            failToStart(program);
        return run;
    }
    process.start();
    if (!process.waitForStarted(-1))
        failToStart(program);
    run.processId = process.processId();
    // Without an application object there are no events to process, so the wait then blocks even
    // when pumpEvents is set.
    if (pumpEvents && QCoreApplication::instance()) {
        // Each turn waits up to 50 ms for the end and processes events only if it has not come, so
        // a finished program is noticed at once.
        while (process.state() != QProcess::NotRunning)
            if (!process.waitForFinished(50))
                QCoreApplication::processEvents();
    } else {
        process.waitForFinished(-1);
    }
    run.finished = process.state() == QProcess::NotRunning;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    // QProcess gives a valid exit code only after a normal exit; look at crashed before using it.
    run.exitCode = process.exitCode();
    return run;
}

}  // namespace win
