#pragma once
// A reference model of the digests of clsMD5, written from what the final blocks hold
// rather than from the padding steps: the standard compression function run over a
// list of whole blocks. Its standard padding is checked against QCryptographicHash.
#include <QByteArray>
#include <QString>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace md5modelo {

using Estado = std::array<uint32_t, 4>;

inline Estado comprimir(Estado s, const uint8_t* bloque)
{
    static const auto k = [] {
        std::array<uint32_t, 64> t{};
        for (int i = 0; i < 64; ++i)
            t[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return t;
    }();
    static constexpr int r[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = bloque[4 * i] | bloque[4 * i + 1] << 8 | bloque[4 * i + 2] << 16 | uint32_t(bloque[4 * i + 3]) << 24;
    uint32_t a = s[0], b = s[1], c = s[2], d = s[3];
    for (int i = 0; i < 64; ++i) {
        const int ronda = i / 16;
        const uint32_t f = ronda == 0 ? (b & c) | (~b & d)
                           : ronda == 1 ? (b & d) | (c & ~d)
                           : ronda == 2 ? b ^ c ^ d
                                        : c ^ (b | ~d);
        const int g = ronda == 0 ? i : ronda == 1 ? (1 + 5 * i) % 16 : ronda == 2 ? (5 + 3 * i) % 16 : (7 * i) % 16;
        const uint32_t t = d;
        d = c;
        c = b;
        b += std::rotl(a + f + k[i] + m[g], r[ronda][i % 4]);
        a = t;
    }
    return {s[0] + a, s[1] + b, s[2] + c, s[3] + d};
}

// The hexadecimal registers after compressing `bloques` (a multiple of 64 bytes).
inline QString digestoDeBloques(const QByteArray& bloques)
{
    Estado s = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (qsizetype i = 0; i + 64 <= bloques.size(); i += 64)
        s = comprimir(s, reinterpret_cast<const uint8_t*>(bloques.constData() + i));
    QByteArray salida;
    for (uint32_t v : s)
        for (int j = 0; j < 4; ++j)
            salida.append(static_cast<char>(v >> (8 * j)));
    return QString::fromLatin1(salida.toHex().toUpper());
}

inline QByteArray longitud(qsizetype bytes)
{
    QByteArray l(8, '\0');
    const auto bits = static_cast<uint64_t>(bytes) * 8;
    for (int j = 0; j < 8; ++j)
        l[j] = static_cast<char>(bits >> (8 * j));
    return l;
}

inline QByteArray bloquesEstandar(const QByteArray& mensaje)
{
    QByteArray b = mensaje + '\x80';
    while (b.size() % 64 != 56)
        b.append('\0');
    return b + longitud(mensaje.size());
}

inline QString estandar(const QByteArray& mensaje) { return digestoDeBloques(bloquesEstandar(mensaje)); }

// The full blocks of `mensaje`, and its last r bytes with the length over positions 56 to 63.
inline QString conLongitudSobreElFinal(const QByteArray& mensaje, qsizetype bitsDe)
{
    const qsizetype completos = mensaje.size() / 64 * 64;
    return digestoDeBloques(mensaje.left(completos) + mensaje.mid(completos, 56) + longitud(bitsDe));
}

// The digest of a text's bytes (through the block update).
inline QString texto(const QByteArray& m)
{
    const qsizetype t = m.size(), r = t % 64;
    if (r <= 55 || (r >= 57 && t <= 63))
        return estandar(m);
    return conLongitudSobreElFinal(m, t);
}

// The digest of a file's data behind an optional key block.
inline QString fichero(const QByteArray& bloqueClave, const QByteArray& datos)
{
    const QByteArray todo = bloqueClave + datos;
    const qsizetype l = datos.size(), t = todo.size(), r = l % 64;
    if (l == 0 || (r >= 1 && r <= 55) || (r >= 57 && t <= 63))
        return estandar(todo);
    if (r == 0)
        return digestoDeBloques(todo.left(t - 64) + '\x80' + QByteArray(55, '\0') + longitud(t));
    return conLongitudSobreElFinal(todo, t);
}

}  // namespace md5modelo
