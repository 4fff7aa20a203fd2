#pragma once
#include <QString>
#include <cstdint>

// The document stamp of a declaration: a prefix, the moment of the reading coded in six
// characters (second, hour, day, month, minute, year) and random characters up to the
// length. Every character draws from the run time's random source, seeded from the
// clock when the object is made.
class clsReferencia {
public:
    clsReferencia();

    // A non-empty prefix, cut or filled with blanks to four characters.
    void setStrPrefijo(const QString& p_strPrefijo);
    // A length above 10.
    void setIntLongitud(std::int16_t p_intLongitud);
    // A new stamp at every reading.
    QString strValor() const;

private:
    static QString strCaracterCodificado(std::int32_t p_lngNumero);
    static QString strCaracterAleatorio();

    QString m_strPrefijo = QStringLiteral("ZRA ");
    std::int16_t m_intLongitud = 13;
};
