/*
 * Saves the listed work-folder files into one archive and puts such an archive back. A save
 * compresses the members into a temporary file, writes header and members beside the target, reads
 * that archive back against the originals and only then commits it. A restore reads the headers,
 * extracts into a locked staging folder, has the content accepted and finally replaces the
 * program's database, keeping numbered copies. Both directions share m_colCabeceras, the member
 * headers, and RecomponerFicheros, which cuts the archive into members and hands them to a step
 * function.
 */
#include "clsGestorCopiaSeguridad.h"

#include "AtomicFile.h"
#include "BloqueoCarpeta.h"
#include "FilePaths.h"
#include "ModComparacion.h"
#include "ZRG_BAS.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Externas.h"
#include "ZRG_FIC_Impresion.h"
#include "clsCompresorPkware.h"
#include "clsFicTemporal.h"
#include "daoConstants.h"
#include "daoEngine.h"
#include "daoErrors.h"
#include "daoLockFile.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtFileIo.h"
#include "rtLineInput.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 TamanoTrozo = 512;
// The sum of the fields CrearFichero writes: 10 for the length, 40 key, 12 date, 10 time, 40
// comment, 6 member count and 2 for the line end.
constexpr int LongitudCabecera = 120;  // the header line with its CR LF
constexpr int LongitudMiembro = 65;    // one member line with its CR LF

// The default factories live in function statics, built on first use, so setting them does not
// depend on the order in which static objects of other units are initialised. They are returned by
// reference because the setters assign through them.
clsGestorCopiaSeguridad::FabricaDialogoGuardar& fabricaDialogoDefecto()
{
    static clsGestorCopiaSeguridad::FabricaDialogoGuardar fabrica;
    return fabrica;
}

clsGestorCopiaSeguridad::FabricaDialogoElegir& fabricaElegirDefecto()
{
    static clsGestorCopiaSeguridad::FabricaDialogoElegir fabrica;
    return fabrica;
}

clsGestorCopiaSeguridad::FabricaInforme& fabricaInformeDefecto()
{
    static clsGestorCopiaSeguridad::FabricaInforme fabrica;
    return fabrica;
}

// Created inside the work folder, which keeps extracted files on the disk that booCabeEnDisco
// measures.
const QString CarpetaTemporal = QStringLiteral("_TmpCs");
// The query of the contents report, which a database of this exercise holds.
const QString ConsultaResumen = QStringLiteral("RESUMEN_DECLARANTES");
const QString CarpetaCopias = QStringLiteral("_bak");
constexpr int MaximoCopias = 32767;

// Gives 0 for a file that does not exist, which booCabeEnDisco relies on when a member has no
// current file.
qint64 lngTamano(const QString& strFichero)
{
    return QFileInfo(win::resolvePath(strFichero)).size();
}

// Copies lngBytes from the source's current position to the target, 512 bytes at a time.
void CopiarTrozos(QIODevice& origen, QIODevice& destino, qint64 lngBytes)
{
    while (lngBytes > 0) {
        const QByteArray trozo = origen.read(std::min(lngBytes, TamanoTrozo));
        // An empty read before lngBytes is used up means the source is shorter than announced, and
        // the error keeps the loop from spinning. 1300 bytes are copied as 512, 512 and 276; 0
        // bytes copy nothing.
        if (trozo.isEmpty())
            rt::raise(62);
        rt::writeBytes(destino, trozo);
        lngBytes -= trozo.size();
    }
}

// Appends the whole source after the target's last byte.
void Anexar(const QString& strDestino, const QString& strOrigen)
{
    QFile origen(win::resolvePath(strOrigen));
    rt::openFile(origen, QIODevice::ReadOnly);
    QFile destino(win::resolvePath(strDestino));
    rt::openFile(destino, QIODevice::WriteOnly | QIODevice::Append);
    CopiarTrozos(origen, destino, origen.size());
    // Flushed explicitly so that a failed write, on a full disk for instance, is raised here; the
    // destructor would close the file without telling anyone.
    if (!destino.flush())
        rt::raise(rt::err::DeviceIO);
}

// A whole number field of the archive: digits only, blanks around them allowed.
qint64 lngNumero(const QString& strCampo)
{
    const QString strTexto = rt::Trim(strCampo);
    // Ten digits are the width of the widest number field and fit a qint64 with room to spare, so
    // the conversion at the end cannot overflow. A blank field is an error, not a zero.
    if (strTexto.isEmpty() || strTexto.size() > 10)
        rt::raise(rt::err::TypeMismatch);
    // Compared against the plain digits, so signs, decimal points and digits of other scripts are
    // refused; a size can therefore not be negative.
    for (const QChar c : strTexto)
        if (c < u'0' || c > u'9')
            rt::raise(rt::err::TypeMismatch);
    return strTexto.toLongLong();
}

// A member name read from an archive must name a file right in the folder.
bool booNombreSeguro(const QString& strNombre)
{
    const QString strTexto = rt::Trim(strNombre);
    // Two dots in a row are refused anywhere in the name, so A..MDB fails as well as a step to the
    // parent folder.
    if (strTexto.isEmpty() || strTexto == QLatin1String(".") || strTexto.contains(QLatin1String("..")))
        return false;
    for (const QChar c : strTexto)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// A file that SQLite would open: the engine's header string at its start.
bool booEsBaseDatos(const QString& strFichero)
{
    QFile fichero(win::resolvePath(strFichero));
    // The 16 bytes are the 15 characters of the text and its closing zero. A file that is shorter
    // or cannot be opened gives false.
    return fichero.open(QIODevice::ReadOnly) && fichero.read(16) == QByteArray("SQLite format 3", 16);
}

// An empty name means that no file was created yet, so callers can clean up without tracking how
// far they got.
void BorrarTemporal(const QString& strFichero)
{
    if (!strFichero.isEmpty())
        ZRG_FIC::booBorrarFichero(strFichero);
}

}  // namespace

