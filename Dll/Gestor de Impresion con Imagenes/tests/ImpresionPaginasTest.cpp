/*
 * Prints pages of a test document and checks what comes out, both as a text file and on a
 * recording printer. The definitions are SQL text loaded into a database, a processor is started
 * on it, and that processor hands out others that write to a file or print. Tests pass values
 * keyed by field counter and lists made of rows and totals, then reduce the output to short
 * summaries to compare. A file must be finished before it is read, and message boxes are recorded,
 * so each test can also check which ones appeared.
 */
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "SalidaPrueba.h"
#include "TemporalPrueba.h"
#include "clsPaginaImpresion.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Counters are what tie these fields to the data of the tests: the field with counter 21 takes the
// value under "K_21".
QString definiciones()
{
    QString f = QStringLiteral("INSERT INTO DOCS VALUES ('D1', 'Uno', 'Bat', '');\n");
    // Pages for the print decision.
    f += filaPagina("D1", "PV", 1, "", "", "V", "N");
    // Three fields that differ in their VITAL mark, "N", blank and "S", for the cases that decide
    // whether a page prints.
    f += filaCampoImpresion("PV", 1000, 500, 1, 5, "N") + filaCampoImpresion("PV", 1000, 800, 2, 5, "") +
         filaCampoImpresion("PV", 1000, 1100, 3, 5, "S");
    f += filaPagina("D1", "PL", 2, "", "", "V", "N") + filaListaImpresion("PL", "L1", 5, 200);
    f += filaCampoImpresion("PL", 1000, 2000, 21, 5, "", "", "L1", "DETALLE") +
         filaCampoImpresion("PL", 3000, 3500, 29, 5, "", "", "L1", "TOTAL");
    f += filaPagina("D1", "PD", 3, "", "", "V", "N") + filaListaImpresion("PD", "LD", 2, 200, "", 0, 1, 1000, "DETALLE");
    f += filaCampoImpresion("PD", 1000, 4000, 31, 5, "", "", "LD", "DETALLE");
    // A list with an annex page of its own, and that annex page.
    f += filaPagina("D1", "PA", 4, "", "", "V", "N") + filaListaImpresion("PA", "LA", 10, 100, "PX", 20);
    f += filaCampoImpresion("PA", 1000, 5000, 41, 5, "", "", "LA", "DETALLE") +
         filaCampoImpresion("PA", 4000, 7000, 49, 5, "", "", "LA", "TOTAL");
    f += filaPagina("D1", "PX", 5, "", "A", "V", "N");
    // Two lists whose annex is their own page.
    f += filaPagina("D1", "PS", 6, "", "", "V", "N") + filaListaImpresion("PS", "LS", 10, 100) +
         filaListaImpresion("PS", "LT", 10, 100, "PS");
    f += filaCampoImpresion("PS", 1000, 5000, 51, 5, "", "", "LS", "DETALLE") +
         filaCampoImpresion("PS", 4000, 7000, 59, 5, "", "", "LS", "TOTAL") +
         filaCampoImpresion("PS", 6000, 5000, 61, 5, "", "", "LT", "DETALLE");
    // Mixed annexes, and a page of "DETALLE" lists only.
    f += filaPagina("D1", "PM", 7, "", "", "V", "N") + filaListaImpresion("PM", "LM1", 10, 100, "PZ", 20) +
         filaListaImpresion("PM", "LM2", 10, 100);
    f += filaCampoImpresion("PM", 1000, 5000, 81, 5, "", "", "LM1", "DETALLE") +
         filaCampoImpresion("PM", 3000, 5000, 82, 5, "", "", "LM2", "DETALLE");
    f += filaPagina("D1", "PDD", 8, "", "", "V", "N") + filaListaImpresion("PDD", "LDD", 2, 200, "", 0, 1, 900, "DETALLE");
    f += filaCampoImpresion("PDD", 1000, 4000, 91, 5, "", "", "LDD", "DETALLE");
    // A listing page: a heading field and two row fields of an old-style table.
    f += filaPagina("D1", "PLI", 9, "", "", "V", "N");
    // The heading field has a blank VITAL mark and the row fields have "N", so the heading alone
    // decides whether a listing page prints.
    f += filaCampoImpresion("PLI", 1000, 500, 71, 8, "") + filaCampoImpresion("PLI", 1000, 2000, 72, 4, "N", "S") +
         filaCampoImpresion("PLI", 3000, 2000, 73, 4, "N", "S");
    // A "DETALLE" list with an annex page of its own.
    f += filaPagina("D1", "PDA", 11, "", "", "V", "N") +
         filaListaImpresion("PDA", "LDA", 2, 200, "PXD", 4, 1, 900, "DETALLE");
    f += filaCampoImpresion("PDA", 1000, 4000, 95, 5, "", "", "LDA", "DETALLE");
    f += filaPagina("D1", "PXD", 12, "", "A", "V", "N");
    // A vital page for the test print.
    f += filaPagina("D1", "PT", 10) + filaCampoImpresion("PT", 700, 900, 12, 5);
    return f;
}

