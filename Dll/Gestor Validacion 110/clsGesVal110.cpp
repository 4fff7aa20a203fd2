/*
 * Validates the declarant and the return of a tax form and collects the errors found in a tree of
 * titled entries. booInicializar must come first, as it supplies the object manager, the look-up
 * lists and the object names used by the checks. booValidarModelo110 then checks the declarant and
 * goes on to the return only if that passed. Checks run as steps under Paso, which turns a raised
 * error into a False result, so one failing step doesn't keep the following ones from running.
 * Values are read through the object manager by object and property name, and each finding goes to
 * an error list with a numeric code.
 */
#include "clsGesVal110.h"

#include "FuncConversionYColecciones.h"
#include "ZRG_STR.h"
#include "clsValBanco.h"
#include "clsValNIF.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

// Titles handed to Paso with each step. TituloObligatorios also serves the steps of
// booValidarImportes, so that title alone doesn't tell which of the two checks failed.
const QString TituloDeclarante = QStringLiteral("booValidarDeclarante");
const QString TituloCodigoPostal = QStringLiteral("Validar Código Postal");
const QString TituloObligatorios = QStringLiteral("Campos obligatorios");
const QString TituloDeclaracion = QStringLiteral("booValidarCabecera");
const QString TituloFilas = QStringLiteral("Validar Filas");

// Amount properties are those of this data type.
const QString TipoImporte = QStringLiteral("IMPORTE");
// The largest number of digits whose limit an amount can hold.
constexpr int MaximoDigitosImporte = 18;

bool blanco(const QString& p_str) { return rt::Trim(p_str).isEmpty(); }

// The key form shared by the look-up lists and the message texts: 7 gives "K_7".
QString clave(std::int32_t p_lngNumero) { return QStringLiteral("K_") + QString::number(p_lngNumero); }

// The property name of a numbered box, padded to two digits: 3 gives "PARTIDA03" and 50 gives
// "PARTIDA50".
QString casilla(int p_intNumero) { return QStringLiteral("PARTIDA%1").arg(p_intNumero, 2, 10, QChar(u'0')); }

// A value that holds no collection raises a type mismatch here, so callers can use the result
// without a null check.
rt::CollectionPtr coleccion(const rt::Variant& p_var)
{
    auto col = p_var.as<rt::Collection>();
    if (!col)
        rt::raise(rt::err::TypeMismatch);
    return col;
}

// The object itself; error 91 when there is none.
template <class T>
const std::shared_ptr<T>& requerida(const std::shared_ptr<T>& p_obj)
{
    // What goes back is a reference to the caller's own pointer, so a temporary passed in is valid
    // only until the end of that expression.
    if (!p_obj)
        rt::raise(rt::err::ObjectNotSet);
    return p_obj;
}

// The description column of a language; "" for a language other than "C" and "E".
QString columnaDescripcion(const QString& p_strIdioma)
{
    if (p_strIdioma == QLatin1String("C"))
        return QStringLiteral("DES_CAS");
    if (p_strIdioma == QLatin1String("E"))
        return QStringLiteral("DES_EUS");
    return {};
}

// The first item (by position) whose column holds the text exactly; nothing when none.
rt::CollectionPtr buscarPorPosicion(const rt::CollectionPtr& p_Lista, const QString& p_strColumna,
                                    const QString& p_strTexto)
{
    for (const rt::Variant& elemento : *requerida(p_Lista)) {
        auto item = coleccion(elemento);
        // The comparison is exact: case and surrounding blanks count, and with repeated texts the
        // first item wins.
        if (rt::CStr(item->item(p_strColumna)) == p_strTexto)
            return item;
    }
    return nullptr;
}

// The numeric code of the first item whose column holds the text: an item found marks
// the text correct; True when its code is not 0.
bool booCodigoEncontrado(const rt::CollectionPtr& p_Lista, const QString& p_strColumna, const QString& p_strTexto,
                         bool& p_booCorrecta, std::int32_t& p_lngCod)
{
    const auto item = buscarPorPosicion(p_Lista, p_strColumna, p_strTexto);
    if (!item)
        return false;
    // Set before the code is converted: an item whose code is 0, or can't be converted, leaves the
    // text marked correct although the look-up as a whole fails.
    p_booCorrecta = true;
    p_lngCod = rt::CLng(item->item("CODIGO"));
    return p_lngCod != 0;
}

