/*
 * Drives clsControladorGrid against a real database file and a visible grid, from the query down
 * to the printed listing. The fixture builds the file from the script Base, loads the object,
 * screen and connection managers from it, and lays out a form with a grid and one dependent
 * button. A test then calls Inicializar() and CargarGrid(), and reads the result from the grid's
 * cells, from `grid.Datos` or from the lines of the listing. Conditions, order and selection
 * values act on the next CargarGrid(), so they are set before it. The last tests feed the loaded
 * grid and its records to LineasListado() and ImprimirFlexGrid().
 */
#include "FlexGrid.h"
#include "clsControladorGrid.h"
#include "clsGestorConexSQL.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "InstalledPrinters.h"
#include "QtPrinterDirectory.h"
#include "RecordingPrinter.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The item LISTA_ITEM (number, NIF, name, amount) over the table DOCUMENTOS.
const char* const Base = R"(
CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE, TIPO TEXT,
  TIPO_DATO TEXT, NUM INTEGER, LON_EXT INTEGER, LON_SAL INTEGER, CONTADOR INTEGER, CONTADOR_ALTERNATIVO INTEGER,
  PARTIDA INTEGER, SUBPARTIDA TEXT, DECIMALES INTEGER, TIPO_EXT TEXT, TIPO_SAL TEXT, MODALIDAD TEXT, TAG TEXT,
  OBLIGATORIO TEXT, ADMITE_NEG TEXT, DES_CAS TEXT, DES_EUS TEXT, VAL_DEF TEXT, VAR_XML TEXT);
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, DECIMALES, DES_CAS, DES_EUS, VAL_DEF) VALUES
 ('LISTA_ITEM', 1, 'NUMERO', 'LNG', 'NUMERO', 3, 0, 'Número', 'Zenbakia', ''),
 ('LISTA_ITEM', 2, 'NIF', 'STR', 'TEXTO', 9, 0, 'NIF', 'IFZ', ''),
 ('LISTA_ITEM', 3, 'NOMBRE', 'STR', 'TEXTO', 6, 0, 'Nombre largo del titular', 'Izena', ''),
 ('LISTA_ITEM', 4, 'IMPORTE', 'CUR', 'IMPORTE', 5, 2, 'Importe', 'Zenbatekoa', '');
CREATE TABLE INTERFACES_PAN (PANTALLA TEXT, OBJETO TEXT, PROPIEDAD TEXT, CONTROL TEXT, INDICE INTEGER,
  TIPOCONTROL TEXT, FORMATO TEXT, ALINEACION TEXT);
INSERT INTO INTERFACES_PAN VALUES ('LISTA_ITEM', 'LISTA_ITEM', 'NUMERO', 'COL', 1, 'TEXTBOX', '', ''),
 ('LISTA_ITEM', 'LISTA_ITEM', 'NIF', 'COL', 2, 'TEXTBOX', '', ''),
 ('LISTA_ITEM', 'LISTA_ITEM', 'NOMBRE', 'COL', 3, 'TEXTBOX', '', ''),
 ('LISTA_ITEM', 'LISTA_ITEM', 'IMPORTE', 'COL', 4, 'TEXTBOX', 'IMPORTE', '');
CREATE TABLE DEFINICIONES_PAN (PANTALLA TEXT, CONTROL TEXT, INDICE INTEGER, DES_CAS TEXT, DES_EUS TEXT,
  TIPOCONTROL TEXT);
CREATE TABLE INTERFACES_PAN_FORMATOS (FORMATO TEXT COLLATE NOCASE, FORMATO_GENERICO TEXT, SEPARADORES_MILES TEXT,
  SIGNO TEXT, LONGITUD INTEGER, DECIMALES INTEGER, CEROS_IZQUIERDA TEXT, CEROS_DERECHA TEXT, MAYUSCULAS TEXT,
  MOSTRAR_CERO TEXT, PUNTO_COMA TEXT, CUALQUIER_CARACTER TEXT, ALFABETICOS TEXT, DIGITOS TEXT, ESPACIOS TEXT,
  OTROS_CARACTERES TEXT, PROHIBIDOS TEXT);
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD)
  VALUES ('IMPORTE', 'IMPORTE', 'S', 'N', 0);
CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA TEXT, CAMPO TEXT, CLAVE TEXT, OBJETO TEXT,
  PROPIEDAD TEXT, TIPO_BAS TEXT);
INSERT INTO INTERFACES_BAS VALUES ('LISTA', 'DOCUMENTOS', 'NUMERO', 'S', 'LISTA_ITEM', 'NUMERO', 'NUM'),
 ('LISTA', 'DOCUMENTOS', 'NIF_TITULAR', 'N', 'LISTA_ITEM', 'NIF', 'TXT'),
 ('LISTA', 'DOCUMENTOS', 'NOMBRE', 'N', 'LISTA_ITEM', 'NOMBRE', 'TXT'),
 ('LISTA', 'DOCUMENTOS', 'IMPORTE', 'N', 'LISTA_ITEM', 'IMPORTE', 'NUM');
CREATE TABLE DOCUMENTOS (NUMERO INTEGER PRIMARY KEY, NIF_TITULAR TEXT COLLATE NOCASE, NOMBRE TEXT, IMPORTE NUMERIC);
)";

// The members are destroyed in reverse order of declaration: the controller goes first, then the
// form with its child widgets, then the managers and the database connection, and last the
// temporary folder that holds the file.
class ControladorGrid : public ::testing::Test {
protected:
    // Each step needs the one before it: the file must exist before `almacen` connects, and the
    // managers read their tables through that connection. The ASSERTs stop the setup at the first
    // step that fails.
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        const QString ruta = carpeta.filePath(QStringLiteral("LISTA.MDB"));
        dao::Engine::instance().createDatabase(ruta, QString::fromUtf8(Base));
        auto escritura = dao::Engine::instance().openDatabase(ruta, false, false);
        // Document i has the amount i * 1000.25; numbers 1 to 3 belong to A1, the other 37 to B2.
        // The totals in the listing tests follow from this: A1 adds up to 6 * 1000.25 = 6001.50,
        // and all 40 to 820 * 1000.25 = 820205.00.
        for (int i = 1; i <= 40; ++i)
            escritura->execute(QStringLiteral("INSERT INTO DOCUMENTOS VALUES (%1, '%2', 'Titular %1', %3)")
                                   .arg(i)
                                   .arg(i <= 3 ? QStringLiteral("A1") : QStringLiteral("B2"))
                                   .arg(i * 1000.25, 0, 'f', 2));
        escritura->close();
        almacen = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(almacen->booConectar(ruta, false, true));
        // The object manager is loaded through a modifiable pointer, because the member `objetos`
        // only gives const access.
        auto gestor = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(gestor->booCargarGestorObjetos(almacen->Dtb(), QStringLiteral("OBJETOS")));
        objetos = gestor;
        ASSERT_TRUE(pantallas->booCargarGestorPantallas(almacen));
        ASSERT_TRUE(conexiones->booCargarConexiones(almacen));
        form.setObjectName(QStringLiteral("F_LISTA_DOCUMENTOS"));
        borrar = new QPushButton(&form);
        borrar->setObjectName(QStringLiteral("cmd"));
        // Name and index together identify the button, as in AddControlDependiente("cmd", 2)
        // below.
        borrar->setProperty("index", 2);
        // Four columns, the header row fixed, 5 rows in view.
        rejilla = new forms::FlexGrid(&form);
        rejilla->setFixedCols(0);
        rejilla->setCols(4);
        for (int c = 0; c < 4; ++c)
            rejilla->setColWidth(c, 960);
        form.resize(600, 400);
        // The height leaves five rows in view, so a selection at row 20 has to be scrolled to,
        // which the test of the key values reads from topRow().
        const int alto = rejilla->horizontalHeader()->height() + 5 * rejilla->verticalHeader()->defaultSectionSize();
        rejilla->setGeometry(0, 0, 560, alto + 4);
        form.show();
    }
    // AddColumna counts columns from 1 and the grid from 0: column 2 gets width 0 and is read back
    // as colWidth(1), column 4 gets alignment 7 and is read back as colAlignment(3). Tests that
    // add a condition after this call also pass its field NIF_TITULAR; those that add it earlier
    // give the property alone.
    void Inicializar()
    {
        grid.AddColumna(2, 0, 1);
        grid.AddColumna(4, 1300, 7);
        grid.AddControlDependiente(QStringLiteral("cmd"), 2);
        grid.Inicializar(pantallas, conexiones, almacen, objetos, &form, QStringLiteral("LISTA"),
                         QStringLiteral("LISTA_ITEM"), QStringLiteral("C"), rejilla);
    }
    // Builds the order argument of CargarGrid with a single entry; an empty collection is accepted
    // too and asks for no order.
    static rt::CollectionPtr Orden(const char* p_strCampo)
    {
        auto orden = rt::Collection::create();
        orden->add(QString::fromUtf8(p_strCampo));
        return orden;
    }

    QTemporaryDir carpeta;
    // Records the message boxes instead of showing them, so a test can check that none came up.
    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsInterfazAlmacDAO36> almacen;
    std::shared_ptr<const clsgestorObjetos> objetos;
    std::shared_ptr<clsGestorPantallas> pantallas = std::make_shared<clsGestorPantallas>();
    std::shared_ptr<clsGestorConexSQL> conexiones = std::make_shared<clsGestorConexSQL>();
    QWidget form;
    QPushButton* borrar;
    forms::FlexGrid* rejilla = nullptr;
    clsControladorGrid grid;
};
}  // namespace