// An empty factory falls back to a default. The compressor has a built-in one, while the dialogs
// and the report take the process-wide defaults, which may be empty too; the methods that need
// them then raise ObjectNotSet.
clsGestorCopiaSeguridad::clsGestorCopiaSeguridad(FabricaCompresor fabricaCompresor, FabricaDialogoGuardar fabricaDialogo,
                                                 FabricaDialogoElegir fabricaElegir, FabricaInforme fabricaInforme)
    : m_fabricaCompresor(fabricaCompresor ? std::move(fabricaCompresor)
                                          : FabricaCompresor([] { return std::make_unique<clsCompresorPkware>(); })),
      m_fabricaDialogo(fabricaDialogo ? std::move(fabricaDialogo) : fabricaDialogoDefecto()),
      m_fabricaElegir(fabricaElegir ? std::move(fabricaElegir) : fabricaElegirDefecto()),
      m_fabricaInforme(fabricaInforme ? std::move(fabricaInforme) : fabricaInformeDefecto())
{
}

// The constructor copies the default, so a change reaches only managers built afterwards. The same
// holds for the two setters below.
void clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto(FabricaDialogoGuardar fabrica)
{
    fabricaDialogoDefecto() = std::move(fabrica);
}

void clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto(FabricaDialogoElegir fabrica)
{
    fabricaElegirDefecto() = std::move(fabrica);
}

void clsGestorCopiaSeguridad::setFabricaInformeDefecto(FabricaInforme fabrica)
{
    fabricaInformeDefecto() = std::move(fabrica);
}

// The list serves both directions: a save archives its files in this order, and a restore accepts
// only members named in it. Repeated names are not filtered out.
bool clsGestorCopiaSeguridad::booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo)
{
    return rt::trapStep(QStringLiteral("Agregar fichero"), [&] { m_colFicheros.push_back({p_strSubRuta, p_strArchivo}); });
}

// Cancelling is not a failure: the result is True with p_booCancelado set. The temporary name and
// the pointer are kept outside the trapped block, so the clean-up after it can reach them on
// success, failure and error alike.
bool clsGestorCopiaSeguridad::booSalvar(QString& p_strFichero, bool& p_booCancelado)
{
    QString strComprimidos;
    const int intPuntero = rt::mousePointer();
    const bool booResultado = rt::trap(QStringLiteral("Salvar fichero"), false, [&] {
        strComprimidos = clsFicTemporal().strCrear();
        p_booCancelado = false;
        if (!booMostrarDialogo(p_strFichero, p_booCancelado))
            return false;
        if (p_booCancelado)
            return true;
        rt::setMousePointer(rt::vbHourglass);
        // Databases of the list stay locked against new connections until the copy is verified.
        std::vector<std::unique_ptr<dao::LockFile>> bloqueos;
        for (const Fichero& fichero : m_colFicheros) {
            const QString strBloqueo =
                dao::LockFile::pathFor(win::resolvePath(ComponerRuta(strCarpetaTrabajo, ComponerRuta(fichero.SUBRUTINA, fichero.NOMBRE))));
            // Without a lock file there is nothing to lock, and creating one is avoided.
            if (!QFileInfo::exists(strBloqueo))
                continue;
            // Held in the vector until the trapped block ends, which spans compression, comparison
            // and commit. Releasing them earlier would let a new connection change a database
            // between being compressed and being compared.
            bloqueos.push_back(std::make_unique<dao::LockFile>(strBloqueo));
            if (!bloqueos.back()->lockExclusive())
                dao::raiseError(dao::err::FileInUse, fichero.NOMBRE);
        }
        if (!booComprimirMiembros(strComprimidos))
            return false;
        // The archive is written beside the target and takes its place only once verified;
        // what an interrupted save left there goes first.
        if (rt::Trim(p_strFichero).isEmpty()) {
            p_strFichero.clear();
            return false;
        }
        win::AtomicFile nuevo(win::resolvePath(p_strFichero));
        const bool booAbierto = rt::trapStep(QStringLiteral("Crear fichero"), [&] {
            // The sweep runs before this save opens its own temporary file in that folder.
            win::AtomicFile::removeLeftoversIn(QFileInfo(nuevo.fileName()).absolutePath());
            if (!nuevo.open())
                rt::raiseOpenError(nuevo.fileName(), rt::OpenFor::Writing);
        });
        // The archive is built under the temporary name, so a file already at the target keeps its
        // contents while this runs.
        if (!booAbierto || !CrearFichero(strComprimidos, nuevo.temporaryName())) {
            p_strFichero.clear();
            return false;
        }
        if (!ComprobarCopiaSeguridad(nuevo.temporaryName()))
            return false;
        // The target is replaced only at this point, after the written archive has been read back
        // and compared.
        if (!nuevo.commit())
            rt::raise(rt::err::PathFileAccess);
        return true;
    });
    BorrarTemporal(strComprimidos);
    rt::setMousePointer(intPuntero);
    return booResultado;
}

