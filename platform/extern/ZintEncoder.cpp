/*
 * Splits the bytes of an input file into PDF417 symbols with libzint and writes them as bitmap
 * files. The settings come first, because the first `PDFEncode` of an input divides it into blocks
 * by the settings of that moment. Each `PDFEncode` then takes the next block and leaves its symbol
 * in `m_lastSymbol`, which `PDFMakeImage` draws, so a block's image must be made before the next
 * block is encoded. Input and output objects live in a map under the handle their record carries.
 */
#include "ZintEncoder.h"

#include "DibFile.h"

#include <QFile>

#include <zint.h>

#include <cmath>

namespace pdf417 {
namespace {

constexpr int MaxBlocks = 999;
constexpr int PixelsPerModule = 2;
constexpr int QuietZone = 2;  // modules
constexpr double ModuleMetres = 0.000254;

}  // namespace

std::shared_ptr<Encoder> createEncoder()
{
    return std::make_shared<ZintEncoder>();
}

void ZintEncoder::SymbolDeleter::operator()(zint_symbol* symbol) const
{
    ZBarcode_Delete(symbol);
}

ZintEncoder::ZintEncoder() = default;
ZintEncoder::~ZintEncoder() = default;

// Only type 0 is accepted; nothing is stored, so a refusal changes no setting.
int ZintEncoder::PDFSetDimType(int type)
{
    return type == 0 ? 1 : 0;
}

// 0 columns leaves the width to the data. A refused pair keeps both earlier values.
int ZintEncoder::PDFSetRowCol(int rows, int columns)
{
    if (rows < 3 || rows > 90 || columns < 0 || columns > 30)
        return 0;
    m_rows = rows;
    m_columns = columns;
    return 1;
}

int ZintEncoder::PDFSetECCPercent(int percent)
{
    if (percent < 0 || percent > 100)
        return 0;
    m_eccPercent = percent;
    return 1;
}

int ZintEncoder::MPDFEnable()
{
    m_macro = true;
    return 1;
}

int ZintEncoder::MPDFBlockCount(std::int32_t count)
{
    if (count != -1 && (count < 1 || count > MaxBlocks))
        return 0;
    m_blockCount = count;
    return 1;
}

int ZintEncoder::MakeFilenameObject(ObjectRecord& record, int mode, const QString& path)
{
    Object object;
    object.mode = mode;
    object.path = path;
    if (mode == InputFile) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        object.data = file.readAll();
        // `readAll` returns what it got before a read error, so the error must be asked for;
        // otherwise a cut payload would be encoded as if whole.
        if (file.error() != QFile::NoError)
            return 0;
    } else if (mode != OutputFile) {
        return 0;
    }
    // A record used again keeps its handle but gets a fresh object, so its input is read, planned
    // and encoded from the first block again.
    if (Object* old = find(record))
        *old = std::move(object);
    else {
        record.handle = m_nextHandle++;
        m_objects[record.handle] = std::move(object);
    }
    return 1;
}

int ZintEncoder::PDFEncode(ObjectRecord& input, int /*flags*/)
{
    Object* object = find(input);
    if (!object || object->mode != InputFile)
        return -1;
    if (!object->planned && !plan(*object))
        return -2;
    // `next` counts the blocks already delivered: with 3 blocks the calls return 1, 2, 3 and then
    // 0.
    if (object->next >= object->blocks.size())
        return 0;
    int error = 0;
    const int count = static_cast<int>(object->blocks.size());
    // A single block is the whole input, as the plan already encoded it.
    Symbol symbol = count == 1 && object->whole ? std::move(object->whole)
                                                : encode(object->blocks[object->next],
                                                         static_cast<int>(object->next) + 1, count, &error);
    if (!symbol)
        return -3;
    m_lastSymbol = std::move(symbol);
    return static_cast<int>(++object->next);
}

std::int32_t ZintEncoder::MPDFQueryBlockCount()
{
    return m_lastBlockCount;
}

// Handles start at 1, so a record set to 0 matches no object, and the next `MakeFilenameObject`
// gives it a new handle.
int ZintEncoder::PDFAbort(ObjectRecord& record)
{
    m_objects.erase(record.handle);
    record.handle = 0;
    return 1;
}

int ZintEncoder::PDFOutputAsDIBFile(std::int32_t format, int /*flags*/)
{
    // For example 0x00640001: low word 1, the bitmap kind, and high word 0x64, a scale of 100.
    const int kind = format & 0xFFFF;
    const int scale = format >> 16;
    if (kind != 1 || scale <= 0)
        return 0;
    m_dibOutput = true;
    m_scalePercent = scale;
    return 1;
}

