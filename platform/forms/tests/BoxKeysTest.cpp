#include "BoxKeys.h"
#include "ButtonKeys.h"
#include "FlexGrid.h"
#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A key filter of a box, as the forms install them: it sees the keys the box gets first and
// keeps from the box those it returns true for.
class BoxFilter : public QObject {
public:
    explicit BoxFilter(std::function<bool(const QKeyEvent*)> drops) : m_drops(std::move(drops)) {}
    QStringList seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Shift)  // pressed before a Shift+Tab
            seen << QString::number(key->key(), 16);
        return m_drops(key);
    }

private:
    std::function<bool(const QKeyEvent*)> m_drops;
};

// A form with two boxes, a multi-line text and a button with an access key.
struct BoxForm {
    QWidget form;
    QLineEdit* first = new QLineEdit(&form);
    QLineEdit* second = new QLineEdit(&form);
    QPlainTextEdit* notes = new QPlainTextEdit(&form);
    QPushButton* search = new QPushButton(QStringLiteral("&Buscar"), &form);
    int searched = 0;

    BoxForm()
    {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{first, second, notes, search})
            layout->addWidget(w);
        QObject::connect(search, &QPushButton::clicked, &form, [this] { ++searched; });
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, w, key, text, mods);
}

}  // namespace

// Whatever a box's filter does with the keys it tests, Tab and Shift+Tab move the focus and
// never reach it, from a multi-line text as well, which takes no tab character.
TEST(BoxKeys, TabAndShiftTabNeverReachTheFilterOfABox)
{
    const struct {
        const char* name;
        std::function<bool(const QKeyEvent*)> drops;
    } filters[] = {
        {"digits only", [](const QKeyEvent* k) { return k->text().isEmpty() || !k->text().at(0).isDigit(); }},
        {"every key", [](const QKeyEvent*) { return true; }},
        {"tests no text", [](const QKeyEvent*) { return false; }},
    };
    forms::ButtonKeys::install();
    for (const auto& f : filters) {
        BoxForm b;
        BoxFilter filter(f.drops);
        b.first->installEventFilter(&filter);
        b.second->installEventFilter(&filter);
        b.notes->installEventFilter(&filter);
        b.first->setFocus();
        QTest::keyClick(b.first, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), b.second) << f.name;
        QTest::keyClick(b.second, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), b.first) << f.name;
        EXPECT_TRUE(filter.seen.isEmpty()) << f.name << ": " << filter.seen.join(' ').toStdString();
        b.notes->setFocus();
        QTest::keyClick(b.notes, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), b.search) << f.name;
        b.notes->setFocus();
        QTest::keyClick(b.notes, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), b.second) << f.name;
        EXPECT_EQ(b.notes->toPlainText(), QString()) << f.name;
        EXPECT_TRUE(filter.seen.isEmpty()) << f.name << ": " << filter.seen.join(' ').toStdString();
    }
}

// Tab and Shift+Tab leave every text box and every grid for the next and previous control,
// typing nothing, while the arrows still move inside a grid; only a grid that a program
// asked for Tab from cell to cell keeps it.
TEST(BoxKeys, TabLeavesTextsAndGridsUnlessAGridIsAskedForCellToCell)
{
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        bool keepsTab;
    } cases[] = {
        {"plain text", [](QWidget* p) { return new QPlainTextEdit(p); }, false},
        {"rich text", [](QWidget* p) { return new QTextEdit(p); }, false},
        {"read-only text", [](QWidget* p) { auto* t = new QPlainTextEdit(p); t->setReadOnly(true); return t; }, false},
        {"grid", [](QWidget* p) { return new forms::FlexGrid(p); }, false},
        {"grid asked for cell to cell",
         [](QWidget* p) { auto* g = new forms::FlexGrid(p); g->setTabKeyNavigation(true); return g; }, true},
    };
    forms::ButtonKeys::install();
    for (const auto& c : cases) {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* before = new QLineEdit(&form);
        QWidget* inside = c.make(&form);
        auto* after = new QLineEdit(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{before, inside, after})
            layout->addWidget(w);
        auto* grid = qobject_cast<forms::FlexGrid*>(inside);
        if (grid) {
            grid->setRows(3);
            grid->setCols(3);
        }
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        inside->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inside, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.keepsTab ? inside : after) << c.name;
        inside->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inside, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), c.keepsTab ? inside : before) << c.name;
        if (auto* text = qobject_cast<QPlainTextEdit*>(inside)) {
            EXPECT_EQ(text->toPlainText(), QString()) << c.name;
        } else if (auto* rich = qobject_cast<QTextEdit*>(inside)) {
            EXPECT_EQ(rich->toPlainText(), QString()) << c.name;
        }
        if (grid) {
            grid->setRow(1);
            grid->setCol(1);
            grid->setFocus(Qt::TabFocusReason);
            QTest::keyClick(grid, Qt::Key_Right);
            QTest::keyClick(grid, Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), grid) << c.name;
            EXPECT_EQ(std::make_pair(grid->row(), grid->col()), std::make_pair(2, 2)) << c.name;
        }
    }
}

// Alt with a letter that is no access key types nothing, neither into a box nor for the
// form's key preview; the characters of AltGr type, and an access key still presses.
TEST(BoxKeys, AltWithACharacterTypesNothing)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        const char* typed;
    } cases[] = {
        {Qt::Key_P, Qt::AltModifier, "p", ""},
        {Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier, "P", ""},
        {Qt::Key_1, Qt::AltModifier, "1", ""},
        {Qt::Key_P, Qt::NoModifier, "p", "p"},
        // AltGr, as the toolkit reports it on X11 (the group switch) and on Windows (Ctrl+Alt).
        {Qt::Key_At, Qt::GroupSwitchModifier, "@", "@"},
        {Qt::Key_NumberSign, Qt::GroupSwitchModifier, "#", "#"},
        {Qt::Key_BracketLeft, Qt::GroupSwitchModifier, "[", "["},
        {Qt::Key_BracketRight, Qt::GroupSwitchModifier, "]", "]"},
        {Qt::Key_unknown, Qt::GroupSwitchModifier, "\u20AC", "\u20AC"},
        {Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier, "\u20AC", "\u20AC"},
    };
    for (bool preview : {false, true}) {
        BoxForm b;
        forms::ButtonKeys::install();
        QString previewed;
        if (preview)
            forms::KeyPreview::install(&b.form, [&](std::int16_t& key) {
                if (key > 0 && key < 128)
                    previewed += QChar(key);
            });
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            b.first->clear();
            b.first->setFocus();
            press(b.first, c.key, c.mods, text);
            EXPECT_EQ(b.first->text(), QString::fromUtf8(c.typed)) << text.toStdString() << " " << preview;
        }
        if (preview)
            EXPECT_EQ(previewed, QStringLiteral("p@#[]")) << "the form sees the characters typed only";
        b.first->setText(QStringLiteral("20000015"));
        b.first->setFocus();
        press(b.first, Qt::Key_B, Qt::AltModifier, QStringLiteral("b"));
        EXPECT_EQ(b.searched, 1);
        EXPECT_EQ(b.first->text(), QStringLiteral("20000015"));
    }
}
