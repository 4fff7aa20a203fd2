/*
 * Keeps a run-time registry of object definitions and uses it to check values that live in
 * collections owned by the caller. The registry is nested: colObjetos holds one collection per
 * object, that one holds a collection of properties, and each property holds its type, default,
 * database field and permitted values. An object has to be registered before its properties, and
 * booCrearObjeto has to fill a value collection before the typed accessors can read or replace
 * anything in it. Every typed read or write first compares the property's registered type with the
 * accessor's own. Failures inside the registry lookups become fallback results such as false, an
 * empty text, zero or a null collection, so callers must look at the result instead of expecting
 * an exception.
 */
#include "clsMiniGesObj.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;
using rt::Variant;

namespace {
// Marker that the Impresion variant takes as "no separator given". It is distinct from an empty
// text, which that variant keeps as a real choice of no separator.
const QString SinDefinir = QStringLiteral("SIN_DEFINIR");

// Gives the form in which names serve as keys: " Importe " becomes "IMPORTE". Definitions are
// stored under this form, so a lookup that skips it must already hold a matching name.
QString nombreNormalizado(const QString& p_strNombre) { return rt::UCase(rt::Trim(p_strNombre)); }

// A collection handed in by the caller; error 91 when there is none.
const CollectionPtr& existente(const CollectionPtr& p_col)
{
    // Turning a null handle into an rt error lets the surrounding trap or catch deal with it like
    // any other failed lookup; dereferencing it would bypass them.
    if (!p_col)
        rt::raise(rt::err::ObjectNotSet);
    // Returns the same reference it was given, so the result must not outlive the argument.
    return p_col;
}

// Goes one level down in the nested collections. Chained calls walk from the registry to an
// object, to its properties, and to one property; a failure at any level raises, so callers wrap
// the whole walk in a single trap.
CollectionPtr subcoleccion(const CollectionPtr& p_col, const QString& p_strClave)
{
    CollectionPtr col = existente(p_col)->item(p_strClave).as<Collection>();
    // The inner handle is checked as well as the outer one, so what comes back is never null.
    return existente(col);
}

QString noEncontradaPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    // The two-argument form of arg fills both places in one pass, so a name that itself contains
    // "%1" is not substituted again.
    return QStringLiteral("No se encuentra la propiedad '%1' del objeto '%2'.").arg(p_strPropiedad, p_strObjeto);
}

// The value read by a typed accessor, converted to its type; the empty value when it
// could not be read or converted.
template <class T, class Conversion>
T convertido(const std::optional<Variant>& p_valor, Conversion p_conversion, const QString& p_strTitulo)
{
    // An absent value means the reader has already failed, so no conversion is tried. The result
    // is false, "", or zero, which the caller cannot tell from a stored value of the same kind.
    if (!p_valor)
        return T{};
    // The conversion has its own trap because a value can be read correctly and still not convert
    // to T.
    return rt::trap(p_strTitulo, T{}, [&] { return T(p_conversion(*p_valor)); });
}
}  // namespace

// The registry starts as an empty collection, not a null one, so the first booAgregarObjeto has
// somewhere to add. The variant matters when a property is registered: it decides the default
// separator and how the text of a boolean default is read.
clsMiniGesObj::clsMiniGesObj(Variante p_Variante) : m_variante(p_Variante), colObjetos(Collection::create()) {}

// Registers an object with an empty list of properties, which booAgregarPropiedad fills later. The
// name is normalised; the description and the table are stored exactly as given.
bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla)
{
    const QString strNombre = nombreNormalizado(p_strNombre);
    return rt::trap(QStringLiteral("Agregar Objeto"), false, [&] {
        auto definicionObjeto = Collection::create();
        definicionObjeto->add(strNombre, QStringLiteral("OBJ_NOMBRE"));
        definicionObjeto->add(p_strDescripcion, QStringLiteral("OBJ_DESCRIPCION"));
        definicionObjeto->add(p_strTabla, QStringLiteral("OBJ_TABLA"));
        definicionObjeto->add(Collection::create(), QStringLiteral("OBJ_PROPIEDADES"));
        // The definition enters the registry last, once all its fields are in place, so a failure
        // in an earlier step leaves no half-built object behind.
        colObjetos->add(definicionObjeto, strNombre);
        return true;
    });
}