// Turns {{29, "t"}} into a collection with "t" under the key "K_29".
rt::CollectionPtr mac(std::initializer_list<std::pair<int, const char*>> valores)
{
    auto m = rt::Collection::create();
    for (const auto& [contador, valor] : valores)
        m->add(QString::fromUtf8(valor), "K_" + QString::number(contador));
    return m;
}

// `n` rows of one counter, valued prefix + row number.
rt::CollectionPtr filas(int n, int contador, const QString& prefijo)
{
    // Each row is a collection of its own, added empty and then filled through its handle.
    // filas(2, 21, "r") gives two rows with "r1" and "r2" under "K_21".
    auto col = rt::Collection::create();
    for (int i = 1; i <= n; ++i)
        col->add(mac({}), QString());
    for (int i = 1; i <= n; ++i)
        col->item(i).as<rt::Collection>()->add(prefijo + QString::number(i), "K_" + QString::number(contador));
    return col;
}

// The shape in which the data of one list are passed: its rows under "DATOS" and its totals under
// "TOTALES".
rt::CollectionPtr entrada(const rt::CollectionPtr& datos, const rt::CollectionPtr& totales)
{
    auto e = rt::Collection::create();
    e->add(datos, "DATOS");
    e->add(totales, "TOTALES");
    return e;
}

// Per page its background code and how many values begin with each letter: "PS_C s10 t1 u5".
QStringList resumen(const QString& fichero)
{
    QStringList lineas;
    for (const PaginaEscrita& p : paginasEscritas(fichero)) {
        std::map<QChar, int> cuentas;
        // A value reads "1000,2000=uno", so the part after the first '=' is the printed text. It
        // must not be empty, since its first letter is taken. The map sorts the letters, which
        // fixes their order in the summary.
        for (const QString& v : p.valores)
            ++cuentas[v.section('=', 1).at(0)];
        QString linea = p.codigo;
        for (const auto& [letra, n] : cuentas)
            linea += " " + QString(letra) + QString::number(n);
        lineas << linea;
    }
    return lineas;
}

// pi holds the definitions, and copia, made from it, writes to a file. The temporary folders are
// removed through pi after each test.
class PaginasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pi.booIniciar(defs.dtb, "C", "D1", defs.carpetaWMF(), "DA07", 1, 0, 0, "DOCS", "PAGS", "CAMPOS",
                                  "LISTAS", "MENSAJES"))
            << boxes->prompts().join("|").toStdString();
        copia = pi.objProcesadorImpresion_ModoFichero("", "", true);
        ASSERT_TRUE(copia);
        // Forgets boxes shown while starting, so that the tests count only their own.
        boxes->clear();
    }
    void TearDown() override { pi.DestruirCarpetasTemporales(); }
    QStringList escrito()
    {
        // The document is finished first; only then is the file ready to be read.
        copia->FinalizarDocumento();
        return resumen(copia->strFicheroDOC());
    }
    TemporalPrueba tmp;
    rt::ScopedMsgBoxRecorder boxes;
    DefinicionesPrueba defs{definiciones()};
    ClsProcesadorImpresion pi;
    std::shared_ptr<ClsProcesadorImpresion> copia;
};

