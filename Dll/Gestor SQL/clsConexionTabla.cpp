/*
 * Turns the field mappings of one table into SQL text over object records, and moves a fetched row
 * the other way, into the records. booCargarTabla fills colCampos first; the statement writers and
 * booBAS_MEM then walk that collection in its order. This shared order pairs the names and values
 * of an INSERT and matches column i of a fetched row with field i. The statement writers run
 * inside Generar, so an error raised in a value, a key or an ordering ends as a box and a False
 * result.
 */
#include "clsConexionTabla.h"

#include "ErroresConexion.h"
#include "FuncConversionYColeccionesSQL.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

using ErroresConexion::AtraparPaso;
using ErroresConexion::Coleccion;
using ErroresConexion::Exigir;

namespace {

// Has to match what strValorBAS writes for an empty value, since the key check and the query
// conditions recognise one by this text. A text whose content is the word NULL arrives quoted, as
// 'NULL', and is not mistaken for it.
const QString Nulo = QStringLiteral("NULL");

// Runs a statement writer: `p_strSQL` is emptied first and receives the text only when
// the writer ran to its end; otherwise the box titled `p_strTitulo` is shown.
template <class F>
bool Generar(const QString& p_strTitulo, QString& p_strSQL, F&& p_texto)
{
    p_strSQL.clear();
    QString sql;
    if (!AtraparPaso(p_strTitulo, [&] { sql = p_texto(); }))
        return false;
    p_strSQL = sql;
    return true;
}

// A fetched value as text; a database NULL reads as "".
QString Texto(const rt::Variant& p_valor) { return p_valor.isNull() ? QString() : rt::CStr(p_valor); }

// Comparisons and ordering directions are written into the query as given, so only
// these are accepted.
void ExigirOperador(const QString& p_strOperador)
{
    // The check ignores case and outer spaces, so "like" passes; the caller's own spelling is what
    // goes into the query.
    static const QStringList operadores = {"=", "<>", "<", ">", "<=", ">=", "LIKE"};
    if (!operadores.contains(rt::UCase(rt::Trim(p_strOperador))))
        rt::raise(rt::err::InvalidCall,
                  QStringLiteral("Operador de comparación no admitido: '") + p_strOperador + QStringLiteral("'"));
}

void ExigirSentido(const QString& p_strSentido)
{
    // The empty entry admits an ordering without a direction, which SQL takes as ascending.
    static const QStringList sentidos = {"ASC", "DESC", ""};
    if (!sentidos.contains(rt::UCase(rt::Trim(p_strSentido))))
        rt::raise(rt::err::InvalidCall,
                  QStringLiteral("Sentido de ordenación no admitido: '") + p_strSentido + QStringLiteral("'"));
}

}  // namespace

// The comparison is case-sensitive and trims nothing, while loading stores the names trimmed and
// in upper case: a row with " Persona " and " Nif " is found as "PERSONA" and "NIF".
QString clsConexionTabla::strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const
{
    for (const rt::Variant& elemento : *colCampos) {
        const auto campo = elemento.as<Campo>();
        if (campo->strObjeto == p_StrObjeto && campo->strPropiedad == p_strPropiedad)
            return campo->strNombre;
    }
    return {};
}

QString clsConexionTabla::strNombreSQL() const
{
    return QStringLiteral("[") + rt::UCase(rt::Trim(strNombre)) + QStringLiteral("]");
}

// Fields are keyed by name, so a repeated name, NIF and nif included, raises a duplicate key error
// and fails the load. The fields added before a failure stay in colCampos until the next load
// clears them.
bool clsConexionTabla::booCargarTabla(const QString& p_strConexion, const QString& p_strTabla,
                                      const rt::CollectionPtr& p_Filas)
{
    // Carries a field's refusal out of the lambda, which then returns normally, so AtraparPaso
    // adds no second box to the one the field has shown.
    bool cargados = true;
    const bool completa = AtraparPaso(QStringLiteral("Cargar Tabla"), [&] {
        colCampos->clear();
        strConexion = p_strConexion;
        strNombre = rt::UCase(rt::Trim(p_strTabla));
        for (const rt::Variant& fila : *Exigir(p_Filas)) {
            auto campo = std::make_shared<Campo>();
            if (!campo->booCargarPropiedades(strConexion, strNombre, Coleccion(fila))) {
                cargados = false;
                return;
            }
            colCampos->add(campo, campo->strNombre);
        }
    });
    return completa && cargados;
}

