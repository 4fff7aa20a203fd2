/*
 * Gives widgets, menus and actions of the toolkit one common set of properties: caption, text,
 * value, state, list, focus and geometry. Control holds only the object; the values live in the
 * object itself, name, index and tag included. Most methods take the object from checked(), which
 * raises an error when there is none, then try the kinds they know with qobject_cast and end in
 * notSupported() for the rest. A form inside an MDI subwindow is shown, hidden and placed through
 * its subwindow, and geometry is in twips outside and in pixels inside.
 */
#include "Control.h"

#include "rtConvert.h"
#include "rtError.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <cmath>

namespace forms {

namespace {
// Error numbers handed to rt::raise: an empty control, a value out of range, a property the kind
// of object lacks, and a list position out of range.
constexpr int ObjectNotSet = 91;
constexpr int InvalidPropertyValue = 380;
constexpr int PropertyNotSupported = 438;
constexpr int InvalidPropertyArrayIndex = 381;
// A menu item captioned "-" is a separator line, which shows no text.
const QString MenuSeparator = QStringLiteral("-");

// The text of a separator is emptied because its caption is the flag itself; caption() turns the
// flag back into "-". Any other caption clears the flag, so an item can change from one to the
// other and back.
void setActionCaption(QAction* action, const QString& caption)
{
    action->setSeparator(caption == MenuSeparator);
    action->setText(action->isSeparator() ? QString() : caption);
}
// A line edit's limit when the control has none.
constexpr int UnlimitedLength = 32767;

// Being noreturn, it can close a getter's chain of casts without a return value after it.
[[noreturn]] void notSupported() { rt::raise(PropertyNotSupported); }

// The second test matters: a subwindow has other children besides the widget it holds, and those
// are not forms. Null gives null.
QMdiSubWindow* mdiFrameOf(const QWidget* w)
{
    auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    return sub && sub->widget() == w ? sub : nullptr;
}

// A form is a window other than a pop-up (a menu), or the widget an MDI subwindow holds.
bool isForm(const QWidget* w) { return (w->isWindow() && w->windowType() != Qt::Popup) || mdiFrameOf(w); }

// A label counts only while it shows no pixmap, picture or movie, since setting a text would
// replace the image. An empty label counts, so it can be given its first text.
QLabel* captionLabel(QObject* o)
{
    auto* label = qobject_cast<QLabel*>(o);
    if (!label || !label->pixmap().isNull() || !label->picture().isNull() || label->movie())
        return nullptr;
    return label;
}

// An option box can be cleared by code even when it is the checked one of its group.
void setOptionValue(QRadioButton* r, bool checked)
{
    const bool exclusive = r->autoExclusive();
    // The toolkit ignores unchecking the checked button of an exclusive group, so exclusivity is
    // lifted for the change and put back afterwards.
    if (!checked)
        r->setAutoExclusive(false);
    r->setChecked(checked);
    r->setAutoExclusive(exclusive);
}

// Rounds to the nearest pixel, with halves away from zero; the cast keeps the division from
// dropping the fraction. A length worth 1.4 pixels becomes 1 and reads back as exactly
// TwipsPerPixel twips, so a value that is read may differ from the one that was set.
int toPixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel))); }

// A window is measured with its title bar and borders. For a child, an MDI subwindow included,
// geometry() is already the whole outer rectangle.
QRect frameRect(const QWidget* w) { return w->isWindow() ? w->frameGeometry() : w->geometry(); }

// Places a widget's frame (a window's or a child's) at the rectangle given in pixels.
void setFrameRect(QWidget* w, const QRect& r)
{
    if (!w->isWindow()) {
        w->setGeometry(r);
        return;
    }
    // move() takes the corner of the frame but resize() the inner size, so the decoration is
    // subtracted. With a frame of 408x330 around a 400x300 window, the borders take 8x30, and a
    // request for 508x230 resizes the window to 500x200.
    const QRect frame = w->frameGeometry();
    w->move(r.topLeft());
    w->resize(r.width() - (frame.width() - w->width()), r.height() - (frame.height() - w->height()));
}
}  // namespace

Control::Control(QObject* object) : m_object(object) {}

// Never returns null, so callers cast the result without testing it first.
QObject* Control::checked() const
{
    if (m_object.isNull())
        rt::raise(ObjectNotSet);
    return m_object.data();
}

