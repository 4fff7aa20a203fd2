#include "RecordingPrinter.h"
#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtClock.h"
#include "rtFormat.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const Programa = R"(
CREATE TABLE DefGListas (dgNombre TEXT COLLATE NOCASE, dgPosicion INTEGER, dgAlineacion TEXT COLLATE NOCASE,
  dgMaxLong INTEGER, dgAncho INTEGER, dgOrigenDato TEXT COLLATE NOCASE, dgTipoDato TEXT COLLATE NOCASE,
  dgTabla TEXT COLLATE NOCASE, dgClave TEXT COLLATE NOCASE, dgTextoCAS TEXT, dgTextoEUS TEXT);
INSERT INTO DefGListas VALUES ('LST01_ITEM', 1, 'I', 9, 1300, 'C010_NIF', 'TXT', 'DECLARANTES', 'X', 'NIF', 'IFZ');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 2, 'I', 5, 2000, 'C020_NOMBRE', 'TXT', 'DECLARANTES', '', 'Apellidos y nombre', 'Izena');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 3, 'D', 4, 1000, 'C030_IMPORTE', 'IMP', 'DECLARANTES', '', 'Importe', 'Zenbatekoa');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 4, 'I', 4, 1000, 'C040_PROVINCIA', 'TXT', 'DECLARANTE', '', 'Prov', 'Prob');
)";

// A user database with `n` declarants D001..., named in reverse order of their NIF.
QString usuario(int n)
{
    QString sql = QStringLiteral(
        "CREATE TABLE DECLARANTES (C010_NIF TEXT COLLATE NOCASE PRIMARY KEY, C020_NOMBRE TEXT COLLATE NOCASE,"
        " C030_IMPORTE CURRENCY);\n"
        "CREATE TABLE DECLARANTE (C040_PROVINCIA TEXT);\nINSERT INTO DECLARANTE VALUES ('BI');\n");
    for (int i = 1; i <= n; ++i)
        sql += QStringLiteral("INSERT INTO DECLARANTES VALUES ('D%1', 'NOMBRE %2', %3);\n")
                   .arg(i, 3, 10, QLatin1Char('0'))
                   .arg(1000 - i)
                   .arg(i % 3 == 0 ? QStringLiteral("NULL") : QString::number(i * 1.5));
    return sql;
}

class ListaDatos : public ::testing::Test {
protected:
    void abrir(int registros, int filasPagina = 18)
    {
        const QString programa = carpeta.filePath("RALVOR07.MDB");
        if (!QFile::exists(programa))
            dao::Engine::instance().createDatabase(programa, QString::fromUtf8(Programa));
        ficheroUsuario = carpeta.filePath(QStringLiteral("U%1.MDB").arg(registros));
        dao::Engine::instance().createDatabase(ficheroUsuario, usuario(registros));
        lista.setBDRead(dao::Engine::instance().openDatabase(programa, false, true));
        lista.setBDWrite(dao::Engine::instance().openDatabase(ficheroUsuario));
        lista.setFilasPagina(filasPagina);
        lista.ConfigurarLista("LST01_ITEM");
        lista.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    }
    // As the program's declarant list: a query with a computed column, which the database
    // reads a window of rows at a time by their places.
    void abrirPorLugares(int registros)
    {
        abrir(registros);
        lista.setStrSQLSelect("Select C010_NIF, C020_NOMBRE, C030_IMPORTE, (SELECT C040_PROVINCIA FROM DECLARANTE)"
                              " AS C040_PROVINCIA from DECLARANTES");
    }
    // The list shown and active, as the user meets it.
    void mostrarActiva()
    {
        lista.show();
        lista.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    }
    void clicFila(int i)
    {
        QTreeWidget* vista = lista.lsvLista();
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualItemRect(vista->topLevelItem(i)).center());
    }
    int filas() const { return lista.lsvLista()->topLevelItemCount(); }
    QString celda(int fila, int columna) const { return lista.lsvLista()->topLevelItem(fila)->text(columna); }
    QWidget* paginador() const { return lista.findChild<QWidget*>("fraBotonera"); }
    void pulsar(const char* boton) { lista.findChild<QToolButton*>(boton)->click(); }
    void escribirPagina(const QString& texto)
    {
        lista.txtPag()->clear();
        QTest::keyClicks(lista.txtPag(), texto);
        QTest::keyClick(lista.txtPag(), Qt::Key_Return);
    }
    void otraConexion(const QString& sql) { dao::Engine::instance().openDatabase(ficheroUsuario)->execute(sql); }
    QString nif(const rt::CollectionPtr& col) const { return col ? col->item("C010_NIF").toString() : "Nothing"; }
    // The one row highlighted, or how many are.
    std::string seleccionadaUna() const
    {
        const auto filas = lista.lsvLista()->selectedItems();
        return (filas.size() == 1 ? filas.first()->text(0) : QString::number(filas.size())).toStdString();
    }

    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    QString ficheroUsuario;
    ctrlLista lista;
};

}  // namespace