// The separator goes in only when both trimmed pieces have text: "" and "[A]" give "[A]", then
// "[B]" gives "[A], [B]". An empty item is dropped without a gap, so a value that must hold a
// position cannot be "".
QString clsConexionTabla::strConcatenar(const QString& p_strLista, const QString& p_strItem,
                                        const QString& p_strSeparador)
{
    const QString lista = rt::Trim(p_strLista);
    const QString item = rt::Trim(p_strItem);
    if (item.isEmpty())
        return lista;
    return lista.isEmpty() ? item : lista + p_strSeparador + item;
}

void clsConexionTabla::ParaCadaCampo(const std::function<void(const Campo&)>& p_accion) const
{
    for (const rt::Variant& elemento : *colCampos)
        p_accion(*elemento.as<Campo>());
}

// INSERT, SELECT and the query share this list; booBAS_MEM relies on its order when it reads a
// fetched row by position.
QString clsConexionTabla::strNombresCampos() const
{
    QString lista;
    ParaCadaCampo([&](const Campo& campo) { lista = strConcatenar(lista, campo.strNombreSQL(), QStringLiteral(", ")); });
    return lista;
}

QString clsConexionTabla::strCondicionClave(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                                            bool p_booExigirValor) const
{
    QString lista;
    ParaCadaCampo([&](const Campo& campo) {
        if (!campo.booClave)
            return;
        const QString valor = campo.strValorBAS(p_Datos, p_GestorObjetos);
        // [K]=NULL matches no row: the change would touch nothing and still succeed.
        if (p_booExigirValor && valor == Nulo)
            rt::raise(rt::err::InvalidCall, QStringLiteral("La clave ") + campo.strNombreSQL() +
                                                QStringLiteral(" de la tabla ") + strNombreSQL() +
                                                QStringLiteral(" no tiene valor."));
        lista = strConcatenar(lista, campo.strNombreSQL() + QStringLiteral("=") + valor, QStringLiteral(" AND "));
    });
    return lista;
}

bool clsConexionTabla::booGenerarINSERT(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                                        QString& p_strSQL) const
{
    return Generar(QStringLiteral("Generar Insert"), p_strSQL, [&] {
        QString valores;
        // An empty property contributes the word NULL, so strConcatenar does not drop it and the
        // values stay aligned with the columns: NIF X without a NOMBRE gives ([NIF], [NOMBRE])
        // VALUES ('X', NULL).
        ParaCadaCampo([&](const Campo& campo) {
            valores = strConcatenar(valores, campo.strValorBAS(p_Datos, p_GestorObjetos), QStringLiteral(", "));
        });
        return QStringLiteral("INSERT INTO ") + strNombreSQL() + QStringLiteral(" (") + strNombresCampos() +
               QStringLiteral(") VALUES (") + valores + QStringLiteral(")");
    });
}

// Key fields go only to WHERE and the others only to SET. With key NIF: UPDATE [T] SET
// [NOMBRE]='Y' WHERE [NIF]='X'. An empty NOMBRE is written as [NOMBRE]=NULL and clears the column,
// while an empty NIF raises an error and no statement comes out.
bool clsConexionTabla::booGenerarUPDATE(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                                        QString& p_strSQL) const
{
    return Generar(QStringLiteral("Generar Update"), p_strSQL, [&] {
        QString asignaciones;
        ParaCadaCampo([&](const Campo& campo) {
            if (!campo.booClave)
                asignaciones = strConcatenar(asignaciones,
                                             campo.strNombreSQL() + QStringLiteral("=") +
                                                 campo.strValorBAS(p_Datos, p_GestorObjetos),
                                             QStringLiteral(", "));
        });
        return QStringLiteral("UPDATE ") + strNombreSQL() + QStringLiteral(" SET ") + asignaciones +
               QStringLiteral(" WHERE ") + strCondicionClave(p_Datos, p_GestorObjetos, true);
    });
}

