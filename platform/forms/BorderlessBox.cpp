#include "BorderlessBox.h"

#include <QLineEdit>

namespace forms {

namespace {
// The toolkit keeps two pixels free on each side of a box's text, room for a frame that a
// borderless box does not draw.
constexpr int ExtraMargin = 2;
}  // namespace

void makeBorderless(QLineEdit* box)
{
    box->setFrame(false);
    box->setTextMargins(-ExtraMargin, 0, -ExtraMargin, 0);
}

}  // namespace forms
