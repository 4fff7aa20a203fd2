#pragma once
#include <QString>

#include <cstdint>

// Writes a two-colour Windows bitmap (DIB) file: one bit a pixel, black on white, rows
// from the bottom up, with the resolution that gives the printed size.
namespace dib {

// `image` holds width × height pixels of `imageBytesPerPixel` bytes each, rows from the
// top; a pixel whose first byte is below 128 is dark. False when the file could not be
// written.
bool writeMonochrome(const QString& path, int width, int height, const unsigned char* image, int imageBytesPerPixel,
                     std::int32_t pixelsPerMetre);

}  // namespace dib
