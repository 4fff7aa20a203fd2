/*
 * Drives clsListView over a real QTreeWidget and checks both sides: what the widget shows and what
 * the wrapper answers. The fixture connects the two, adds four columns of which one is hidden, and
 * leaves the rows to each test, since some need an empty list. Message boxes are recorded,
 * settings go to an INI in a temporary folder, and listings go to a recording printer or a file.
 * The wrapper counts columns and rows from 1 while the widget counts from 0, so the same row
 * appears under two numbers. The last test stands apart and covers the wrapper's other revision.
 */
#include "RecordingPrinter.h"
#include "TestApplication.h"
#include "ZRG_FINI.h"
#include "clsListView.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Makes a row's values without keys, so they are matched by position. The literals are read as
// UTF-8, which keeps "Álvaro" and "ñu" whole.
rt::CollectionPtr textos(std::initializer_list<const char*> valores)
{
    auto fila = rt::Collection::create();
    for (const char* valor : valores)
        fila->add(QString::fromUtf8(valor));
    return fila;
}

// A wrapper over a list view with three shown columns and a hidden one in the middle.
class ListView : public ::testing::Test {
protected:
    // Connects the list before adding columns, which go straight to its heading. Widths are in
    // twips, 15 to a pixel: 1500 becomes 100 pixels.
    void SetUp() override
    {
        lista.setObjectName("lsvPrueba");
        // The name begins the INI sections, as in "LST01_ITEM - Configuracion"; wrappers with the
        // same name and file share their settings.
        envoltorio.strNombre = "LST01_ITEM";
        envoltorio.strFicheroConfiguracion = carpeta.filePath("RALVO_2007.INI");
        envoltorio.Conectar(&lista, true, false, true);
        EXPECT_TRUE(envoltorio.booAgregarColumna("NIF", 1500, 1, true, 0, "9"));
        EXPECT_TRUE(envoltorio.booAgregarColumna("Oculta", 1000, 0, false, 0, "5"));
        EXPECT_TRUE(envoltorio.booAgregarColumna("Nombre", 3000, 0, true, 0, "20"));
        EXPECT_TRUE(envoltorio.booAgregarColumna("Importe", 1500, 1, true, 0, "10"));
    }
    void filas()
    {
        // Each row carries a value for the hidden column too ("x"). Without it, the later values
        // would move one column to the left.
        envoltorio.booAgregarFila(*textos({"B2", "x", "beta", "1234,5"}), "K2", "", false, "t2", true);
        // The one row added with true and a colour, so that the tests can tell its bold red text
        // from the others.
        envoltorio.booAgregarFila(*textos({"A1", "x", "Álvaro", ""}), "K1", "", true, "t1", true, 0x0000FF);
        envoltorio.booAgregarFila(*textos({"C3", "x", "carmen", "0"}), "K3", "", false, "t3", true);
    }
    // Reads a shown column from top to bottom, counted from 0, so it also tells the order the rows
    // are in.
    QStringList columna(int c) const
    {
        QStringList resultado;
        for (int r = 0; r < lista.topLevelItemCount(); ++r)
            resultado.append(lista.topLevelItem(r)->text(c));
        return resultado;
    }

    // Members are destroyed in reverse order, so the wrapper goes before the list it is connected
    // to.
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    QTreeWidget lista;
    clsListView envoltorio;
};

