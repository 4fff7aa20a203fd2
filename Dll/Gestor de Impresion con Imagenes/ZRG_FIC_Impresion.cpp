#include "ZRG_FIC_Impresion.h"

#include "AtomicFile.h"
#include "FilePaths.h"
#include "SpecialFolders.h"
#include "TempFiles.h"
#include "ZRG_STR.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace ZRG_FIC {
namespace {

constexpr int LONGITUD_BUFFER = 255;
constexpr qint64 TAMANO_BLOQUE = 5000;

QString strTituloModulo(const char* operacion) { return TITULO_MODULO + u':' + QLatin1String(operacion); }

// A Windows pattern: "*" and "?" without regard to case; a name without a dot also
// matches a pattern that asks for one, as "*.*" matches every name.
bool booCoincide(const QString& strNombre, const QRegularExpression& patron)
{
    return patron.match(strNombre).hasMatch() || (!strNombre.contains(u'.') && patron.match(strNombre + u'.').hasMatch());
}

// "*" and "*.*" take every name: no expression is made or matched for them.
bool booTodosLosNombres(const QString& strPatron)
{
    return strPatron == u'*' || strPatron == QLatin1String("*.*");
}

QRegularExpression ExpresionPatron(const QString& strPatron)
{
    QString strExpresion;
    for (const QChar c : strPatron) {
        if (c == u'*')
            strExpresion += QStringLiteral(".*");
        else if (c == u'?')
            strExpresion += u'.';
        else
            strExpresion += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(strExpresion),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// The folder's entries in the platform's order: names without regard to case. Names
// that begin with "." are hidden files.
QFileInfoList Entradas(const QString& strCarpeta, QDir::Filters filtros)
{
    const QString strRuta = win::resolvePath(strCarpeta);
    const QDir carpeta(strRuta.isEmpty() ? QStringLiteral(".") : strRuta);
    if (carpeta.exists() && !carpeta.isReadable())
        rt::raise(rt::err::PermissionDenied);
    return carpeta.entryInfoList(filtros | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QByteArray LeerBloque(QFile& fichero, qint64 lngTamano)
{
    const QByteArray bloque = fichero.read(lngTamano);
    if (bloque.size() != lngTamano)
        rt::raise(rt::err::DeviceIO);
    return bloque;
}

void Escribir(QIODevice& fichero, const QByteArray& bloque)
{
    if (fichero.write(bloque) != bloque.size())
        rt::raise(rt::err::DeviceIO);
}

// Opens an existing file for reading; a missing one raises FileNotFound.
void AbrirOrigen(QFile& origen)
{
    if (!QFileInfo(origen.fileName()).isFile())
        rt::raise(rt::err::FileNotFound);
    if (!origen.open(QIODevice::ReadOnly))
        rt::raiseOpenError(origen.fileName(), rt::OpenFor::Reading);
}

void AbrirDestino(QFile& destino, QIODevice::OpenMode modo)
{
    if (!destino.open(modo))
        rt::raiseOpenError(destino.fileName(), rt::OpenFor::Writing);
}

}  // namespace

QString strCrearFicheroTemporal(const QString& strPrefijo)
{
    return rt::trap(QString(), QString(), [&] {
        QString strInicio = rt::UCase(rt::Trim(strPrefijo));
        if (strInicio.isEmpty())
            strInicio = QStringLiteral("_$$");
        return win::createTempFile(strDirectorioTemporal(), strInicio);
    });
}

// The temporary folder, trimmed. Its case is kept: upper-cased, it would name another
// folder on a case-sensitive file system.
QString strDirectorioTemporal()
{
    return rt::trap(strTituloModulo("strDirectorioTemporal"), QString(), [] {
        const QString strCarpeta = win::tempDir();
        return strCarpeta.size() <= LONGITUD_BUFFER ? rt::Trim(strCarpeta) : QString();
    });
}

bool booObtenerListaArchivos(const QString& strCarpeta, const QString& strPatron, rt::Collection& colLista,
                             bool booRecursivo, std::int32_t lngMaximo, bool booVaciar)
{
    bool booResultado = true;
    const QString strMascara = strPatron.isEmpty() ? QStringLiteral("*.*") : strPatron;
    if (!booRecursivo && booVaciar)
        colLista.clear();

    if (booRecursivo) {
        rt::Collection colCarpetas;
        if (booObtenerListaCarpetas(strCarpeta, colCarpetas)) {
            while (colCarpetas.count() > 0) {
                const QString strSubcarpeta = strComponerRuta(strCarpeta, colCarpetas.item(1).toString());
                colCarpetas.remove(1);
                if (QFileInfo(win::resolvePath(strSubcarpeta)).isSymLink())
                    continue;
                if (!booObtenerListaArchivos(strSubcarpeta, strMascara, colLista, true, lngMaximo, booVaciar))
                    booResultado = false;
            }
        }
    }

    const bool booListada = rt::trapStep(strTituloModulo("Obtener lista archivos"), [&] {
        // The pattern may carry folders of its own, as the platform's enumeration takes it.
        const QString strRutaPatron = strComponerRuta(strCarpeta, strMascara);
        const QString strDirectorio = strExtraerRuta(strRutaPatron);
        const QString strNombrePatron = strExtraerNombre(strRutaPatron);
        const bool booTodos = booTodosLosNombres(strNombrePatron);
        const QRegularExpression patron = booTodos ? QRegularExpression() : ExpresionPatron(strNombrePatron);
        for (const QFileInfo& entrada : Entradas(strDirectorio, QDir::Files)) {
            if (!booTodos && !booCoincide(entrada.fileName(), patron))
                continue;
            colLista.add(booRecursivo ? strComponerRuta(strCarpeta, entrada.fileName()) : entrada.fileName());
            if (lngMaximo > 0 && colLista.count() >= lngMaximo)
                break;
        }
    });
    return booResultado && booListada;
}

bool booObtenerListaCarpetas(const QString& strCarpeta, rt::Collection& colLista)
{
    return rt::trapStep(strTituloModulo("Obtener lista carpetas"), [&] {
        colLista.clear();
        for (const QFileInfo& entrada : Entradas(strCarpeta, QDir::Dirs))
            colLista.add(entrada.fileName());
    });
}

QString strExtraerExtension(const QString& strRuta)
{
    return rt::trap(strTituloModulo("strExtraerExtension"), QString(), [&] {
        const QString strNombre = strExtraerNombre(rt::Trim(strRuta));
        const int intPunto = ZRG_STR::strBurcarCaracterDesdeElFinal(strNombre, QStringLiteral("."));
        return intPunto > 0 && intPunto < strNombre.size() ? rt::Mid(strNombre, intPunto + 1) : QString();
    });
}

QString strExtraerNombreSinExtension(const QString& strRuta)
{
    return rt::trap(strTituloModulo("strExtraerNombreSinExtension"), QString(), [&] {
        const QString strNombre = strExtraerNombre(rt::Trim(strRuta));
        const int intPunto = ZRG_STR::strBurcarCaracterDesdeElFinal(strNombre, QStringLiteral("."));
        if (intPunto == 0)
            return strNombre;
        return intPunto > 1 ? rt::Trim(rt::Left(strNombre, intPunto - 1)) : QString();
    });
}

bool booBorrarFichero(const QString& strRuta)
{
    const QString strFichero = rt::Trim(strRuta);
    if (strFichero.isEmpty())
        return true;
    // Sought once: a missing file is sought through its whole folder.
    const QString strReal = win::resolvePath(strFichero);
    struct stat datos {};
    if (::stat(QFile::encodeName(strReal).constData(), &datos) != 0 || !S_ISREG(datos.st_mode))
        return false;
    // Every declaration deletes several working files that their owner may already read
    // and write: those are deleted as they stand.
    constexpr mode_t LecturaEscritura = S_IRUSR | S_IWUSR;
    if ((datos.st_mode & LecturaEscritura) != LecturaEscritura)
        booQuitarAtributos(strReal);
    return QFile::remove(strReal);
}

// The archive attribute alone: the file is no longer read-only.
bool booQuitarAtributos(const QString& strRuta)
{
    const QString strReal = win::resolvePath(strRuta);
    if (!QFileInfo::exists(strReal))
        return false;
    // A file already readable and writable by its owner is left as it is.
    const QFile::Permissions permisos = QFile::permissions(strReal);
    const QFile::Permissions necesarios = QFile::WriteOwner | QFile::ReadOwner;
    return (permisos & necesarios) == necesarios || QFile::setPermissions(strReal, permisos | necesarios);
}

// The copy is written beside the target and then takes its place, so a failed copy
// leaves the target as it was, and a file copied onto itself stays whole.
bool booCopiarFichero(const QString& strOrigen, const QString& strDestino)
{
    try {
        QFile origen(win::resolvePath(strOrigen));
        AbrirOrigen(origen);
        win::AtomicFile destino(win::resolvePath(strDestino));
        if (!destino.open())
            rt::raiseOpenError(destino.fileName(), rt::OpenFor::Writing);
        while (!origen.atEnd()) {
            if (!destino.write(origen.read(1 << 16)))
                rt::raise(rt::err::DeviceIO);
        }
        if (origen.error() != QFile::NoError || !destino.commit())
            rt::raise(rt::err::DeviceIO);
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(QStringLiteral("Origen: ") + strOrigen + rt::vbCrLf + QStringLiteral("Destino: ") + strDestino +
                       rt::vbCrLf + QStringLiteral("Error: ") + e.description(),
                   rt::vbInformation, strTituloModulo("booCopiarFichero"));
        return false;
    }
}

void BorrarDirectorio(const QString& strCarpeta)
{
    QDir().rmdir(win::resolvePath(strCarpeta));
}

void VaciarCarpeta(const QString& strCarpeta)
{
    rt::Collection colFicheros;
    if (!booObtenerListaArchivos(strCarpeta, QStringLiteral("*.*"), colFicheros, false, 0, true))
        return;
    rt::trapStep(QStringLiteral("Vaciar Carpeta"), [&] {
        while (colFicheros.count() > 0) {
            const QString strFichero = win::resolvePath(strComponerRuta(strCarpeta, colFicheros.item(1).toString()));
            colFicheros.remove(1);
            if (!QFile::remove(strFichero))
                rt::raise(QFileInfo::exists(strFichero) ? rt::err::PathFileAccess : rt::err::FileNotFound);
        }
    });
}

// Appends the source's bytes to the target, which is created when missing. A missing
// source is an error: nothing is created and nothing appended.
bool booAgregarFichero(const QString& strDestino, const QString& strOrigen)
{
    return rt::trapStep(QStringLiteral("booAgregarFichero"), [&] {
        QFile origen(win::resolvePath(strOrigen));
        AbrirOrigen(origen);
        QFile destino(win::resolvePath(strDestino));
        AbrirDestino(destino, QIODevice::WriteOnly | QIODevice::Append);
        const qint64 lngLongitud = origen.size();
        for (qint64 i = 0; i < lngLongitud / TAMANO_BLOQUE; ++i)
            Escribir(destino, LeerBloque(origen, TAMANO_BLOQUE));
        if (lngLongitud % TAMANO_BLOQUE > 0)
            Escribir(destino, LeerBloque(origen, lngLongitud % TAMANO_BLOQUE));
    });
}

}  // namespace ZRG_FIC
