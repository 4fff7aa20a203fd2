#include "clsMD5.h"

#include "FilePaths.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtFileErrors.h"

#include <QFile>

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr int TamanoBloque = 64;
constexpr int TamanoRelleno = 73;
constexpr qint64 BloquesPorLectura = 1024;

// The sine-derived constants and rotation amounts of the four rounds.
constexpr std::array<uint32_t, 64> K = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr std::array<int, 16> Rotaciones = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

template <typename Accion>
void paso(int16_t& error, Accion&& accion)
{
    try {
        accion();
    } catch (const rt::Error& e) {
        error = static_cast<int16_t>(e.number());
    }
}

void exigirAbierto(const QFile& fichero)
{
    if (!fichero.isOpen())
        rt::raise(rt::err::BadFileName);
}

}  // namespace

QString clsMD5::strError() const
{
    return m_intError == 0 ? QString() : rt::Error(m_intError).description();
}

QString clsMD5::DigestFileToHexStr(const QString& FileName, int32_t p_lngLongitudMarca,
                                   const std::optional<QString>& p_strClave)
{
    m_intError = 0;
    m_strMarcaFichero.clear();
    QFile fichero;
    int64_t longitudDatos = 0;
    paso(m_intError, [&] {
        fichero.setFileName(win::resolvePath(FileName));
        if (!fichero.open(QIODevice::ReadOnly))
            rt::raiseOpenError(fichero.fileName(), rt::OpenFor::Reading);
    });
    MD5Init();
    if (p_strClave)
        paso(m_intError, [&] {
            cargarBloqueClave(*p_strClave);
            sumarBytes(TamanoBloque);
            transformar();
        });
    paso(m_intError, [&] {
        exigirAbierto(fichero);
        longitudDatos = fichero.size() - p_lngLongitudMarca;
    });
    paso(m_intError, [&] { digerirDatos(fichero, longitudDatos); });
    if (p_lngLongitudMarca > 0)
        paso(m_intError, [&] { leerMarca(fichero, longitudDatos, p_lngLongitudMarca); });
    fichero.close();
    return GetValues();
}

QString clsMD5::DigestStrToHexStr(const QString& SourceString)
{
    MD5Init();
    const QByteArray bytes = rt::toCp1252(SourceString);
    try {
        if (bytes.size() > std::numeric_limits<int32_t>::max())
            rt::raise(rt::err::Overflow);
        actualizar(static_cast<int32_t>(bytes.size()), reinterpret_cast<const uint8_t*>(bytes.constData()),
                   bytes.size());
        finalizar();
    } catch (const rt::Error&) {
        return {};
    }
    return GetValues();
}

QString clsMD5::GetValues() const
{
    QByteArray bytes;
    for (const int32_t registro : m_registros)
        for (int desplazamiento = 0; desplazamiento < 32; desplazamiento += 8)
            bytes.append(static_cast<char>((static_cast<uint32_t>(registro) >> desplazamiento) & 0xFF));
    return QString::fromLatin1(bytes.toHex().toUpper());
}

void clsMD5::MD5Init()
{
    m_registros = {0x67452301, static_cast<int32_t>(0xEFCDAB89), static_cast<int32_t>(0x98BADCFE), 0x10325476};
    m_lngBytes = 0;
}

