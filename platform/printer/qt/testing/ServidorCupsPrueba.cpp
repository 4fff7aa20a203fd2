/*
 * Runs a private cupsd for one test, gives it queues and reads its jobs back. The constructor goes
 * through iniciar(), which lays out the folder, writes the configuration, launches the daemon and
 * polls until it answers; only then is this process pointed at its socket. Queue changes go to
 * lpadmin in child processes by way of ejecutar(), whereas trabajos() speaks IPP over the socket
 * itself. m_enMarcha guards both: while it is false, queue changes fail and the job list is empty.
 */
#include "ServidorCupsPrueba.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cups/cups.h>

namespace {

const QString Cupsd = QStringLiteral("/usr/sbin/cupsd");
const QString Lpadmin = QStringLiteral("/usr/sbin/lpadmin");
const QString Programas = QStringLiteral("/usr/lib/cups");

// The device of the test queues: each job into the folder its URI names, written whole
// before it takes its name.
const char* const Backend = R"SH(#!/bin/sh
if [ $# -eq 0 ]; then echo 'file kqcarpeta "Unknown" "Carpeta de prueba"'; exit 0; fi
dir=${DEVICE_URI#kqcarpeta:}
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$dir/.$1.tmp" && mv "$dir/.$1.tmp" "$dir/$1.pdf"
)SH";

// A printer that takes PDF as it comes out of CUPS's own PDF filter (copies, page size and
// orientation applied), on A4 or Letter paper.
QByteArray ppd(const QString& papelPorDefecto)
{
    // Each '@' marks the default paper and is replaced at the end, so "Letter" gives
    // "*DefaultPageSize: Letter"; any other '@' put in this text would be replaced too, and the
    // name passed must be one of the two papers declared. The imageable areas leave 18 points on
    // each side: 612 - 18 = 594, 842 - 18 = 824.
    QByteArray texto = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KQPDF.PPD"
*Manufacturer: "KQ"
*Product: "(KQ PDF)"
*ModelName: "KQ PDF"
*ShortNickName: "KQ PDF"
*NickName: "KQ PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: @
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: @
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: @
*ImageableArea Letter/US Letter: "18 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: @
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";
    return texto.replace('@', papelPorDefecto.toLatin1());
}

bool escribir(const QString& ruta, const QByteArray& texto, QFile::Permissions permisos)
{
    // The chain stops at the first failure, so the mode is set only once write() has accepted all
    // the bytes. Setting it explicitly keeps the umask out of it, which the device script needs to
    // be executable.
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto) == texto.size() &&
           f.setPermissions(permisos);
}

QString texto(ipp_attribute_t* atributo)
{
    // A missing attribute gives an empty string; of several values only the first is read.
    return atributo ? QString::fromUtf8(ippGetString(atributo, 0, nullptr)) : QString();
}

}  // namespace

ServidorCupsPrueba::ServidorCupsPrueba() : m_carpeta(QDir::tempPath() + QStringLiteral("/kqcups-XXXXXX"))
{
    m_enMarcha = iniciar();
    if (!m_enMarcha)
        return;
    // The variable reaches the child processes, cupsSetServer() the libcups of this process.
    // libcups keeps its server per thread, so the second call covers the constructing thread only.
    qputenv("CUPS_SERVER", QFile::encodeName(socket()));
    cupsSetServer(QFile::encodeName(socket()).constData());
}

ServidorCupsPrueba::~ServidorCupsPrueba()
{
    if (m_enMarcha) {
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    // Tested apart from m_enMarcha: a daemon that was launched but never answered has to be
    // stopped as well.
    if (m_cupsd) {
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(10000))
            m_cupsd->kill();
        // Returns at once if the process has already ended; after kill() it waits for the end. The
        // folder is removed later still, since m_carpeta is declared before m_cupsd and so
        // destroyed after it.
        m_cupsd->waitForFinished(5000);
    }
}

QString ServidorCupsPrueba::ruta(const QString& nombre) const { return m_carpeta.filePath(nombre); }

QString ServidorCupsPrueba::socket() const { return ruta(QStringLiteral("cups.sock")); }

QString ServidorCupsPrueba::salida(const QString& cola) const { return ruta(QStringLiteral("salida/") + cola); }

