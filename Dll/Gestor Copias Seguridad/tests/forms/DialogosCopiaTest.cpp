/*
 * Drives the save dialog and the restore file chooser through their own widgets, then runs a whole
 * backup with the real dialog in place. Each test sets the start folder and language on the form,
 * shows it, finds the controls by object name and index, acts on them, and reads the outcome from
 * the form. The order matters because the start folder is read while the form loads, so it has to
 * be set before show(). Tests that send keys also wait for an active window first. The last test
 * lets the backup manager open the dialog itself and answers it from a timer, then unpacks the
 * archive and compares it with the source database.
 */
#include "Controles.h"
#include "F_ELEGIR.h"
#include "F_GUARDAR.h"
#include "FormControls.h"
#include "ListaCarpetas.h"
#include "StormDcl.h"
#include "TestApplication.h"
#include "clsGestorCopiaSeguridad.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Compares trimmed texts, so a row padded with blanks still matches its bare name. The first match
// wins and nullptr means no such row; the list keeps ownership of the item, so a refill makes the
// pointer invalid.
QListWidgetItem* item(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().trimmed() == text)
            return list->item(i);
    return nullptr;
}

// Creates an empty file. WriteOnly also truncates, so calling it on an existing file would empty
// it; the destructor of QFile closes it.
void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// strForzarExtension is called without a form. The name is cut at its first dot, not its last:
// "copia.2008.zra" becomes "copia" and then "copia.ZRA", losing the year. ".zra" leaves nothing
// before the dot and gives ".ZRA", while an empty name stays empty instead of turning into a bare
// extension.
TEST(F_GUARDAR, ExtensionIsForcedFromTheFirstDot)
{
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {{"copia.2008.zra", "copia.ZRA"}, {"copia", "copia.ZRA"}, {".zra", ".ZRA"},
                 {"Copia Seguridad 110 2008", "Copia Seguridad 110 2008.ZRA"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(F_GUARDAR::strForzarExtension(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST(F_GUARDAR, AcceptGivesTheFolderAndTheNameWithItsExtension)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("copias"));
    F_GUARDAR form;
    // Both defaults go in before show(), which loads the folder and fills in the proposed name.
    form.strPathDefecto = dir.path();
    form.strArchivoDefecto = QStringLiteral("Copia Seguridad 110 2008");
    form.show();
    EXPECT_EQ(form.windowTitle(), "Indicar el nombre del fichero donde crear la copia de seguridad");
    auto* nombre = control<QLineEdit>(&form, "txtArchivo");
    auto* aceptar = control<QPushButton>(&form, "Cmd", 0);
    // control() returns nullptr when no name and index match, so this stops the test before the
    // pointers are used.
    ASSERT_TRUE(nombre && aceptar);
    EXPECT_EQ(nombre->text(), "Copia Seguridad 110 2008");
    EXPECT_TRUE(aceptar->isEnabled());
    // A name made only of blanks counts as empty, so the accept button has to go off again.
    nombre->setText(QStringLiteral("   "));
    EXPECT_FALSE(aceptar->isEnabled());
    // The outer blanks and everything from the first dot on are dropped when the form is accepted:
    // " copia.2008.zra " ends up as "copia.ZRA" in the path checked below.
    nombre->setText(QStringLiteral(" copia.2008.zra "));
    EXPECT_TRUE(aceptar->isEnabled());
    // A folder opens with a double click.
    auto* carpeta = control<QListWidget>(&form, "Carpeta");
    QListWidgetItem* copias = item(carpeta, "copias");
    ASSERT_TRUE(copias);
    // Emitting itemDoubleClicked by hand does not move the current row as a real double click
    // would, so the row is made current first.
    carpeta->setCurrentItem(copias);
    emit carpeta->itemDoubleClicked(copias);
    aceptar->click();
    EXPECT_TRUE(form.booAceptar());
    // The folder part must be the one opened by the double click, not the default folder the form
    // started in.
    EXPECT_EQ(form.strArchivoEscogido(), dir.filePath("copias/copia.ZRA"));
}

// In the save dialog a folder opens by a double click only: the keys move the highlight,
// a letter to the next folder whose name begins with it.
TEST(F_GUARDAR, KeysMoveTheHighlightAndOpenNoFolder)
{
    QTemporaryDir dir;
    for (const char* carpeta : {"alfa", "copias"})
        QDir(dir.path()).mkpath(carpeta);
    F_GUARDAR form;
    form.strPathDefecto = dir.path();
    form.show();
    form.activateWindow();
    // Focus only takes effect in an active window, so the keys wait until the window system has
    // activated the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* carpeta = control<QListWidget>(&form, "Carpeta");
    carpeta->setFocus(Qt::TabFocusReason);
    for (Qt::Key tecla : {Qt::Key_Down, Qt::Key_C}) {
        QTest::keyClick(carpeta, tecla);
        // Lets work queued by one key finish before the next is sent; a folder opened late would
        // otherwise go unnoticed.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(carpeta->currentItem());
    EXPECT_EQ(carpeta->currentItem()->text(), "copias");
    // The highlight and the open folder are separate: the current row is now "copias" while
    // strCarpeta() still gives the start folder.
    EXPECT_EQ(ListaCarpetas::strCarpeta(carpeta), dir.path());
}

TEST(F_GUARDAR, CancelAndBasqueTexts)
{
    F_GUARDAR form;
    // "E" selects the Basque texts. It is set before show() so that the title and button texts
    // checked below are loaded in that language.
    form.strIdioma = QStringLiteral("E");
    form.strPathDefecto = QStringLiteral("/");
    form.show();
    EXPECT_EQ(form.windowTitle(), "Adierazi segurtasun kopia gordeko den fitxategiaren izena");
    EXPECT_EQ(control<QPushButton>(&form, "Cmd", 0)->text(), "&Onartu");
    EXPECT_EQ(control<QPushButton>(&form, "Cmd", 1)->text(), "&Ezeztatu");
    // A name is typed before cancelling, so the empty result below shows that cancel discards it
    // and not merely that nothing had been entered.
    control<QLineEdit>(&form, "txtArchivo")->setText(QStringLiteral("x"));
    control<QPushButton>(&form, "Cmd", 1)->click();
    EXPECT_FALSE(form.booAceptar());
    EXPECT_EQ(form.strArchivoEscogido(), "");
}

TEST(F_GUARDAR, MissingStartFolderShowsTheLoadBox)
{
    // The recorder has to exist before show(), since the box is raised while the form loads and is
    // read back from here afterwards.
    rt::ScopedMsgBoxRecorder boxes;
    F_GUARDAR form;
    form.strPathDefecto = QStringLiteral("/no/such/folder/here");
    form.show();
    EXPECT_EQ(boxes->titles(), QStringList{"Form Load"});
}

// Gives each test a folder with two archives, whose extensions differ in case, and one unrelated
// file. The form is filled in but not shown, so a test can still add folders or change the
// language. `dir` is declared before `form` and so is destroyed after it, which keeps the folder
// on disk as long as the form lives.
class F_ELEGIRTest : public ::testing::Test {
protected:
    F_ELEGIRTest()
    {
        touch(dir.filePath("copia.ZRA"));
        touch(dir.filePath("otra.zra"));
        touch(dir.filePath("notas.txt"));
        form.strPathDefecto = dir.path();
        // Both languages are handed over here. BasqueFilterTexts sets the language after this call
        // and still gets the Basque text, so the choice between them must stay open until the form
        // is shown.
        form.AddExtension(QStringLiteral("*.ZRA"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    }
    // Returns the rows in list order, so comparisons check the sorting as well as the contents.
    // The const_cast is needed because control() takes a non-const widget; nothing is changed
    // through it.
    QStringList files() const
    {
        QStringList names;
        auto* list = control<QListWidget>(const_cast<F_ELEGIR*>(&form), "Archivo");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    QTemporaryDir dir;
    F_ELEGIR form;
};

TEST_F(F_ELEGIRTest, FiltersComeInOrderAndTheFirstApplies)
{
    form.show();
    auto* filters = control<QComboBox>(&form, "cboExtension");
    // The fixture adds one filter; the second, for all files, comes from the form itself and
    // follows the added ones.
    ASSERT_EQ(filters->count(), 2);
    EXPECT_EQ(filters->itemText(0), "Copia de seguridad (*.ZRA)");
    EXPECT_EQ(filters->itemText(1), "Todos los archivos (*.*)");
    // The pattern "*.ZRA" ignores case, so "otra.zra" is listed too and only "notas.txt" is left
    // out.
    EXPECT_EQ(files(), QStringList({"copia.ZRA", "otra.zra"}));
    filters->setCurrentIndex(1);
    EXPECT_EQ(files(), QStringList({"copia.ZRA", "notas.txt", "otra.zra"}));
    EXPECT_EQ(form.windowTitle(), "Seleccionar el fichero de copia de seguridad para restaurar");
}

TEST_F(F_ELEGIRTest, BasqueFilterTexts)
{
    form.strIdioma = QStringLiteral("E");
    form.show();
    auto* filters = control<QComboBox>(&form, "cboExtension");
    EXPECT_EQ(filters->itemText(0), "Segurtasun  kopia (*.ZRA)");
    EXPECT_EQ(filters->itemText(1), "Artxibo Guztiak (*.*)");
}

TEST_F(F_ELEGIRTest, AcceptIsEnabledByAFileClickAndStays)
{
    form.show();
    auto* accept = control<QPushButton>(&form, "Cmd", 0);
    auto* list = control<QListWidget>(&form, "Archivo");
    EXPECT_FALSE(accept->isEnabled());
    QListWidgetItem* copia = item(list, "copia.ZRA");
    // The signal emitted next selects nothing by itself, so the row is made current beforehand, as
    // a real click would do.
    list->setCurrentItem(copia);
    emit list->itemClicked(copia);
    EXPECT_TRUE(accept->isEnabled());
    // Changing the filter refills the file list, yet the button must not go back to disabled.
    control<QComboBox>(&form, "cboExtension")->setCurrentIndex(1);
    EXPECT_TRUE(accept->isEnabled());
    // With no file selected, accepting still succeeds and the result is the folder, a slash and an
    // empty name.
    list->clearSelection();
    accept->click();
    EXPECT_TRUE(form.booAceptar);
    EXPECT_EQ(form.strArchivoEscogido(), dir.path() + "/");
}

TEST_F(F_ELEGIRTest, AcceptWithAFileGivesItsPath)
{
    form.show();
    auto* list = control<QListWidget>(&form, "Archivo");
    QListWidgetItem* copia = item(list, "copia.ZRA");
    list->setCurrentItem(copia);
    emit list->itemClicked(copia);
    control<QPushButton>(&form, "Cmd", 0)->click();
    EXPECT_EQ(form.strArchivoEscogido(), dir.filePath("copia.ZRA"));
}

TEST_F(F_ELEGIRTest, CancelGivesNothing)
{
    form.show();
    control<QPushButton>(&form, "Cmd", 1)->click();
    EXPECT_FALSE(form.booAceptar);
    EXPECT_EQ(form.strArchivoEscogido(), "");
}

// The restore chosen by keyboard only. In the folder list the arrows and a letter open the
// folder they select at once, refilling the list once and no more (the refill is no new
// choice); the items hold the folders' names, drawn indented. In the file list the keys
// that select a file enable the accept button, which the access key then presses.
TEST_F(F_ELEGIRTest, KeysOpenTheFolderTheySelectAndChooseTheFile)
{
    for (const char* carpeta : {"alfa", "copias", "zeta"})
        QDir(dir.path()).mkpath(carpeta);
    // The only archive inside "copias", so the file list shows whether it has followed the folder
    // list.
    touch(dir.filePath("copias/guardada.ZRA"));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* carpetas = control<QListWidget>(&form, "Carpeta");
    auto* aceptar = control<QPushButton>(&form, "Cmd", 0);
    // Sends the key to whichever widget has the focus, so the Tab order is tested along with the
    // keys. Some widget must have the focus when it is called.
    const auto pulsar = [](Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mods);
        QCoreApplication::processEvents();
    };
    control<QComboBox>(&form, "Unidad")->setFocus(Qt::TabFocusReason);
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), carpetas);
    // Clearing a QListWidget resets its model, so each reset counts as one refill. The spy is made
    // after the first fill, which therefore is not counted.
    QSignalSpy rellenos(carpetas->model(), &QAbstractItemModel::modelReset);
    // The steps depend on each other: Down goes from the start folder to "alfa", Up returns to the
    // start folder, and from there C reaches "copias". The empty name stands for the start folder.
    const struct {
        Qt::Key tecla;
        const char* abierta;
    } pasos[] = {{Qt::Key_Down, "alfa"}, {Qt::Key_Up, ""}, {Qt::Key_C, "copias"}};
    for (const auto& paso : pasos) {
        const int antes = int(rellenos.count());
        pulsar(paso.tecla);
        EXPECT_EQ(rellenos.count(), antes + 1) << paso.abierta;
        // For the empty name filePath() gives the start folder with a slash at its end;
        // cleanPath() removes it so that the paths can be compared.
        EXPECT_EQ(ListaCarpetas::strCarpeta(carpetas), QDir::cleanPath(dir.filePath(paso.abierta)));
        ASSERT_TRUE(carpetas->currentItem());
        EXPECT_EQ(carpetas->currentItem()->text(), QFileInfo(ListaCarpetas::strCarpeta(carpetas)).fileName());
    }
    EXPECT_EQ(files(), QStringList{"guardada.ZRA"});
    pulsar(Qt::Key_Tab);
    EXPECT_FALSE(aceptar->isEnabled());  // entering the list chooses nothing
    pulsar(Qt::Key_G);
    EXPECT_TRUE(aceptar->isEnabled());
    // The key goes to the file list, which has the focus, so only the access key can bring it to
    // the button.
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(form.booAceptar);
    EXPECT_EQ(form.strArchivoEscogido(), dir.filePath("copias/guardada.ZRA"));
}

// Every key that moves the file list's selection enables the accept button; one that moves
// nothing leaves it disabled.
TEST_F(F_ELEGIRTest, EveryKeyThatSelectsAFileEnablesAccept)
{
    // With the "*.ZRA" filter the list holds "copia.ZRA" and "otra.zra", so O finds a name and X
    // finds none.
    const struct {
        Qt::Key tecla;
        bool habilita;
    } casos[] = {{Qt::Key_Down, true}, {Qt::Key_End, true}, {Qt::Key_O, true}, {Qt::Key_Space, true},
                 {Qt::Key_X, false}};
    // A new dialog is used for each key, because an enabled accept button stays enabled and would
    // hide a later key that does nothing.
    for (const auto& caso : casos) {
        F_ELEGIR elegir;
        elegir.strPathDefecto = dir.path();
        elegir.AddExtension(QStringLiteral("*.ZRA"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
        elegir.show();
        elegir.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elegir));
        auto* archivos = control<QListWidget>(&elegir, "Archivo");
        archivos->setFocus(Qt::TabFocusReason);
        QTest::keyClick(archivos, caso.tecla);
        QCoreApplication::processEvents();
        EXPECT_EQ(control<QPushButton>(&elegir, "Cmd", 0)->isEnabled(), caso.habilita) << int(caso.tecla);
    }
}

// A click on a folder opens it at once, refilling the list once.
TEST_F(F_ELEGIRTest, AClickOpensTheFolderOnce)
{
    QDir(dir.path()).mkpath("copias");
    form.show();
    // Row positions are dependable only once the window has been laid out and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* carpetas = control<QListWidget>(&form, "Carpeta");
    QSignalSpy rellenos(carpetas->model(), &QAbstractItemModel::modelReset);
    const QRect sitio = carpetas->visualItemRect(item(carpetas, "copias"));
    // visualItemRect() gives viewport coordinates, so the click is sent to the viewport and not to
    // the list.
    QTest::mouseClick(carpetas->viewport(), Qt::LeftButton, {}, sitio.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(rellenos.count(), 1);
    EXPECT_EQ(ListaCarpetas::strCarpeta(carpetas), dir.filePath("copias"));
}

// A drive that cannot be read (as root every folder is readable, so only missing)
// offers Retry and Cancel; Cancel puts the drive list back on the folder's drive.
TEST_F(F_ELEGIRTest, DriveThatCannotBeOpenedOffersRetryThenCancelGoesBack)
{
    QDir().mkpath(dir.filePath("cerrada"));
    // Permissions do not stop root, so as root a path that does not exist is used instead, and the
    // expected message changes with it.
    const bool root = geteuid() == 0;
    if (!root)
        QFile::setPermissions(dir.filePath("cerrada"), QFile::Permissions());
    const QString unidad = root ? dir.filePath("desmontada") : dir.filePath("cerrada");
    const QString texto = root ? "No se ha encontrado la Ruta: " : "Unidad no preparada: ";
    rt::ScopedMsgBoxRecorder boxes;
    // The answers are used in order: Retry makes the form try the drive once more, which fails
    // again and brings a second box, and Cancel ends it. Hence two calls.
    boxes->answer(rt::vbRetry);
    boxes->answer(rt::vbCancel);
    form.show();
    auto* drive = control<QComboBox>(&form, "Unidad");
    const QString before = drive->currentText();
    drive->addItem(unidad);
    drive->setCurrentIndex(drive->count() - 1);
    ASSERT_EQ(boxes->calls().size(), 2u);
    for (const rt::MsgBoxCall& call : boxes->calls()) {
        EXPECT_EQ(call.prompt, texto + unidad);
        EXPECT_EQ(call.title, "Unidad Change");
        EXPECT_EQ(call.buttons(), rt::vbRetryCancel);
        EXPECT_EQ(call.icon(), rt::vbCritical);
    }
    EXPECT_EQ(drive->currentText(), before);
    // The files of the start folder are still listed, so the failed change has not touched the
    // file list.
    EXPECT_EQ(files(), QStringList({"copia.ZRA", "otra.zra"}));
    // Gives the owner access again, so that the temporary folder can be removed with its contents.
    QFile::setPermissions(dir.filePath("cerrada"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(BackupThroughTheSaveDialog, UserDatabaseSavedAndExplodedByStormLib)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("trabajo"));
    QDir().mkpath(dir.filePath("copias"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_RALVOW07), dir.filePath("trabajo/RALVOW07.MDB")));
    // Makes F_GUARDAR the dialog booSalvar() opens. The setting is static and outlives the
    // manager, so the end of the test clears it.
    F_GUARDAR::Registrar();
    clsGestorCopiaSeguridad gestor;
    gestor.strClave = QStringLiteral("RALVO07W2008CLAV");
    gestor.strCarpetaTrabajo = dir.filePath("trabajo");
    gestor.strCarpetaSeleccionArchivos = dir.filePath("copias");
    gestor.strModelo = QStringLiteral("110");
    gestor.intEjercicio = 2008;
    gestor.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    // The user accepts the proposed name as soon as the dialog is up.
    QTimer::singleShot(0, [] {
        // Runs inside the dialog's own event loop, as booSalvar() does not return until the dialog
        // closes; that is why the timer is started beforehand.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<F_GUARDAR*>(w))
                control<QPushButton>(form, "Cmd", 0)->click();
    });
    QString fichero;
    // Starts as true so that the check below proves booSalvar() has set it to false.
    bool cancelado = true;
    ASSERT_TRUE(gestor.booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    // The proposed name is built from the model and the year given above, "110" and 2008, and gets
    // its extension on accepting.
    EXPECT_EQ(fichero, dir.filePath("copias/Copia Seguridad 110 2008.ZRA"));
    QFile archivo(fichero);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    QByteArray exploded;
    // Everything from byte 185 to the end goes to explode(), which must return 0 before its output
    // is worth comparing with the source.
    ASSERT_EQ(storm::explode(bytes.mid(185), exploded), 0u);
    QFile original(QStringLiteral(KQ_RALVOW07));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(exploded, original.readAll());
    clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto({});
}

}  // namespace
