/*
 * Loads object definitions from a database table and uses them to create, check, read, write, copy
 * and dump records, which are collections keyed by property name. Loading runs two kinds of query
 * through a callback: one for the distinct object names, then one per object for its rows. Each
 * object's rows become a clsDefinicionObjeto in Objetos, and their non-zero partida numbers go
 * into m_IndicePartidas. Later calls find the definition by object name through DefinicionO and
 * delegate to it, so loading has to come first. Errors are mostly trapped where they occur and
 * turned into an empty, zero or false result under the calling member's title.
 */
#include "clsgestorObjetos.h"

#include "ObjetosErrores.h"
#include "colConsultaDAO.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFormat.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QFile>
#include <QFileInfo>

using ObjetosErrores::Atrapar;
using ObjetosErrores::AtraparPaso;

namespace {

// Collection key for a number: 12 gives "K_12". The partida index is written and searched with
// this form, and booContador hands it out for counters, so changing it affects both uses.
QString clave(std::int32_t p_lngNumero) { return QStringLiteral("K_") + QString::number(p_lngNumero); }
// Quotes inside the text are left as they are. Text going into SQL therefore needs its quotes
// doubled first, as booCargar does; message texts use this directly.
QString comillas(const QString& p_str) { return QStringLiteral("'") + p_str + QStringLiteral("'"); }

// The variable carries the type of the memory type; other memory types are not tested.
bool booTipoCorrecto(const QString& p_strTipo, const rt::Variant& p_valor)
{
    // The comparison is on the exact variant type and nothing is converted: for LNG a String
    // holding "5" is refused just like a Currency 5.
    if (p_strTipo == QLatin1String("LNG"))
        return p_valor.type() == rt::VarType::Long;
    if (p_strTipo == QLatin1String("CUR"))
        return p_valor.type() == rt::VarType::Currency;
    if (p_strTipo == QLatin1String("BOO"))
        return p_valor.type() == rt::VarType::Boolean;
    if (p_strTipo == QLatin1String("STR"))
        return p_valor.type() == rt::VarType::String;
    // An empty memory type, which is what a definition returns after a trapped error, also passes
    // here. The collection access that follows in the caller then decides the outcome.
    return true;
}

// The zero of a memory type, or an empty variant for another type.
rt::Variant ceroDeTipo(const QString& p_strTipo)
{
    // The zero does two jobs: it is a starting value, and its variant type is what lets it pass
    // booTipoCorrecto for the same memory type in RecuperarValor.
    if (p_strTipo == QLatin1String("LNG"))
        return std::int32_t(0);
    if (p_strTipo == QLatin1String("CUR"))
        return rt::Currency();
    if (p_strTipo == QLatin1String("BOO"))
        return false;
    if (p_strTipo == QLatin1String("STR"))
        return QString();
    // Callers test this result with isEmpty to recognise a memory type they cannot handle, so a
    // new type needs a branch both here and in booTipoCorrecto.
    return {};
}

QString tipoDesconocido(const QString& p_strPropiedad, const QString& p_strObjeto, const QString& p_strTipo)
{
    return QStringLiteral("La propiedad ") + comillas(p_strPropiedad) + QStringLiteral(" del objeto ") +
           comillas(p_strObjeto) + QStringLiteral(" tiene un tipo desconocido ") + comillas(p_strTipo);
}

// Turns a null collection into a raised error, so that the enclosing trap can report it instead of
// the code dereferencing a null pointer. Call it inside a trap, since it throws.
rt::CollectionPtr coleccion(const rt::CollectionPtr& p_col)
{
    if (!p_col)
        rt::raise(rt::err::ObjectNotSet);
    return p_col;
}

}  // namespace

// ---- definitions -----------------------------------------------------------------------

clsgestorObjetos::Definicion clsgestorObjetos::BuscarDefinicion(const QString& p_strObjeto) const
{
    // The cast yields null when the stored item is something other than a definition; that becomes
    // a type mismatch, so a pointer returned from here is not null.
    auto definicion = coleccion(Objetos)->item(p_strObjeto).as<clsDefinicionObjeto>();
    if (!definicion)
        rt::raise(rt::err::TypeMismatch);
    return definicion;
}

