// The selection screen over the delivered filing-screen definitions and a user database
// with returns of both models: filters, sort order, printed list and the jobs handed to
// a recording filing bridge, shown through the filing manager's wait.
#include "DialogosPrueba.h"
#include "DoblesPresentacion.h"
#include "F_SELECCION.h"
#include "IniProfile.h"
#include "InstalledPrinters.h"
#include "PruebasPresentacion.h"
#include "QtPrinterDirectory.h"
#include "RecordingPrinterDirectory.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using DialogosPrueba::control;

namespace {

// Four returns for 2008, two of model 110 by quarter and two of 111 by month. By the declarant's
// name their CONTADOR order is 2, 4, 1, 3, unlike the order of insertion, so a list left unsorted
// would be noticed. Only return 1 has a bank account, which a later test looks for in a hidden
// column.
const char* const Declaraciones[] = {
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('J12345678', 'Construcciones Urkiola SL')",
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Arrieta Goñi, Miren')",
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'Zubizarreta Etxeberria, Ander')",
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'Bengoetxea Larrañaga, Itziar')",
    "INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES ('J12345678', '0049', '0001', '12', '0123456789')",
    "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H')",
    "INSERT INTO DECLARANTES (NIF) VALUES ('22222222J')",
    "INSERT INTO DECLARANTES (NIF) VALUES ('33333333P')",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (1, 'J12345678', 2008, '1T', '110', 0, 1234.5)",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (2, '11111111H', 2008, '3M', '111', 12.25, 0)",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (3, '22222222J', 2008, '2T', '110', 0, 500)",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (4, '33333333P', 2008, '1M', '111', 0, 75)",
};

// The list's rows in the order shown, by NIF (its first visible column).
QStringList nifs(QTreeWidget* p_Lista)
{
    QStringList lista;
    for (int i = 0; i < p_Lista->topLevelItemCount(); ++i)
        lista << p_Lista->topLevelItem(i)->text(0);
    return lista;
}

// The rows handed to the bridge are collections keyed by column name; as a list of NIFs they can
// be compared directly with what the widget shows.
QStringList nifs(const rt::CollectionPtr& p_colFilas)
{
    QStringList lista;
    for (const rt::Variant& fila : *p_colFilas)
        lista << fila.as<rt::Collection>()->item("NIF").toString();
    return lista;
}

int seleccionadas(QTreeWidget* p_Lista) { return int(p_Lista->selectedItems().size()); }

// A test first writes any INI settings it needs, then loads the definitions with Cargar or
// CargarPrograma, and last calls mostrar. The database copies and the INI file live in a temporary
// folder of each test.
class SelectionScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        usuario = dir.filePath("RALVOW07.MDB");
        // Works on a copy, so the statements of a test never reach the delivered database.
        ASSERT_TRUE(QFile::copy(USER_DB, usuario));
        // QFile::copy takes over the permissions too; a read-only original would give a copy that
        // refuses the inserts.
        QFile::setPermissions(usuario, QFile::ReadOwner | QFile::WriteOwner);
        gestor->strBD = usuario;
        gestor->strConsulta = "LST03";
        gestor->strCaption = QString::fromUtf8("Impresión y presentación por Internet");
        gestor->strFicConfiguracion = dir.filePath("RALVO_2007.INI");
        // Together with booHabilitarInternet this decides whether buttons 2 and 3 are shown; the
        // test without returns switches both off.
        gestor->booHabilitarFormaPago = true;
        gestor->objPresentacion = puente;
        // The on-line service window is not offered in these tests.
        escribir("Zerbinet", "Mostrar", "N");
    }

    // With false the user database stays without returns, for the test of the empty list.
    void Cargar(bool p_booConDeclaraciones = true)
    {
        if (p_booConDeclaraciones)
            Ejecutar(std::begin(Declaraciones), std::end(Declaraciones));
        // The boxes recorded so far are added to the message, as they may hold the reason why the
        // load failed.
        ASSERT_TRUE(gestor->booCargarConfiguracion(PROGRAM_DB)) << cajas->prompts().join("|").toStdString();
    }
    // Runs the statements through a connection of its own and closes it before returning, so the
    // screen can read the rows right after. One test calls it while the screen is up and a job is
    // running.
    template <class It>
    void Ejecutar(It p_Desde, It p_Hasta)
    {
        auto dtb = dao::Engine::instance().openDatabase(usuario, false, false);
        for (It it = p_Desde; it != p_Hasta; ++it)
            dtb->execute(*it);
        dtb->close();
    }
    void escribir(const QString& seccion, const QString& clave, const QString& valor)
    {
        win::writePrivateProfileString(seccion, clave, valor, gestor->strFicConfiguracion);
    }
    QString ini(const QString& seccion, const QString& clave) const
    {
        QString valor;
        // The default "<falta>" tells a missing key from one stored empty when a comparison fails.
        win::getPrivateProfileString(seccion, clave, "<falta>", valor, 256, gestor->strFicConfiguracion);
        return valor;
    }

    // A copy of the program database changed by the statements, loaded with the returns.
    void CargarPrograma(const QStringList& p_Cambios)
    {
        const QString programa = dir.filePath("RALVOR07.MDB");
        ASSERT_TRUE(QFile::copy(PROGRAM_DB, programa));
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner);
        auto dtb = dao::Engine::instance().openDatabase(programa, false, false);
        for (const QString& strCambio : p_Cambios)
            dtb->execute(strCambio);
        // The changed definitions must be written and the database closed before
        // booCargarConfiguracion reads them.
        dtb->close();
        Ejecutar(std::begin(Declaraciones), std::end(Declaraciones));
        ASSERT_TRUE(gestor->booCargarConfiguracion(programa)) << cajas->prompts().join("|").toStdString();
    }

    // Shows the screen through the manager and runs the action on it once it is up; a
    // screen that the action leaves open is then closed by its close box.
    void mostrar(const std::function<void(F_SELECCION&, QWidget*)>& p_Accion)
    {
        // Queued first, because booMostrarPantallaSeleccion returns only when the screen has
        // closed; the action runs inside its wait. That is also why capturing by reference works
        // here.
        QTimer::singleShot(0, [&] {
            // A handle of its own, since it is still needed after the action, which may already
            // have closed the screen.
            const auto frm = gestor->frmSeleccion;
            ASSERT_TRUE(frm && frm->ventana());
            p_Accion(*frm, frm->ventana());
            // The action may have left through the exit button, so the window is closed only if it
            // is still there and active.
            if (frm->ventana() && frm->booActivo)
                frm->ventana()->close();
            if (frm->booActivo) {
                // Clearing booActivo by hand ends the manager's wait: a screen that refuses to
                // close then fails the test instead of hanging it.
                ADD_FAILURE() << "the screen did not close";
                frm->booActivo = false;
            }
        });
        EXPECT_TRUE(gestor->booMostrarPantallaSeleccion());
        // The manager lets go of the screen once it has closed, so a second call of mostrar within
        // a test gets a new one.
        EXPECT_FALSE(gestor->frmSeleccion);
    }

    static QTreeWidget* lista(QWidget* w) { return control<QTreeWidget>(w, "lstPresentacion"); }
    static QPushButton* cmd(QWidget* w, int i) { return control<QPushButton>(w, "cmd", i); }
    static QLabel* lbl(QWidget* w, int i) { return control<QLabel>(w, "lbl", i); }
    // Rows count from 1 here and items from 0 in the widget. Rows are added to the selection, so a
    // test that wants others clears it first.
    static void seleccionar(QWidget* w, std::initializer_list<int> filas)
    {
        for (int fila : filas)
            lista(w)->topLevelItem(fila - 1)->setSelected(true);
    }

    // Declared first and so destroyed last: the folder outlives the manager that works on the
    // files in it.
    QTemporaryDir dir;
    QString usuario;
    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<DoblesPresentacion::Presentacion> puente = std::make_shared<DoblesPresentacion::Presentacion>();
    std::shared_ptr<clsGesPresentacion> gestor = std::make_shared<clsGesPresentacion>();
};