TEST_F(ListaDatos, TheQueryNamesEveryTableOnceEvenWhenOneNameIsPartOfAnother)
{
    abrir(3);
    lista.CargarDatos(true, true);
    EXPECT_EQ(lista.strSQLSelect(), "Select DECLARANTES.C010_NIF,DECLARANTES.C020_NOMBRE,DECLARANTES.C030_IMPORTE,"
                                    "DECLARANTE.C040_PROVINCIA from DECLARANTES,DECLARANTE");
    EXPECT_EQ(lista.lngNumRegistros(), 3);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, UpToTwoRowsMoreThanAPageStandOnOnePageWithoutThePager)
{
    abrir(20);
    const int alto = lista.HeightLista();
    lista.CargarDatos(true, true);
    EXPECT_EQ(filas(), 20);
    EXPECT_TRUE(paginador()->isHidden());
    EXPECT_EQ(lista.lngNumPaginas(), 1);
    EXPECT_EQ(lista.HeightLista(), alto + 390);
    lista.CargarDatos(true, true);
    EXPECT_EQ(lista.HeightLista(), alto + 390);  // grown once

    // One more record: pages of 18 and 3, the pager back and the list its height again.
    otraConexion("INSERT INTO DECLARANTES VALUES ('D999', 'ZZ', 1)");
    lista.CargarDatos(true, true);
    EXPECT_EQ(filas(), 18);
    EXPECT_FALSE(paginador()->isHidden());
    EXPECT_EQ(lista.txtPag()->text(), "1 / 2");
    EXPECT_EQ(lista.HeightLista(), alto);
    pulsar("cmdSiguiente");
    EXPECT_EQ(filas(), 3);
    EXPECT_EQ(lista.txtPag()->text(), "2 / 2");
    pulsar("cmdSiguiente");  // refused: the page shown is filled again
    EXPECT_EQ(filas(), 3);
    pulsar("cmdPrimero");
    pulsar("cmdAnterior");
    EXPECT_EQ(lista.lngPaginaActual(), 1);
    EXPECT_EQ(filas(), 18);
    // Each row shows its record number in the last column.
    EXPECT_EQ(celda(0, 4), "1");
    EXPECT_EQ(celda(17, 4), "18");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, RowsPerPageComeFromTheSavedHeight)
{
    abrir(40, 0);
    lista.LeerPropiedades({{"HeightLista", 4170}, {"WidthLista", 6000}});
    lista.CargarDatos(true, true);
    EXPECT_EQ(filas(), 18);
    lista.LeerPropiedades({{"HeightLista", 4170}, {"WidthLista", 5000}});  // columns wider than the list
    lista.CargarDatos(true, true);
    EXPECT_EQ(filas(), 17);
}

