/*
 * Runs filter combos against a small database, from the configuration row to the filter a pick
 * leaves behind. booCargar resolves the combo's two columns among those of the owning manager,
 * CargarValores queries their values into colValores, and CargarComboBox copies these into a
 * QComboBox and selects the item that matches the code column's strValorSeleccion.
 * lngValorSeleccionado goes the other way and writes that filter from an item index. The columns
 * must therefore exist before the combo is loaded, and the values before the box is filled.
 */
#include "PruebasPresentacion.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using PruebasPresentacion::campo;

namespace {

// The rows are out of code order and one is repeated, so sorting and the removal of duplicates
// both show: four rows give three different pairs of code and description. VACIA has the text
// columns of LST03 but returns no rows, which tells an empty result from a failing query.
const char* const Fixture = R"(
CREATE TABLE PRESENTACION_MENSAJES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT, DES_EUS TEXT);
INSERT INTO PRESENTACION_MENSAJES VALUES ('(TODOS)', '(Todos)', '(Guztiak)');
CREATE TABLE DECLARACIONES (COD TEXT COLLATE NOCASE, DES_C TEXT, DES_E TEXT, NUM INTEGER);
INSERT INTO DECLARACIONES VALUES ('CD', 'Delta', 'Delta eus', 2);
INSERT INTO DECLARACIONES VALUES ('AB', 'Alfa', 'Alfa eus', 1);
INSERT INTO DECLARACIONES VALUES ('AB', 'Alfa bis', 'Alfa bis eus', 1);
INSERT INTO DECLARACIONES VALUES ('AB', 'Alfa', 'Alfa eus', 1);
CREATE VIEW LST03 AS SELECT COD AS COD, DES_C AS DES_C, DES_E AS DES_E, NUM AS NUM FROM DECLARACIONES;
CREATE VIEW VACIA AS SELECT COD AS COD, DES_C AS DES_C, DES_E AS DES_E FROM DECLARACIONES WHERE 0;
)";

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ruta = dir.filePath("RALVOW07.MDB");
        dao::Engine::instance().createDatabase(ruta, Fixture);
        // The database has to be open before the messages are read from it below.
        propietario->dtbW = dao::Engine::instance().openDatabase(ruta, false, false);
        propietario->strConsulta = "LST03";
        propietario->objGestorMensajes->strTabla = "PRESENTACION_MENSAJES";
        ASSERT_TRUE(propietario->objGestorMensajes->booCargar(propietario->dtbW));
        // Kept because the tests read and set the filter on this very column object.
        codigo = campo(propietario, {{"CAMPO", "COD"}});
        campo(propietario, {{"CAMPO", "DES"}, {"CAMPO_TABLA_CAS", "DES_C"}, {"CAMPO_TABLA_EUS", "DES_E"},
                            {"DES_CAS", "Descripción"}, {"DES_EUS", "Azalpena"}});
        // Typed as a number, so its filter is written without quotes.
        campo(propietario, {{"CAMPO", "NUM"}, {"TIPO", "NUM"}});
        ASSERT_EQ(propietario->colCampos->count(), 3);
    }

    // A combo loaded from a row of the combo table.
    std::shared_ptr<clsComboConsulta> combo(const QString& p_strTodos = "S", const QString& p_strCodigo = "cod",
                                            const QString& p_strAnchura = "1500")
    {
        auto fila = rt::Collection::create();
        // The blanks and small letters show that the name is trimmed and upper-cased.
        fila->add(QString(" combo1 "), "NOMBRE");
        fila->add(QString("Código"), "DES_CAS");
        fila->add(QString("Kodea"), "DES_EUS");
        fila->add(p_strCodigo, "CAMPO_CODIGO");
        fila->add(QString("DES"), "CAMPO_DESCRIPCION");
        fila->add(p_strTodos, "OPCION_TODOS");
        fila->add(p_strAnchura, "ANCHURA");
        fila->add(QString("1"), "ORDEN");
        auto objCombo = std::make_shared<clsComboConsulta>();
        objCombo->objGesPresentacion = propietario;
        // The result goes into the fixture so that a test can check a failed load and still get
        // the combo.
        cargado = objCombo->booCargar(fila);
        return objCombo;
    }

    // The items, the descriptions of one code in alphabetical order (the query orders by
    // code only).
    static QStringList items(const QComboBox& cbo)
    {
        QStringList textos;
        for (int i = 0; i < cbo.count(); ++i)
            textos << cbo.itemText(i);
        // Four items mean the full list: the all-values entry at 0, the two descriptions of AB at
        // 1 and 2, Delta at 3. The end of the sorted range is exclusive, so just 1 and 2 change
        // places.
        if (textos.size() == 4)
            std::sort(textos.begin() + 1, textos.begin() + 3);
        return textos;
    }

    // Declared first and so destroyed last, after the fixture has given up its hold on the manager
    // that uses the database in this folder.
    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder boxes;
    std::shared_ptr<clsGesPresentacion> propietario = std::make_shared<clsGesPresentacion>();
    std::shared_ptr<clsCampoConsulta> codigo;
    bool cargado = false;
    QComboBox cbo;
};