TEST_F(ControladorGrid, LoadsTheRowsOfTheConditionsInOrder)
{
    // The condition names the property NIF; INTERFACES_BAS binds it to the field NIF_TITULAR of
    // DOCUMENTOS, and three documents have the value A1.
    grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), QStringLiteral("A1"));
    Inicializar();
    EXPECT_EQ(rejilla->colWidth(1), 0);
    EXPECT_EQ(rejilla->colAlignment(3), 7);
    grid.CargarGrid(Orden("NUMERO"));
    EXPECT_TRUE(cajas->calls().empty());
    ASSERT_EQ(grid.lngFilas(), 3);
    // Three records and the fixed header row.
    ASSERT_EQ(rejilla->rows(), 4);
    EXPECT_EQ(rejilla->textMatrix(0, 2), "Nombre largo del titular");
    EXPECT_EQ(rejilla->textMatrix(1, 0), "1");
    EXPECT_EQ(rejilla->textMatrix(3, 2), "Titula");  // cut to the property's length
    // The third amount is 3 * 1000.25 = 3000.75, shown with the thousands separator that the
    // format IMPORTE asks for.
    EXPECT_EQ(rejilla->textMatrix(3, 3), "3.000,75");
    // Without selection values the first data row is selected, and across to the last column, 3.
    EXPECT_EQ(grid.lngFilaSeleccionada(), 1);
    EXPECT_EQ(rejilla->colSel(), 3);
    EXPECT_TRUE(borrar->isEnabled());
    // The record keeps the hidden NIF and typed values. The type matters to whoever passes
    // selection values, since a number only matches a number.
    const auto registro = grid.Datos->item(2).as<rt::Collection>();
    EXPECT_EQ(registro->item(QStringLiteral("NIF")), rt::Variant("A1"));
    EXPECT_EQ(registro->item(QStringLiteral("NUMERO")), rt::Variant(std::int32_t{2}));

    // The language is looked at again on each load, so the headers change without another
    // Inicializar().
    grid.strIdioma = QStringLiteral("E");
    grid.CargarGrid(Orden("NUMERO"));
    EXPECT_EQ(rejilla->textMatrix(0, 2), "Izena");
}

