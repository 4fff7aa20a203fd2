/*
 * Writes the data and parameter files of a run, carries the run out, and reads the errors file
 * back into records. SetUp fixes the paths and writes default parameters; a test then writes its
 * data, changes parameters if it needs to, and runs. Ejecutar works inside the test's process and
 * EjecutarPrograma starts the built program, both on the same parameter file. The example records
 * have fixed widths, so changing one field's width shifts the fields behind it.
 */
#include "EjecucionPrueba.h"

#include "clsMain.h"
#include "clsProcesadorFicheros.h"
#include "daoEngine.h"
#include "rtCodePage.h"
#include "rtStrings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Gives exactly longitud characters: the last argument makes leftJustified cut longer texts as
// well as pad shorter ones. "6471" at 7 gets three blanks.
QString Ajustar(const QString& texto, int longitud)
{
    return texto.leftJustified(longitud, u' ', true);
}

// Type P00N0 with box 1 gives P00N001, followed directly by the value.
QString Caja(const char* tipo, int caja, const QString& valor)
{
    return QString::fromLatin1(tipo) + QStringLiteral("%1").arg(caja, 2, 10, QLatin1Char('0')) + valor;
}

}  // namespace

QStringList DeclaracionConReferencia(const QString& referencia)
{
    QStringList lineas = DeclaracionEjemplo();
    // R04 is the fourth line. Its reference takes the 10 characters after the 3 of the tag, so the
    // rest of the record starts at 13.
    lineas[3] = "R04" + Ajustar(referencia, 10) + lineas[3].mid(13);
    return lineas;
}

QStringList DeclaracionEjemplo(bool conR05)
{
    QStringList l;
    l << "R0111020083T CNNN";
    l << "R02" + QStringLiteral("12345678Z") + Ajustar("GARCIA LOPEZ JUAN", 60) + "1" + Ajustar("6471", 7) + "943000000";
    l << "R03" + QStringLiteral("0021000558") + "0001234567" +
             Ajustar(QStringLiteral("Domiciliación bancaria: 0021-0005-58-0001234567"), 70);
    // The ten blanks are the reference, which DeclaracionConReferencia fills in. Leaving out R05
    // does not move this line, because R05 comes after it.
    l << "R04" + QString(10, u' ') + Ajustar("DONOSTIA", 30) + "15" + Ajustar("Octubre", 10) + "2008";
    if (conR05)
        l << "R05" + QStringLiteral("CL") + Ajustar("NAGUSIA", 40) + Ajustar("12", 5) + "    " + "3 " + "IZ";
    l << "R06" + QStringLiteral("20001") + Ajustar("DONOSTIA", 30) + Ajustar("GIPUZKOA", 25) + "20";
    for (int caja = 1; caja <= 11; ++caja)
        l << Caja("P00N0", caja, caja == 1 ? "+00000000000003" : "+00000000000000");
    l << Caja("P00IM", 12, "+000000000100000") << Caja("P00IM", 23, "+000000000015000");
    l << Caja("P00N0", 34, "+00000000000003") << Caja("P00IM", 35, "+000000000100000");
    l << Caja("P00IM", 36, "+000000000015000") << Caja("P00IM", 39, "+000000000015000");
    l << Caja("P00N0", 50, "+00000000000000");
    return l;
}

void EjecucionPrueba::SetUp()
{
    datos = dir.filePath("datos.txt");
    errores = dir.filePath("errores.txt");
    // The blanks in the name put a path with spaces through the runs.
    parametros = dir.filePath("parametros con blanco.ini");
    programa = dir.filePath("TARMEX");
    ASSERT_TRUE(QDir().mkpath(programa));
    qputenv("KQ_PROGRAM_DIR", programa.toUtf8());
    base = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
    EscribirParametros();
}

void EjecucionPrueba::TearDown()
{
    // The variable belongs to the whole process and would otherwise lead a later test to a folder
    // that is removed with this fixture.
    qunsetenv("KQ_PROGRAM_DIR");
}