TEST_F(ComboTest, LoadsItsRowAndFindsItsColumnsWithoutRegardToCase)
{
    auto objCombo = combo();
    ASSERT_TRUE(cargado);
    EXPECT_EQ(objCombo->strNombre, "COMBO1");
    EXPECT_EQ(objCombo->strDescripcion, "Código");
    EXPECT_TRUE(objCombo->booOpcionTodos);
    EXPECT_EQ(objCombo->lngAnchura, 1500);
    // The same object as in the manager, not an equal one; otherwise a pick would not reach the
    // manager's columns.
    EXPECT_EQ(objCombo->objCampoCodigo, codigo);
    EXPECT_EQ(objCombo->objCampoDescripcion->strNombre, "DES");
    // The flag is trimmed and upper-cased and must then be exactly "S". An empty width counts as 0
    // without a box.
    EXPECT_TRUE(combo(" s", "COD", "")->booOpcionTodos);
    EXPECT_FALSE(combo("SI", "COD", "")->booOpcionTodos);
    EXPECT_EQ(combo("S", "COD", "")->lngAnchura, 0);
    EXPECT_TRUE(boxes->calls().empty());
}

// CAMPO_CODIGO is not trimmed: " COD" with its blank finds no column. 9999999999 is too large for
// 32 bits. Each failure shows one box.
TEST_F(ComboTest, AColumnNameThatIsNoColumnFailsTheLoad)
{
    combo("S", " COD");
    EXPECT_FALSE(cargado);
    combo("S", "COD", "9999999999");
    EXPECT_FALSE(cargado);
    EXPECT_EQ(boxes->titles(), QStringList(2, "Cargar Valores de Combo"));
}

TEST_F(ComboTest, AnEmptyListQueryLeavesOnlyTheAllValuesEntrySelected)
{
    propietario->strConsulta = "VACIA";
    auto objCombo = combo();
    objCombo->CargarValores();
    ASSERT_EQ(objCombo->colValores->count(), 1);
    objCombo->CargarComboBox(&cbo);
    EXPECT_EQ(items(cbo), QStringList{"(Todos)"});
    // With no filter on the code column, the all-values entry is the selected one.
    EXPECT_EQ(cbo.currentIndex(), 0);
    // The tooltip is the text of the description column, not the combo's own "Código".
    EXPECT_EQ(cbo.toolTip(), "Descripción");

    combo("N")->CargarValores();
    auto sinTodos = combo("N");
    sinTodos->CargarValores();
    EXPECT_EQ(sinTodos->colValores->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ComboTest, ACodeWithTwoDescriptionsGivesTwoItemsAndTheLaterIsSelected)
{
    auto objCombo = combo();
    objCombo->CargarValores();
    codigo->strValorSeleccion = "AB";
    objCombo->CargarComboBox(&cbo);
    EXPECT_EQ(items(cbo), QStringList({"(Todos)", "Alfa", "Alfa bis", "Delta"}));
    // Both items 1 and 2 carry the code AB; the later match wins.
    EXPECT_EQ(cbo.currentIndex(), 2);

    // Trimmed and upper-cased on both sides.
    codigo->strValorSeleccion = "cd ";
    objCombo->CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentIndex(), 3);

    // No match: nothing selected, the filter stays.
    codigo->strValorSeleccion = "ZZ";
    objCombo->CargarComboBox(&cbo);
    // Filling the same box again replaces its items and does not add to them.
    EXPECT_EQ(cbo.count(), 4);
    EXPECT_EQ(cbo.currentIndex(), -1);
    EXPECT_EQ(codigo->strValorSeleccion, "ZZ");
    EXPECT_TRUE(boxes->calls().empty());

    // The Basque descriptions come from the Basque field.
    propietario->strIdioma = "E";
    // The manager's language chooses the description field and the message manager's chooses the
    // all-values text, so both are switched. The values are then queried again, since colValores
    // still holds the Spanish descriptions.
    propietario->objGestorMensajes->strIdioma = "E";
    objCombo->CargarValores();
    objCombo->CargarComboBox(&cbo);
    EXPECT_EQ(items(cbo), QStringList({"(Guztiak)", "Alfa bis eus", "Alfa eus", "Delta eus"}));
}