TEST_F(ListView, ColumnsTakeKeysAndOnlyTheShownOnesReachTheListView)
{
    EXPECT_EQ(lista.columnCount(), 3);
    EXPECT_EQ(lista.headerItem()->text(1), "Nombre");
    EXPECT_EQ(lista.header()->sectionSize(0), 100);
    // The first column is always left-aligned.
    EXPECT_EQ(Qt::Alignment(lista.headerItem()->textAlignment(0)), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(Qt::Alignment(lista.headerItem()->textAlignment(2)), Qt::AlignRight | Qt::AlignVCenter);
    // The wrapper's own collection keeps the hidden column as well, hence four here against three
    // in the widget.
    const auto columnas = envoltorio.colColumnas();
    ASSERT_EQ(columnas->count(), 4);
    // Positions count from 1 but keys from 0: the second column is "K_1".
    EXPECT_EQ(columnas->keyAt(2), "K_1");
    EXPECT_EQ(columnas->item("K_1").as<rt::Collection>()->item("TITULO").toString(), "Oculta");
    EXPECT_FALSE(columnas->item("K_1").as<rt::Collection>()->item("VISIBLE").toBool());
    EXPECT_EQ(envoltorio.strFicheroConfiguracion, carpeta.filePath("RALVO_2007.INI"));
}

TEST_F(ListView, RowsPairTheirValuesWithTheColumnEntries)
{
    filas();
    ASSERT_EQ(envoltorio.lngElementos(), 3);
    EXPECT_EQ(columna(0), QStringList({"B2", "A1", "C3"}));
    EXPECT_EQ(columna(1), QStringList({"beta", "Álvaro", "carmen"}));
    // Numbers other than 0 take the amount form; an empty value shows one blank.
    EXPECT_EQ(columna(2), QStringList({"1.234,50", " ", "0"}));
    EXPECT_TRUE(lista.topLevelItem(1)->font(0).bold());
    EXPECT_TRUE(lista.topLevelItem(1)->font(2).bold());
    // The colour's low byte is red, so 0x0000FF shows as pure red, not blue.
    EXPECT_EQ(lista.topLevelItem(1)->foreground(1).color(), QColor(255, 0, 0));
    // Row 2 for the wrapper is topLevelItem(1) for the widget.
    EXPECT_EQ(envoltorio.strKeyFila(2), "K1");
    EXPECT_EQ(envoltorio.strTagFila(2), "t1");
    EXPECT_TRUE(cajas->calls().empty());

    // More values than entries: the ones with an entry are shown, then the box.
    EXPECT_FALSE(envoltorio.booAgregarFila(*textos({"D4", "x", "delta", "1", "sobra"}), "K4", "", false, "", false));
    // False does not mean that nothing was added: the row is in, without its fifth value.
    EXPECT_EQ(envoltorio.lngElementos(), 4);
    EXPECT_EQ(lista.topLevelItem(3)->text(2), "1");
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Agregar Fila");
    // A key already in the list is refused.
    EXPECT_FALSE(envoltorio.booAgregarFila(*textos({"E5"}), "k1", "", false, "", false));
    EXPECT_EQ(envoltorio.lngElementos(), 4);
    // Clear takes the rows away and leaves the columns, so the list can be filled again at once.
    envoltorio.Clear();
    EXPECT_EQ(envoltorio.lngElementos(), 0);
    EXPECT_EQ(lista.columnCount(), 3);
}

// Rows added all at once are the rows added one by one: texts, alignment, font, data;
// a row with more values than entries shows what it can and says so, and the rest go in.
TEST_F(ListView, RowsAddedAllAtOnceAreTheRowsAddedOneByOne)
{
    // The row with a value too many is the third, not the last, so the fourth shows that the
    // adding goes on after the box.
    const std::vector<rt::Collection> valores{*textos({"B2", "x", "beta", "1234,5"}), *textos({"A1", "x", "", "7"}),
                                              *textos({"D4", "x", "delta", "1", "sobra"}), *textos({"C3", "x", "ñu", "0"})};
    for (const rt::Collection& fila : valores)
        envoltorio.booAgregarFila(fila, QString(), QString(), false, QString(), false);
    // Set up with the same columns as the fixture's list; any difference below then comes from the
    // way the rows were added.
    QTreeWidget otra;
    clsListView otroEnvoltorio;
    otroEnvoltorio.Conectar(&otra, true, false, true);
    otroEnvoltorio.booAgregarColumna("NIF", 1500, 1, true, 0, "9");
    otroEnvoltorio.booAgregarColumna("Oculta", 1000, 0, false, 0, "5");
    otroEnvoltorio.booAgregarColumna("Nombre", 3000, 0, true, 0, "20");
    otroEnvoltorio.booAgregarColumna("Importe", 1500, 1, true, 0, "10");
    EXPECT_FALSE(otroEnvoltorio.booAgregarFilas(valores));
    // One box came from the loop over single rows and one from the call that adds them all.
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[1].title, "Agregar Fila");
    ASSERT_EQ(otra.topLevelItemCount(), lista.topLevelItemCount());
    for (int r = 0; r < lista.topLevelItemCount(); ++r)
        for (int c = 0; c < lista.columnCount(); ++c) {
            const QTreeWidgetItem* uno = lista.topLevelItem(r);
            const QTreeWidgetItem* todos = otra.topLevelItem(r);
            // Compares the roles one by one, including the two user roles, where data that is not
            // seen on screen would differ.
            for (int rol : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole), int(Qt::FontRole),
                            int(Qt::ForegroundRole), int(Qt::UserRole), int(Qt::UserRole + 1)})
                EXPECT_EQ(uno->data(c, rol), todos->data(c, rol)) << r << " " << c << " " << rol;
            EXPECT_FALSE(todos->isSelected());
        }
}

