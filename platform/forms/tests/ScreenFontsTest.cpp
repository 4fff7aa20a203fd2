/*
 * Checks that old screen font names lead to the Liberation families once the mapping is installed.
 * QFontInfo tells the family really matched, where QFont would only repeat the name asked for, so
 * those fonts must be present on the machine.
 */
#include "ScreenFonts.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(ScreenFonts, TheOriginalFacesResolveToTheirInstalledTwins)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QApplication app(argc, argv);
    forms::useInstalledScreenFonts();
    const struct {
        const char* original;
        const char* installed;
    } CASES[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans Narrow"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& c : CASES) {
        QFont font(QString::fromLatin1(c.original));
        font.setPointSizeF(6.75);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.installed)) << c.original;
    }
}