TEST_F(PaginasTest, WhetherAPagePrints)
{
    // One SIMPLE list "L1" with n rows and a total that is present even when there are no rows, so
    // the total alone cannot make the page print.
    auto simple = [](int n) {
        auto l = rt::Collection::create();
        l->add(entrada(filas(n, 21, "r"), mac({{29, "t"}})), "L1");
        return l;
    };
    // A DETALLE list holds a series of sublists, each with rows and totals of its own, instead of
    // one such pair.
    auto detalle = [](int primera, int segunda) {
        auto sublistas = rt::Collection::create();
        sublistas->add(entrada(filas(primera, 31, "r"), mac({})));
        sublistas->add(entrada(filas(segunda, 31, "r"), mac({})));
        auto l = rt::Collection::create();
        l->add(sublistas, "LD");
        return l;
    };
    struct Caso {
        const char* nombre;
        const char* pagina;
        rt::CollectionPtr datos;
        rt::CollectionPtr listas;
        bool siempre;
        bool imprime;
    };
    // A page prints when it is forced, when it is vital itself, or when it has something to show:
    // a vital value that is not just spaces, or a row. VITAL blank counts as vital and only "N"
    // does not. For a DETALLE list the first sublist decides, so (0, 2) does not print and (1, 0)
    // does.
    const std::vector<Caso> casos{
        {"forced, no data", "PV", mac({{1, ""}, {2, ""}, {3, ""}}), nullptr, true, true},
        {"blank vital values", "PV", mac({{1, ""}, {2, "   "}, {3, ""}}), nullptr, false, false},
        {"value in a field with VITAL N", "PV", mac({{1, "X"}, {2, ""}, {3, ""}}), nullptr, false, false},
        {"value in a field with VITAL blank", "PV", mac({{1, ""}, {2, "X"}, {3, ""}}), nullptr, false, true},
        {"vital page", "PT", mac({{12, ""}}), nullptr, false, true},
        {"SIMPLE list without elements", "PL", mac({}), simple(0), false, false},
        {"SIMPLE list with one element", "PL", mac({}), simple(1), false, true},
        {"DETALLE list, first sublist empty", "PD", mac({}), detalle(0, 2), false, false},
        {"DETALLE list, first sublist with one", "PD", mac({}), detalle(1, 0), false, true},
    };
    for (const Caso& caso : casos) {
        // Starts as the opposite of what is expected, so a call that left it untouched would fail
        // the case.
        bool impresa = !caso.imprime;
        // The result is true for pages that do not print as well; whether one was printed is told
        // by impresa alone.
        EXPECT_TRUE(copia->booImprimirPagina(caso.pagina, caso.datos, caso.listas, caso.siempre, impresa));
        EXPECT_EQ(impresa, caso.imprime) << caso.nombre;
    }
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    // Five of the cases expect a page. The comma operator finishes the document before its path is
    // read.
    EXPECT_EQ(paginasEscritas((copia->FinalizarDocumento(), copia->strFicheroDOC())).size(), 5u);
}

TEST_F(PaginasTest, AMissingListEntryStopsThePage)
{
    bool impresa = true;
    // The page is found although its code is given in small letters. With no data for its list the
    // call still returns true, even though the page is forced, but impresa is set to false.
    EXPECT_TRUE(copia->booImprimirPagina("pl", mac({}), rt::Collection::create(), true, impresa));
    EXPECT_FALSE(impresa);
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "Imprimir Pagina");
    EXPECT_EQ(boxes->calls()[1].prompt,
              "Página: PL\r\nLista: L1\r\nError: No se encuentran los datos de impresión.");
    EXPECT_TRUE(escrito().isEmpty());
}

