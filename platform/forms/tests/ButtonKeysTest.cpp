#include "ButtonKeys.h"
#include "KeyPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form with a box, a multi-line text and three buttons; which of them the key pressed.
struct ButtonForm {
    QWidget form;
    QLineEdit* box = new QLineEdit(&form);
    QPlainTextEdit* memo = new QPlainTextEdit(&form);
    QPushButton* accept = new QPushButton(QStringLiteral("&Aceptar"), &form);
    QPushButton* cancel = new QPushButton(QStringLiteral("&Cancelar"), &form);
    QPushButton* other = new QPushButton(QStringLiteral("&Otro"), &form);
    QString pressed;

    ButtonForm()
    {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{box, memo, accept, cancel, other})
            layout->addWidget(w);
        for (QPushButton* b : {accept, cancel, other}) {
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, &form, [this, b] { pressed += b->text(); });
        }
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget* named(const QString& name)
    {
        const std::map<QString, QWidget*> widgets{{"box", box}, {"memo", memo}, {"accept", accept},
                                                  {"cancel", cancel}, {"other", other}};
        return widgets.at(name);
    }
};

struct KeyCase {
    const char* focus;
    Qt::Key key;
    bool defaultButton;
    bool cancelButton;
    bool preview;  // Enter as Tab
    const char* pressed;
    const char* focusAfter;
};

}  // namespace

TEST(ButtonKeys, EnterAndEscapeOnTheFormsButtons)
{
    const KeyCase cases[] = {
        // A push button with the focus takes its Enter, whatever the form's preview does.
        {"other", Qt::Key_Return, false, false, false, "&Otro", "other"},
        {"other", Qt::Key_Enter, true, true, true, "&Otro", "other"},
        {"cancel", Qt::Key_Return, false, false, true, "&Cancelar", "cancel"},
        // Enter in a box: the preview moves on; without one the default button takes it.
        {"box", Qt::Key_Return, true, false, true, "", "memo"},
        {"box", Qt::Key_Return, true, false, false, "&Aceptar", "box"},
        {"box", Qt::Key_Return, false, false, false, "", "box"},
        {"memo", Qt::Key_Return, true, false, false, "", "memo"},
        // Esc presses the cancel button from any control, and nothing without one.
        {"box", Qt::Key_Escape, true, true, true, "&Cancelar", "box"},
        {"memo", Qt::Key_Escape, false, true, false, "&Cancelar", "memo"},
        {"accept", Qt::Key_Escape, false, true, false, "&Cancelar", "accept"},
        {"box", Qt::Key_Escape, true, false, false, "", "box"},
    };
    for (const KeyCase& c : cases) {
        ButtonForm f;
        if (c.defaultButton)
            forms::ButtonKeys::setDefaultButton(f.accept);
        if (c.cancelButton)
            forms::ButtonKeys::setCancelButton(f.cancel);
        if (c.preview)
            forms::KeyPreview::install(&f.form, [](std::int16_t& key) {
                if (key == 13) {
                    forms::sendTabKey();
                    key = 0;
                }
            });
        f.named(c.focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        const std::string where = std::string(c.focus) + " key " + std::to_string(c.key);
        EXPECT_EQ(f.pressed, QString::fromUtf8(c.pressed)) << where;
        EXPECT_EQ(QApplication::focusWidget(), f.named(c.focusAfter)) << where;
    }
}

// A button that shows a picture (a tool button, a push button without a text) takes its
// Enter as a text button does: the form's preview and default button leave it alone.
TEST(ButtonKeys, EnterPressesAPictureButtonWithTheFocus)
{
    for (bool preview : {false, true}) {
        ButtonForm f;
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        auto* tool = new QToolButton(&f.form);
        auto* print = new QPushButton(&f.form);
        auto* check = new QCheckBox(QStringLiteral("Marca"), &f.form);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{tool, print}) {
            b->setIcon(QIcon(picture));
            b->setObjectName(b == tool ? "tool" : "print");
            QObject::connect(b, &QAbstractButton::clicked, &f.form, [&f, b] { f.pressed += b->objectName(); });
        }
        for (QWidget* w : std::initializer_list<QWidget*>{tool, print, check}) {
            f.form.layout()->addWidget(w);
            w->setFocusPolicy(Qt::StrongFocus);
            w->show();
        }
        forms::ButtonKeys::setDefaultButton(f.accept);
        if (preview)
            forms::KeyPreview::install(&f.form, [](std::int16_t& key) {
                if (key == 13) {
                    forms::sendTabKey();
                    key = 0;
                }
            });
        for (QWidget* w : std::initializer_list<QWidget*>{tool, print}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w) << preview;
        }
        EXPECT_EQ(f.pressed, "toolprint") << preview;
        // A check box is no command button: Enter goes on as in a box.
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Return);
        EXPECT_EQ(f.pressed, preview ? "toolprint" : "toolprint&Aceptar");
        EXPECT_FALSE(check->isChecked());
    }
}

