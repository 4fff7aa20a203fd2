// A stand-in for the print program in the filing bridge's tests, staged where the job
// looks for the real one (TARMEX/ under the program folder). It reads the parameter file
// named by its one argument through the print program's parameter manager, with the
// parameter table of the program database one folder up, writes what it read to the file
// named by KQ_SUPLENTE_SALIDA (one "NAME=value" a line) and writes the errors file with
// the print program's error manager. KQ_SUPLENTE_MODO chooses the run: "bien" (default)
// a run that ends well, "grave" one with a grave error (ending with code 1, as the print
// program does when a declaration failed; "grave-0" the same ending with code 0),
// "sin-errores" writes no errors file, "salir-N" ends with code N after writing a good
// errors file, "sin-imprimir" a run whose one declaration was previewed and not printed
// (record 097, ending with code 4, as the print program does).
#include "ClsGestorErrores.h"
#include "clsGestorParametros.h"
#include "clsInterfazAlmacDAO36.h"
#include "rtCollection.h"
#include "rtMsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    rt::ScopedMsgBoxRecorder cajas;  // never a blocking box
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 2)
        return 90;
    const QString strModo = qEnvironmentVariable("KQ_SUPLENTE_MODO", QStringLiteral("bien"));
    const QDir carpeta(QCoreApplication::applicationDirPath());
    clsInterfazAlmacDAO36 bd;
    if (!bd.booConectar(QFileInfo(carpeta.filePath(QStringLiteral("../RALVOR07.MDB"))).absoluteFilePath(), false, true))
        return 91;
    clsGestorParametros parametros;
    bool booAceptado = false;
    if (!parametros.booCargarConfiguracion(bd.Dtb(), QStringLiteral("QT_PARAMETROS")) ||
        !parametros.booCargar_FicParametros(argumentos.at(1), booAceptado, false))
        return 92;
    QFile salida(qEnvironmentVariable("KQ_SUPLENTE_SALIDA"));
    if (salida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (const char* nombre : {"F_DATOS", "F_ERRORES", "F_INTERNET", "COP_INT", "COP_ADM", "IMPRESORA", "IDIOMA",
                                   "PREVISUALIZAR"})
            salida.write(QByteArray(nombre) + '=' +
                         parametros.strParametro(QString::fromLatin1(nombre)).toUtf8() + '\n');
        salida.close();
    }
    if (strModo == u"sin-errores")
        return 0;
    ClsGestorErrores errores;
    if (!errores.booInicializar(bd.Dtb(), QStringLiteral("QT_FORMATO_LOG")))
        return 93;
    errores.strFicheroErrores = parametros.strParametro(QStringLiteral("F_ERRORES"));
    auto lista = rt::Collection::create();
    const bool booGrave = strModo.startsWith(u"grave");
    errores.booActualizarColeccionErrores(0, QStringLiteral("094"), QStringLiteral("MEN"),
                                          QStringLiteral("Inicio del proceso"), QStringLiteral("----------"), lista);
    if (booGrave)
        errores.booActualizarColeccionErrores(1, QStringLiteral("100"), QStringLiteral("GRV"),
                                              QStringLiteral("Declaración errónea"), QStringLiteral("0000000001"), lista);
    const bool booSinImprimir = strModo == u"sin-imprimir";
    if (booSinImprimir)
        errores.booActualizarColeccionErrores(1, QStringLiteral("097"), QStringLiteral("MEN"),
                                              QStringLiteral("Declaración no impresa"), QStringLiteral("0000000001"),
                                              lista);
    errores.booActualizarColeccionErrores(0, booGrave ? QStringLiteral("210") : QStringLiteral("209"),
                                          QStringLiteral("MEN"), QStringLiteral("Fin del proceso"), QString(), lista);
    if (!errores.booGrabarListaErrores(lista))
        return 94;
    if (strModo.startsWith(u"salir-"))
        return strModo.mid(6).toInt();
    if (booSinImprimir)
        return 4;
    return booGrave && strModo != u"grave-0" ? 1 : 0;
}