// The limit of an amount of that many digits, the last two of them decimals.
rt::Currency limiteImporte(std::int32_t p_lngDigitos)
{
    // Checked before the loop, so no more than 18 nines are built, which a 64-bit integer can
    // hold. Five digits give 99999 / 100 = 999.99; with 0 digits the loop doesn't run and the
    // limit is 0.
    if (p_lngDigitos > MaximoDigitosImporte)
        rt::raise(rt::err::Overflow);
    std::int64_t nueves = 0;
    for (int i = 0; i < p_lngDigitos; ++i)
        nueves = nueves * 10 + 9;
    return rt::Currency::fromLong(nueves) / rt::Currency::fromLong(100);
}

rt::Currency absoluto(rt::Currency p_cur) { return p_cur < rt::Currency() ? -p_cur : p_cur; }

}  // namespace

// Starts with a manager of its own, so reads work on an existing object before booInicializar puts
// the caller's in its place.
clsGesVal110::clsGesVal110() : goGestorObjetos(std::make_shared<clsgestorObjetos>()) {}

// ---- conventions ---------------------------------------------------------------------

void clsGesVal110::Paso(const QString& p_strTitulo, bool& p_booCorrecto, const std::function<void()>& p_paso)
{
    // The flag is only ever cleared here. Several steps can therefore share one flag, and a later
    // success doesn't hide an earlier failure.
    if (!rt::trapStep(p_strTitulo, p_paso))
        p_booCorrecto = false;
}

void clsGesVal110::AgregarError(const ListaErrores& p_objListaErrores, std::int32_t p_lngCodigo,
                                const QString& p_strObjeto, const QString& p_strCampo, const QString& p_strValor,
                                bool& p_booCorrecto)
{
    // Cleared before the list is checked, so a finding still fails the validation when there is no
    // list to hold it. The error raised then ends the step that called.
    p_booCorrecto = false;
    if (!p_objListaErrores)
        rt::raise(rt::err::ObjectNotSet);
    p_objListaErrores->booAgregarError(p_lngCodigo, p_strObjeto, 0, p_strCampo, QString(), 0, 0, p_strValor);
}

// p_varInicial is both the default and the required type. A value of another type is not converted
// but replaced by the default: a number stored as text and read through lngLeer gives 0. This is
// why the typed readers below can take the value out directly.
rt::Variant clsGesVal110::varLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                                  const rt::CollectionPtr& p_colDatos, const rt::Variant& p_varInicial) const
{
    rt::Variant valor = p_varInicial;
    requerida(goGestorObjetos)->RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_colDatos);
    return valor.type() == p_varInicial.type() ? valor : p_varInicial;
}

QString clsGesVal110::strLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                              const rt::CollectionPtr& p_colDatos) const
{
    return varLeer(p_strObjeto, p_strPropiedad, p_colDatos, QString()).stringValue();
}

std::int32_t clsGesVal110::lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const rt::CollectionPtr& p_colDatos) const
{
    return varLeer(p_strObjeto, p_strPropiedad, p_colDatos, std::int32_t(0)).longValue();
}

rt::Currency clsGesVal110::curLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const rt::CollectionPtr& p_colDatos) const
{
    return varLeer(p_strObjeto, p_strPropiedad, p_colDatos, rt::Currency()).currencyValue();
}

// Raises an error when the lists were not supplied or the named item is no collection; callers use
// it inside a step, where the error becomes a failed check.
rt::CollectionPtr clsGesVal110::colLista(const QString& p_strNombre) const
{
    return coleccion(requerida(colListas)->item(p_strNombre));
}

// ---- set-up ----------------------------------------------------------------------------

bool clsGesVal110::booInicializar(const std::shared_ptr<clsgestorObjetos>& p_GesObj, const QString& p_strObjDeclarante,
                                  const QString& p_strObjDeclaracion, const QString& p_strObjTitulo,
                                  const rt::CollectionPtr& p_Listas)
{
    // The arguments are stored without any check, and the result is always True. A null manager or
    // null lists show only later, as error 91 inside the step that needs them. The language used
    // by the look-ups, strIdioma, is not set here.
    goGestorObjetos = p_GesObj;
    colListas = p_Listas;
    strOBJ_DECLARANTE = p_strObjDeclarante;
    strOBJ_DECLARACION = p_strObjDeclaracion;
    strOBJ_TITULO = p_strObjTitulo;
    return true;
}