// Unlike checked(), it raises nothing: an empty control and an object that is no widget both give
// null.
QWidget* Control::widget() const { return qobject_cast<QWidget*>(m_object.data()); }

QString Control::name() const { return checked()->objectName(); }
void Control::setName(const QString& name) { checked()->setObjectName(name); }

// An object without the property gives no index at all, which is different from index 0.
std::optional<int> Control::index() const
{
    const QVariant value = checked()->property(IndexProperty);
    if (!value.isValid())
        return std::nullopt;
    return value.toInt();
}

void Control::setIndex(int index) { checked()->setProperty(IndexProperty, index); }

QString Control::tag() const { return checked()->property(TagProperty).toString(); }
void Control::setTag(const QString& tag) { checked()->setProperty(TagProperty, tag); }

// Has to name the same kinds as caption() and setCaption(); a kind added to one of them belongs in
// all three.
bool Control::hasCaption() const
{
    QObject* o = checked();
    if (auto* w = qobject_cast<QWidget*>(o); w && isForm(w))
        return true;
    return qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o) || qobject_cast<QAbstractButton*>(o) ||
           qobject_cast<QGroupBox*>(o) || captionLabel(o);
}

QString Control::caption() const
{
    QObject* o = checked();
    // The form test comes first, so a group box or label that is itself a window answers with its
    // window title. Menus are pop-ups, which isForm() leaves out, and so they reach their own
    // branch below.
    if (auto* w = qobject_cast<QWidget*>(o); w && isForm(w))
        return w->windowTitle();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isSeparator() ? MenuSeparator : a->text();
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    if (auto* l = captionLabel(o))
        return l->text();
    notSupported();
}

void Control::setCaption(const QString& caption)
{
    QObject* o = checked();
    if (auto* w = qobject_cast<QWidget*>(o); w && isForm(w))
        w->setWindowTitle(caption);
    else if (auto* a = qobject_cast<QAction*>(o))
        setActionCaption(a, caption);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(caption);
    else if (auto* l = captionLabel(o))
        l->setText(caption);
    else
        notSupported();
}

QString Control::toolTip() const
{
    QObject* o = checked();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->toolTip();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->toolTip();
    notSupported();
}

void Control::setToolTip(const QString& toolTip)
{
    QObject* o = checked();
    if (auto* a = qobject_cast<QAction*>(o))
        a->setToolTip(toolTip);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setToolTip(toolTip);
    else
        notSupported();
}

// hasValue(), value() and setValue() build on this answer, so a kind added here needs its branch
// in text() and setText().
bool Control::hasText() const
{
    QObject* o = checked();
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o) ||
           qobject_cast<QComboBox*>(o);
}

QString Control::text() const
{
    QObject* o = checked();
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(o))
        return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(o))
        return e->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->currentText();
    notSupported();
}

void Control::setText(const QString& text)
{
    QObject* o = checked();
    if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(o))
        e->setPlainText(text);
    else if (auto* e = qobject_cast<QTextEdit*>(o))
        e->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(o))
        c->setCurrentText(text);
    else
        notSupported();
}

// Buttons other than check and option boxes have a caption but no value; a label with text has
// both, and they are the same string.
bool Control::hasValue() const
{
    QObject* o = checked();
    return hasText() || qobject_cast<QCheckBox*>(o) || qobject_cast<QRadioButton*>(o) ||
           qobject_cast<QSpinBox*>(o) || qobject_cast<QAbstractSlider*>(o) || captionLabel(o);
}

// A check box gives "0", "1" or "2" for unchecked, checked and partially checked, the same codes
// that setValue() takes.
QString Control::value() const
{
    QObject* o = checked();
    if (hasText())
        return text();
    if (auto* c = qobject_cast<QCheckBox*>(o)) {
        switch (c->checkState()) {
        case Qt::Unchecked:
            return QStringLiteral("0");
        case Qt::Checked:
            return QStringLiteral("1");
        default:
            return QStringLiteral("2");
        }
    }
    if (auto* r = qobject_cast<QRadioButton*>(o))
        return rt::CStr(r->isChecked());
    if (auto* s = qobject_cast<QSpinBox*>(o))
        return QString::number(s->value());
    if (auto* s = qobject_cast<QAbstractSlider*>(o))
        return QString::number(s->value());
    if (auto* l = captionLabel(o))
        return l->text();
    notSupported();
}