// Result and p_booCancelado are read together: True with the flag set means the user stopped or
// the content was not accepted, and the program's database was not replaced. False means an error
// or a refused archive.
bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor)
{
    p_booCancelado = false;
    const QString strTemporal = ComponerRuta(strCarpetaTrabajo, CarpetaTemporal);
    const int intPuntero = rt::mousePointer();
    // The staging folder stays locked while the restore uses it, so that another copy of
    // the program starting meanwhile leaves it alone.
    std::unique_ptr<BloqueoCarpeta> bloqueo;
    const bool booResultado = rt::trap(QStringLiteral("Restaurar"), false, [&] {
        if (!booPrepararCarpeta(strTemporal))
            return false;
        bloqueo = std::make_unique<BloqueoCarpeta>(win::resolvePath(strTemporal));
        if (!bloqueo->booTomado()) {
            rt::MsgBox(QStringLiteral("No se pudo crear '") + strTemporal + QStringLiteral("'."), rt::vbInformation);
            return false;
        }
        // From here on strCrearTemporal places its files in the staging folder, so removing the
        // folder also removes whatever an error leaves behind.
        m_strCarpetaTemporales = strTemporal;
        QString strArchivo;
        if (!booElegirArchivo(strArchivo, p_booCancelado))
            return false;
        if (p_booCancelado)
            return true;
        rt::setMousePointer(rt::vbHourglass);
        // Key, headers and member names are checked in this order before any member is extracted;
        // each check shows its own message or error.
        if (rt::Trim(strArchivo).isEmpty() || !RecuperarCabeceras(strArchivo) || !booMiembrosEsperados())
            return false;
        QString strUltimo;
        const bool booExtraido = RecomponerFicheros(
            strArchivo, false, p_booCancelado, strTemporal, strUltimo,
            [&](const QString& strRuta, const QString& strComprimido, bool& booCancelado) {
                // Only an archive with a single member goes through the content check and the
                // report. Members of a larger one are decompressed straight into the staging
                // folder.
                if (m_colCabeceras.size() != 1)
                    return DescomprimirFichero(strRuta, strComprimido);
                // The member checked and shown in the report is the one put in place.
                bool booDanada = false;
                QString strExtraido;
                bool booHecho = AceptarContenido(strArchivo, strComprimido, booDanada, strExtraido);
                // The file already extracted for the report is handed on, so the member is not
                // decompressed a second time.
                if (booHecho)
                    booHecho = DescomprimirFichero(strRuta, strComprimido, strExtraido);
                else
                    booCancelado = !booDanada;
                // When the file was moved to its place there is nothing left under this name; when
                // it was copied, the leftover is deleted here.
                BorrarTemporal(strExtraido);
                // A cancellation counts as a step done, otherwise RecomponerFicheros would report
                // a failure. A damaged member has neither flag set and does fail.
                return booHecho || booCancelado;
            });
        rt::setMousePointer(intPuntero);
        if (!booExtraido)
            return false;
        // strUltimo is still in the staging folder, so this must run before the folder is removed
        // below.
        return p_booCancelado || booPonerEnSuSitio(strUltimo, p_booUtilizarConversor);
    });
    // Cleared first, so that later temporary files are not directed to a folder that is about to
    // disappear.
    m_strCarpetaTemporales.clear();
    bool booBorrarFicheros = true;
    if (ZRG_FIC::booExisteDirectorio(strTemporal))
        ZRG_FIC::booEliminarCarpetaRecursivamente(strTemporal, booBorrarFicheros);
    // The lock is let go only after the removal, so that another process does not take the folder
    // while it is being deleted.
    bloqueo.reset();
    rt::setMousePointer(intPuntero);
    return booResultado;
}

void clsGestorCopiaSeguridad::LimpiarRestos(const QString& strCarpeta)
{
    win::AtomicFile::removeLeftoversIn(win::resolvePath(strCarpeta));
    win::AtomicFile::removeLeftoversIn(win::resolvePath(ComponerRuta(strCarpeta, CarpetaCopias)));
    // A restore cut short left its staging folder, with its temporary files in it.
    const QString strTemporal = win::resolvePath(ComponerRuta(strCarpeta, CarpetaTemporal));
    const QFileInfo info(strTemporal);
    // A symbolic link is left alone: a recursive removal through it could delete files in some
    // other folder.
    if (!info.isDir() || info.isSymLink())
        return;
    const BloqueoCarpeta bloqueo(strTemporal);
    bool booBorrarFicheros = true;
    // A restore in progress holds this lock, so failing to take it means the folder is in use and
    // must stay.
    if (bloqueo.booTomado())
        ZRG_FIC::booEliminarCarpetaRecursivamente(strTemporal, booBorrarFicheros);
}

// Makes a field of exactly intAncho characters, which the readers depend on because they cut lines
// by position. "Comentario" in a field of 40 gets 30 blanks after it; a name of 17 characters in a
// field of 15 loses its last two.
QString clsGestorCopiaSeguridad::Ajustar(const QString& strTexto, int intAncho)
{
    QString strResultado;
    rt::trapStep(QStringLiteral("Ajustar"), [&] {
        strResultado = rt::Trim(strTexto);
        strResultado = strResultado.size() > intAncho ? rt::Left(strResultado, intAncho)
                                                       : strResultado + rt::Space(intAncho - int(strResultado.size()));
    });
    return strResultado;
}

// The folder and the name joined by one separator, their case kept: an existing file
// is found whatever its case when it is opened.
QString clsGestorCopiaSeguridad::ComponerRuta(const QString& strCarpeta, const QString& strNombre)
{
    // An empty folder yields a lone leading separator, which nested calls count on: no sub-path
    // and X.MDB give /X.MDB, and joining that to /datos drops the extra separator and gives
    // /datos/X.MDB. Only one leading separator is removed.
    QString strRuta;
    rt::trapStep(QStringLiteral("Componer Ruta"), [&] {
        QString strDirectorio = rt::Trim(strCarpeta);
        QString strFichero = rt::Trim(strNombre);
        if (!strDirectorio.endsWith(u'/') && !strDirectorio.endsWith(u'\\'))
            strDirectorio += u'/';
        if (strFichero.startsWith(u'/') || strFichero.startsWith(u'\\'))
            strFichero.remove(0, 1);
        strRuta = strDirectorio + strFichero;
    });
    return strRuta;
}