// ---- mandatory data ------------------------------------------------------------------

bool clsGesVal110::booValidarObligatorios(const QString& p_strObjeto, const rt::CollectionPtr& p_colDatos,
                                          const ListaErrores& p_objListaErrores)
{
    bool correcto = true;
    Paso(TituloObligatorios, correcto, [&] {
        auto propiedades = rt::Collection::create();
        requerida(goGestorObjetos)->ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const rt::Variant& nombre : *propiedades) {
            const QString propiedad = rt::CStr(nombre);
            if (goGestorObjetos->booErrorDatoObligatorio(p_strObjeto, propiedad, p_colDatos)) {
                AgregarError(p_objListaErrores, 1, p_strObjeto, propiedad, QString(), correcto);
                // Leaves the step at the first missing property, so one call reports at most one
                // error of code 1.
                return;
            }
        }
    });
    return correcto;
}

// ---- declarant -----------------------------------------------------------------------

bool clsGesVal110::booValidarDeclarante(const rt::CollectionPtr& p_colDatos, const ListaErrores& p_objListaErrores)
{
    const QString& objeto = strOBJ_DECLARANTE;
    // The result is only the starting value of the flag: the steps below run even when mandatory
    // data is missing, so that the caller gets their errors as well.
    bool correcto = booValidarObligatorios(objeto, p_colDatos, p_objListaErrores);
    const auto leer = [&](const char* p_strPropiedad) { return strLeer(objeto, p_strPropiedad, p_colDatos); };
    // Adds an error and clears the flag but doesn't leave the step; where the rest of a step must
    // be skipped, a return follows the call.
    const auto error = [&](std::int32_t p_lngCodigo, const QString& p_strCampo, const QString& p_strValor) {
        AgregarError(p_objListaErrores, p_lngCodigo, objeto, p_strCampo, p_strValor, correcto);
    };

    // Kept outside the steps because the name check depends on them. If the NIF step breaks off
    // early both stay False, and the name is judged by the strictest rule.
    bool juridica = false;
    bool extranjera = false;
    Paso(TituloDeclarante, correcto, [&] {
        const QString nif = leer("NIF");
        clsValNIF validador;
        validador.setStrValor(nif);
        if (!validador.booVal_Correcto())
            error(7, QStringLiteral("NIF"), nif);
        else
            juridica = validador.booPJ();
        // Read whether or not the NIF is correct, unlike juridica, which is set only for a correct
        // one.
        extranjera = validador.booPFExtranjeroConNie() || validador.booPFExtranjeroConNieNoResidente() ||
                     validador.booPFExtranjeroSinNie();
    });

    Paso(TituloDeclarante, correcto, [&] {
        const QString nombre = leer("NOMBRE");
        rt::Collection partes;
        // Trimmed first: a leading blank would count as an empty word.
        ZRG_STR::DescomponerCadena(rt::Trim(nombre), QStringLiteral(" "), partes, 0, true, false);
        const int n = partes.count();
        // The number of words needed depends on the NIF: one is enough for juridica, two for
        // extranjera, and three for the rest. "ANA RUIZ" therefore passes with a foreigner's NIF
        // and gives error 3 with another personal one.
        if (n == 0 || (n == 1 && !juridica) || (n == 2 && !juridica && !extranjera))
            error(3, QStringLiteral("NOMBRE"), nombre);
    });

    Paso(TituloDeclarante, correcto, [&] {
        static const char* const Domicilio[] = {"CALLE", "SIGLAS", "PORTAL", "LETRA",     "ESCALERA",
                                                "PISO",  "MANO",   "CP",     "PROVINCIA", "MUNICIPIO"};
        static const char* const Obligados[] = {"SIGLAS", "CALLE", "PROVINCIA", "MUNICIPIO", "CP"};
        rt::Collection textos;
        bool empezado = false;
        // All ten parts are read before anything is judged, because a single filled part, even an
        // optional one such as PISO, makes the five in Obligados mandatory. The texts are kept by
        // name for the second loop.
        for (const char* propiedad : Domicilio) {
            const QString texto = leer(propiedad);
            empezado = empezado || !blanco(texto);
            textos.add(texto, QString::fromLatin1(propiedad));
        }
        if (!empezado)
            return;
        // Each missing part gets its own error 2. An address with only CALLE filled gives four, in
        // the order SIGLAS, PROVINCIA, MUNICIPIO, CP.
        for (const char* propiedad : Obligados) {
            const QString texto = textos.item(QString::fromLatin1(propiedad)).stringValue();
            if (blanco(texto))
                error(2, QString::fromLatin1(propiedad), texto);
        }
    });

    Paso(TituloDeclarante, correcto, [&] {
        const QString provincia = leer("PROVINCIA");
        // A blank province is left to the address step, which reports it when the address has been
        // started.
        if (blanco(provincia))
            return;
        bool encontrada = false;
        std::int32_t codigo = 0;
        if (!booValidarProvincia(colLista(QStringLiteral("PROVINCIAS")), provincia, encontrada, strIdioma, codigo)) {
            error(13, QStringLiteral("PROVINCIA"), provincia);
            return;
        }
        // The code found is not 0 at this point, and lngLeer gives 0 for a value that isn't a
        // Long, so a PRO_COD that was not filled in ends as error 14.
        const std::int32_t proCod = lngLeer(objeto, QStringLiteral("PRO_COD"), p_colDatos);
        if (proCod != codigo)
            error(14, QStringLiteral("PRO_COD"), QString::number(proCod));
    });

    Paso(TituloDeclarante, correcto, [&] {
        const QString cp = rt::Trim(leer("CP"));
        // booValidarCodigoPostal adds its own error 19, so only the flag is cleared here; calling
        // error as well would report the same fault twice.
        if (!cp.isEmpty() && !booValidarCodigoPostal(cp, colLista(QStringLiteral("PROVINCIAS")), p_objListaErrores))
            correcto = false;
    });

    Paso(TituloDeclarante, correcto, [&] {
        const QString siglas = rt::Trim(leer("SIGLAS"));
        if (!siglas.isEmpty() && !booValidarSiglas(colLista(QStringLiteral("SIGLAS")), siglas))
            error(15, QStringLiteral("SIGLAS"), siglas);
    });

    Paso(TituloDeclarante, correcto, [&] {
        // There is no test for blank here, unlike in the steps above: an empty section is looked
        // up like any other and gives error 16 if the list has no such code.
        const QString seccion = leer("ACT_CLA");
        const QString epigrafe = leer("ACT_EPI");
        bool encontrada = false;
        QString codigo;
        if (!booValidarSeccion(colLista(QStringLiteral("SECCIONES")), seccion, encontrada, strIdioma, codigo)) {
            error(16, QStringLiteral("ACT_CLA"), seccion);
            return;
        }
        // Section 0 has no list of its own and accepts the single value "00000".
        if (seccion == QLatin1String("0") && epigrafe != QLatin1String("00000"))
            error(17, QStringLiteral("ACT_EPI"), epigrafe);
        // Only sections 1 to 3 have their epigraph looked up, each in its own list: section "2"
        // uses LISTA_EPIGRAFES_2. The comparison is by text, so "02" would not match. The epigraph
        // of a section above 3 is not checked.
        for (int i = 1; i <= 3; ++i) {
            if (seccion != QString::number(i))
                continue;
            std::int32_t numero = 0;
            if (!booValidarEpigrafe(colLista(QStringLiteral("LISTA_EPIGRAFES_") + seccion), epigrafe, encontrada,
                                    strIdioma, numero))
                error(17, QStringLiteral("ACT_EPI"), epigrafe);
            break;
        }
    });

    Paso(TituloDeclarante, correcto, [&] {
        static const char* const Partes[] = {"ENTIDAD", "SUCURSAL", "DC", "CUENTA"};
        QString texto[4];
        for (int i = 0; i < 4; ++i)
            texto[i] = leer(Partes[i]);
        // Bank details are optional as a whole: four blank parts pass, but one filled part makes
        // the account subject to the full check.
        if (blanco(texto[0]) && blanco(texto[1]) && blanco(texto[2]) && blanco(texto[3]))
            return;
        clsValBanco banco;
        banco.setStrCuenta(texto[3]);
        banco.setStrDC(texto[2]);
        banco.setStrEntidad(texto[0]);
        banco.setStrSucursal(texto[1]);
        if (banco.booValidar())
            return;
        // The error names the first part, in the order of Partes, that is blank or holds something
        // other than digits. When all four are plain numbers the fault lies in how they fit
        // together, and DC is named.
        QString campo = QStringLiteral("DC");
        for (int i = 0; i < 4; ++i)
            if (blanco(texto[i]) || !booSoloNumeros(texto[i])) {
                campo = QString::fromLatin1(Partes[i]);
                break;
            }
        error(9, campo, QString());
    });
    return correcto;
}