TEST_F(SelectionScreen, ShowsTheReturnsWithTheirColumnsFiltersAndCaptions)
{
    Cargar();
    mostrar([&](F_SELECCION&, QWidget* w) {
        EXPECT_EQ(w->windowTitle(), gestor->strCaption);
        // Sorted by the declarant's name, as the label checked below says: returns 2, 4, 1, 3.
        EXPECT_EQ(nifs(lista(w)), QStringList({"11111111H", "33333333P", "J12345678", "22222222J"}));
        ASSERT_EQ(lista(w)->columnCount(), 8);
        EXPECT_EQ(lista(w)->headerItem()->text(1), "Declarante");
        // Item 2 is the third row, return 1, whose stored 1234.5 is shown with Spanish separators
        // and two decimals.
        EXPECT_EQ(lista(w)->topLevelItem(2)->text(5), "1.234,50");
        // The result column holds the widest amount whole (with the cell's margins), and the
        // columns together still fit the list, so "Destino" stays in sight.
        const QHeaderView* cabecera = lista(w)->header();
        // Qt's item views leave the focus frame margin plus one pixel on each side of the text.
        // Without this allowance a column could pass the check and still cut the amount.
        const int intMargenCelda = 2 * (lista(w)->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista(w)) + 1);
        EXPECT_GE(cabecera->sectionSize(5),
                  lista(w)->fontMetrics().horizontalAdvance("-99.999.999.999,99") + intMargenCelda);
        EXPECT_LE(cabecera->length(), lista(w)->viewport()->width());
        EXPECT_EQ(lista(w)->headerItem()->text(7), "Destino");
        EXPECT_EQ(seleccionadas(lista(w)), 0);
        EXPECT_EQ(lbl(w, 0)->text(), "Nombre del declarante, NIF del declarante");

        // One combo and one label per filter, from left to right, 100 twips apart; the
        // further labels stand at the left of their combos.
        const int izquierdas[] = {180, 2080, 3980};
        const int etiquetas[] = {210, 2080, 3980};
        // Each place follows from the one before: 180 + 1800 + 100 = 2080 and 2080 + 1800 + 100 =
        // 3980. Only the first label stands apart from its combo, 30 twips to the right.
        const int anchos[] = {1800, 1800, 2600};
        const char* descripciones[] = {"Ejercicio", "Periodo", "Modelo"};
        for (int i = 0; i <= 2; ++i) {
            auto* cbo = control<QComboBox>(w, "cboSeleccion", i);
            auto* etiqueta = control<QLabel>(w, "lblCombo", i);
            // Stops here on a missing control, since the lines below dereference both.
            ASSERT_TRUE(cbo && etiqueta) << i;
            EXPECT_EQ(DisenoTwips::geometria(cbo), QRect(izquierdas[i], 480, anchos[i], 315)) << i;
            EXPECT_EQ(DisenoTwips::geometria(etiqueta), QRect(etiquetas[i], 240, anchos[i], 225)) << i;
            EXPECT_EQ(etiqueta->text(), descripciones[i]);
            EXPECT_TRUE(cbo->isVisible());
            EXPECT_EQ(cbo->currentText(), "(Todos)");
        }
        EXPECT_EQ(control<QComboBox>(w, "cboSeleccion", 2)->itemText(2), "Modelo 111 (mensual)");

        EXPECT_EQ(cmd(w, 4)->text(), "&Salir");
        EXPECT_EQ(cmd(w, 0)->text(), "&Ordenar por ...");
        EXPECT_EQ(lbl(w, 1)->text(), "IMPRIMIR declaraciones");
        EXPECT_EQ(control<QPushButton>(w, "cmdSelAll")->toolTip(), "Seleccionar todas las declaraciones de la lista");
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(cmd(w, i)->isVisible() && cmd(w, i)->isEnabled()) << i;
            EXPECT_TRUE(lbl(w, i)->isVisible() && lbl(w, i)->isEnabled()) << i;
        }
        if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty()) {
            // Selected only for the picture. The check after cmdSelAll expects 4 rows whether or
            // not these two were selected before.
            seleccionar(w, {2, 3});
            w->grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath("F_SELECCION.png"));
        }
        control<QPushButton>(w, "cmdSelAll")->click();
        EXPECT_EQ(seleccionadas(lista(w)), 4);
        cmd(w, 4)->click();
    });
    // A screen shown and closed in the normal way must raise no box at all, not even for settings
    // that the new INI file lacks.
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
    // The list's own settings, in the unnamed sections of the program INI.
    EXPECT_EQ(ini("Configuracion", "Columnas"), "8");
    EXPECT_EQ(ini("Configuracion", "Sorted"), "N");
}

