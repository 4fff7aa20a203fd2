/*
 * Turns bytes into four-character groups and back through two lookup tables, one from 6-bit value
 * to character and its inverse. The constructor loads the library's own alphabet and a later mode
 * call replaces both tables, so a text must be decoded under the alphabet that encoded it. Texts
 * are converted in one go; files are checked, opened and worked through in blocks, with characters
 * that do not fill a line or a group carried to the next block. Failures return false and add to
 * an error list that lasts until an alphabet is loaded again.
 */
#include "clsB64.h"

#include "AjustesCodificacion.h"
#include "FilePaths.h"
#include "ZRG_FIC_Impresion.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtStrings.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

const QByteArray AlfabetoEstandar = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int LongitudLinea = 76;
// A multiple of 3, so a full block encodes to 4000 characters without padding; with another size
// "=" would appear in the middle of the file.
constexpr qint64 BloqueCodificacion = 3000;
constexpr qint64 BloqueDecodificacion = 4000;
const QByteArray SaltoLinea = "\r\n";

QString descripcion(int numero)
{
    return rt::Error(numero).description();
}

void escribir(QFile& fichero, const QByteArray& bytes)
{
    if (fichero.write(bytes) != bytes.size())
        rt::raise(rt::err::DeviceIO);
}

// The input without CR LF pairs and without "=", wherever they stand.
QByteArray sinSaltosNiRelleno(QByteArray texto)
{
    return texto.replace(SaltoLinea, QByteArray()).replace('=', QByteArray());
}

// Compares the files themselves, so two spellings of one path are found equal. The error code
// keeps the call from throwing: an output that does not exist yet gives false.
bool esElMismoFichero(const QString& a, const QString& b)
{
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), error);
}

}  // namespace

clsB64::clsB64()
{
    booInicializarModoNorvel();
}

bool clsB64::booInicializarModoNorvel()
{
    return booInicializar(rt::toCp1252(AjustesCodificacion::strAlfabetoPropio()));
}

bool clsB64::booInicializarModoStandard()
{
    return booInicializar(AlfabetoEstandar);
}

bool clsB64::booInicializarModoPersonalizado(const QString& p_strTabla)
{
    const QString tabla = rt::Trim(p_strTabla);
    // Checked before anything is loaded, so a refused table leaves the current alphabet and the
    // earlier errors in place. The length is taken after trimming, so a blank at either end cannot
    // be part of an alphabet.
    if (tabla.size() != 64) {
        AgregarError(QStringLiteral("booInicializarModoPersonalizado"), QStringLiteral("La tabla debe tener 64 posiciones."));
        return false;
    }
    return booInicializar(rt::toCp1252(tabla));
}

bool clsB64::booCodificarCadena(const QString& p_strCadena, QString& p_strCadenaB64, bool p_booGenerarRetornosCarro)
{
    // Cleared first, so a failure, such as an empty text, leaves "" in the result;
    // booDecodificarCadena leaves its result as it was.
    p_strCadenaB64.clear();
    QByteArray salida;
    if (!booCodificarByteArray(rt::toCp1252(p_strCadena), salida, p_booGenerarRetornosCarro))
        return false;
    p_strCadenaB64 = rt::fromCp1252(salida);
    return true;
}

bool clsB64::booDecodificarCadena(const QString& p_strCadenaB64, QString& p_strCadena)
{
    QByteArray bytes;
    if (!booDecodificarBytes(rt::toCp1252(p_strCadenaB64), bytes))
        return false;
    p_strCadena = rt::fromCp1252(bytes);
    return true;
}

// An empty input file skips the loop, creates an empty output and returns true, although
// booCodificarByteArray refuses empty input.
bool clsB64::booCodificarFichero(const QString& p_strFichero, const QString& p_strFicB64, bool p_booInsertarSaltosLinea)
{
    const QString operacion = QStringLiteral("booCodificarFichero");
    if (!booPrepararFicheros(operacion, p_strFichero, p_strFicB64))
        return false;
    QFile entrada(win::resolvePath(p_strFichero));
    QFile salida(win::resolvePath(p_strFicB64));
    if (!booAbrirFicheros(operacion, entrada, salida))
        return false;
    bool ok = true;
    QByteArray pendiente;
    for (qint64 quedan = entrada.size(); ok && quedan > 0;) {
        const QByteArray bloque = entrada.read(std::min(quedan, BloqueCodificacion));
        if (bloque.isEmpty()) {
            AgregarError(operacion, descripcion(rt::err::DeviceIO));
            ok = false;
            break;
        }
        quedan -= bloque.size();
        QByteArray codificado;
        // Encoded without breaks even when lines are wanted: 4000 characters are 52 lines of 76
        // and 48 more, and booGrabarCadenaB64 joins those 48 to the next block.
        ok = booCodificarByteArray(bloque, codificado, false);
        pendiente += codificado;
        ok = ok && booGrabarCadenaB64(pendiente, salida, p_booInsertarSaltosLinea, false);
    }
    ok = ok && booGrabarCadenaB64(pendiente, salida, p_booInsertarSaltosLinea, true);
    return ok;
}