// Reads the header line and the member lines into m_colCabeceras, which the later steps work from.
// The result is False both for a foreign key and for a malformed archive, but only the first shows
// the key message.
bool clsGestorCopiaSeguridad::RecuperarCabeceras(const QString& strArchivo)
{
    m_colCabeceras.clear();
    bool booClave = true;
    const bool booLeido = rt::trapStep(QStringLiteral("Recuperar cabeceras"), [&] {
        QFile archivo(win::resolvePath(strArchivo));
        rt::openFile(archivo, QIODevice::ReadOnly);
        rt::LineInput lineas(archivo);
        QString strLinea;
        if (!lineas.next(strLinea))
            rt::raise(62);
        // Characters 11 to 50 hold the key, right after the ten for the header length. Upper and
        // lower case are treated alike.
        if (rt::UCase(rt::Trim(rt::Mid(strLinea, 11, 40))) != rt::UCase(strClave)) {
            // A flag instead of an error: the message is shown after the trapped step, once the
            // file has been closed.
            booClave = false;
            return;
        }
        const qint64 lngMiembros = lngNumero(rt::Right(strLinea, 6));
        // The bound keeps a forged count from driving the loop; a smaller wrong count still ends
        // at the first missing line.
        if (lngMiembros > 32767)
            rt::raise(rt::err::Overflow);
        // Collected apart and moved in at the end, so an error halfway leaves m_colCabeceras empty
        // and not partly filled.
        std::vector<Cabecera> colLeidas;
        for (qint64 i = 0; i < lngMiembros; ++i) {
            if (!lineas.next(strLinea))
                rt::raise(62);
            // The fields as CrearFichero lays them out: 30 for the sub-path, 15 for the name, 9
            // for the compressed size and 9 for the original size. They keep their padding here,
            // so users of the names trim them.
            Cabecera cabecera{rt::Left(strLinea, 30), rt::Mid(strLinea, 31, 15), rt::Mid(strLinea, 46, 9),
                              rt::Right(strLinea, 9)};
            // The sub-path must be blank, so each member belongs directly in the folder it is
            // extracted to.
            if (!rt::Trim(cabecera.SUBRUTINA).isEmpty() || !booNombreSeguro(cabecera.NOMBRE))
                rt::raise(rt::err::BadFileName);
            colLeidas.push_back(cabecera);
        }
        m_colCabeceras = std::move(colLeidas);
    });
    if (!booClave)
        MostrarClaveErronea();
    return booLeido && booClave;
}

// Walks the archive once, copying each member's compressed bytes to a temporary file and calling
// paso with its destination path and that file. Needs m_colCabeceras filled from the same archive.
// The verification of a save and the restore differ in the step they pass and in booVerificacion,
// which leaves out the disk space check and the reporting of the last file.
bool clsGestorCopiaSeguridad::RecomponerFicheros(const QString& strArchivo, bool booVerificacion, bool& booCancelado,
                                                 const QString& strCarpeta, QString& strUltimoFichero,
                                                 const PasoMiembro& paso)
{
    booCancelado = false;
    strUltimoFichero.clear();
    QString strTemporal;
    bool booFallo = false;
    const bool booSinError = rt::trapStep(QStringLiteral("Recomponer ficheros"), [&] {
        QFile archivo(win::resolvePath(strArchivo));
        rt::openFile(archivo, QIODevice::ReadOnly);
        const qint64 lngLongitud = archivo.size();
        // Every member must lie inside the file before any is handed on.
        const qint64 lngCabecera = lngNumero(QString::fromLatin1(archivo.read(10)));
        std::vector<qint64> colTamanos, colOriginales;
        // The sums cannot overflow: RecuperarCabeceras admits at most 32767 members, each with a
        // size field of nine characters.
        qint64 lngDatos = 0, lngOriginales = 0;
        for (const Cabecera& cabecera : m_colCabeceras) {
            colTamanos.push_back(lngNumero(cabecera.TAMCOMP));
            colOriginales.push_back(lngNumero(cabecera.TAMORIG));
            lngDatos += colTamanos.back();
            lngOriginales += colOriginales.back();
        }
        // The members fill the file to its end, nothing after them.
        if (lngCabecera < LongitudCabecera || lngCabecera > lngLongitud || lngDatos != lngLongitud - lngCabecera)
            rt::raise(62);
        if (!booVerificacion && !booCabeEnDisco(lngDatos, lngOriginales)) {
            booFallo = true;
            return;
        }
        // Only the first ten bytes have been read so far; the members begin right after the header
        // lines.
        if (!archivo.seek(lngCabecera))
            rt::raise(rt::err::DeviceIO);
        for (std::size_t i = 0; i < m_colCabeceras.size() && !booFallo; ++i) {
            const Cabecera& cabecera = m_colCabeceras[i];
            const QString strRuta = ComponerRuta(strCarpeta, ComponerRuta(cabecera.SUBRUTINA, cabecera.NOMBRE));
            strTemporal = strCrearTemporal();
            // Left in a field for booExtraerMiembro, which runs inside the step and checks the
            // decompressed size against it.
            m_lngOriginal = colOriginales[i];
            {
                // The inner block closes the file, and with it writes out its buffer, before the
                // step opens it by name.
                QFile miembro(strTemporal);
                rt::openFile(miembro, QIODevice::WriteOnly | QIODevice::Truncate);
                CopiarTrozos(archivo, miembro, colTamanos[i]);
            }
            if (!paso(strRuta, strTemporal, booCancelado))
                booFallo = true;
            // Ends up as the last member extracted, the one booRestaurar puts in the program's
            // place.
            if (!booVerificacion && !booFallo)
                strUltimoFichero = strRuta;
            BorrarTemporal(strTemporal);
            strTemporal.clear();
        }
    });
    // Does its work only after an error inside the loop; otherwise the name is already empty.
    BorrarTemporal(strTemporal);
    return booSinError && !booFallo;
}

// Model 110 and year 2008 give "Copia Seguridad 110 2008"; no extension is added here.
QString clsGestorCopiaSeguridad::strNombreArchivoDefecto() const
{
    return QStringLiteral("Copia Seguridad ") + strModelo + u' ' + QString::number(intEjercicio);
}

// The sizes are stored as text because Cabecera mirrors the fixed-width fields of the file, both
// when written and when read back.
bool clsGestorCopiaSeguridad::RellenarCabeceras(const QString& strSubRuta, const QString& strNombre,
                                                qint64 lngComprimido, qint64 lngOriginal)
{
    return rt::trapStep(QStringLiteral("Rellenar cabeceras"), [&] {
        m_colCabeceras.push_back({strSubRuta, strNombre, QString::number(lngComprimido), QString::number(lngOriginal)});
    });
}

bool clsGestorCopiaSeguridad::AgregarFicheroBinario(const QString& strDestino, const QString& strOrigen)
{
    return rt::trapStep(QStringLiteral("Agregar fichero binario"), [&] { Anexar(strDestino, strOrigen); });
}