// A lookup changes no data, so an empty key is no error here: the condition becomes [K]=NULL and
// finds no row.
bool clsConexionTabla::booGenerarSELECT(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                                        QString& p_strSQL) const
{
    return Generar(QStringLiteral("Generar Select"), p_strSQL, [&] {
        return QStringLiteral("SELECT ") + strNombresCampos() + QStringLiteral(" FROM ") + strNombreSQL() +
               QStringLiteral(" WHERE ") + strCondicionClave(p_Datos, p_GestorObjetos, false);
    });
}

// The memory type the object manager gives for the property picks the conversion, not the field's
// SQL type; only the text conversion also receives strTipo. The result is stored in the record
// that p_MEM holds under the object's name.
void clsConexionTabla::AsignarCampo(const Campo& p_campo, const QString& p_strValor, const rt::CollectionPtr& p_MEM,
                                    const GestorObjetosPtr& p_GestorObjetos) const
{
    if (!p_GestorObjetos)
        rt::raise(rt::err::ObjectNotSet);
    const QString& objeto = p_campo.strObjeto;
    const QString& propiedad = p_campo.strPropiedad;
    const QString tipo = p_GestorObjetos->strTipoMemoria(objeto, propiedad);
    const int numero = p_GestorObjetos->lngNumero(objeto, propiedad);
    rt::Variant valor;
    if (tipo == QLatin1String("CUR")) {
        valor = FuncConversionYColecciones::curCurrencyBAS_MEM(p_strValor, numero);
    } else if (tipo == QLatin1String("LNG")) {
        valor = FuncConversionYColecciones::lngLongBAS_MEM(p_strValor, numero);
    } else if (tipo == QLatin1String("BOO")) {
        valor = FuncConversionYColecciones::booBooleanBAS_MEM(p_strValor);
    } else if (tipo == QLatin1String("STR")) {
        valor = FuncConversionYColecciones::strStringBAS_MEM(p_strValor, numero, p_campo.strTipo);
    } else {
        // An unknown memory type raises no error: after the box, empty text goes on to
        // AsignarValor, so this branch alone does not turn the result of booBAS_MEM to False.
        rt::MsgBox(QStringLiteral("Error en el tipo de la propiedad '") + propiedad + QStringLiteral("' del objeto '") +
                       objeto + QStringLiteral("', el tipo '") + tipo + QStringLiteral("' no es tratable."),
                   rt::vbInformation, QStringLiteral("Gestor de Conexiones SQL"));
        valor = QString();
    }
    p_GestorObjetos->AsignarValor(objeto, propiedad, valor, Coleccion(Exigir(p_MEM)->item(objeto)));
}

bool clsConexionTabla::booBAS_MEM(const rt::CollectionPtr& p_BAS, const rt::CollectionPtr& p_MEM,
                                  const GestorObjetosPtr& p_GestorObjetos) const
{
    bool correcto = true;
    // Positions start at 1, and the number of fields sets the range, not the length of the row.
    // The &= below runs its right side even when correcto is already False; a short-circuit &&
    // would skip the fields after the first failure.
    for (int i = 1; i <= colCampos->count(); ++i) {
        // A field whose value cannot be taken keeps the value its record had.
        correcto &= AtraparPaso(QStringLiteral("BAS->MEM"), [&] {
            AsignarCampo(*colCampos->item(i).as<Campo>(), Texto(Exigir(p_BAS)->item(i)), p_MEM, p_GestorObjetos);
        });
    }
    return correcto;
}

bool clsConexionTabla::booGenerarDELETE(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                                        QString& p_strSQL) const
{
    return Generar(QStringLiteral("Generar Delete"), p_strSQL, [&] {
        return QStringLiteral("DELETE FROM ") + strNombreSQL() + QStringLiteral(" WHERE ") +
               strCondicionClave(p_Datos, p_GestorObjetos, true);
    });
}

