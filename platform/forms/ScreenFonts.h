#pragma once
#include <QFont>
#include <QString>

namespace forms {

// The windows name the fonts of the original desktop ("MS Sans Serif", "Small Fonts",
// ...). Left to the font matcher they fall back to a wide sans face and captions laid
// out in twips are cut; this maps each to the installed face of the same build, and
// makes "MS Sans Serif" 8.25 pt, the desktop's dialog font, the font of every window and
// control that names none (the toolkit's own default is wider). Call it once the
// application object exists.
void useInstalledScreenFonts();

// A window's font of the desktop by face and size, drawn by the installed twin to the
// widths the window was laid out for: "MS Sans Serif" condensed to its bitmap letters'
// widths, "Small Fonts" no smaller than its twin can be read at.
QFont screenFont(const QString& face, double points, bool bold = false);

}  // namespace forms