// Accepts just the characters 0 to 9, not digits of other scripts. An empty text gives True, so
// callers must test for blank themselves.
bool clsGesVal110::booSoloNumeros(const QString& p_strCadena)
{
    for (const QChar c : p_strCadena)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// True needs both a province that matches and no trapped error. On failure error 19 is added here,
// against the declarant's CP and with the text as it was passed, untrimmed.
bool clsGesVal110::booValidarCodigoPostal(const QString& p_strCod, const rt::CollectionPtr& p_Lista,
                                          const ListaErrores& p_objListaErrores)
{
    bool correcto = true;
    bool encontrado = false;
    Paso(TituloCodigoPostal, correcto, [&] {
        const QString cp = rt::Trim(p_strCod);
        // A text shorter than five leaves the step with encontrado still False, so the next step
        // reports it like an unknown prefix.
        if (cp.size() < 5)
            return;
        const QString prefijo = cp.left(2);
        const int n = requerida(p_Lista)->count();
        // The list must have the keys K_1 to K_n without gaps, as the walk goes by key; a missing
        // one raises an error and ends the search.
        for (int i = 1; i <= n && !encontrado; ++i) {
            QString codigo = rt::CStr(coleccion(p_Lista->item(clave(i)))->item("CODIGO"));
            // A one-digit code gets a leading zero to compare with the two-character prefix: code
            // 1 becomes "01" and matches 01005.
            if (codigo.size() == 1)
                codigo.prepend(u'0');
            encontrado = codigo == prefijo;
        }
    });
    // A step of its own, so that error 19 is also added when the search broke off with an error,
    // for instance without a province list.
    Paso(TituloCodigoPostal, correcto, [&] {
        if (!encontrado)
            AgregarError(p_objListaErrores, 19, strOBJ_DECLARANTE, QStringLiteral("CP"), p_strCod, correcto);
    });
    return correcto && encontrado;
}

// ---- look-ups --------------------------------------------------------------------------

bool clsGesVal110::booValidarSiglas(const rt::CollectionPtr& p_colSiglas, const QString& p_strCod)
{
    // Goes straight to the item by its key, "K_" plus the code, instead of walking the list. The
    // item counts only if its DES_CAS has text, whatever the language in use. A null list or a
    // raised error gives False.
    try {
        const QString key = QStringLiteral("K_") + p_strCod;
        return p_colSiglas && p_colSiglas->contains(key) &&
               !rt::CStr(coleccion(p_colSiglas->item(key))->item("DES_CAS")).isEmpty();
    } catch (const rt::Error&) {
        return false;
    }
}

// The first item with the name decides, even if its code is 0: then p_booCorrecta is True and the
// result False. p_lngCod is written only when the name is found; otherwise it keeps the caller's
// value. Like the postal code search, it walks the keys K_1 to K_n.
bool clsGesVal110::booValidarProvincia(const rt::CollectionPtr& p_colProvincias, const QString& p_strProv,
                                       bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod)
{
    try {
        p_booCorrecta = false;
        const QString columna = columnaDescripcion(p_strIdioma);
        if (columna.isEmpty())
            return false;
        const int n = requerida(p_colProvincias)->count();
        for (int i = 1; i <= n; ++i) {
            const auto item = coleccion(p_colProvincias->item(clave(i)));
            if (rt::CStr(item->item(columna)) == p_strProv) {
                p_booCorrecta = true;
                p_lngCod = rt::CLng(item->item("CODIGO"));
                return p_lngCod != 0;
            }
        }
        return false;
    } catch (const rt::Error&) {
        return false;
    }
}

// Walks the list by position, so its keys don't matter, and sets p_lngCod to 0 before searching. A
// language other than "C" and "E" has no column and gives False without a search.
bool clsGesVal110::booValidarMunicipio(const rt::CollectionPtr& p_colMunicipio, const QString& p_strMunicipio,
                                       bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod)
{
    try {
        p_booCorrecta = false;
        p_lngCod = 0;
        const QString columna = columnaDescripcion(p_strIdioma);
        return !columna.isEmpty() &&
               booCodigoEncontrado(p_colMunicipio, columna, p_strMunicipio, p_booCorrecta, p_lngCod);
    } catch (const rt::Error&) {
        return false;
    }
}

// Compares with the CODIGO column as text but returns the code as a number, and a code of 0 counts
// as not valid. The language plays no part, as codes are the same in both.
bool clsGesVal110::booValidarEpigrafe(const rt::CollectionPtr& p_colEpigrafes, const QString& p_strEpigrafe,
                                      bool& p_booCorrecta, const QString& /*p_strIdioma*/, std::int32_t& p_lngCod)
{
    try {
        p_booCorrecta = false;
        p_lngCod = 0;
        return booCodigoEncontrado(p_colEpigrafes, QStringLiteral("CODIGO"), p_strEpigrafe, p_booCorrecta, p_lngCod);
    } catch (const rt::Error&) {
        return false;
    }
}

// The code goes back as text and only has to be non-empty, so section "0" is accepted; the numeric
// test used for epigraphs would refuse it.
bool clsGesVal110::booValidarSeccion(const rt::CollectionPtr& p_colSecciones, const QString& p_strSeccion,
                                     bool& p_booCorrecta, const QString& /*p_strIdioma*/, QString& p_strCod)
{
    try {
        p_booCorrecta = false;
        p_strCod.clear();
        const auto item = buscarPorPosicion(p_colSecciones, QStringLiteral("CODIGO"), p_strSeccion);
        if (!item)
            return false;
        p_booCorrecta = true;
        p_strCod = rt::CStr(item->item("CODIGO"));
        return !p_strCod.isEmpty();
    } catch (const rt::Error&) {
        return false;
    }
}

// ---- return ----------------------------------------------------------------------------

bool clsGesVal110::booValidarDeclaracion(const rt::CollectionPtr& p_colDatos, const ListaErrores& p_objListaErrores)
{
    // Each part has its own flag because its result is assigned, not combined: with one shared
    // flag a later True would wipe out an earlier False. All three parts run whatever the others
    // give, and correcto catches an error that escapes from one of them.
    bool correcto = true;
    bool obligatorios = true;
    bool importes = true;
    bool filas = true;
    Paso(TituloDeclaracion, correcto,
         [&] { obligatorios = booValidarObligatorios(strOBJ_DECLARACION, p_colDatos, p_objListaErrores); });
    Paso(TituloDeclaracion, correcto,
         [&] { importes = booValidarImportes(strOBJ_DECLARACION, p_colDatos, p_objListaErrores); });
    Paso(TituloDeclaracion, correcto,
         [&] { filas = booValidarFilas(strOBJ_DECLARACION, p_colDatos, p_objListaErrores); });
    return correcto && obligatorios && importes && filas;
}

bool clsGesVal110::booValidarImportes(const QString& p_strObjeto, const rt::CollectionPtr& p_colDatos,
                                      const ListaErrores& p_objListaErrores)
{
    bool correcto = true;
    Paso(TituloObligatorios, correcto, [&] {
        auto propiedades = rt::Collection::create();
        requerida(goGestorObjetos)->ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const rt::Variant& nombre : *propiedades) {
            const QString propiedad = rt::CStr(nombre);
            if (goGestorObjetos->strTipoDato(p_strObjeto, propiedad) != TipoImporte)
                continue;
            // The number the manager holds for the property is its count of digits, decimals
            // included: with 5 the largest amount accepted is 999.99.
            const rt::Currency limite = limiteImporte(goGestorObjetos->lngNumero(p_strObjeto, propiedad));
            const rt::Currency importe = curLeer(p_strObjeto, propiedad, p_colDatos);
            // The sign is dropped, so -1000.00 exceeds a limit of 999.99 just as 1000.00 does. The
            // step ends at the first such amount, leaving any later ones unreported.
            if (absoluto(importe) > limite) {
                AgregarError(p_objListaErrores, 18, p_strObjeto, propiedad, rt::CStr(importe), correcto);
                return;
            }
        }
    });
    return correcto;
}