TEST_F(ListaDatos, ThePageBoxTakesDigitsAndOneSlash)
{
    abrir(7 * 18);
    lista.CargarDatos(true, true);
    EXPECT_EQ(lista.txtPag()->text(), "1 / 7");
    escribirPagina("99");
    EXPECT_EQ(lista.lngPaginaActual(), 7);
    EXPECT_EQ(celda(0, 4), QString::number(6 * 18 + 1));
    escribirPagina("3");
    EXPECT_EQ(lista.txtPag()->text(), "3 / 7");
    escribirPagina("0");
    EXPECT_EQ(lista.lngPaginaActual(), 3);
    lista.txtPag()->clear();
    QTest::keyClicks(lista.txtPag(), "2x//5");
    EXPECT_EQ(lista.txtPag()->text(), "2/5");
    QTest::keyClick(lista.txtPag(), Qt::Key_Return);
    EXPECT_EQ(lista.lngPaginaActual(), 2);
}

TEST_F(ListaDatos, AReloadKeepsThePageUnlessItIsPastTheLast)
{
    abrir(3 * 18);
    lista.CargarDatos(true, true);
    pulsar("cmdUltimo");
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D054'");
    lista.CargarDatos(true);
    EXPECT_EQ(lista.lngPaginaActual(), 3);
    EXPECT_EQ(lista.txtPag()->text(), "3 / 3");
    EXPECT_EQ(filas(), 17);
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF > 'D036'");
    lista.CargarDatos(true);
    EXPECT_EQ(lista.lngPaginaActual(), 2);
    EXPECT_EQ(lista.txtPag()->text(), "2 / 2");
    EXPECT_EQ(filas(), 18);
    lista.CargarDatos(true, true);
    EXPECT_EQ(lista.txtPag()->text(), "1 / 2");
}