TEST_F(ControladorGrid, ANewLoadReplacesTheRowsAndAnEmptyOneLeavesOneBlankRow)
{
    Inicializar();
    grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), QStringLiteral("A1"),
                              QStringLiteral("NIF_TITULAR"));
    grid.CargarGrid(rt::Collection::create());
    EXPECT_EQ(rejilla->rows(), 4);
    // Holds on to the records of the first load. Their count is still 3 after the later loads, so
    // CargarGrid must put a new collection in Datos and not empty the old one.
    const auto anteriores = grid.Datos;
    grid.RemoveCondicionConsulta(QStringLiteral("nif"));  // the property's name is compared exactly
    grid.CargarGrid(rt::Collection::create());
    // Still three rows, because the condition was not removed.
    EXPECT_EQ(grid.lngFilas(), 3);
    grid.RemoveCondicionConsulta(QStringLiteral("NIF"));
    grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), QStringLiteral("Z9"),
                              QStringLiteral("NIF_TITULAR"));
    grid.CargarGrid(rt::Collection::create());
    EXPECT_EQ(grid.lngFilas(), 0);
    EXPECT_EQ(anteriores->count(), 3);
    // The header and one blank row remain. Row 1 counts as selected even then, so lngFilas() and
    // not the selection tells whether there are records; the dependent button is disabled for the
    // same reason.
    ASSERT_EQ(rejilla->rows(), 2);
    EXPECT_EQ(rejilla->textMatrix(0, 0), "Número");
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(rejilla->textMatrix(1, c), "");
    EXPECT_EQ(grid.lngFilaSeleccionada(), 1);
    EXPECT_FALSE(borrar->isEnabled());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ControladorGrid, AnEmptyConditionValueSelectsEveryRow)
{
    // A condition with an empty value does not filter: it is not read as a search for documents
    // with an empty NIF, which would give no rows.
    grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), QString());
    grid.AddCondicionConsulta(QStringLiteral("OTRA"), QStringLiteral("="), QString());
    Inicializar();
    grid.RemoveCondicionConsulta(QStringLiteral("OTRA"));  // not bound by the connection: no field
    grid.CargarGrid(Orden("NUMERO"));
    EXPECT_EQ(grid.lngFilas(), 40);
    EXPECT_EQ(rejilla->rows(), 41);
}

TEST_F(ControladorGrid, ReselectsTheRowOfTheKeyValues)
{
    Inicializar();
    // Positions count the record's values as the load left them: what the connection
    // writes moves to the end, in the connection's field order.
    grid.CargarGrid(Orden("NUMERO"));
    const auto& primero = *grid.Datos->item(1).as<rt::Collection>();
    // Stays 0 if no key matches, since positions start at 1; the ASSERT below then ends the test
    // before a wrong position is registered.
    std::int16_t posicion = 0;
    for (int i = 1; i <= primero.count(); ++i)
        if (primero.keyAt(i) == QLatin1String("NUMERO"))
            posicion = static_cast<std::int16_t>(i);
    ASSERT_GT(posicion, 0);
    // Positions and values are paired in the order they are added: this position in the record is
    // compared with the value 20.
    grid.AddCampoSeleccion(posicion);
    grid.ValoresSeleccion_ADD(std::int32_t{20});
    // With true as second argument the load also scrolls, so that the selected row becomes the top
    // one.
    grid.CargarGrid(Orden("NUMERO"), true);
    EXPECT_EQ(grid.lngFilaSeleccionada(), 20);
    EXPECT_EQ(rejilla->topRow(), 20);

    // Moves the view away first, so that the next load, with false, shows that it selects row 20
    // but leaves the scroll position alone.
    rejilla->setTopRow(1);
    grid.CargarGrid(Orden("NUMERO"), false);
    EXPECT_EQ(grid.lngFilaSeleccionada(), 20);
    EXPECT_EQ(rejilla->topRow(), 1);

    // Only the values are cleared; the position registered above stays in force for the loads that
    // follow.
    grid.ValoresSeleccion_RESET();
    grid.ValoresSeleccion_ADD(QStringLiteral("40"));  // a text never equals a number
    grid.CargarGrid(Orden("NUMERO"));
    EXPECT_EQ(grid.lngFilaSeleccionada(), 1);
    grid.ValoresSeleccion_ADD(std::int32_t{7});  // two values for one position
    grid.CargarGrid(Orden("NUMERO"));
    EXPECT_EQ(grid.lngFilaSeleccionada(), 1);

    // Record 20 matches the first position; the second is past the record's values,
    // so no record matches and data row 1 stays selected.
    grid.AddCampoSeleccion(99);
    grid.ValoresSeleccion_RESET();
    grid.ValoresSeleccion_ADD(std::int32_t{20});
    grid.ValoresSeleccion_ADD(std::int32_t{20});
    grid.CargarGrid(Orden("NUMERO"));
    EXPECT_EQ(grid.lngFilaSeleccionada(), 1);
}

