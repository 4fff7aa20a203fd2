#pragma once
#include <QString>
#include <deque>
#include <memory>
#include <vector>

// The original's input box: a prompt, a title and a line of text to type. Cancel gives
// "". The back end is set per process like the message boxes': a Qt dialog in the
// programs, a recorder that answers from a script in tests.
namespace forms {

struct InputBoxCall {
    QString prompt;
    QString title;  // already the application title when the caller gave none
    QString defaultText;
};

class InputBoxBackend {
public:
    virtual ~InputBoxBackend() = default;
    virtual QString show(const InputBoxCall& call) = 0;
};

QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

void setInputBoxBackend(std::shared_ptr<InputBoxBackend> backend);

// Keeps every call; answers from a script, then as Cancel ("").
class InputBoxRecorder : public InputBoxBackend {
public:
    QString show(const InputBoxCall& call) override;
    void answer(const QString& text) { m_answers.push_back(text); }
    const std::vector<InputBoxCall>& calls() const { return m_calls; }

private:
    std::vector<InputBoxCall> m_calls;
    std::deque<QString> m_answers;
};

// Installs a recorder for the lifetime of the guard and puts the previous back end back.
class ScopedInputBoxRecorder {
public:
    ScopedInputBoxRecorder();
    ~ScopedInputBoxRecorder();
    ScopedInputBoxRecorder(const ScopedInputBoxRecorder&) = delete;
    ScopedInputBoxRecorder& operator=(const ScopedInputBoxRecorder&) = delete;
    InputBoxRecorder* operator->() { return m_recorder.get(); }

private:
    std::shared_ptr<InputBoxRecorder> m_recorder;
    std::shared_ptr<InputBoxBackend> m_previous;
};

}  // namespace forms
