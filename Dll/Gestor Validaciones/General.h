#pragma once
#include "rtCollection.h"
#include "rtCurrency.h"
#include "rtVariant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The library's utility functions for every caller: most hand their arguments to
// FuncionesBasicas and return its answer; the range and key tests, the splitting
// into a collection and the window lookup are done here. No operation lets an error
// reach its caller. The class holds no state: the ready instance of Global() and any
// instance a caller creates behave alike.
class General {
public:
    static General& Global();

    void Parar(std::int32_t p_lngMilliseconds) const;
    QString strGetTempPath() const;
    // The short form of the name; an empty variant for a blank name.
    rt::Variant strGetShortFileName(const QString& p_strFileName) const;
    bool booStrVacio(const QString& p_strString) const;
    QString strAddBS(const QString& p_strPath) const;
    QString strAlinNumeroDer(const QString& p_strNumero, std::int16_t p_intLong,
                             const QString& p_strCarRelleno = QStringLiteral("0")) const;
    QString strAlinNumeroIzq(const QString& p_strNumero, std::int16_t p_intLong,
                             const QString& p_strCarRelleno = QStringLiteral("0")) const;
    QString strAlinCadenaIzq(const QString& p_strCadena, std::int16_t p_longitud,
                             const QString& p_strCarRelleno = QStringLiteral(" ")) const;
    QString strAlinCadenaCen(const QString& p_strCadena, std::int16_t p_longitud,
                             const QString& p_strCarRelleno = QStringLiteral(" ")) const;
    QString strAlinCadenaDer(const QString& p_strCadena, std::int16_t p_longitud,
                             const QString& p_strCarRelleno = QStringLiteral(" ")) const;
    double dblMax(double p_dblNumero1, double p_dblNumero2) const;
    double dblMin(double p_dblNumero1, double p_dblNumero2) const;
    // 0 when the rounding overflows.
    double dblRound(double p_dblNumero, std::int16_t p_intDecimales = 0) const;
    double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales = 0) const;
    rt::Currency curRound(rt::Currency p_curNumero, std::int16_t p_intDecimales = 0) const;
    bool booExisteFile(const QString& p_strFile) const;
    std::int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                                    QStringList& p_strEntradas) const;
    QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                              const QString& p_strDefecto) const;
    std::int16_t INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                                       const QString& p_strEntrada, const QString& p_strValor) const;
    std::int16_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador,
                            QStringList& p_strDestino) const;
    QString strGetWindowsDirectory() const;
    QString strGetSystemDirectory() const;
    std::int32_t lngBorrarColeccion(rt::CollectionPtr& p_Col) const;
    std::int32_t lngClearColeccion(const rt::CollectionPtr& p_Col) const;
    QString strOemToAnsi(const QString& p_strOEM) const;
    QString strAnsiToOem(const QString& p_strANSI) const;
    QString strGetComputerName() const;
    // Whether the started process has a top-level window, and that window.
    bool booIsAppRunning(std::int32_t p_hInstanceShell) const;
    std::int32_t lngGetWinHandle(std::int32_t p_hInstanceShell) const;
    QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                               bool p_booCaseSensitive = true, std::int16_t p_intVeces = 1) const;
    bool booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal) const;
    // Whether the collection holds the key (without regard to case); the collection is
    // left as it was.
    bool booExisteClave(rt::Collection& p_Col, const QString& p_strClave) const;
    // Empties the collection and fills it with the trimmed parts of the text cut at the
    // one-character separator (null, tab, line feed, carriage return and escape count
    // as blanks). Empty parts are added only when asked, and never with the parts as
    // keys. False when a part could not be added (its key already there) or a step
    // failed; each failure is shown in a box.
    bool booDescomponerCadena(const QString& p_strCadena, rt::Collection& p_Partes, const QString& p_strSeparador,
                              bool p_booAgregarPartesVacias, bool p_booUtilizarValorComoClave) const;

private:
    bool AgregarParte(const QString& p_strParte, bool p_booAgregarPartesVacias, bool p_booUtilizarValorComoClave,
                      rt::Collection& p_Partes) const;
};
