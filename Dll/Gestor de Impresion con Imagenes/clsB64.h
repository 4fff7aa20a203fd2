#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QFile;

// Base64 for texts and files with a selectable alphabet: the library's own (the
// default), the standard one, or a table of the caller's. The padding character is
// always "=". Texts become bytes through the ANSI code page, one byte per character.
// Failures are kept in an internal error list; callers see only the results.
class clsB64 {
public:
    clsB64();

    bool booInicializarModoNorvel();
    bool booInicializarModoStandard();
    bool booInicializarModoPersonalizado(const QString& p_strTabla);
    bool booCodificarCadena(const QString& p_strCadena, QString& p_strCadenaB64, bool p_booGenerarRetornosCarro);
    bool booDecodificarCadena(const QString& p_strCadenaB64, QString& p_strCadena);
    // Both file operations refuse an output that names the input file, and leave the
    // output alone until the input is known to exist.
    bool booCodificarFichero(const QString& p_strFichero, const QString& p_strFicB64, bool p_booInsertarSaltosLinea);
    bool booDecodificarFichero(const QString& p_strFicB64, const QString& p_strFic);

private:
    friend class clsB64Prueba;

    bool booInicializar(const QByteArray& tabla);
    bool booCodificarByteArray(const QByteArray& bytes, QByteArray& salida, bool saltosLinea);
    bool booDecodificarEnByteArray(const QByteArray& texto, QByteArray& bytes);
    bool booDecodificarBytes(QByteArray texto, QByteArray& bytes);
    bool booGrabarCadenaB64(QByteArray& pendiente, QFile& salida, bool saltosLinea, bool final);
    bool booPrepararFicheros(const QString& operacion, const QString& entrada, const QString& salida);
    bool booAbrirFicheros(const QString& operacion, QFile& entrada, QFile& salida);
    void AgregarError(const QString& operacion, const QString& descripcion);

    std::array<uint8_t, 64> m_codificacion{};
    std::array<uint8_t, 256> m_decodificacion{};
    QStringList m_colErrores;
};
