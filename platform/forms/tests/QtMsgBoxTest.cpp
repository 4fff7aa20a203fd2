/*
 * Opens real message boxes through rt::MsgBox and checks the answer, the text format and the
 * captions. The call blocks until the box closes, so each test first queues a zero timer that
 * finds the visible box, reads what it needs and clicks a button. The backend is shared by the
 * whole process: each test installs it after making its own QApplication and takes it off before
 * that object goes.
 */
#include "QtMsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Presses a button of the first message box that opens.
void pressLater(QMessageBox::StandardButton button)
{
    // The button is captured by value because this runs after pressLater has returned.
    QTimer::singleShot(0, [button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->button(button)->click();
    });
}
}  // namespace

TEST(QtMsgBox, AnswersWithTheButtonPressed)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);
    forms::QtMsgBox::install();
    pressLater(QMessageBox::Retry);
    EXPECT_EQ(rt::MsgBox("¿Reintentar?", rt::vbRetryCancel + rt::vbExclamation, "Abrir"), rt::vbRetry);
    pressLater(QMessageBox::No);
    EXPECT_EQ(rt::MsgBox("¿Seguir?", rt::vbYesNo + rt::vbQuestion), rt::vbNo);
    rt::setMsgBoxBackend(nullptr);
}

TEST(QtMsgBox, ShowsThePromptAsPlainText)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);
    forms::QtMsgBox::install();
    // The starting value differs from the expected one, so the test fails if the timer never finds
    // the box.
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&format] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                // Read before the click, which ends the box. Writing through the reference is
                // sound because MsgBox is still waiting in the test's frame.
                format = box->textFormat();
                box->button(QMessageBox::Ok)->click();
            }
    });
    // A text that looks like markup (a name in angle brackets) is shown as it stands.
    rt::MsgBox("<b>NIF</b> no válido: <12345678Z>", rt::vbInformation, "Datos");
    EXPECT_EQ(format, Qt::PlainText);
    rt::setMsgBoxBackend(nullptr);
}

TEST(QtMsgBox, ButtonsCarrySpanishCaptions)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);
    forms::QtMsgBox::install();
    const struct {
        int buttons;
        QStringList captions;
    } CASOS[] = {
        {rt::vbOKOnly, {"Aceptar"}},
        {rt::vbOKCancel, {"Aceptar", "Cancelar"}},
        {rt::vbAbortRetryIgnore, {"&Anular", "&Reintentar", "&Omitir"}},
        {rt::vbYesNoCancel, {"&Sí", "&No", "Cancelar"}},
        {rt::vbYesNo, {"&Sí", "&No"}},
        {rt::vbRetryCancel, {"&Reintentar", "Cancelar"}},
    };
    for (const auto& caso : CASOS) {
        QStringList captions;
        QTimer::singleShot(0, [&captions] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    for (QAbstractButton* b : box->buttons())
                        captions << b->text();
                    // No button is common to all the cases, so the first one present closes the
                    // box, and the answer is not looked at.
                    box->buttons().first()->click();
                }
        });
        rt::MsgBox("¿Seguir?", caso.buttons);
        // The order of the buttons depends on the platform's style, so both lists are sorted and
        // only their contents count.
        captions.sort();
        QStringList expected = caso.captions;
        expected.sort();
        EXPECT_EQ(captions, expected) << caso.buttons;
    }
    rt::setMsgBoxBackend(nullptr);
}
