/*
 * Holds the shared managers of the document environment and the services built on them. Reads go
 * through goAlmacen, either with a statement generated by goConexiones from the keys in a record
 * or with a parameterised one run by colFilas. The long-text and list services act on whichever
 * document they receive through IDocumentoAux and update the caller's new-document mark. Most
 * services run under rt::trap or rt::trapStep, with a fallback result where they return one. The
 * managers must be in place before these services are used, and TerminarSesion empties them.
 */
#include "PRINCIPAL.h"

#include "ClsProcesadorImpresion.h"
#include "IDocumentoAux.h"
#include "IListaDocumentos.h"
#include "IVentanaDocumento.h"
#include "ZRG_FIC.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"
#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PRINCIPAL {

std::shared_ptr<clsInterfazAlmacDAO36> goAlmacen;
std::shared_ptr<clsGestorMensajes> goMensajes;
std::shared_ptr<clsGestorPantallas> goPantallas;
std::shared_ptr<clsgestorObjetos> goObjetos;
std::shared_ptr<clsGestorConexSQL> goConexiones;
std::shared_ptr<ClsProcesadorImpresion> goImpresion;
// Must be set before RecuperarDatos runs, which raises ObjectNotSet while it is empty.
std::function<std::unique_ptr<IListaDocumentos>()> gCrearListaDocumentos;

namespace {

// The keys of a person collection, in the order they are completed.
const char* const ClavesPersona[] = {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC",
                                     "PTA"};

}  // namespace

QString strCarpetaLibreria()
{
    return win::programDir();
}

