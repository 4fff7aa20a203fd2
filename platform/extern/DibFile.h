#pragma once
#include <QString>

#include <cstdint>

// Writes a two-colour Windows bitmap (DIB) file: one bit a pixel, black on white, rows
// from the bottom up, with the resolution that gives the printed size.
namespace dib {

// `image` holds width × height pixels of one byte each, rows from the top: a pixel whose
// byte is `dark` is dark, any other light. False when the file could not be written.
bool writeMonochrome(const QString& path, int width, int height, const unsigned char* image, unsigned char dark,
                     std::int32_t pixelsPerMetre);

}  // namespace dib