// Adds one property to an object that is already registered. p_strCampoBD and p_strSeparadorBD are
// references and may be filled in with the values chosen here, so the caller's variables can
// change.
bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto,
                                        QString& p_strCampoBD, QString& p_strSeparadorBD)
{
    const QString strTitulo = QStringLiteral("Agregar Propiedad");
    const QString strObjeto = nombreNormalizado(p_strObjeto);
    const QString strPropiedad = nombreNormalizado(p_strPropiedad);

    bool booFallo = false;
    // The handle obtained here leads to the collection inside the registry, which is why adding to
    // it further down is enough to register the property. The separate failure flag is needed to
    // tell a failed lookup apart and name the missing object.
    const CollectionPtr colPropiedadesObjeto = rt::trap(
        strTitulo, CollectionPtr(),
        [&] { return subcoleccion(definicion(strObjeto), QStringLiteral("OBJ_PROPIEDADES")); }, rt::vbInformation,
        &booFallo);
    if (booFallo) {
        rt::MsgBox(QStringLiteral("Antes de agregar la propiedad '%1', debe crear el objeto '%2'.")
                       .arg(strPropiedad, strObjeto),
                   rt::vbInformation);
        return false;
    }

    const QString strTipo = nombreNormalizado(p_strTipo);
    // Unknown types are refused at registration because vdefConvertido would treat them as text
    // and no typed accessor could ever match them.
    if (strTipo != strTipoString() && strTipo != strTipoCurrency() && strTipo != strTipoLong() &&
        strTipo != strTipoBoolean()) {
        rt::MsgBox(QStringLiteral("La propiedad '%1' tiene un tipo desconocido: '%2'.").arg(strPropiedad, strTipo),
                   rt::vbInformation);
        return false;
    }

    return rt::trap(strTitulo, false, [&] {
        // The default is converted before anything else is touched. If the text does not fit the
        // type, the error leaves the trap with false, the reference arguments unchanged and
        // nothing registered.
        const Variant vdef = vdefConvertido(strTipo, p_strValorDefecto);
        // With no field name given, the normalised property name is used and handed back: property
        // " importe " gets the field "IMPORTE".
        if (p_strCampoBD.isEmpty())
            p_strCampoBD = strPropiedad;
        QString strSeparador = p_strSeparadorBD;
        // Here only the marker triggers a default, chosen by type: a quote for texts and booleans,
        // nothing for amounts and whole numbers. The choice is stored in the definition but not
        // written back to the caller's argument.
        if (m_variante == Variante::Impresion) {
            if (strSeparador == SinDefinir)
                strSeparador = (strTipo == strTipoString() || strTipo == strTipoBoolean()) ? QStringLiteral("'")
                                                                                         : QString();
        } else if (p_strSeparadorBD.isEmpty()) {
            // In the other variant an empty separator becomes a quote whatever the type, and the
            // caller's argument receives it too.
            strSeparador = p_strSeparadorBD = QStringLiteral("'");
        }
        auto definicionPropiedad = Collection::create();
        definicionPropiedad->add(strPropiedad, QStringLiteral("PR_NOMBRE"));
        definicionPropiedad->add(rt::Trim(p_strDescripcion), QStringLiteral("PR_DESCRIPCION"));
        definicionPropiedad->add(strTipo, QStringLiteral("PR_TIPO"));
        definicionPropiedad->add(vdef, QStringLiteral("PR_VDEF"));
        definicionPropiedad->add(p_booObligatorio, QStringLiteral("PR_OBLIGATORIO"));
        definicionPropiedad->add(p_strCampoBD, QStringLiteral("PR_CAMPO_BD"));
        definicionPropiedad->add(strSeparador, QStringLiteral("PR_SEPARADOR_BD"));
        // Starts empty but must exist, because booAgregarValorPosible adds to this collection and
        // does not create it.
        definicionPropiedad->add(Collection::create(), QStringLiteral("PR_VALORES_POSIBLES"));
        colPropiedadesObjeto->add(definicionPropiedad, strPropiedad);
        return true;
    });
}