int ZintEncoder::PDFMakeImage(ObjectRecord& output, std::int32_t& status)
{
    Object* object = find(output);
    if (!object || object->mode != OutputFile || !m_dibOutput || !m_lastSymbol)
        return 1;
    zint_symbol* symbol = m_lastSymbol.get();
    // The pixels as one character each ('1' for the bars) rather than in colours.
    symbol->output_options |= OUT_BUFFER_INTERMEDIATE;
    if (ZBarcode_Buffer(symbol, 0) >= ZINT_ERROR)
        return 2;
    const int width = symbol->bitmap_width;
    const int height = symbol->bitmap_height;
    // Scale changes only the resolution noted in the file, not the pixels. At 100: 0.000254 / 2 =
    // 0.000127 m a pixel, so 7874 pixels a metre; at 200, half of that.
    const double metresPerPixel = ModuleMetres * m_scalePercent / 100.0 / PixelsPerModule;
    const auto pixelsPerMetre = static_cast<std::int32_t>(std::lround(1.0 / metresPerPixel));
    if (!dib::writeMonochrome(object->path, width, height, symbol->bitmap, '1', pixelsPerMetre))
        return 3;
    status = 0;
    return 0;
}

ZintEncoder::Object* ZintEncoder::find(const ObjectRecord& record)
{
    const auto it = m_objects.find(record.handle);
    return it == m_objects.end() ? nullptr : &it->second;
}

ZintEncoder::Symbol ZintEncoder::encode(const QByteArray& data, int index, int count, int* error) const
{
    // The key holds all that varies between symbols. After a split is planned, its first block was
    // already encoded as a trial with the same key, so the first `PDFEncode` finds it here.
    Encoding encoding{data, index, count, eccLevel(data.size()), m_columns, m_rows};
    if (m_lastEncoded && encoding == m_lastEncoding) {
        *error = m_lastWarning;
        return m_lastEncoded;
    }
    Symbol symbol(ZBarcode_Create(), SymbolDeleter());
    symbol->symbology = BARCODE_PDF417;
    symbol->input_mode = DATA_MODE;
    symbol->option_1 = encoding.ecc;
    symbol->option_2 = m_columns;
    symbol->option_3 = m_rows;
    // zint draws 2 pixels a module at scale 1, hence the division.
    symbol->scale = PixelsPerModule / 2.0f;
    symbol->whitespace_width = QuietZone;
    symbol->whitespace_height = QuietZone;
    symbol->show_hrt = 0;
    // A lone symbol gets no sequence data and stays plain PDF417.
    if (count >= 2) {
        symbol->structapp.index = index;
        symbol->structapp.count = count;
    }
    *error = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<int>(data.size()));
    // Codes below `ZINT_ERROR` are warnings and the symbol is usable. A failure returns before the
    // kept symbol is touched.
    if (*error >= ZINT_ERROR)
        return {};
    m_lastEncoding = std::move(encoding);
    m_lastEncoded = symbol;
    m_lastWarning = *error;
    return symbol;
}

// Splits the input into the blocks it is encoded in: one when it fits a symbol, else
// (Macro PDF417 only) the fewest equal parts, or the number of blocks asked for.
bool ZintEncoder::plan(Object& input)
{
    input.planned = true;
    m_lastBlockCount = 0;
    const qsizetype size = input.data.size();
    int error = 0;
    int blocks = 0;
    if (m_blockCount > 0) {
        blocks = m_blockCount;
    } else if ((input.whole = encode(input.data, 1, 1, &error))) {
        blocks = 1;
    } else if (error == ZINT_ERROR_TOO_LONG && m_macro) {
        // Trying the first part is enough, as no other is longer. An error other than "too long"
        // would not go away with smaller parts, so it ends the search.
        for (int n = 2; n <= MaxBlocks && n <= size; ++n) {
            const qsizetype part = (size + n - 1) / n;
            if (encode(input.data.left(part), 1, n, &error)) {
                blocks = n;
                break;
            }
            if (error != ZINT_ERROR_TOO_LONG)
                break;
        }
    }
    if (blocks == 0 || (blocks > 1 && !m_macro))
        return false;
    // Rounded up, so that no byte is left over: 10 bytes in 3 blocks give 4, 4 and 2.
    const qsizetype part = (size + blocks - 1) / blocks;
    for (int i = 0; i < blocks; ++i)
        input.blocks.push_back(input.data.mid(i * part, part));
    m_lastBlockCount = blocks;
    return true;
}

int ZintEncoder::eccLevel(qsizetype bytes) const
{
    // Byte compaction turns 6 bytes into 5 codewords, rounded up here. 100 bytes count as 84 + 2 =
    // 86; at 10 percent 9 check codewords are wanted, and level 3 with 16 is the first to reach
    // that, as level 2 has 8.
    const qsizetype dataCodewords = (bytes * 5 + 5) / 6 + 2;
    const double wanted = std::ceil(double(dataCodewords) * m_eccPercent / 100.0);
    int level = 0;
    while (level < 8 && double(2 << level) < wanted)
        ++level;
    return level;
}

}  // namespace pdf417
