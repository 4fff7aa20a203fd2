/*
 * Runs StormLib's callback-driven PKWARE codec over byte arrays. Both wrappers hand it a `Streams`
 * record, which comes back to `readBuffer` and `writeBuffer` as `param` at each call.
 */
#include "StormDcl.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" {
// Declared by hand: C linkage carries no parameter types, so the linker would not notice a
// signature that differs from the library's.
unsigned int implode(unsigned int (*read_buf)(char*, unsigned int*, void*),
                     void (*write_buf)(char*, unsigned int*, void*), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char*, unsigned int*, void*),
                     void (*write_buf)(char*, unsigned int*, void*), char* work_buf, void* param);
}

namespace storm {
namespace {

struct Streams {
    const QByteArray* input;
    qsizetype next = 0;
    QByteArray* output;
};

unsigned int readBuffer(char* buffer, unsigned int* size, void* param)
{
    auto* s = static_cast<Streams*>(param);
    // Once the input is used up this is 0, which tells the codec that no more data comes.
    const auto n = static_cast<unsigned int>(std::min<qsizetype>(*size, s->input->size() - s->next));
    std::memcpy(buffer, s->input->constData() + s->next, n);
    s->next += n;
    return n;
}

void writeBuffer(char* buffer, unsigned int* size, void* param)
{
    static_cast<Streams*>(param)->output->append(buffer, *size);
}

}  // namespace

unsigned implode(const QByteArray& input, QByteArray& output, unsigned type, unsigned dictionary)
{
    std::vector<char> work(256 * 1024);
    Streams s{&input, 0, &output};
    output.clear();
    // The leading `::` picks the library's function; without it the name would find this
    // namespace's own.
    return ::implode(readBuffer, writeBuffer, work.data(), &s, &type, &dictionary);
}

unsigned explode(const QByteArray& input, QByteArray& output)
{
    std::vector<char> work(256 * 1024);
    Streams s{&input, 0, &output};
    output.clear();
    return ::explode(readBuffer, writeBuffer, work.data(), &s);
}

}  // namespace storm