TEST_F(ListView, SortingMarksTheHeadingAndASecondClickFlipsTheOrder)
{
    filas();
    // Without sorting the headings stay, though column and order are kept.
    envoltorio.OrdenarPorColumna(2, false);
    EXPECT_EQ(lista.headerItem()->text(1), "Nombre");
    EXPECT_EQ(columna(0), QStringList({"B2", "A1", "C3"}));

    envoltorio.setBooPermitirOrdenar(true);
    envoltorio.OrdenarPorColumna(2, false);
    // Column 2 of the wrapper is heading 1 of the widget. The mark is part of the heading's text,
    // "+" for ascending and "-" for descending.
    EXPECT_EQ(lista.headerItem()->text(1), "Nombre +");
    EXPECT_EQ(lista.headerItem()->text(0), "NIF");
    // "Álvaro" comes before "beta", which an order by character codes would not give, as "Á" has a
    // higher code than "b".
    EXPECT_EQ(columna(1), QStringList({"Álvaro", "beta", "carmen"}));
    envoltorio.ColumnClick(2);
    EXPECT_EQ(lista.headerItem()->text(1), "Nombre -");
    EXPECT_EQ(columna(1), QStringList({"carmen", "beta", "Álvaro"}));
    // A click on another column moves the mark there and keeps the direction: it was descending,
    // so it gives "NIF -".
    envoltorio.ColumnClick(1);
    EXPECT_EQ(lista.headerItem()->text(0), "NIF -");
    EXPECT_EQ(lista.headerItem()->text(1), "Nombre");
    EXPECT_EQ(columna(0), QStringList({"C3", "B2", "A1"}));
    // A row added later takes its place.
    envoltorio.booAgregarFila(*textos({"B9", "x", "b", "1"}), "K9", "", false, "", false);
    EXPECT_EQ(columna(0), QStringList({"C3", "B9", "B2", "A1"}));
}