TEST_F(ListaDatos, AnEmptyResultPutsTheControlInItsEmptyState)
{
    abrir(0);
    lista.CargarDatos(true, true);
    EXPECT_EQ(lista.lngNumRegistros(), 0);
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(lista.lsvLista()->isEnabled());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, RowValuesMarksAndRowsTheHostLeavesOut)
{
    abrir(6);
    int vistas = 0;
    QObject::connect(&lista, &ctrlLista::BeforeShow, &lista, [&](rt::CollectionPtr fila, QString& marca) {
        ++vistas;
        if (fila->item("C010_NIF").toString() == "D002")
            marca = "*";
        if (fila->item("C010_NIF").toString() == "D004")
            fila->clear();
    });
    lista.CargarDatos(true, true);
    EXPECT_EQ(vistas, 6);
    ASSERT_EQ(filas(), 5);
    EXPECT_TRUE(lista.lsvLista()->topLevelItem(0)->icon(0).isNull());
    for (int f = 1; f < 5; ++f)  // the mark stays for the later rows
        EXPECT_FALSE(lista.lsvLista()->topLevelItem(f)->icon(0).isNull()) << f;
    EXPECT_EQ(celda(0, 2), "1,50");  // an amount
    EXPECT_EQ(celda(1, 2), "3,00");
    EXPECT_EQ(celda(2, 2), "0");     // a Null amount
    EXPECT_EQ(lista.colFilasPagina()->count(), 6);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, PosicionarShowsTheRecordsPageWithItsNeighbours)
{
    abrir(50);
    lista.CargarDatos(true, true);
    EXPECT_EQ(nif(lista.colElementoSeleccionado()), "D001");
    EXPECT_EQ(nif(lista.colElementoAnterior()), "Nothing");
    EXPECT_EQ(nif(lista.colElementoSiguiente()), "D002");
    auto clave = rt::Collection::create();
    lista.InicializarColeccionSeleccion(clave);
    ctrlLista::ModificarCampoElementoSel(clave, "C010_NIF", "d040");
    lista.Posicionar(clave);
    EXPECT_EQ(lista.lngPaginaActual(), 3);
    EXPECT_EQ(lista.lngRegistroActual(), 40);
    EXPECT_EQ(nif(lista.colElementoAnterior()), "D039");
    EXPECT_EQ(nif(lista.colElementoSeleccionado()), "D040");
    EXPECT_EQ(nif(lista.colElementoSiguiente()), "D041");
    EXPECT_EQ(lista.colElementoSeleccionado()->item("C030_IMPORTE").toString(), "60");
    ASSERT_EQ(lista.lsvLista()->selectedItems().size(), 1);
    EXPECT_EQ(lista.lsvLista()->selectedItems()[0]->text(0), "D040");
    ctrlLista::ModificarCampoElementoSel(clave, "C010_NIF", "D'0");
    lista.Posicionar(clave);  // not found: the current row stays
    EXPECT_EQ(lista.lngRegistroActual(), 40);
    // A click on a row makes it current.
    lista.SeleccionarFilaLista(nullptr, 42);
    QTreeWidgetItem* fila = lista.lsvLista()->topLevelItem(42 - 37);
    emit lista.lsvLista()->itemClicked(fila, 0);
    EXPECT_EQ(nif(lista.colElementoSeleccionado()), "D042");
    EXPECT_EQ(lista.colElementoSiguiente()->item("C030_IMPORTE").toString(), "64,5");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, ARecordDeletedByAnotherConnectionIsLeftOutOrReloaded)
{
    abrir(30);
    lista.CargarDatos(true, true);
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D003'");
    lista.CargarDatos(false);  // the page is read again: the deleted row gives way to the next
    EXPECT_EQ(celda(2, 0), "D004");
    EXPECT_EQ(lista.lngNumRegistros(), 29);
    // A click reads nothing again: the row's declarant, as the page read it, is current; the
    // next page turned to takes in the deletion.
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D010'");
    emit lista.lsvLista()->itemClicked(lista.lsvLista()->topLevelItem(9), 0);
    EXPECT_EQ(nif(lista.colElementoSeleccionado()), "D011");
    EXPECT_EQ(lista.lngNumRegistros(), 29);
    pulsar("cmdPrimero");
    EXPECT_EQ(lista.lngNumRegistros(), 28);
    EXPECT_EQ(lista.txtPag()->text(), "1 / 2");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, TheOrderSavedInTheIniComesBeforeTheHostsOrder)
{
    abrir(5);
    const QString ini = lista.FicheroINI();
    const auto escribir = [&](const QString& seccion, const QString& clave, const QString& valor) {
        ctrlLista::INI_intEscribirString(ini, seccion, clave, valor);
    };
    const auto campos = [&](const rt::CollectionPtr& orden) {
        if (!orden)
            return QString("Nothing");
        QStringList texto;
        for (const auto& e : *orden)
            texto << e.as<rt::Collection>()->item("CAMPO").toString() + " " + e.as<rt::Collection>()->item("TIPO_ORDEN").toString();
        return texto.join(",");
    };
    EXPECT_TRUE(lista.booEstablecerOrden("C020_NOMBRE", nullptr, "ASC"));
    EXPECT_EQ(campos(lista.Orden()), "C020_NOMBRE ASC");
    EXPECT_FALSE(QFile::exists(ini));  // kept in memory only
    lista.CargarDatos(true, true);
    EXPECT_EQ(celda(0, 0), "D005");

    const struct {
        const char* numero;
        const char* campo2;
        const char* orden2;
        const char* esperado;
    } casos[] = {
        {"2", "C010_NIF", nullptr, "C030_IMPORTE DESC,C010_NIF ASC"},
        {"3", "", "X", "C030_IMPORTE DESC,C020_NOMBRE ASC"},
        {"3", "NADA", "DESC", "C030_IMPORTE DESC,C020_NOMBRE ASC"},
        {"00", "C010_NIF", "ASC", ""},
        {"abc", "C010_NIF", "ASC", ""},
        {"40000", "C010_NIF", "ASC", ""},
        {"&H1FFFFFFFF", "C010_NIF", "ASC", ""},  // beyond every range: no order either
        {"0", "C010_NIF", "ASC", "C020_NOMBRE ASC"},
    };
    for (const auto& c : casos) {
        QFile::remove(ini);
        escribir("CONF_LST01_ITEM", "NUMEROCAMPOS", c.numero);
        escribir("CONF_LST01_ITEM", "CAMPO_1", "C030_IMPORTE");
        escribir("CONF_LST01_ITEM", "ORDEN_1", "DESC");
        escribir("CONF_LST01_ITEM", "CAMPO_2", c.campo2);
        if (c.orden2)
            escribir("CONF_LST01_ITEM", "ORDEN_2", c.orden2);
        escribir("CONF_LST01_ITEM", "CAMPO_3", "C020_NOMBRE");
        EXPECT_EQ(campos(lista.Orden()), c.esperado) << c.numero << " " << c.campo2;
    }
    // A saved order orders the rows.
    escribir("CONF_LST01_ITEM", "NUMEROCAMPOS", "1");
    escribir("CONF_LST01_ITEM", "CAMPO_1", "C010_NIF");
    escribir("CONF_LST01_ITEM", "ORDEN_1", "DESC");
    lista.CargarDatos(true, true);
    EXPECT_EQ(celda(0, 0), "D005");
    escribir("CONF_LST01_ITEM", "ORDEN_1", "ASC");
    lista.CargarDatos(true, true);
    EXPECT_EQ(celda(0, 0), "D001");

    // Saving, once switched on: three entries then one leave the old keys.
    lista.GuardarOrdenINI();
    auto orden = rt::Collection::create();
    for (const char* campo : {"C010_NIF", "C020_NOMBRE", "C030_IMPORTE"})
        clsControlLista().booEstablecerOrden(campo, *orden, "DESC");
    lista.setOrden(orden);
    auto una = rt::Collection::create();
    clsControlLista().booEstablecerOrden("C020_NOMBRE", *una, "ASC");
    lista.setOrden(una);
    EXPECT_EQ(ctrlLista::INI_strLeerString(ini, "CONF_LST01_ITEM", "NUMEROCAMPOS", ""), "1");
    EXPECT_EQ(ctrlLista::INI_strLeerString(ini, "CONF_LST01_ITEM", "CAMPO_3", ""), "C030_IMPORTE");
    EXPECT_EQ(campos(lista.Orden()), "C020_NOMBRE ASC");

    // A list named in CONFIGURACIONLISTAS keeps the host's order out.
    escribir("CONFIGURACIONLISTAS", "LST01_ITEM", "S");
    EXPECT_FALSE(lista.booEstablecerOrden("C010_NIF", nullptr, "DESC"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaDatos, WithoutAnIniTheOrderIsRefusedWithAWarning)
{
    abrir(3);
    lista.setFicheroINI("  ");
    EXPECT_FALSE(lista.booEstablecerOrden("C020_NOMBRE", nullptr, "ASC"));
    EXPECT_EQ(lista.Orden(), nullptr);
    lista.CargarDatos(true, true);
    EXPECT_EQ(lista.lngNumRegistros(), 3);
    ASSERT_EQ(cajas->calls().size(), 3u);
    EXPECT_EQ(cajas->prompts()[0], "Debe indicar primero el Fichero INI del programa.");
    EXPECT_EQ(cajas->titles()[0], "CtrlLista");
}

TEST_F(ListaDatos, TheListingPrintsTheTitleBlockRowsAndTotals)
{
    abrir(205);
    lista.CargarDatos(true, true);
    printer::ScopedRecordingPrinter impresora;
    rt::ScopedClock reloj(QDateTime(QDate(2008, 12, 26), QTime(9, 5, 7)));
    int antes = 0;
    QObject::connect(&lista, &ctrlLista::BeforePrint, &lista, [&] {
        ++antes;
        lista.strTituloImpresion = "Declarantes";
        lista.strTituloModelo = "110";
        lista.intTamanoFuenteImpresion = 9;
        lista.TipoImpresion = 1;
        lista.colTotalesImpresion = rt::Collection::create();
        lista.colTotalesImpresion->add(QString("c030_importe "));
    });
    cajas->answer(rt::vbNo);
    lista.cmdImprimirLista_Click();
    EXPECT_EQ(antes, 1);
    EXPECT_TRUE(impresora->texts().empty());
    cajas->answer(rt::vbYes);
    lista.cmdImprimirLista_Click();
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->prompts()[1], "Va a imprimir los datos. ¿Está Vd. seguro?");
    EXPECT_EQ(cajas->titles()[1], "Declarantes");
    QStringList lineas;
    for (const auto& t : impresora->texts())
        lineas << t.text;
    ASSERT_EQ(lineas.size(), 1 + 3 + 1 + 1 + 1 + 1 + 1 + 200 + 4);
    const QString guiones = lineas[0];
    // NIF 9 wide, the name as wide as its longest value (the heading cut), the amount as
    // its total, the province 4.
    EXPECT_EQ(lineas[6], "      NIF       Apellidos    Importe Prov");
    EXPECT_EQ(guiones, QString(lineas[6].size() - 5 + 10, '-'));
    EXPECT_EQ(lineas[1], QString("Fecha : 26/12/2008").rightJustified(guiones.size()));
    EXPECT_EQ(lineas[2], "          DECLARANTES" + QString("Hora  :    9:05:07").rightJustified(guiones.size()).mid(21));
    EXPECT_EQ(lineas[3], QString("Modelo:        110").rightJustified(guiones.size()));
    EXPECT_EQ(lineas[9], "   1.  D001      NOMBRE 999      1,50 BI  ");
    EXPECT_EQ(lineas[11], "   3.  D003      NOMBRE 997           BI  ");
    EXPECT_EQ(lineas[208], " 200.  D200      NOMBRE 800    300,00 BI  ");
    // Totals of the printed rows: amounts of 1..200 that are not multiples of 3, times 1.5.
    std::int64_t total = 0;
    for (int i = 1; i <= 200; ++i)
        if (i % 3 != 0)
            total += i * 150;
    EXPECT_EQ(lineas[211], "                           " + rt::Format(total / 100.0, "##,##0.00") + "     ");
    EXPECT_TRUE(impresora->texts()[9].fontName.startsWith("Courier"));
    EXPECT_EQ(impresora->texts()[9].fontSize, 9);
    EXPECT_FALSE(impresora->texts()[9].bold);
    EXPECT_TRUE(impresora->texts()[0].bold);
    EXPECT_EQ(impresora->texts()[0].orientation, printer::Portrait);
    EXPECT_EQ(impresora->documentsEnded(), 1);
}

// The row shown highlighted is the current record, whatever moved it there: the load, a
// click, the keys, the page buttons or the page box; only a click raises the host's Click.
TEST_F(ListaDatos, TheHighlightedRowIsTheCurrentRecordWhateverMovedIt)
{
    abrir(8, 3);  // pages of 3: D001-D003, D004-D006, D007-D008
    lista.show();
    lista.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    QSignalSpy clics(&lista, &ctrlLista::Click);
    lista.CargarDatos(true, true);
    QTreeWidget* vista = lista.lsvLista();
    const auto resaltada = [&] {
        const auto filas = vista->selectedItems();
        return (filas.size() == 1 ? filas.first()->text(0) : QString::number(filas.size())).toStdString();
    };
    const auto fila = [&](int i) { return vista->visualItemRect(vista->topLevelItem(i)).center(); };
    const auto clic = [&](const char* boton) { QTest::mouseClick(lista.findChild<QToolButton*>(boton), Qt::LeftButton); };
    const struct {
        const char* paso;
        std::function<void()> mover;
        const char* nif;
    } pasos[] = {
        {"load", [] {}, "D001"},
        {"Down", [&] { QTest::keyClick(vista, Qt::Key_Down); }, "D002"},
        {"End", [&] { QTest::keyClick(vista, Qt::Key_End); }, "D003"},
        {"Home", [&] { QTest::keyClick(vista, Qt::Key_Home); }, "D001"},
        {"PageDown", [&] { QTest::keyClick(vista, Qt::Key_PageDown); }, "D003"},
        {"typed", [&] { QTest::keyClicks(vista, "d002"); }, "D002"},
        {"click", [&] { QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, fila(0)); }, "D001"},
        {"next page", [&] { clic("cmdSiguiente"); }, "D004"},
        {"Down", [&] { QTest::keyClick(vista, Qt::Key_Down); }, "D005"},
        {"page box", [&] { escribirPagina("3"); }, "D007"},
        {"page box, same page", [&] {
             QTest::keyClick(vista, Qt::Key_Down);
             escribirPagina("3");
         }, "D008"},
        {"first page", [&] { clic("cmdPrimero"); }, "D001"},
        {"Up on the first row", [&] { QTest::keyClick(vista, Qt::Key_Up); }, "D001"},
    };
    for (const auto& p : pasos) {
        p.mover();
        EXPECT_EQ(resaltada(), p.nif) << p.paso;
        EXPECT_EQ(nif(lista.colElementoSeleccionado()).toStdString(), p.nif) << p.paso;
        EXPECT_EQ(lista.lngRegistroActual(), QString(p.nif).mid(1).toInt()) << p.paso;
    }
    EXPECT_EQ(clics.count(), 1);
    // The neighbours follow the record as after a click.
    QTest::keyClick(vista, Qt::Key_Down);
    EXPECT_EQ(nif(lista.colElementoAnterior()), "D001");
    EXPECT_EQ(nif(lista.colElementoSiguiente()), "D003");
    // A neighbour deleted meanwhile by another workstation, the row after it reached by the
    // keys: nothing is read again, and the highlighted row is still the current record.
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D004'");
    QTest::keyClick(vista, Qt::Key_Down);
    EXPECT_EQ(lista.lngNumRegistros(), 8);
    EXPECT_EQ(resaltada(), nif(lista.colElementoSeleccionado()).toStdString());
    // The current record deleted there, and the page filled again (as the host does when
    // the record is gone): the list is loaded again, and its highlighted row is current.
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = '" + nif(lista.colElementoSeleccionado()) + "'");
    lista.CargarDatos(false);
    EXPECT_EQ(lista.lngNumRegistros(), 6);
    EXPECT_EQ(resaltada(), nif(lista.colElementoSeleccionado()).toStdString());
    EXPECT_TRUE(cajas->calls().empty());
}