TEST_F(SelectionScreen, SpeaksBasque)
{
    // Set before the definitions are loaded, so that headings, filters and captions are built in
    // this language from the start.
    gestor->strIdioma = "E";
    Cargar();
    mostrar([&](F_SELECCION&, QWidget* w) {
        EXPECT_EQ(lista(w)->headerItem()->text(0), "IFZ");
        // The first row is return 2, of period "3M": the month of March, by its Basque name.
        EXPECT_EQ(lista(w)->topLevelItem(0)->text(3), "Martxoa");
        EXPECT_EQ(control<QLabel>(w, "lblCombo", 0)->text(), "Ekitaldia");
        EXPECT_EQ(control<QComboBox>(w, "cboSeleccion", 0)->itemText(0), "(Guztiak)");
        EXPECT_EQ(lbl(w, 1)->text(), "Aitorpenak INPRIMATU");
        EXPECT_EQ(cmd(w, 4)->text(), "&Irten");
        if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath("F_SELECCION_E.png"));
    });
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

TEST_F(SelectionScreen, AUserPickOnAFilterReloadsTheListAndLosesTheSelection)
{
    // The count says how many "Campo n" sections follow. They are written before Cargar so that
    // the stored filter is already there when the definitions are loaded.
    escribir("Gestion de Presentaciones - PRESENTACION", "Numero Campos", "1");
    escribir("PRESENTACION - Campo 1", "Nombre", "MODELO");
    escribir("PRESENTACION - Campo 1", "Valor Seleccion", "111");
    Cargar();
    mostrar([&](F_SELECCION&, QWidget* w) {
        // The stored filter is chosen in its combo and the list holds its rows alone.
        auto* cbo = control<QComboBox>(w, "cboSeleccion", 2);
        EXPECT_EQ(cbo->currentText(), "Modelo 111 (mensual)");
        EXPECT_EQ(nifs(lista(w)), QStringList({"11111111H", "33333333P"}));
        seleccionar(w, {1, 2});

        // A key press counts as a choice of the user and makes the combo emit activated, which
        // setCurrentIndex would not do. Up moves from entry 2, model 111, to entry 1.
        QTest::keyClick(cbo, Qt::Key_Up);
        EXPECT_EQ(cbo->currentText(), "Modelo 110 (trimestral)");
        // The pick has to reach the manager's column, not just the widget, because the reload
        // takes its filter from there.
        EXPECT_EQ(gestor->colCampos->object<clsCampoConsulta>("MODELO")->strValorSeleccion, "110");
        EXPECT_EQ(nifs(lista(w)), QStringList({"J12345678", "22222222J"}));
        // Two rows were selected before the pick; none of the rows now shown may inherit that.
        EXPECT_EQ(seleccionadas(lista(w)), 0);

        QTest::keyClick(cbo, Qt::Key_Home);
        EXPECT_EQ(lista(w)->topLevelItemCount(), 4);
    });
}