TEST_F(ControladorGrid, ListingLines)
{
    grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), QStringLiteral("A1"));
    Inicializar();
    grid.CargarGrid(Orden("NUMERO"));
    auto totales = rt::Collection::create();
    // The name matches the property IMPORTE although it has blanks around it and another case.
    totales->add(QStringLiteral(" importe "));
    QStringList lineas;
    // One letter for each line, B for bold, so the whole pattern can be compared at once: nine
    // lines of heading, three plain rows, and four lines of totals.
    QStringList negritas;
    for (const auto& linea : grid.LineasListado(QStringLiteral(" Documentos "), QStringLiteral("de A1"), *rejilla,
                                                grid.Datos, objetos, QStringLiteral("LISTA_ITEM"),
                                                QStringLiteral("C"), totales)) {
        lineas << linea.strTexto;
        negritas << (linea.booNegrita ? QStringLiteral("B") : QStringLiteral("-"));
    }
    // NIF hidden; the number left (general alignment), the name as wide as its property
    // (the header is cut to it), the amount right-aligned; the total under it.
    const QString regla(30, QLatin1Char('-'));
    // Titles are trimmed, upper-cased and centred in the 30 characters of the rule; an odd blank
    // goes to the right, as with "DE A1": 30 - 5 = 25, so 12 before and 13 after. A row starts
    // with its number in four characters, a full stop and a blank, then come the columns of 3, 6
    // and 8 characters with a blank between them. "Número" is cut to three characters, the length
    // of its property.
    const QStringList esperadas = {
        regla,
        "",
        "          DOCUMENTOS          ",
        "",
        "            DE A1             ",
        "",
        "      Núm Nombre  Importe",
        regla,
        "",
        "   1. 1   Titula 1.000,25",
        "   2. 2   Titula 2.000,50",
        "   3. 3   Titula 3.000,75",
        "",
        regla,
        "                 6.001,50",
        regla,
    };
    EXPECT_EQ(lineas, esperadas);
    EXPECT_EQ(negritas.join(QString()), "BBBBBBBBB---BBBB");
}

TEST_F(ControladorGrid, ATotalWiderThanItsColumnWidensTheColumn)
{
    Inicializar();
    grid.CargarGrid(Orden("NUMERO"));
    ASSERT_EQ(grid.lngFilas(), 40);
    auto totales = rt::Collection::create();
    totales->add(QStringLiteral("IMPORTE"));
    const auto lineas = grid.LineasListado(QString(), QStringLiteral("sin título"), *rejilla, grid.Datos, objetos,
                                           QStringLiteral("LISTA_ITEM"), QStringLiteral("C"), totales);
    // No title without the first one; the rows' longest amount has 9 characters, the total 10.
    EXPECT_EQ(lineas[1].strTexto, "      Núm Nombre    Importe");
    EXPECT_EQ(lineas[4].strTexto, "   1. 1   Titula   1.000,25");
    EXPECT_EQ(lineas[43].strTexto, "  40. 40  Titula  40.010,00");
    // The total is the last line but one, with the closing rule after it.
    EXPECT_EQ(lineas[lineas.size() - 2].strTexto, "                 820.205,00");

    const auto vacio = grid.LineasListado(QString(), QString(), *rejilla, rt::Collection::create(), objetos,
                                          QStringLiteral("LISTA_ITEM"), QStringLiteral("C"), totales);
    ASSERT_EQ(vacio.size(), 4u);  // rule, header, rule, empty line: no totals without records
    EXPECT_EQ(vacio[3].strTexto, "");
}

