/*
 * Builds a document in memory from print records and saves it as a package. Every accepted record
 * is kept as received and is also interpreted: DOC replaces the header, PAG opens a page and CAM
 * adds a field to the last page, so the feeding order matters. Saving uses the kept records, not
 * the interpreted pages, apart from the pages' codes, which decide the backgrounds to include. The
 * package then passes through a chain of temporary files: records, container, Base64 text and
 * archive. The package variables should be set before pages are fed, since they decide whether a
 * page receives draft marks.
 */
#include "clsDocZRA.h"

#include "B_FUN_IMAGEN.h"
#include "B_FUN_IMAGEN_Informe.h"
#include "FilePaths.h"
#include "IF_INTERFAZ_ZRA.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "clsB64.h"
#include "clsFicIMP.h"
#include "clsGesDocZRA.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Keys under which a page collection holds its header values and its list of fields.
const QString PROPIEDADES = QStringLiteral("PROPIEDADES");
const QString CAMPOS = QStringLiteral("CAMPOS");

// The archive is written beside the package under a passing name and put in its place
// only once the host has made it, so a failed save leaves the earlier package whole.
QString strArchivoProvisional(const QString& p_strFichero)
{
    const QFileInfo info(win::resolvePath(p_strFichero));
    // Staying in the same folder keeps the final rename within one file system. For doc.zra the
    // passing name is .doc.zra.~zra.
    return info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".~zra"));
}

}  // namespace

// A line that cannot be split into type and rest is refused and not kept. Other lines are kept
// even if their type is unknown or a CAM arrives before any PAG; those change no page but are
// written back on saving and count in lngNumRegsRIM.
bool clsDocZRA::booAgregarRegistroImpresion(const QString& p_strLinea)
{
    return rt::trap(QStringLiteral("booAgregarRegistroImpresion"), false, [&] {
        QString strTipo, strResto;
        if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(p_strLinea, strTipo, strResto))
            return false;
        m_colRegistrosRIM << p_strLinea;
        if (strTipo == u"DOC") {
            if (auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(strResto))
                m_colPropiedades = lista;
        } else if (strTipo == u"PAG") {
            auto pagina = B_FUN_IMAGEN::colNuevaPagina();
            // The new page comes with its own PROPIEDADES entry; it is taken out so that the
            // values of this record can go in under the same key.
            pagina->remove(PROPIEDADES);
            if (auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(strResto)) {
                const QString strFondo = B_FUN_IMAGEN::strPropiedadObjeto(lista, QStringLiteral("PREIMPRESO_WMF"));
                // Reduces the background to its bare file name in the interpreted page; the kept
                // record still has the text it arrived with.
                B_FUN_IMAGEN::setStrPropiedadObjeto(lista, QStringLiteral("PREIMPRESO_WMF"), ZRG_FIC::strExtraerNombre(strFondo));
                pagina->add(lista, PROPIEDADES);
                // Draft marks are added to the page's fields alone, not to the kept records, so
                // they do not end up in a saved package.
                if (strVariableInternet(QStringLiteral("BORRADOR")) == u"S") {
                    const auto campos = pagina->item(CAMPOS).as<rt::Collection>();
                    AgregarCampo(campos, QStringLiteral("TXT"), 10, 10, strTextoBorrador());
                    AgregarCampo(campos, QStringLiteral("MBO"), 3000, 14400, strTextoBorrador());
                }
            }
            m_colPaginas->add(pagina);
        } else if (strTipo == u"CAM" && m_colPaginas->count() > 0) {
            // Collections count from 1, so the item at count() is the page opened by the latest
            // PAG record.
            if (auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(strResto))
                m_colPaginas->item(m_colPaginas->count()).as<rt::Collection>()->item(CAMPOS).as<rt::Collection>()->add(lista);
        }
        return true;
    });
}

// Gives a generated field the same property list as one read from a CAM record, with the
// coordinates stored as text.
void clsDocZRA::AgregarCampo(const rt::CollectionPtr& p_colCampos, const QString& p_strTipo, std::int32_t p_lngX,
                             std::int32_t p_lngY, const QString& p_strValor)
{
    rt::trapStep(QStringLiteral("AgregarCampo"), [&] {
        auto campo = B_FUN_IMAGEN::colPropiedadesCAM();
        B_FUN_IMAGEN::setStrPropiedadObjeto(campo, QStringLiteral("TIPO"), p_strTipo);
        B_FUN_IMAGEN::setStrPropiedadObjeto(campo, QStringLiteral("PX"), QString::number(p_lngX));
        B_FUN_IMAGEN::setStrPropiedadObjeto(campo, QStringLiteral("PY"), QString::number(p_lngY));
        B_FUN_IMAGEN::setStrPropiedadObjeto(campo, QStringLiteral("VALOR"), p_strValor);
        p_colCampos->add(campo);
    });
}

