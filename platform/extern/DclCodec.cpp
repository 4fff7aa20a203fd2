#include "DclCodec.h"

#include "SpecialFolders.h"
#include "TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace dcl {
namespace {

constexpr int MinMatch = 2;
constexpr int MaxMatch = 518;
constexpr int EndLength = 519;  // the length that marks the end of the stream
constexpr qint64 IoChunk = 64 * 1024;

// The format's fixed Huffman codes, given as their code lengths: each byte is a length
// (low four bits) repeated (high four bits + 1) times, for the symbols in order.
constexpr std::uint8_t LiteralLengths[] = {
    11, 124, 8, 7, 28, 7, 188, 13, 76, 4, 10, 8, 12, 10, 12, 10, 8, 23, 8, 9, 7, 6, 7, 8, 7, 6, 55, 8, 23, 24, 12, 11,
    7, 9, 11, 12, 6, 7, 22, 5, 7, 24, 6, 11, 9, 6, 7, 22, 7, 11, 38, 7, 9, 8, 25, 11, 8, 11, 9, 12, 8, 12, 5, 38,
    5, 38, 5, 11, 7, 5, 6, 21, 6, 10, 53, 8, 7, 24, 10, 27, 44, 253, 253, 253, 252, 252, 252, 13, 12, 45, 12, 45,
    12, 61, 12, 45, 44, 173};
constexpr std::uint8_t LengthLengths[] = {2, 35, 36, 53, 38, 23};
constexpr std::uint8_t DistanceLengths[] = {2, 20, 53, 230, 247, 151, 248};

// Length symbols: the smallest length of each and the number of extra bits after it.
constexpr std::array<int, 16> LengthBase = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<int, 16> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// A canonical code (shorter codes first, symbols in order within a length) whose bits
// are sent inverted, first bit first, each byte of the stream filled from its low bit.
class HuffmanCode {
public:
    template <std::size_t N>
    explicit HuffmanCode(const std::uint8_t (&packed)[N])
    {
        for (std::uint8_t b : packed)
            m_lengths.insert(m_lengths.end(), (b >> 4) + 1, b & 15);
        std::array<int, 16> counts{};
        for (int length : m_lengths)
            ++counts[length];
        std::array<int, 17> offsets{};
        for (int l = 1; l < 16; ++l)
            offsets[l + 1] = offsets[l] + counts[l];
        std::vector<int> sorted(m_lengths.size());
        for (std::size_t s = 0; s < m_lengths.size(); ++s)
            sorted[offsets[m_lengths[s]]++] = static_cast<int>(s);
        // Each symbol's bits as they go out, already in the order the bit writer takes.
        std::vector<unsigned> sent(m_lengths.size());
        unsigned code = 0;
        std::size_t next = 0;
        for (int l = 1; l < 16; ++l) {
            for (int i = 0; i < counts[l]; ++i, ++code) {
                const unsigned inverted = ~code & ((1u << l) - 1);
                unsigned reversed = 0;
                for (int b = 0; b < l; ++b)
                    reversed |= ((inverted >> (l - 1 - b)) & 1u) << b;
                sent[sorted[next++]] = reversed;
            }
            code <<= 1;
        }
        // The symbol under every value of the next `m_longest` bits of the stream: a code
        // fills each entry whose low bits are its own.
        m_longest = *std::max_element(m_lengths.begin(), m_lengths.end());
        m_entries.resize(std::size_t(1) << m_longest);
        for (std::size_t s = 0; s < m_lengths.size(); ++s)
            for (std::size_t i = sent[s]; i < m_entries.size(); i += std::size_t(1) << m_lengths[s])
                m_entries[i] = {static_cast<std::uint16_t>(s), static_cast<std::uint8_t>(m_lengths[s])};
        m_sent = std::move(sent);
    }

    // What the bits of a code look up: its symbol and its length.
    struct Entry {
        std::uint16_t symbol = 0;
        std::uint8_t length = 0;
    };