TEST_F(PaginasTest, ListsRunOverOntoAnnexPagesInChunks)
{
    struct Caso {
        const char* nombre;
        const char* pagina;
        std::vector<std::tuple<const char*, int, int, const char*>> listas;  // id, rows, counter, prefix
        bool siempre;
        QStringList paginas;
    };
    // 45 rows give 10 on the page, then 20 and 15 on annexes. With the same page as annex, 25 rows
    // go as 10, 10 and 5, and the total is printed on each pass, while the second list fits on the
    // first and does not come back. 20 rows fill exactly two pages and must not start a third.
    // Without rows a forced page is still printed once, without the total.
    const std::vector<Caso> casos{
        {"own annex page: 45 rows in 10, 20 and 15", "PA", {{"LA", 45, 41, "r"}}, false,
         {"PA_C r10 t1", "PX_C r20", "PX_C r15"}},
        {"same page, two lists of 25 and 5", "PS", {{"LS", 25, 51, "s"}, {"LT", 5, 61, "u"}}, false,
         {"PS_C s10 t1 u5", "PS_C s10 t1", "PS_C s5 t1"}},
        {"same page, exactly two chunks", "PS", {{"LS", 20, 51, "s"}, {"LT", 0, 61, "u"}}, false,
         {"PS_C s10 t1", "PS_C s10 t1"}},
        {"a list without rows prints once", "PA", {{"LA", 0, 41, "r"}}, true, {"PA_C"}},
    };
    for (const Caso& caso : casos) {
        auto listas = rt::Collection::create();
        // Both totals are supplied for each list; only the counter that a field of the page asks
        // for is printed.
        for (const auto& [id, n, contador, prefijo] : caso.listas)
            listas->add(entrada(filas(n, contador, prefijo), mac({{49, "t"}, {59, "t"}})), id);
        // A new file for each case keeps its pages apart from those of the others.
        const auto salida = pi.objProcesadorImpresion_ModoFichero("", "", true);
        bool impresa = false;
        EXPECT_TRUE(salida->booImprimirPagina_y_Anexos(caso.pagina, mac({}), listas, caso.siempre, impresa))
            << caso.nombre;
        EXPECT_TRUE(impresa) << caso.nombre;
        salida->FinalizarDocumento();
        EXPECT_EQ(resumen(salida->strFicheroDOC()), caso.paginas) << caso.nombre;
        // The caller's rows are left as they were.
        EXPECT_EQ(listas->item(1).as<rt::Collection>()->item("DATOS").as<rt::Collection>()->count(),
                  std::get<1>(caso.listas[0]));
    }
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PaginasTest, MixedAnnexesPrintNothing)
{
    auto listas = rt::Collection::create();
    listas->add(entrada(filas(3, 81, "r"), mac({})), "LM1");
    listas->add(entrada(filas(3, 82, "r"), mac({})), "LM2");
    bool impresa = false;
    // The mixture stops the call with false before a page is written, although printing is forced.
    EXPECT_FALSE(copia->booImprimirPagina_y_Anexos("PM", mac({}), listas, true, impresa));
    EXPECT_EQ(boxes->prompts(), QStringList{"Los anexos de las listas de la página deben ser, TODOS IGUALES ó TODOS "
                                            "DIFERENTES a la primera página."});
    EXPECT_TRUE(escrito().isEmpty());
}

TEST_F(PaginasTest, APageOfDetalleListsOnlyWithASamePageAnnexPrintsNothing)
{
    auto listas = rt::Collection::create();
    listas->add(rt::Collection::create(), "LDD");
    bool impresa = false;
    // When the page has only DETALLE lists and their annex is the page itself, the call succeeds
    // without printing, even when forced.
    EXPECT_TRUE(copia->booImprimirPagina_y_Anexos("PDD", mac({}), listas, true, impresa));
    EXPECT_FALSE(impresa);
    EXPECT_TRUE(escrito().isEmpty());
}

TEST_F(PaginasTest, AListWithoutItsRowsIsReported)
{
    bool impresa = false;
    // Here a missing list makes the result false, whereas booImprimirPagina returns true in that
    // situation.
    EXPECT_FALSE(copia->booImprimirPagina_y_Anexos("PA", mac({}), rt::Collection::create(), true, impresa));
    EXPECT_EQ(boxes->prompts(),
              QStringList{"No se encontró la colección de datos de la lista 'LA' en la colección "
                          "p_colDatosImpresionListas"});
}