bool clsB64::booDecodificarFichero(const QString& p_strFicB64, const QString& p_strFic)
{
    const QString operacion = QStringLiteral("booDecodificarFichero");
    if (!booPrepararFicheros(operacion, p_strFicB64, p_strFic))
        return false;
    QFile entrada(win::resolvePath(p_strFicB64));
    QFile salida(win::resolvePath(p_strFic));
    if (!booAbrirFicheros(operacion, entrada, salida))
        return false;
    QByteArray arrastre;
    for (qint64 quedan = entrada.size(); quedan > 0;) {
        const QByteArray bloque = entrada.read(std::min(quedan, BloqueDecodificacion));
        if (bloque.isEmpty()) {
            AgregarError(operacion, descripcion(rt::err::DeviceIO));
            return false;
        }
        quedan -= bloque.size();
        // Line breaks shift the groups: with 76-character lines the first 4000 bytes hold 3898
        // characters, which are 974 groups and 2 characters that wait for the next block.
        QByteArray pieza = arrastre + sinSaltosNiRelleno(bloque);
        // On the last block nothing is held back, so a final group of two or three characters is
        // still decoded.
        arrastre = quedan > 0 ? pieza.right(pieza.size() % 4) : QByteArray();
        pieza.chop(arrastre.size());
        QByteArray bytes;
        if (!booDecodificarBytes(pieza, bytes))
            return false;
        try {
            escribir(salida, bytes);
        } catch (const rt::Error& e) {
            AgregarError(operacion, e.description());
            return false;
        }
    }
    return true;
}

// Needs a table of at least 64 bytes. The inverse table is zeroed first, otherwise characters of
// the former alphabet would still decode to their old values. If a byte stands twice in the table,
// its later position wins.
bool clsB64::booInicializar(const QByteArray& tabla)
{
    m_colErrores.clear();
    m_decodificacion.fill(0);
    for (int i = 0; i < 64; ++i)
        m_codificacion[i] = static_cast<uint8_t>(tabla.at(i));
    for (int i = 0; i < 64; ++i)
        m_decodificacion[m_codificacion[i]] = static_cast<uint8_t>(i);
    return true;
}

// Groups of three bytes become four characters; with line breaks, lines of 76
// characters separated by CR LF, none after the last line.
bool clsB64::booCodificarByteArray(const QByteArray& bytes, QByteArray& salida, bool saltosLinea)
{
    salida.clear();
    const qsizetype n = bytes.size();
    if (n == 0) {
        AgregarError(QStringLiteral("booCodificarByteArray"), descripcion(rt::err::SubscriptOutOfRange));
        return false;
    }
    qsizetype longitud = 4 * (n / 3) + (n % 3 > 0 ? 4 : 0);
    if (saltosLinea) {
        // 57 bytes give 76 characters; a break makes 78, an exact multiple of 78, so the break
        // after the last line is taken off again. 58 bytes give 80 and one break, 82. The figure
        // only reserves room.
        longitud += 2 * (longitud / LongitudLinea);
        if (longitud % (LongitudLinea + 2) == 0)
            longitud -= 2;
    }
    salida.reserve(longitud);
    const auto byte = [&bytes](qsizetype i) { return static_cast<uint8_t>(bytes.at(i)); };
    const auto caracter = [this, &salida](int valor) { salida.append(static_cast<char>(m_codificacion[valor])); };
    qsizetype enLinea = 0;
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        const uint8_t b1 = byte(i), b2 = byte(i + 1), b3 = byte(i + 2);
        // The 24 bits are cut into four values of 6. Bytes 77, 97 and 110 give 19, 22, 5 and 46,
        // which is "TWFu" in the standard alphabet.
        caracter(b1 / 4);
        caracter((b1 % 4) * 16 + b2 / 16);
        caracter((b2 % 16) * 4 + b3 / 64);
        caracter(b3 % 64);
        enLinea += 4;
        if (saltosLinea && enLinea == LongitudLinea && i + 3 < n) {
            salida.append(SaltoLinea);
            enLinea = 0;
        }
    }
    // The missing bits count as 0 and "=" fills the group: the single byte 77 gives 19 and 16,
    // "TQ==" in the standard alphabet.
    if (n - i == 1) {
        caracter(byte(i) / 4);
        caracter((byte(i) % 4) * 16);
        salida.append("==");
    } else if (n - i == 2) {
        caracter(byte(i) / 4);
        caracter((byte(i) % 4) * 16 + byte(i + 1) / 16);
        caracter((byte(i + 1) % 16) * 4);
        salida.append('=');
    }
    return true;
}