TEST_F(ListView, SelectionAndTheRowToSelectAfterADeletion)
{
    // With no rows there is nothing to select after a deletion, and the answer is 0.
    EXPECT_EQ(envoltorio.lngSigSel_AlBorrar(), 0);
    envoltorio.SeleccionarFilaPorKey("", true);
    EXPECT_EQ(envoltorio.lngElementoSeleccionado(), 0);
    filas();
    envoltorio.booAgregarFila(*textos({"D4"}), "K4", "", false, "", false);
    envoltorio.booAgregarFila(*textos({"E5"}), "K5", "", false, "", false);
    envoltorio.SeleccionarFilaPorKey("", true);
    EXPECT_EQ(envoltorio.lngElementoSeleccionado(), 1);
    lista.clearSelection();
    // The key is found without its blanks and whatever its case.
    envoltorio.SeleccionarFilaPorKey(" k3 ", false);
    EXPECT_EQ(envoltorio.strKeyElementoSeleccionado(), "K3");
    lista.clearSelection();
    envoltorio.SeleccionarFila(5);
    // The last row has none after it, so the one before is chosen: 4 for row 5. For row 2, further
    // down, it is the next one, 3.
    EXPECT_EQ(envoltorio.lngSigSel_AlBorrar(), 4);
    EXPECT_EQ(envoltorio.strSigKey_AlBorrar(), "K4");
    lista.clearSelection();
    envoltorio.SeleccionarFila(2);
    EXPECT_EQ(envoltorio.lngSigSel_AlBorrar(), 3);
    // Selecting adds to what is selected; row 2 stays. That is why the selection is cleared
    // between the earlier steps.
    envoltorio.SeleccionarFila(4);
    rt::Collection seleccionadas;
    EXPECT_TRUE(envoltorio.booElementosSeleccionados(seleccionadas));
    ASSERT_EQ(seleccionadas.count(), 2);
    // The items are row numbers from 1, here 2 and 4.
    EXPECT_EQ(seleccionadas.item(2).toLong(), 4);
    envoltorio.SeleccionarTodos();
    rt::Collection todas;
    envoltorio.booElementosSeleccionados(todas);
    EXPECT_EQ(todas.count(), 5);

    // Check marks are apart from the selection: all five rows are selected, yet only this one is
    // returned, as row 3.
    lista.topLevelItem(2)->setCheckState(0, Qt::Checked);
    rt::Collection marcadas;
    EXPECT_TRUE(envoltorio.booElementosCheckeados(marcadas));
    ASSERT_EQ(marcadas.count(), 1);
    EXPECT_EQ(marcadas.item(1).toLong(), 3);
}

TEST_F(ListView, WidthsAndSortStateGoToTheIniAndComeBack)
{
    filas();
    envoltorio.setBooPermitirOrdenar(true);
    envoltorio.OrdenarPorColumna(2, false);
    envoltorio.ColumnClick(2);
    // Changes the width in the widget itself, as a user dragging the heading would, so the value
    // stored must be read from there.
    lista.header()->resizeSection(1, 250);
    QString fichero;
    // The name goes in unset and comes back as the wrapper's own file.
    envoltorio.GuardarConfiguracion(fichero);
    EXPECT_EQ(fichero, envoltorio.strFicheroConfiguracion);
    const QString ini = fichero;
    // The default "-" tells a key that is missing from one that was written.
    const auto leer = [&](const char* seccion, const char* clave) {
        return ZRG_FINI::strLeerIni(ini, seccion, clave, "-");
    };
    EXPECT_EQ(leer("LST01_ITEM - Configuracion", "Sorted"), "S");
    // Stored from 0 and among the shown columns: "Nombre" is 1. The order 1 is descending.
    EXPECT_EQ(leer("LST01_ITEM - Configuracion", "SortKey"), "1");
    EXPECT_EQ(leer("LST01_ITEM - Configuracion", "SortOrder"), "1");
    // The hidden column is not counted, and the sections are numbered from 1, so "Nombre" is
    // Columna2. Its 250 pixels are stored as 250 x 15 = 3750 twips.
    EXPECT_EQ(leer("LST01_ITEM - Configuracion", "Columnas"), "3");
    EXPECT_EQ(leer("LST01_ITEM - Columna2", "Ancho"), "3750");

    // Another wrapper of the same list reads it all back.
    QTreeWidget otra;
    // It has the same name, hence the same sections, and just the three shown columns, so the
    // stored numbers fit.
    clsListView segundo;
    segundo.strNombre = "LST01_ITEM";
    segundo.Conectar(&otra, true, false, false);
    for (const char* titulo : {"NIF", "Nombre", "Importe"})
        segundo.booAgregarColumna(titulo, 1500, 0, true, 0);
    for (const char* nombre : {"b", "c", "a"})
        segundo.booAgregarFila(*textos({"x", nombre, "1"}), "", "", false, "", false);
    segundo.CargarConfiguracion(fichero);
    EXPECT_EQ(otra.header()->sectionSize(1), 250);
    // Sorting was never allowed on this wrapper by a call; the stored "Sorted" is enough to turn
    // it on.
    EXPECT_EQ(otra.headerItem()->text(1), "Nombre -");
    EXPECT_EQ(otra.topLevelItem(0)->text(1), "c");

    // "Sorted" without "SortKey" sorts by the first column.
    ZRG_FINI::EscribirIni(ini, "LST01_ITEM - Configuracion", "SortKey", std::nullopt);
    ZRG_FINI::EscribirIni(ini, "LST01_ITEM - Configuracion", "SortOrder", std::nullopt);
    segundo.CargarConfiguracion(fichero);
    // With "SortOrder" gone too, the direction stays as it was, descending.
    EXPECT_EQ(otra.headerItem()->text(0), "NIF -");
    EXPECT_EQ(otra.headerItem()->text(1), "Nombre");
}