// Checks the rows of boxes one by one, then that at least one row is filled, and last the rules on
// single boxes. Unlike the checks of mandatory data and amounts, it doesn't stop at the first
// error.
bool clsGesVal110::booValidarFilas(const QString& p_strObjeto, const rt::CollectionPtr& p_colDatos,
                                   const ListaErrores& p_objListaErrores)
{
    bool correcto = true;
    bool rellena = false;
    const auto error = [&](std::int32_t p_lngCodigo, int p_intCasilla) {
        AgregarError(p_objListaErrores, p_lngCodigo, p_strObjeto, casilla(p_intCasilla), QString(), correcto);
    };
    // The boxes of one row: recipients, amounts paid, tax withheld. Each row is read into
    // fresh variables, so a box that cannot be read counts 0.
    struct Fila {
        int intPerceptores, intImporte, intRetenciones;
        std::int32_t perceptores = 0;
        rt::Currency importe, retenciones;
    };
    const auto leerFila = [&](Fila& f) {
        // The three reads share a step: if one raises, the boxes after it in the row keep their 0
        // and the row is still checked with what was read.
        Paso(TituloFilas, correcto, [&] {
            f.perceptores = lngLeer(p_strObjeto, casilla(f.intPerceptores), p_colDatos);
            f.importe = curLeer(p_strObjeto, casilla(f.intImporte), p_colDatos);
            f.retenciones = curLeer(p_strObjeto, casilla(f.intRetenciones), p_colDatos);
        });
    };
    const auto comprobarFila = [&](const Fila& f) {
        Paso(TituloFilas, correcto, [&] {
            const rt::Currency cero;
            if (f.perceptores != 0 || f.importe != cero || f.retenciones != cero)
                rellena = true;
            // The four rules are independent, so one row can break several. With no recipients,
            // nothing paid and 10 withheld it gives 103 and also 105, since 10 is not below 0.
            // Withholding equal to the amount paid is already error 105.
            if (f.importe == cero && f.perceptores > 0)
                error(101, f.intImporte);
            if (f.importe > cero && f.perceptores == 0)
                error(102, f.intPerceptores);
            if (f.importe == cero && f.perceptores == 0 && f.retenciones > cero)
                error(103, f.intPerceptores);
            if (f.retenciones >= f.importe && f.retenciones > cero)
                error(105, f.intRetenciones);
        });
    };
    // The last row is read first and checked last.
    Fila ultima{50, 51, 52, 0, {}, {}};
    leerFila(ultima);
    for (int i = 1; i <= 11; ++i) {
        // Recipients, amounts and withholdings lie in blocks of eleven boxes: row 1 uses 1, 12 and
        // 23, and row 11 uses 11, 22 and 33. The last row, set up above, lies outside this pattern
        // in 50 to 52.
        Fila fila{i, i + 11, i + 22, 0, {}, {}};
        leerFila(fila);
        comprobarFila(fila);
    }
    comprobarFila(ultima);
    Paso(TituloFilas, correcto, [&] {
        // Must come after the last row has been checked, because that row alone may be the one
        // filled. The error is placed on the first box.
        if (!rellena)
            error(100, 1);
    });
    Paso(TituloFilas, correcto, [&] {
        if (curLeer(p_strObjeto, casilla(39), p_colDatos) < rt::Currency())
            error(106, 38);
    });
    Paso(TituloFilas, correcto, [&] {
        const rt::Currency retenciones = curLeer(p_strObjeto, casilla(36), p_colDatos);
        const rt::Currency recargo = curLeer(p_strObjeto, casilla(37), p_colDatos);
        // A surcharge of 0 means none was declared, and the minimum doesn't apply.
        if (recargo == rt::Currency())
            return;
        // Five per cent in double precision, held as an amount of four decimals, then
        // rounded to two.
        const rt::Currency minimo = FuncConversionYColecciones::curRedondear(
            rt::Currency::fromDouble(retenciones.toDouble() / 100 * 5), 2);
        // With 1234.56 in box 36, five per cent is 61.728 and the minimum 61.73: a surcharge of
        // 61.72 gives error 104 and one of 61.73 passes.
        if (recargo < minimo)
            error(104, 37);
    });
    return correcto;
}

