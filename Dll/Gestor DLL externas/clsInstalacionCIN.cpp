/*
 * Installs and builds installation packages: zip archives whose members have numbered names, with
 * an index that maps each member to its real name and sub-folder. GestionarArchivoCIN installs the
 * package when its file exists and otherwise offers to build it from the folder of the same name.
 * Both ways work in a new temporary folder, carry a failure flag from step to step and remove that
 * folder at the end. A finished install leaves a mark of the package's date and size in an INI
 * file beside it, and a package that still matches its mark is not installed again.
 */
#include "clsInstalacionCIN.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Externas.h"
#include "ZRG_FIC_Impresion.h"
#include "ZRG_FINI.h"
#include "ZRG_STR.h"
#include "clsCompresorZip.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtFormat.h"
#include "rtLineInput.h"
#include "rtMsgBox.h"
#include "rtRandom.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The index has the name that strNombreAlias would give number 0, so members must be numbered from
// 1.
const QString INDICE = QStringLiteral("A00000.DAT");
const QString SECCION_AJUSTES = QStringLiteral("INSTALACION");
const QString CARPETA_DESARROLLO = QStringLiteral("/opt/zra/desarrollo");

// Read from ZRA.INI at every call, so a changed setting takes effect without a restart.
QString strAjuste(const QString& p_strClave, const QString& p_strDefecto)
{
    return ZRG_FINI::strLeerIni(ZRG_FIC::strFicheroZraIni(), SECCION_AJUSTES, p_strClave, p_strDefecto);
}

QString strCarpetaDesarrollo()
{
    return strAjuste(QStringLiteral("CarpetaDesarrollo"), CARPETA_DESARROLLO);
}

void Aviso(const QString& p_strTexto)
{
    rt::MsgBox(p_strTexto, rt::vbInformation);
}

// A name or folder of an index line that stays inside the package folder: no part "..",
// no root and no drive; a file name without any separator either.
bool booRutaRelativa(const QString& p_strRuta, bool p_booNombre)
{
    // A colon is refused at any position, which covers drives such as "C:" with or without a
    // separator after it.
    if (p_strRuta.startsWith(u'/') || p_strRuta.startsWith(u'\\') || p_strRuta.contains(u':'))
        return false;
    if (p_booNombre && (p_strRuta.contains(u'/') || p_strRuta.contains(u'\\')))
        return false;
    // Both separators are made one before splitting, so "a\..\b" is caught as well as "a/../b".
    // Whole parts are compared, so a name like "a..b" passes. An empty folder passes too and means
    // the package folder itself.
    const QStringList partes = QString(p_strRuta).replace(u'\\', u'/').split(u'/');
    return !partes.contains(QStringLiteral("..")) && !(p_booNombre && p_strRuta == QLatin1String("."));
}

}  // namespace

// Seeds the generator from which strNombreCarpetaTrabajo draws its suffix.
clsInstalacionCIN::clsInstalacionCIN()
{
    rt::Randomize();
}

// Number 7 gives "A00007.DAT".
QString clsInstalacionCIN::strNombreAlias(std::int32_t p_lngNumero)
{
    return u'A' + rt::Format(rt::Variant(p_lngNumero), QStringLiteral("00000")) + QStringLiteral(".DAT");
}

// The mark is made from the date of last change and the size; the contents are not read. The size
// is filled with zeros to 12 digits, and a missing file gives the fixed text
// "20000101-000000-000000000000".
QString clsInstalacionCIN::strHashPaquete(const QString& p_strArchivoCIN)
{
    const QFileInfo paquete(win::resolvePath(p_strArchivoCIN));
    QDateTime fecha(QDate(2000, 1, 1), QTime(0, 0, 0));
    qint64 longitud = 0;
    if (paquete.isFile()) {
        fecha = paquete.lastModified();
        longitud = paquete.size();
    }
    return rt::UCase(rt::Trim(fecha.toString(QStringLiteral("yyyyMMdd-HHmmss-")) +
                              QString::number(longitud).rightJustified(12, u'0')));
}

// For "/x/AB.cin" this is "/x/AB": the folder a package is installed into, and also the one it is
// built from.
QString clsInstalacionCIN::strCarpetaPaquete(const QString& p_strArchivoCIN)
{
    return ZRG_FIC::strComponerRuta(ZRG_FIC::strExtraerRuta(p_strArchivoCIN),
                                    ZRG_FIC::strExtraerNombreSinExtension(p_strArchivoCIN));
}

QString clsInstalacionCIN::strIniPaquete(const QString& p_strArchivoCIN)
{
    return ZRG_FIC::strCambiarExtension(p_strArchivoCIN, QStringLiteral("ini"));
}