TEST_F(ListView, NumbersOfADamagedIniThatFitNoColumnAreLeftOut)
{
    filas();
    const QString ini = envoltorio.strFicheroConfiguracion;
    ZRG_FINI::EscribirIni(ini, "LST01_ITEM - Configuracion", "Sorted", "S");
    // Too large for a 32-bit integer, so it must be turned down before it is used as a column
    // number.
    ZRG_FINI::EscribirIni(ini, "LST01_ITEM - Configuracion", "SortKey", "99999999999");
    ZRG_FINI::EscribirIni(ini, "LST01_ITEM - Columna1", "Ancho", "99999999999");
    // Reads as a number, but no integer type can hold it.
    ZRG_FINI::EscribirIni(ini, "LST01_ITEM - Columna2", "Ancho", "1e300");
    QString fichero;
    envoltorio.CargarConfiguracion(fichero);
    // Both widths are still the ones given when the columns were added: 1500 / 15 = 100 and 3000 /
    // 15 = 200.
    EXPECT_EQ(lista.header()->sectionSize(0), 100);
    EXPECT_EQ(lista.header()->sectionSize(1), 200);
    // Sorted by the column it was sorted by, the first; so it is stored again.
    EXPECT_EQ(columna(0), QStringList({"A1", "B2", "C3"}));
    fichero.clear();
    envoltorio.GuardarConfiguracion(fichero);
    // The damaged number is replaced by a good one at the next save, counted from 0.
    EXPECT_EQ(ZRG_FINI::strLeerIni(ini, "LST01_ITEM - Configuracion", "SortKey", "-"), "0");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListView, TheListingGoesToThePrinterOrToAFile)
{
    // Stops the clock, so that the date and time printed in the listing are known.
    rt::ScopedClock reloj(QDateTime(QDate(2008, 3, 14), QTime(9, 5, 7)));
    filas();
    envoltorio.setBooPermitirOrdenar(true);
    envoltorio.OrdenarPorColumna(1, false);
    printer::ScopedRecordingPrinter impresora;
    // One width in characters for each shown column; the hidden one gets none.
    auto anchos = rt::Collection::create();
    for (int ancho : {4, 0, 9})
        anchos->add(std::int32_t(ancho));
    envoltorio.Imprimir("Declarantes", anchos, 2, "Courier New", 9, textos({"Ejercicio 2008"}));
    QStringList lineas;
    for (const auto& texto : impresora->texts())
        lineas.append(texto.text);
    // Widths 4, 0 and 9: the heading "NIF +" is cut, the name column left out.
    const QString h = "     NIF  Importe        ";
    // The rule is as long as the heading line, after the same margin of five blanks.
    const QString d = "     " + QString(h.size(), '-');
    // Each cell is fitted to its width and followed by a blank. For B2 that is "B2" filled to 4, a
    // blank, the amount set right in 9, and a blank. The rows come out sorted.
    EXPECT_EQ(lineas, QStringList({d, "", "          Ejercicio 2008", "          Listado     : Declarantes",
                                   "          Fecha       : 14/03/2008", "          Hora        : 09:05:07", "", d,
                                   "     " + h, d, "", "          A1             ",
                                   "          B2    1.234,50 ", "          C3           0 ", "", d}))
        << lineas.join("|").toStdString();
    // Text 2 is the extra line passed in, printed bold; text 7 is a rule.
    EXPECT_TRUE(impresora->texts()[2].bold);
    EXPECT_FALSE(impresora->texts()[7].bold);
    EXPECT_EQ(impresora->texts()[0].orientation, 2);
    EXPECT_EQ(impresora->texts()[0].fontSize, 9);
    EXPECT_EQ(impresora->documentsEnded(), 1);

    // To a file, with the widths from the column tags.
    const QString fichero = carpeta.filePath("listado.txt");
    envoltorio.Imprimir("Declarantes", nullptr, 1, "Arial", 8, nullptr, fichero);
    QFile salida(fichero);
    ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
    // The file is in code page 1252 with CR LF line ends; read as UTF-8, "Álvaro" would not match.
    const QStringList escritas = rt::fromCp1252(salida.readAll()).split("\r\n");
    // Fifteen lines, one fewer than on the printer as no extra line was passed, plus the empty
    // piece after the last line end.
    EXPECT_EQ(escritas.size(), 15 + 1);
    EXPECT_EQ(escritas[2], "          Listado     : Declarantes");
    // The tags give 9 characters to the NIF and 20 to the name, so the name starts 10 places after
    // "A1" does.
    EXPECT_EQ(escritas[10], "          A1        Álvaro                          ") << escritas[10].toStdString();
    // Still 1 from the printing above: the listing to a file ended no printer document.
    EXPECT_EQ(impresora->documentsEnded(), 1);
}

