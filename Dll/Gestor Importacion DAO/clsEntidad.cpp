/*
 * Loads one importable entity from a row of column texts and answers questions about it. The
 * language must be set before loading, since it picks the columns that are read. Codes and names
 * are trimmed and upper-cased while display texts stay as stored, so the later comparisons work on
 * normalised names.
 */
#include "clsEntidad.h"

#include "ZRG_STR.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

namespace {

QString strColumna(const rt::CollectionPtr& p_Dato, const QString& p_strColumna)
{
    return p_Dato->item(p_strColumna).toString();
}

QString strCodigo(const rt::CollectionPtr& p_Dato, const QString& p_strColumna)
{
    return rt::UCase(rt::Trim(strColumna(p_Dato, p_strColumna)));
}

}  // namespace

bool clsEntidad::booCargar(const rt::CollectionPtr& p_Dato)
{
    bool booCorrecto = true;
    // Each member on its own: a missing column is shown and the others are still read.
    const auto leer = [&](auto&& p_Paso) {
        try {
            p_Paso();
        } catch (const rt::Error& e) {
            rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Cargar Entidad"));
            booCorrecto = false;
        }
    };
    // "E" reads the columns ending in _EUS and any other language those ending in _CAS, for
    // example DES_PLURAL_CAS.
    const QString sufijo = strIdioma == QLatin1String("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    leer([&] { strNombre = strCodigo(p_Dato, QStringLiteral("ENTIDAD")); });
    leer([&] { strDescricion = strColumna(p_Dato, QStringLiteral("DES") + sufijo); });
    leer([&] { strDescripcionPlural = strColumna(p_Dato, QStringLiteral("DES_PLURAL") + sufijo); });
    leer([&] { strPadre = strCodigo(p_Dato, QStringLiteral("PADRE")); });
    leer([&] { strListaMensaje = strColumna(p_Dato, QStringLiteral("LISTA_MSG") + sufijo); });
    leer([&] { strListaCodigo = strCodigo(p_Dato, QStringLiteral("LISTA_CODIGO")); });
    leer([&] { strListaCampo = strCodigo(p_Dato, QStringLiteral("LISTA_CAMPO")); });
    leer([&] { strTipoRegistro = strCodigo(p_Dato, QStringLiteral("TIPO_REGISTRO")); });
    leer([&] { strMensajeRechazo = strColumna(p_Dato, QStringLiteral("RECHAZO") + sufijo); });
    // The phrases are found later by position, so FRASE1 has to be added first:
    // booComprobarExistencia reads item 1.
    for (int i = 1; i <= 4; ++i)
        leer([&] { colFrases->add(strColumna(p_Dato, QStringLiteral("FRASE%1").arg(i) + sufijo)); });
    // This column may be absent, hence the test before reading it. A list such as "A,B" is split
    // at the commas into the collection.
    leer([&] {
        const QString strAsociadas =
            p_Dato->contains(QStringLiteral("ENTIDAD_ASOCIADA")) ? strColumna(p_Dato, QStringLiteral("ENTIDAD_ASOCIADA"))
                                                                 : QString();
        if (!strAsociadas.isEmpty())
            ZRG_STR::DescomponerCadena(strAsociadas, QStringLiteral(","), *colEntidadesAsociadas, 0, true, true);
    });
    return booCorrecto;
}

// An entity without phrases is tested too; a first phrase of exactly "-" switches the test off.
bool clsEntidad::booComprobarExistencia() const
{
    return colFrases->count() == 0 || colFrases->item(1).toString() != QLatin1String("-");
}

bool clsEntidad::booEsEntidadAsociada(const QString& p_strEntidad) const
{
    return colEntidadesAsociadas->contains(p_strEntidad);
}

// Both names were normalised on loading, so a plain comparison is enough. Before loading both are
// empty and the answer is true.
bool clsEntidad::booEsRaiz() const
{
    return strPadre == strNombre;
}