// Each condition takes its value from p_Valores through the object and property of the field it
// names. With NIF "=" X and NOMBRE "LIKE" an empty value, the result is NIF = 'X'; when no
// condition has a value it is "" and the query gets no WHERE.
QString clsConexionTabla::strCondiciones(const rt::CollectionPtr& p_Valores, const rt::CollectionPtr& p_CamposWhere,
                                         const GestorObjetosPtr& p_GestorObjetos) const
{
    QString lista;
    for (const rt::Variant& elemento : *Exigir(p_CamposWhere)) {
        const rt::CollectionPtr condicion = Coleccion(elemento);
        const QString campo = rt::CStr(condicion->item("CAMPO"));
        const QString operador = rt::CStr(condicion->item("OPERADOR"));
        const auto definicion = colCampos->item(campo).as<Campo>();
        // Checked before the value is known, so a wrong operator fails the query even when its
        // condition would be dropped.
        ExigirOperador(operador);
        const QString valor = definicion->strValorBAS(p_Valores, p_GestorObjetos);
        if (valor != Nulo)
            lista = strConcatenar(lista, campo + QStringLiteral(" ") + operador + QStringLiteral(" ") + valor,
                                  QStringLiteral(" AND "));
    }
    return lista;
}

QString clsConexionTabla::strOrdenacion(const rt::CollectionPtr& p_CamposOrden) const
{
    const rt::CollectionPtr& orden = Exigir(p_CamposOrden);
    if (orden->count() == 0)
        return {};
    // The first element decides the shape of the whole list, plain names or collections with CAMPO
    // and TIPO_ORDEN, so the two cannot be mixed. An empty list has to leave earlier, as it has no
    // item 1.
    const bool booElementos = orden->item(1).isObject();
    QString lista;
    for (const rt::Variant& elemento : *orden) {
        QString campo = rt::CStr(booElementos ? Coleccion(elemento)->item("CAMPO") : elemento);
        QString sentido = booElementos ? rt::CStr(Coleccion(elemento)->item("TIPO_ORDEN")) : QStringLiteral("ASC");
        // The ordering names go into the query unquoted: only the table's own fields.
        if (!colCampos->contains(rt::Trim(campo)))
            rt::raise(rt::err::InvalidCall, QStringLiteral("El campo de ordenación '") + campo +
                                                QStringLiteral("' no es de la tabla ") + strNombreSQL());
        ExigirSentido(sentido);
        // An empty direction leaves a trailing space, which the next strConcatenar trims: A with
        // "" and B with DESC give "A " and then "A, B DESC".
        lista = strConcatenar(lista, campo, QStringLiteral(", ")) + QStringLiteral(" ") + sentido;
    }
    return lista;
}

bool clsConexionTabla::booGenerarCONSULTA(const rt::CollectionPtr& p_Valores, const rt::CollectionPtr& p_CamposOrden,
                                          const rt::CollectionPtr& p_CamposWhere,
                                          const GestorObjetosPtr& p_GestorObjetos, QString& p_strSQL) const
{
    return Generar(QStringLiteral("Generar CONSULTA"), p_strSQL, [&] {
        QString sql = QStringLiteral("SELECT DISTINCT ") + strNombresCampos() + QStringLiteral(" FROM ") + strNombreSQL();
        const QString condiciones = strCondiciones(p_Valores, p_CamposWhere, p_GestorObjetos);
        if (!condiciones.isEmpty())
            sql += QStringLiteral(" WHERE ") + condiciones;
        const QString ordenacion = strOrdenacion(p_CamposOrden);
        if (!ordenacion.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + ordenacion;
        // Removes the space left when the last ordering field has an empty direction.
        return rt::Trim(sql);
    });
}

void clsConexionTabla::DiseñoBaseDatos(const rt::CollectionPtr& p_Lista) const
{
    auto campos = rt::Collection::create();
    ParaCadaCampo([&](const Campo& campo) { campos->add(campo.strNombreSQL()); });
    auto elemento = rt::Collection::create();
    elemento->add(strNombreSQL(), QStringLiteral("TABLA"));
    elemento->add(campos, QStringLiteral("CAMPOS"));
    Exigir(p_Lista)->add(elemento);
}