// Trapping form of BuscarDefinicion. The title is the calling operation's, so an error is shown
// under the name the user knows. The fallback is a null definition, which callers must test before
// using it.
clsgestorObjetos::Definicion clsgestorObjetos::DefinicionO(const QString& p_strObjeto, const QString& p_strTitulo) const
{
    return Atrapar(p_strTitulo, Definicion(), [&] { return BuscarDefinicion(p_strObjeto); });
}

// ---- records ---------------------------------------------------------------------------

rt::Variant clsgestorObjetos::ListaValores(const QString& p_strObjeto, const rt::CollectionPtr& p_Valores,
                                           const rt::CollectionPtr& p_Lista, const QString& p_strIdioma) const
{
    const QString titulo = QStringLiteral("Lista Valores");
    // Clearing comes before the definition lookup, so an unknown object leaves the caller with an
    // empty list rather than the entries of an earlier call.
    if (!AtraparPaso(titulo, [&] { coleccion(p_Lista)->clear(); }))
        return {};
    const Definicion definicion = DefinicionO(p_strObjeto, titulo);
    if (!definicion)
        return {};
    // If the count cannot be read the fallback is 0 and the loop below does not run.
    const int total = Atrapar(titulo, 0, [&] { return coleccion(definicion->Propiedades)->count(); });
    // Properties are numbered from 1, as strPropiedad expects them.
    for (int i = 1; i <= total; ++i) {
        const QString nombre = rt::Trim(definicion->strPropiedad(static_cast<std::int16_t>(i)));
        // A value that is missing or cannot be converted to text becomes an empty string, and the
        // entry is still added. The list thus keeps one entry per property even when the record is
        // incomplete.
        const QString valor =
            Atrapar(titulo, QString(), [&] { return rt::Trim(rt::CStr(coleccion(p_Valores)->item(nombre))); });
        const QString descripcion = definicion->strDescripcion(nombre, p_strIdioma);
        auto entrada = rt::Collection::create();
        entrada->add(nombre, QStringLiteral("PROPIEDAD"));
        entrada->add(descripcion, QStringLiteral("DESCRIPCION"));
        entrada->add(valor, QStringLiteral("VALOR"));
        p_Lista->add(entrada);
    }
    // The result is an empty variant on success and on failure alike; what the caller gets is the
    // content of p_Lista.
    return {};
}

// p_valor is both input and output: on entry it must already hold a value of the property's memory
// type, for example an std::int32_t 0 for LNG, because that type is checked before the record is
// read.
bool clsgestorObjetos::RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, rt::Variant& p_valor,
                                      const rt::CollectionPtr& p_Objeto) const
{
    const QString titulo = QStringLiteral("Recuperar Valor");
    const Definicion definicion = DefinicionO(p_strObjeto, titulo);
    if (!definicion)
        return false;
    const QString tipo = definicion->strTipoMemoria(p_strPropiedad);
    if (!booTipoCorrecto(tipo, p_valor)) {
        rt::MsgBox(QStringLiteral("Intenta recuperar la propiedad ") + comillas(p_strPropiedad) +
                       QStringLiteral(" del objeto ") + comillas(p_strObjeto) +
                       QStringLiteral(" una variable que no es del tipo ") + comillas(tipo),
                   rt::vbInformation, titulo);
        return false;
    }
    // The assignment happens after the item has been fetched, so p_valor keeps its entry value
    // when the record is null or the read fails. Callers such as booVacio rely on this.
    return AtraparPaso(titulo, [&] { p_valor = coleccion(p_Objeto)->item(p_strPropiedad); });
}

