#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace forms {

// Geometry is given in twips, 15 to a pixel at the logical 96 dpi.
inline constexpr int TwipsPerPixel = 15;
// Dynamic properties that carry a control's index within its control array and its tag.
inline constexpr const char* IndexProperty = "index";
inline constexpr const char* TagProperty = "tag";

// A control of a form as the original's controls were seen: a widget or a menu
// action, with its name (the object name), its index within a control array, tag,
// caption, tool tip, text, default value, Enabled, Visible and geometry in twips.
//
// Which widgets have which property:
//   caption  forms (window title), labels not showing a picture, buttons, check and
//            option boxes, group boxes (title), menus (title), actions (text; "-" is
//            a separator)
//   text     line edits, plain and rich text edits (plain text), combo boxes
//   value    (the default property, as text) what has a text; check boxes "0", "1",
//            "2"; option boxes "Verdadero" / "Falso"; spin boxes and sliders the
//            number; labels the caption
//   geometry widgets other than menus (a form: its window frame, or its MDI subwindow)
//   maxLength, alignment  line edits (a maximum length of 0 means no limit; alignment
//            0 left, 1 right, 2 centre)
//   list     combo boxes: the selected entry (ListIndex, -1 for none), the number of
//            entries and each entry's whole-number item data (Qt::UserRole)
// Every widget and action has a tag, a tool tip, Enabled and Visible. Enabled and
// Visible are the control's own settings, whatever its container's are. Widgets also
// have TabStop (whether Tab stops on them) and take the focus.
// Reading or writing a property the control lacks raises rt::Error 438; any access
// to a control that no longer exists raises 91.
class Control {
public:
    Control() = default;
    explicit Control(QObject* object);

    QObject* object() const { return m_object; }
    QWidget* widget() const;  // nullptr for an action
    bool isNull() const { return m_object.isNull(); }

    QString name() const;
    void setName(const QString& name);
    // The index within its control array; none for a control that is not part of one.
    std::optional<int> index() const;
    void setIndex(int index);

    QString tag() const;
    void setTag(const QString& tag);

    bool hasCaption() const;
    QString caption() const;
    void setCaption(const QString& caption);

    QString toolTip() const;
    void setToolTip(const QString& toolTip);

    bool hasText() const;
    QString text() const;
    void setText(const QString& text);

    bool hasValue() const;
    QString value() const;
    void setValue(const QString& value);  // the control converts the text: 380 when it cannot

    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);

    int maxLength() const;
    void setMaxLength(int length);
    int alignment() const;
    void setAlignment(int alignment);

    int listIndex() const;
    void setListIndex(int index);  // 380 outside -1 .. listCount() - 1
    int listCount() const;
    std::int32_t itemData(int index) const;  // 381 outside 0 .. listCount() - 1

    bool tabStop() const;
    void setTabStop(bool tabStop);
    void setFocus();

    bool hasGeometry() const;
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

private:
    QObject* checked() const;
    QWidget* geometryWidget() const;  // raises 438 for an action or a menu

    QPointer<QObject> m_object;
};

}  // namespace forms