TEST_F(SelectionScreen, PrintingHandsTheSelectedRowsToTheBridgeWithTheControlsLocked)
{
    Cargar();
    // Set for this test, which expects the return added during the job to be in the list
    // afterwards.
    puente->booRefrescar = true;
    mostrar([&](F_SELECCION& frm, QWidget* w) {
        // The double calls this from within its job, that is, inside the click below. It is the
        // only place where the locked state can be seen, since the controls are enabled again
        // before click returns.
        puente->alRealizar = [&] {
            // While the job runs every control is disabled and the window refuses to close.
            EXPECT_FALSE(cmd(w, 0)->isEnabled());
            EXPECT_FALSE(lista(w)->isEnabled());
            EXPECT_FALSE(control<QComboBox>(w, "cboSeleccion", 1)->isEnabled());
            // A close request in the middle of a job must be refused: the screen stays active and
            // visible while the bridge still works with its rows.
            w->close();
            EXPECT_TRUE(frm.booActivo);
            EXPECT_TRUE(w->isVisible());
            // At the end of its job the bridge brings the open screen forward.
            EXPECT_TRUE(gestor->booActivarFormularioSeleccion().isEmpty());
            EXPECT_TRUE(w->isVisible());
            // The bridge stamps the returns and adds one; the list is reloaded afterwards.
            const char* nueva[] = {"INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA39) "
                                   "VALUES (5, '22222222J', 2008, '3T', '110', 10)"};
            // Inserted while the job runs, so only a reload made after the job can show this
            // return.
            Ejecutar(std::begin(nueva), std::end(nueva));
        };
        seleccionar(w, {1, 3});
        cmd(w, 1)->click();
        // The double logs one text per call: the selection is validated first and the job runs
        // after that. Button 1 gives the letter P, button 2 gives I. The first number is the count
        // of selected rows, 2 here and 0 in the test of the refused selection.
        EXPECT_EQ(puente->llamadas, QStringList({"booValidarSeleccion P 2 0", "booRealizarPresentacion P 2 1"}));
        // Rows 1 and 3 of the list, in the order shown, although return 1 was inserted before
        // return 2.
        EXPECT_EQ(nifs(puente->filas), QStringList({"11111111H", "J12345678"}));
        // Every field of the list query reaches the bridge, hidden ones too.
        EXPECT_EQ(puente->filas->item(2).as<rt::Collection>()->item("CUENTA").toString(), "0123456789");
        // Four returns plus the one inserted during the job.
        EXPECT_EQ(lista(w)->topLevelItemCount(), 5);
        EXPECT_EQ(control<QComboBox>(w, "cboSeleccion", 1)->count(), 6);
        EXPECT_TRUE(cmd(w, 0)->isEnabled());
        EXPECT_TRUE(lista(w)->isEnabled());
        EXPECT_TRUE(control<QComboBox>(w, "cboSeleccion", 1)->isEnabled());

        // Once closed, the screen that waits to be dropped is not brought back.
        cmd(w, 4)->click();
        gestor->booActivarFormularioSeleccion();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

TEST_F(SelectionScreen, AListSortedByItsStoredSettingsHandsTheBridgeTheRowsItShows)
{
    // The shared section "Configuracion" may ask for a sorted list view.
    escribir("Configuracion", "Sorted", "S");
    // Column 0 is the NIF, and order 1 sorts it downwards: as text the letter J comes after the
    // digits, so return 1 is first.
    escribir("Configuracion", "SortKey", "0");
    escribir("Configuracion", "SortOrder", "1");
    Cargar();
    mostrar([&](F_SELECCION&, QWidget* w) {
        EXPECT_EQ(nifs(lista(w)), QStringList({"J12345678", "33333333P", "22222222J", "11111111H"}));
        // The first two rows shown are returns 1 and 4. Taking places 1 and 2 from the manager's
        // collection, which keeps the order of the query, would give returns 2 and 4 instead.
        seleccionar(w, {1, 2});
        cmd(w, 2)->click();
        EXPECT_EQ(puente->llamadas, QStringList({"booValidarSeleccion I 2 0", "booRealizarPresentacion I 2 1"}));
        EXPECT_EQ(nifs(puente->filas), QStringList({"J12345678", "33333333P"}));

        // seleccionar only adds rows, so the former two must be cleared for a single one to be
        // handed over.
        lista(w)->clearSelection();
        seleccionar(w, {4});
        // The payment method button takes its row through the same mapping: the fourth shown is
        // return 2, the first of the query.
        cmd(w, 3)->click();
        EXPECT_EQ(nifs(puente->filas), QStringList({"11111111H"}));
    });
}

TEST_F(SelectionScreen, TheSortOrderDialogSortsTheListThatThenHandsTheSortedRows)
{
    Cargar();
    mostrar([&](F_SELECCION&, QWidget* w) {
        // Selected so that the reload after the dialog has a selection to lose.
        seleccionar(w, {1, 2});
        // Queued before the click, because the dialog holds the click until it closes.
        QTimer::singleShot(0, [&] {
            // The dialog is a child of the screen's window and is found there by its object name.
            auto* dialogo = w->findChild<QWidget*>("F_ORDEN");
            ASSERT_TRUE(dialogo);
            // Button 3 is "<<": it empties the initial order of name and NIF, so that "Modelo"
            // ends up as the only sort column.
            control<QPushButton>(dialogo, "cmd", 3)->click();
            auto* disponibles = control<QListWidget>(dialogo, "lst", 0);
            // Searched by its whole text, as its place in the left list depends on the columns
            // offered.
            const auto modelo = disponibles->findItems("Modelo", Qt::MatchExactly);
            ASSERT_EQ(modelo.size(), 1);
            modelo[0]->setSelected(true);
            control<QPushButton>(dialogo, "cmd", 0)->click();
            dialogo->close();
        });
        cmd(w, 0)->click();
        // The label repeats the descriptions of the sort columns and must follow the dialog's
        // change at once.
        EXPECT_EQ(lbl(w, 0)->text(), "Modelo");
        EXPECT_EQ(seleccionadas(lista(w)), 0);
        QStringList modelos;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i)
            modelos << lista(w)->topLevelItem(i)->text(4);
        // Only the models are compared: two returns share each model, and sorting by model alone
        // does not settle their order.
        EXPECT_EQ(modelos, QStringList({"110", "110", "111", "111"}));

        seleccionar(w, {3});
        cmd(w, 1)->click();
        ASSERT_EQ(puente->filas->count(), 1);
        EXPECT_EQ(puente->filas->item(1).as<rt::Collection>()->item("MODELO").toString(), "111");
        // For the same reason the NIF is checked against the row shown and not against a fixed
        // value.
        EXPECT_EQ(nifs(puente->filas), QStringList{lista(w)->topLevelItem(2)->text(0)});

        // An empty sort order: no sort text, and the query sorts by nothing.
        QTimer::singleShot(0, [&] {
            auto* dialogo = w->findChild<QWidget*>("F_ORDEN");
            ASSERT_TRUE(dialogo);
            // Nothing is added after "<<" this time, so the dialog closes with an empty sort
            // order.
            control<QPushButton>(dialogo, "cmd", 3)->click();
            dialogo->close();
        });
        cmd(w, 0)->click();
        EXPECT_EQ(lbl(w, 0)->text(), "");
        EXPECT_FALSE(gestor->strSQL_SELECT().contains("ORDER BY"));
    });
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

TEST_F(SelectionScreen, ARefusedSelectionShowsTheBridgesFirstTextAndRunsNoJob)
{
    Cargar();
    puente->booValida = false;
    // Two texts on purpose: just the first one may be shown, in a single box.
    puente->erroresValidacion = {QString::fromUtf8("No ha seleccionado ninguna declaración"), "Otra"};
    mostrar([&](F_SELECCION&, QWidget* w) {
        cmd(w, 1)->click();
        // The refused validation is the only call logged, so no job follows it; its 0 stands for
        // the empty selection.
        EXPECT_EQ(puente->llamadas, QStringList{"booValidarSeleccion P 0 0"});
        // The controls must be usable again after a refusal too, or the screen would stay locked.
        EXPECT_TRUE(cmd(w, 1)->isEnabled());
        EXPECT_TRUE(lista(w)->isEnabled());
    });
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, QString::fromUtf8("No ha seleccionado ninguna declaración"));
    EXPECT_EQ(cajas->calls()[0].title, gestor->strCaption);
}

TEST_F(SelectionScreen, WithoutAFilingBridgeNoJobRuns)
{
    Cargar();
    // Dropped after the load, so the definitions are in place and only the jobs miss the bridge.
    gestor->objPresentacion.reset();
    mostrar([&](F_SELECCION&, QWidget* w) {
        seleccionar(w, {1});
        // Each of the three job buttons must give its own box and leave the controls enabled for
        // the next click.
        for (int i : {1, 2, 3})
            cmd(w, i)->click();
        EXPECT_TRUE(cmd(w, 1)->isEnabled());
        EXPECT_TRUE(cmd(w, 0)->isEnabled());
    });
    ASSERT_EQ(cajas->calls().size(), 3u);
    for (const auto& caja : cajas->calls()) {
        EXPECT_EQ(caja.prompt, "No se ha establecido el objeto presentacion");
        EXPECT_EQ(caja.title, gestor->strCaption);
    }
}

TEST_F(SelectionScreen, AFailingStepStillShowsTheMissingBridgeBox)
{
    Cargar();
    gestor->objPresentacion.reset();
    mostrar([&](F_SELECCION&, QWidget* w) {
        // The last row shown no longer has its return: taking the rows fails.
        seleccionar(w, {4});
        // The collection counts from 1, so this is the return behind row 4, which the widget still
        // shows.
        gestor->colDeclaraciones->remove(4);
        cmd(w, 2)->click();
        EXPECT_TRUE(cmd(w, 1)->isEnabled());
        EXPECT_TRUE(lista(w)->isEnabled());
    });
    // The failure is reported first, and the click then goes on to the check of the bridge: two
    // boxes in this order, with the controls enabled at the end.
    ASSERT_EQ(cajas->calls().size(), 2u) << cajas->prompts().join("|").toStdString();
    EXPECT_EQ(cajas->calls()[0].title, "cmd Click");
    EXPECT_EQ(cajas->calls()[1].prompt, "No se ha establecido el objeto presentacion");
}

TEST_F(SelectionScreen, PaymentMethodChangeTakesOneRowAndSelectsItsPlaceAgain)
{
    Cargar();
    mostrar([&](F_SELECCION&, QWidget* w) {
        // With no row selected the click does nothing: it calls no bridge and, as the total of two
        // boxes below shows, gives no box either.
        cmd(w, 3)->click();
        EXPECT_TRUE(puente->llamadas.isEmpty());

        seleccionar(w, {1, 2});
        cmd(w, 3)->click();
        // The language is compared with its case: a small "c" is not "C" and gets the Basque text,
        // which is why the second box has another title. It is set back before the change that
        // must succeed.
        gestor->strIdioma = "c";
        cmd(w, 3)->click();
        gestor->strIdioma = "C";
        EXPECT_TRUE(puente->llamadas.isEmpty());

        lista(w)->clearSelection();
        seleccionar(w, {3});
        cmd(w, 3)->click();
        EXPECT_EQ(puente->llamadas, QStringList{"booModificarFormaPago 1 17"});
        // A single row again reaches the bridge as a collection, here the third one shown, return
        // 1.
        EXPECT_EQ(nifs(puente->filas), QStringList{"J12345678"});
        // The reload drops the selection, so the row at the same place, index 2, has to be
        // selected anew.
        ASSERT_EQ(seleccionadas(lista(w)), 1);
        EXPECT_EQ(lista(w)->indexOfTopLevelItem(lista(w)->selectedItems()[0]), 2);
    });
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Para cambiar la forma de pago, seleccione una sola declaración.");
    EXPECT_EQ(cajas->calls()[0].title, "Cambiar Forma de Pago");
    EXPECT_EQ(cajas->calls()[1].title, "Aldatu Ordainera");
}

TEST_F(SelectionScreen, AnErrorOfThePaymentMethodChangeIsShownAndTheListStillReloaded)
{
    Cargar();
    // Makes the double fail in the payment method change, after the row has been handed to it.
    puente->booFallarFormaPago = true;
    mostrar([&](F_SELECCION&, QWidget* w) {
        seleccionar(w, {2});
        cmd(w, 3)->click();
        // The second row is selected again as after a success, so the failure does not skip the
        // steps that follow the call.
        ASSERT_EQ(seleccionadas(lista(w)), 1);
        EXPECT_EQ(lista(w)->indexOfTopLevelItem(lista(w)->selectedItems()[0]), 1);
    });
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "cmd Click");
}

TEST_F(SelectionScreen, FiltersBeyondTheWindowsWidthStillGetAComboAndALabelEach)
{
    // Five more filters on the exercise column.
    QStringList filtros;
    // With the three delivered filters these make eight; number n ends up in the combo with index
    // n - 1.
    for (int n = 4; n <= 8; ++n) {
        // The first arg fills each %1, in the order number, the name and both descriptions; the
        // second fills %2, the width. The last filter gets 0, which stands for no width of its
        // own.
        filtros << QStringLiteral("INSERT INTO PRESENTACION_COMBOS (ORDEN, NOMBRE, DES_CAS, DES_EUS, CAMPO_CODIGO, "
                                  "CAMPO_DESCRIPCION, OPCION_TODOS, ANCHURA) VALUES (%1, 'FILTRO%1', 'Filtro %1', "
                                  "'%1. iragazkia', 'EJERCICIO', 'DES_EJERCICIO', 'S', %2)")
                       .arg(n)
                       .arg(n == 8 ? 0 : 1800);
    }
    CargarPrograma(filtros);
    mostrar([&](F_SELECCION&, QWidget* w) {
        // Holds the place expected next: the left of a combo plus its width plus 100. From 180 it
        // goes through 2080, 3980, 6680, 8580, 10480 and 12380 to 14280 for the eighth.
        int izquierda = 180;
        for (int i = 0; i <= 7; ++i) {
            auto* cbo = control<QComboBox>(w, "cboSeleccion", i);
            ASSERT_TRUE(cbo) << i;
            const QRect rect = DisenoTwips::geometria(cbo);
            EXPECT_EQ(rect.left(), izquierda) << i;
            if (i >= 3) {
                EXPECT_EQ(control<QLabel>(w, "lblCombo", i)->text(), QString("Filtro %1").arg(i + 1));
            }
            // The first label keeps its own place at 210; the others line up with their combos.
            EXPECT_EQ(DisenoTwips::geometria(control<QLabel>(w, "lblCombo", i)).left(), i == 0 ? 210 : izquierda);
            izquierda = rect.left() + rect.width() + 100;
        }
        // Without a width of its own the last filter takes the size of the first.
        EXPECT_EQ(DisenoTwips::geometria(control<QComboBox>(w, "cboSeleccion", 7)).size(), QSize(1800, 315));
        // After the last combo the place is 14280 + 1800 + 100 = 16180, well beyond the window's
        // width.
        EXPECT_GT(izquierda, 11295);
        // The added filters all work on EJERCICIO, so a pick in the last combo must set the value
        // of that column. The four returns are of 2008, so the list keeps them.
        QTest::keyClick(control<QComboBox>(w, "cboSeleccion", 7), Qt::Key_Down);
        EXPECT_EQ(gestor->colCampos->object<clsCampoConsulta>("EJERCICIO")->strValorSeleccion, "2008");
        EXPECT_EQ(lista(w)->topLevelItemCount(), 4);
    });
}

TEST_F(SelectionScreen, AFilterWidthThatLeavesNoRoomForTheNextGivesABoxAndTheListStillLoads)
{
    // Damaged definitions: each filter as wide as the twips of a place can hardly hold.
    CargarPrograma({"UPDATE PRESENTACION_COMBOS SET ANCHURA = 2000000000"});
    mostrar([&](F_SELECCION&, QWidget* w) {
        auto* cbo = control<QComboBox>(w, "cboSeleccion", 0);
        ASSERT_TRUE(cbo);
        // The largest 32-bit int is 2147483647: the first combo still fits, ending at 2000000180.
        // The second would start at 2000000280 and end at 4000000280, which no longer fits.
        EXPECT_EQ(DisenoTwips::geometria(cbo), QRect(180, 480, 2000000000, 315));
        EXPECT_EQ(cbo->currentText(), "(Todos)");
        // The filter without room gets no combo, while the list and the buttons, which come later,
        // are still set up.
        EXPECT_FALSE(control<QComboBox>(w, "cboSeleccion", 1));
        EXPECT_EQ(lista(w)->topLevelItemCount(), 4);
        EXPECT_TRUE(cmd(w, 1)->isEnabled());
    });
    // One box for the whole attempt, not one for each filter that could not be placed.
    ASSERT_EQ(cajas->calls().size(), 1u) << cajas->prompts().join("|").toStdString();
    EXPECT_EQ(cajas->calls()[0].title, "Inicializar Pantalla");
}

TEST_F(SelectionScreen, WithNoReturnsTheJobButtonsAreDisabledAndTheOptionalOnesHidden)
{
    Cargar(false);
    // Declared outside the lambda, so the texts printed inside it can still be read after the
    // screen has closed.
    printer::ScopedRecordingPrinters impresoras({"Laser"});
    mostrar([&](F_SELECCION&, QWidget* w) {
        EXPECT_EQ(lista(w)->topLevelItemCount(), 0);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_FALSE(cmd(w, i)->isEnabled()) << i;
            EXPECT_FALSE(lbl(w, i)->isEnabled()) << i;
        }
        // click() on a disabled button has no effect, which the empty call log confirms below.
        cmd(w, 1)->click();
        // Printing the list depends on no return: it gives the heading and a count of 0.
        control<QPushButton>(w, "cmdImprimirLista")->click();
    });
    EXPECT_TRUE(puente->llamadas.isEmpty());
    const auto& textos = impresoras.printer("Laser")->texts();
    ASSERT_EQ(textos.size(), 10u);
    EXPECT_EQ(textos[5].text, "");
    EXPECT_EQ(textos[6].text, "");
    EXPECT_TRUE(textos[8].text.endsWith(QString::fromUtf8("Número de declaraciones: 0"))) << textos[8].text.toStdString();

    gestor->booHabilitarFormaPago = false;
    gestor->booHabilitarInternet = false;
    // The returns are inserted after the definitions were loaded. The new screen finds them all
    // the same, since it reads the list when it is shown.
    Ejecutar(std::begin(Declaraciones), std::end(Declaraciones));
    mostrar([&](F_SELECCION&, QWidget* w) {
        // A disabled option hides its button and label, unlike a missing return, which only
        // disables them.
        for (int i : {2, 3}) {
            EXPECT_FALSE(cmd(w, i)->isVisible()) << i;
            EXPECT_FALSE(lbl(w, i)->isVisible()) << i;
        }
        EXPECT_TRUE(cmd(w, 1)->isEnabled());
    });
}