TEST(ListViewAnterior, TheBackupRevisionAllowsSeveralRowsAndPrintsItsOwnLabels)
{
    rt::ScopedMsgBoxRecorder cajas;
    QTreeWidget lista;
    clsListView envoltorio(clsListView::Revision::Anterior);
    envoltorio.strNombre = "LtCS";
    envoltorio.Conectar(&lista, true, true, false);
    // The second flag of Conectar is true here, and several rows can be selected.
    EXPECT_EQ(lista.selectionMode(), QAbstractItemView::ExtendedSelection);
    envoltorio.booAgregarColumna("Fichero", 3000, 0, true, 0, "30");
    envoltorio.booAgregarColumna("Tamaño", 1500, 1, true, 0);
    // This revision does not leave the "30" given for the column in the heading's data.
    EXPECT_EQ(lista.headerItem()->data(0, Qt::UserRole + 1).toString(), QString());
    envoltorio.booAgregarFila(*textos({"RALVOW07.MDB", "2048"}), "", "-1", true, "", false);
    // The row added with true is told apart by dark blue text here, not by bold.
    EXPECT_EQ(lista.topLevelItem(0)->foreground(0).color(), QColor(0, 0, 128));
    EXPECT_FALSE(lista.topLevelItem(0)->font(1).bold());

    printer::ScopedRecordingPrinter impresora;
    auto anchos = rt::Collection::create();
    anchos->add(std::int32_t(12));
    anchos->add(std::int32_t(6));
    // A file name is passed, yet the listing reaches the printer.
    envoltorio.Imprimir("Copia", anchos, 1, "Courier New", 8, textos({"no se imprime"}), "fichero.txt");
    // Stops the test here if too little was printed, before text 2 is read.
    ASSERT_GE(impresora->texts().size(), 4u);
    // The label has no padding before its colon, and it stands where the extra line would be in
    // the other revision, so that line was left out.
    EXPECT_EQ(impresora->texts()[2].text, "          Listado: Copia");
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
