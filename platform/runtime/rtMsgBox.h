#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

// The one way the system shows a message box. The back end is set once per process:
// the Qt box of platform/forms in the programs, a batch back end where nobody can
// answer, and a recorder in tests.
namespace rt {

// Buttons, icons and default button, combined as in the original ("vbYesNo + vbQuestion").
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxCall {
    QString prompt;
    int style = vbOKOnly;
    QString title;  // already the application title when the caller gave none

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0x70; }
    int defaultButton() const;  // the MsgBoxResult of the default button
};

class MsgBoxBackend {
public:
    virtual ~MsgBoxBackend() = default;
    virtual int show(const MsgBoxCall& call) = 0;
};

// Shows a box; returns the button pressed. An empty title takes the application title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

void setMsgBoxBackend(std::shared_ptr<MsgBoxBackend> backend);
std::shared_ptr<MsgBoxBackend> msgBoxBackend();

void setApplicationTitle(const QString& title);
QString applicationTitle();

// Answers every box with its default button and writes it to standard error.
class BatchMsgBox : public MsgBoxBackend {
public:
    int show(const MsgBoxCall& call) override;
};

// Keeps every box; answers from a script, then with the default button.
class MsgBoxRecorder : public MsgBoxBackend {
public:
    int show(const MsgBoxCall& call) override;
    void answer(int result) { m_answers.push_back(result); }
    const std::vector<MsgBoxCall>& calls() const { return m_calls; }
    QStringList prompts() const;
    QStringList titles() const;
    void clear();

private:
    std::vector<MsgBoxCall> m_calls;
    std::deque<int> m_answers;
};

// Installs a recorder for the lifetime of the guard and puts the previous back end back.
class ScopedMsgBoxRecorder {
public:
    ScopedMsgBoxRecorder();
    ~ScopedMsgBoxRecorder();
    ScopedMsgBoxRecorder(const ScopedMsgBoxRecorder&) = delete;
    ScopedMsgBoxRecorder& operator=(const ScopedMsgBoxRecorder&) = delete;
    MsgBoxRecorder& operator*() { return *m_recorder; }
    MsgBoxRecorder* operator->() { return m_recorder.get(); }

private:
    std::shared_ptr<MsgBoxRecorder> m_recorder;
    std::shared_ptr<MsgBoxBackend> m_previous;
};

}  // namespace rt