// The default text in the property's type; raises when it does not convert.
Variant clsMiniGesObj::vdefConvertido(const QString& p_strTipo, const QString& p_strValorDefecto) const
{
    const bool booVacio = rt::Trim(p_strValorDefecto).isEmpty();
    // A blank default counts as zero for the numeric types, so it does not reach the conversion as
    // an empty text.
    const QString strNumero = booVacio ? QStringLiteral("0") : p_strValorDefecto;
    if (p_strTipo == strTipoCurrency())
        return rt::CCur(strNumero);
    if (p_strTipo == strTipoLong())
        return rt::CLng(strNumero);
    if (p_strTipo == strTipoBoolean()) {
        // This variant reads marks, ignoring case and outer blanks: " x " and "s" give true, while
        // any other text, including "1", gives false without an error.
        if (m_variante == Variante::Impresion) {
            const QString strMarca = nombreNormalizado(p_strValorDefecto);
            return strMarca == QStringLiteral("S") || strMarca == QStringLiteral("X");
        }
        // The blank test comes first so that an empty text means false and is never passed to
        // CBool.
        return !booVacio && rt::CBool(p_strValorDefecto);
    }
    // Text defaults keep their outer blanks; the trimmed form above serves only for the blank
    // test.
    return p_strValorDefecto;
}

// Resets the caller's collection to one entry per registered property, keyed by property name and
// holding its default. Whatever it held before is lost, even when the object turns out to be
// unknown, because clearing comes before the lookup.
bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, const CollectionPtr& p_colValores)
{
    const QString strTitulo = QStringLiteral("Crear Objeto");
    const QString strObjeto = nombreNormalizado(p_strObjeto);
    // A failure here is remembered, not returned at once, so an unknown object is still reported.
    // A null collection therefore ends in false either way.
    bool booCorrecto = rt::trapStep(strTitulo, [&] { existente(p_colValores)->clear(); });

    bool booFallo = false;
    const CollectionPtr colPropiedadesObjeto = rt::trap(
        strTitulo, CollectionPtr(),
        [&] { return subcoleccion(definicion(strObjeto), QStringLiteral("OBJ_PROPIEDADES")); }, rt::vbInformation,
        &booFallo);
    if (booFallo) {
        rt::MsgBox(QStringLiteral("No se encuentra la definición del objeto '%1'").arg(strObjeto), rt::vbInformation);
        return false;
    }

    // One trap covers the whole loop: the first property that fails ends it, the result is false,
    // and the properties already added stay in the collection.
    booCorrecto &= rt::trapStep(strTitulo, [&] {
        for (const Variant& item : *colPropiedadesObjeto) {
            const CollectionPtr propiedad = item.as<Collection>();
            existente(p_colValores)->add(propiedad->item("PR_VDEF"), propiedad->item("PR_NOMBRE").toString());
        }
    });
    return booCorrecto;
}

// Common path of the typed setters: check the type, take the old entry out, put the new one in
// under the same key.
void clsMiniGesObj::escribir(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, const QString& p_strTipo, const Variant& p_valor,
                             const QString& p_strTitulo)
{
    const QString strObjeto = nombreNormalizado(p_strObjeto);
    const QString strPropiedad = nombreNormalizado(p_strPropiedad);
    if (!booTipoCorrecto(strObjeto, strPropiedad, p_strTipo))
        return;
    // The removal also proves that the property is present. A value collection that booCrearObjeto
    // has not filled is refused here, and the new value is not added.
    if (!rt::trapStep(p_strTitulo, [&] { existente(p_colValores)->remove(strPropiedad); })) {
        rt::MsgBox(noEncontradaPropiedad(strObjeto, strPropiedad));
        return;
    }
    // The handle needs no check now, since the removal just done would have failed on a null one.
    rt::trapStep(p_strTitulo, [&] { p_colValores->add(p_valor, strPropiedad); });
}