// Another workstation deletes or adds declarants that sort before the rows shown: however a
// row is then highlighted, the current record is the declarant that row shows, never the one
// that now stands at its place; a row whose declarant is gone gives its keys alone, which
// the host finds gone.
TEST_F(ListaDatos, TheRowHighlightedAfterAnotherWorkstationsChangeIsTheDeclarantItShows)
{
    abrirPorLugares(40);
    int registros = 40;  // each case on a database of its own
    const auto mostrar = [&] {
        ficheroUsuario = carpeta.filePath(QStringLiteral("U%1.MDB").arg(++registros));
        dao::Engine::instance().createDatabase(ficheroUsuario, usuario(registros));
        lista.setBDWrite(dao::Engine::instance().openDatabase(ficheroUsuario));
        lista.CargarDatos(true, true);
        mostrarActiva();
    };
    QTreeWidget* vista = lista.lsvLista();
    const struct {
        const char* cambio;
        const char* sql;
        const char* anterior;
        const char* actual;
        const char* siguiente;
    } cambios[] = {
        {"an earlier row deleted", "DELETE FROM DECLARANTES WHERE C010_NIF = 'D001'", "D002", "D003", "D004"},
        {"an earlier row added", "INSERT INTO DECLARANTES (rowid, C010_NIF) VALUES (-1, 'D000')", "D002", "D003", "D004"},
        {"the row itself deleted", "DELETE FROM DECLARANTES WHERE C010_NIF = 'D003'", "", "D003", ""},
    };
    const struct {
        const char* modo;
        std::function<void()> antes;
        std::function<void()> resaltar;
    } modos[] = {
        {"a click", [] {}, [&] { clicFila(2); }},
        {"the Down key", [&] { clicFila(1); }, [&] { QTest::keyClick(vista, Qt::Key_Down); }},
        {"SeleccionarFilaLista", [] {}, [&] { lista.SeleccionarFilaLista(nullptr, 3); }},
    };
    for (const auto& c : cambios) {
        for (const auto& m : modos) {
            SCOPED_TRACE(std::string(c.cambio) + ", " + m.modo);
            mostrar();
            m.antes();
            otraConexion(c.sql);
            m.resaltar();
            EXPECT_EQ(seleccionadaUna(), "D003");
            EXPECT_EQ(nif(lista.colElementoSeleccionado()).toStdString(), c.actual);
            if (*c.anterior) {
                EXPECT_EQ(nif(lista.colElementoAnterior()).toStdString(), c.anterior);
                EXPECT_EQ(nif(lista.colElementoSiguiente()).toStdString(), c.siguiente);
                EXPECT_EQ(lista.colElementoSeleccionado()->item("C020_NOMBRE").toString().toStdString(), "NOMBRE 997");
            }
        }
    }
    // On a later page too.
    mostrar();
    pulsar("cmdSiguiente");
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D001'");
    clicFila(2);
    EXPECT_EQ(seleccionadaUna(), "D021");
    EXPECT_EQ(nif(lista.colElementoSeleccionado()).toStdString(), "D021");
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('|').toStdString();
}

