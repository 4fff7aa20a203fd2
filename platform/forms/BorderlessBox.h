#pragma once

class QLineEdit;

namespace forms {

// Makes the box borderless as the desktop's borderless text box is: no frame, and its
// text from its edges instead of within the toolkit's margin for a frame, so that a box
// laid out in twips for a number of digits shows them all.
void makeBorderless(QLineEdit* box);

}  // namespace forms
