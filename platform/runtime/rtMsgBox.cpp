/*
 * Sends each box through one process-wide state that holds the back end and the application title.
 * MsgBox settles the title, hands the call to the back end and returns its answer unchanged. The
 * batch box and the recorder both fall back on the default button, which is worked out from the
 * style bits.
 */
#include "rtMsgBox.h"

#include <QStringList>
#include <cstdio>

namespace rt {

namespace {
struct State {
    std::shared_ptr<MsgBoxBackend> backend = std::make_shared<BatchMsgBox>();
    QString title;
};
State& state()
{
    static State s;
    return s;
}
}  // namespace

int MsgBoxCall::defaultButton() const
{
    static const std::vector<std::vector<int>> buttonsOf = {
        {vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
    // vbYesNo + vbDefaultButton2 is 4 + 256 = 260: the low four bits pick set 4, {vbYes, vbNo},
    // and bits 8 to 11 give index 1, so vbNo. An unknown set counts as vbOKOnly, an index past the
    // set as its first button.
    const auto& set = buttonsOf.at(static_cast<size_t>(buttons() <= 5 ? buttons() : 0));
    const size_t index = static_cast<size_t>((style & 0xF00) >> 8);
    return set.at(index < set.size() ? index : 0);
}

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MsgBoxCall call{prompt, style, title.isEmpty() ? applicationTitle() : title};
    return state().backend->show(call);
}

void setMsgBoxBackend(std::shared_ptr<MsgBoxBackend> backend)
{
    // A null pointer brings the batch box back, so MsgBox can call show without a check.
    state().backend = backend ? std::move(backend) : std::make_shared<BatchMsgBox>();
}

std::shared_ptr<MsgBoxBackend> msgBoxBackend() { return state().backend; }
void setApplicationTitle(const QString& title) { state().title = title; }
QString applicationTitle() { return state().title; }

int BatchMsgBox::show(const MsgBoxCall& call)
{
    std::fprintf(stderr, "[%s] %s\n", call.title.toLocal8Bit().constData(), call.prompt.toLocal8Bit().constData());
    return call.defaultButton();
}

int MsgBoxRecorder::show(const MsgBoxCall& call)
{
    m_calls.push_back(call);
    if (m_answers.empty())
        return call.defaultButton();
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QStringList MsgBoxRecorder::prompts() const
{
    QStringList list;
    for (const auto& c : m_calls)
        list << c.prompt;
    return list;
}

QStringList MsgBoxRecorder::titles() const
{
    QStringList list;
    for (const auto& c : m_calls)
        list << c.title;
    return list;
}

void MsgBoxRecorder::clear()
{
    m_calls.clear();
    m_answers.clear();
}

ScopedMsgBoxRecorder::ScopedMsgBoxRecorder()
    : m_recorder(std::make_shared<MsgBoxRecorder>()), m_previous(msgBoxBackend())
{
    // The initialisers have already saved the old back end; installed earlier, the recorder would
    // be saved as its own predecessor.
    setMsgBoxBackend(m_recorder);
}

ScopedMsgBoxRecorder::~ScopedMsgBoxRecorder()
{
    setMsgBoxBackend(m_previous);
}

}  // namespace rt