// ---- result tree and message texts -----------------------------------------------------

bool clsGesVal110::booValidarModelo110(const rt::CollectionPtr& p_colDatos, rt::CollectionPtr& p_colErrores,
                                       const QString& /*p_strIdioma*/,
                                       const std::shared_ptr<clsGestorErrores>& p_objGestorErrores)
{
    bool correcto = true;
    // Replaced before the first step, so the caller gets a new tree even when the data can't be
    // read; whatever the variable pointed to is let go.
    p_colErrores = rt::Collection::create();
    // The order matters: booExistenErrores looks for the errors at position 3 of each entry.
    const auto entrada = [](const QString& p_str1, const QString& p_str2, const rt::CollectionPtr& p_errores) {
        auto col = rt::Collection::create();
        col->add(p_str1);
        col->add(p_str2);
        col->add(p_errores);
        return col;
    };
    const auto nuevaLista = [&] {
        return p_objGestorErrores ? p_objGestorErrores->objCrearListaErrores() : std::make_shared<clsListaErrores>();
    };
    Paso(QStringLiteral("booValidarModelo110"), correcto, [&] {
        const auto declarante = coleccion(requerida(p_colDatos)->item(strOBJ_DECLARANTE));
        const QString nombre = strLeer(strOBJ_DECLARANTE, QStringLiteral("NOMBRE"), declarante);
        // The title entry carries an empty error list, not a missing one, so that it can be read
        // like the other entries.
        p_colErrores->add(entrada(strObtenerMsg(1) + QStringLiteral("110"), strObtenerMsg(2) + nombre,
                                  rt::Collection::create()),
                          strOBJ_TITULO);
        const auto errores = nuevaLista();
        correcto = booValidarDeclarante(declarante, errores);
        // Added before the result is tested, so the tree shows the declarant's errors even when
        // the validation stops there. In that case it has no entry for the return.
        p_colErrores->add(entrada(strObtenerMsg(3), nombre, errores->colErrores), strOBJ_DECLARANTE);
        if (!correcto)
            return;
        const auto erroresDeclaracion = nuevaLista();
        correcto = booValidarDeclaracion(coleccion(p_colDatos->item(strOBJ_DECLARACION)), erroresDeclaracion);
        p_colErrores->add(entrada(strObtenerMsg(5), QString(), erroresDeclaracion->colErrores), strOBJ_DECLARACION);
    });
    return correcto;
}

