#include "ScreenFonts.h"

#include <QFont>

namespace forms {

void useInstalledScreenFonts()
{
    const struct {
        const char* original;
        const char* installed;
    } TWINS[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans Narrow"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& twin : TWINS)
        QFont::insertSubstitution(QLatin1String(twin.original), QLatin1String(twin.installed));
}

}  // namespace forms
