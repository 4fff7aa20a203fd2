#include "clsGesDocZRA.h"

#include "B_DOCZRA.h"
#include "B_FUN_IMAGEN.h"
#include "B_FUN_IMAGEN_Informe.h"
#include "FilePaths.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "clsB64.h"
#include "clsFTP.h"
#include "clsFicIMP.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtLineInput.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

F_DOC_ZRA_Fabrica::Fabrica& fabrica()
{
    static F_DOC_ZRA_Fabrica::Fabrica f;
    return f;
}

void Error(const QString& p_strTexto, const QString& p_strLugar, rt::CollectionPtr& p_colInforme,
           bool p_booEjecucion = false)
{
    B_FUN_IMAGEN::AgregarErrorInforme(p_strTexto, p_strLugar, p_colInforme, p_booEjecucion);
}

void Info(const QString& p_strTexto, const QString& p_strLugar, rt::CollectionPtr& p_colInforme)
{
    B_FUN_IMAGEN::AgregarInfoInforme(p_strTexto, p_strLugar, p_colInforme);
}

rt::CollectionPtr colParametros(std::initializer_list<std::pair<const char*, QString>> p_Pares)
{
    auto parametros = rt::Collection::create();
    for (const auto& [clave, valor] : p_Pares)
        parametros->add(valor, QString::fromLatin1(clave));
    return parametros;
}

qint64 lngLongitud(const QString& p_strFichero) { return QFileInfo(win::resolvePath(p_strFichero)).size(); }

// Whether the document's code, version and the page's background name each name one
// folder or file: the package cannot place a picture outside the library.
bool booRutaPaginaValida(const clsDocZRA& p_objDoc, const rt::CollectionPtr& p_colPagina)
{
    const QString strFondo =
        ZRG_FIC::strExtraerNombre(B_FUN_IMAGEN::strPropiedadPagina(p_colPagina, QStringLiteral("PREIMPRESO_WMF")));
    return B_DOCZRA::booNombreCarpetaValido(p_objDoc.strCodigoDocumento()) &&
           B_DOCZRA::booNombreCarpetaValido(p_objDoc.strVersionDocumento()) && B_DOCZRA::booNombreCarpetaValido(strFondo);
}

}  // namespace

void F_DOC_ZRA_Fabrica::setFabrica(Fabrica p_Fabrica) { fabrica() = std::move(p_Fabrica); }

std::unique_ptr<IF_DOC_ZRA> F_DOC_ZRA_Fabrica::objCrear() { return fabrica() ? fabrica()() : nullptr; }

clsGesDocZRA::clsGesDocZRA() : m_colSecciones{QStringLiteral("R0"), QStringLiteral("IMPRESOS")} {}

