/*
 * Loads one field's definition from a connection row and writes that field's value as an SQL
 * literal. booCargarPropiedades must run first, because strValorBAS finds the value through
 * `strObjeto` and `strPropiedad` and chooses the literal's form by `strTipo`.
 */
#include "clsConexionCampo.h"

#include "ErroresConexion.h"
#include "FuncConversionYColeccionesSQL.h"
#include "rtConvert.h"
#include "rtStrings.h"

#include <QRegularExpression>

namespace {

const QString TituloValor = QStringLiteral("strValorBAS");

QString Mayusculas(const rt::Variant& p_valor) { return rt::UCase(rt::Trim(rt::CStr(p_valor))); }

QString Comillas(const QString& p_str)
{
    // A quote inside the text is doubled so that it does not end the literal: O'Brien becomes
    // 'O''Brien'.
    return QStringLiteral("'") + rt::Replace(p_str, QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'");
}

// The text of a number as the whole-number and amount conversions write it.
bool booNumeroSimple(const QString& p_str)
{
    // Accepts "-12.50"; refuses "1,5", ".5" and "1e3".
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return numero.match(p_str).hasMatch();
}

}  // namespace

QString clsConexionCampo::strValorBAS(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos) const
{
    rt::Variant valor;
    // A failed read shows its box and the method goes on with `valor` as constructed.
    ErroresConexion::AtraparPaso(TituloValor, [&] {
        valor = ErroresConexion::Coleccion(ErroresConexion::Exigir(p_Datos)->item(strObjeto))->item(strPropiedad);
    });
    // This error is raised outside the trap above, so it reaches the caller and no literal is
    // returned.
    if (!p_GestorObjetos)
        rt::raise(rt::err::ObjectNotSet);
    const QString texto =
        FuncConversionYColecciones::strValorMEM_BAS(valor, p_GestorObjetos->lngNumero(strObjeto, strPropiedad));
    // Blank texts and whole-number zeros both arrive here as "" and are written as NULL.
    if (texto.isEmpty())
        return QStringLiteral("NULL");
    if (strTipo == QLatin1String("NUM")) {
        if (booNumeroSimple(texto))
            return texto;
        // Only a number goes into the statement bare; any other text could change it.
        ErroresConexion::MostrarError(QStringLiteral("El valor '") + texto + QStringLiteral("' del campo ") +
                                          strNombreSQL() + QStringLiteral(" no es un número."),
                                      TituloValor);
        return QStringLiteral("NULL");
    }
    if (strTipo == QLatin1String("FEC")) {
        const QString fecha = FuncConversionYColecciones::strFechaMEM_BAS(texto);
        // A date that cannot be read becomes NULL without a box; "05-03-2024" becomes
        // '2024-03-05'.
        return fecha.isEmpty() ? QStringLiteral("NULL") : Comillas(fecha);
    }
    return Comillas(texto);
}

QString clsConexionCampo::strNombreSQL() const
{
    return QStringLiteral("[") + rt::UCase(rt::Trim(strNombre)) + QStringLiteral("]");
}

bool clsConexionCampo::booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                                            const rt::CollectionPtr& p_Fila)
{
    const bool leida = ErroresConexion::AtraparPaso(QStringLiteral("Cargar Propiedades"), [&] {
        const rt::CollectionPtr& fila = ErroresConexion::Exigir(p_Fila);
        // The table name must already be gone from the row, as SacarGrupo leaves it, so that the
        // field name is at position 1.
        strNombre = Mayusculas(fila->item(1));
        booClave = Mayusculas(fila->item(2)) == QLatin1String("S");
        strObjeto = Mayusculas(fila->item(3));
        strPropiedad = Mayusculas(fila->item(4));
        strTipo = Mayusculas(fila->item(5));
    });
    if (!leida)
        return false;
    // strValorBAS quotes whatever is neither NUM nor FEC, so an unknown type is refused here
    // instead of being written as text.
    if (strTipo == QLatin1String("TXT") || strTipo == QLatin1String("NUM") || strTipo == QLatin1String("FEC"))
        return true;
    ErroresConexion::MostrarError(QStringLiteral("Tipo de campo de conexión incorrecto: ") + p_strConexion +
                                      QStringLiteral(",") + p_strTabla + QStringLiteral(",") + strNombre +
                                      QStringLiteral(" de tipo '") + strTipo + QStringLiteral("'"),
                                  QStringLiteral("Carga de Campo"));
    return false;
}