void EjecucionPrueba::EscribirDatosBrutos(const QByteArray& bytes)
{
    QFile f(datos);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void EjecucionPrueba::EscribirDatos(const QStringList& lineas, const QByteArray& fin, bool finalConFin, bool oem)
{
    QByteArray bytes;
    for (int i = 0; i < lineas.size(); ++i) {
        bytes += oem ? rt::toCp850(lineas[i]) : rt::toCp1252(lineas[i]);
        if (i + 1 < lineas.size() || finalConFin)
            bytes += fin;
    }
    EscribirDatosBrutos(bytes);
}

void EjecucionPrueba::EscribirParametros(const QStringList& extra)
{
    QStringList claves{"FICHERODATOS=" + datos, "FICHEROERRORES=" + errores, "IDIOMA=C"};
    // An extra line replaces the default of its key.
    for (const QString& linea : extra) {
        // The key is compared with its equals sign, so IDIOMA=E replaces IDIOMA=C but not a longer
        // key that begins the same way. Of a key given twice in extra, the last stays.
        const QString clave = linea.section(u'=', 0, 0) + u'=';
        claves.removeIf([&](const QString& l) { return l.startsWith(clave); });
        claves << linea;
    }
    QStringList lineas{"[Parametros]"};
    lineas << claves;
    QFile f(parametros);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rt::toCp1252(lineas.join("\r\n") + "\r\n"));
}

// Because clsMain runs in this process, a test can look at progreso afterwards. The exit status is
// read once the declarations are done.
int EjecucionPrueba::Ejecutar()
{
    clsMain principal(base, parametros, programa);
    resultado = principal.booRealizarDeclaraciones(progreso);
    return principal.resultado();
}

int EjecucionPrueba::EjecutarPrograma(QString* salida)
{
    if (!m_Programa) {
        // The lock's name comes from the digest of the program's path, so tests of different
        // builds do not wait for each other.
        const QByteArray clave = QCryptographicHash::hash(KQM11007_EXE, QCryptographicHash::Md5).toHex();
        m_Programa = std::make_unique<QLockFile>(QDir::temp().filePath("KQM11007-pruebas-" + clave + ".lock"));
        // Zero switches off the age limit; by default QLockFile may take a lock older than 30
        // seconds as stale, and a test can hold this one longer.
        m_Programa->setStaleLockTime(0);
        m_Programa->lock();
    }
    QProcess proceso;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    // The child must not inherit the folder that SetUp set for this process.
    entorno.remove("KQ_PROGRAM_DIR");
    // The virtual printer "PDF" writes into the test's folder, never the user's documents.
    if (!entorno.contains("KQ_PDF_DIR")) {
        QDir().mkpath(dir.filePath("pdf"));
        entorno.insert("KQ_PDF_DIR", dir.filePath("pdf"));
    }
    proceso.setProcessEnvironment(entorno);
    proceso.start(QStringLiteral(KQM11007_EXE), {parametros});
    // A crash gives -1 too, and in both cases salida is left as it was.
    if (!proceso.waitForFinished(120000) || proceso.exitStatus() != QProcess::NormalExit)
        return -1;
    if (salida)
        *salida = QString::fromUtf8(proceso.readAllStandardError());
    return proceso.exitCode();
}

std::vector<RegistroError> EjecucionPrueba::LeerErrores(const QString& fichero) const
{
    std::vector<RegistroError> registros;
    clsProcesadorFicheros formato;
    EXPECT_TRUE(formato.booFormatos_Cargar(base, "QT_FORMATO_LOG"));
    QFile f(fichero.isEmpty() ? errores : fichero);
    // A missing errors file gives the same empty list as a file without records.
    if (!f.open(QIODevice::ReadOnly))
        return registros;
    // Splitting on the line feed and dropping a carriage return reads both kinds of line end; the
    // empty piece after the last one is skipped.
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        QString linea = rt::fromCp1252(bruta);
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        if (linea.isEmpty())
            continue;
        const auto campo = [&](const char* nombre) {
            return rt::Trim(formato.strFTO_ExtraerCampo(linea, nombre, {}, 0, "ERROR"));
        };
        registros.push_back({campo("CORRELATIVO").toInt(), campo("REFERENCIA"), campo("CODIGO"), campo("TIPO_ERROR"),
                             campo("DESCRIPCION_ERROR")});
    }
    return registros;
}

// One code for each record, in file order and with repeats.
QStringList EjecucionPrueba::Codigos() const
{
    QStringList codigos;
    for (const auto& r : LeerErrores())
        codigos << r.codigo;
    return codigos;
}