// Writes the header lines, then their length, then the members. The order matters: the length is
// taken from the file's size, which is the header's only as long as no member has been appended.
bool clsGestorCopiaSeguridad::CrearFichero(const QString& strComprimidos, const QString& strArchivo)
{
    if (rt::Trim(strArchivo).isEmpty())
        return false;
    const bool booCabecera = rt::trapStep(QStringLiteral("Crear fichero"), [&] {
        // The clock is read once, so date and time belong to the same moment even around midnight.
        const QDateTime ahora = rt::currentDateTime();
        // The ten blanks reserve the place for the header length, which is not known until the
        // lines have been written.
        QString strCabecera = rt::Space(10) + Ajustar(rt::Trim(strClave), 40) +
                              Ajustar(ahora.toString(u"dd/MM/yyyy"), 12) + Ajustar(ahora.toString(u"HH:mm:ss"), 10) +
                              Ajustar(QStringLiteral("Comentario"), 40) +
                              Ajustar(QString::number(m_colFicheros.size()), 6) + rt::vbCrLf;
        for (const Cabecera& cabecera : m_colCabeceras)
            strCabecera += Ajustar(cabecera.SUBRUTINA, 30) + Ajustar(cabecera.NOMBRE, 15) +
                           Ajustar(cabecera.TAMCOMP, 9) + Ajustar(cabecera.TAMORIG, 9) + rt::vbCrLf;
        // One byte per character in this code page, so field widths in characters are also widths
        // in bytes; an encoding with longer characters would shift the columns.
        const QByteArray bytes = rt::toCp1252(strCabecera);
        QFile archivo(win::resolvePath(strArchivo));
        rt::openFile(archivo, QIODevice::WriteOnly | QIODevice::Truncate);
        rt::writeBytes(archivo, bytes);
        archivo.close();
        // The header's length goes last into its first ten places, nothing else moves.
        rt::openFile(archivo, QIODevice::ReadWrite);
        // Reopening for reading and writing keeps the contents and starts at position 0. The value
        // is padded to ten, 185 becoming 185 and seven blanks, so it covers the reserved blanks
        // exactly.
        rt::writeBytes(archivo, rt::toCp1252(Ajustar(QString::number(archivo.size()), 10)));
    });
    // The lambda has closed the file by now, so Anexar can open it again to append.
    return booCabecera && ConcatenarFicheros(strArchivo, strComprimidos);
}

bool clsGestorCopiaSeguridad::ConcatenarFicheros(const QString& strDestino, const QString& strOrigen)
{
    return rt::trapStep(QStringLiteral("Concatenar Ficheros"), [&] { Anexar(strDestino, strOrigen); });
}

// Judges the archive by what is on the disk: the headers gathered while compressing are dropped
// and read again from the file, and each member is then decompressed and compared with its
// original in the work folder.
bool clsGestorCopiaSeguridad::ComprobarCopiaSeguridad(const QString& strArchivo)
{
    return rt::trap(QStringLiteral("Comprobar Copia Seguridad"), false, [&] {
        m_colCabeceras.clear();
        if (!RecuperarCabeceras(strArchivo))
            return false;
        bool booCancelado = false;
        QString strUltimo;
        return RecomponerFicheros(strArchivo, true, booCancelado, strCarpetaTrabajo, strUltimo,
                                  [this](const QString& strRuta, const QString& strComprimido, bool&) {
                                      return booComprobarArchivo(strComprimido, strRuta);
                                  });
    });
}

bool clsGestorCopiaSeguridad::booComprobarArchivo(const QString& strComprimido, const QString& strFichero)
{
    QString strExpandido;
    const bool booIgual = rt::trap(QStringLiteral("booComprobarArchivo"), false, [&] {
        strExpandido = clsFicTemporal().strCrear();
        QString strResultado, strDetalle;
        // The comparison runs only if the extraction succeeded. Its texts are not used here; the
        // yes or no is enough.
        return m_fabricaCompresor()->bPKWExtract(strComprimido, strExpandido) &&
               ModComparacion::CompararFicheros(strExpandido, strFichero, strResultado, strDetalle);
    });
    // Outside the trapped block, so the expanded copy goes even when the comparison raised an
    // error.
    BorrarTemporal(strExpandido);
    return booIgual;
}

// Compresses every listed file and appends it to the members file, recording its sizes.
bool clsGestorCopiaSeguridad::booComprimirMiembros(const QString& strComprimidos)
{
    const auto compresor = m_fabricaCompresor();
    for (const Fichero& fichero : m_colFicheros) {
        const QString strOrigen = ComponerRuta(strCarpetaTrabajo, ComponerRuta(fichero.SUBRUTINA, fichero.NOMBRE));
        const QString strTemporal = clsFicTemporal().strCrear();
        // One member that cannot be compressed ends the whole save, since an archive without it
        // would be incomplete.
        if (!compresor->bPKWCompress(strOrigen, strTemporal)) {
            BorrarTemporal(strTemporal);
            rt::MsgBox(strIdioma == QLatin1String("C") ? QStringLiteral("No se ha podido comprimir el fichero")
                                                        : QStringLiteral("Fitxategia ezin izan da konprimatu"),
                       rt::vbInformation, QStringLiteral("ZRA"));
            return false;
        }
        // Header and bytes are added in the same order, which is what lets RecomponerFicheros
        // match them by position alone.
        const bool booAnexado = RellenarCabeceras(fichero.SUBRUTINA, fichero.NOMBRE, lngTamano(strTemporal),
                                                  lngTamano(strOrigen)) &&
                                AgregarFicheroBinario(strComprimidos, strTemporal);
        BorrarTemporal(strTemporal);
        if (!booAnexado)
            return false;
    }
    return true;
}

