/*
 * Runs ctrlLista against a small definition table and checks what it builds from it: the
 * definition collection, the keys, the list widget's columns and the values of a row. The fixture
 * creates the database in a temporary folder and hands it to the control, and each test then calls
 * ConfigurarLista before asking about columns. A language has to be set ahead of that call,
 * because the captions are read in it. Message boxes go to a recorder, so a test can check that
 * none came up or count those that did.
 */
#include "clsControlLista.h"
#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A definition table with columns of every width kind, alignment and key mark.
const char* const Fixture = R"(
CREATE TABLE DefGListas (dgNombre TEXT COLLATE NOCASE, dgPosicion INTEGER, dgAlineacion TEXT COLLATE NOCASE,
  dgMaxLong INTEGER, dgAncho INTEGER, dgOrigenDato TEXT COLLATE NOCASE, dgTipoDato TEXT COLLATE NOCASE,
  dgTabla TEXT COLLATE NOCASE, dgClave TEXT COLLATE NOCASE, dgTextoCAS TEXT, dgTextoEUS TEXT, dgExtra TEXT);
INSERT INTO DefGListas VALUES ('LST01_ITEM', 3, 'D', 12, 1500, 'C030_IMPORTE', 'IMP', 'LST01', '', 'Importe', 'Zenbatekoa', 'e3');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 1, 'I', 9, 0, 'C010_NIF', 'TXT', 'LST01', 'x', 'NIF', 'IFZ', 'e1');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 2, 'd', -5, -1, 'C020_NOMBRE', 'TXT', 'LST01', 'X', 'Nombre', 'Izena', 'e2');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 4, 'C', 8, 900, 'C040_FECHA', 'FE', 'LST01', '', 'Fecha', 'Data', 'e4');
INSERT INTO DefGListas VALUES ('LST01_ITEM', 5, NULL, NULL, NULL, 'C050_PORC', 'PR2', 'LST01', '', 'Tipo', 'Tasa', 'e5');
INSERT INTO DefGListas VALUES ('OTRA', 1, 'I', 5, 100, 'X', 'TXT', 'T', '', 'X', 'X', '');
INSERT INTO DefGListas VALUES ('O''Brien', 1, 'I', 5, 700, 'Y', 'TXT', 'T', '', 'Comilla', 'Komatxo', '');
)";

// The rows in Fixture are inserted out of order (3, 1, 2, 4, 5), so a test that finds C010_NIF
// first also shows that dgPosicion decides the order.
class CtrlLista : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ruta = carpeta.filePath("RALVOR07.MDB");
        dao::Engine::instance().createDatabase(ruta, QString::fromUtf8(Fixture));
        lista.setBDRead(dao::Engine::instance().openDatabase(ruta, false, true));
    }
    // Looks a column up by field name in the current definition, so it only makes sense after
    // ConfigurarLista.
    std::shared_ptr<clsControlLista> columna(const QString& campo) const
    {
        return lista.Definicion()->item(campo).as<clsControlLista>();
    }

    rt::ScopedMsgBoxRecorder cajas;
    // Members are destroyed in reverse order: lista goes first, then the folder with the database
    // it reads, and the recorder last.
    QTemporaryDir carpeta;
    ctrlLista lista;
};