bool clsGesDocZRA::booDescomprimirCarpeta(const QString& p_strArchivo, const QString& p_strCarpetaDestino,
                                         rt::CollectionPtr& p_colErrores)
{
    const QString strLugar = QStringLiteral("booDescomprimirCarpeta");
    try {
        // The members are unpacked and decoded apart, then put into the folder: the files
        // that were already there (pictures copied out of packages) are never decoded again.
        QTemporaryDir carpetaTemporal(win::tempDir() + QStringLiteral("ZRA-XXXXXX"));
        if (!carpetaTemporal.isValid())
            rt::raise(rt::err::PathFileAccess);
        auto parametros = colParametros({{"FIC_ZIP", p_strArchivo}, {"CARPETA", carpetaTemporal.path()}});
        if (!m_objInterfaz)
            rt::raise(rt::err::ObjectNotSet);
        if (!booServicioCorrecto(m_objInterfaz->booEjecutarServicio(QStringLiteral("ZIP"), QStringLiteral("DESCOMPRIMIR_CARPETA"),
                                                                    parametros, p_colErrores))) {
            Error(QStringLiteral("Error al descomprimir los archivos."), strLugar, p_colErrores);
            return false;
        }
        rt::Collection archivos;
        if (!ZRG_FIC::booObtenerListaArchivos(carpetaTemporal.path(), QStringLiteral("*.*"), archivos, false, 0, true)) {
            Error(QStringLiteral("Error al obtener los archivos de ") + p_strCarpetaDestino, strLugar, p_colErrores);
            return false;
        }
        if (!ZRG_FIC::booExisteDirectorio(p_strCarpetaDestino) && !ZRG_FIC::booCrearRuta(p_strCarpetaDestino))
            rt::raise(rt::err::PathNotFound, QStringLiteral("No se pudo crear la carpeta '") + p_strCarpetaDestino + u'\'');
        bool booFallo = false;
        for (const auto& varNombre : archivos) {
            const QString strNombre = rt::CStr(varNombre);
            const QString strMiembro = ZRG_FIC::strComponerRuta(carpetaTemporal.path(), strNombre);
            const QString strDestino = ZRG_FIC::strComponerRuta(p_strCarpetaDestino, strNombre);
            const QString strDecodificado = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
            clsB64 codec;
            if (!codec.booInicializarModoNorvel()) {
                Error(QStringLiteral("Error al inicializar B64"), strLugar, p_colErrores);
                booFallo = true;
            } else if (!codec.booDecodificarFichero(strMiembro, strDecodificado)) {
                Error(QStringLiteral("Error al decodificar B64"), strLugar, p_colErrores);
                booFallo = true;
            } else {
                ZRG_FIC::booBorrarFichero(strDestino);
                if (!ZRG_FIC::booCopiarFichero(strDecodificado, strDestino)) {
                    Error(QStringLiteral("Error al copiar '") + strDecodificado + QStringLiteral("' a '") + strDestino + u'\'',
                          strLugar, p_colErrores);
                    booFallo = true;
                }
            }
            ZRG_FIC::booBorrarFichero(strDecodificado);
            if (booFallo)
                break;
        }
        if (booFallo)
            Error(QStringLiteral("Error al decodificar archivos."), strLugar, p_colErrores);
        return !booFallo;
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colErrores, true);
    }
    return false;
}

bool clsGesDocZRA::booDescomprimir(const QString& p_strArchivo, const QString& p_strDestino,
                                   rt::CollectionPtr& p_colErrores)
{
    try {
        if (!m_objInterfaz)
            rt::raise(rt::err::ObjectNotSet);
        auto parametros = colParametros({{"FIC_ZIP", p_strArchivo}, {"FICHERO", p_strDestino}});
        return booServicioCorrecto(
            m_objInterfaz->booEjecutarServicio(QStringLiteral("ZIP"), QStringLiteral("DESCOMPRIMIR"), parametros, p_colErrores));
    } catch (const rt::Error& e) {
        Error(e.description(), QStringLiteral("booDescomprimir"), p_colErrores, true);
    }
    return false;
}

bool clsGesDocZRA::booCargar(const QString& p_strArchivo, rt::CollectionPtr& p_colDocumentos)
{
    const QString strLugar = QStringLiteral("booCargar");
    rt::CollectionPtr informe;
    p_colDocumentos = rt::Collection::create();
    QString strExtraido, strDecodificado;
    bool booCorrecto = false;
    try {
        strExtraido = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZR1"));
        strDecodificado = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZR2"));
        if (strExtraido.isEmpty() || strDecodificado.isEmpty())
            rt::raise(rt::err::PathFileAccess);
        Info(QStringLiteral("Descompresión ") + strExtraido, strLugar, informe);
        if (booDescomprimir(p_strArchivo, strExtraido, informe)) {
            Info(QStringLiteral("Decodificación B64"), strLugar, informe);
            clsB64 codec;
            if (!codec.booInicializarModoNorvel()) {
                Error(QStringLiteral("Error de inicialización"), strLugar, informe);
            } else if (!codec.booDecodificarFichero(strExtraido, strDecodificado)) {
                Error(QStringLiteral("Error de decodificación"), strLugar, informe);
            } else {
                const bool booZRX = rt::UCase(rt::Trim(ZRG_FIC::strExtraerExtension(p_strArchivo))) == u"ZRX";
                Info(booZRX ? QStringLiteral("Carga ZRX") : QStringLiteral("Carga ZRA"), strLugar, informe);
                booCorrecto = booZRX ? booCargarDeFicheroXML(strDecodificado, p_colDocumentos, informe)
                                     : booCargarDeFicheroZRA(strDecodificado, p_colDocumentos, informe);
                if (!booCorrecto)
                    Error(QStringLiteral("Error al cargar"), strLugar, informe);
            }
        }
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, informe, true);
        booCorrecto = false;
    }
    ZRG_FIC::booBorrarFichero(strExtraido);
    ZRG_FIC::booBorrarFichero(strDecodificado);
    B_FUN_IMAGEN::GrabarInforme(informe, QStringLiteral("ZRA-LOAD"));
    return booCorrecto;
}