// The save dialog, then the question before an existing file is replaced. False only on error.
bool clsGestorCopiaSeguridad::booMostrarDialogo(QString& p_strFichero, bool& p_booCancelado)
{
    if (!m_fabricaDialogo)
        rt::raise(rt::err::ObjectNotSet);
    auto dialogo = m_fabricaDialogo();
    dialogo->setStrIdioma(strIdioma);
    dialogo->setStrPathDefecto(strCarpetaSeleccionArchivos);
    dialogo->setStrArchivoDefecto(strNombreArchivoDefecto());
    dialogo->Mostrar();
    if (!dialogo->booAceptar()) {
        // Declining the dialog returns True with the flag set and leaves p_strFichero as the
        // caller passed it.
        p_booCancelado = true;
        return true;
    }
    p_strFichero = dialogo->strArchivoEscogido();
    if (ZRG_FIC::booExisteFichero(p_strFichero)) {
        // Blanks are dropped and case is ignored, so " e " counts as Basque; any other value gets
        // the Spanish question.
        const bool booEuskera = rt::UCase(rt::Replace(strIdioma, QStringLiteral(" "), QString())) == QLatin1String("E");
        const QString strPregunta = booEuskera ? QStringLiteral("Fitxategi hau badago. Gainean idatzi nahi duzu?")
                                               : QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?");
        // Answering No cancels the save altogether; the dialog is not shown again.
        if (rt::MsgBox(strPregunta, rt::vbYesNo | rt::vbQuestion, QStringLiteral("Orvanda")) == rt::vbNo)
            p_booCancelado = true;
    }
    return true;
}

// The staging folder, made when missing and emptied of its files either way.
bool clsGestorCopiaSeguridad::booPrepararCarpeta(const QString& strCarpeta) const
{
    // Creation is tried only when the folder is missing, and the message appears only when that
    // attempt fails.
    if (!ZRG_FIC::booExisteDirectorio(strCarpeta) && !ZRG_FIC::booCrearRuta(strCarpeta)) {
        rt::MsgBox(QStringLiteral("No se pudo crear '") + strCarpeta + QStringLiteral("'."), rt::vbInformation);
        return false;
    }
    // Files left from an earlier restore would otherwise be taken for existing destinations by
    // DescomprimirFichero.
    ZRG_FIC::VaciarCarpeta(strCarpeta);
    return true;
}

// The open dialog with the archive filter. False only on error.
bool clsGestorCopiaSeguridad::booElegirArchivo(QString& strArchivo, bool& p_booCancelado)
{
    if (!m_fabricaElegir)
        rt::raise(rt::err::ObjectNotSet);
    auto dialogo = m_fabricaElegir();
    dialogo->setStrIdioma(strIdioma);
    dialogo->setStrPathDefecto(strCarpetaSeleccionArchivos);
    dialogo->AddExtension(QStringLiteral("*") + QStringLiteral(".ZRA"), QStringLiteral("Copia de seguridad"),
                          QStringLiteral("Segurtasun  kopia"));
    dialogo->Mostrar();
    // The chosen path goes both to the caller and to m_strArchivoElegido; declining sets the flag
    // and changes neither.
    if (dialogo->booAceptar())
        strArchivo = m_strArchivoElegido = dialogo->strArchivoEscogido();
    else
        p_booCancelado = true;
    return true;
}

// Every member must be named like a file of the file list: an archive can then replace
// no other file of the work folder than those the caller expects.
bool clsGestorCopiaSeguridad::booMiembrosEsperados() const
{
    for (const Cabecera& cabecera : m_colCabeceras) {
        const QString strNombre = rt::Trim(cabecera.NOMBRE);
        // Names match without regard to case. A listed file with a sub-path does not count,
        // because members of an archive have none.
        const bool booEsperado = std::any_of(m_colFicheros.begin(), m_colFicheros.end(), [&](const Fichero& fichero) {
            return rt::Trim(fichero.SUBRUTINA).isEmpty() &&
                   rt::Trim(fichero.NOMBRE).compare(strNombre, Qt::CaseInsensitive) == 0;
        });
        if (booEsperado)
            continue;
        if (booCastellano())
            rt::MsgBox(QStringLiteral("La copia de seguridad contiene el fichero '") + strNombre +
                           QStringLiteral("', que no es de este programa. No se restaurará."),
                       rt::vbInformation, QStringLiteral("Restaurar copia de seguridad"));
        else
            rt::MsgBox(QStringLiteral("Segurtasun kopiak '") + strNombre +
                           QStringLiteral("' fitxategia dauka, eta ez da programa honena. Ez da berreskuratuko."),
                       rt::vbInformation, QStringLiteral("Segurtasun kopia berreskuratu"));
        // The first unexpected member refuses the whole archive, before anything has been
        // extracted.
        return false;
    }
    return true;
}

// The restored member takes the place of the work-folder file of its name.
bool clsGestorCopiaSeguridad::booPonerEnSuSitio(const QString& strUltimo, bool p_booUtilizarConversor)
{
    // Works on strUltimo only, the last member extracted, and needs the staging folder still in
    // place.
    if (!ZRG_FIC::booExisteFichero(strUltimo)) {
        rt::MsgBox(QStringLiteral("No se pudo completar la restauración ya que no se encontró el archivo temporal de "
                                  "la copia: '") +
                       strUltimo + QStringLiteral("'."),
                   rt::vbInformation);
        return false;
    }
    const QString strDestino = ComponerRuta(strCarpetaTrabajo, ZRG_FIC::strExtraerNombre(strUltimo));
    // The restore replaces a database and does not create one: without a current file there is
    // nothing to convert into or to keep a copy of.
    if (!ZRG_FIC::booExisteFichero(strDestino)) {
        rt::MsgBox(QStringLiteral("No se pudo encontrar la base de datos del programa."), rt::vbInformation);
        return false;
    }
    const rt::ScopedHourglass reloj;
    // The current file is copied first; if that fails, the copy over it is not attempted and the
    // current database stays.
    if (!p_booUtilizarConversor)
        return booGuardarActual(strDestino) && ZRG_FIC::booCopiarFichero(strUltimo, strDestino);
    // With the converter, the moment for keeping the current database is left to it: it gets
    // booGuardarActual as a callback instead of the copy being made here.
    objConversorBD->fnGuardarActual = [this](const QString& strActual) { return booGuardarActual(strActual); };
    objConversorBD->strCarpetaTemporal = m_strCarpetaTemporales;
    const bool booHecho = objConversorBD->booTranspasarDatos(strUltimo, strDestino);
    // The callback captures this manager and the converter lives on after the call, so both
    // settings are taken back once the transfer is done.
    objConversorBD->fnGuardarActual = nullptr;
    objConversorBD->strCarpetaTemporal.clear();
    return booHecho;
}

