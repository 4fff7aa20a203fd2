/*
 * Checks how ClsConfInstalacion reads its settings from the program INI and completes an
 * installation, either in the user's data folder or in a network folder. Each test works in its
 * own temporary tree, where the fixture prepares a program folder with the two data files. Dialogs
 * open inside booCompletarInstalacion, so a test builds its GuionDialogos script first, with one
 * step per dialog in the order they appear. Afterwards it compares the INI keys, the copied files
 * and the recorded message boxes.
 */
#include "ClsConfInstalacion.h"

#include "GuionDialogos.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// Replaces whatever the file held. A failed ASSERT_TRUE marks the test as failed but returns only
// from this helper, so the calling test runs on.
void escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
}

// The marker text keeps a file that cannot be opened apart from one that exists and is empty.
QByteArray leer(const QString& ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("<falta>");
}

// Steps of the dialog script.
GuionDialogos::Paso local()
{
    // Presses the button without touching the options, so it relies on the dialog opening with the
    // local installation selected.
    return [](QWidget* red) {
        EXPECT_EQ(red->objectName(), "F_RED");
        pulsar(red, "cmdContinuar");
    };
}

GuionDialogos::Paso enRed()
{
    return [](QWidget* red) {
        EXPECT_EQ(red->objectName(), "F_RED");
        control<QRadioButton>(red, "optRed", 1)->setChecked(true);
        pulsar(red, "cmdContinuar");
    };
}

// Types a folder and accepts with button 1. The text is captured by value because the step runs
// later, when the dialog opens.
GuionDialogos::Paso carpeta(const QString& texto)
{
    return [texto](QWidget* ruta) {
        EXPECT_EQ(ruta->objectName(), "F_RUTA_BD");
        EXPECT_EQ(control<QLineEdit>(ruta, "Txt", 0)->text(), "");  // a new dialog each time
        control<QLineEdit>(ruta, "Txt", 0)->setText(texto);
        pulsar(ruta, "Cmd", 1);
    };
}

// Leaves the folder dialog with button 2, which leads back to the choice between local and
// network.
GuionDialogos::Paso cancelarCarpeta()
{
    return [](QWidget* ruta) {
        EXPECT_EQ(ruta->objectName(), "F_RUTA_BD");
        pulsar(ruta, "Cmd", 2);
    };
}

// A program folder with the program INI and the two shared data files, and the user's
// data folder of a local installation.
class ConfInstalacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(raiz.path()).mkpath("prog");
        // Only the program folder is created here. The user's data folder is just named, so a
        // local installation has to cope with it not existing yet.
        qputenv("KQ_USER_DATA_DIR", QFile::encodeName(raiz.filePath("datos_usuario")));
        // The two contents differ so that a test can tell which source a copy came from.
        escribir(prog("RALVOW07.MDB"), "usuario");
        escribir(prog("RALVON07.MDB"), "red");
        conf = std::make_unique<ClsConfInstalacion>(prog());
        conf->AgregarArchivosRed(prog("RALVOW07.MDB"));
        // An empty name in the middle of the list must neither count as a file to copy nor disturb
        // the two real ones.
        conf->AgregarArchivosRed("");
        conf->AgregarArchivosRed(prog("RALVON07.MDB"));
        conf->StrFicheroINI = prog("RALVO_2007.INI");
    }
    // Keeps later tests in the same process from inheriting a path inside a deleted folder.
    void TearDown() override { qunsetenv("KQ_USER_DATA_DIR"); }
    QString prog(const QString& nombre = {}) const { return raiz.filePath("prog") + (nombre.isEmpty() ? "" : "/" + nombre); }
    QString datos(const QString& nombre = {}) const
    {
        return raiz.filePath("datos_usuario") + (nombre.isEmpty() ? "" : "/" + nombre);
    }
    void ini(const QByteArray& texto) { escribir(prog("RALVO_2007.INI"), texto); }
    // Returns the first line that begins with the name and an equals sign, whatever its section.
    // An empty result means the key is there without a value; the marker means there is no such
    // key.
    QByteArray clave(const char* nombre) const
    {
        const QByteArray texto = leer(prog("RALVO_2007.INI"));
        // Splitting at the line feed leaves the carriage return on each line; trimmed() removes it
        // from the value.
        for (const QByteArray& linea : texto.split('\n'))
            if (linea.startsWith(QByteArray(nombre) + "="))
                return linea.mid(qstrlen(nombre) + 1).trimmed();
        return "<falta>";
    }

    // Declared first and therefore destroyed last, so the folder outlives conf.
    QTemporaryDir raiz;
    rt::ScopedMsgBoxRecorder cajas;
    std::unique_ptr<ClsConfInstalacion> conf;
};

