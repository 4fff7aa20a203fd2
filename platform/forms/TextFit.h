#pragma once
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace forms {

// A push button that draws its caption word-wrapped (a graphical button) carries this
// property, true, so that its caption is measured line by line.
inline constexpr const char* WrappedCaptionProperty = "wrappedCaption";

// A text of a window that its control cannot show whole: the control's name (with its
// index), the text, and the pixels the text needs and the control has for it.
struct UnfitText {
    QString control;
    QString text;
    int needed = 0;
    int room = 0;
};

// The longest value that a box accepts, or "" for a box whose values are not measured.
using LongestValue = std::function<QString(const QLineEdit*)>;

// Measures, with each control's own font, the texts of the shown window: the title of
// a child window, captions of labels, buttons, check and option boxes and frames, column headings,
// combo entries, and the longest value of every box that longestValue names. A text
// fits when the part of its control that the window shows holds it whole (a wrapped
// label: every line); a text wider than the whole window is not held against it, nor
// a heading of a grid whose columns are meant to scroll.
std::vector<UnfitText> unfitTexts(QWidget* window, const LongestValue& longestValue = {});

// One line per text: "control: "text" needs N px, has M".
QString describe(const std::vector<UnfitText>& texts);

}  // namespace forms