// The printed list and its two line builders, on hand-made columns.
class PrintedList : public ::testing::Test {
protected:
    // The messages are stored alike for both languages, so the printed texts do not depend on the
    // manager's language.
    PrintedList()
    {
        frm.objGesPresentacion = gestor;
        for (const auto& [codigo, texto] : {std::pair{"M_IMPRESO_TITULO", "LISTA DE DECLARACIONES"},
                                            std::pair{"M_IMPRESO_NUMERO", "Número de declaraciones"}}) {
            auto textos = rt::Collection::create();
            textos->add(QString::fromUtf8(texto), "C");
            textos->add(QString::fromUtf8(texto), "E");
            gestor->objGestorMensajes->colMensajes->add(textos, codigo);
        }
    }
    void columna(const QString& campo, const QString& titulo, int longitud, const QString& alineacion,
                 bool visible = true)
    {
        // CAMPO_TABLA_CAS gets the column's own name, so the rows made by fila need just one key
        // per column.
        PruebasPresentacion::campo(gestor, {{"CAMPO", campo},
                                            {"TIT_CAS", titulo},
                                            {"LONGITUD", QString::number(longitud)},
                                            {"ALINEACION", alineacion},
                                            {"VISIBLE", visible ? "S" : "N"},
                                            {"CAMPO_TABLA_CAS", campo}});
    }
    // The keys are the field names given to columna; a visible column whose key is missing here is
    // the subject of a test below.
    void fila(std::initializer_list<std::pair<const char*, const char*>> valores)
    {
        auto f = rt::Collection::create();
        for (const auto& [clave, valor] : valores)
            f->add(QString::fromUtf8(valor), clave);
        gestor->colDeclaraciones->add(f);
    }
    QStringList impreso(const printer::RecordingPrinter& p_Impresora)
    {
        QStringList lineas;
        for (const auto& texto : p_Impresora.texts())
            lineas << texto.text;
        return lineas;
    }

    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsGesPresentacion> gestor = std::make_shared<clsGesPresentacion>();
    F_SELECCION frm;
};