// The database about to be replaced is kept as the next numbered copy.
bool clsGestorCopiaSeguridad::booGuardarActual(const QString& strActual)
{
    return booGuardarCopia(strActual, ZRG_FIC::strExtraerNombre(strActual));
}

// A file kept as the next numbered copy of the file of that name.
bool clsGestorCopiaSeguridad::booGuardarCopia(const QString& strFichero, const QString& strNombre)
{
    ZRG_FIC::CrearDirectorio(ComponerRuta(strCarpetaTrabajo, CarpetaCopias));
    const QString strCopia = strCopiaNumerada(strNombre);
    if (!ZRG_FIC::booCopiarFichero(strFichero, strCopia))
        return false;
    // Set only after the copy succeeded, so it names a copy that was really made. Several copies
    // can be made in one restore, and the latest replaces the name before it.
    strFicheroBAK = strCopia;
    return true;
}

// A one-member archive: its database, taken into a temporary file, is shown in the
// contents report when it holds the declarants summary. A member that is damaged, or a
// database that could run or hold what the program never made, is refused before
// anything reads its rows, and leaves nothing behind.
bool clsGestorCopiaSeguridad::AceptarContenido(const QString& strArchivo, const QString& strComprimido,
                                               bool& booDanada, QString& strExtraido)
{
    QString strBD;
    const bool booAceptado = rt::trap(QStringLiteral("Aceptar Contenido"), false, [&] {
        // Declared outside the trapped block and filled inside, so the file can be deleted or
        // handed on afterwards whatever happened.
        strBD = strCrearTemporal();
        if (strBD.isEmpty())
            rt::raise(rt::err::PathFileAccess);
        if (!booExtraerMiembro(strComprimido, strBD)) {
            // Damaged sets the flag that makes the restore fail; the refusals further down leave
            // it unset and are treated by booRestaurar as a cancellation.
            booDanada = true;
            return false;
        }
        const QString strNombre = rt::Trim(m_colCabeceras.front().NOMBRE);
        // A database without the summary is told below as no backup of this exercise.
        objConversorBD->colVistasDelInforme = {ConsultaResumen};
        // A file without the SQLite header skips this check and is left for the attempt to open it
        // below to sort out.
        if (booEsBaseDatos(strBD) &&
            !objConversorBD->booComprobarOrigen(strBD, ComponerRuta(strCarpetaTrabajo, strNombre), true)) {
            booDanada = true;
            return false;
        }
        // The file comes from outside: it is opened without trusting its schema, and a
        // file that is no database of this program is never restored.
        bool booAbierta = false;
        // Trapped on its own, so a failure to open leaves booAbierta False and the decision below
        // can still be made.
        const bool booResumen = rt::trap(QStringLiteral("Comprobar Base de Datos"), false, [&] {
            auto dtb = dao::Engine::instance().openIsolated(strBD, true);
            booAbierta = true;
            return ZRG_BAS::booExisteConsulta(dtb, ConsultaResumen);
        });
        const bool booSinConsultas = !colConsultas || colConsultas->count() == 0;
        // With the summary present the restore goes on. Without it, it goes on only if the
        // database did open and no queries are registered. For example, one registered query and
        // no summary is a refusal with a message; no queries and a file that does not open is a
        // refusal without this message.
        if (!booResumen && !(booAbierta && booSinConsultas)) {
            if (!booSinConsultas)
                rt::MsgBox(strIdioma == QLatin1String("C")
                               ? QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este "
                                                "ejercicio")
                               : QStringLiteral("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak "
                                                "segurtasun-kopia"),
                           rt::vbInformation, QStringLiteral("ZRA"));
            return false;
        }
        // The database taken from the archive is kept as the next numbered copy.
        return booGuardarCopia(strBD, strNombre) && (!booResumen || booMostrarInforme(strArchivo, strBD));
    });
    // On acceptance the caller receives the file and must move or delete it; otherwise it is
    // deleted here and strExtraido stays empty.
    if (booAceptado)
        strExtraido = strBD;
    else
        BorrarTemporal(strBD);
    return booAceptado;
}

// The contents report, shown only when queries are registered; True when accepted.
bool clsGestorCopiaSeguridad::booMostrarInforme(const QString& strArchivo, const QString& strBD)
{
    // With no queries registered there is nothing to show, and the content counts as accepted.
    if (!colConsultas || colConsultas->count() == 0)
        return true;
    if (!m_fabricaInforme)
        rt::raise(rt::err::ObjectNotSet);
    // The user has to work with the report, so the hourglass is taken off while it is up and put
    // back afterwards.
    rt::setMousePointer(rt::vbDefault);
    bool booAceptado = false;
    {
        // The block destroys the report, and whatever it holds on the temporary database, before
        // the restore goes on to move that file.
        auto informe = m_fabricaInforme();
        informe->strBDL = strBDLectura;
        informe->strConfiguracion = strFIni;
        informe->strRutaCs = strArchivo;
        informe->strIdioma = strIdioma;
        informe->strBDE = strBD;
        for (const rt::Variant& consulta : *colConsultas)
            informe->booAgregarConsultas(consulta.toString());
        informe->strTituloListaElementos = strTituloListaElementos;
        informe->strTituloNumElementos = strTituloNumElementos;
        informe->MostrarFormularioInforme();
        // Read after MostrarFormularioInforme has returned, which it does once the report is
        // closed.
        booAceptado = informe->booAceptar;
    }
    rt::setMousePointer(rt::vbHourglass);
    return booAceptado;
}

