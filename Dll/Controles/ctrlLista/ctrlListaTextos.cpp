/*
 * Turns a text number into a caption by its place in one table: each row holds a caption in both
 * languages, and the row is the number less 101, or less 201 for the second language. For example,
 * 105 and 205 both reach row 4 and give "Buscar" and "Bilatu".
 */
#include "ctrlListaTextos.h"

namespace ctrlListaTextos {

namespace {
struct Texto {
    const char* castellano;
    const char* euskera;
};
// Texts 101 to 122.
constexpr Texto Textos[] = {
    {"Núm. Registros:", "Erregistro kop.:"},
    {"Buscar P&rimero", "Bilatu &Lehenengoa"},
    {"Buscar &Siguiente", "Bilatu &Hurrengoa"},
    {"&Cerrar", "&Itxi"},
    {"Buscar", "Bilatu"},
    {"Buscar en", "-n bilatu"},
    {"Coincidir", "Bat egin"},
    {"&Aceptar", "&Onartu"},
    {"&Cancelar", "&Utzi"},
    {"Ordenar por ...", "Ordenatu honela ..."},
    {"Campos Disponibles", "Baliagarri dauden eremuak"},
    {"Campos por los que se ordenará la lista", "Zerrendan hurrenkeran jartzeko erabiliko diren eremuak"},
    {"Nombre", "Izena"},
    {"Ascendente", "Behetik gora"},
    {"Descendente", "Goitik behera"},
    {"Hacer coincidir todo el campo", "Eremu osoa bat etorri"},
    {"Comienzo del campo", "Eremuaren hasiera"},
    {"Cualquier parte del campo", "Eremuaren edozein zatia"},
    {"Va a imprimir los datos. ¿Está Vd. seguro?", "Datuak inprimatuko dituzu. Ziur al zaude?"},
    {"Fecha", "Data"},
    {"Hora", "Ordua"},
    {"Modelo", "Eredua"},
};
constexpr int Primero = 101;
// Taken from the table, so a row added at the end extends both ranges by itself, while a row put
// in the middle renumbers those after it.
constexpr int Cuantos = int(sizeof(Textos) / sizeof(Textos[0]));
}  // namespace

QString LoadResString(int numero)
{
    if (numero >= Primero && numero < Primero + Cuantos)
        return QString::fromUtf8(Textos[numero - Primero].castellano);
    if (numero >= Primero + 100 && numero < Primero + 100 + Cuantos)
        return QString::fromUtf8(Textos[numero - Primero - 100].euskera);
    return {};
}

}  // namespace ctrlListaTextos