QString strBaseDatos()
{
    // The documents are stored in the database delivered beside the library; where that
    // folder cannot be written (a read-only installation) a copy of it in the per-user
    // data folder, made on first use, takes its place.
    const QString strCarpeta = ZRG_FIC::strComponerRuta(strCarpetaLibreria(), QStringLiteral("/_DA"));
    const QString strEntregada = ZRG_FIC::strComponerRuta(strCarpeta, QStringLiteral("DA07.MDB"));
    const QString strEscribible = win::writableDir(strCarpeta);
    // The delivered path is returned when its folder is itself the writable one, and also when the
    // file does not exist, since there is then nothing to copy.
    if (QDir(strEscribible) == QDir(strCarpeta) || !QFileInfo::exists(strEntregada))
        return strEntregada;
    const QString strCopia = ZRG_FIC::strComponerRuta(strEscribible, QStringLiteral("/_DA/DA07.MDB"));
    // An existing copy is never overwritten, so documents stored in it survive later runs. The
    // folder is made first because QFile::copy does not create it. The copy inherits the
    // permissions of its source, so write access is granted explicitly; otherwise a read-only
    // original would give a read-only copy.
    if (!QFileInfo::exists(strCopia) && QDir().mkpath(QFileInfo(strCopia).path()) &&
        QFile::copy(strEntregada, strCopia))
        QFile::setPermissions(strCopia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return strCopia;
}

QString strCarpetaImagenes()
{
    return ZRG_FIC::strComponerRuta(strCarpetaLibreria(), QStringLiteral("/_DA/_WMF"));
}

void TerminarSesion()
{
    // Each step has its own catch, so an exception in one neither leaves this function nor stops
    // the later releases.
    const auto liberar = [](auto&& paso) {
        try {
            paso();
        } catch (...) {
        }
    };
    liberar([] { goPantallas.reset(); });
    liberar([] { goObjetos.reset(); });
    liberar([] { goConexiones.reset(); });
    liberar([] { goAlmacen.reset(); });
    liberar([] {
        // The temporary folders are removed through the processor, so this has to come before its
        // release.
        if (goImpresion)
            goImpresion->DestruirCarpetasTemporales();
    });
    liberar([] { goImpresion.reset(); });
    liberar([] { goMensajes.reset(); });
}

bool booRecuperarDatosConexion(const QString& strConexion, const rt::CollectionPtr& colDatos)
{
    return rt::trap(QStringLiteral("Recuperar datos conexion"), false, [&] {
        auto sentencias = rt::Collection::create();
        // Collections count from 1, so item(1) below is the first statement. Having no statement
        // gives False, just like a failed generation.
        if (!goConexiones->booGenerarSELECT(strConexion, colDatos, goObjetos, sentencias) || sentencias->count() == 0)
            return false;
        auto filas = rt::Collection::create();
        if (!goAlmacen->booRecuperarDatosSQL(rt::CStr(sentencias->item(1)), filas, false))
            return false;
        if (filas->count() == 0)
            return false;
        // Only the first row is used, whatever the number returned; it is written into the records
        // of colDatos that also supplied the keys.
        goConexiones->booBAS_MEM(strConexion, filas->item(1).as<rt::Collection>(), colDatos, goObjetos);
        return true;
    });
}

void MostrarError(const rt::CollectionPtr& colErrores, const QString& strObjeto, const QString& strIdioma,
                  const QString& strTitulo, QString& strCampo, bool booPregunta, bool& booSi)
{
    rt::trapStep(QStringLiteral("Mostrar Error"), [&] {
        // The list must contain at least one record. TIP and COD select the message, and CMP1,
        // when not empty, adds the property's description on a new line.
        const auto error = colErrores->item(1).as<rt::Collection>();
        QString strMensaje = goMensajes->strMensaje(rt::CStr(error->item("TIP")), rt::CLng(error->item("COD")),
                                                    strIdioma);
        const QString strCampo1 = rt::CStr(error->item("CMP1"));
        if (!strCampo1.isEmpty())
            strMensaje += QStringLiteral(":\n") + goObjetos->strDescripcion(strObjeto, strCampo1, strIdioma);
        strCampo = strCampo1;
        // booSi is assigned only for a question; after a plain notice it keeps the caller's value.
        if (booPregunta)
            booSi = rt::MsgBox(strMensaje, rt::vbYesNo + rt::vbQuestion, strTitulo) == rt::vbYes;
        else
            rt::MsgBox(strMensaje, rt::vbOKOnly + rt::vbInformation, strTitulo);
    });
}

rt::CollectionPtr colFilas(const QString& strSQL, const dao::Parameters& parametros)
{
    return rt::trap(QStringLiteral("booRecuperarDatos"), rt::CollectionPtr(), [&] {
        // Raised inside the trap, so a closed environment ends in the null fallback like a failing
        // statement. Callers can tell this from a query without matches, which gives an empty
        // collection.
        if (!goAlmacen || !goAlmacen->Dtb())
            rt::raise(rt::err::ObjectNotSet);
        auto consulta = goAlmacen->Dtb()->createQueryDef(strSQL);
        for (const auto& [strNombre, valor] : parametros)
            consulta->setParameter(strNombre, valor);
        auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
        auto filas = rt::Collection::create();
        for (; !rst->eof(); rst->moveNext()) {
            auto fila = rt::Collection::create();
            // Fields are added without keys, so callers read them by position: item(1) is the
            // first column selected.
            for (int i = 0; i < rst->fieldCount(); ++i)
                fila->add(rt::Trim(rst->field(i).text()));
            filas->add(fila);
        }
        return filas;
    });
}

bool booExistePersona(const QString& strNIF)
{
    return rt::trap(QStringLiteral("Existe persona"), false, [&] {
        const auto filas =
            colFilas(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = :nif"), {{QStringLiteral("nif"), strNIF}});
        // The null test comes first because colFilas returns no collection on failure; the person
        // then counts as not stored.
        return filas && filas->count() > 0;
    });
}

void CompletarPersona(const rt::CollectionPtr& colPersona)
{
    // Entries already present are kept, even empty ones. Testing first avoids adding a key twice,
    // and afterwards each listed key can be read without a further check.
    for (const char* clave : ClavesPersona)
        if (!colPersona->contains(QString::fromLatin1(clave)))
            colPersona->add(QString(), QString::fromLatin1(clave));
}

QString strObtenerModelo(QString& strModelo)
{
    return rt::trap(QStringLiteral("Obtener modelo"), QString(), [&] {
        strModelo = rt::Trim(strModelo);
        QString strDigitos;
        // Only the characters 0 to 9 pass, so " 5-A7 " leaves strModelo as "5-A7" and returns
        // "57". A text without digits gives an empty result.
        for (const QChar c : strModelo)
            if (c >= u'0' && c <= u'9')
                strDigitos += c;
        return strDigitos;
    });
}

QString strDescripcionPeriodo(const QString& strOrden, const QString& strIdioma)
{
    return rt::trap(QStringLiteral("Descripción período"), QString(), [&] {
        // A column name cannot be bound as a parameter, so it is joined into the statement, but
        // only as one of these two literals. The order number is bound as a value.
        const QString strColumna = strIdioma == u"E" ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        const auto filas = colFilas(QStringLiteral("SELECT ") + strColumna +
                                        QStringLiteral(" FROM LISTA_PERIODOS WHERE ORDEN = :orden"),
                                    {{QStringLiteral("orden"), rt::Val(strOrden)}});
        if (!filas || filas->count() == 0)
            return QString();
        const auto fila = filas->item(1).as<rt::Collection>();
        return fila->count() > 0 ? rt::CStr(fila->item(1)) : QString();
    });
}

void RecuperarTexto(QString& strTexto, const QString& strObjeto, const QString& strPropiedad,
                    IDocumentoAux& objDocumento, bool& booAlta)
{
    // Set by the trap when the step raises an error. booAlta therefore stays as it was only if
    // booBAS_MEM returns False and nothing raises; a stored document or an error clears it.
    bool booError = false;
    rt::trap(QStringLiteral("Guardar Texto"), false, [&] {
        auto colDatos = rt::Collection::create();
        if (objDocumento.booBAS_MEM(colDatos))
            booAlta = false;
        rt::Variant valor{QString()};
        // The record is looked up under the object's name, so a colDatos without that entry takes
        // the error path and strTexto keeps its earlier content.
        goObjetos->RecuperarValor(strObjeto, strPropiedad, valor, colDatos->item(strObjeto).as<rt::Collection>());
        strTexto = valor.toString();
        return true;
    }, rt::vbInformation, &booError);
    if (booError)
        booAlta = false;
}

void GuardarTexto(const QString& strTexto, const QString& strConexion, const QString& strObjeto,
                  const QString& strPropiedad, IDocumentoAux& objDocumento, const QString& strIdioma, bool& booAlta)
{
    bool booError = false;
    rt::trap(QStringLiteral("Guardar Texto"), false, [&] {
        auto colRegistro = rt::Collection::create();
        // The text is set on top of a fresh record from booNuevo, not on the stored one.
        objDocumento.booNuevo(colRegistro);
        auto colDatos = rt::Collection::create();
        colDatos->add(colRegistro, strObjeto);
        goObjetos->AsignarValor(strObjeto, strPropiedad, strTexto, colRegistro);
        // booAlta tells the document whether this is a first save. Success clears it, so a second
        // text saved with the same flag is no longer passed as new. The final False is
        // p_booPersona.
        if (objDocumento.booMEM_BAS(colDatos, strIdioma, strConexion, booAlta, false))
            booAlta = false;
        return true;
    }, rt::vbInformation, &booError);
    if (booError)
        booAlta = false;
}

void RecuperarDatos(const rt::CollectionPtr& colPersona, IVentanaDocumento& frmDocumento, IDocumentoAux& objDocumento,
                    bool& booAlta, const QString& strIdioma)
{
    rt::trapStep(QStringLiteral("Recuperar Datos"), [&] {
        const QString strNombre = rt::UCase(frmDocumento.strNombre());
        // Without persons, or without a NIF among them, the list is opened with an empty NIF.
        const QString strNIF = colPersona && colPersona->count() > 0 && colPersona->contains(QStringLiteral("NIF"))
                                   ? rt::CStr(colPersona->item("NIF"))
                                   : QString();
        if (!gCrearListaDocumentos)
            rt::raise(rt::err::ObjectNotSet);
        auto lista = gCrearListaDocumentos();
        // The upper-cased window name turns on at most one of the three flags; renaming a window
        // class's settings name requires changing these comparisons too.
        lista->Inicializar(strNombre == u"F_RECTIF", strNombre == u"F_REQUER", strNombre == u"F_RECURSO", strNIF,
                           frmDocumento.strCaption(), strIdioma);
        lista->MostrarModal();
        const std::int32_t lngSecuencia = lista->lngSecuencia();
        // The window receives the number even when it is 0, meaning nothing was chosen. The
        // document object and booAlta change only for a positive number, so leaving the list
        // without a choice keeps the current document's state.
        frmDocumento.setLngSecuencia(lngSecuencia);
        if (lngSecuencia > 0) {
            objDocumento.setLngSecuencia(lngSecuencia);
            objDocumento.setBooPrimeraVez(false);
            booAlta = false;
        }
    });
}

}  // namespace PRINCIPAL
