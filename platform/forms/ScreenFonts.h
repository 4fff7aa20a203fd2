#pragma once

namespace forms {

// The windows name the fonts of the original desktop ("MS Sans Serif", "Small Fonts",
// ...). Left to the font matcher they fall back to a wide sans face and captions laid
// out in twips are cut; this maps each to the installed face of the same build.
void useInstalledScreenFonts();

}  // namespace forms