TEST_F(ControladorGrid, PrintsTheListingLineByLineOntoNewPages)
{
    Inicializar();
    grid.CargarGrid(Orden("NUMERO"));
    // Sets a known title, so that the check after printing shows that it is the same as before.
    rt::setApplicationTitle(QStringLiteral("Orvanda"));
    printer::ScopedRecordingPrinter impresora;
    // The last two arguments are the landscape orientation and the font size, both checked below.
    // The empty second title and the empty collection of totals add no lines.
    grid.ImprimirFlexGrid(QStringLiteral("Documentos"), QString(), *rejilla, grid.Datos, objetos,
                          QStringLiteral("LISTA_ITEM"), QStringLiteral("C"), rt::Collection::create(), true, 20);
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(rt::applicationTitle(), "Orvanda");
    EXPECT_EQ(rt::mousePointer(), rt::vbDefault);
    EXPECT_EQ(impresora->documentsEnded(), 1);
    const auto& textos = impresora->texts();
    // rule, empty, title, empty, header, rule, empty, 40 rows: one text a line.
    ASSERT_EQ(textos.size(), 47u);
    EXPECT_EQ(textos[2].text.trimmed(), "DOCUMENTOS");
    EXPECT_TRUE(textos[2].bold);
    // Index 7 is the first record, after the seven lines of the heading.
    EXPECT_FALSE(textos[7].bold);
    EXPECT_EQ(textos[7].text.left(5), "   1.");
    EXPECT_EQ(textos[7].orientation, printer::Landscape);
    EXPECT_EQ(textos[7].fontSize, 20);
    EXPECT_EQ(textos.front().page, 1);
    EXPECT_EQ(textos.back().page, 2);
    // The vertical position starts again on a new page, so only lines of the same page are
    // compared.
    for (size_t i = 1; i < textos.size(); ++i)
        if (textos[i].page == textos[i - 1].page)
            EXPECT_GT(textos[i].y, textos[i - 1].y);
}

TEST_F(ControladorGrid, TheListingOnThePdfPrinterIsARealDocument)
{
    QTemporaryDir documentos;
    // The folder is set before the printer is chosen and used, so that the document lands in a
    // directory that disappears with the test.
    qputenv("KQ_PDF_DIR", documentos.path().toUtf8());
    printer::useSystemPrinters();
    const auto pdf = printer::selectPrinter(QStringLiteral("PDF"));
    Inicializar();
    grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), QStringLiteral("A1"),
                              QStringLiteral("NIF_TITULAR"));
    grid.CargarGrid(Orden("NUMERO"));
    auto totales = rt::Collection::create();
    totales->add(QStringLiteral("IMPORTE"));
    grid.ImprimirFlexGrid(QStringLiteral("Documentos"), QStringLiteral("Titular A1"), *rejilla, grid.Datos, objetos,
                          QStringLiteral("LISTA_ITEM"), QStringLiteral("C"), totales, false);
    // Printer and environment are global to the process. They are restored before the checks on
    // the document, because an ASSERT that fails there leaves the test at once and would pass them
    // on to the next one.
    printer::setCurrentPrinter(nullptr);
    qunsetenv("KQ_PDF_DIR");
    EXPECT_TRUE(cajas->calls().empty());
    const QString fichero = pdf->outputFile();
    ASSERT_TRUE(QFileInfo::exists(fichero)) << fichero.toStdString();

    // Reads the text back with pdftotext, which must be installed: if it can't start,
    // waitForFinished() returns false and the test fails.
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichero, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(leido.contains(QStringLiteral("DOCUMENTOS")));
    EXPECT_TRUE(leido.contains(QStringLiteral("TITULAR A1")));
    EXPECT_TRUE(leido.contains(QStringLiteral("3. 3   Titula 3.000,75")));
    EXPECT_TRUE(leido.contains(QStringLiteral("6.001,50")));

    QProcess fuentes;
    fuentes.start(QStringLiteral("pdffonts"), {fichero});
    ASSERT_TRUE(fuentes.waitForFinished(30000));
    const QStringList lineas = QString::fromUtf8(fuentes.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GT(lineas.size(), 2);
    // Skips the two heading lines of pdffonts; each further line describes one font.
    for (const QString& linea : lineas.mid(2)) {
        // The output ends with a line break, so the last piece of the split is empty.
        if (linea.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(linea.contains(QStringLiteral("LiberationMono"))) << linea.toStdString();
        EXPECT_TRUE(linea.contains(QStringLiteral(" yes "))) << linea.toStdString();  // embedded
    }
}
