#include "InputBox.h"

#include "rtMsgBox.h"

#include <QInputDialog>

namespace forms {
namespace {

class QtInputBox : public InputBoxBackend {
public:
    QString show(const InputBoxCall& call) override
    {
        bool accepted = false;
        const QString text =
            QInputDialog::getText(nullptr, call.title, call.prompt, QLineEdit::Normal, call.defaultText, &accepted);
        return accepted ? text : QString();
    }
};

std::shared_ptr<InputBoxBackend>& backend()
{
    static std::shared_ptr<InputBoxBackend> current = std::make_shared<QtInputBox>();
    return current;
}

}  // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return backend()->show({prompt, title.isEmpty() ? rt::applicationTitle() : title, defaultText});
}

void setInputBoxBackend(std::shared_ptr<InputBoxBackend> newBackend) { backend() = std::move(newBackend); }

QString InputBoxRecorder::show(const InputBoxCall& call)
{
    m_calls.push_back(call);
    if (m_answers.empty())
        return {};
    QString text = m_answers.front();
    m_answers.pop_front();
    return text;
}

ScopedInputBoxRecorder::ScopedInputBoxRecorder()
    : m_recorder(std::make_shared<InputBoxRecorder>()), m_previous(backend())
{
    backend() = m_recorder;
}

ScopedInputBoxRecorder::~ScopedInputBoxRecorder() { backend() = m_previous; }

}  // namespace forms
