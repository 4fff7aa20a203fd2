#pragma once
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QFile;

// MD5 digest of a file (optionally behind a 64-byte key block and without a trailing
// mark) or of a text, as 32 upper-case hexadecimal digits. The block transform is the
// standard one; the final padding step is this system's own: for some input lengths it
// gives a digest that differs from the standard one. Stored file marks and the filing
// file's HASH depend on exactly these digests.
class clsMD5 {
public:
    QString strMarcaFichero() const { return m_strMarcaFichero; }
    int16_t intError() const { return m_intError; }
    QString strError() const;
    bool booProcesoOK() const { return m_intError == 0; }
    QString RegisterA() const { return QString::number(m_registros[0]); }
    QString RegisterB() const { return QString::number(m_registros[1]); }
    QString RegisterC() const { return QString::number(m_registros[2]); }
    QString RegisterD() const { return QString::number(m_registros[3]); }

    // Digest of the file's first (length - p_lngLongitudMarca) bytes, behind the key
    // block when a key is given (also an empty one); reads the trailing mark into
    // strMarcaFichero when p_lngLongitudMarca > 0. Never raises: failures go to intError.
    QString DigestFileToHexStr(const QString& FileName, int32_t p_lngLongitudMarca,
                               const std::optional<QString>& p_strClave = std::nullopt);
    // Digest of the text's ANSI bytes; "" when the digest overflows.
    QString DigestStrToHexStr(const QString& SourceString);
    QString GetValues() const;
    void MD5Init();
    // Both return False when the step failed (too many bytes, or a length beyond the buffer).
    bool MD5Final();
    bool MD5Update(int32_t InputLen, const QByteArray& InputBuffer);
    static int32_t LongLeftRotate(int32_t value, int32_t bits);

private:
    using Bloque = std::array<uint8_t, 64>;

    void transformar();
    void actualizar(int32_t longitud, const uint8_t* datos, qsizetype disponibles);
    void finalizar();
    void sumarBytes(int64_t cantidad);
    void cargarBloqueClave(const QString& clave);
    void digerirDatos(QFile& fichero, int64_t longitudDatos);
    void leerMarca(QFile& fichero, int64_t longitudDatos, int32_t longitudMarca);

    std::array<int32_t, 4> m_registros{};
    Bloque m_bloque{};
    int32_t m_lngBytes = 0;
    int16_t m_intError = 0;
    QString m_strMarcaFichero;
};