// Common path of the typed getters. An empty optional means that the type check or the lookup
// failed, which keeps that case apart from a stored value that happens to be empty; convertido
// later maps it to the type's empty value.
std::optional<Variant> clsMiniGesObj::leer(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                                           const QString& p_strPropiedad, const QString& p_strTipo,
                                           const QString& p_strTitulo)
{
    const QString strObjeto = nombreNormalizado(p_strObjeto);
    const QString strPropiedad = nombreNormalizado(p_strPropiedad);
    if (!booTipoCorrecto(strObjeto, strPropiedad, p_strTipo))
        return std::nullopt;
    bool booFallo = false;
    const Variant valor = rt::trap(
        p_strTitulo, Variant(), [&] { return existente(p_colValores)->item(strPropiedad); }, rt::vbInformation,
        &booFallo);
    if (booFallo) {
        rt::MsgBox(noEncontradaPropiedad(strObjeto, strPropiedad));
        return std::nullopt;
    }
    return valor;
}

// Setters and getters share their names and are told apart by the number of arguments: with a
// fourth one the call writes, without it the call reads.
void clsMiniGesObj::booValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, bool p_booValor)
{
    escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), p_booValor,
             QStringLiteral("Property Let booValor"));
}

void clsMiniGesObj::strValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, const QString& p_strValor)
{
    escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), p_strValor,
             QStringLiteral("Property Let strValor"));
}

void clsMiniGesObj::curValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, rt::Currency p_curValor)
{
    escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), p_curValor,
             QStringLiteral("Property Let curValor"));
}

void clsMiniGesObj::lngValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, std::int32_t p_lngValor)
{
    escribir(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), p_lngValor,
             QStringLiteral("Property Let lngValor"));
}

// A false result can mean a stored false, a wrong type or a missing property; code that must tell
// them apart cannot rely on the value alone.
bool clsMiniGesObj::booValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                             const QString& p_strPropiedad)
{
    const QString strTitulo = QStringLiteral("Property get booValor");
    return convertido<bool>(leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoBoolean(), strTitulo),
                            rt::CBool, strTitulo);
}

QString clsMiniGesObj::strValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad)
{
    const QString strTitulo = QStringLiteral("Property get strValor");
    return convertido<QString>(leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoString(), strTitulo),
                               rt::CStr, strTitulo);
}

// Gives the value as text for an SQL statement, without the surrounding separator, which
// strPropiedadSeparadorBD supplies. It follows the registered type instead of demanding one, so a
// single call serves all four types.
QString clsMiniGesObj::strValorSQL(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                                   const QString& p_strPropiedad)
{
    const QString strObjeto = nombreNormalizado(p_strObjeto);
    const QString strPropiedad = nombreNormalizado(p_strPropiedad);
    const QString strTipo = strPropiedadTipo(strObjeto, strPropiedad);
    return rt::trap(QStringLiteral("Valor SQL"), QString(), [&] {
        // Texts are trimmed and each single quote is doubled: " O'Neil " becomes "O''Neil".
        if (strTipo == strTipoString())
            return rt::Replace(rt::Trim(rt::CStr(existente(p_colValores)->item(strPropiedad))), QStringLiteral("'"),
                               QStringLiteral("''"));
        // Whole numbers go through Currency as well, so both share one path. The comma is replaced
        // because SQL literals use a decimal point: "12,5" becomes "12.5".
        if (strTipo == strTipoCurrency() || strTipo == strTipoLong())
            return rt::CCur(existente(p_colValores)->item(strPropiedad)).toString().replace(u',', u'.');
        // True is written as "S" and false as an empty text, not as "N".
        if (strTipo == strTipoBoolean())
            return rt::CBool(existente(p_colValores)->item(strPropiedad)) ? QStringLiteral("S") : QString();
        // Reached when the type lookup failed and left strTipo empty.
        return QString();
    });
}