bool clsGesDocZRA::booCargarDeFicheroZRA(const QString& p_strFichero, const rt::CollectionPtr& p_colDocumentos,
                                         rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargarDeFicheroZRA");
    return rt::trap(strLugar, false, [&] {
        clsFicIMP contenedor;
        if (!contenedor.booCargarFormato(m_objDTB, p_colInforme, QStringLiteral("FORMATO_ZRA"))) {
            Error(QStringLiteral("Error al cargar el formato."), strLugar, p_colInforme);
            return false;
        }
        bool booGuardar = false;
        if (!contenedor.booCargar(p_strFichero, *this, booGuardar, p_colInforme)) {
            Error(QStringLiteral("Error al cargar ") + p_strFichero, strLugar, p_colInforme);
            return false;
        }
        if (!booCargarDeColeccionZRA(contenedor.colRegsRIM, p_colDocumentos, m_strBiblioteca, contenedor.colArchivosWMF,
                                     contenedor.colVariables, p_colInforme))
            return false;
        bool booCorrecto = true;
        for (const auto& varDoc : *p_colDocumentos)
            if (!booLocalizarPreimpresos(varDoc.as<clsDocZRA>(), contenedor.objFTP, p_colInforme))
                booCorrecto = false;
        return booCorrecto && (!booGuardar || booGuardarConvertido(p_colDocumentos, p_strFichero));
    });
}

// A converted container is stored again as an ordinary package over the decoded file.
bool clsGesDocZRA::booGuardarConvertido(const rt::CollectionPtr& p_colDocumentos, const QString& p_strFichero)
{
    if (p_colDocumentos->count() == 0)
        return true;
    const QString strTemporal = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
    bool booCorrecto = true;
    if (p_colDocumentos->item(1).as<clsDocZRA>()->booGuardar(strTemporal, *this))
        booCorrecto = ZRG_FIC::booCopiarFichero(strTemporal, p_strFichero);
    ZRG_FIC::booBorrarFichero(strTemporal);
    return booCorrecto;
}

bool clsGesDocZRA::booCargarDeColeccionZRA(const rt::CollectionPtr& p_colRegistros,
                                           const rt::CollectionPtr& p_colDocumentos, const QString& p_strBiblioteca,
                                           const rt::CollectionPtr& p_colWMF, const rt::CollectionPtr& p_colVariables,
                                           rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booCargarDeColeccionZRA");
    try {
        auto documento = std::make_shared<clsDocZRA>();
        if (p_colVariables)
            documento->setColVariablesInternet(p_colVariables);
        bool booFallo = false;
        for (const auto& varRegistro : *p_colRegistros) {
            if (!documento->booAgregarRegistroImpresion(rt::CStr(varRegistro))) {
                Error(QStringLiteral("Error al cargar el RIM ") + rt::CStr(varRegistro), strLugar, p_colInforme);
                booFallo = true;
            }
        }
        if (!booFallo)
            p_colDocumentos->add(documento);
        if (!p_colWMF || booFallo)
            return !booFallo;
        for (const auto& varPagina : *documento->colPaginas()) {
            const auto pagina = varPagina.as<rt::Collection>();
            const QString strCodigo = rt::UCase(rt::Trim(B_FUN_IMAGEN::strPropiedadPagina(pagina, QStringLiteral("COD_PAGINA"))));
            const QString strDestino =
                ZRG_FIC::strComponerRuta(p_strBiblioteca, B_FUN_IMAGEN::strSubRutaFicheroImagen(documento->colPropiedades(), pagina));
            const auto entrada = colBuscarArchivoWMF(p_colWMF, strCodigo);
            if (!entrada) {
                Error(QStringLiteral("El archivo no contiene el preimpreso de la página '") + strCodigo + QStringLiteral("'."),
                      strLugar, p_colInforme);
                continue;
            }
            const QString strOrigen = rt::CStr(entrada->item("ARCHIVO"));
            if (ZRG_FIC::booExisteFichero(strDestino) && lngLongitud(strDestino) == lngLongitud(strOrigen))
                continue;
            if (!booFallo) {
                const QString strCarpeta = ZRG_FIC::strExtraerRuta(strDestino, true);
                booFallo = !booRutaPaginaValida(*documento, pagina) ||
                           (!ZRG_FIC::booExisteDirectorio(strCarpeta) && !ZRG_FIC::booCrearRuta(strCarpeta)) ||
                           !ZRG_FIC::booCopiarFichero(strOrigen, strDestino);
            }
            if (booFallo)
                Error(QStringLiteral("No se pudo cargar el archivo '") + strDestino + QStringLiteral("'."), strLugar, p_colInforme);
        }
        return !booFallo;
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme);
    }
    return false;
}

