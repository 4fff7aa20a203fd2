#include "ScreenFonts.h"

#include <QApplication>
#include <algorithm>

namespace forms {

namespace {

// The desktop's "MS Sans Serif" is a bitmap face whose letters are narrower than those of
// its installed twin at the same size: the twin is drawn condensed to the same widths.
constexpr int SansSerifStretch = 93;
// "Small Fonts" below this size is too small to read in its installed twin.
constexpr double SmallFontsLeast = 7;

}  // namespace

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
    // A window or control that names no font of its own takes the desktop's dialog font.
    QApplication::setFont(screenFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont screenFont(const QString& face, double points, bool bold)
{
    QFont font(face);
    const bool small = face.compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0;
    font.setPointSizeF(small ? std::max(points, SmallFontsLeast) : points);
    font.setBold(bold);
    if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        font.setStretch(SansSerifStretch);
    return font;
}

}  // namespace forms