rt::Currency clsMiniGesObj::curValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                                     const QString& p_strPropiedad)
{
    const QString strTitulo = QStringLiteral("Property get curValor");
    return convertido<rt::Currency>(leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoCurrency(), strTitulo),
                                    rt::CCur, strTitulo);
}

std::int32_t clsMiniGesObj::lngValor(const CollectionPtr& p_colValores, const QString& p_strObjeto,
                                     const QString& p_strPropiedad)
{
    const QString strTitulo = QStringLiteral("Property get lngValor");
    return convertido<std::int32_t>(leer(p_colValores, p_strObjeto, p_strPropiedad, strTipoLong(), strTitulo),
                                    rt::CLng, strTitulo);
}

// Expects names that are already normalised, as escribir and leer pass them. It reports an unknown
// object, an unknown property and a type mismatch with separate messages, and gives true only when
// all three checks pass.
bool clsMiniGesObj::booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const QString& p_strTipo)
{
    const QString strTitulo = QStringLiteral("Tipo Correcto");
    bool booFallo = false;
    const CollectionPtr colPropiedadesObjeto = rt::trap(
        strTitulo, CollectionPtr(),
        [&] { return subcoleccion(definicion(p_strObjeto), QStringLiteral("OBJ_PROPIEDADES")); }, rt::vbInformation,
        &booFallo);
    if (booFallo) {
        rt::MsgBox(QStringLiteral("El objeto '%1' no se encuentra definido.").arg(p_strObjeto));
        return false;
    }
    // The same flag can be used again because a failure of the first lookup has already returned,
    // so it is still false here.
    const QString strTipoPropiedad = rt::trap(
        strTitulo, QString(),
        [&] { return subcoleccion(colPropiedadesObjeto, p_strPropiedad)->item("PR_TIPO").toString(); },
        rt::vbInformation, &booFallo);
    if (booFallo) {
        rt::MsgBox(QStringLiteral("La propiedad '%1' del objeto '%2' no se encuentra definida.")
                       .arg(p_strPropiedad, p_strObjeto));
        return false;
    }
    // The match is exact, with no widening between numeric types: reading a whole-number property
    // through curValor is refused even though the value would fit.
    if (strTipoPropiedad != p_strTipo) {
        rt::MsgBox(QStringLiteral("El tipo de la propiedad '%1' del objeto '%2' es '%3' pretende utilizarla como '%4'")
                       .arg(p_strPropiedad, p_strObjeto, strTipoPropiedad, p_strTipo));
        return false;
    }
    return true;
}

CollectionPtr clsMiniGesObj::definicion(const QString& p_strObjeto) const
{
    return subcoleccion(colObjetos, p_strObjeto);
}

// Raises when any level is missing, so it has to be called inside a trap or a try block.
CollectionPtr clsMiniGesObj::definicionPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    return subcoleccion(subcoleccion(definicion(p_strObjeto), QStringLiteral("OBJ_PROPIEDADES")), p_strPropiedad);
}

// Shared reader behind the strPropiedad... functions and booPropiedadObligatorio; p_campo is one
// of the PR_ keys written by booAgregarPropiedad. Names are looked up as passed, without the
// trimming and upper-casing that the value accessors apply.
std::optional<Variant> clsMiniGesObj::campoPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                     const char* p_campo, const QString& p_strTitulo)
{
    return rt::trap(p_strTitulo, std::optional<Variant>(),
                    [&] { return std::optional(definicionPropiedad(p_strObjeto, p_strPropiedad)->item(p_campo)); });
}

QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto)
{
    return rt::trap(QStringLiteral("Tabla del objeto"), QString(),
                    [&] { return definicion(p_strObjeto)->item("OBJ_TABLA").toString(); });
}

// Builds a new list of names on each call, so changing the result does not alter the registry.
// After a failed lookup the list is empty, never null, and can be iterated without a check.
CollectionPtr clsMiniGesObj::colPropiedades(const QString& p_strObjeto)
{
    auto colNombres = Collection::create();
    rt::trapStep(QStringLiteral("Obtener colPropiedades"), [&] {
        const CollectionPtr colPropiedadesObjeto =
            subcoleccion(definicion(p_strObjeto), QStringLiteral("OBJ_PROPIEDADES"));
        for (const Variant& item : *colPropiedadesObjeto)
            colNombres->add(item.as<Collection>()->item("PR_NOMBRE"));
    });
    return colNombres;
}

QString clsMiniGesObj::strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    const auto valor =
        campoPropiedad(p_strObjeto, p_strPropiedad, "PR_DESCRIPCION", QStringLiteral("Descripción de Propiedad"));
    return valor ? valor->toString() : QString();
}

// The default was stored in the property's own type, so it is converted back to text here and may
// differ from the text given at registration: a blank default of a whole-number property comes
// back as "0".
QString clsMiniGesObj::strPropiedadValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    const QString strTitulo = QStringLiteral("Valor por defecto de Propiedad");
    return convertido<QString>(campoPropiedad(p_strObjeto, p_strPropiedad, "PR_VDEF", strTitulo), rt::CStr,
                               strTitulo);
}

QString clsMiniGesObj::strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    const auto valor =
        campoPropiedad(p_strObjeto, p_strPropiedad, "PR_CAMPO_BD", QStringLiteral("Campo BD de Propiedad"));
    return valor ? valor->toString() : QString();
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    const auto valor = campoPropiedad(p_strObjeto, p_strPropiedad, "PR_SEPARADOR_BD",
                                      QStringLiteral("Separador BD de Propiedad"));
    return valor ? valor->toString() : QString();
}

bool clsMiniGesObj::booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    const QString strTitulo = QStringLiteral("Obligatoriedad de la propiedad");
    return convertido<bool>(campoPropiedad(p_strObjeto, p_strPropiedad, "PR_OBLIGATORIO", strTitulo), rt::CBool,
                            strTitulo);
}

QString clsMiniGesObj::strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    const auto valor = campoPropiedad(p_strObjeto, p_strPropiedad, "PR_TIPO", QStringLiteral("Tipo de Propiedad"));
    return valor ? valor->toString() : QString();
}

// Hands out the collection held in the registry, not a copy, so additions made through it change
// the definition. It is null when the object or property is not found, and callers must check for
// that.
CollectionPtr clsMiniGesObj::colValoresPosibles(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return rt::trap(QStringLiteral("Valores Posibles"), CollectionPtr(), [&] {
        return subcoleccion(definicionPropiedad(p_strObjeto, p_strPropiedad), QStringLiteral("PR_VALORES_POSIBLES"));
    });
}

bool clsMiniGesObj::booAgregarValorPosible(const QString& p_strObjeto, const QString& p_strPropiedad,
                                           const QString& p_strCodigo, const QString& p_strDescripcion)
{
    try {
        auto valorPosible = Collection::create();
        valorPosible->add(p_strCodigo, QStringLiteral("CODIGO"));
        valorPosible->add(p_strDescripcion, QStringLiteral("DESCRIPCION"));
        // An unknown property gives a null handle, which existente turns into an error for the
        // catch below. The code is also the key, exactly as given, and the temporary handle lives
        // until the end of this statement.
        existente(colValoresPosibles(p_strObjeto, p_strPropiedad))->add(valorPosible, p_strCodigo);
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(QStringLiteral("Agregar Valor  (%1,%2).").arg(p_strCodigo, p_strDescripcion) + rt::vbCrLf +
                       e.description(),
                   rt::vbInformation);
        return false;
    }
}