// Empty unless BORRADOR is S, ignoring case and surrounding blanks. IDIOMA E selects the Basque
// text; any other value, or none, the Spanish one.
QString clsDocZRA::strTextoBorrador() const
{
    if (rt::UCase(rt::Trim(strVariableInternet(QStringLiteral("BORRADOR")))) != u"S")
        return {};
    return strVariableInternet(QStringLiteral("IDIOMA")) == u"E" ? QStringLiteral("Paperan Aurkezteko Kopia Baliogaea")
                                                                 : QStringLiteral("Copia no válida para presentación en papel");
}

// Names are trimmed and upper-cased before the search, so the collection's keys have to be in
// upper case. An absent variable or a read error gives an empty text, except for VERSION, which
// falls back to V0100: ' version ' without an entry returns V0100, 'idioma' returns nothing.
QString clsDocZRA::strVariableInternet(const QString& p_strNombre) const
{
    const QString strNombre = rt::UCase(rt::Trim(p_strNombre));
    QString strValor;
    try {
        if (m_colVariablesInternet && m_colVariablesInternet->contains(strNombre))
            strValor = rt::CStr(m_colVariablesInternet->item(strNombre).as<rt::Collection>()->item("VALOR"));
    } catch (const rt::Error&) {
        strValor.clear();
    }
    if (strNombre == u"VERSION" && strValor.isEmpty())
        strValor = QStringLiteral("V0100");
    return strValor;
}

// Empty until a DOC record has supplied the header or it has been set from outside; otherwise
// trimmed and in upper case, which makes codes comparable.
QString clsDocZRA::strPropiedadCabecera(const QString& p_strNombre) const
{
    if (!m_colPropiedades || !m_colPropiedades->contains(p_strNombre))
        return {};
    return rt::UCase(rt::Trim(B_FUN_IMAGEN::strPropiedadObjeto(m_colPropiedades, p_strNombre)));
}

QString clsDocZRA::strCodigoDocumento() const { return strPropiedadCabecera(QStringLiteral("CODIGO_APLICACION")); }

QString clsDocZRA::strVersionDocumento() const { return strPropiedadCabecera(QStringLiteral("VERSION_APLICACION")); }

bool clsDocZRA::booGenerarFicheroRIM(QString& p_strFichero, rt::CollectionPtr& p_colInforme)
{
    try {
        if (p_strFichero.isEmpty()) {
            // The new path is stored in the caller's variable before anything is written, so the
            // caller can delete the file even when writing fails.
            p_strFichero = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
            if (p_strFichero.isEmpty())
                rt::raise(rt::err::PathFileAccess);
        }
        QFile fichero(win::resolvePath(p_strFichero));
        rt::openFile(fichero, QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& strRegistro : m_colRegistrosRIM)
            rt::writeBytes(fichero, rt::toCp1252(strRegistro + rt::vbCrLf));
        return true;
    } catch (const rt::Error& e) {
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), QStringLiteral("booGenerarFicheroRIM"), p_colInforme, true);
    }
    return false;
}

// Pages sharing a code share one entry: codes A, B, A give two. A background that cannot be found
// does not end the loop, so the user hears of each one in a single pass, and the null result at
// the end then stops the save.
rt::CollectionPtr clsDocZRA::colPreimpresosWMF(const QString& p_strBiblioteca)
{
    return rt::trap(QStringLiteral("colPreimpresosWMF"), rt::CollectionPtr(), [&] {
        auto lista = rt::Collection::create();
        bool booFallo = false;
        for (const auto& varPagina : *m_colPaginas) {
            const auto pagina = varPagina.as<rt::Collection>();
            const QString strCodigo = rt::UCase(rt::Trim(B_FUN_IMAGEN::strPropiedadPagina(pagina, QStringLiteral("COD_PAGINA"))));
            if (lista->contains(strCodigo))
                continue;
            QString strRuta;
            if (B_FUN_IMAGEN::booObtenerPreimpreso(m_colPropiedades, pagina, p_strBiblioteca, strRuta, true)) {
                auto entrada = rt::Collection::create();
                entrada->add(strRuta, QStringLiteral("FICHERO"));
                entrada->add(strCodigo, QStringLiteral("CODIGO"));
                lista->add(entrada, strCodigo);
            } else {
                rt::MsgBox(QStringLiteral("No se pudo recuperar el preimpreso de la página '") + strCodigo + QStringLiteral("'."),
                           rt::vbInformation);
                booFallo = true;
            }
        }
        return booFallo ? rt::CollectionPtr() : lista;
    });
}