// Index 0 is the all-values entry, 1 and 2 are AB and 3 is CD. Both -1 and 0 clear the filter
// without a box.
TEST_F(ComboTest, APickSetsTheCodeColumnsFilter)
{
    auto objCombo = combo();
    objCombo->CargarValores();
    objCombo->lngValorSeleccionado(3);
    EXPECT_EQ(codigo->strValorSeleccion, "CD");
    objCombo->lngValorSeleccionado(1);
    EXPECT_EQ(codigo->strValorSeleccion, "AB");
    objCombo->lngValorSeleccionado(-1);
    EXPECT_EQ(codigo->strValorSeleccion, "");
    codigo->strValorSeleccion = "AB";
    objCombo->lngValorSeleccionado(0);  // the all-values entry
    EXPECT_EQ(codigo->strValorSeleccion, "");
    EXPECT_TRUE(boxes->calls().empty());

    codigo->strValorSeleccion = "AB";
    // With four entries, index 4 is one past the end: the filter is cleared and a box is shown.
    // 2147483647 is the largest 32-bit integer, where adding 1 to get a position counted from one
    // would overflow.
    objCombo->lngValorSeleccionado(4);
    EXPECT_EQ(codigo->strValorSeleccion, "");
    objCombo->lngValorSeleccionado(2147483647);
    EXPECT_EQ(boxes->titles(), QStringList(2, "Property let Valor Seleccionado"));

    // Without the all-values entry the indices move down by one, so 0 is already the first code.
    auto sinTodos = combo("N");
    sinTodos->CargarValores();
    sinTodos->lngValorSeleccionado(0);
    EXPECT_EQ(codigo->strValorSeleccion, "AB");
}

// The query reports its own failure once, and the combo adds no second box.
TEST_F(ComboTest, AFailingQueryKeepsItsBoxAndTheAllValuesEntryStillComes)
{
    propietario->strConsulta = "NO_EXISTE";
    auto objCombo = combo();
    objCombo->CargarValores();
    EXPECT_EQ(boxes->titles(), QStringList{"Consulta Base Datos"});
    EXPECT_EQ(objCombo->colValores->count(), 1);
}

TEST_F(ComboTest, AMissingAllValuesTextShowsTheMessageBoxAndAnEmptyItem)
{
    propietario->objGestorMensajes->colMensajes->clear();
    auto objCombo = combo();
    objCombo->CargarValores();
    objCombo->CargarComboBox(&cbo);
    EXPECT_EQ(items(cbo).first(), "");
    EXPECT_EQ(boxes->prompts(), QStringList{"No se pudo encontrar el mensaje '(TODOS)' en el idioma 'C'."});
    EXPECT_EQ(cbo.count(), 4);
}

TEST_F(ComboTest, AManagerWithoutMessagesGivesTheBoxAndTheOtherItems)
{
    auto objCombo = combo();
    objCombo->CargarValores();
    // Taken away between the two steps: the values are already there, and just the text of the
    // all-values entry cannot be fetched. That item is left out and the others are still added.
    propietario->objGestorMensajes.reset();
    objCombo->CargarComboBox(&cbo);
    QStringList textos = items(cbo);
    // Three items do not trigger the ordering in items(), so they are sorted here.
    textos.sort();
    EXPECT_EQ(textos, QStringList({"Alfa", "Alfa bis", "Delta"}));
    EXPECT_EQ(boxes->titles(), QStringList{"Cargar Combo Box"});
}

TEST_F(ComboTest, ANumericCodeColumnFiltersAsANumber)
{
    auto fila = rt::Collection::create();
    // ORDEN is left out of this row and the load still succeeds.
    for (const auto& [clave, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"NOMBRE", "N"}, {"DES_CAS", "N"}, {"DES_EUS", "N"}, {"CAMPO_CODIGO", "NUM"},
             {"CAMPO_DESCRIPCION", "DES"}, {"OPCION_TODOS", "S"}, {"ANCHURA", "0"}})
        fila->add(QString(valor), clave);
    clsComboConsulta objCombo;
    objCombo.objGesPresentacion = propietario;
    ASSERT_TRUE(objCombo.booCargar(fila));
    objCombo.CargarValores();
    // colValores includes the all-values entry and item indices start at 0, so count minus one is
    // the last item. Codes come in ascending order, which makes it 2.
    objCombo.lngValorSeleccionado(objCombo.colValores->count() - 1);
    EXPECT_EQ(objCombo.objCampoCodigo->strValorSQL(), "2");
}

}  // namespace