// Empties p_colErrores and refills it with one entry per mandatory property that has no value.
// Booleans are never reported as missing, since false is a legitimate value.
bool clsMiniGesObj::booValidarDatosObligatorios(const QString& p_strObjeto, const CollectionPtr& p_colValores,
                                                const CollectionPtr& p_colErrores)
{
    const QString strTitulo = QStringLiteral("Validar Datos Obligatorios");
    bool booCorrecto = rt::trapStep(strTitulo, [&] { existente(p_colErrores)->clear(); });
    const CollectionPtr colNombres = colPropiedades(p_strObjeto);
    for (const Variant& nombre : *colNombres) {
        const QString strNombre = nombre.toString();
        if (!booPropiedadObligatorio(p_strObjeto, strNombre))
            continue;
        // Each property has its own trap, so one that cannot be read makes the result false but
        // does not stop the rest from being checked.
        booCorrecto &= rt::trapStep(strTitulo, [&] {
            const Variant& valor = existente(p_colValores)->item(strNombre);
            const QString strTipo = strPropiedadTipo(p_strObjeto, strNombre);
            // Amounts and whole numbers are missing when they are zero, read as numbers
            // (an amount of 0,5 is not missing).
            bool booFalta = false;
            // A text of blanks alone counts as missing, because it is trimmed before the test.
            if (strTipo == strTipoString())
                booFalta = rt::Trim(rt::CStr(valor)).isEmpty();
            else if (strTipo == strTipoLong() || strTipo == strTipoCurrency())
                booFalta = rt::CCur(valor) == rt::Currency();
            if (booFalta)
                AgregarError(strNombre, strPropiedadDescripcion(p_strObjeto, strNombre),
                             QStringLiteral("Falta dato obligatorio."), p_colErrores);
        });
    }
    // Both conditions matter: a property absent from p_colValores makes booCorrecto false without
    // adding an entry, so false can come with an empty error list. The null test protects the
    // count when the caller passed no collection.
    return booCorrecto && p_colErrores && p_colErrores->count() == 0;
}

void clsMiniGesObj::AgregarError(const QString& p_strCampo, const QString& p_strDescripcionCampo,
                                 const QString& p_strError, const CollectionPtr& p_colErrores)
{
    rt::trapStep(QStringLiteral("Agregar Error"), [&] {
        auto error = Collection::create();
        error->add(p_strCampo, QStringLiteral("CAMPO"));
        error->add(p_strDescripcionCampo, QStringLiteral("DESCRIPCION"));
        error->add(p_strError, QStringLiteral("ERROR"));
        // Added without a key, so the same field can appear in the list more than once.
        existente(p_colErrores)->add(error);
    });
}

// Shows one entry of the list built by AgregarError; it reads DESCRIPCION and ERROR and leaves
// CAMPO out.
void clsMiniGesObj::MostrarError(const QString& p_strTitulo, const CollectionPtr& p_colError)
{
    const auto texto = [&](const QString& p_strClave) {
        // A missing key or a null collection gives an empty text without a message of its own, so
        // an incomplete entry can still be shown.
        try {
            return rt::CStr(existente(p_colError)->item(p_strClave));
        } catch (const rt::Error&) {
            return QString();
        }
    };
    const QString strDescripcion = texto(QStringLiteral("DESCRIPCION"));
    QString strMensaje = QStringLiteral("Error: ") + texto(QStringLiteral("ERROR"));
    // The field line goes in front only when there is a description: "Campo: Importe" followed by
    // "Error: Falta dato obligatorio." on the next line. Otherwise the error line stands alone.
    if (!strDescripcion.isEmpty())
        strMensaje.prepend(QStringLiteral("Campo: ") + strDescripcion + rt::vbCrLf);
    rt::MsgBox(strMensaje, rt::vbInformation, p_strTitulo);
}