TEST_F(PrintedList, PrintsTheHeadingTheRowsAndTheCountInCourierLandscape)
{
    columna("NIF", "NIF", 9, "I");
    // Hidden: neither its title nor the "x" of the rows may appear in the printed list.
    columna("CUENTA", "Cuenta", 10, "I", false);
    columna("NOMBRE", "Nombre", 20, "I");
    columna("IMPORTE", "Importe", 8, "D");
    columna("MODELO", "Mod", 5, "C");
    // The name has 25 characters and is cut to 20. "12,25" is set to the right in 8 and "110"
    // centred in 5, which leaves a space on each side.
    fila({{"NIF", "J12345678"}, {"CUENTA", "x"}, {"NOMBRE", "Construcciones Urkiola SL"}, {"IMPORTE", "12,25"},
          {"MODELO", "110"}});
    fila({{"NIF", "1H"}, {"CUENTA", "x"}, {"NOMBRE", "Arrieta"}, {"IMPORTE", "1.234,50"}, {"MODELO", "1"}});
    // Longer values are cut to the width, shorter ones padded on the side of their alignment.
    EXPECT_EQ(frm.strCabeceraListado(), " NIF       Nombre                Importe  Mod ");
    // The heading is a space and then each column with a space between: 1 + 9 + 1 + 20 + 1 + 8 + 1
    // + 5 = 46 characters. With five spaces on each side the line has 56, and the rules of dashes
    // take that length. The rows get the left margin only.
    const QString H = "      NIF       Nombre                Importe  Mod      ";

    printer::ScopedRecordingPrinters impresoras({"Laser"});
    frm.ImprimirLista();
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
    const auto laser = impresoras.printer("Laser");
    const QString R(H.size(), '-');
    EXPECT_EQ(impreso(*laser),
              QStringList({R, "     LISTA DE DECLARACIONES", R, H, R, "",
                           "      J12345678 Construcciones Urkio    12,25  110 ",
                           "      1H        Arrieta              1.234,50   1  ", "", R,
                           QString::fromUtf8("     Número de declaraciones: 2"), R}));
    EXPECT_EQ(laser->documentsEnded(), 1);
    // Checked on each text, because the columns line up only in a fixed-width font of one size.
    for (const auto& texto : laser->texts()) {
        EXPECT_EQ(texto.fontName, "Courier New");
        EXPECT_EQ(texto.fontSize, 8);
        EXPECT_EQ(texto.orientation, printer::Landscape);
    }
}