// A row highlighted, whose neighbour another workstation deleted: the list is loaded again
// without a row of the old page being used after it, and it ends with one highlighted row
// that is the current record, the declarant of the row highlighted.
TEST_F(ListaDatos, AHighlightThatReloadsTheListEndsOnOneCurrentRow)
{
    abrirPorLugares(30);
    mostrarActiva();
    QTreeWidget* vista = lista.lsvLista();
    const struct {
        const char* modo;
        std::function<void()> antes;
        std::function<void()> resaltar;
        bool leido;  // the records are read again
    } modos[] = {
        {"SeleccionarFilaLista", [] {}, [&] { lista.SeleccionarFilaLista(nullptr, 29); }, true},
        {"Posicionar", [] {}, [&] {
             auto clave = rt::Collection::create();
             ctrlLista::ModificarCampoElementoSel(clave, "C010_NIF", "D029");
             lista.Posicionar(clave);
         }, true},
        // A click or a key reads nothing again: the page stays as it was read.
        {"a click", [] {}, [&] { clicFila(10); }, false},
        {"the Down key", [&] { clicFila(9); }, [&] { QTest::keyClick(vista, Qt::Key_Down); }, false},
    };
    for (const auto& m : modos) {
        SCOPED_TRACE(m.modo);
        otraConexion("INSERT OR IGNORE INTO DECLARANTES VALUES ('D030', 'NOMBRE 970', 45)");
        lista.CargarDatos(true, true);
        pulsar("cmdUltimo");
        m.antes();
        otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D030'");
        m.resaltar();
        EXPECT_EQ(lista.lngNumRegistros(), m.leido ? 29 : 30);
        EXPECT_EQ(filas(), m.leido ? 11 : 12);
        EXPECT_EQ(seleccionadaUna(), nif(lista.colElementoSeleccionado()).toStdString());
        EXPECT_EQ(nif(lista.colElementoSeleccionado()).toStdString(), "D029");
    }
    EXPECT_TRUE(cajas->calls().empty());
}

// A reload whose current record is now past the end highlights the last row and makes it
// current, with the page count of the list as it now is.
TEST_F(ListaDatos, AReloadPastTheEndHighlightsTheLastRowThatIsLeft)
{
    abrirPorLugares(40);
    lista.CargarDatos(true, true);
    pulsar("cmdUltimo");
    lista.SeleccionarFilaLista(nullptr, 40);
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D040'");
    lista.CargarDatos(true);
    EXPECT_EQ(lista.lngRegistroActual(), 39);
    EXPECT_EQ(seleccionadaUna(), "D039");
    EXPECT_EQ(nif(lista.colElementoSeleccionado()).toStdString(), "D039");

    // The list shrinks to one page.
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF <= 'D025'");
    lista.CargarDatos(true);
    EXPECT_EQ(lista.lngNumPaginas(), 1);
    EXPECT_EQ(lista.txtPag()->text().toStdString(), "1 / 1");
    EXPECT_EQ(lista.lngRegistroActual(), 14);
    EXPECT_EQ(seleccionadaUna(), "D039");
    EXPECT_EQ(nif(lista.colElementoSeleccionado()).toStdString(), "D039");
    EXPECT_TRUE(cajas->calls().empty());
}
