#pragma once
#include "Pdf417Encoder.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <vector>

struct zint_symbol;

namespace pdf417 {

// The encoder over libzint: byte compaction of the input file's bytes; the rows are the
// number given first to PDFSetRowCol (3 to 90), the columns as many as the data needs
// unless given. The error-correction level is the smallest level L (0 to 8) whose
// 2^(L+1) check codewords reach the percentage of the data codewords. A payload that
// does not fit one symbol is split, with Macro PDF417 on, into the fewest equal blocks
// that fit, each carrying its place in the sequence. Images are bitmap files of
// 2 pixels a module and 3 modules a row, at 200 dpi for scale 100: a module prints
// 0.254 mm wide, with a quiet zone of 2 modules around the symbol.
class ZintEncoder : public Encoder {
public:
    ZintEncoder();
    ~ZintEncoder() override;

    int PDFSetDimType(int type) override;
    int PDFSetRowCol(int rows, int columns) override;
    int PDFSetECCPercent(int percent) override;
    int MPDFEnable() override;
    int MPDFBlockCount(std::int32_t count) override;
    int MakeFilenameObject(ObjectRecord& record, int mode, const QString& path) override;
    int PDFEncode(ObjectRecord& input, int flags) override;
    std::int32_t MPDFQueryBlockCount() override;
    int PDFAbort(ObjectRecord& record) override;
    int PDFOutputAsDIBFile(std::int32_t format, int flags) override;
    int PDFMakeImage(ObjectRecord& output, std::int32_t& status) override;

private:
    struct SymbolDeleter {
        void operator()(zint_symbol* symbol) const;
    };
    // Shared: the symbol last encoded is kept for an encoding of the same data.
    using Symbol = std::shared_ptr<zint_symbol>;
    struct Object {
        int mode = 0;
        QString path;
        QByteArray data;
        std::vector<QByteArray> blocks;
        bool planned = false;
        std::size_t next = 0;
        Symbol whole;  // the input encoded whole while planning, when it fits one symbol
    };

    // What a symbol was encoded from: its data, its place among the blocks and the settings.
    struct Encoding {
        QByteArray data;
        int index = 0, count = 0, ecc = 0, columns = 0, rows = 0;
        bool operator==(const Encoding&) const = default;
    };

    Object* find(const ObjectRecord& record);
    Symbol encode(const QByteArray& data, int index, int count, int* error) const;
    bool plan(Object& input);
    int eccLevel(qsizetype bytes) const;

    int m_rows = 0;
    int m_columns = 0;
    int m_eccPercent = 10;
    bool m_macro = false;
    std::int32_t m_blockCount = -1;
    bool m_dibOutput = false;
    int m_scalePercent = 100;
    std::map<int, Object> m_objects;
    int m_nextHandle = 1;
    std::int32_t m_lastBlockCount = 0;
    Symbol m_lastSymbol;
    // The last symbol encoded and what from: the barcode class encodes each payload twice,
    // once to count its blocks and once to make their images.
    mutable Encoding m_lastEncoding;
    mutable Symbol m_lastEncoded;
    mutable int m_lastWarning = 0;
};

}  // namespace pdf417
