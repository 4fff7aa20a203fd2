#pragma once
#include <QString>

#include <cstdint>
#include <vector>

// Writes a two-colour Windows bitmap (DIB) file: one bit a pixel, black on white, rows
// from the bottom up, with the resolution that gives the printed size.
namespace dib {

// `dark` holds width × height flags (non-zero for a dark pixel), rows from the top.
// False when the file could not be written.
bool writeMonochrome(const QString& path, int width, int height, const std::vector<std::uint8_t>& dark,
                     std::int32_t pixelsPerMetre);

}  // namespace dib
