/*
 * Sends key events to the widgets of a form and checks what its key handler sees and what the
 * widgets receive. The handler takes the character code by reference: left alone the key goes on,
 * zero drops it, and another value is typed instead. Most checks read the focus widget, so those
 * windows are activated and waited for before any key is sent.
 */
#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// The form is declared before its boxes because their initialisers take its address as parent; it
// deletes them when it is destroyed.
struct EntryForm {
    QWidget form;
    QLineEdit* first = new QLineEdit(&form);
    QLineEdit* second = new QLineEdit(&form);
    std::vector<int> seen;

    EntryForm()
    {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(first);
        layout->addWidget(second);
        form.show();
        form.activateWindow();
        // Focus belongs to the active window, so this waits up to a minute for it. A fatal
        // assertion cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
        first->setFocus();
    }
};
}  // namespace

TEST(KeyPreview, EnterActsAsTab)
{
    EntryForm f;
    forms::KeyPreview::install(&f.form, [&](std::int16_t& key) {
        f.seen.push_back(key);
        // 13 is the carriage return. The code is zeroed once the Tab is sent, so that the Enter
        // itself goes no further.
        if (key == 13) {
            forms::sendTabKey();
            key = 0;
        }
    });
    QTest::keyClicks(f.first, QStringLiteral("a"));
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.second);
    EXPECT_EQ(f.first->text(), QStringLiteral("a"));
    EXPECT_EQ(f.seen, (std::vector<int>{'a', 13}));  // the Tab it sent moved the focus only
}

// A form that keeps only digits still lets Tab and Shift+Tab move the focus, and a
// multi-line text lets Tab move it on too, typing no tab character.
TEST(KeyPreview, TabAndShiftTabNeverReachTheForm)
{
    EntryForm f;
    auto* notes = new QPlainTextEdit(&f.form);
    f.form.layout()->addWidget(notes);
    notes->show();
    forms::KeyPreview::install(&f.form, [&](std::int16_t& key) {
        f.seen.push_back(key);
        if (key < '0' || key > '9')
            key = 0;
    });
    QTest::keyClicks(f.first, QStringLiteral("1x"));
    QTest::keyClick(f.first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.second);
    // Qt gives Shift+Tab a key code of its own, Key_Backtab.
    QTest::keyClick(f.second, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
    notes->setFocus();
    // The notes were created last and so end the tab order; Tab wraps round to the first box.
    QTest::keyClick(notes, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
    EXPECT_EQ(notes->toPlainText(), QString());
    EXPECT_EQ(f.first->text(), QStringLiteral("1"));
    EXPECT_EQ(f.seen, (std::vector<int>{'1', 'x'}));
}

TEST(KeyPreview, AChangedCodeReplacesTheKey)
{
    EntryForm f;
    forms::KeyPreview::install(&f.form, [](std::int16_t& key) {
        // 'b' is 98 and becomes 66, 'B'; '1' matches neither branch and stays.
        if (key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 32);
        else if (key == '-')
            key = 0;
    });
    QKeyEvent enye(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QStringLiteral("ñ"));
    QApplication::sendEvent(f.first, &enye);  // not a letter of a-z: passes unchanged
    QTest::keyClicks(f.first, QStringLiteral("-b1"));
    EXPECT_EQ(f.first->text(), QStringLiteral("ñB1"));
}

TEST(KeyPreview, TabWithoutFocusDoesNothing)
{
    QWidget form;
    new QLineEdit(&form);
    // The form is never shown, so none of its widgets can hold the focus.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    forms::sendTabKey();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(KeyPreview, TabLeavesMultiLineTextsAndGridsToo)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* notes = new QPlainTextEdit(&form);
    auto* grid = new QTableWidget(2, 2, &form);
    auto* last = new QLineEdit(&form);
    layout->addWidget(notes);
    layout->addWidget(grid);
    layout->addWidget(last);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    notes->setFocus();
    forms::sendTabKey();
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(notes->toPlainText(), QString());  // no tab character typed
    // With this setting off, a Tab typed in the text would insert a character; the focus moved
    // without the setting being left changed.
    EXPECT_FALSE(notes->tabChangesFocus());
    grid->setCurrentCell(0, 0);
    forms::sendTabKey();
    EXPECT_EQ(QApplication::focusWidget(), last);
    // Tab navigation is on, so an ordinary Tab would have gone to column 1 instead of leaving the
    // grid.
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_TRUE(grid->tabKeyNavigation());
}
