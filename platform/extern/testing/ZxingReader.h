#pragma once
#include <QByteArray>
#include <QString>

// ZXing's reader program, which decodes a barcode from an image file.
namespace zxing {

// The bytes of the PDF417 symbol in the image; empty when none is found.
QByteArray decodePdf417(const QString& image);

}  // namespace zxing
