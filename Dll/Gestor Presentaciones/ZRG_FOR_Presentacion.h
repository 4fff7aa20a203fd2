#pragma once
#include "rtCurrency.h"

#include <QString>
#include <cstdint>

// The filing library's own revision of the number-format module: an amount as the
// database writes it (any decimal mark: the last character that is not a digit) turned
// into the screen form of the list of returns ("-1.234,56"; zero shows as nothing).
// Its functions are not the shared module's functions of the same names: here
// voidTrocearNumero is told the decimal mark. Every function but strCeroSiVacio shows
// a failing step's error under "Funciones generales de conversión de formatos:" + its
// name and goes on; the value that step should have set keeps the one it had.
namespace ZRG_FOR::Presentacion {

QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strMoneda);
QString strCurrencyVAL_PAN(rt::Currency p_curValor, const QString& p_strMoneda);
// The amount brought to the currency's decimals, in normal form ("-0.5", "1234.05").
QString strCurrencyVAL_BAS(rt::Currency p_curValor, const QString& p_strMoneda);
rt::Currency curBAS_VAL(const QString& p_strValor, const QString& p_strMoneda);
// "E" keeps 2 decimals, any other code none; halves round away from zero.
rt::Currency curCrearCurrency(const QString& p_strSigno, const QString& p_strEnteros, const QString& p_strDecimales,
                              const QString& p_strMoneda);
// The fraction 0.digits brought to p_intDecimales decimals, halves going up: "0.13", "1".
QString strRedondearDecimales(const QString& p_strDecimales, std::int16_t p_intDecimales);
double lngPotencia(std::int32_t p_lngBase, std::int16_t p_intExponente);
QString strFormalizarValorBaseDatos(const QString& p_strValor);
void voidTrocearNumero(const QString& p_strValor, QString& p_strSigno, QString& p_strEnteros, QString& p_strDecimales,
                       const QString& p_strMarcaDecimal);
QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEnteros, const QString& p_strDecimales,
                         std::int16_t p_intDecimales, bool p_booMiles);
QString strIncorporarSeparadoresDeMiles(const QString& p_strValor, const QString& p_strSeparador);
QString strEliminarCaracteresNoNumericos(const QString& p_strValor);
QString strEliminarCerosIzquierda(const QString& p_strValor);
QString strEliminarCerosDerecha(const QString& p_strValor);
QString strCeroSiVacio(const QString& p_strValor);

}  // namespace ZRG_FOR::Presentacion
