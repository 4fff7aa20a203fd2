/*
 * Checks input boxes answered in two ways: by a recorder working from a script, and by a real Qt
 * dialog. The dialog test makes its own QApplication and queues each answer before it opens the
 * box, since the call returns only once the dialog has closed.
 */
#include "InputBox.h"

#include "rtMsgBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(InputBox, RecorderAnswersFromItsScriptThenAsCancel)
{
    rt::setApplicationTitle(QStringLiteral("Orvanda"));
    forms::ScopedInputBoxRecorder recorder;
    recorder->answer(QStringLiteral("Nueva"));
    EXPECT_EQ(forms::InputBox(QStringLiteral("Nombre"), QStringLiteral("Crear Carpeta")), "Nueva");
    // The script held one answer and the first call used it, so this one gets the empty text.
    EXPECT_EQ(forms::InputBox(QStringLiteral("Otra")), "");
    ASSERT_EQ(recorder->calls().size(), 2u);
    EXPECT_EQ(recorder->calls()[0].title, "Crear Carpeta");
    EXPECT_EQ(recorder->calls()[1].prompt, "Otra");
    EXPECT_EQ(recorder->calls()[1].title, "Orvanda");  // no title of its own
}

TEST(InputBox, QtDialogGivesTheTextOrEmptyOnCancel)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);
    const auto answerLater = [](const QString& text, bool accept) {
        // The timer fires in the dialog's own event loop, when the dialog is already visible;
        // queued after the call, it would come too late.
        QTimer::singleShot(0, [text, accept] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QInputDialog*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                dialog->findChild<QLineEdit*>()->setText(text);
                accept ? dialog->accept() : dialog->reject();
            }
        });
    };
    answerLater(QStringLiteral("Datos"), true);
    EXPECT_EQ(forms::InputBox(QStringLiteral("Nombre"), QStringLiteral("Crear")), "Datos");
    answerLater(QStringLiteral("Datos"), false);
    EXPECT_EQ(forms::InputBox(QStringLiteral("Nombre"), QStringLiteral("Crear")), "");
}