    int length(int symbol) const { return m_lengths[symbol]; }
    unsigned sent(int symbol) const { return m_sent[symbol]; }
    int longest() const { return m_longest; }
    Entry entry(std::uint64_t bits) const { return m_entries[bits & (m_entries.size() - 1)]; }

private:
    std::vector<int> m_lengths;
    std::vector<unsigned> m_sent;
    int m_longest = 0;
    std::vector<Entry> m_entries;
};

const HuffmanCode& literalCode()
{
    static const HuffmanCode code(LiteralLengths);
    return code;
}
const HuffmanCode& lengthCode()
{
    static const HuffmanCode code(LengthLengths);
    return code;
}
const HuffmanCode& distanceCode()
{
    static const HuffmanCode code(DistanceLengths);
    return code;
}

int lengthSymbol(int length)
{
    if (length == 2)
        return 1;
    if (length == 3)
        return 0;
    int symbol = 15;
    while (LengthBase[symbol] > length)
        --symbol;
    return symbol;
}

int dictionaryBits(int dictionarySize)
{
    switch (dictionarySize) {
    case 1024: return 4;
    case 2048: return 5;
    case 4096: return 6;
    default: return 0;
    }
}

struct Failure {
    int code;
};

// --- writing -------------------------------------------------------------------------

class BitWriter {
public:
    explicit BitWriter(QIODevice& target) : m_target(target) {}

    void put(unsigned bits, int count)
    {
        m_buffer |= static_cast<std::uint64_t>(bits) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_count -= 8;
        }
        if (m_bytes.size() >= IoChunk)
            flushBytes();
    }
    void putByte(std::uint8_t b) { put(b, 8); }

    void finish()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_buffer & 0xFF));
        m_count = 0;
        m_buffer = 0;
        flushBytes();
    }

private:
    void flushBytes()
    {
        if (!m_bytes.isEmpty() && m_target.write(m_bytes) != m_bytes.size())
            throw Failure{WriteError};
        m_bytes.clear();
    }

    QIODevice& m_target;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
    QByteArray m_bytes;
};

class Imploder {
public:
    Imploder(QIODevice& source, QIODevice& target, Literals literals, int bits)
        : m_source(source), m_out(target), m_ascii(literals == Literals::Ascii), m_bits(bits),
          m_dictionary(64 << bits), m_tables(tables())
    {
    }
    // The next stream starts its positions above every one this stream wrote.
    ~Imploder() { m_tables.base += m_end + 1; }
    Imploder(const Imploder&) = delete;
    Imploder& operator=(const Imploder&) = delete;

    void run()
    {
        m_out.putByte(m_ascii ? 1 : 0);
        m_out.putByte(static_cast<std::uint8_t>(m_bits));
        fill();
        while (m_position < m_end) {
            const Match match = bestMatch();
            if (match.length >= MinMatch) {
                putMatch(match.length, match.distance);
                for (int i = 0; i < match.length; ++i)
                    advance();
            } else {
                putLiteral(at(m_position));
                advance();
            }
            if (m_end - m_position < MaxMatch)
                fill();
        }
        putEnd();
        m_out.finish();
    }

private:
    static constexpr int HashBits = 15;
    static constexpr int HashSize = 1 << HashBits;
    static constexpr int WindowSize = 8192;  // a power of two above every dictionary
    static constexpr int MaxChain = 64;

    struct Match {
        int length = 0;
        int distance = 0;
    };

    // The match tables, made once: a payload of a few hundred bytes would otherwise pay for
    // clearing close to a megabyte. Each stream writes its positions offset by its base, so
    // that what earlier streams wrote reads as a negative position, as the -1 of a cleared
    // entry did. One stream at a time uses them (implode holds their lock).
    struct Tables {
        std::vector<qint64> head = std::vector<qint64>(HashSize, -1);
        std::vector<qint64> previous = std::vector<qint64>(WindowSize, -1);
        std::vector<qint64> pairs = std::vector<qint64>(1 << 16, -1);
        qint64 base = 0;
    };

public:
    static std::mutex& tablesLock()
    {
        static std::mutex lock;
        return lock;
    }

private:
    static Tables& tables()
    {
        static Tables t;
        return t;
    }
    qint64 stamp(qint64 position) const { return position + m_tables.base; }
    qint64 position(qint64 stamped) const { return stamped - m_tables.base; }

    std::uint8_t at(qint64 position) const { return m_buffer[static_cast<std::size_t>(position - m_start)]; }