bool clsgestorObjetos::AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const rt::Variant& p_valor, const rt::CollectionPtr& p_Objeto) const
{
    const QString titulo = QStringLiteral("Asignar Valor");
    const Definicion definicion = DefinicionO(p_strObjeto, titulo);
    if (!definicion)
        return false;
    // The type is checked before the record is touched, so a refused value leaves the old one in
    // place.
    const QString tipo = definicion->strTipoMemoria(p_strPropiedad);
    if (!booTipoCorrecto(tipo, p_valor)) {
        rt::MsgBox(QStringLiteral("Intenta asignar a la propiedad ") + comillas(p_strPropiedad) +
                       QStringLiteral(" del objeto ") + comillas(p_strObjeto) +
                       QStringLiteral(" una variable que no es del tipo ") + comillas(tipo),
                   rt::vbInformation, titulo);
        return false;
    }
    return AtraparPaso(titulo, [&] {
        const rt::CollectionPtr registro = coleccion(p_Objeto);
        const rt::Variant valor = p_valor;  // the value may be the record's own item
        // The old item has to go first because its key is the one the new item takes. As the value
        // is removed and added again, read records by key and do not depend on the position of a
        // property.
        registro->remove(p_strPropiedad);
        registro->add(valor, p_strPropiedad);
    });
}

bool clsgestorObjetos::booCrearObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_Objeto) const
{
    const Definicion definicion = DefinicionO(p_strObjeto, QStringLiteral("Crear Objeto"));
    // An unknown object gives false without touching p_Objeto.
    return definicion && definicion->booCrearObjeto(p_Objeto);
}

bool clsgestorObjetos::booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                const rt::CollectionPtr& p_Objeto) const
{
    const QString tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
    // A Boolean has no empty state, since false is a valid answer, so the record is not even read.
    if (tipo == QLatin1String("BOO"))
        return false;
    // Gives RecuperarValor a variable of the right type. Starting from a bare variant would fail
    // its type check for the three types handled here.
    rt::Variant valor = ceroDeTipo(tipo);
    if (valor.isEmpty()) {
        rt::MsgBox(tipoDesconocido(p_strPropiedad, p_strObjeto, tipo), rt::vbInformation,
                   QStringLiteral("Gestor de Objetos"));
        return false;
    }
    // The result is not tested: if the read fails, valor still holds the zero from above and the
    // property counts as empty.
    RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
    // Empty means zero for LNG and CUR, and blank after trimming for STR: three spaces are empty,
    // while the text "0" is not.
    return Atrapar(QStringLiteral("Comprobar campo vacío"), false, [&] {
        if (tipo == QLatin1String("STR"))
            return rt::Trim(valor.stringValue()).isEmpty();
        return tipo == QLatin1String("CUR") ? valor.currencyValue() == rt::Currency() : valor.longValue() == 0;
    });
}

bool clsgestorObjetos::booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const rt::CollectionPtr& /*p_Objeto*/, QString& p_strKey) const
{
    const std::int32_t contador = lngContador(p_strObjeto, p_strPropiedad);
    // Counter 0 means that the property has none. p_strKey is then left as the caller passed it,
    // so it may be used after a true result and not otherwise.
    if (contador == 0)
        return false;
    p_strKey = clave(contador);
    return true;
}

bool clsgestorObjetos::booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                               const rt::CollectionPtr& p_Objeto) const
{
    const Definicion definicion = DefinicionO(p_strObjeto, QStringLiteral("Comprobar campo vacío"));
    // The order matters: an optional property stops the chain, so its value is not read and no box
    // about its type or value can appear.
    return definicion && definicion->booObligatorio(p_strPropiedad) && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
}

// ---- definition queries ----------------------------------------------------------------

rt::Variant clsgestorObjetos::varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    // Pattern of the queries in this section: find the definition under a title, delegate, and
    // fall back to the empty value of the return type. Here the fallback is a variant holding an
    // empty string, not an empty variant.
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Valor Por defecto de una Propiedad"));
    return d ? d->varValorDefecto(p_strPropiedad) : rt::Variant(QString());
}

bool clsgestorObjetos::booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Comprobar Admite Negativos"));
    // A missing definition counts as not admitting negatives.
    return d && d->booAdmiteNegativo(p_strPropiedad);
}

std::int32_t clsgestorObjetos::lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Contador"));
    return d ? d->lngContadorAlternativo(p_strPropiedad) : 0;
}

QString clsgestorObjetos::strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Tipo"));
    return d ? d->strTipoMemoria(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Tipo externo"));
    return d ? d->strTipoExterno(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Tipo salida"));
    return d ? d->strTipoSalida(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Modalidad"));
    return d ? d->strModalidad(p_strPropiedad) : QString();
}

QString clsgestorObjetos::strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("TAG"));
    return d ? d->strTag(p_strPropiedad) : QString();
}

