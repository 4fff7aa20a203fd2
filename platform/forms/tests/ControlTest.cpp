/*
 * Drives one wrapper type over many kinds of Qt object (labels, boxes, buttons, menus, actions,
 * whole forms) and checks that a value set through the wrapper arrives in the Qt object and the
 * reverse. What is set stays with the object and not with the wrapper, so the tests freely make
 * short-lived wrappers on the same widget. A property that a kind of object lacks, or a value it
 * does not accept, must raise a numbered error, which errorOf turns into a plain int to compare.
 */
#include "Control.h"
#include "TestApplication.h"
#include "rtConvert.h"
#include "rtError.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using forms::Control;

namespace {
// Gives the number of the rt::Error that the step raises, or 0 when it finishes. An exception of
// another type is not caught here, so it fails the test instead of passing for a number.
int errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}
}  // namespace

TEST(Control, CaptionTextAndValueFollowTheKindOfControl)
{
    // Declared before its children, so that it is destroyed after them: a parent that went first
    // would delete objects that live on the stack.
    QWidget form;
    QLabel label(QStringLiteral("Nombre _"), &form);
    QLabel picture(&form);
    picture.setPixmap(QPixmap(4, 4));
    QPushButton button(QStringLiteral("Aceptar"), &form);
    QGroupBox frame(QStringLiteral("Datos"), &form);
    QLineEdit edit(QStringLiteral(" abc "), &form);
    QTextEdit memo(&form);
    QTableWidget grid(&form);
    QAction action(QStringLiteral("Abrir"), &form);

    // The kind alone does not decide: a label has a caption until it shows a picture. The form
    // comes last and is an object like the others, its caption being the window title.
    struct Row {
        QObject* object;
        bool caption, text;
    } rows[] = {{&label, true, false},  {&picture, false, false}, {&button, true, false}, {&frame, true, false},
                {&edit, false, true},   {&memo, false, true},     {&grid, false, false},  {&action, true, false},
                {&form, true, false}};
    for (const Row& row : rows) {
        Control c(row.object);
        SCOPED_TRACE(row.object->metaObject()->className());
        EXPECT_EQ(c.hasCaption(), row.caption);
        EXPECT_EQ(c.hasText(), row.text);
        if (row.caption) {
            c.setCaption(QStringLiteral("Nuevo"));
            EXPECT_EQ(c.caption(), QStringLiteral("Nuevo"));
        } else {
            EXPECT_EQ(errorOf([&] { c.setCaption(QStringLiteral("x")); }), 438);
        }
        if (!row.text) {
            EXPECT_EQ(errorOf([&] { (void)c.text(); }), 438);
        }
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Nuevo"));
    // The blanks at both ends must survive, as text is handed over untrimmed.
    EXPECT_EQ(Control(&edit).text(), QStringLiteral(" abc "));

    // A menu item captioned "-" is a separator line with no text of its own.
    Control item(&action);
    // The loop above left "Nuevo" as the action's text, so the empty text expected below also
    // proves that the old caption is dropped.
    item.setCaption(QStringLiteral("-"));
    EXPECT_TRUE(action.isSeparator());
    EXPECT_EQ(action.text(), QString());
    EXPECT_EQ(item.caption(), QStringLiteral("-"));
    item.setCaption(QStringLiteral("&Salir"));
    EXPECT_FALSE(action.isSeparator());
    EXPECT_EQ(action.text(), QStringLiteral("&Salir"));
}

TEST(Control, DefaultValueAsText)
{
    QWidget form;
    QCheckBox check(&form);
    QRadioButton option(&form);
    QComboBox combo(&form);
    combo.setEditable(true);
    Control c(&check);
    // Values travel as text. For a check box, "7" is a number out of its range and raises 380,
    // while "sí" is no number at all and raises 13.
    c.setValue(QStringLiteral("1"));
    EXPECT_EQ(check.checkState(), Qt::Checked);
    c.setValue(QStringLiteral("2"));
    EXPECT_EQ(c.value(), QStringLiteral("2"));
    EXPECT_EQ(errorOf([&] { c.setValue(QStringLiteral("7")); }), 380);
    EXPECT_EQ(errorOf([&] { c.setValue(QStringLiteral("sí")); }), 13);
    Control(&option).setValue(QStringLiteral("Verdadero"));
    EXPECT_TRUE(option.isChecked());
    EXPECT_EQ(Control(&option).value(), QStringLiteral("Verdadero"));
    // The combo has no entries, so its value can only be the text of its edit field.
    Control(&combo).setValue(QStringLiteral("Bizkaia"));
    EXPECT_EQ(Control(&combo).value(), QStringLiteral("Bizkaia"));
    EXPECT_FALSE(Control(&form).hasValue());
}

TEST(Control, NameIndexAndTag)
{
    QWidget form;
    QLineEdit edit(&form);
    Control c(&edit);
    c.setName(QStringLiteral("txtCampo"));
    EXPECT_EQ(edit.objectName(), QStringLiteral("txtCampo"));
    // Having no index is a state of its own, distinct from any number.
    EXPECT_FALSE(c.index().has_value());
    c.setIndex(3);
    EXPECT_EQ(c.index(), 3);
    EXPECT_EQ(c.tag(), QString());
    c.setTag(QStringLiteral("MSG:NIF"));
    EXPECT_EQ(edit.property(forms::TagProperty).toString(), QStringLiteral("MSG:NIF"));
}

TEST(Control, EnabledAndVisibleAreTheControlsOwn)
{
    QWidget form;
    QFrame frame(&form);
    QLineEdit inside(&frame);
    QMenu menu(QStringLiteral("Archivo"), &form);
    // Qt counts a widget inside a disabled frame as disabled, but the wrapper must report the
    // widget's own setting, which nobody changed.
    Control(&frame).setEnabled(false);
    EXPECT_FALSE(Control(&frame).enabled());
    EXPECT_TRUE(Control(&inside).enabled());
    EXPECT_FALSE(inside.isEnabled());
    Control(&menu).setEnabled(false);
    EXPECT_FALSE(menu.menuAction()->isEnabled());
    Control(&inside).setVisible(false);
    EXPECT_FALSE(Control(&inside).visible());
    // The form is never shown, so Qt's isVisible() would be false here; the wrapper's answer is
    // what was set on the control itself.
    EXPECT_TRUE(Control(&frame).visible());
}

TEST(Control, GeometryInTwips)
{
    QWidget form;
    form.setGeometry(100, 100, 400, 300);
    QLineEdit edit(&form);
    edit.setGeometry(10, 20, 100, 25);
    Control c(&edit);
    // One pixel is 15 twips: 10 pixels give 150, and a width of 100 gives 1500.
    EXPECT_EQ(c.left(), 150);
    EXPECT_EQ(c.top(), 300);
    EXPECT_EQ(c.width(), 1500);
    EXPECT_EQ(c.height(), 375);
    c.setWidth(1372);  // 91.47 pixels
    c.setLeft(22);     // 1.47 pixels
    EXPECT_EQ(edit.geometry(), QRect(1, 20, 91, 25));

    // A form is measured with its window frame, whose size is known only once the window is shown.
    // Adding 1500 twips must widen the outer frame by 100 pixels.
    form.show();
    Control f(&form);
    const QRect frame = form.frameGeometry();
    EXPECT_EQ(f.width(), frame.width() * 15);
    f.setWidth(f.width() + 1500);
    EXPECT_EQ(form.frameGeometry().width(), frame.width() + 100);

    QAction action(&form);
    EXPECT_FALSE(Control(&action).hasGeometry());
    EXPECT_EQ(errorOf([&] { (void)Control(&action).width(); }), 438);
}

TEST(Control, AnMdiChildFormIsPlacedByItsSubwindow)
{
    QMdiArea area;
    area.resize(800, 600);
    auto* child = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(child);
    // The position and size come from the subwindow: 30 * 15 = 450 and 300 * 15 = 4500. The
    // caption still goes to the child widget.
    sub->setGeometry(30, 40, 300, 200);
    Control form(child);
    EXPECT_EQ(form.left(), 450);
    EXPECT_EQ(form.width(), 4500);
    form.setCaption(QStringLiteral("Declarantes"));
    EXPECT_EQ(child->windowTitle(), QStringLiteral("Declarantes"));
}

TEST(Control, AControlThatIsGoneRaises91)
{
    // Outlives the label it is pointed at below: the wrapper does not own its object, and must
    // notice that it was destroyed rather than reach into freed memory.
    Control c;
    {
        QLabel label;
        c = Control(&label);
        EXPECT_FALSE(c.isNull());
    }
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(errorOf([&] { (void)c.name(); }), 91);
}

TEST(Control, LineEditLengthAndAlignment)
{
    QLineEdit edit;
    Control c(&edit);
    // QLineEdit itself takes 0 as room for no characters, so the wrapper has to translate it both
    // when setting and when reading.
    c.setMaxLength(0);
    edit.setText(QString(500, QLatin1Char('x')));
    EXPECT_EQ(edit.text().size(), 500);  // 0 is no limit, never "no input"
    EXPECT_EQ(c.maxLength(), 0);
    c.setMaxLength(9);
    EXPECT_EQ(c.maxLength(), 9);
    EXPECT_EQ(errorOf([&] { c.setMaxLength(-1); }), 380);

    // 0 comes last so that it has to undo another alignment, and so that the check after the loop
    // finds the box aligned left.
    for (int code : {1, 2, 0}) {
        c.setAlignment(code);
        EXPECT_EQ(c.alignment(), code);
    }
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(errorOf([&] { c.setAlignment(3); }), 380);

    QLabel label;
    EXPECT_EQ(errorOf([&] { Control(&label).setMaxLength(5); }), 438);
}

TEST(Control, ComboEntriesAndItemData)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("cinco"), 5);
    combo.addItem(QStringLiteral("siete"), 7);
    combo.addItem(QStringLiteral("sin dato"));
    Control c(&combo);
    EXPECT_EQ(c.listCount(), 3);
    c.setListIndex(1);
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(c.itemData(1), 7);
    // An entry added without data reads as 0, not as an error.
    EXPECT_EQ(c.itemData(2), 0);
    c.setListIndex(-1);
    EXPECT_EQ(c.listIndex(), -1);
    // With three entries, 3 is the first index past the end, while -1 is valid and means no
    // selection. Selecting and reading data raise different numbers.
    EXPECT_EQ(errorOf([&] { c.setListIndex(3); }), 380);
    EXPECT_EQ(errorOf([&] { (void)c.itemData(3); }), 381);
}