TEST_F(ConfInstalacion, FirstRunAndWorkingFolderAsStored)
{
    // A missing PrimeraVez means a first run, but an empty one does not. Type and folder are
    // trimmed; only the type is put in upper case, so " /Srv/Datos " gives "/Srv/Datos" and "red"
    // gives "RED". An unknown type works in the program folder, and a local one ignores
    // CarpetaRed.
    const struct {
        QByteArray texto;
        bool primeraVez;
        QString tipo, trabajo;
    } casos[] = {
        {"", true, "LOCAL", "<datos>"},
        {"[Instalacion]\r\nPrimeraVez= s \r\n", true, "LOCAL", "<datos>"},
        {"[Instalacion]\r\nPrimeraVez=\r\nTipoInstalacion=red\r\nCarpetaRed= /Srv/Datos \r\n", false, "RED", "/Srv/Datos"},
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=Otra\r\n", false, "OTRA", "<prog>"},
        {"[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion= local \r\nCarpetaRed=/Srv/Datos\r\n", false, "LOCAL", "<datos>"},
    };
    for (const auto& caso : casos) {
        ini(caso.texto);
        EXPECT_EQ(conf->booPrimeraVez(), caso.primeraVez) << caso.texto.constData();
        EXPECT_EQ(conf->strTipoInstalacion(), caso.tipo);
        const QString esperado = caso.trabajo == "<datos>" ? datos() : caso.trabajo == "<prog>" ? prog() : caso.trabajo;
        EXPECT_EQ(conf->strCarpetaTrabajo(), esperado);
        // First-run rows are left out because the call would open the choice dialog.
        if (!caso.primeraVez) {
            EXPECT_TRUE(conf->booCompletarInstalacion());  // no dialog: the script has no step
        }
    }
    EXPECT_TRUE(conf->booPrimerPuesto());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConfInstalacion, ALocalInstallationCopiesTheSharedFilesIntoTheUserDataFolder)
{
    // One of the two files already exists in the target, so this run covers both a file that is
    // kept and one that is copied.
    QDir().mkpath(datos());
    escribir(datos("RALVOW07.MDB"), "datos del usuario");
    GuionDialogos guion{local()};
    EXPECT_TRUE(conf->booCompletarInstalacion());
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(clave("TipoInstalacion"), "LOCAL");
    EXPECT_EQ(clave("CarpetaRed"), "");
    EXPECT_EQ(clave("PrimeraVez"), "<falta>");  // written by the start-up, never here
    EXPECT_EQ(leer(datos("RALVOW07.MDB")), "datos del usuario");  // never replaced
    EXPECT_EQ(leer(datos("RALVON07.MDB")), "red");
    EXPECT_TRUE(conf->booPrimerPuesto());
    EXPECT_EQ(conf->strCarpetaTrabajo(), datos());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConfInstalacion, AnEmptyNetworkFolderReceivesBothFiles)
{
    const QString red = raiz.filePath("Servidor/Datos");
    QDir().mkpath(red);
    // Typed with a space at each end and a final slash; the INI and the working folder must hold
    // the path without them.
    GuionDialogos guion{enRed(), carpeta(" " + red + "/ ")};
    EXPECT_TRUE(conf->booCompletarInstalacion());
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(clave("TipoInstalacion"), "RED");
    EXPECT_EQ(clave("CarpetaRed"), QFile::encodeName(red));
    EXPECT_EQ(leer(red + "/RALVOW07.MDB"), "usuario");
    EXPECT_EQ(leer(red + "/RALVON07.MDB"), "red");
    EXPECT_TRUE(conf->booPrimerPuesto());
    EXPECT_EQ(conf->strCarpetaTrabajo(), red);  // the case is kept
}