TEST_F(PaginasTest, ListEntriesOfTheWrongShapeGiveABoxAndPrintNothing)
{
    // The entry has both expected keys, but "DATOS" is a text where a collection of rows is
    // needed.
    auto datosTexto = rt::Collection::create();
    datosTexto->add(QStringLiteral("x"), "DATOS");
    datosTexto->add(mac({}), "TOTALES");
    auto sublistaTexto = rt::Collection::create();
    sublistaTexto->add(QStringLiteral("x"));
    struct Caso {
        const char* nombre;
        const char* pagina;
        const char* lista;
        rt::Variant entrada;
        bool conAnexos;
        const char* titulo;
    };
    const std::vector<Caso> casos{
        {"a SIMPLE list whose DATOS is a text", "PL", "L1", datosTexto, false, "Imprimir Pagina"},
        {"a DETALLE list whose first sublist is a text", "PD", "LD", sublistaTexto, false, "Imprimir Pagina"},
        {"a DETALLE entry that is a text, same-page annex", "PD", "LD", QStringLiteral("x"), true,
         "booImprimirPagina_ConAnexos"},
        {"a DETALLE entry that is a text, own annex page", "PDA", "LDA", QStringLiteral("x"), true,
         "booImprimirPagina_ConAnexos"},
    };
    for (const Caso& caso : casos) {
        auto listas = rt::Collection::create();
        listas->add(caso.entrada, caso.lista);
        const auto salida = pi.objProcesadorImpresion_ModoFichero("", "", true);
        boxes->clear();
        bool impresa = false;
        const bool resultado = caso.conAnexos
                                   ? salida->booImprimirPagina_y_Anexos(caso.pagina, mac({}), listas, false, impresa)
                                   : salida->booImprimirPagina(caso.pagina, mac({}), listas, false, impresa);
        // On data of the wrong shape the call with annexes returns false and the plain one returns
        // true. Both leave impresa false and the file without pages.
        EXPECT_EQ(resultado, !caso.conAnexos) << caso.nombre;
        EXPECT_FALSE(impresa) << caso.nombre;
        ASSERT_FALSE(boxes->calls().empty()) << caso.nombre;
        EXPECT_EQ(boxes->calls()[0].title, caso.titulo) << caso.nombre << " " << boxes->prompts().join("|").toStdString();
        salida->FinalizarDocumento();
        EXPECT_TRUE(resumen(salida->strFicheroDOC()).isEmpty()) << caso.nombre;
    }
}

TEST_F(PaginasTest, ListingRowsGoOneStepLowerEachAndAreTakenFromTheList)
{
    const auto pagina = pi.objPagina("PLI");
    // The second field in the definition of the page, the first one that belongs to a row.
    auto campo = pagina->colCampos(*copia)->item(2).as<clsCampoImpresion>();
    ASSERT_EQ(campo->lngContador, 72);
    // A row is placed at the field's height plus (row - 1) times the step: row 1 stays at 2000 and
    // row 3 with step 200 goes to 2400. The field is 4 long, so "uno" is padded with a space.
    campo->ImprimirCampoListado(*copia, *mac({{72, "uno"}}), 1, 250);
    campo->ImprimirCampoListado(*copia, *mac({{72, "tres"}}), 3, 200);
    EXPECT_EQ(campo->lngSalto, 200);
    // 19,999,999 steps of 200 come to 3,999,999,800, more than a 32-bit signed integer holds. It
    // ends in a box and no value is written.
    campo->ImprimirCampoListado(*copia, *mac({{72, "lejos"}}), 20000000, 200);
    EXPECT_EQ(boxes->titles(), QStringList{"Imprimir Campo"});
    const auto paginas = (copia->FinalizarDocumento(), paginasEscritas(copia->strFicheroDOC()));
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].valores, QStringList({"1000,2000=uno ", "1000,2400=tres"}));
}

TEST_F(PaginasTest, AnnexItemsAreFittedAndPlacedAndTakenFromTheCollection)
{
    QFile imagen(tmp.ruta() + "/firma.bmp");
    ASSERT_TRUE(imagen.open(QIODevice::WriteOnly));
    imagen.write("BM");
    imagen.close();
    // An annex item carries its own position, alignment, length and type, so it needs no field
    // definition.
    auto item = [](const char* px, const char* py, const char* alin, const char* lon, const char* tip,
                   const QString& valor) {
        auto i = rt::Collection::create();
        i->add(QString(px), "K_PX");
        i->add(QString(py), "K_PY");
        i->add(QString(alin), "K_ALIN");
        i->add(QString(lon), "K_LON");
        i->add(QString(tip), "K_TIP");
        i->add(valor, "K_VALOR");
        return i;
    };
    auto items = rt::Collection::create();
    // Alignment "D" with length 10 puts the five letters to the right, after five spaces.
    items->add(item("100", "200", "D", "10", "T", "ABCDE"));
    items->add(item("300", "400", "I", "3", "B", imagen.fileName()));
    // The unknown type "Z" gives a box and prints nothing, but the other two items are still
    // printed and all three leave the collection.
    items->add(item("500", "600", "I", "3", "Z", "no"));
    copia->COL_ImprimirAnexo(items, "pv");
    EXPECT_EQ(items->count(), 0);
    EXPECT_EQ(boxes->prompts(),
              QStringList{"Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto 'Z'."});
    const auto paginas = (copia->FinalizarDocumento(), paginasEscritas(copia->strFicheroDOC()));
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].codigo, "PV_C");
    ASSERT_EQ(paginas[0].valores.size(), 2);
    EXPECT_EQ(paginas[0].valores[0], "100,200=     ABCDE");
    // The picture is printed from a copy in the temporary folder, so the value starts with that
    // folder and not with the path given.
    EXPECT_TRUE(paginas[0].valores[1].startsWith("300,400=" + tmp.zra())) << paginas[0].valores[1].toStdString();
}