    // Keeps the dictionary behind the current position and reads on.
    void fill()
    {
        if (m_eof)
            return;
        const qint64 keep = std::max<qint64>(m_start, m_position - m_dictionary);
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(keep - m_start));
        m_start = keep;
        const std::size_t old = m_buffer.size();
        m_buffer.resize(old + IoChunk);
        const qint64 n = m_source.read(reinterpret_cast<char*>(m_buffer.data() + old), IoChunk);
        if (n < 0)
            throw Failure{ReadError};
        m_buffer.resize(old + static_cast<std::size_t>(n));
        m_end += n;
        if (n == 0)
            m_eof = true;
    }

    unsigned hashAt(qint64 p) const
    {
        const unsigned v = (unsigned(at(p)) << 16) | (unsigned(at(p + 1)) << 8) | at(p + 2);
        return (v * 2654435761u) >> (32 - HashBits);
    }

    void advance()
    {
        const qint64 p = m_position;
        if (p + 1 < m_end)
            m_tables.pairs[(at(p) << 8) | at(p + 1)] = stamp(p);
        if (p + 2 < m_end) {
            const unsigned h = hashAt(p);
            m_tables.previous[p & (WindowSize - 1)] = m_tables.head[h];
            m_tables.head[h] = stamp(p);
        }
        ++m_position;
    }

    int matchLength(qint64 candidate, int limit) const
    {
        int n = 0;
        while (n < limit && at(candidate + n) == at(m_position + n))
            ++n;
        return n;
    }

    Match bestMatch() const
    {
        Match best;
        const qint64 p = m_position;
        const int limit = static_cast<int>(std::min<qint64>(MaxMatch, m_end - p));
        if (limit < MinMatch)
            return best;
        if (limit >= 3) {
            qint64 candidate = position(m_tables.head[hashAt(p)]);
            for (int chain = 0; candidate >= 0 && p - candidate <= m_dictionary && chain < MaxChain; ++chain) {
                if (candidate >= m_start) {
                    const int n = matchLength(candidate, limit);
                    if (n > best.length) {
                        best = {n, static_cast<int>(p - candidate)};
                        if (n == limit)
                            break;
                    }
                }
                candidate = position(m_tables.previous[candidate & (WindowSize - 1)]);
            }
        }
        if (best.length >= 3)
            return best;
        // A pair reaches back at most 256 bytes; it pays only when cheaper than two literals.
        const qint64 pair = position(m_tables.pairs[(at(p) << 8) | at(p + 1)]);
        if (pair >= m_start && p - pair <= 256) {
            const int distance = static_cast<int>(p - pair);
            if (matchCost(2, distance) < literalCost(at(p)) + literalCost(at(p + 1)))
                return {2, distance};
        }
        return {};
    }

    int literalCost(std::uint8_t b) const { return 1 + (m_ascii ? literalCode().length(b) : 8); }

    int matchCost(int length, int distance) const
    {
        const int symbol = lengthSymbol(length);
        const int low = length == 2 ? 2 : m_bits;
        return 1 + lengthCode().length(symbol) + LengthExtra[symbol] + distanceCode().length((distance - 1) >> low) +
               low;
    }

    void putLiteral(std::uint8_t b)
    {
        m_out.put(0, 1);
        if (m_ascii)
            m_out.put(literalCode().sent(b), literalCode().length(b));
        else
            m_out.putByte(b);
    }

    void putLength(int length)
    {
        const int symbol = lengthSymbol(length);
        m_out.put(1, 1);
        m_out.put(lengthCode().sent(symbol), lengthCode().length(symbol));
        m_out.put(static_cast<unsigned>(length - LengthBase[symbol]), LengthExtra[symbol]);
    }

    void putMatch(int length, int distance)
    {
        putLength(length);
        const int low = length == 2 ? 2 : m_bits;
        const int d = distance - 1;
        const int high = d >> low;
        m_out.put(distanceCode().sent(high), distanceCode().length(high));
        m_out.put(static_cast<unsigned>(d & ((1 << low) - 1)), low);
    }

    void putEnd() { putLength(EndLength); }

    QIODevice& m_source;
    BitWriter m_out;
    const bool m_ascii;
    const int m_bits;
    const int m_dictionary;
    std::vector<std::uint8_t> m_buffer;
    qint64 m_start = 0;     // stream position of m_buffer[0]
    qint64 m_position = 0;  // next byte to code
    qint64 m_end = 0;       // bytes read so far
    bool m_eof = false;
    Tables& m_tables;
};