TEST_F(ConfInstalacion, AFolderAnotherWorkstationSetUpIsLeftAsItIs)
{
    const QString red = raiz.filePath("Red");
    QDir().mkpath(red);
    // The lower-case name must still count as the shared file. This needs a file system that tells
    // case apart, as does the later check that no upper-case copy appeared beside it.
    escribir(red + "/ralvow07.mdb", "compartida");
    escribir(red + "/RALVON07.MDB", "compartida");
    GuionDialogos guion{enRed(), carpeta(red)};
    EXPECT_TRUE(conf->booCompletarInstalacion());
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(leer(red + "/ralvow07.mdb"), "compartida");
    EXPECT_EQ(leer(red + "/RALVON07.MDB"), "compartida");
    EXPECT_FALSE(QFile::exists(red + "/RALVOW07.MDB"));
    // Finding both files already in place is what makes this workstation not the first one.
    EXPECT_FALSE(conf->booPrimerPuesto());
    EXPECT_EQ(clave("TipoInstalacion"), "RED");
}

TEST_F(ConfInstalacion, RefusedCancelledAndFailedFoldersAskAgain)
{
    const QString medio = raiz.filePath("Medio");
    QDir().mkpath(medio);
    // A folder with just one of the two files is neither new nor complete, so it is refused.
    escribir(medio + "/RALVOW07.MDB", "solo una");
    QFile::remove(prog("RALVON07.MDB"));  // the copy into a new folder fails
    const QString nueva = raiz.filePath("Nueva");
    QDir().mkpath(nueva);
    const QString falta = raiz.filePath("Falta/Datos");
    const QString fichero = raiz.filePath("Servidor.txt");  // a file, not a folder
    escribir(fichero, "no es carpeta");
    // Puts the missing source back from within the last step, since the whole sequence runs inside
    // a single call; the local copy can then succeed.
    const auto repararYLocal = [this](QWidget* red) {
        escribir(prog("RALVON07.MDB"), "red");
        local()(red);
    };
    // The first four folders are refused with a box each, and the folder dialog opens again every
    // time. Cancelling shows no box and returns to the first dialog. The copy into the new folder
    // then fails with the fifth box and also returns to the first dialog, where the last step
    // chooses local.
    GuionDialogos guion{enRed(),         carpeta(medio),    carpeta(falta + "/"), carpeta(fichero),
                        carpeta(medio),  cancelarCarpeta(), enRed(),              carpeta(nueva),
                        repararYLocal};
    EXPECT_TRUE(conf->booCompletarInstalacion());
    EXPECT_TRUE(guion.terminado());
    ASSERT_EQ(cajas->calls().size(), 5u);
    EXPECT_EQ(cajas->prompts()[0], "La ruta indicada: " + medio + " no es válida.");
    // The folder was typed with a final slash, and the message shows it without one.
    EXPECT_EQ(cajas->prompts()[1], "La ruta indicada: " + falta + " no es válida.");
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath("Falta"))) << "a missing folder is never made";
    EXPECT_EQ(cajas->prompts()[2], "La ruta indicada: " + fichero + " no es válida.");
    EXPECT_EQ(leer(fichero), "no es carpeta");
    for (int i : {0, 1, 2, 3})
        EXPECT_EQ(cajas->titles()[i], "ZRA");
    EXPECT_EQ(cajas->prompts()[4], "No se ha encontrado el archivo\r\nOrigen: " + prog("RALVON07.MDB") +
                                       "\r\nDestino: " + nueva + "/RALVON07.MDB");
    EXPECT_EQ(cajas->titles()[4], "Copiar Archivo de Red");
    EXPECT_EQ(leer(nueva + "/RALVOW07.MDB"), "usuario");  // copied before the failure
    EXPECT_EQ(leer(datos("RALVON07.MDB")), "red");
    // The failed network attempts must leave no trace in the INI: only the final choice counts.
    EXPECT_EQ(clave("TipoInstalacion"), "LOCAL");
    EXPECT_EQ(clave("CarpetaRed"), "");
    EXPECT_TRUE(conf->booPrimerPuesto());
}

}  // namespace