bool clsInstalacionCIN::booPaqueteInstalado(const QString& p_strArchivoCIN)
{
    // An error counts as not installed, so the package is installed again instead of being
    // skipped.
    try {
        const QString strIni = strIniPaquete(p_strArchivoCIN);
        return ZRG_FIC::booExisteFichero(strIni) &&
               ZRG_FINI::strLeerIni(strIni, QStringLiteral("CIN"), QStringLiteral("HASH"), QString()) ==
                   strHashPaquete(p_strArchivoCIN);
    } catch (...) {
        return false;
    }
}

QString clsInstalacionCIN::strNombreCarpetaTrabajo() const
{
    // A draw from 0 up to but not including 1 gives a whole number from 1 to 100, written with
    // three digits, so that two folders named within the same second will seldom get the same
    // name.
    const auto azar = static_cast<std::int32_t>(rt::Rnd() * 100 + 1);
    return rt::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
           rt::Format(rt::Variant(azar), QStringLiteral("000"));
}

// A working folder is always new and the user's own: one that exists already is not used.
bool clsInstalacionCIN::booCrearCarpetaTrabajo(const QString& p_strCarpeta)
{
    // Only the parent may exist already. The folder itself is made with mkdir, which fails on an
    // existing one, and that failure is how a name already in use is noticed.
    const QString strPadre = ZRG_FIC::strExtraerRuta(p_strCarpeta);
    if (!ZRG_FIC::booCrearRuta(strPadre))
        return false;
    const QString strReal = win::resolvePath(p_strCarpeta);
    // Failing to limit the folder to its owner counts as a failure too, although the folder then
    // exists.
    return QDir().mkdir(strReal) &&
           QFile::setPermissions(strReal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Clean-up that reports no result to the caller; a folder that was never made is passed over, so
// it can be called after any failure.
void clsInstalacionCIN::EliminarCarpeta(const QString& p_strCarpeta)
{
    if (!ZRG_FIC::booExisteDirectorio(win::resolvePath(p_strCarpeta)))
        return;
    bool booFicheros = true;
    ZRG_FIC::booEliminarCarpetaRecursivamente(p_strCarpeta, booFicheros);
}

// A blank line gives null, which the caller must test before using the record.
rt::CollectionPtr clsInstalacionCIN::colLeerRegistro(const QString& p_strLinea)
{
    if (rt::Trim(p_strLinea).isEmpty())
        return nullptr;
    rt::Collection colPartes;
    ZRG_STR::DescomponerCadena(p_strLinea, QStringLiteral("|"), colPartes, 10, true, false);
    // These keys are the ones that booRegistroSeguro and booCopiarMiembros look up.
    auto colRegistro = rt::Collection::create();
    colRegistro->add(colPartes.item(1), QStringLiteral("RG_ALIAS"));
    colRegistro->add(colPartes.item(2), QStringLiteral("RG_NOMBRE"));
    colRegistro->add(colPartes.item(3), QStringLiteral("RG_SUBRUTA"));
    return colRegistro;
}

// The order alias, name, sub-folder must stay the one colLeerRegistro reads, as in "A00001.DAT |
// x.txt | sub\dir".
QString clsInstalacionCIN::strGenerarRegistro(const Registro& p_Registro)
{
    return p_Registro.strAlias + QStringLiteral(" | ") + p_Registro.strNombre + QStringLiteral(" | ") +
           p_Registro.strSubRuta;
}

// The member, name and folder of an index line are taken from the package: they may
// only name a member of the working folder and a place inside the package folder.
bool clsInstalacionCIN::booRegistroSeguro(const rt::Collection& p_colRegistro)
{
    // The folder alone may hold separators, as it can be several levels deep.
    return booRutaRelativa(p_colRegistro.item("RG_ALIAS").toString(), true) &&
           booRutaRelativa(p_colRegistro.item("RG_NOMBRE").toString(), true) &&
           booRutaRelativa(p_colRegistro.item("RG_SUBRUTA").toString(), false);
}

bool clsInstalacionCIN::booCopiarArchivo(const QString& p_strOrigen, const QString& p_strDestino,
                                         bool p_booBorrarOrigen)
{
    try {
        const QString strCarpeta = ZRG_FIC::strExtraerRuta(p_strDestino);
        // The target's folder is made on demand, so the index needs no entries for folders.
        if (!ZRG_FIC::booExisteDirectorio(win::resolvePath(strCarpeta)) && !ZRG_FIC::booCrearRuta(strCarpeta)) {
            Aviso(QStringLiteral("No se pudo crear la carpeta '") + strCarpeta + QStringLiteral("'."));
            return false;
        }
        if (!ZRG_FIC::booCopiarFichero(p_strOrigen, p_strDestino))
            return false;
        // The copy is what counts: a source that cannot be deleted does not make the call fail.
        if (p_booBorrarOrigen)
            ZRG_FIC::booBorrarFichero(p_strOrigen);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsInstalacionCIN::booInstalarPaquete_CIN(const QString& p_strArchivoCIN)
{
    // Failures are collected in this flag instead of returning at once, so that once the working
    // folder has been tried, each one reaches the clean-up and the closing notice.
    bool booFallo = false;
    const QString strTitulo = QStringLiteral("booInstalarPaquete_CIN");
    const QString strDestino = strCarpetaPaquete(p_strArchivoCIN);
    if (!ZRG_FIC::booExisteFichero(p_strArchivoCIN)) {
        Aviso(QStringLiteral("No se encontró el paquete de instalación: '") + p_strArchivoCIN + QStringLiteral("'."));
        booFallo = true;
    }
    // Returns before a working folder is made, so there is nothing to clean up here.
    if (booPaqueteInstalado(p_strArchivoCIN))
        return !booFallo;
    const QString strTrabajo = ZRG_FIC::strComponerRuta(ZRG_FIC::strDirectorioTemporal(), strNombreCarpetaTrabajo());
    if (!booCrearCarpetaTrabajo(strTrabajo)) {
        Aviso(QStringLiteral("No se puede crear la carpeta '") + strTrabajo + QStringLiteral("'."));
        booFallo = true;
    }
    // The trap turns an error raised inside the step into a failure, so the steps after it still
    // run.
    if (!booFallo)
        booFallo = !rt::trap(strTitulo, false, [&] { return booDescomprimirPaquete(p_strArchivoCIN, strTrabajo); });
    // The installed folder is deleted only once the new package has been extracted in full, so a
    // damaged archive leaves the earlier installation in place. Deleting it whole also removes
    // files that the new package no longer has.
    if (!booFallo && ZRG_FIC::booExisteDirectorio(win::resolvePath(strDestino))) {
        bool booFicheros = true;
        if (!ZRG_FIC::booEliminarCarpetaRecursivamente(strDestino, booFicheros)) {
            Aviso(QStringLiteral("No se pudo eliminar la carpeta '") + strDestino + QStringLiteral("'."));
            booFallo = true;
        }
    }
    if (!booFallo)
        booFallo = !rt::trap(strTitulo, false, [&] { return booCopiarMiembros(strTrabajo, strDestino); });
    EliminarCarpeta(strTrabajo);
    if (booFallo) {
        Aviso(QStringLiteral("No se pudo instalar correctamente el paquete '") + p_strArchivoCIN + QStringLiteral("'."));
        return false;
    }
    // Written last and only after full success: an interrupted or failed install must not leave a
    // mark that makes booPaqueteInstalado skip the next try.
    ZRG_FINI::EscribirIni(strIniPaquete(p_strArchivoCIN), QStringLiteral("CIN"), QStringLiteral("HASH"),
                          strHashPaquete(p_strArchivoCIN));
    return true;
}

bool clsInstalacionCIN::booDescomprimirPaquete(const QString& p_strArchivoCIN, const QString& p_strTrabajo)
{
    clsCompresorZip compresor;
    if (compresor.booDescomprimir(p_strArchivoCIN, p_strTrabajo))
        return true;
    Aviso(QStringLiteral("No se pudo descomprimir el paquete de instalación '") + p_strArchivoCIN + QStringLiteral("'."));
    return false;
}

// Moves every member that the index names to its place in the package folder.
bool clsInstalacionCIN::booCopiarMiembros(const QString& p_strTrabajo, const QString& p_strDestino)
{
    const QString strIndice = ZRG_FIC::strComponerRuta(p_strTrabajo, INDICE);
    if (!ZRG_FIC::booExisteFichero(strIndice)) {
        Aviso(QStringLiteral("No se encuentra el archivo de índices '") + strIndice + QStringLiteral("'."));
        return false;
    }
    QFile indice(win::resolvePath(strIndice));
    // The error raised here is caught by the trap around this call in booInstalarPaquete_CIN.
    if (!indice.open(QIODevice::ReadOnly))
        rt::raiseOpenError(indice.fileName(), rt::OpenFor::Reading);
    rt::LineInput lector(indice);
    QString strLinea;
    while (lector.next(strLinea)) {
        const rt::CollectionPtr colRegistro = colLeerRegistro(strLinea);
        if (!colRegistro)
            continue;
        // One line that points outside stops the whole install. It is checked before any path is
        // built from it; members of earlier lines have been moved by then.
        if (!booRegistroSeguro(*colRegistro))
            return false;
        // The index keeps sub-folders with backslashes, as booListarArchivos writes them, so they
        // are converted before being joined to a path.
        const QString strSubRuta = win::toPosixSeparators(colRegistro->item("RG_SUBRUTA").toString());
        const QString strOrigen = ZRG_FIC::strComponerRuta(p_strTrabajo, colRegistro->item("RG_ALIAS").toString());
        const QString strFichero = ZRG_FIC::strComponerRuta(ZRG_FIC::strComponerRuta(p_strDestino, strSubRuta),
                                                            colRegistro->item("RG_NOMBRE").toString());
        if (!booCopiarArchivo(strOrigen, strFichero, true))
            return false;
    }
    return true;
}

bool clsInstalacionCIN::booGenerarPaquete_CIN(const QString& p_strArchivoCIN)
{
    const QString strCarpeta = strCarpetaPaquete(p_strArchivoCIN);
    const QString strDesarrollo = strCarpetaDesarrollo();
    // Building is possible only where both the development folder and its marker file exist;
    // anywhere else the call ends without a message.
    if (!ZRG_FIC::booExisteDirectorio(win::resolvePath(strDesarrollo)) ||
        !ZRG_FIC::booExisteFichero(ZRG_FIC::strComponerRuta(
            strDesarrollo, strAjuste(QStringLiteral("FicheroDesarrollo"), QStringLiteral("DESARROLLO.INI")))))
        return false;
    bool booFallo = false;
    const QString strTitulo = QStringLiteral("booGenerarPaquete_CIN");
    // Answering no is handled as a failure: the later steps are skipped, the clean-up finds no
    // folder, and the result is false.
    if (rt::MsgBox(QStringLiteral("Se va a generar el paquete de instalación '") + p_strArchivoCIN +
                       QStringLiteral("' de la carpeta '") + strCarpeta + QStringLiteral("'.") + rt::vbCrLf +
                       QStringLiteral("¿Desea continuar?"),
                   rt::vbQuestion | rt::vbYesNo) == rt::vbNo)
        booFallo = true;
    const QString strGeneracion = ZRG_FIC::strComponerRuta(
        strAjuste(QStringLiteral("CarpetaPaquetes"), ZRG_FIC::strComponerRuta(strDesarrollo, QStringLiteral("PAQUETES"))),
        strNombreCarpetaTrabajo());
    if (!booFallo && !booCrearCarpetaTrabajo(strGeneracion)) {
        Aviso(QStringLiteral("No se pudo crear '") + strGeneracion + QStringLiteral("'."));
        booFallo = true;
    }
    std::vector<Registro> colRegistros;
    const QString strIndice = ZRG_FIC::strComponerRuta(strGeneracion, INDICE);
    // The order matters: the listing fills colRegistros, from which the index is then written.
    if (!booFallo)
        booFallo = !rt::trap(strTitulo, false, [&] {
            return booListarArchivos(strCarpeta, strGeneracion, colRegistros) &&
                   booEscribirIndice(strIndice, colRegistros);
        });
    // Asked only when listing, copies and index have succeeded, so an existing package is not
    // deleted for a build that fails in those steps. It is gone, though, if the compression
    // afterwards fails.
    if (!booFallo && ZRG_FIC::booExisteFichero(p_strArchivoCIN)) {
        if (rt::MsgBox(QStringLiteral("Ya existe el archivo '") + p_strArchivoCIN +
                           QStringLiteral("', ¿Desea sobre-escribirlo?"),
                       rt::vbQuestion | rt::vbYesNo) == rt::vbNo) {
            booFallo = true;
        } else if (!ZRG_FIC::booBorrarFichero(p_strArchivoCIN)) {
            Aviso(QStringLiteral("No se pudo eliminar '") + p_strArchivoCIN + QStringLiteral("'."));
            booFallo = true;
        }
    }
    if (!booFallo)
        booFallo = !rt::trap(strTitulo, false,
                             [&] { return booComprimirPaquete(p_strArchivoCIN, strIndice, colRegistros); });
    // Reached with success and failure alike, as the copies are of no use once the archive is
    // closed.
    EliminarCarpeta(strGeneracion);
    return !booFallo;
}

// One record per file under the package folder, sub-folders' files first, numbered in
// that order; each file's folder is kept relative to the package folder.
bool clsInstalacionCIN::booListarArchivos(const QString& p_strCarpeta, const QString& p_strGeneracion,
                                          std::vector<Registro>& p_colRegistros)
{
    rt::Collection colArchivos;
    if (!ZRG_FIC::booObtenerListaArchivos(p_strCarpeta, QStringLiteral("*.*"), colArchivos, true, 0, false)) {
        Aviso(QStringLiteral("No se pudo recuperar la lista de archivos a comprimir de la carpeta '") + p_strCarpeta +
              QStringLiteral("'."));
        return false;
    }
    // Joining an empty name gives the base in the form the files' folders are compared with and
    // cut by below.
    const QString strBase = ZRG_FIC::strComponerRuta(p_strCarpeta, QString());
    for (int k = 1; k <= colArchivos.count(); ++k) {
        const QString strArchivo = colArchivos.item(k).toString();
        const QString strRuta = ZRG_FIC::strExtraerRuta(strArchivo);
        // Compared without regard to case. The check must come before the cut, which takes off as
        // many characters as the base has and would give a wrong folder for a path from elsewhere.
        if (!rt::UCase(strRuta).startsWith(rt::UCase(strBase))) {
            rt::MsgBox(QStringLiteral("Error al recuperar archivo: ") + strArchivo + QStringLiteral(" (Ruta incorrecta)."),
                       rt::vbOKOnly);
            return false;
        }
        // With base "/x/AB/" and folder "/x/AB/sub/", the first 6 characters go and "sub/" is
        // left, which becomes "sub". A file directly in the package folder gets an empty
        // sub-folder.
        QString strSubRuta = strRuta.mid(strBase.size());
        if (strSubRuta.endsWith(u'/') || strSubRuta.endsWith(u'\\'))
            strSubRuta.chop(1);
        // k starts at 1, which keeps the aliases clear of the index's own name.
        const QString strAlias = strNombreAlias(k);
        // The values are matched by position, so their order must follow the fields of Registro:
        // source, copy, sub-folder, name, alias.
        p_colRegistros.push_back({strArchivo, ZRG_FIC::strComponerRuta(p_strGeneracion, strAlias),
                                  rt::Trim(strSubRuta).replace(u'/', u'\\'), ZRG_FIC::strExtraerNombre(strArchivo),
                                  strAlias});
    }
    return true;
}

// Copies the files and writes the index in one pass; a file gets its line only after its copy has
// succeeded, so no line names a member that was not copied.
bool clsInstalacionCIN::booEscribirIndice(const QString& p_strIndice, const std::vector<Registro>& p_colRegistros)
{
    QFile indice(win::resolvePath(p_strIndice));
    if (!indice.open(QIODevice::WriteOnly | QIODevice::Truncate))
        rt::raiseOpenError(indice.fileName(), rt::OpenFor::Writing);
    for (const Registro& registro : p_colRegistros) {
        if (!ZRG_FIC::booCopiarFichero(registro.strOrigen, registro.strDestino))
            return false;
        // Lines are written in code page 1252 and end in CR LF; the size compared is that of the
        // converted bytes.
        const QByteArray linea = rt::toCp1252(strGenerarRegistro(registro) + rt::vbCrLf);
        if (indice.write(linea) != linea.size())
            rt::raise(rt::err::DeviceIO);
    }
    // Flushed and checked here because the archiver reads the index from disk next, and a write
    // error may show only now.
    if (!indice.flush())
        rt::raise(rt::err::DeviceIO);
    return true;
}

// Puts the index and the copies, not the original files, into the archive. Members are stored by
// file name alone and F_COMPRESOR refuses two different files under one name, so the numbered
// copies are what allows "a/x.txt" and "b/x.txt" in the same package.
bool clsInstalacionCIN::booComprimirPaquete(const QString& p_strArchivoCIN, const QString& p_strIndice,
                                            const std::vector<Registro>& p_colRegistros)
{
    clsCompresorZip compresor;
    compresor.AddFile(p_strIndice);
    for (const Registro& registro : p_colRegistros)
        compresor.AddFile(registro.strDestino);
    if (compresor.booComprimir(p_strArchivoCIN))
        return true;
    Aviso(QStringLiteral("Error al obtener el archivo comprimido '") + p_strArchivoCIN + QStringLiteral("'."));
    return false;
}

// The results are dropped and every error ends here, so a caller cannot tell from this call
// whether the work succeeded.
void clsInstalacionCIN::GestionarArchivoCIN(const QString& p_strArchivoCIN)
{
    try {
        if (ZRG_FIC::booExisteFichero(p_strArchivoCIN))
            booInstalarPaquete_CIN(p_strArchivoCIN);
        else
            booGenerarPaquete_CIN(p_strArchivoCIN);
    } catch (...) {
    }
}
