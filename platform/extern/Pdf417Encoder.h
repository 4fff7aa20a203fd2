#pragma once
#include <QString>

#include <cstdint>
#include <memory>

// The calls of a PDF417 encoder library: settings, then input and output objects, then
// one block (symbol) encoded and written as an image at a time. Macro PDF417 spreads a
// payload over several blocks. Every result is the library's code: for the settings
// non-zero means accepted.
namespace pdf417 {

// An input or output object of the encoder; only the encoder reads or writes it.
struct ObjectRecord {
    int handle = 0;
};

enum ObjectMode : int { InputFile = 1, OutputFile = 2 };

class Encoder {
public:
    virtual ~Encoder() = default;

    virtual int PDFSetDimType(int type) = 0;
    virtual int PDFSetRowCol(int rows, int columns) = 0;
    virtual int PDFSetECCPercent(int percent) = 0;
    virtual int MPDFEnable() = 0;
    // -1: as many blocks as the data needs.
    virtual int MPDFBlockCount(std::int32_t count) = 0;
    // 1 when the object now stands for the file.
    virtual int MakeFilenameObject(ObjectRecord& record, int mode, const QString& path) = 0;
    // Encodes the input's next block: its number (positive), 0 when none is left,
    // negative on error.
    virtual int PDFEncode(ObjectRecord& input, int flags) = 0;
    // Blocks of the last encoding.
    virtual std::int32_t MPDFQueryBlockCount() = 0;
    virtual int PDFAbort(ObjectRecord& record) = 0;
    // Bitmap (DIB) files; high word the scale in percent, low word 1. 1 when accepted.
    virtual int PDFOutputAsDIBFile(std::int32_t format, int flags) = 0;
    // Writes the last encoded block into the output's file; 0 on success.
    virtual int PDFMakeImage(ObjectRecord& output, std::int32_t& status) = 0;
};

// The encoder over libzint.
std::shared_ptr<Encoder> createEncoder();

}  // namespace pdf417