TEST_F(PaginasTest, AMissingPageIsReportedByTheExactKeyOperations)
{
    copia->MAC_ImprimirPagina(mac({}), "NO", true, nullptr);
    copia->COL_ImprimirAnexo(rt::Collection::create(), "NO");
    copia->ImprimirDePrueba("NO");
    // Each of the three operations shows two boxes, and the second of each pair, at 1, 3 and 5,
    // names the missing page.
    ASSERT_EQ(boxes->calls().size(), 6u);
    EXPECT_EQ(boxes->titles()[0], "Imprimir Documento");
    EXPECT_EQ(boxes->titles()[4], "Impresion de prueba");
    for (int i : {1, 3, 5})
        EXPECT_EQ(boxes->calls()[i].prompt, "No se encuentra la página cuyo código es 'NO'");
}

TEST_F(PaginasTest, ThePagePrintShowsItsBoxesUnderTheGivenTitleAndRestoresIt)
{
    rt::setApplicationTitle("Programa");
    // The given title is in force only during the call. Boxes with a title of their own, such as
    // "Valor Campo", keep it; those without one show "Declaración 3".
    copia->ImprimirPagina(mac({}), "PV", "Declaración 3", true, nullptr);
    EXPECT_EQ(rt::applicationTitle(), "Programa");
    ASSERT_FALSE(boxes->calls().empty());  // the data lack the page's counters
    EXPECT_EQ(boxes->calls()[0].title, "Valor Campo");
    copia->ImprimirPagina(mac({}), "NO", "Declaración 3", true, nullptr);
    EXPECT_EQ(boxes->calls().back().title, "Declaración 3");
    // The title belongs to the whole program, so it is cleared for the tests that follow.
    rt::setApplicationTitle(QString());
}

TEST_F(PaginasTest, TheTestPrintShowsCountersAndClosesTheFile)
{
    copia->ImprimirDePrueba("PT");
    // Read without finishing the document, because the test print has already done so. The value
    // is the counter filled with X to the field's length of 5.
    const auto paginas = paginasEscritas(copia->strFicheroDOC());
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].valores, QStringList{"700,900=12XXX"});
    EXPECT_TRUE(boxes->calls().empty());
}