// --- reading -------------------------------------------------------------------------

class BitReader {
public:
    explicit BitReader(QIODevice& source) : m_source(source) {}

    unsigned bits(int count)
    {
        fill(count);
        if (m_count < count)
            throw Failure{endCode()};
        const unsigned value = static_cast<unsigned>(m_buffer & ((std::uint64_t(1) << count) - 1));
        skip(count);
        return value;
    }

    // The next code, looked up at once by the bits it may take. Every code of the format
    // is complete (each run of bits begins with a code), so the lookup always finds one.
    int decode(const HuffmanCode& code)
    {
        fill(code.longest());
        const HuffmanCode::Entry entry = code.entry(m_buffer);
        if (entry.length > m_count)
            throw Failure{endCode()};
        skip(entry.length);
        return entry.symbol;
    }

    // True when nothing but the fill bits of the last byte is left of the stream.
    bool atEnd() const { return m_count < 8 && m_next == m_bytes.size() && m_source.atEnd(); }

private:
    // At least `count` bits (up to 57) in the buffer, or all that are left of the stream.
    void fill(int count)
    {
        while (m_count < count) {
            if (m_next == m_bytes.size()) {
                m_bytes = m_source.read(IoChunk);
                m_next = 0;
                if (m_bytes.isEmpty())
                    return;
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(m_bytes.constData());
            while (m_count <= 56 && m_next < m_bytes.size()) {
                m_buffer |= std::uint64_t(data[m_next++]) << m_count;
                m_count += 8;
            }
        }
    }

    void skip(int count)
    {
        m_buffer >>= count;
        m_count -= count;
    }

    // Why the stream gave no more bits: a failed read, or its end.
    int endCode() const { return m_source.isOpen() && !m_source.atEnd() ? ReadError : Truncated; }

    QIODevice& m_source;
    QByteArray m_bytes;
    qsizetype m_next = 0;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

class Exploder {
public:
    Exploder(QIODevice& source, QIODevice& target, qint64 size)
        : m_in(source), m_target(target), m_size(size), m_window(Keep + IoChunk + MaxMatch)
    {
    }

    void run()
    {
        int mode = 0;
        int bits = 0;
        try {
            mode = static_cast<int>(m_in.bits(8));
            bits = static_cast<int>(m_in.bits(8));
        } catch (const Failure& f) {
            throw Failure{f.code == Truncated ? BadData : f.code};
        }
        if (mode > 1)
            throw Failure{InvalidLiteralMode};
        if (bits < 4 || bits > 6)
            throw Failure{InvalidDictionarySize};
        const bool ascii = mode == 1;
        for (;;) {
            if (m_in.bits(1) == 0) {
                if (produced() == m_size)
                    throw Failure{WrongSize};
                put(static_cast<std::uint8_t>(ascii ? m_in.decode(literalCode()) : m_in.bits(8)));
                continue;
            }
            const int symbol = m_in.decode(lengthCode());
            const int length = LengthBase[symbol] + static_cast<int>(m_in.bits(LengthExtra[symbol]));
            if (length == EndLength)
                break;
            if (m_size >= 0 && produced() + length > m_size)
                throw Failure{WrongSize};
            const int low = length == 2 ? 2 : bits;
            const int high = m_in.decode(distanceCode());
            const std::size_t distance = (static_cast<std::size_t>(high) << low) + m_in.bits(low) + 1;
            if (static_cast<qint64>(distance) > produced())
                throw Failure{BadData};
            copy(distance, length);
        }
        if (m_size >= 0 && (produced() != m_size || !m_in.atEnd()))
            throw Failure{WrongSize};
        flush(0);
    }

private:
    static constexpr std::size_t Keep = 4096;  // the largest dictionary

    qint64 produced() const { return m_written + static_cast<qint64>(m_pending); }

    void put(std::uint8_t b)
    {
        m_window[m_pending++] = b;
        if (m_pending >= Keep + IoChunk)
            flush(Keep);
    }

    // The `length` bytes that begin `distance` back, byte by byte: they may overlap the
    // bytes being written. The window keeps at least the dictionary behind its end.
    void copy(std::size_t distance, int length)
    {
        std::uint8_t* to = m_window.data() + m_pending;
        const std::uint8_t* from = to - distance;
        for (int i = 0; i < length; ++i)
            to[i] = from[i];
        m_pending += static_cast<std::size_t>(length);
        if (m_pending >= Keep + IoChunk)
            flush(Keep);
    }

    // Writes all but the last `keep` bytes, which later matches may still copy.
    void flush(std::size_t keep)
    {
        const std::size_t n = m_pending - std::min(keep, m_pending);
        if (n == 0)
            return;
        if (m_target.write(reinterpret_cast<const char*>(m_window.data()), static_cast<qint64>(n)) !=
            static_cast<qint64>(n))
            throw Failure{WriteError};
        std::memmove(m_window.data(), m_window.data() + n, m_pending - n);
        m_pending -= n;
        m_written += static_cast<qint64>(n);
    }

    BitReader m_in;
    QIODevice& m_target;
    const qint64 m_size;                 // the size the output must have; -1 for any
    std::vector<std::uint8_t> m_window;  // the dictionary, then the bytes not yet written
    std::size_t m_pending = 0;           // bytes of m_window not yet written
    qint64 m_written = 0;
};

// A working file in the temporary folder is not flushed to the disk: a new one is written
// in place and removed when the step fails; an empty one (the usual temporary name made
// beforehand) is written in place and emptied again when the step fails; any other one
// is replaced by a rename once the step succeeds, keeping its permissions. Any other
// target is replaced through QSaveFile, flushed.
template <class Step>
int toWorkingFile(QFile& in, const QFileInfo& target, Step&& step)
{
    if (!target.exists()) {
        QFile out(target.absoluteFilePath());
        if (!out.open(QIODevice::NewOnly))
            return TargetNotCreated;
        int result = step(in, out);
        if (result == Ok && !out.flush())
            result = WriteError;
        if (result != Ok)
            out.remove();
        return result;
    }
    // An empty one this user cannot write (read-only) is replaced by the rename below.
    if (QFile out(target.absoluteFilePath()); win::openReservedEmptyFile(out)) {
        int result = step(in, out);
        if (result == Ok && !out.flush())
            result = WriteError;
        if (result != Ok)
            out.resize(0);
        return result;
    }
    const QString path = target.canonicalFilePath();
    QTemporaryFile out(path + QStringLiteral(".XXXXXX"));
    if (!out.open())
        return TargetNotCreated;
    const int result = step(in, out);
    if (result != Ok)
        return result;
    if (!out.flush() || !out.setPermissions(target.permissions()) ||
        std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return WriteError;
    out.setAutoRemove(false);
    return Ok;
}

template <class Step>
int fileToFile(const QString& source, const QString& target, Step&& step)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return SourceNotOpened;
    const QFileInfo info(target);
    if (win::inTempDir(info.absoluteFilePath()))
        return toWorkingFile(in, info, step);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return TargetNotCreated;
    const int result = step(in, out);
    if (result != Ok) {
        out.cancelWriting();
        return result;
    }
    return out.commit() ? Ok : WriteError;
}

}  // namespace

int implode(QIODevice& source, QIODevice& target, Literals literals, int dictionarySize)
{
    const int bits = dictionaryBits(dictionarySize);
    if (bits == 0)
        return InvalidDictionarySize;
    if (literals != Literals::Binary && literals != Literals::Ascii)
        return InvalidLiteralMode;
    try {
        const std::lock_guard<std::mutex> lock(Imploder::tablesLock());
        Imploder(source, target, literals, bits).run();
        return Ok;
    } catch (const Failure& f) {
        return f.code;
    } catch (const std::bad_alloc&) {
        return ReadError;
    }
}

int explode(QIODevice& source, QIODevice& target, qint64 size)
{
    try {
        Exploder(source, target, size).run();
        return Ok;
    } catch (const Failure& f) {
        return f.code;
    } catch (const std::bad_alloc&) {
        return BadData;
    }
}

int implodeFile(const QString& source, const QString& target, Literals literals, int dictionarySize)
{
    return fileToFile(source, target, [&](QIODevice& in, QIODevice& out) {
        return implode(in, out, literals, dictionarySize);
    });
}

int explodeFile(const QString& source, const QString& target, qint64 size)
{
    return fileToFile(source, target, [size](QIODevice& in, QIODevice& out) { return explode(in, out, size); });
}

}  // namespace dcl