rt::CollectionPtr clsGesDocZRA::colBuscarArchivoWMF(const rt::CollectionPtr& p_colWMF, const QString& p_strCodigo) const
{
    const QString strClave = rt::UCase(rt::Trim(p_strCodigo));
    return p_colWMF && !strClave.isEmpty() && p_colWMF->contains(strClave) ? p_colWMF->item(strClave).as<rt::Collection>()
                                                                           : nullptr;
}

bool clsGesDocZRA::booCargarDeFicheroXML(const QString& p_strFichero, const rt::CollectionPtr& p_colDocumentos,
                                         rt::CollectionPtr& p_colInforme)
{
    if (!ZRG_FIC::booExisteFichero(p_strFichero)) {
        rt::MsgBox(QStringLiteral("No se encuentra el archivo '") + p_strFichero + QStringLiteral("'."), rt::vbInformation);
        return false;
    }
    return rt::trap(QStringLiteral("booCargarDeFicheroXML"), false, [&] {
        {
            QFile fichero(win::resolvePath(p_strFichero));
            rt::openFile(fichero, QIODevice::ReadOnly);
            rt::LineInput lector(fichero);
            QString strLinea, strSeccion;
            while (lector.next(strLinea)) {
                const QString strTipo = strTipoSeccionPrincipal(strLinea);
                if (!strTipo.isEmpty()) {
                    strSeccion = strTipo;
                    continue;
                }
                if (strSeccion != u"IMPRESOS")
                    continue;
                const QString strTexto = rt::UCase(rt::Trim(strLinea));
                if (strTexto.startsWith(QStringLiteral("<REG"))) {
                    p_colDocumentos->add(std::make_shared<clsDocZRA>());
                } else if (strTexto.startsWith(QStringLiteral("<SUBREG")) && p_colDocumentos->count() > 0) {
                    QString strNombre, strValor;
                    DescomponerCampoHTML(strLinea, strNombre, strValor);
                    p_colDocumentos->item(p_colDocumentos->count()).as<clsDocZRA>()->booAgregarRegistroImpresion(strValor);
                }
            }
        }
        bool booCorrecto = true;
        for (const auto& varDoc : *p_colDocumentos)
            if (!booLocalizarPreimpresos(varDoc.as<clsDocZRA>(), m_objFTP, p_colInforme))
                booCorrecto = false;
        return booCorrecto;
    });
}

QString clsGesDocZRA::strTipoSeccionPrincipal(const QString& p_strLinea) const
{
    const QString strTexto = rt::UCase(rt::Trim(p_strLinea));
    for (const QString& strSeccion : m_colSecciones)
        if (strTexto.startsWith(u'<' + strSeccion))
            return strSeccion;
    return {};
}

