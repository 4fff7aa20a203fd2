/*
 * Looks up the texts of the contents report by number in a fixed table. The same text has the same
 * last two digits in both languages, so a caller picks a language by adding the text's offset to
 * one of the two base numbers: offset 4 is 104 in Spanish and 204 in Basque. A new text therefore
 * needs an entry in both ranges.
 */
#include "ModRecursos.h"

#include <map>

namespace ModRecursos {

QString LoadResString(int intNumero)
{
    // Built on the first call and kept for the life of the process.
    static const std::map<int, QString> tabla = {
        {101, QStringLiteral("&Aceptar")},
        {102, QStringLiteral("&Cancelar")},
        {103, QStringLiteral("Informe de la Copia de Seguridad")},
        {104, QStringLiteral("Copia de Seguridad")},
        {105, QStringLiteral("Contenido de la Copia Seguridad")},
        {106, QStringLiteral("Datos del Presentador")},
        {107, QStringLiteral("Fecha de la Copia")},
        {108, QStringLiteral("Nº Declarantes:")},
        {109, QStringLiteral("Resumen de los Declarantes")},
        {110, QStringLiteral("Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en "
                             "este momento, siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?")},
        {201, QStringLiteral("&Onartu")},
        {202, QStringLiteral("&Utzi")},
        {203, QStringLiteral("Segurtasun-kopiaren txostena")},
        {204, QStringLiteral("Segurtasun kopia")},
        {205, QStringLiteral("Segurtasun-kopiaren edukia")},
        {206, QStringLiteral("Aurkezlearen datuak")},
        {207, QStringLiteral("Segurtasun-kopia data")},
        {208, QStringLiteral("Aitortzaileen kop.:")},
        {209, QStringLiteral("Aitortzaileen laburpena")},
        {210, QStringLiteral("Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta "
                             "haien ordez kopiakoak sartuko dituzu. Jarraitu nahi duzu?")},
    };
    // find is used rather than the index operator, which a constant map does not offer; an unknown
    // number gives an empty text and no error.
    const auto texto = tabla.find(intNumero);
    return texto == tabla.end() ? QString() : texto->second;
}

}  // namespace ModRecursos