// Stops at the first entry with errors. A null tree or a malformed entry ends the step with False,
// and a validation that broke off may leave no error in its tree, so the result of
// booValidarModelo110 has to be looked at too.
bool clsGesVal110::booExistenErrores(const rt::CollectionPtr& p_colErrores)
{
    bool correcto = true;
    bool existen = false;
    Paso(QStringLiteral("Existen Errores"), correcto, [&] {
        for (const rt::Variant& entrada : *requerida(p_colErrores))
            if (coleccion(coleccion(entrada)->item(3))->count() > 0) {
                existen = true;
                return;
            }
    });
    return existen;
}

// strObtenerMsg finds only texts stored under "K_" plus a number, so "K_1" is the key for message
// 1. A failure while adding is trapped, and the caller isn't told.
void clsGesVal110::AgregarMsg(const QString& p_strValor, const QString& p_strKey)
{
    bool correcto = true;
    Paso(QStringLiteral("Agregar mensaje al Gestor de Validaciones"), correcto,
         [&] { m_colMensajes.add(p_strValor, p_strKey); });
}

void clsGesVal110::VaciarMsg()
{
    bool correcto = true;
    Paso(QStringLiteral("Vaciar los mensajes del Gestor de Validaciones"), correcto, [&] { m_colMensajes.clear(); });
}

// A message that was not added gives an empty text instead of an error, so the tree is still
// built, only with shorter titles.
QString clsGesVal110::strObtenerMsg(std::int32_t p_lngNumero) const
{
    const QString key = clave(p_lngNumero);
    return m_colMensajes.contains(key) ? rt::CStr(m_colMensajes.item(key)) : QString();
}