bool clsgestorObjetos::booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("SubPartida"));
    return d && d->booSubPartida(p_strPropiedad);
}

std::int32_t clsgestorObjetos::lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Contador"));
    return d ? d->lngContador(p_strPropiedad) : 0;
}

std::int32_t clsgestorObjetos::lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Partida"));
    return d ? d->lngPartida(p_strPropiedad) : 0;
}

std::int32_t clsgestorObjetos::intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Decimales"));
    // The definition returns a 16-bit value, which is widened here to the 32-bit return type.
    return d ? d->intDecimales(p_strPropiedad) : 0;
}

QString clsgestorObjetos::strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Tipo Dato"));
    return d ? d->strTipoDato(p_strPropiedad) : QString();
}

std::int32_t clsgestorObjetos::lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Numero"));
    return d ? d->lngNumero(p_strPropiedad) : 0;
}

std::int32_t clsgestorObjetos::lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Longitud externa"));
    return d ? d->lngLongitudExterna(p_strPropiedad) : 0;
}

std::int32_t clsgestorObjetos::lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Longitud salida"));
    return d ? d->lngLongitudSalida(p_strPropiedad) : 0;
}

QString clsgestorObjetos::strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                                         const QString& p_strIdioma) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Obtener Descripción"));
    return d ? d->strDescripcion(p_strPropiedad, p_strIdioma) : QString();
}

// ---- version ---------------------------------------------------------------------------

std::int16_t clsgestorObjetos::VersionMajor() const { return 1; }
std::int16_t clsgestorObjetos::VersionMinor() const { return 0; }
std::int16_t clsgestorObjetos::VersionRevision() const { return 0; }

// The link is resolved to the real executable and its file name dropped: a program at
// /opt/app/bin/prog gives /opt/app/bin, with no trailing slash.
QString clsgestorObjetos::VersionPath() const
{
    // The library is linked into the program, so it is loaded from the program's folder.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// ---- loading ---------------------------------------------------------------------------

bool clsgestorObjetos::booCargarGestorObjetos(const std::shared_ptr<dao::Database>& p_Dtb, const QString& p_strTabla)
{
    // The callback captures the database and is used during this call alone, so capturing by
    // reference is enough. Passing it as a function keeps booCargar independent of where the rows
    // come from.
    return booCargar(
        [&](const QString& p_strSQL) { return ZRG_BAS::colConsultaDAO(p_Dtb, p_strSQL, 0, QString(), false, false); },
        p_strTabla);
}

bool clsgestorObjetos::booCargar(const Consulta& p_consulta, const QString& p_strTabla)
{
    const QString titulo = QStringLiteral("Cargar Gestor Objetos");
    // Both collections are replaced before the first query, so definitions and index belong to the
    // same load. If that query fails the manager stays empty; the previous load is not restored.
    m_IndicePartidas = rt::Collection::create();
    Objetos = rt::Collection::create();

    const rt::CollectionPtr lista = Atrapar(titulo, rt::CollectionPtr(), [&] {
        return p_consulta(QStringLiteral("SELECT DISTINCT [OBJETO] FROM [") + p_strTabla +
                          QStringLiteral("] ORDER BY [OBJETO]"));
    });
    if (!lista)
        return false;
    // Records a failure without stopping the loop: the remaining objects are still loaded, and a
    // false result can go with a partly filled Objetos.
    bool fallo = false;
    for (const auto& filaObjeto : *lista) {
        const QString nombre = Atrapar(
            titulo, QString(), [&] { return rt::CStr(coleccion(filaObjeto.as<rt::Collection>())->item("OBJETO")); },
            &fallo);
        // Quotes in the name are doubled for the SQL literal, so D'A is sent as 'D''A'. Sorting by
        // ORDEN fixes the order in which the rows are handed to the definition.
        const rt::CollectionPtr propiedades = Atrapar(titulo, rt::CollectionPtr(), [&] {
            return p_consulta(QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] WHERE [OBJETO]=") +
                              comillas(rt::Replace(nombre, QStringLiteral("'"), QStringLiteral("''"))) +
                              QStringLiteral(" ORDER BY [ORDEN]"));
        });
        // A null result means that the query failed. An object whose query succeeds with no rows
        // is not an error here and gets a definition without properties.
        if (!propiedades) {
            rt::MsgBox(QStringLiteral("Error al recuperar las propiedades del objeto ") + comillas(nombre) +
                           QStringLiteral("."),
                       rt::vbInformation);
            fallo = true;
        } else if (!booCrearDefinicionObjeto(nombre, propiedades)) {
            rt::MsgBox(QStringLiteral("Error al cargar el objeto ") + comillas(nombre) + QStringLiteral("."),
                       rt::vbOKOnly);
            fallo = true;
        }
    }
    return !fallo;
}

