/*
 * Answers the run time's message box calls with a modal QMessageBox and returns the rt code of the
 * button pressed. The table from buttonsOf drives each call: it decides which buttons are added,
 * which captions and default they get, and how the pressed one becomes a result. After install has
 * registered the back end, show blocks its caller until the box closes.
 */
#include "QtMsgBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace forms {

namespace {
struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

// The captions a message box of a Spanish desktop gives its buttons, whatever the
// machine's locale.
QString captionOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("Aceptar");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancelar");
    case QMessageBox::Abort:
        return QStringLiteral("&Anular");
    case QMessageBox::Retry:
        return QStringLiteral("&Reintentar");
    case QMessageBox::Ignore:
        return QStringLiteral("&Omitir");
    case QMessageBox::Yes:
        return QStringLiteral("&Sí");
    // Only No gets here: buttonsOf uses no other button without a case above.
    default:
        return QStringLiteral("&No");
    }
}

std::vector<ButtonSpec> buttonsOf(int kind)
{
    switch (kind) {
    case rt::vbOKCancel:
        return {{QMessageBox::Ok, rt::vbOK}, {QMessageBox::Cancel, rt::vbCancel}};
    case rt::vbAbortRetryIgnore:
        return {{QMessageBox::Abort, rt::vbAbort}, {QMessageBox::Retry, rt::vbRetry}, {QMessageBox::Ignore, rt::vbIgnore}};
    case rt::vbYesNoCancel:
        return {{QMessageBox::Yes, rt::vbYes}, {QMessageBox::No, rt::vbNo}, {QMessageBox::Cancel, rt::vbCancel}};
    case rt::vbYesNo:
        return {{QMessageBox::Yes, rt::vbYes}, {QMessageBox::No, rt::vbNo}};
    case rt::vbRetryCancel:
        return {{QMessageBox::Retry, rt::vbRetry}, {QMessageBox::Cancel, rt::vbCancel}};
    // An unknown kind is shown like a plain OK box, so the table is never empty.
    default:
        return {{QMessageBox::Ok, rt::vbOK}};
    }
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case rt::vbCritical:
        return QMessageBox::Critical;
    case rt::vbQuestion:
        return QMessageBox::Question;
    case rt::vbExclamation:
        return QMessageBox::Warning;
    case rt::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
}  // namespace

int QtMsgBox::show(const rt::MsgBoxCall& call)
{
    QMessageBox box(iconOf(call.icon()), call.title, call.prompt);
    box.setTextFormat(Qt::PlainText);  // the prompt as it stands, even when it looks like markup
    const auto specs = buttonsOf(call.buttons());
    QMessageBox::StandardButtons all;
    for (const auto& s : specs)
        all |= s.button;
    box.setStandardButtons(all);
    // A second loop, because button() finds a button only once setStandardButtons has created it.
    // When no result equals the call's default, the choice of default is left to Qt.
    for (const auto& s : specs) {
        box.button(s.button)->setText(captionOf(s.button));
        if (s.result == call.defaultButton())
            box.setDefaultButton(s.button);
    }
    // exec gives Qt's value for the button, not the rt code, so the table is searched: Retry in a
    // Retry/Cancel box comes back as vbRetry.
    const int pressed = box.exec();
    for (const auto& s : specs)
        if (pressed == s.button)
            return s.result;
    // Closed with Escape or the window button: the box's cancelling answer.
    return call.buttons() == rt::vbYesNo ? rt::vbNo : (specs.size() > 1 ? rt::vbCancel : rt::vbOK);
}

void QtMsgBox::install()
{
    rt::setMsgBoxBackend(std::make_shared<QtMsgBox>());
}

}  // namespace forms