// Repeats the setup of the base fixture and adds a processor that prints on a recording printer,
// where the drawing calls, texts and page turns can be examined.
class ListadoTest : public PaginasTest {
protected:
    void SetUp() override
    {
        PaginasTest::SetUp();
        for (const char* fondo : {"PLI_C.PNG", "PT_C.PNG"}) {
            QFile f(defs.carpetaWMF() + "/" + fondo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The backgrounds are drawn on the printer, so the files need real pictures in them:
            // an empty SVG of A4 size under a PNG name.
            f.write("<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm'/>");
        }
        impresora = impresoras.printer("Laser");
        salida = pi.objProcesadorImpresion_ModoImpresion("Laser");
        ASSERT_TRUE(salida);
    }
    // The row values printed on each page.
    std::map<int, int> filasPorPagina() const
    {
        // Rows carry "a1", "a2" and so on in one column and "b" in the other, so counting the
        // texts that begin with 'a' counts each row once. Pages without rows have no entry.
        std::map<int, int> n;
        for (const auto& t : impresora->texts())
            if (t.text.startsWith('a'))
                ++n[t.page];
        return n;
    }
    printer::ScopedRecordingPrinters impresoras{{"Laser"}};
    std::shared_ptr<printer::RecordingPrinter> impresora;
    std::shared_ptr<ClsProcesadorImpresion> salida;
};

rt::CollectionPtr filasListado(int n)
{
    auto col = filas(n, 72, "a");
    // The loop yields handles to the rows, so the second column is added to the rows already in
    // col.
    for (const rt::Variant& f : *col)
        f.as<rt::Collection>()->add(QStringLiteral("b"), "K_73");
    return col;
}

TEST_F(ListadoTest, RowsGoOnAsManyPagesAsTheyNeed)
{
    // With 10 rows a page, 25 rows need three pages and 20 exactly two, without an empty last one.
    // With no rows nothing is printed, not even the heading.
    const std::vector<std::tuple<int, std::map<int, int>, int>> casos{
        {25, {{1, 10}, {2, 10}, {3, 5}}, 3}, {20, {{1, 10}, {2, 10}}, 2}, {0, {}, 0}};
    for (const auto& [n, porPagina, paginas] : casos) {
        // A new set of printers for each case starts its counts at zero. impresora is pointed at
        // it because filasPorPagina reads that member.
        printer::ScopedRecordingPrinters otras({"Laser"});
        impresora = otras.printer("Laser");
        const auto s = pi.objProcesadorImpresion_ModoImpresion("Laser");
        rt::setApplicationTitle("Programa");
        const auto lista = filasListado(n);
        s->MAC_ImprimirListado(mac({{71, "cabecera"}}), lista, "PLI", 10, "Listado", 250);
        EXPECT_EQ(rt::applicationTitle(), "Programa");
        // Printed rows are taken out of the caller's own list.
        EXPECT_EQ(lista->count(), 0);
        EXPECT_EQ(filasPorPagina(), porPagina) << n;
        EXPECT_EQ(impresora->calls().count("newPage"), paginas) << n;
    }
    rt::setApplicationTitle(QString());
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(ListadoTest, APageWithoutAVitalValueStillTurnsThePage)
{
    const auto lista = filasListado(15);
    // The heading is only spaces and no row field is vital, so neither page prints. 15 rows at 10
    // a page still turn two pages, and the rows stay in the list.
    salida->MAC_ImprimirListado(mac({{71, "  "}}), lista, "PLI", 10, "Listado", 250);
    EXPECT_TRUE(impresora->texts().empty());
    EXPECT_EQ(impresora->calls().count("newPage"), 2);
    EXPECT_EQ(lista->count(), 15);
}

TEST_F(ListadoTest, LessThanOneRowAPageIsRefused)
{
    const auto lista = filasListado(5);
    // Zero rows a page would never advance through the list, so it is refused before the printer
    // is used or a row removed.
    salida->MAC_ImprimirListado(mac({{71, "x"}}), lista, "PLI", 0, "Listado", 250);
    EXPECT_EQ(boxes->titles(), QStringList{"Imprimir Documento"});
    EXPECT_TRUE(impresora->calls().isEmpty());
    EXPECT_EQ(lista->count(), 5);
}

TEST_F(ListadoTest, ADevelopmentBuildStampsEveryPageAfterItsBackgroundUnderTheValues)
{
    ClsProcesadorImpresion desarrollo;
    // The 1 after the two version numbers, where the fixture passes 0, turns the stamping on.
    ASSERT_TRUE(desarrollo.booIniciar(defs.dtb, "C", "D1", defs.carpetaWMF(), "DA07", 1, 0, 1, "DOCS", "PAGS",
                                      "CAMPOS", "LISTAS", "MENSAJES"));
    const auto s = desarrollo.objProcesadorImpresion_ModoImpresion("Laser");
    ASSERT_TRUE(s);
    s->MAC_ImprimirPagina(mac({{12, "valor"}}), "PT", false, nullptr);
    // The order decides what covers what: the background first, then three stamp pictures and the
    // stamp text, and the value last so that it stays on top.
    EXPECT_EQ(impresora->calls(), QStringList({"picture", "picture", "picture", "picture", "text", "text", "newPage"}));
    ASSERT_EQ(impresora->pictures().size(), 4u);
    EXPECT_EQ(impresora->pictures()[0].op, printer::RasterOp::Copy);
    // Combining with And keeps the background visible wherever the stamp is white; a plain copy
    // would paint over it.
    for (int i : {1, 2, 3})
        EXPECT_EQ(impresora->pictures()[i].op, printer::RasterOp::And);
    EXPECT_EQ(impresora->pictures()[2].place.topLeft(), QPointF(4000, 2000));
    EXPECT_EQ(impresora->texts()[0].text, B_Impresion::TEXTO_EJEMPLAR_NO_VALIDO);
    EXPECT_EQ(impresora->texts()[1].text, "valor");
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

}  // namespace