void clsGesDocZRA::DescomponerCampoHTML(const QString& p_strLinea, QString& p_strNombre, QString& p_strValor) const
{
    p_strNombre.clear();
    p_strValor.clear();
    const int p = rt::InStr(p_strLinea, QStringLiteral(">"));
    if (p == 0)
        return;
    p_strNombre = p_strLinea.mid(1, p - 2);
    const QString strResto = p_strLinea.mid(p);
    const int q = rt::InStrRev(strResto, QStringLiteral("<"));
    if (q > 2)
        p_strValor = strResto.left(q - 1);
}

bool clsGesDocZRA::booLocalizarPreimpresos(const clsDocZRAPtr& p_objDoc, std::shared_ptr<clsFTP> p_objFTP,
                                           rt::CollectionPtr& p_colInforme)
{
    const QString strLugar = QStringLiteral("booLocalizarPreimpresos");
    try {
        const auto cliente = p_objFTP ? p_objFTP : m_objFTP;
        if (!cliente)
            rt::raise(rt::err::ObjectNotSet);
        cliente->NuevaTransferencia();
        const QString strCodigo = p_objDoc->strCodigoDocumento();
        const QString strVersion = p_objDoc->strVersionDocumento();
        for (const auto& varPagina : *p_objDoc->colPaginas()) {
            const auto pagina = varPagina.as<rt::Collection>();
            if (!booRutaPaginaValida(*p_objDoc, pagina))
                rt::raise(rt::err::BadFileName, QStringLiteral("El preimpreso de la página no tiene un nombre válido: '") +
                                                    B_FUN_IMAGEN::strSubRutaFicheroImagen(p_objDoc->colPropiedades(), pagina) +
                                                    u'\'');
            const QString strRelativa = B_FUN_IMAGEN::strSubRutaFicheroImagen(p_objDoc->colPropiedades(), pagina);
            const QString strCompleta = ZRG_FIC::strComponerRuta(m_strBiblioteca, strRelativa);
            if (!ZRG_FIC::booExisteFichero(strCompleta))
                cliente->AgregarArchivo(ZRG_FIC::strExtraerNombre(strRelativa), ZRG_FIC::strExtraerRuta(strRelativa, true),
                                        ZRG_FIC::strExtraerRuta(strCompleta, true), false);
            cliente->AgregarArchivo(B_DOCZRA::strNombreFicheroBiblioteca(strCodigo, strVersion),
                                    B_DOCZRA::strSubCarpetaFTPBiblioteca(strCodigo),
                                    B_DOCZRA::strCarpetaDocumentoBiblioteca(m_strBiblioteca, strCodigo), true);
        }
        if (cliente->lngNumArchivos() == 0)
            return true;
        bool booRealizado = false;
        return cliente->booRecuperarArchivos(false, booRealizado, strCodigo, p_colInforme) &&
               B_DOCZRA::booGestionarComprimidoBiblioteca(booRealizado, m_strBiblioteca, strCodigo, strVersion,
                                                          p_colInforme, *this);
    } catch (const rt::Error& e) {
        Error(e.description(), strLugar, p_colInforme);
    }
    return false;
}

void clsGesDocZRA::PrevisualizarDocumento(const QString& p_strDocumento, const QString& p_strDocumentoBlanco)
{
    const QString strTitulo = QStringLiteral("PrevisualizarDocumento");
    B_FUN_IMAGEN::EstablecerLogActivo(m_booLogActivo);
    std::unique_ptr<IF_DOC_ZRA> visor;
    rt::trapStep(strTitulo, [&] {
        visor = F_DOC_ZRA_Fabrica::objCrear();
        if (!visor)
            rt::raise(rt::err::ObjectNotSet);
        visor->setObjGesDoc(this);
    });
    if (!visor)
        return;
    rt::trapStep(strTitulo, [&] {
        if (!visor->booAbrirDocumento(p_strDocumento, false))
            visor->booAbrirDocumento(p_strDocumentoBlanco, false);
    });
    rt::trapStep(strTitulo, [&] {
        visor->Show();
        while (visor->booActivo()) {
            QThread::msleep(100);
            QCoreApplication::processEvents();
        }
    });
    visor.reset();
}