bool clsMD5::MD5Final()
{
    try {
        finalizar();
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

bool clsMD5::MD5Update(int32_t InputLen, const QByteArray& InputBuffer)
{
    try {
        actualizar(InputLen, reinterpret_cast<const uint8_t*>(InputBuffer.constData()), InputBuffer.size());
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

int32_t clsMD5::LongLeftRotate(int32_t value, int32_t bits)
{
    const int posiciones = ((bits % 32) + 32) % 32;
    return static_cast<int32_t>(std::rotl(static_cast<uint32_t>(value), posiciones));
}

// The standard compression function over the whole block buffer.
void clsMD5::transformar()
{
    std::array<uint32_t, 16> x{};
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(m_bloque[4 * i]) | uint32_t(m_bloque[4 * i + 1]) << 8 | uint32_t(m_bloque[4 * i + 2]) << 16 |
               uint32_t(m_bloque[4 * i + 3]) << 24;
    uint32_t a = m_registros[0], b = m_registros[1], c = m_registros[2], d = m_registros[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f = 0;
        int g = 0;
        switch (i / 16) {
        case 0: f = (b & c) | (~b & d); g = i; break;
        case 1: f = (d & b) | (~d & c); g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        const uint32_t siguiente = b + std::rotl(a + f + K[i] + x[g], Rotaciones[(i / 16) * 4 + i % 4]);
        a = d;
        d = c;
        c = b;
        b = siguiente;
    }
    m_registros[0] = static_cast<int32_t>(static_cast<uint32_t>(m_registros[0]) + a);
    m_registros[1] = static_cast<int32_t>(static_cast<uint32_t>(m_registros[1]) + b);
    m_registros[2] = static_cast<int32_t>(static_cast<uint32_t>(m_registros[2]) + c);
    m_registros[3] = static_cast<int32_t>(static_cast<uint32_t>(m_registros[3]) + d);
}

// Adds `longitud` bytes: fills the block from the count's position, transforming each
// block that fills up. A length of zero or below copies nothing but still counts.
void clsMD5::actualizar(int32_t longitud, const uint8_t* datos, qsizetype disponibles)
{
    if (longitud > disponibles)
        rt::raise(rt::err::SubscriptOutOfRange);
    int32_t posicion = m_lngBytes % TamanoBloque;
    const int32_t libres = TamanoBloque - posicion;
    if (longitud > 0 && posicion < 0)
        rt::raise(rt::err::SubscriptOutOfRange);
    sumarBytes(longitud);
    int32_t copiados = 0;
    if (longitud >= libres) {
        std::memcpy(m_bloque.data() + posicion, datos, libres);
        transformar();
        for (copiados = libres; longitud - copiados >= TamanoBloque; copiados += TamanoBloque) {
            std::memcpy(m_bloque.data(), datos + copiados, TamanoBloque);
            transformar();
        }
        posicion = 0;
    }
    if (longitud > copiados)
        std::memcpy(m_bloque.data() + posicion, datos + copiados, longitud - copiados);
}

// The final step: padding measured from the count (above position 56, from the whole
// count rather than from the position in the block), then the bit count.
void clsMD5::finalizar()
{
    const int64_t bits = int64_t(m_lngBytes) * 8;
    if (bits > std::numeric_limits<int32_t>::max() || bits < std::numeric_limits<int32_t>::min())
        rt::raise(rt::err::Overflow);
    std::array<uint8_t, TamanoRelleno> relleno{};
    relleno[0] = 0x80;
    const int32_t posicion = m_lngBytes % TamanoBloque;
    actualizar(posicion <= 56 ? 56 - posicion : 120 - m_lngBytes, relleno.data(), TamanoRelleno);
    const auto bits32 = static_cast<uint32_t>(bits);
    const std::array<uint8_t, 8> longitud = {uint8_t(bits32), uint8_t(bits32 >> 8), uint8_t(bits32 >> 16),
                                             uint8_t(bits32 >> 24), 0, 0, 0, 0};
    actualizar(8, longitud.data(), longitud.size());
}

void clsMD5::sumarBytes(int64_t cantidad)
{
    const int64_t total = m_lngBytes + cantidad;
    if (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min())
        rt::raise(rt::err::Overflow);
    m_lngBytes = static_cast<int32_t>(total);
}

// The key block: the low byte of each of the first 64 characters, blanks past the end.
void clsMD5::cargarBloqueClave(const QString& clave)
{
    for (int i = 0; i < TamanoBloque; ++i)
        m_bloque[i] = i < clave.size() ? static_cast<uint8_t>(clave.at(i).unicode() & 0xFF) : 0x20;
}

// Takes the data block by block (read in larger pieces); the last block is left to the
// final step untransformed. Near the end of the file a block holds fewer bytes and
// keeps the buffer's earlier bytes past them, which the final step overwrites.
void clsMD5::digerirDatos(QFile& fichero, int64_t longitudDatos)
{
    const int64_t resto = longitudDatos % TamanoBloque;
    const int64_t bloques = longitudDatos / TamanoBloque + (resto > 0 ? 1 : 0);
    QByteArray lectura;
    qsizetype posicion = 0;
    for (int64_t n = 1; n <= bloques; ++n) {
        if (posicion >= lectura.size()) {
            lectura = fichero.read(BloquesPorLectura * TamanoBloque);
            posicion = 0;
        }
        const qsizetype leidos = std::min<qsizetype>(TamanoBloque, lectura.size() - posicion);
        std::memcpy(m_bloque.data(), lectura.constData() + posicion, leidos);
        posicion += TamanoBloque;
        const bool ultimo = n == bloques;
        sumarBytes(ultimo && resto > 0 ? resto : TamanoBloque);
        if (ultimo)
            finalizar();
        else
            transformar();
    }
    if (bloques == 0)
        finalizar();
}

// The mark: the characters between its first byte and its last two.
void clsMD5::leerMarca(QFile& fichero, int64_t longitudDatos, int32_t longitudMarca)
{
    m_strMarcaFichero.clear();
    exigirAbierto(fichero);
    if (longitudDatos + 1 < 1)
        rt::raise(rt::err::BadRecordNumber);
    fichero.seek(longitudDatos);
    fichero.read(reinterpret_cast<char*>(m_bloque.data()), TamanoBloque);
    if (longitudMarca > TamanoBloque)
        rt::raise(rt::err::SubscriptOutOfRange);
    if (longitudMarca < 3)
        rt::raise(rt::err::InvalidCall);
    const QString marca = rt::fromCp1252(QByteArray(reinterpret_cast<const char*>(m_bloque.data()), longitudMarca));
    m_strMarcaFichero = marca.mid(1, longitudMarca - 3);
}