// An access key takes the focus to its button before pressing it, as a click does: the
// box being left sees its focus go before the command runs. A box whose leaving brings up
// a window of its own (a message) keeps the command from running; a check box is ticked.
TEST(ButtonKeys, AnAccessKeyLeavesTheBoxBeforeItPresses)
{
    for (bool message : {false, true}) {
        ButtonForm f;
        auto* check = new QCheckBox(QStringLiteral("&Gran Empresa"), &f.form);
        f.form.layout()->addWidget(check);
        check->show();
        QString order;
        struct Leave : QObject {
            std::function<void()> left;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::FocusOut)
                    left();
                return false;
            }
        } leave;
        leave.left = [&] {
            order += "left;";
            if (!message)
                return;
            QDialog note(&f.form);
            (new QPushButton(QStringLiteral("Aceptar"), &note))->setFocus();
            QTimer::singleShot(0, &note, &QDialog::accept);
            note.exec();
        };
        f.box->installEventFilter(&leave);
        QObject::connect(f.accept, &QPushButton::clicked, &f.form, [&] { order += "pressed;"; });
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(order, message ? "left;" : "left;pressed;");
        if (!message)
            EXPECT_EQ(QApplication::focusWidget(), f.accept);
        f.box->removeEventFilter(&leave);
        f.form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(check->isChecked()) << message;
        EXPECT_EQ(QApplication::focusWidget(), check) << message;
    }
}

// A dialog of the toolkit closes on Esc by itself; one marked as having no cancel button
// stays open, and its close box still closes it.
TEST(ButtonKeys, EscapeDoesNothingInADialogWithoutACancelButton)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    int closed = 0;
    QObject::connect(&dialog, &QDialog::rejected, [&closed] { ++closed; });
    forms::ButtonKeys::setWithoutCancel(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(closed, 0);
    dialog.close();
    EXPECT_EQ(closed, 1);
}

// Esc presses the cancel button before the form's key preview sees it, from a box whose
// preview drops every key but digits too; a form without one still gives it to the preview.
TEST(ButtonKeys, EscapePressesTheCancelButtonBeforeTheFormsPreview)
{
    for (bool cancelButton : {true, false}) {
        ButtonForm f;
        if (cancelButton)
            forms::ButtonKeys::setCancelButton(f.cancel);
        std::vector<int> seen;
        forms::KeyPreview::install(&f.form, [&](std::int16_t& key) {
            seen.push_back(key);
            if (key < '0' || key > '9')
                key = 0;
        });
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_Escape);
        EXPECT_EQ(f.pressed, cancelButton ? "&Cancelar" : "");
        EXPECT_EQ(seen, cancelButton ? std::vector<int>{} : std::vector<int>{27});
    }
}

TEST(ButtonKeys, ADisabledOrHiddenButtonTakesNoKey)
{
    ButtonForm f;
    forms::ButtonKeys::setDefaultButton(f.accept);
    forms::ButtonKeys::setCancelButton(f.cancel);
    f.cancel->setEnabled(false);
    f.accept->hide();
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_Escape);
    QTest::keyClick(f.box, Qt::Key_Return);
    EXPECT_EQ(f.pressed, "");
}

// Each MDI child is a form of its own: Esc presses the cancel button of the child that has
// the focus, never that of another child or of the main window.
TEST(ButtonKeys, EachMdiChildHasItsOwnCancelButton)
{
    QWidget main;
    auto* area = new QMdiArea(&main);
    auto* layout = new QVBoxLayout(&main);
    layout->addWidget(area);
    QString pressed;
    QLineEdit* boxes[2];
    for (int i = 0; i < 2; ++i) {
        auto* child = new QWidget;
        boxes[i] = new QLineEdit(child);
        auto* cancel = new QPushButton(QStringLiteral("Cancelar %1").arg(i), child);
        cancel->move(0, 30);
        QObject::connect(cancel, &QPushButton::clicked, child, [&pressed, cancel] { pressed += cancel->text(); });
        forms::ButtonKeys::setCancelButton(cancel);
        area->addSubWindow(child)->show();
    }
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    area->setActiveSubWindow(area->subWindowList().at(0));
    boxes[0]->setFocus();
    QTest::keyClick(boxes[0], Qt::Key_Escape);
    EXPECT_EQ(pressed, "Cancelar 0");
    EXPECT_EQ(forms::ButtonKeys::formOf(boxes[1]), boxes[1]->parentWidget());
    EXPECT_EQ(forms::ButtonKeys::formOf(area), &main);
}
