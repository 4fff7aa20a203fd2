#pragma once
#include <QObject>

class QKeyEvent;
class QWidget;

namespace forms {

// The keys that never reach the key handlers of a box, for every window of the program:
// - Tab and Shift+Tab move the focus from wherever they are pressed, past every key filter
//   of the control with the focus (a box that takes digits only still lets the focus go);
//   no text box, one line or several, takes Tab as a character; only a grid that a program
//   asked for Tab from cell to cell (tab key navigation on) keeps it;
// - Alt with a character that no access key took types nothing: the key is dropped. The
//   characters of AltGr still type (the toolkit reports AltGr as the group switch, or as
//   Ctrl+Alt where the system does).
class BoxKeys : public QObject {
public:
    // Installs the keys for the whole application; later calls do nothing.
    static void install();

    // Tab or Shift+Tab, which move the focus.
    static bool movesFocus(const QKeyEvent* key);
    // Alt with a character: a key that types nothing.
    static bool typesNothing(const QKeyEvent* key);
    // A grid that takes Tab for itself, to move from cell to cell.
    static bool keepsTab(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoxKeys() = default;
};

}  // namespace forms