// Groups of four characters become three bytes; a last group of three gives two, of
// two gives one, a single last character is ignored. Characters outside the alphabet
// count as 0.
bool clsB64::booDecodificarEnByteArray(const QByteArray& texto, QByteArray& bytes)
{
    const qsizetype n = texto.size();
    const qsizetype longitud = 3 * (n / 4) + (n % 4 == 2 ? 1 : n % 4 == 3 ? 2 : 0);
    // An empty text or a single character yields no byte and is an error; the result is left
    // untouched then.
    if (longitud == 0) {
        AgregarError(QStringLiteral("booDecodificarEnByteArray"), descripcion(rt::err::SubscriptOutOfRange));
        return false;
    }
    bytes.clear();
    bytes.reserve(longitud);
    const auto valor = [this, &texto](qsizetype i) { return m_decodificacion[static_cast<uint8_t>(texto.at(i))]; };
    for (qsizetype i = 0; i < n; i += 4) {
        const qsizetype grupo = std::min<qsizetype>(4, n - i);
        // Positions past the end of the last group count as 0 and write no byte. The values 19,
        // 22, 5 and 46 give 19 * 4 + 1 = 77, 6 * 16 + 1 = 97 and 1 * 64 + 46 = 110.
        const int c1 = valor(i);
        const int c2 = grupo > 1 ? valor(i + 1) : 0;
        const int c3 = grupo > 2 ? valor(i + 2) : 0;
        const int c4 = grupo > 3 ? valor(i + 3) : 0;
        if (grupo > 1)
            bytes.append(static_cast<char>(c1 * 4 + c2 / 16));
        if (grupo > 2)
            bytes.append(static_cast<char>((c2 % 16) * 16 + c3 / 4));
        if (grupo > 3)
            bytes.append(static_cast<char>((c3 % 4) * 64 + c4));
    }
    return true;
}

bool clsB64::booDecodificarBytes(QByteArray texto, QByteArray& bytes)
{
    return booDecodificarEnByteArray(sinSaltosNiRelleno(std::move(texto)), bytes);
}

// Writes the pending text: all of it without line breaks; with them, each complete
// 76-character line (CR LF before every line but the file's first), and on the final
// call the rest as the last line.
bool clsB64::booGrabarCadenaB64(QByteArray& pendiente, QFile& salida, bool saltosLinea, bool final)
{
    try {
        if (pendiente.isEmpty())
            return true;
        if (!saltosLinea) {
            escribir(salida, pendiente);
            pendiente.clear();
            return true;
        }
        qsizetype escritos = 0;
        // Before the final call a remainder under 76 characters stays in pendiente, since the next
        // block may still extend that line.
        while (pendiente.size() - escritos >= LongitudLinea || (final && escritos < pendiente.size())) {
            const QByteArray linea = pendiente.mid(escritos, LongitudLinea);
            escribir(salida, salida.pos() > 0 ? SaltoLinea + linea : linea);
            escritos += linea.size();
        }
        pendiente.remove(0, escritos);
        return true;
    } catch (const rt::Error& e) {
        AgregarError(QStringLiteral("booGrabarCadenaB64"), e.description());
        return false;
    }
}

// The input must exist and differ from the output; only then is an old output removed.
bool clsB64::booPrepararFicheros(const QString& operacion, const QString& entrada, const QString& salida)
{
    if (!ZRG_FIC::booExisteFichero(entrada)) {
        AgregarError(operacion, QStringLiteral("No se encuentra: ") + entrada);
        return false;
    }
    const QString real = win::resolvePath(salida);
    // Must come before the removal below, which would otherwise delete the input.
    if (esElMismoFichero(win::resolvePath(rt::Trim(entrada)), real)) {
        AgregarError(operacion, QStringLiteral("El fichero de salida es el mismo que el de entrada: ") + salida);
        return false;
    }
    if (QFileInfo::exists(real) && !QFile::remove(real)) {
        ZRG_FIC::booQuitarAtributos(real);
        if (!QFile::remove(real)) {
            AgregarError(operacion, QStringLiteral("No se pudo eliminar: ") + salida);
            return false;
        }
    }
    return true;
}

// NewOnly fails when the file exists, so this relies on booPrepararFicheros having removed the old
// output. The input is opened first, so an unreadable one creates no output file.
bool clsB64::booAbrirFicheros(const QString& operacion, QFile& entrada, QFile& salida)
{
    try {
        if (!entrada.open(QIODevice::ReadOnly))
            rt::raiseOpenError(entrada.fileName(), rt::OpenFor::Reading);
        if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            rt::raiseOpenError(salida.fileName(), rt::OpenFor::Writing);
        return true;
    } catch (const rt::Error& e) {
        AgregarError(operacion, e.description());
        return false;
    }
}

void clsB64::AgregarError(const QString& operacion, const QString& descripcion)
{
    m_colErrores.append(operacion + QStringLiteral(": ") + descripcion);
}
