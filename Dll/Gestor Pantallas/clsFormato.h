#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// A named field format of the table INTERFACES_PAN_FORMATOS: its generic kind (FECHA,
// HORA, IMPORTE, NUMERO, CODIGO or TEXTO), length, decimals, and how the field is shown
// and typed. booCargar takes the settings the kind uses from one table row.
class clsFormato : public rt::Object {
public:
    QString strFormato;
    QString strFormatoGenerico;
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    std::int32_t lngNumeroMaximoDigitos = 0;
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;
    std::int32_t lngLongitud = 0;
    std::int32_t lngDecimales = 0;
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // The row's values keyed by column name; False when a column could not be read.
    bool booCargar(const rt::CollectionPtr& p_Valores);

private:
    static bool booValorSN(const QString& p_strValor);
};