// Wraps the actual save so that clean-up and the report happen on success, on failure and after an
// error alike. Errors raised by the steps end here as a report entry and a false result.
bool clsDocZRA::booGuardar(const QString& p_strFichero, clsGesDocZRA& p_objGesDoc)
{
    rt::CollectionPtr informe;
    QStringList temporales;
    bool booCorrecto = false;
    try {
        booCorrecto = booGuardarPaquete(p_strFichero, p_objGesDoc, temporales, informe);
    } catch (const rt::Error& e) {
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), QStringLiteral("booGuardar"), informe, false);
    }
    // After a successful save the provisional archive is on this list too, but it has already been
    // renamed, so the finished package is not affected.
    for (const QString& strTemporal : temporales)
        ZRG_FIC::booBorrarFichero(strTemporal);
    B_FUN_IMAGEN::GrabarInforme(informe, QStringLiteral("ZRA-SAVE"));
    return booCorrecto;
}

// The steps of a save; every temporary file made goes into the list for the caller to delete.
bool clsDocZRA::booGuardarPaquete(const QString& p_strFichero, clsGesDocZRA& p_objGesDoc, QStringList& p_colTemporales,
                                  rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booGuardar");
    // Returns false so that a step can report and leave in one statement.
    const auto error = [&](const char* texto) {
        B_FUN_IMAGEN::AgregarErrorInforme(QString::fromUtf8(texto), strLugar, p_colInforme, false);
        return false;
    };
    // The path is registered as soon as it exists; an error raised in any later step still leaves
    // it for the caller to delete.
    const auto temporal = [&](const char* prefijo) {
        const QString strRuta = ZRG_FIC::strCrearFicheroTemporal(QString::fromLatin1(prefijo));
        if (strRuta.isEmpty())
            rt::raise(rt::err::PathFileAccess);
        p_colTemporales << strRuta;
        return strRuta;
    };
    QString strContenedor = temporal("ZR3");
    QString strRIM;
    const bool booRIM = booGenerarFicheroRIM(strRIM, p_colInforme);
    // Registered before the result is checked, because a failed write may already have created the
    // file.
    p_colTemporales << strRIM;
    if (!booRIM)
        return false;
    const auto imagenes = colPreimpresosWMF(p_objGesDoc.strBiblioteca());
    if (!imagenes)
        return error("Error al obtener los preimpresos");
    clsFicIMP contenedor;
    // The format has to be loaded before the container is generated. The record count matches the
    // lines of strRIM because both come from the same kept list.
    if (!contenedor.booCargarFormato(p_objGesDoc.objDTB(), p_colInforme, QStringLiteral("FORMATO_ZRA")) ||
        !contenedor.booGenerarFichero(strRIM, lngNumRegsRIM(), imagenes, m_colVariablesInternet, strContenedor, p_colInforme))
        return false;
    const QString strCodificado = temporal("ZR4");
    B_FUN_IMAGEN::AgregarInfoInforme(QStringLiteral("Codificación Base 64"), strLugar, p_colInforme);
    clsB64 codec;
    // The codec's mode is set up before coding; the coded file, not the container, is what gets
    // archived.
    if (!codec.booInicializarModoNorvel())
        return error("Error al inicializar");
    if (!codec.booCodificarFichero(strContenedor, strCodificado, true))
        return error("Error al codificar B64");
    B_FUN_IMAGEN::AgregarInfoInforme(QStringLiteral("Compresion"), strLugar, p_colInforme);
    const auto host = p_objGesDoc.objInterfaz();
    // Raised instead of returned; booGuardar turns it into a report entry.
    if (!host)
        rt::raise(rt::err::ObjectNotSet);
    const QString strProvisional = strArchivoProvisional(p_strFichero);
    p_colTemporales << strProvisional;
    auto parametros = rt::Collection::create();
    parametros->add(strCodificado, QStringLiteral("FICHERO"));
    parametros->add(strProvisional, QStringLiteral("FIC_ZIP"));
    // The order of the tests matters: the rename over the package runs only when the host reports
    // success and the archive really exists. A failure of any of the three, the rename included,
    // is reported with the same message.
    if (!booServicioCorrecto(host->booEjecutarServicio(QStringLiteral("ZIP"), QStringLiteral("COMPRIMIR"), parametros, p_colInforme)) ||
        !QFileInfo::exists(strProvisional) ||
        std::rename(QFile::encodeName(strProvisional).constData(), QFile::encodeName(win::resolvePath(p_strFichero)).constData()) != 0)
        return error("Error al comprimir");
    return true;
}