TEST_F(PrintedList, ARowWithoutAFieldPrintsBlankAfterOneBoxPerColumn)
{
    columna("NIF", "NIF", 9, "I");
    columna("NOMBRE", "Nombre", 20, "I");
    columna("OCULTA", "Oculta", 5, "I", false);
    // Neither visible column finds its key in this row. The hidden one is not looked up, so there
    // are two boxes and not three, and the line comes back empty instead of padded.
    fila({{"OTRO", "x"}});
    EXPECT_EQ(frm.strLineaListado(gestor->colDeclaraciones->item(1).as<rt::Collection>()), "");
    ASSERT_EQ(cajas->calls().size(), 2u);
    for (const auto& caja : cajas->calls())
        EXPECT_EQ(caja.title, "");
}

TEST_F(PrintedList, WithoutVisibleColumnsTheRulesAreTenDashes)
{
    columna("NIF", "NIF", 9, "I", false);
    fila({{"NIF", "J12345678"}});
    printer::ScopedRecordingPrinters impresoras({"Laser"});
    frm.ImprimirLista();
    const QStringList lineas = impreso(*impresoras.printer("Laser"));
    ASSERT_EQ(lineas.size(), 11);
    // With no column to print only the margins are left: 5 + 0 + 5 = 10 characters for the rules
    // and the heading, and just the left 5 for the row.
    EXPECT_EQ(lineas[0], QString(10, '-'));
    EXPECT_EQ(lineas[3], QString(10, ' '));
    EXPECT_EQ(lineas[6], QString(5, ' '));
}