QString ServidorCupsPrueba::registro() const
{
    QFile f(ruta(QStringLiteral("log/error_log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool ServidorCupsPrueba::iniciar()
{
    if (!QFileInfo(Cupsd).isExecutable() || !QFileInfo(Lpadmin).isExecutable()) {
        m_motivo = QStringLiteral("CUPS no está instalado (paquetes cups-daemon y cups-client)");
        return false;
    }
    if (!m_carpeta.isValid()) {
        m_motivo = QStringLiteral("no se ha podido crear la carpeta del servidor");
        return false;
    }
    // The filters run as the user "lp" when the server runs as root: they must reach the
    // spool and the temporary folder.
    QFile::setPermissions(m_carpeta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther);
    // These must exist before the configuration, the device and the daemon's output are written
    // into them. "bin/backend" is a real folder, unlike the links made next, so that the server
    // finds no device in it but the test's own.
    for (const char* carpeta : {"conf/ppd", "spool", "cache", "state", "log", "tmp", "salida", "bin/backend"})
        QDir(m_carpeta.path()).mkpath(QString::fromLatin1(carpeta));
    // The server's own programs, and the test's device.
    for (const char* carpeta : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
        QFile::link(Programas + u'/' + QString::fromLatin1(carpeta), ruta(QStringLiteral("bin/") + QString::fromLatin1(carpeta)));
    // CUPS runs a backend that group and others cannot execute as root when the server is root, so
    // the device can write into queue folders that the test's user owns.
    const QFile::Permissions ejecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions legible = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QString r = m_carpeta.path();
    // arg() replaces each "%1" with the same folder, so no path here leads outside it. ServerBin
    // is the folder holding the links and the device.
    const QByteArray ficheros = QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                               "StateDir %1/state\nTempDir %1/tmp\nServerBin %1/bin\n"
                                               "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                               "PageLog %1/log/page_log\nPrintcap %1/printcap\n")
                                    .arg(r)
                                    .toUtf8();
    // Open to whoever reaches the socket: only the test does.
    const QByteArray servidor = QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                               "DefaultAuthType None\nPreserveJobHistory Yes\n"
                                               "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                               "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                               "</Limit>\n</Policy>\n")
                                    .arg(socket())
                                    .toUtf8();
    if (!escribir(ruta(QStringLiteral("conf/cups-files.conf")), ficheros, legible) ||
        !escribir(ruta(QStringLiteral("conf/cupsd.conf")), servidor, legible) ||
        !escribir(ruta(QStringLiteral("bin/backend/kqcarpeta")), Backend, ejecutable) ||
        !escribir(ruta(QStringLiteral("carta.ppd")), ppd(QStringLiteral("Letter")), legible)) {
        m_motivo = QStringLiteral("no se ha podido escribir la configuración del servidor");
        return false;
    }
    // A copy of the server's program: a confinement profile of the machine's own server
    // (AppArmor's, by the program's path) would keep it out of the test's folder.
    const QString programa = ruta(QStringLiteral("bin/cupsd"));
    // QFile::copy() refuses an existing target, which a new folder cannot hold, and carries the
    // permissions over, so the copy can be executed.
    if (!QFile::copy(Cupsd, programa)) {
        m_motivo = QStringLiteral("no se ha podido copiar ") + Cupsd;
        return false;
    }
    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd->setStandardOutputFile(ruta(QStringLiteral("log/cupsd.out")));
    // With "-f" the daemon stays in the foreground: the process held in m_cupsd is the server
    // itself, and the destructor's terminate() reaches it.
    m_cupsd->start(programa, {QStringLiteral("-f"), QStringLiteral("-c"), ruta(QStringLiteral("conf/cupsd.conf")),
                           QStringLiteral("-s"), ruta(QStringLiteral("conf/cups-files.conf"))});
    // Started means only that the program was launched; whether it answers is for the loop below
    // to find out.
    if (!m_cupsd->waitForStarted(10000)) {
        m_motivo = QStringLiteral("cupsd no arranca: ") + m_cupsd->errorString();
        return false;
    }
    // Tries again every 50 ms for 20 seconds. The limit is looked at between rounds, so an lpstat
    // under way may run past it.
    for (QDeadlineTimer plazo(20000); !plazo.hasExpired(); QThread::msleep(50)) {
        if (m_cupsd->state() != QProcess::Running) {
            QFile salida(ruta(QStringLiteral("log/cupsd.out")));
            salida.open(QIODevice::ReadOnly);
            // The reason joins what the daemon printed and the last 2000 characters of its error
            // log.
            m_motivo = QStringLiteral("cupsd se ha parado: ") + QString::fromUtf8(salida.readAll()).trimmed() +
                       u' ' + registro().right(2000);
            return false;
        }
        // The socket's file is looked for first, so lpstat is not launched while there is nothing
        // to ask.
        if (QFileInfo::exists(socket()) && ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
            return true;
    }
    m_motivo = QStringLiteral("cupsd no responde en ") + socket();
    return false;
}

bool ServidorCupsPrueba::ejecutar(const QString& programa, const QStringList& argumentos, QString* salida) const
{
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Set here and not left to the inherited environment, because iniciar() calls this before the
    // constructor has exported the variable.
    entorno.insert(QStringLiteral("CUPS_SERVER"), socket());
    proceso.setProcessEnvironment(entorno);
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.start(programa, argumentos);
    // A program that cannot start, outlasts 30 seconds, crashes or exits with another code than 0
    // counts as failed. One still running is killed when proceso is destroyed.
    const bool bien = proceso.waitForFinished(30000) && proceso.exitStatus() == QProcess::NormalExit &&
                      proceso.exitCode() == 0;
    // Filled on failure too; with the channels merged it includes the error messages.
    if (salida)
        *salida = QString::fromUtf8(proceso.readAll());
    return bien;
}

bool ServidorCupsPrueba::anyadirCola(const QString& cola, bool porDefecto)
{
    // The folder comes before the queue, since the device only writes into it and does not create
    // it.
    if (!m_enMarcha || !QDir().mkpath(salida(cola)))
        return false;
    // The device strips "kqcarpeta:" from this URI and is left with the folder's path. "-E" has to
    // follow "-p": there it enables the queue and makes it accept jobs, while before it would ask
    // for encryption.
    if (!ejecutar(Lpadmin, {QStringLiteral("-p"), cola, QStringLiteral("-v"), QStringLiteral("kqcarpeta:") + salida(cola),
                            QStringLiteral("-P"), ruta(QStringLiteral("carta.ppd")), QStringLiteral("-E")}))
        return false;
    // If only this second call fails the result is false, though the queue exists by then.
    return !porDefecto || ejecutar(Lpadmin, {QStringLiteral("-d"), cola});
}

bool ServidorCupsPrueba::quitarCola(const QString& cola)
{
    // Only the queue goes; the files its jobs wrote stay in salida(cola).
    return m_enMarcha && ejecutar(Lpadmin, {QStringLiteral("-x"), cola});
}

std::vector<TrabajoCups> ServidorCupsPrueba::trabajos() const
{
    std::vector<TrabajoCups> lista;
    if (!m_enMarcha)
        return lista;
    // A host that begins with '/' is taken as a local socket, so the port plays no part. The
    // connection attempt gives up after 10 seconds, and the empty list then looks the same as a
    // server without jobs.
    http_t* http = httpConnect2(QFile::encodeName(socket()).constData(), ippPort(), nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr);
    if (!http)
        return lista;
    ipp_t* pedido = ippNewRequest(IPP_OP_GET_JOBS);
    // A URI that names no queue asks for the jobs of all of them, and "all" adds the finished
    // ones, which Get-Jobs leaves out by default.
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // Without this list the reply would carry little more than each job's id and URI.
    static const char* const atributos[] = {"job-id",   "job-name",  "job-printer-uri",
                                            "copies",   "media",     "job-state",
                                            "job-media-sheets-completed"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(atributos), nullptr,
                  atributos);
    // cupsDoRequest() frees pedido whatever the outcome; only the reply is left to delete.
    ipp_t* respuesta = cupsDoRequest(http, pedido, "/");
    TrabajoCups trabajo;
    // Closes the job being read and starts a blank one. An id of 0 means none was begun, so stray
    // separators add nothing.
    const auto cerrar = [&] {
        if (trabajo.id > 0)
            lista.push_back(trabajo);
        trabajo = {};
    };
    for (ipp_attribute_t* a = respuesta ? ippFirstAttribute(respuesta) : nullptr; a; a = ippNextAttribute(respuesta)) {
        const char* nombre = ippGetName(a);
        // The reply is one flat run of attributes in which a nameless one parts the groups. With
        // jobs 7 and 8, the separator between them stores 7 and the call after the loop stores 8.
        if (!nombre) {
            cerrar();
            continue;
        }
        if (ippGetGroupTag(a) != IPP_TAG_JOB)
            continue;
        const QByteArray n(nombre);
        if (n == "job-id")
            trabajo.id = ippGetInteger(a, 0);
        else if (n == "job-name")
            trabajo.nombre = texto(a);
        else if (n == "job-printer-uri")
            trabajo.cola = texto(a).section(u'/', -1);
        else if (n == "copies")
            trabajo.copias = ippGetInteger(a, 0);
        else if (n == "media")
            trabajo.papel = texto(a);
        else if (n == "job-media-sheets-completed")
            trabajo.hojas = ippGetInteger(a, 0);
        else if (n == "job-state")
            trabajo.estado = QString::fromLatin1(ippEnumString("job-state", ippGetInteger(a, 0)));
    }
    cerrar();
    ippDelete(respuesta);
    httpClose(http);
    // Ids grow as jobs arrive, so this order is oldest first, however the reply listed them.
    std::sort(lista.begin(), lista.end(), [](const TrabajoCups& a, const TrabajoCups& b) { return a.id < b.id; });
    return lista;
}

bool ServidorCupsPrueba::esperarTrabajos(int cuantos, int ms) const
{
    // Counts all the server's jobs afresh in each round, over every queue and since it started:
    // after waiting for 1, the next document needs 2. For the same reason one failed job makes
    // later calls return false as well, even when enough others are completed.
    for (QDeadlineTimer plazo(ms); !plazo.hasExpired(); QThread::msleep(100)) {
        int hechos = 0;
        for (const TrabajoCups& t : trabajos()) {
            if (t.estado == u"aborted" || t.estado == u"stopped" || t.estado == u"canceled")
                return false;
            hechos += t.estado == u"completed";
        }
        if (hechos >= cuantos)
            return true;
    }
    return false;
}

QString ServidorCupsPrueba::fichero(const TrabajoCups& trabajo) const
{
    // Has to match the name the device gives: job 12 on "Oficina" is "salida/Oficina/12.pdf".
    return salida(trabajo.cola) + QStringLiteral("/%1.pdf").arg(trabajo.id);
}