TEST(Control, TabStopAndFocus)
{
    QWidget form;
    QLineEdit edit(&form);
    QWidget composite(&form);
    QLineEdit inner(&composite);
    composite.setFocusProxy(&inner);
    QAction action(&form);

    Control c(&edit);
    c.setTabStop(false);
    EXPECT_FALSE(c.tabStop());
    // Leaving the tab order must not stop the mouse from giving the box the focus.
    EXPECT_TRUE(edit.focusPolicy() & Qt::ClickFocus);
    c.setTabStop(true);
    EXPECT_TRUE(c.tabStop());
    EXPECT_EQ(edit.focusPolicy(), Qt::StrongFocus);

    // The focus of a composite goes to its proxy, so the tab stop has to be changed on the inner
    // box.
    Control(&composite).setTabStop(false);
    EXPECT_FALSE(inner.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(errorOf([&] { Control(&action).setTabStop(true); }), 438);

    form.show();
    form.activateWindow();
    // A widget has the focus only while its window is active, so the check below means nothing
    // before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    c.setFocus();
    EXPECT_TRUE(edit.hasFocus());
}

TEST(Control, AnOptionBoxCanBeClearedByCode)
{
    QWidget form;
    QRadioButton first(&form), second(&form);
    first.setChecked(true);
    Control c(&first);
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so the wrapper must
    // lift the exclusivity to clear it, and put it back, or the two buttons could later be checked
    // together.
    c.setValue(rt::CStr(false));
    EXPECT_FALSE(first.isChecked());
    EXPECT_TRUE(first.autoExclusive());
    second.setChecked(true);
    c.setValue(rt::CStr(true));
    EXPECT_TRUE(first.isChecked());
    EXPECT_FALSE(second.isChecked());
}
