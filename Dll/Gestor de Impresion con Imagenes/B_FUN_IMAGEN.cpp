/*
 * Builds the pages of a print job in memory, writes them to a text file of one-line records and
 * loads them back. A file begins with a DOC record; each page is a PAG record followed by its CAM
 * records, one per field. Pages, fields and properties are nested collections, and
 * booGenerarRegistro and colObtenerValoresRegistro are the two directions between such a list and
 * its line. Pages are read in sequence with colCargarPagina, or singly through the byte positions
 * that colCargarIndicePaginas stores. Creating, writing and loading run inside rt::trap with
 * false, null or empty text as the fall-back result.
 */
#include "B_FUN_IMAGEN.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;

namespace B_FUN_IMAGEN {

namespace {

// These texts are the keys under which the collections are both built and read, so the two sides
// must use the same constants.
const QString PROPIEDAD = QStringLiteral("PROPIEDAD");
const QString DESCRIPCION_PROPIEDAD = QStringLiteral("DESCRIPCION_PROPIEDAD");
const QString VALOR = QStringLiteral("VALOR");
const QString CAMPOS = QStringLiteral("CAMPOS");
const QString PROPIEDADES = QStringLiteral("PROPIEDADES");

// A property of a list: its name, which is also its key, and its description.
struct Propiedad {
    QString nombre;
    QString descripcion;
};
using Propiedades = std::vector<Propiedad>;

// The names and descriptions of a list of properties, made into texts once a run: a list
// is made for every field laid out or read back.
Propiedades textos(std::initializer_list<std::pair<const char*, const char*>> p_Propiedades)
{
    Propiedades propiedades;
    // The descriptions hold accented letters and are decoded as UTF-8; the names are plain ASCII,
    // for which Latin-1 is enough.
    for (const auto& [nombre, descripcion] : p_Propiedades)
        propiedades.push_back({QString::fromLatin1(nombre), QString::fromUtf8(descripcion)});
    return propiedades;
}

// A property is itself a collection of three keyed items. VALOR goes in last, which lets
// setStrPropiedadObjeto replace it without changing the order of the items.
CollectionPtr colPropiedadConValor(const Propiedad& p_Propiedad, const QString& p_strValor)
{
    auto propiedad = Collection::create();
    propiedad->add(p_Propiedad.nombre, PROPIEDAD);
    propiedad->add(p_Propiedad.descripcion, DESCRIPCION_PROPIEDAD);
    propiedad->add(p_strValor, VALOR);
    return propiedad;
}

// The list of the properties, each with its value or "": the names are upper-case
// keys of their own and none repeats.
CollectionPtr colLista(const Propiedades& p_Propiedades, std::initializer_list<QString> p_Valores = {})
{
    auto lista = Collection::create();
    // Values are matched to properties by position, and properties beyond the last value get empty
    // text.
    auto valor = p_Valores.begin();
    for (const Propiedad& propiedad : p_Propiedades)
        lista->add(colPropiedadConValor(propiedad, valor != p_Valores.end() ? *valor++ : QString()), propiedad.nombre);
    return lista;
}

// The order here is the order of the values that AgregarCampo passes and of the properties in a
// CAM record. The property named VALOR is a full property, whose own content is again under the
// inner key VALOR.
const Propiedades& propiedadesCAM()
{
    static const Propiedades propiedades = textos({{"PX", "Posición horizontal"},
                                                   {"PY", "Posición vertical"},
                                                   {"VALOR", "Valor"},
                                                   {"TIPO", "Tipo de valor"}});
    return propiedades;
}

// Finds a property without regard to case or outer blanks. A null list and an unknown name both
// show the box and give null, which the callers have to test.
CollectionPtr colPropiedad(const CollectionPtr& p_colLista, const QString& p_strNombre)
{
    const QString strClave = rt::UCase(rt::Trim(p_strNombre));
    const CollectionPtr propiedad = p_colLista ? p_colLista->object<Collection>(strClave) : nullptr;
    if (!propiedad)
        rt::MsgBox(QStringLiteral("No se encontró la propiedad '") + p_strNombre + QStringLiteral("'."), rt::vbOKOnly);
    return propiedad;
}

// Gives null after its own box, and the page functions then stop, so a page without properties
// does not also show the box of a missing property.
CollectionPtr colPropiedadesDe(const CollectionPtr& p_colPagina)
{
    const CollectionPtr propiedades = p_colPagina ? p_colPagina->object<Collection>(PROPIEDADES) : nullptr;
    if (!propiedades)
        rt::MsgBox(QStringLiteral("No se encontró la lista de propiedades de la página."), rt::vbOKOnly);
    return propiedades;
}

void EscribirLinea(QFile& p_Fichero, const QString& p_strLinea)
{
    // The line ending is written out because the files are not opened in text mode. Bytes on disk
    // are then exactly these, which the stored record positions rely on.
    const QByteArray bytes = rt::toCp1252(p_strLinea) + "\r\n";
    // Catches a short write as well as the -1 of a failed one.
    if (p_Fichero.write(bytes) != bytes.size())
        rt::raise(rt::err::DeviceIO);
}

}  // namespace

// The handle is shared, and the file closes when its last holder lets go. A failed open raises
// instead of returning null, so callers need no test.
FicheroImagen AbrirLectura(const QString& p_strRuta)
{
    auto fichero = std::make_shared<QFile>(win::resolvePath(p_strRuta));
    if (!fichero->open(QIODevice::ReadOnly))
        rt::raiseOpenError(fichero->fileName(), rt::OpenFor::Reading);
    return fichero;
}

// Returns false only at the end of the file and then leaves p_strLinea as it was. A blank line
// gives true with empty text, so loops go on past it.
bool booLeerLinea(QFile& p_Fichero, QString& p_strLinea)
{
    if (p_Fichero.atEnd())
        return false;
    QByteArray bytes = p_Fichero.readLine();
    // Removes the line ending in whatever form it has, so files with "\n" alone and a last line
    // without an ending are read too.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    p_strLinea = rt::fromCp1252(bytes);
    return true;
}

QString strVersionLibreria()
{
    return QStringLiteral("%1.%2.%3").arg(VERSION_MAJOR).arg(VERSION_MINOR).arg(VERSION_REVISION);
}

namespace {

// Adds the property under its key, with the box of a key already present.
void AgregarPropiedadConClave(rt::Collection& p_colLista, const QString& p_strNombre, const QString& p_strDescripcion,
                              const QString& p_strValor, const QString& p_strClave)
{
    // The trap surrounds this one addition, so a name repeated in a record costs that property and
    // not the whole list being read.
    rt::trapStep(QStringLiteral("AgregarPropiedad"), [&] {
        auto propiedad = Collection::create();
        propiedad->add(p_strNombre, PROPIEDAD);
        propiedad->add(p_strDescripcion, DESCRIPCION_PROPIEDAD);
        propiedad->add(p_strValor, VALOR);
        p_colLista.add(propiedad, p_strClave);
    });
}

}  // namespace

void AgregarPropiedad(rt::Collection& p_colLista, const QString& p_strNombre, const QString& p_strDescripcion,
                      const QString& p_strValor)
{
    // The key is formed exactly as colPropiedad forms it for the search: " seek " is stored and
    // found as "SEEK".
    AgregarPropiedadConClave(p_colLista, p_strNombre, p_strDescripcion, p_strValor, rt::UCase(rt::Trim(p_strNombre)));
}

CollectionPtr colPropiedadesDOC()
{
    // The static part holds just the texts. The collection is made anew at each call, so setting a
    // value in one document does not show in another.
    static const Propiedades propiedades = textos({{"CODIGO_APLICACION", "Código de la aplicación"},
                                                   {"VERSION_APLICACION", "Versión de la aplicación"},
                                                   {"VERSION_LIBRERIA", "Versión de la librería de impresión"},
                                                   {"TIPO_EJEMPLAR", "Tipo ejemplar: (I)nt,(A)dmón,(B)orr"},
                                                   {"REFERENCIA", "Referencia del documento"},
                                                   {"FECHA", "Fecha de impresión"},
                                                   {"HORA", "Hora de impresión"}});
    return colLista(propiedades);
}

CollectionPtr colPropiedadesPAG()
{
    // The order of this list is the order in the PAG record of a new page. NUM_CAMPOS need not be
    // set by the caller: booAgregarPagina fills it in.
    static const Propiedades propiedades = textos({{"COD_PAGINA", "Código de la página"},
                                                   {"PREIMPRESO_WMF", "Fichero del preimpreso"},
                                                   {"NUM_CAMPOS", "Número de campos"},
                                                   {"NUM_HOJA", "Número de hoja"},
                                                   {"DESCRIPCION", "Descripción de la página"},
                                                   {"GRUPO", "Grupo del documento"},
                                                   {"ID_CONTENIDO", "Identificador del contenido"},
                                                   {"ORIENTACION", "Orientación: (H)orizontal,(V)ertical"},
                                                   {"ESPECIAL", "Tratamiento especial"}});
    return colLista(propiedades);
}

CollectionPtr colPropiedadesCAM()
{
    return colLista(propiedadesCAM());
}

CollectionPtr colNuevaPagina()
{
    // CAMPOS holds the fields in the order they are added, without keys; PROPIEDADES holds the
    // page's properties by name.
    auto pagina = Collection::create();
    pagina->add(Collection::create(), CAMPOS);
    pagina->add(colPropiedadesPAG(), PROPIEDADES);
    return pagina;
}

QString strPropiedadObjeto(const CollectionPtr& p_colLista, const QString& p_strNombre)
{
    const CollectionPtr propiedad = colPropiedad(p_colLista, p_strNombre);
    // A missing property gives the same empty text as an empty one; the box shown by colPropiedad
    // is the difference.
    return propiedad ? rt::CStr(propiedad->item(VALOR)) : QString();
}

void setStrPropiedadObjeto(const CollectionPtr& p_colLista, const QString& p_strNombre, const QString& p_strValor)
{
    if (const CollectionPtr propiedad = colPropiedad(p_colLista, p_strNombre)) {
        // The item is replaced by removing it and adding it under the same key. The removal must
        // come first, since the key would otherwise be present twice.
        propiedad->remove(VALOR);
        propiedad->add(p_strValor, VALOR);
    }
}

QString strPropiedadPagina(const CollectionPtr& p_colPagina, const QString& p_strNombre)
{
    const CollectionPtr propiedades = colPropiedadesDe(p_colPagina);
    return propiedades ? strPropiedadObjeto(propiedades, p_strNombre) : QString();
}

void setStrPropiedadPagina(const CollectionPtr& p_colPagina, const QString& p_strNombre, const QString& p_strValor)
{
    if (const CollectionPtr propiedades = colPropiedadesDe(p_colPagina))
        setStrPropiedadObjeto(propiedades, p_strNombre, p_strValor);
}

void AgregarCampo(const CollectionPtr& p_colPagina, std::int32_t p_lngX, std::int32_t p_lngY,
                  const QString& p_strValor, const QString& p_strTipo)
{
    rt::trapStep(QStringLiteral("AgregarCampo"), [&] {
        // The errors raised here stay inside trapStep, so the caller gets no result that tells
        // whether the field was added.
        if (!p_colPagina)
            rt::raise(rt::err::ObjectNotSet);
        const CollectionPtr campos = p_colPagina->item(CAMPOS).as<Collection>();
        if (!campos)
            rt::raise(rt::err::ObjectRequired);
        // The coordinates are stored as text like the other values. The four values follow the
        // order of propiedadesCAM: PX, PY, VALOR, TIPO.
        campos->add(colLista(propiedadesCAM(), {QString::number(p_lngX), QString::number(p_lngY), p_strValor, p_strTipo}));
    });
}

bool booIniciarFicheroDOC(FicheroImagen& p_Fichero, const QString& p_strRuta, const CollectionPtr& p_colDOC)
{
    return rt::trap(QStringLiteral("booIniciarFicheroDOC"), false, [&] {
        auto fichero = std::make_shared<QFile>(win::resolvePath(p_strRuta));
        // An existing file is emptied here, before the DOC record is known to be writable.
        if (!fichero->open(QIODevice::WriteOnly | QIODevice::Truncate))
            rt::raiseOpenError(fichero->fileName(), rt::OpenFor::Writing);
        // The caller's handle is replaced only once the open has succeeded. If the DOC record then
        // fails, the result is false but the handle already refers to the new file.
        p_Fichero = fichero;
        return booGenerarRegistro(p_Fichero, QStringLiteral("DOC"), p_colDOC);
    });
}

bool booAgregarPagina(const FicheroImagen& p_Fichero, const CollectionPtr& p_colPagina)
{
    return rt::trap(QStringLiteral("booAgregarPagina"), false, [&] {
        const CollectionPtr campos = p_colPagina ? p_colPagina->object<Collection>(CAMPOS) : nullptr;
        const CollectionPtr propiedades = p_colPagina ? p_colPagina->object<Collection>(PROPIEDADES) : nullptr;
        // An incomplete page gives false without a box and before anything is written.
        if (!campos || !propiedades)
            return false;
        // The count has to be set before the PAG record is written, because colCargarPagina
        // compares it with the CAM records that follow. With 3 fields the record says
        // NUM_CAMPOS='3'. The caller's page keeps the new value.
        setStrPropiedadObjeto(propiedades, QStringLiteral("NUM_CAMPOS"), QString::number(campos->count()));
        if (!booGenerarRegistro(p_Fichero, QStringLiteral("PAG"), propiedades))
            return false;
        bool booCorrecto = true;
        // The &= does not stop at the first failure: the remaining fields are still written and
        // the result stays false.
        for (const rt::Variant& campo : *campos)
            booCorrecto &= booGenerarRegistro(p_Fichero, QStringLiteral("CAM"), campo.as<Collection>());
        return booCorrecto;
    });
}

// Makes one line from a list, in the list's order: a field at 10, 20 with the text "Total" and
// type "T" gives "CAM: PX='10' PY='20' VALOR='Total' TIPO='T'". Descriptions are not written. With
// p_colSalida the line goes to that list instead of the file.
bool booGenerarRegistro(const FicheroImagen& p_Fichero, const QString& p_strTipo, const CollectionPtr& p_colLista,
                        QStringList* p_colSalida)
{
    return rt::trap(QStringLiteral("booGenerarRegistro"), false, [&] {
        if (!p_colLista)
            rt::raise(rt::err::ObjectNotSet);
        QString strLinea;
        strLinea.reserve(160);
        strLinea.append(p_strTipo).append(u':');
        for (const rt::Variant& item : *p_colLista) {
            const auto* propiedad =
                item.isObject() ? dynamic_cast<const Collection*>(item.objectValue().get()) : nullptr;
            if (!propiedad)
                rt::raise(rt::err::ObjectRequired);
            // The value is read first: a list damaged in both gives the value's error.
            const QString strValor = rt::CStr(propiedad->item(VALOR));
            strLinea.append(u' ').append(rt::CStr(propiedad->item(PROPIEDAD))).append(u"='");
            // Marks where the value begins, so that the cleaning below leaves the record's own
            // quotes alone. It swaps one character for one: "D'ORO" becomes "D ORO".
            const qsizetype valor = strLinea.size();
            strLinea.append(strValor);
            // The value's quotes and line breaks would end the record: they become blanks.
            for (qsizetype i = valor; i < strLinea.size(); ++i) {
                const char16_t c = strLinea[i].unicode();
                if (c == u'\'' || c == u'\r' || c == u'\n')
                    strLinea[i] = u' ';
            }
            strLinea.append(u'\'');
        }
        // Tested before the file, so a caller that wants just the text may pass a null file.
        if (p_colSalida) {
            p_colSalida->append(strLinea);
            return true;
        }
        // The line is complete at this point, so an error in the list leaves no half-written
        // record in the file.
        if (!p_Fichero)
            rt::raise(rt::err::BadFileName);
        EscribirLinea(*p_Fichero, strLinea);
        return true;
    });
}

bool booDescomponerRegistroImpresion(const QString& p_strLinea, QString& p_strTipo, QString& p_strResto)
{
    // Both outputs are cleared first, so after a false result they do not hold parts of an earlier
    // line.
    p_strTipo.clear();
    p_strResto.clear();
    // Splits at the first colon, so later ones stay in the values: "CAM: VALOR='10:30'" gives
    // "CAM" and " VALOR='10:30'". A line without a colon, or beginning with one, is no record.
    const int intPosicion = p_strLinea.indexOf(u':');
    if (intPosicion <= 0)
        return false;
    p_strTipo = rt::UCase(rt::Trim(p_strLinea.left(intPosicion)));
    p_strResto = p_strLinea.mid(intPosicion + 1);
    return true;
}

// Reads the name and value pairs of a record back into a list. From " PX='10' PY=''" it takes "
// PX" up to the "=", trims it to "PX", and reads "10" between the quotes; the scan then goes on
// after the closing quote and adds PY with an empty value. Either kind of quote may open a value,
// and the other kind may then appear inside it.
CollectionPtr colObtenerValoresRegistro(const QString& p_strResto)
{
    return rt::trap(QStringLiteral("colObtenerValoresRegistro"), CollectionPtr(), [&] {
        auto lista = Collection::create();
        QString strNombre;
        bool booNormalizado = false;  // the name was trimmed and upper-cased at its "=" and nothing followed
        const qsizetype total = p_strResto.size();
        qsizetype i = 0;
        while (i < total) {
            // The name runs up to an "=", which makes it a key, or up to the quote that opens the value.
            qsizetype j = i;
            while (j < total && p_strResto[j] != u'=' && p_strResto[j] != u'\'' && p_strResto[j] != u'"')
                ++j;
            if (j > i) {
                // The name is added to and not replaced, since it can arrive in pieces: in
                // "A=B='x'" the first "=" leaves "A", "B" joins it, and the value goes to "AB".
                strNombre += QStringView(p_strResto).sliced(i, j - i);
                booNormalizado = false;
            }
            // Text left at the end without a quoted value is dropped.
            if (j == total)
                break;
            if (p_strResto[j] == u'=') {
                strNombre = rt::UCase(rt::Trim(strNombre));
                booNormalizado = true;
                i = j + 1;
                continue;
            }
            // The value ends only at the quote that opened it; a value left open adds nothing.
            const qsizetype cierre = p_strResto.indexOf(p_strResto[j], j + 1);
            // The properties read before the open value are kept and returned.
            if (cierre < 0)
                break;
            const QString strValor = cierre > j + 1 ? p_strResto.sliced(j + 1, cierre - j - 1) : QString();
            // A record carries no descriptions, so the name serves as one. The name is trimmed and
            // upper-cased for the key here only if that was not done at its "=".
            AgregarPropiedadConClave(*lista, strNombre, strNombre, strValor,
                                     booNormalizado ? strNombre : rt::UCase(rt::Trim(strNombre)));
            strNombre.clear();
            booNormalizado = false;
            i = cierre + 1;
        }
        return lista;
    });
}

CollectionPtr colCargarIndicePaginas(const QString& p_strFichero, CollectionPtr& p_colDOC)
{
    // Cleared outside the trap, so the caller does not keep an earlier document's list if the file
    // cannot be opened.
    p_colDOC.reset();
    return rt::trap(QStringLiteral("colCargarIndicePaginas"), CollectionPtr(), [&] {
        const FicheroImagen fichero = AbrirLectura(p_strFichero);
        auto indice = Collection::create();
        QString strLinea, strTipo, strResto;
        // The position is taken before the line is read, so it is the start of the record and not
        // of the next one.
        for (qint64 posicion = fichero->pos(); booLeerLinea(*fichero, strLinea); posicion = fichero->pos()) {
            if (!booDescomponerRegistroImpresion(strLinea, strTipo, strResto))
                continue;
            if (strTipo == u"DOC") {
                // If the file holds several DOC records, the last one read is the one returned.
                p_colDOC = colObtenerValoresRegistro(strResto);
            } else if (strTipo == u"PAG") {
                const CollectionPtr entrada = colObtenerValoresRegistro(strResto);
                if (!entrada) {
                    rt::MsgBox(QStringLiteral("Error al cargar '") + strLinea + QStringLiteral("'."), rt::vbOKOnly);
                    continue;
                }
                // The stored position counts from 1: a record at byte 0 gets "1", and
                // colCargarPagina_PorIndice takes the 1 off again.
                AgregarPropiedad(*entrada, QStringLiteral("SEEK"), QString(), QString::number(posicion + 1));
                const CollectionPtr especial = entrada->item(QStringLiteral("ESPECIAL")).as<Collection>();
                // Pages marked NOIMPRIMIBLE are left out, so an entry's place in the index can
                // differ from the page's place in the file. The comparison is exact, including
                // case.
                if (rt::CStr(especial->item(VALOR)) != u"NOIMPRIMIBLE")
                    indice->add(entrada);
            }
        }
        return indice;
    });
}

CollectionPtr colCargarPagina_PorIndice(const QString& p_strFichero, const CollectionPtr& p_colEntrada)
{
    return rt::trap(QStringLiteral("colCargarPagina_PorIndice"), CollectionPtr(), [&] {
        const FicheroImagen fichero = AbrirLectura(p_strFichero);
        const QString strSeek = rt::CStr(p_colEntrada->item(QStringLiteral("SEEK")).as<Collection>()->item(VALOR));
        // Text that is not a number reads as 0, which the test below refuses together with
        // negative positions.
        const qint64 posicion = rt::CLng(rt::Val(strSeek));
        if (posicion < 1 || !fichero->seek(posicion - 1))
            rt::raise(rt::err::BadRecordNumber);
        // The file now stands at the PAG record, and colCargarPagina reads from there to the next
        // PAG record or the end of the file.
        return colCargarPagina(fichero);
    });
}

// Loads the page that begins at the current position and leaves the file at the next PAG record,
// so repeated calls on one handle give the pages in turn. Records of other types, such as DOC, are
// passed over.
CollectionPtr colCargarPagina(const FicheroImagen& p_Fichero)
{
    return rt::trap(QStringLiteral("colCargarPagina"), CollectionPtr(), [&]() -> CollectionPtr {
        if (!p_Fichero)
            rt::raise(rt::err::BadFileName);
        // The page's properties are the ones its PAG record gives.
        const CollectionPtr pagina = Collection::create();
        const CollectionPtr campos = Collection::create();
        pagina->add(campos, CAMPOS);
        QString strLinea, strTipo, strResto;
        for (qint64 posicion = p_Fichero->pos(); booLeerLinea(*p_Fichero, strLinea); posicion = p_Fichero->pos()) {
            if (!booDescomponerRegistroImpresion(strLinea, strTipo, strResto))
                continue;
            if (strTipo == u"PAG") {
                // A second PAG record begins the next page: the next load starts with it.
                if (pagina->contains(PROPIEDADES)) {
                    // The second PAG line has already been read, so the file goes back to its
                    // start.
                    p_Fichero->seek(posicion);
                    break;
                }
                if (const CollectionPtr propiedades = colObtenerValoresRegistro(strResto))
                    pagina->add(propiedades, PROPIEDADES);
            } else if (strTipo == u"CAM") {
                if (const CollectionPtr campo = colObtenerValoresRegistro(strResto))
                    campos->add(campo);
            }
        }
        const CollectionPtr propiedades = pagina->item(PROPIEDADES).as<Collection>();
        const std::int32_t lngEsperados =
            rt::CLng(rt::Val(rt::CStr(propiedades->item(QStringLiteral("NUM_CAMPOS")).as<Collection>()->item(VALOR))));
        // Guards against a truncated or damaged page: NUM_CAMPOS='3' followed by two readable CAM
        // records gives the box and null, not a page with a field missing.
        if (lngEsperados != campos->count()) {
            rt::MsgBox(QStringLiteral("Error al cargar la página, se esperaba cargar ") + QString::number(lngEsperados) +
                           QStringLiteral(", pero se cargaron ") + QString::number(campos->count()) + QStringLiteral("."),
                       rt::vbOKOnly);
            return nullptr;
        }
        return pagina;
    });
}

// Builds the relative path of a page's image from the application code, its version and the
// image's file name, trimmed and upper-cased. The folder stored in PREIMPRESO_WMF is not used, so
// the path can be looked for under another image folder.
QString strSubRutaFicheroImagen(const CollectionPtr& p_colDOC, const CollectionPtr& p_colPagina)
{
    return rt::trap(QStringLiteral("strSubRutaFicheroImagen"), QString(), [&] {
        const auto parte = [](const QString& texto) { return rt::UCase(rt::Trim(texto)); };
        const QString strAplicacion = parte(strPropiedadObjeto(p_colDOC, QStringLiteral("CODIGO_APLICACION")));
        const QString strVersion = parte(strPropiedadObjeto(p_colDOC, QStringLiteral("VERSION_APLICACION")));
        const QString strNombre =
            parte(ZRG_FIC::strExtraerNombre(strPropiedadPagina(p_colPagina, QStringLiteral("PREIMPRESO_WMF"))));
        return ZRG_FIC::strComponerRuta(ZRG_FIC::strComponerRuta(strAplicacion, strVersion), strNombre);
    });
}

// Looks for the page's image first at the path stored in the page, unless told to ignore it, and
// then under the given image folder. When neither exists the result is false and p_strRuta keeps
// its value.
bool booObtenerPreimpreso(const CollectionPtr& p_colDOC, const CollectionPtr& p_colPagina,
                          const QString& p_strCarpetaImagenes, QString& p_strRuta, bool p_booIgnorarRutaGuardada)
{
    return rt::trap(QStringLiteral("booObtenerPreimpreso"), false, [&] {
        if (!p_booIgnorarRutaGuardada) {
            const QString strGuardada = strPropiedadPagina(p_colPagina, QStringLiteral("PREIMPRESO_WMF"));
            // The separators are converted for this test alone; the path is handed back as it is
            // stored in the page.
            if (ZRG_FIC::booExisteFichero(win::toPosixSeparators(strGuardada))) {
                p_strRuta = strGuardada;
                return true;
            }
        }
        const QString strRuta =
            ZRG_FIC::strComponerRuta(p_strCarpetaImagenes, strSubRutaFicheroImagen(p_colDOC, p_colPagina));
        if (ZRG_FIC::booExisteFichero(strRuta)) {
            p_strRuta = win::resolvePath(strRuta);
            return true;
        }
        return false;
    });
}

bool booAgregarFicImpresion(const QString& p_strOrigen, const QString& p_strDestino)
{
    return rt::trap(QStringLiteral("booAgregarFicImpresion"), false, [&] {
        QFile destino(win::resolvePath(p_strDestino));
        // The destination keeps its content and is created if it does not exist. Since it is
        // opened before the source, it can be left behind empty when the source cannot be read.
        if (!destino.open(QIODevice::Append))
            rt::raiseOpenError(destino.fileName(), rt::OpenFor::Writing);
        const FicheroImagen origen = AbrirLectura(p_strOrigen);
        QString strLinea, strTipo, strResto;
        while (booLeerLinea(*origen, strLinea)) {
            // The source's DOC record is not copied, so the destination keeps its own as the
            // document's. Lines that are no record are dropped as well. Additions go to the end,
            // so positions already indexed in the destination remain valid.
            if (booDescomponerRegistroImpresion(strLinea, strTipo, strResto) && strTipo != u"DOC")
                EscribirLinea(destino, strLinea);
        }
        return true;
    });
}

bool booEsNulo(const QString& p_strValor)
{
    // The mark may stand anywhere in the text and in either case: "x null: y" counts, while "NULL"
    // without the colon does not.
    return rt::UCase(rt::Trim(p_strValor)).contains(QStringLiteral("NULL:"));
}

}  // namespace B_FUN_IMAGEN
