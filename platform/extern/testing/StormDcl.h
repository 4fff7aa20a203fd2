#pragma once
#include <QByteArray>

// StormLib's PKWARE DCL codec, the independent peer of ours in the tests.
namespace storm {

// type 0 binary, 1 ASCII; dictionary 1024, 2048 or 4096. The result code of the call.
unsigned implode(const QByteArray& input, QByteArray& output, unsigned type, unsigned dictionary);
unsigned explode(const QByteArray& input, QByteArray& output);

}  // namespace storm