void Control::setValue(const QString& value)
{
    QObject* o = checked();
    if (hasText()) {
        setText(value);
    } else if (auto* c = qobject_cast<QCheckBox*>(o)) {
        static const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        // The range is tested before the number is used as a position in the table: 2 picks
        // PartiallyChecked, while 3 raises the error and leaves the box as it was.
        const std::int32_t state = rt::CLng(value);
        if (state < 0 || state > 2)
            rt::raise(InvalidPropertyValue, QStringLiteral("El valor de la propiedad no es válido"));
        // The box stays tristate afterwards, so a later 0 or 1 changes the mark but clicks still
        // pass through the third state.
        if (state == 2)
            c->setTristate(true);
        c->setCheckState(states[state]);
    } else if (auto* r = qobject_cast<QRadioButton*>(o)) {
        setOptionValue(r, rt::CBool(value));
    } else if (auto* s = qobject_cast<QSpinBox*>(o)) {
        // Spin boxes and sliders pull a number into their own range instead of failing: 150 on a
        // range of 0 to 100 reads back as 100.
        s->setValue(rt::CLng(value));
    } else if (auto* s = qobject_cast<QAbstractSlider*>(o)) {
        s->setValue(rt::CLng(value));
    } else if (auto* l = captionLabel(o)) {
        l->setText(value);
    } else {
        notSupported();
    }
}

// Tells the control's own setting, not the effective one: a box inside a disabled frame still
// answers true if it was not disabled itself, whereas isEnabled() would answer false.
bool Control::enabled() const
{
    QObject* o = checked();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isEnabled();
    if (auto* w = qobject_cast<QWidget*>(o))
        return !w->testAttribute(Qt::WA_ForceDisabled);
    notSupported();
}

void Control::setEnabled(bool enabled)
{
    QObject* o = checked();
    if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(enabled);
    else
        notSupported();
}

// Tells whether the object was hidden, not whether it can be seen now: a child of a window that is
// not shown yet still answers true. A menu answers through its action, because the pop-up itself
// is hidden except while it is open.
bool Control::visible() const
{
    QObject* o = checked();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isVisible();
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->menuAction()->isVisible();
    if (auto* w = qobject_cast<QWidget*>(o)) {
        QMdiSubWindow* sub = mdiFrameOf(w);
        return !(sub ? sub : w)->isHidden();
    }
    notSupported();
}

void Control::setVisible(bool visible)
{
    QObject* o = checked();
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setVisible(visible);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->menuAction()->setVisible(visible);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        // The subwindow is shown or hidden in place of the widget it holds, as otherwise an empty
        // frame would stay in the MDI area.
        QMdiSubWindow* sub = mdiFrameOf(w);
        (sub ? sub : w)->setVisible(visible);
    } else {
        notSupported();
    }
}

namespace {
QLineEdit* lineEdit(QObject* o)
{
    auto* e = qobject_cast<QLineEdit*>(o);
    if (!e)
        notSupported();
    return e;
}

QComboBox* comboBox(QObject* o)
{
    auto* c = qobject_cast<QComboBox*>(o);
    if (!c)
        notSupported();
    return c;
}

// Menus are widgets too, but are refused here as they are in geometryWidget().
QWidget* focusWidget(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || qobject_cast<QMenu*>(w))
        notSupported();
    return w;
}

// Changes the Tab bit alone, so a box that takes the focus on a click still does so when Tab
// passes it by.
Qt::FocusPolicy withTabStop(Qt::FocusPolicy policy, bool tabStop)
{
    return static_cast<Qt::FocusPolicy>(tabStop ? (policy | Qt::TabFocus) : (policy & ~Qt::TabFocus));
}
}  // namespace

// 0 stands for no limit in both directions: setMaxLength(0) stores 32767, and any stored limit
// from 32767 up reads as 0.
int Control::maxLength() const
{
    const int length = lineEdit(checked())->maxLength();
    return length >= UnlimitedLength ? 0 : length;
}

void Control::setMaxLength(int length)
{
    // Tested before checked(), so a negative length on an empty control raises the value error and
    // not the one for a missing object.
    if (length < 0)
        rt::raise(InvalidPropertyValue, QStringLiteral("El valor de la propiedad no es válido"));
    lineEdit(checked())->setMaxLength(length == 0 ? UnlimitedLength : length);
}