// Takes the five LST01_ITEM rows through the whole configuration. The widths 0, -1, 1500, 900 and
// NULL cover a hidden column, one left out, two shown and one without a value.
TEST_F(CtrlLista, TheDefinitionGivesTheColumnsTheirWidthsAlignmentAndKeys)
{
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_TRUE(cajas->calls().empty());
    const auto definicion = lista.Definicion();
    ASSERT_EQ(definicion->count(), 5);
    EXPECT_EQ(definicion->keyAt(1), "C010_NIF");
    EXPECT_EQ(columna("C010_NIF")->intIndex(), 1);
    // The field is asked for in lower case on purpose: keys of the definition are found whatever
    // their case.
    EXPECT_EQ(columna("c050_porc")->intIndex(), 5);
    EXPECT_TRUE(columna("C010_NIF")->booEsClave());
    // Both 'x' and 'X' in dgClave mark a key. This field has width -1, so it counts as a key
    // although it gets no column.
    EXPECT_TRUE(columna("C020_NOMBRE")->booEsClave());
    EXPECT_EQ(lista.colClaves()->count(), 2);
    EXPECT_EQ(lista.colClaves()->item(2).toString(), "C020_NOMBRE");
    // A negative maximum length, here -5, comes out as 0, and so does the NULL width below.
    EXPECT_EQ(columna("C020_NOMBRE")->intMaxLong(), 0);
    EXPECT_EQ(columna("C050_PORC")->lngAncho(), 0);
    EXPECT_EQ(columna("C030_IMPORTE")->strPropiedad("dgExtra"), "e3");
    EXPECT_EQ(columna("C030_IMPORTE")->strEtiqueta(), "Importe");
    EXPECT_FALSE(columna("C030_IMPORTE")->booCabecera());

    // -1: no column; 0: a hidden one; above 0: shown. Then the record number's column.
    EXPECT_EQ(lista.lngAnchoColumnas(), 1500 + 900);
    const QTreeWidget* vista = lista.lsvLista();
    ASSERT_EQ(vista->columnCount(), 2 + 1);
    EXPECT_EQ(vista->headerItem()->text(0), "Importe");
    EXPECT_EQ(vista->headerItem()->text(1), "Fecha");
    EXPECT_EQ(vista->headerItem()->text(2), "CLAVE");
    // Widths are stored in units of which 15 make a pixel: 1500 / 15 = 100.
    EXPECT_EQ(vista->header()->sectionSize(0), 100);
    EXPECT_EQ(vista->header()->sectionSize(2), 0);
    // Four of the five fields have a column (NIF and PORC hidden, IMPORTE and FECHA shown), and
    // the record number's makes five. The widget has only three, since hidden fields are not put
    // in it.
    EXPECT_EQ(lista.listView().colColumnas()->count(), 5);
    EXPECT_EQ(lista.strNombreLista(), "LST01_ITEM");

    // The collection is filled with captions, not field names, and only for the two shown columns.
    rt::Collection visibles;
    EXPECT_TRUE(lista.booObtenerCamposVisibles(visibles));
    ASSERT_EQ(visibles.count(), 2);
    EXPECT_EQ(visibles.item(1).toString(), "Importe");
}

TEST_F(CtrlLista, CaptionsComeInTheLanguageSetBefore)
{
    lista.setIdioma("eus");
    // An unknown language is ignored: the one set before, "E", stays.
    lista.setIdioma("X");
    EXPECT_EQ(lista.Idioma(), "E");
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_EQ(columna("C040_FECHA")->strEtiqueta(), "Data");
    EXPECT_EQ(lista.lsvLista()->headerItem()->text(0), "Zenbatekoa");
}

// The kind comes from dgTipoDato: FE gives 2, IMP 3, PR2 4, and TXT or an unknown field 0.
// ValidarTipo then writes a criterion's value to suit its kind.
TEST_F(CtrlLista, KindsAlignmentsAndCriterionValues)
{
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_EQ(ctrlLista::lngAlinearColumna("I"), 0);
    EXPECT_EQ(ctrlLista::lngAlinearColumna("D"), 1);
    // Alignment codes are case-sensitive, unlike field names: "d" is not right alignment but falls
    // to 2, as an empty code does.
    EXPECT_EQ(ctrlLista::lngAlinearColumna("d"), 2);
    EXPECT_EQ(ctrlLista::lngAlinearColumna(""), 2);
    EXPECT_EQ(lista.booTipo("C040_FECHA"), 2);
    EXPECT_EQ(lista.booTipo("C030_IMPORTE"), 3);
    EXPECT_EQ(lista.booTipo("C050_PORC"), 4);
    EXPECT_EQ(lista.booTipo("C010_NIF"), 0);
    EXPECT_EQ(lista.booTipo("c010_nif"), 0);
    EXPECT_EQ(lista.booTipo("NADA"), 0);
    // Text is quoted and its inner quote doubled, dates go between # marks and amounts stay bare.
    // Kind 4 has no form of its own and gives an empty string.
    EXPECT_EQ(lista.ValidarTipo("C010_NIF", "O'Brien"), "'O''Brien'");
    EXPECT_EQ(lista.ValidarTipo("C040_FECHA", "26/12/2008"), "#26/12/2008#");
    EXPECT_EQ(lista.ValidarTipo("C030_IMPORTE", "12,5"), "12,5");
    EXPECT_EQ(lista.ValidarTipo("C050_PORC", "3"), "");
}