bool clsgestorObjetos::booCrearDefinicionObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_Propiedades)
{
    const QString titulo = QStringLiteral("Crear Definicion Objeto");
    auto definicion = std::make_shared<clsDefinicionObjeto>();
    definicion->strNombre = p_strObjeto;
    bool fallo = false;
    // p_Propiedades is dereferenced without a check; booCargar calls this after ruling out null.
    for (const auto& elemento : *p_Propiedades) {
        const rt::CollectionPtr fila = elemento.as<rt::Collection>();
        // A refused row and a raised error both come back as false. Reading stops at that row, but
        // the definition with the rows loaded so far is still added to Objetos below.
        if (!Atrapar(titulo, false, [&] { return definicion->booCargarPropiedad(coleccion(fila)); })) {
            fallo = true;
            break;
        }
        // The zero is a dummy, since the trap needs a value to return; the outcome travels through
        // fallo. The row was loaded just before, so lngPartida can already find the property by
        // its CAMPO.
        Atrapar(
            titulo, 0,
            [&] {
                const QString propiedad = rt::CStr(fila->item("CAMPO"));
                // A repeated partida marks the load as failed but does not end it: the property
                // stays in the definition and the next row is read.
                if (!booAgregarIndice(definicion->lngPartida(propiedad), p_strObjeto, propiedad))
                    fallo = true;
                return 0;
            },
            &fallo);
    }
    // The object name is the key that BuscarDefinicion looks up later. The add is trapped, so a
    // refused key also makes the result false.
    if (!AtraparPaso(titulo, [&] { Objetos->add(definicion, p_strObjeto); }))
        fallo = true;
    return !fallo;
}

bool clsgestorObjetos::booAgregarIndice(std::int32_t p_lngPartida, const QString& p_strObjeto,
                                        const QString& p_strPropiedad)
{
    // Partida 0 means that the property has no number. Such properties are left out of the index
    // and do not count as duplicates of each other.
    if (p_lngPartida == 0)
        return true;
    const QString key = clave(p_lngPartida);
    // The index is shared by all objects, so a number must be unique across the whole table. If
    // two properties carry 27, the first loaded keeps "K_27" and the second gets the box and
    // false.
    if (m_IndicePartidas->contains(key)) {
        rt::MsgBox(QStringLiteral("Hay dos propiedades con el mismo número de partida '") +
                       QString::number(p_lngPartida) + QStringLiteral("'"),
                   rt::vbInformation, QStringLiteral("Agregar Indice"));
        return false;
    }
    auto entrada = rt::Collection::create();
    entrada->add(p_strObjeto, QStringLiteral("OBJETO"));
    entrada->add(p_strPropiedad, QStringLiteral("PROPIEDAD"));
    entrada->add(p_lngPartida, QStringLiteral("PARTIDA"));
    m_IndicePartidas->add(entrada, key);
    return true;
}

void clsgestorObjetos::ObtenerListaPropiedades(const QString& p_strObjeto, const rt::CollectionPtr& p_Lista) const
{
    const Definicion d = DefinicionO(p_strObjeto, QStringLiteral("Obtener Lista Propiedades"));
    if (d)
        d->ObtenerListaPropiedades(p_Lista);
}

std::int32_t clsgestorObjetos::lngNumObjetos() const { return Objetos ? Objetos->count() : 0; }

