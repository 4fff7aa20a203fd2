#pragma once
#include <QString>

class QIODevice;

// The PKWARE Data Compression Library stream format ("implode"): a two-byte header (the
// literal mode, then the dictionary size as a power of two minus 6) and a bit stream of
// literals and length/distance pairs ended by an end code. Literals are plain bytes
// (binary mode) or Huffman coded (ASCII mode); dictionaries of 1, 2 and 4 KB. Both
// directions stream, so files of any size go through a small window.
namespace dcl {

enum class Literals : int { Binary = 0, Ascii = 1 };

// Results; every non-zero code is a failure.
enum Result : int {
    Ok = 0,
    InvalidDictionarySize = 1,
    InvalidLiteralMode = 2,
    BadData = 3,    // not a stream of this format, or a damaged one
    Truncated = 4,  // the stream ends before its end code
    ReadError = 5,
    WriteError = 6,
    WrongSize = 7,  // the stream makes another number of bytes than asked, or goes on after its end
    SourceNotOpened = 100,
    TargetNotCreated = 101,
};

int implode(QIODevice& source, QIODevice& target, Literals literals, int dictionarySize);
// With a size from 0, the output must be exactly that many bytes and the stream end
// with them: decoding stops as soon as it would write more.
int explode(QIODevice& source, QIODevice& target, qint64 size = -1);

// File to file. The target is replaced only when the whole call succeeded; a failed
// call leaves an earlier target as it was and creates no new one.
int implodeFile(const QString& source, const QString& target, Literals literals, int dictionarySize);
int explodeFile(const QString& source, const QString& target, qint64 size = -1);

}  // namespace dcl