// A quote in the list name must reach the query as data, so O'Brien finds its single row. A table
// name cannot be passed as a value, so a malformed or unknown one must leave an empty definition
// and report it.
TEST_F(CtrlLista, TheListNameIsAValueAndABadTableNameIsRefused)
{
    lista.ConfigurarLista("O'Brien");
    EXPECT_TRUE(cajas->calls().empty());
    ASSERT_EQ(lista.Definicion()->count(), 1);
    EXPECT_EQ(lista.lsvLista()->headerItem()->text(0), "Comilla");

    // No rows: only the record number's column.
    ctrlLista vacia;
    vacia.setBDRead(dao::Engine::instance().openDatabase(carpeta.filePath("RALVOR07.MDB"), false, true));
    vacia.ConfigurarLista("NO_EXISTE");
    EXPECT_EQ(vacia.Definicion()->count(), 0);
    EXPECT_EQ(vacia.lsvLista()->columnCount(), 1);
    EXPECT_TRUE(cajas->calls().empty());

    for (const char* tabla : {"DefGListas]; DROP TABLE DefGListas; --", "Def'GListas", "NoHay"}) {
        cajas->calls();
        ctrlLista mala;
        mala.setBDRead(dao::Engine::instance().openDatabase(carpeta.filePath("RALVOR07.MDB"), false, true));
        mala.ConfigurarLista("LST01_ITEM", tabla);
        EXPECT_EQ(mala.Definicion()->count(), 0) << tabla;
    }
    // Each gives the engine's message, then the configuration's.
    ASSERT_EQ(cajas->calls().size(), 6u);
    EXPECT_EQ(cajas->calls()[1].prompt, "Error en la configuración de la lista: LST01_ITEM");
    // Finding five rows again shows that DefGListas survived the names above, and that configuring
    // the same control anew replaces O'Brien's single column.
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_EQ(lista.Definicion()->count(), 5);
}

// The fields are added in another order than the definition's, so values matched by position
// instead of by name would land under the wrong caption.
TEST_F(CtrlLista, RowValuesStayWithTheirOwnColumns)
{
    lista.ConfigurarLista("LST01_ITEM");
    // A row as the query gives it: every field, the column without an entry included.
    auto fila = rt::Collection::create();
    fila->add(QStringLiteral("1.234,00"), "C030_IMPORTE");
    fila->add(QStringLiteral("11111111H"), "C010_NIF");
    fila->add(QStringLiteral("Ibáñez"), "C020_NOMBRE");
    fila->add(QStringLiteral("01/02/2008"), "C040_FECHA");
    fila->add(QStringLiteral("21"), "C050_PORC");
    fila->add(std::int32_t(7), "K_CLAVE");
    const auto valores = lista.colValoresLista(*fila);
    // Six fields go in and five come out: C020_NOMBRE, with width -1, is dropped. The rest follow
    // the definition's order, with K_CLAVE, which has no definition row, at the end.
    ASSERT_EQ(valores->count(), 5);
    EXPECT_EQ(valores->item(1).toString(), "11111111H");
    EXPECT_EQ(valores->item(2).toString(), "1.234,00");
    EXPECT_EQ(valores->item(5).toLong(), 7);
    EXPECT_TRUE(lista.listView().booAgregarFila(*valores, "K7", "", false, "", false));
    const QTreeWidgetItem* elemento = lista.lsvLista()->topLevelItem(0);
    EXPECT_EQ(elemento->text(0), "1.234,00");
    EXPECT_EQ(elemento->text(1), "01/02/2008");
    // The record number lands in "CLAVE", the column a row click reads.
    EXPECT_EQ(elemento->text(2), "7");
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
