/*
 * Drives the folder picker, the network-option dialog and the database-folder dialog as a user
 * would: each test shows a form, finds its controls by name and index, clicks or types, then reads
 * the results from the form's public fields. Language and start folder are assigned before show(),
 * because the texts and the first listing are checked right after it. Recorders stand in for
 * message and input boxes, and a script answers the picker that the database-folder dialog opens.
 * The folders worked on are mostly temporary ones.
 */
#include "F_RED.h"
#include "F_RUTA_BD.h"
#include "F_SELECDIRECT.h"
#include "GuionDialogos.h"
#include "InputBox.h"
#include "TestApplication.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fit test is passed in as a predicate, so a plain character count replaces font metrics and
// the results don't depend on the screen.
TEST(F_SELECDIRECT, LongPathsLoseTheirLeadingFoldersOneByOne)
{
    // The inner lambda captures n by value, as it is called after cabe has returned.
    const auto cabe = [](int n) { return [n](const QString& s) { return s.size() <= n; }; };
    // The full Windows path has 22 characters. At width 19 one folder becomes "..", giving exactly
    // 19, which fits; at 12 both middle folders go, again an exact fit. The root and the last
    // folder are kept even when the result is still too long.
    const struct {
        QString ruta;
        int ancho;
        QString esperado;
    } casos[] = {
        {"C:\\Datos\\Ejercicio\\Red", 40, "C:\\Datos\\Ejercicio\\Red"},
        {"C:\\Datos\\Ejercicio\\Red", 19, "C:\\..\\Ejercicio\\Red"},
        {"C:\\Datos\\Ejercicio\\Red", 12, "C:\\..\\..\\Red"},
        {"C:\\Datos\\Ejercicio\\Red", 2, "C:\\..\\..\\Red"},  // nothing more to take away
        {"/home/ana/red", 11, "/../ana/red"},
        {"/home/ana/red", 3, "/../../red"},
        {"Datos", 1, "Datos"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(F_SELECDIRECT::strAcortarRuta(caso.ruta, cabe(caso.ancho)), caso.esperado) << caso.ruta.toStdString();
}

TEST(F_SELECDIRECT, TextsFollowTheLanguage)
{
    // "C" in either case gives Spanish; "E" and the unknown "X" both give Basque, so Basque is
    // what any of these other codes falls back to.
    const struct {
        QString idioma, titulo, destino, unidades, seleccionar, cancelar, crear;
    } casos[] = {
        {"C", "Seleccionar directorio", "Unidad o carpeta destino:", "Unidades", "Seleccionar", "Cancelar", "Crear Carpeta"},
        {"c", "Seleccionar directorio", "Unidad o carpeta destino:", "Unidades", "Seleccionar", "Cancelar", "Crear Carpeta"},
        {"E", "Aukeratu Direktorioa", "Destinoko unitatea edo karpeta:", "Unitateak", "Aukeratu", "Utzi", "Sortu Karpeta"},
        {"X", "Aukeratu Direktorioa", "Destinoko unitatea edo karpeta:", "Unitateak", "Aukeratu", "Utzi", "Sortu Karpeta"},
    };
    for (const auto& caso : casos) {
        F_SELECDIRECT dialogo;
        dialogo.strIdioma = caso.idioma;
        dialogo.show();
        EXPECT_EQ(dialogo.windowTitle(), caso.titulo);
        // Label 1 is passed over here because it holds the current folder, not a text that depends
        // on the language.
        EXPECT_EQ(control<QLabel>(&dialogo, "Lbl", 0)->text(), caso.destino);
        EXPECT_EQ(control<QLabel>(&dialogo, "Lbl", 2)->text(), caso.unidades);
        EXPECT_EQ(control<QPushButton>(&dialogo, "Cmd", 0)->text(), caso.seleccionar);
        EXPECT_EQ(control<QPushButton>(&dialogo, "Cmd", 1)->text(), caso.cancelar);
        EXPECT_EQ(control<QPushButton>(&dialogo, "Cmd", 2)->text(), caso.crear);
        EXPECT_EQ(dialogo.strCarpetaActual(), QDir::homePath());  // no start folder: the home folder
    }
}

TEST(F_SELECDIRECT, OneClickOpensAFolderAndSelectGivesIt)
{
    QTemporaryDir raiz;
    QDir(raiz.path()).mkpath("Datos/Red");
    F_SELECDIRECT dialogo;
    dialogo.strArchivoDefecto = raiz.path();
    dialogo.show();
    EXPECT_EQ(dialogo.strCarpetaActual(), raiz.path());
    auto* lista = control<QListWidget>(&dialogo, "Dir");
    // Looks the item up afresh on each call, since opening a folder refills the list and an item
    // found earlier may no longer exist. Null means no match.
    const auto entrada = [&](const QString& nombre) {
        const auto items = lista->findItems(nombre, Qt::MatchEndsWith);
        return items.isEmpty() ? nullptr : items.front();
    };
    ASSERT_NE(entrada("Datos"), nullptr);
    // Emits the signal directly, so the handler runs without a mouse event and without the current
    // row having to change first.
    lista->itemClicked(entrada("Datos"));
    EXPECT_EQ(dialogo.strCarpetaActual(), raiz.filePath("Datos"));
    const QString etiqueta = control<QLabel>(&dialogo, "Lbl", 1)->text();
    // The label may show the path shortened to its width, which depends on the font and on the
    // length of the temporary path, so either form is accepted.
    EXPECT_TRUE(etiqueta == raiz.filePath("Datos") || etiqueta.contains("../")) << etiqueta.toStdString();
    lista->itemClicked(entrada("Red"));
    pulsar(&dialogo, "Cmd", 0);
    EXPECT_TRUE(dialogo.booAceptado);
    EXPECT_EQ(dialogo.strPath, raiz.filePath("Datos/Red"));
    EXPECT_FALSE(dialogo.isVisible());
}

// The folder list by keyboard only: the arrows and a letter open the folder they select at
// once, refilling the list once and no more; the items hold the folders' names, drawn
// indented, so a letter finds the next folder whose name begins with it.
TEST(F_SELECDIRECT, KeysOpenTheFolderTheySelect)
{
    QTemporaryDir raiz;
    for (const char* carpeta : {"Datos/Red", "Copias", "Zeta"})
        QDir(raiz.path()).mkpath(carpeta);
    F_SELECDIRECT dialogo;
    dialogo.strArchivoDefecto = raiz.path();
    dialogo.show();
    dialogo.activateWindow();
    // Key events and focus need an active window; without this wait focusWidget() could still be
    // null or belong elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    auto* lista = control<QListWidget>(&dialogo, "Dir");
    // Starts from a button and goes on with Tab, so the test also shows that the list can be
    // reached by keyboard within six steps.
    control<QPushButton>(&dialogo, "Cmd", 2)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 6 && QApplication::focusWidget() != lista; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lista);
    // The spy counts resets of the list's model, which is how a refill shows. A handler that
    // reacted to its own refill would add more than one per key.
    QSignalSpy rellenos(lista->model(), &QAbstractItemModel::modelReset);
    // The steps build on each other: D opens Datos, Down its child Red, Up goes back to Datos, Up
    // again to the start folder (the empty name), and Z to Zeta.
    const struct {
        Qt::Key tecla;
        const char* abierta;
    } pasos[] = {{Qt::Key_D, "Datos"}, {Qt::Key_Down, "Datos/Red"}, {Qt::Key_Up, "Datos"}, {Qt::Key_Up, ""},
                 {Qt::Key_Z, "Zeta"}};
    for (const auto& paso : pasos) {
        const int antes = int(rellenos.count());
        QTest::qWait(QApplication::keyboardInputInterval());  // each letter a search of its own
        QTest::keyClick(lista, paso.tecla);
        QCoreApplication::processEvents();
        const QString esperada = QDir::cleanPath(raiz.filePath(paso.abierta));
        EXPECT_EQ(rellenos.count(), antes + 1) << paso.abierta;
        EXPECT_EQ(dialogo.strCarpetaActual(), esperada);
        // Stops the test here on null, because the next line dereferences the item.
        ASSERT_TRUE(lista->currentItem());
        EXPECT_EQ(lista->currentItem()->text(), QFileInfo(esperada).fileName());
    }
    pulsar(&dialogo, "Cmd", 0);
    EXPECT_EQ(dialogo.strPath, raiz.filePath("Zeta"));
}

TEST(F_SELECDIRECT, ChangingTheDriveOpensItsRoot)
{
    QTemporaryDir raiz;
    rt::ScopedMsgBoxRecorder cajas;
    F_SELECDIRECT dialogo;
    dialogo.strArchivoDefecto = raiz.path();
    dialogo.show();
    auto* unidades = control<QComboBox>(&dialogo, "DriveListBox");
    ASSERT_GE(unidades->count(), 1);
    EXPECT_EQ(unidades->itemText(0), "/");
    EXPECT_EQ(dialogo.strCarpetaActual(), raiz.path());  // the drive was set without leaving the start folder
    for (int i = 0; i < unidades->count(); ++i) {
        // Setting the index that is already current emits no change signal, so that drive would
        // open nothing. With a single drive the loop checks nothing.
        if (i == unidades->currentIndex())
            continue;
        unidades->setCurrentIndex(i);
        EXPECT_EQ(dialogo.strCarpetaActual(), QDir(unidades->itemText(i)).absolutePath());
        EXPECT_FALSE(control<QLabel>(&dialogo, "Lbl", 1)->text().isEmpty());
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(F_SELECDIRECT, CancelAndTheCloseBoxAcceptNothing)
{
    for (const bool cerrar : {false, true}) {
        F_SELECDIRECT dialogo;
        dialogo.show();
        // The cast gives both branches of the conditional the type void, as pulsar returns nothing
        // and close() a bool.
        cerrar ? (void)dialogo.close() : pulsar(&dialogo, "Cmd", 1);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_FALSE(dialogo.booAceptado);
        EXPECT_EQ(dialogo.strPath, "");
    }
}

TEST(F_SELECDIRECT, CreatesAFolderWithTheNameAsTypedAndOpensIt)
{
    QTemporaryDir raiz;
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The last name tried below needs it.
    QFile(raiz.filePath("fichero")).open(QIODevice::WriteOnly);
    rt::ScopedMsgBoxRecorder cajas;
    forms::ScopedInputBoxRecorder entradas;
    F_SELECDIRECT dialogo;
    dialogo.strIdioma = "E";
    dialogo.strArchivoDefecto = raiz.path();
    dialogo.show();

    // A name of blanks only creates nothing and shows no message box, as the single title checked
    // at the end confirms.
    entradas->answer("   ");
    pulsar(&dialogo, "Cmd", 2);
    EXPECT_EQ(dialogo.strCarpetaActual(), raiz.path());
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    // The blanks around the name are dropped while the one inside stays, and the new folder
    // becomes the current one.
    entradas->answer(" Nueva Carpeta ");
    pulsar(&dialogo, "Cmd", 2);
    EXPECT_EQ(dialogo.strCarpetaActual(), raiz.filePath("Nueva Carpeta"));
    EXPECT_TRUE(QDir(raiz.filePath("Nueva Carpeta")).exists());

    // From Nueva Carpeta this path leads to a plain file, in which no folder can be made, so
    // creation fails with one box.
    entradas->answer("../fichero/x");
    pulsar(&dialogo, "Cmd", 2);
    EXPECT_EQ(dialogo.strCarpetaActual(), raiz.filePath("Nueva Carpeta"));  // the list stays
    ASSERT_EQ(cajas->titles(), QStringList({"Click Boton"}));
    ASSERT_EQ(entradas->calls().size(), 3u);
    EXPECT_EQ(entradas->calls()[0].prompt, "Idatzi karpeta berriaren izena");
    EXPECT_EQ(entradas->calls()[0].title, "Sortu Karpeta");
}

TEST(F_SELECDIRECT, AStartFolderThatIsMissingShowsTheLoadBox)
{
    rt::ScopedMsgBoxRecorder cajas;
    F_SELECDIRECT dialogo;
    dialogo.strArchivoDefecto = "/no/existe/carpeta";
    dialogo.show();
    // One box reports the missing folder, yet the dialog stays open so that another can be chosen.
    EXPECT_EQ(cajas->titles(), QStringList({"Form Load"}));
    EXPECT_TRUE(dialogo.isVisible());
}

TEST(F_RED, OnlyContinuarClosesItWithTheOptionChosen)
{
    for (const int opcion : {0, 1}) {
        F_RED dialogo;
        dialogo.show();
        EXPECT_TRUE(control<QRadioButton>(&dialogo, "optRed", 0)->isChecked());
        EXPECT_EQ(control<QRadioButton>(&dialogo, "optRed", 0)->text(), "Instalación NO de Red");
        EXPECT_EQ(control<QRadioButton>(&dialogo, "optRed", 1)->text(), "Instalación en Red");
        EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
        // Both Escape and close() must leave the dialog open: booRed is read as an answer, so
        // there is no way out without pressing the button.
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        dialogo.close();
        EXPECT_TRUE(dialogo.isVisible());
        control<QRadioButton>(&dialogo, "optRed", opcion)->setChecked(true);
        pulsar(&dialogo, "cmdContinuar");
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.booRed, opcion == 1);
    }
}

// Shows the dialog before each test. The recorder is declared before the dialog, so it is built
// first and destroyed last and covers the dialog's whole life.
class RutaBd : public ::testing::Test {
protected:
    void SetUp() override { dialogo.show(); }
    void escribirYAceptar(const QString& texto)
    {
        control<QLineEdit>(&dialogo, "Txt", 0)->setText(texto);
        pulsar(&dialogo, "Cmd", 1);
    }
    QTemporaryDir raiz;
    rt::ScopedMsgBoxRecorder cajas;
    F_RUTA_BD dialogo;
};

TEST_F(RutaBd, ABlankFolderIsRefusedAndTheDialogStays)
{
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    dialogo.close();
    EXPECT_TRUE(dialogo.isVisible());
    escribirYAceptar("   ");
    EXPECT_EQ(cajas->prompts(), QStringList({"Debe especificar la ruta."}));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_FALSE(dialogo.booAceptado);
}

// The folder is taken as typed; one that does not exist is never made here.
TEST_F(RutaBd, TheFolderIsTakenWithoutItsTrailingSeparatorAndNeverMade)
{
    // A blank follows the trailing slash, so the blanks have to be trimmed before the separator
    // can be found and removed.
    escribirYAceptar("  " + raiz.filePath("Datos/Red") + "/ ");
    EXPECT_TRUE(dialogo.booAceptado);
    EXPECT_EQ(dialogo.strRuta, raiz.filePath("Datos/Red"));
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath("Datos")));
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RutaBd, CancelTakesNoFolder)
{
    control<QLineEdit>(&dialogo, "Txt", 0)->setText(raiz.path());
    pulsar(&dialogo, "Cmd", 2);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_FALSE(dialogo.booAceptado);
    // The text typed is not carried into strRuta on cancelling, although the box still holds it.
    EXPECT_EQ(dialogo.strRuta, "");
}

TEST_F(RutaBd, BrowsingPutsTheChosenFolderIntoTheTextBox)
{
    // The picker starts in the home folder when given no other; it is made if missing, otherwise
    // the load box would come up.
    QDir(QDir::homePath()).exists() || QDir().mkpath(QDir::homePath());
    // The script has to exist before the click that opens the picker, since its timer is what
    // answers the modal dialog.
    GuionDialogos guion{[](QWidget* selector) {
        EXPECT_EQ(selector->objectName(), "F_SELECDIRECT");
        EXPECT_EQ(selector->windowTitle(), "Seleccionar directorio");  // Spanish
        pulsar(selector, "Cmd", 0);
    }};
    pulsar(&dialogo, "Cmd", 0);
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(control<QLineEdit>(&dialogo, "Txt", 0)->text(), QDir::homePath());
    // Choosing a folder only fills in the text; the outer dialog still waits for its own accept
    // button.
    EXPECT_FALSE(dialogo.booAceptado);
    EXPECT_TRUE(dialogo.isVisible());
}

}  // namespace