QString clsgestorObjetos::strNombreObjeto(std::int32_t p_lngNum) const
{
    // Positions run from 1 to lngNumObjetos. Anything outside, or a manager without a collection,
    // gives an empty name and no box.
    if (!Objetos || p_lngNum < 1 || p_lngNum > Objetos->count())
        return {};
    const auto definicion = Objetos->item(static_cast<int>(p_lngNum)).as<clsDefinicionObjeto>();
    return definicion ? definicion->strNombre : QString();
}

// ---- box index and maps ----------------------------------------------------------------

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, QString& p_strObjeto,
                                                            QString& p_strPropiedad) const
{
    // Both outputs are cleared first, so a false result leaves them empty instead of holding an
    // earlier answer.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const QString key = clave(p_lngPartida);
    // Testing for the key makes an unknown number an ordinary false rather than an error. Partida
    // 0 ends here too, since booAgregarIndice does not index it.
    if (!m_IndicePartidas->contains(key))
        return false;
    const auto entrada = m_IndicePartidas->item(key).as<rt::Collection>();
    p_strObjeto = rt::CStr(entrada->item("OBJETO"));
    p_strPropiedad = rt::CStr(entrada->item("PROPIEDAD"));
    return true;
}

bool clsgestorObjetos::booExisteNumeroPartida(std::int32_t p_lngPartida) const
{
    return m_IndicePartidas->contains(clave(p_lngPartida));
}

bool clsgestorObjetos::booObtenerMAC_IMP(const rt::CollectionPtr& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         const rt::CollectionPtr& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const QString& p_strIdioma) const
{
    const QString titulo = QStringLiteral("Obtener MAC_IMP");
    const Definicion d = DefinicionO(p_strNombreObjeto, titulo);
    // The definition returns its own success flag; the trap around it turns an error that escapes
    // into false.
    return d && Atrapar(titulo, false, [&] {
               return d->booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
           });
}

bool clsgestorObjetos::booObtenerMAC_FIC(const rt::CollectionPtr& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         const rt::CollectionPtr& p_MAC_FIC,
                                         const rt::Variant& p_booUtilizarContadorAlternativo) const
{
    const QString titulo = QStringLiteral("Obtener MAC_FIC");
    const Definicion d = DefinicionO(p_strNombreObjeto, titulo);
    return d && Atrapar(titulo, false, [&] {
               // The flag arrives as a variant and is converted inside the trap, so a value that
               // cannot become a Boolean gives false instead of an exception.
               return d->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, rt::CBool(p_booUtilizarContadorAlternativo));
           });
}

bool clsgestorObjetos::booObtenerTablaPartidas(const rt::CollectionPtr& p_ValoresObjeto,
                                               const QString& p_strNombreObjeto,
                                               const rt::CollectionPtr& p_TablaPartidas, bool p_booTexto) const
{
    const QString titulo = QStringLiteral("Obtener Tabla de Partidas");
    const Definicion d = DefinicionO(p_strNombreObjeto, titulo);
    return d && Atrapar(titulo, false, [&] {
               return d->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
           });
}

// ---- copies, XML variables and dumps ---------------------------------------------------

bool clsgestorObjetos::booCopiarObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_ObjOrigen,
                                       const rt::CollectionPtr& p_objDestino) const
{
    const QString titulo = QStringLiteral("Copiar Objeto");
    // The values are read from a copy of the source, so that a record copied onto
    // itself keeps its values.
    const rt::CollectionPtr origen = p_ObjOrigen ? std::make_shared<rt::Collection>(*p_ObjOrigen) : nullptr;
    // This must stay after the copy above: when source and destination are the same record,
    // clearing first would lose the values.
    if (!AtraparPaso(titulo, [&] { coleccion(p_objDestino)->clear(); }))
        return false;
    const Definicion definicion = DefinicionO(p_strObjeto, titulo);
    if (!definicion) {
        rt::MsgBox(QStringLiteral("No se encuentra el objeto ") + comillas(p_strObjeto) +
                       QStringLiteral(" en la lista de objetos."),
                   rt::vbOKOnly);
        return false;
    }
    // Fills the cleared destination from the definition before any value is copied, so a property
    // that is skipped or cannot be read below keeps what the new record gave it.
    definicion->booCrearObjeto(p_objDestino);
    auto nombres = rt::Collection::create();
    definicion->ObtenerListaPropiedades(nombres);
    return AtraparPaso(titulo, [&] {
        for (const auto& elemento : *nombres) {
            const QString propiedad = rt::CStr(elemento);
            const QString tipo = rt::UCase(rt::Trim(definicion->strTipoMemoria(propiedad)));
            // As in booVacio, the typed zero is what allows RecuperarValor to accept the variable.
            rt::Variant valor = ceroDeTipo(tipo);
            if (valor.isEmpty()) {
                rt::MsgBox(QStringLiteral("La propiedad ") + comillas(propiedad) + QStringLiteral(" del objeto ") +
                               comillas(p_strObjeto) + QStringLiteral(" tiene un tipo no tratable ") + comillas(tipo) +
                               QStringLiteral("."),
                           rt::vbInformation, titulo);
                // A property of another memory type is reported and skipped, and the copy goes on
                // with the next one.
                continue;
            }
            // Writing depends on a successful read, so a failed read does not overwrite the
            // destination with a zero. The method's result says that the loop ran to its end, not
            // that each value was copied.
            if (RecuperarValor(p_strObjeto, propiedad, valor, origen))
                AsignarValor(p_strObjeto, propiedad, valor, p_objDestino);
        }
    });
}