TEST_F(PrintedList, WithoutAnyPrinterNothingHappens)
{
    columna("NIF", "NIF", 9, "I");
    fila({{"NIF", "J12345678"}});
    // An empty set of printers: the call must return without a box.
    printer::ScopedRecordingPrinters ninguna({});
    frm.ImprimirLista();
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(SelectionScreen, TheListPrintsOnTheVirtualPdfPrinter)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Cargar();
    // Lives to the end of the test, so the PDF is still there when pdftotext reads it.
    QTemporaryDir documentos;
    // The folder is set before the system printers are installed and the PDF printer is chosen, so
    // that the document goes there.
    qputenv("KQ_PDF_DIR", documentos.path().toUtf8());
    printer::useSystemPrinters();
    const auto pdf = printer::selectPrinter("PDF");
    mostrar([&](F_SELECCION&, QWidget* w) {
        QTest::keyClick(control<QComboBox>(w, "cboSeleccion", 2), Qt::Key_Down);
        control<QPushButton>(w, "cmdImprimirLista")->click();
    });
    // Printer, directory and environment variable are global to the process. They are reset before
    // the assertions, since a fatal one would leave the test and hand them on to the next.
    printer::setCurrentPrinter(nullptr);
    printer::setPrinterDirectory(nullptr);
    qunsetenv("KQ_PDF_DIR");
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
    ASSERT_TRUE(QFile::exists(pdf->outputFile())) << pdf->outputFile().toStdString();

    QProcess texto;
    // "-layout" keeps the words of a printed line together in their places, and the last "-" sends
    // the text to standard output.
    texto.start("pdftotext", {"-layout", pdf->outputFile(), "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(leido.contains("LISTA DE DECLARACIONES")) << leido.toStdString();
    EXPECT_TRUE(leido.contains(QString::fromUtf8("Número de declaraciones: 2"))) << leido.toStdString();
    EXPECT_TRUE(leido.contains("Construcciones Urkiola SL")) << leido.toStdString();
    // This declarant has a return of model 111 only, so the filter chosen on the screen applies to
    // the printed list as well.
    EXPECT_FALSE(leido.contains("Arrieta")) << leido.toStdString();
}

}  // namespace