// Decompresses one member; an existing destination is first copied to the next
// numbered copy, which then receives the decompressed member too.
bool clsGestorCopiaSeguridad::DescomprimirFichero(const QString& strDestino, const QString& strComprimido,
                                                  const QString& strExtraido)
{
    return rt::trap(QStringLiteral("Descomprimir fichero"), false, [&] {
        QString strCopia;
        if (booExisteRuta(strDestino)) {
            ZRG_FIC::CrearDirectorio(ComponerRuta(strCarpetaTrabajo, CarpetaCopias));
            strCopia = strCopiaNumerada(m_colCabeceras.front().NOMBRE);
            if (!ZRG_FIC::booCopiarFichero(strDestino, strCopia))
                return false;
            strFicheroBAK = strCopia;
        }
        // With a file already extracted, a rename comes first because it moves no data.
        // QFile::rename does not replace an existing file, so in that case, or when the move
        // fails, the contents are copied over instead.
        const bool booExtraido = strExtraido.isEmpty()
                                     ? booExtraerMiembro(strComprimido, strDestino)
                                     : QFile::rename(win::resolvePath(strExtraido), win::resolvePath(strDestino)) ||
                                           ZRG_FIC::booCopiarFichero(strExtraido, strDestino);
        // The second copy is made only if there was a destination to begin with; it overwrites the
        // numbered copy taken above.
        return booExtraido && (strCopia.isEmpty() || ZRG_FIC::booCopiarFichero(strDestino, strCopia));
    });
}

// Decompresses a member read from an archive to exactly the size its header gives.
bool clsGestorCopiaSeguridad::booExtraerMiembro(const QString& strComprimido, const QString& strDestino) const
{
    // m_lngOriginal must belong to this member; RecomponerFicheros sets it just before each step.
    // The message is shown here, so callers only pass the failure on.
    if (m_fabricaCompresor()->bPKWExtractExacto(strComprimido, strDestino, m_lngOriginal))
        return true;
    rt::MsgBox(strIdioma == QLatin1String("C") ? QStringLiteral("No se ha podido descomprimir el fichero")
                                                : QStringLiteral("Fitxategia ezin izan da deskonprimatu"),
               rt::vbInformation, QStringLiteral("ZRA"));
    return false;
}

// A new temporary file, in the restore's staging folder while a restore runs.
QString clsGestorCopiaSeguridad::strCrearTemporal() const
{
    return m_strCarpetaTemporales.isEmpty() ? clsFicTemporal().strCrear()
                                            : clsFicTemporal().strCrear(win::resolvePath(m_strCarpetaTemporales));
}

// Before anything is decompressed: the disk of the work folder must take the compressed
// members, three times the files they make (the staging copy, its numbered copy and the
// new file written beside the current one) and twice the current files of those names
// (their numbered copy and the working copy of a conversion).
bool clsGestorCopiaSeguridad::booCabeEnDisco(qint64 lngComprimidos, qint64 lngOriginales) const
{
    qint64 lngActuales = 0;
    for (const Cabecera& cabecera : m_colCabeceras)
        lngActuales += lngTamano(ComponerRuta(strCarpetaTrabajo, rt::Trim(cabecera.NOMBRE)));
    const QString strCarpeta = win::resolvePath(strCarpetaTrabajo);
    // fnEspacioLibre, when set, replaces the reading of the real disk. bytesAvailable counts what
    // this user may use, which can be less than what is free.
    const qint64 lngLibre = fnEspacioLibre ? fnEspacioLibre(strCarpeta) : QStorageInfo(strCarpeta).bytesAvailable();
    // With 10 MB compressed, 50 MB original and a current file of 40 MB, 10 + 150 + 80 = 240 MB
    // must be free. Exactly that much is enough.
    if (lngLibre >= lngComprimidos + 3 * lngOriginales + 2 * lngActuales)
        return true;
    if (booCastellano())
        rt::MsgBox(QStringLiteral("No hay espacio suficiente en el disco de la carpeta de trabajo para restaurar la "
                                  "copia de seguridad."),
                   rt::vbInformation, QStringLiteral("Restaurar copia de seguridad"));
    else
        rt::MsgBox(QStringLiteral("Laneko karpetaren diskoan ez dago leku nahikorik segurtasun kopia berreskuratzeko."),
                   rt::vbInformation, QStringLiteral("Segurtasun kopia berreskuratu"));
    return false;
}

// The first free numbered copy of a file: its name without extension, a number from 1
// and ".BAK".
QString clsGestorCopiaSeguridad::strCopiaNumerada(const QString& strNombre) const
{
    // The number follows the base name directly: with copies 1 and 2 of RALVOW07.MDB present, the
    // next is RALVOW073.BAK in the copies folder.
    const QString strBase = ComponerRuta(ComponerRuta(strCarpetaTrabajo, CarpetaCopias),
                                         ZRG_FIC::strExtraerNombreSinExtension(rt::Trim(strNombre)));
    // The lowest free number is taken, so a copy deleted from the middle of the series has its
    // number used again.
    for (int n = 1; n <= MaximoCopias; ++n) {
        const QString strCopia = strBase + QString::number(n) + QStringLiteral(".BAK");
        if (!booExisteRuta(strCopia))
            return strCopia;
    }
    // With all numbers taken an error is raised; an old copy is not overwritten.
    rt::raise(rt::err::FileExists);
}

// True for folders as well as files, so a folder with the name of a copy also counts as taken. A
// blank path is False without asking the file system.
bool clsGestorCopiaSeguridad::booExisteRuta(const QString& strRuta)
{
    return !rt::Trim(strRuta).isEmpty() && QFileInfo::exists(win::resolvePath(strRuta));
}

// Blanks and case in the language do not matter; callers use the Basque text for anything other
// than C.
bool clsGestorCopiaSeguridad::booCastellano() const
{
    return rt::UCase(rt::Replace(strIdioma, QStringLiteral(" "), QString())) == QLatin1String("C");
}

// The key quoted is the manager's own strClave, not the one found in the archive.
void clsGestorCopiaSeguridad::MostrarClaveErronea() const
{
    if (booCastellano())
        rt::MsgBox(QStringLiteral("La clave no coincide con la de esta copia de ") + QStringLiteral("seguridad (") +
                       strClave + u')',
                   rt::vbInformation, QStringLiteral("Restaurar copia de seguridad"));
    else
        rt::MsgBox(u'(' + strClave + QStringLiteral(")tan agertzen den gakoa ez dator bat sartutakoarekin"),
                   rt::vbInformation, QStringLiteral("Segurtasun kopia berreskuratu"));
}