// Codes are 0 left, 1 right and 2 centred; any other horizontal flag, such as justified, reads as
// 0.
int Control::alignment() const
{
    const Qt::Alignment h = lineEdit(checked())->alignment() & Qt::AlignHorizontal_Mask;
    return h == Qt::AlignRight ? 1 : h == Qt::AlignHCenter ? 2 : 0;
}

void Control::setAlignment(int alignment)
{
    static const Qt::Alignment codes[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (alignment < 0 || alignment > 2)
        rt::raise(InvalidPropertyValue, QStringLiteral("El valor de la propiedad no es válido"));
    // setAlignment() replaces all the flags, so the vertical centring has to be given again along
    // with the horizontal one.
    lineEdit(checked())->setAlignment(codes[alignment] | Qt::AlignVCenter);
}

int Control::listIndex() const { return comboBox(checked())->currentIndex(); }

void Control::setListIndex(int index)
{
    QComboBox* c = comboBox(checked());
    // -1 is accepted and leaves nothing selected; on an empty list it is the only index that
    // passes. Without the test the toolkit would take a position past the end as no selection,
    // silently.
    if (index < -1 || index >= c->count())
        rt::raise(InvalidPropertyValue, QStringLiteral("El valor de la propiedad no es válido"));
    c->setCurrentIndex(index);
}

int Control::listCount() const { return comboBox(checked())->count(); }

// An item stored without data gives 0. Unlike setListIndex(), -1 is an error here, so the
// listIndex() of a box with no selection cannot be passed on directly.
std::int32_t Control::itemData(int index) const
{
    QComboBox* c = comboBox(checked());
    if (index < 0 || index >= c->count())
        rt::raise(InvalidPropertyArrayIndex, QStringLiteral("Índice de matriz de propiedades no válido"));
    return c->itemData(index).toInt();
}

bool Control::tabStop() const { return focusWidget(checked())->focusPolicy() & Qt::TabFocus; }

// A widget that hands its focus to an inner one (a composite box) sets both.
void Control::setTabStop(bool tabStop)
{
    QWidget* w = focusWidget(checked());
    w->setFocusPolicy(withTabStop(w->focusPolicy(), tabStop));
    if (QWidget* proxy = w->focusProxy())
        proxy->setFocusPolicy(withTabStop(proxy->focusPolicy(), tabStop));
}

void Control::setFocus() { focusWidget(checked())->setFocus(Qt::OtherFocusReason); }

// The widget whose rectangle counts: for a form in an MDI subwindow it is the subwindow, which
// lays out the form inside itself.
QWidget* Control::geometryWidget() const
{
    auto* w = qobject_cast<QWidget*>(checked());
    if (!w || qobject_cast<QMenu*>(w))
        notSupported();
    QMdiSubWindow* sub = mdiFrameOf(w);
    return sub ? sub : w;
}

// Asks the same question as geometryWidget() without raising, and answers false for an empty
// control.
bool Control::hasGeometry() const { return widget() && !qobject_cast<QMenu*>(widget()); }

int Control::left() const { return frameRect(geometryWidget()).x() * TwipsPerPixel; }
int Control::top() const { return frameRect(geometryWidget()).y() * TwipsPerPixel; }
int Control::width() const { return frameRect(geometryWidget()).width() * TwipsPerPixel; }
int Control::height() const { return frameRect(geometryWidget()).height() * TwipsPerPixel; }

// All four setters read the whole rectangle, change one value and write it back. This one uses
// moveLeft() because QRect::setLeft() would keep the right edge and alter the width.
void Control::setLeft(int twips)
{
    QWidget* w = geometryWidget();
    QRect r = frameRect(w);
    r.moveLeft(toPixels(twips));
    setFrameRect(w, r);
}

void Control::setTop(int twips)
{
    QWidget* w = geometryWidget();
    QRect r = frameRect(w);
    r.moveTop(toPixels(twips));
    setFrameRect(w, r);
}

// The left edge stays and the right one moves. For a window the width includes the borders, as
// width() reports it.
void Control::setWidth(int twips)
{
    QWidget* w = geometryWidget();
    QRect r = frameRect(w);
    r.setWidth(toPixels(twips));
    setFrameRect(w, r);
}

void Control::setHeight(int twips)
{
    QWidget* w = geometryWidget();
    QRect r = frameRect(w);
    r.setHeight(toPixels(twips));
    setFrameRect(w, r);
}

}  // namespace forms