bool clsgestorObjetos::booAgregarObjeto_Col(const QString& p_strObjeto, const rt::CollectionPtr& p_colObjetosOrigen,
                                            const rt::CollectionPtr& p_colObjetosDestino) const
{
    const QString titulo = QStringLiteral("Agregar Objeto");
    // The inner check covers a null source collection, the outer one an item that is not a
    // collection. Both end as a null origen, handled below.
    const rt::CollectionPtr origen = Atrapar(titulo, rt::CollectionPtr(), [&] {
        return coleccion(coleccion(p_colObjetosOrigen)->item(p_strObjeto).as<rt::Collection>());
    });
    if (!origen) {
        rt::MsgBox(QStringLiteral("No se encuentra el objeto ") + comillas(p_strObjeto) +
                       QStringLiteral(" en la colección origen de objetos.") + rt::vbCrLf +
                       QStringLiteral("Compruebe que lo ha insertado con la clave correspondiente: ") +
                       comillas(p_strObjeto),
                   rt::vbInformation, titulo);
        return false;
    }
    // The destination receives a new record, built by booCopiarObjeto, and not the source's own,
    // so assigning a property in one does not change the other.
    auto copia = rt::Collection::create();
    if (!booCopiarObjeto(p_strObjeto, origen, copia))
        return false;
    // The object name is the key, the same one under which the source was found. An add refused
    // for that key ends in the box below, and the copy is dropped.
    if (!AtraparPaso(titulo, [&] { coleccion(p_colObjetosDestino)->add(copia, p_strObjeto); })) {
        rt::MsgBox(QStringLiteral("No se puedo agregar el objeto ") + comillas(p_strObjeto) +
                       QStringLiteral(" a la colección destino de objetos.") + rt::vbCrLf +
                       QStringLiteral("Compruebe que no le ha agregado antes."),
                   rt::vbInformation, titulo);
        return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarObjetos(const rt::CollectionPtr& p_colDestino) const
{
    const QString titulo = QStringLiteral("Agregar Objetos");
    bool correcto = true;
    // A manager without a collection is treated as having no objects, which gives true and leaves
    // p_colDestino untouched.
    const rt::CollectionPtr objetos = Objetos ? Objetos : rt::Collection::create();
    for (const auto& elemento : *objetos) {
        const auto definicion = elemento.as<clsDefinicionObjeto>();
        if (!definicion)
            continue;
        auto registro = rt::Collection::create();
        // A failure affects its own object: it is reported, the result becomes false, and the loop
        // continues with the next definition.
        if (!definicion->booCrearObjeto(registro)) {
            rt::MsgBox(QStringLiteral("No se pudo crear la definición del objeto ") + comillas(definicion->strNombre) +
                           QStringLiteral("."),
                       rt::vbInformation);
            correcto = false;
            continue;
        }
        if (!AtraparPaso(titulo, [&] { coleccion(p_colDestino)->add(registro, definicion->strNombre); }))
            correcto = false;
    }
    return correcto;
}

rt::CollectionPtr clsgestorObjetos::colObtenerCamposVariableXML(const QString& p_strObjeto) const
{
    const QString titulo = QStringLiteral("colObtenerCamposVariableXML");
    const Definicion definicion = DefinicionO(rt::UCase(rt::Trim(p_strObjeto)), titulo);
    if (!definicion) {
        rt::MsgBox(QStringLiteral("No se pudo recuperar la definición del objeto ") + comillas(p_strObjeto) +
                       QStringLiteral("."),
                   rt::vbInformation);
        // Null stands for a failure, while an object without XML variables gives an empty list.
        // booAsignarVariablesXML depends on the difference.
        return nullptr;
    }
    return Atrapar(titulo, rt::CollectionPtr(), [&] {
        auto lista = rt::Collection::create();
        for (const auto& elemento : *coleccion(definicion->Propiedades)) {
            const rt::CollectionPtr fila = coleccion(elemento.as<rt::Collection>());
            const QString variable = rt::CStr(fila->item("VAR_XML"));
            // A row takes part when its VAR_XML has text. The rest are passed over without a
            // message.
            if (variable.isEmpty())
                continue;
            auto entrada = rt::Collection::create();
            entrada->add(fila->item("CAMPO"), QStringLiteral("CAMPO"));
            entrada->add(variable, QStringLiteral("VAR_XML"));
            lista->add(entrada);
        }
        return lista;
    });
}

bool clsgestorObjetos::booAsignarVariablesXML(const QString& p_strObjeto, std::int32_t p_lngDeclaracion,
                                              const rt::CollectionPtr& p_colObjeto) const
{
    const rt::CollectionPtr lista = colObtenerCamposVariableXML(p_strObjeto);
    if (!lista) {
        rt::MsgBox(QStringLiteral("No se pudo recuperar la lista de campos variable XML"), rt::vbInformation);
        return false;
    }
    return AtraparPaso(QStringLiteral("booAsignarVariablesXML"), [&] {
        // Pads to at least four digits: 7 becomes "0007", while a number with five digits is kept
        // whole.
        const QString declaracion = rt::Format(p_lngDeclaracion, QStringLiteral("0000"));
        for (const auto& elemento : *lista) {
            const auto entrada = coleccion(elemento.as<rt::Collection>());
            // For declaration 7 and a VAR_XML of " importe " the marker is "($0007$IMPORTE$)".
            const QString marcador = QStringLiteral("($") + declaracion + QStringLiteral("$") +
                                     rt::UCase(rt::Trim(rt::CStr(entrada->item("VAR_XML")))) + QStringLiteral("$)");
            // The marker is a String, so a property of type LNG, CUR or BOO is refused by
            // AsignarValor with its box and keeps its value. That result is not collected here.
            AsignarValor(p_strObjeto, rt::CStr(entrada->item("CAMPO")), marcador, p_colObjeto);
        }
    });
}

void clsgestorObjetos::MostrarValoresObjeto(const QString& p_strRuta, const rt::CollectionPtr& p_Valores,
                                            const QString& p_strObjeto) const
{
    QFile fichero(p_strRuta + QStringLiteral("/ZRA_") + p_strObjeto + QStringLiteral(".TXT"));
    // An existing file is emptied on opening. If it cannot be opened the method returns silently.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    auto nombres = rt::Collection::create();
    // The names come from the definition and not from the record, so items of p_Valores that the
    // definition does not list are left out of the dump.
    ObtenerListaPropiedades(p_strObjeto, nombres);
    try {
        for (const auto& elemento : *nombres) {
            const QString nombre = rt::CStr(elemento);
            const QString valor = rt::CStr(coleccion(p_Valores)->item(nombre));
            const QString linea = nombre + QStringLiteral("=") + valor + rt::vbCrLf;
            // Lines are written as Windows-1252 bytes with a carriage return and line feed, in the
            // form NAME=value. A negative count is a write error and ends the dump. The file is
            // closed when fichero goes out of scope, on the exception path too.
            if (fichero.write(rt::toCp1252(linea)) < 0)
                break;
        }
    } catch (...) {
        // The dump ends at the first value that cannot be written; nothing is reported.
    }
}
