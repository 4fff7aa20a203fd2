/*
 * Exercises the list control from two sides, with message boxes going to a recorder so that a test
 * can assert that none appeared. The first group builds a temporary database, hands it to the
 * control and calls ConfigurarLista, then checks how definition rows become columns, captions,
 * criterion texts and row values. The second group needs no database: it places the control on a
 * host form and checks geometry, language, enabling, forwarded events and saved settings.
 * Positions there are in twips, 15 to a pixel in the values checked here.
 */
#include "clsControlLista.h"
#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"
#include "Control.h"
#include "FormControls.h"
#include "ZRG_FINI.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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

// Members are destroyed in reverse order of declaration, so the control goes first, while its
// temporary folder and the box recorder still exist. Keep the control last.
class CtrlLista : public ::testing::Test {
protected:
    // The database and the INI path have to be set before a test calls ConfigurarLista. Both files
    // live in the temporary folder, so settings saved by one test cannot reach another.
    void SetUp() override
    {
        const QString ruta = carpeta.filePath("RALVOR07.MDB");
        dao::Engine::instance().createDatabase(ruta, QString::fromUtf8(Fixture));
        lista.setBDRead(dao::Engine::instance().openDatabase(ruta, false, true));
        lista.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    }
    // Looks a column up by its source field (dgOrigenDato), not by its caption. The lookup ignores
    // case, as the test with "c050_porc" shows.
    std::shared_ptr<clsControlLista> columna(const QString& campo) const
    {
        return lista.Definicion()->item(campo).as<clsControlLista>();
    }

    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    ctrlLista lista;
};

TEST_F(CtrlLista, TheDefinitionGivesTheColumnsTheirWidthsAlignmentAndKeys)
{
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_TRUE(cajas->calls().empty());
    const auto definicion = lista.Definicion();
    ASSERT_EQ(definicion->count(), 5);
    // The rows were inserted with positions 3, 1, 2, 4, 5, so finding the NIF first shows that
    // dgPosicion sets the order, not the order of insertion.
    EXPECT_EQ(definicion->keyAt(1), "C010_NIF");
    EXPECT_EQ(columna("C010_NIF")->intIndex(), 1);
    EXPECT_EQ(columna("c050_porc")->intIndex(), 5);
    // The key mark counts in either case: the NIF has "x" and the name "X". Being a key does not
    // depend on being shown, since one has width 0 and the other -1.
    EXPECT_TRUE(columna("C010_NIF")->booEsClave());
    EXPECT_TRUE(columna("C020_NOMBRE")->booEsClave());
    EXPECT_EQ(lista.colClaves()->count(), 2);
    EXPECT_EQ(lista.colClaves()->item(2).toString(), "C020_NOMBRE");
    // A negative maximum length (-5) is read as 0, and so is a NULL width. The percentage column
    // is therefore a hidden one, not one left out like the name with its -1.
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
    // 1500 twips at 15 to the pixel make 100 pixels. The record number's column exists in the tree
    // but with no width, so the user does not see it.
    EXPECT_EQ(vista->header()->sectionSize(0), 100);
    EXPECT_EQ(vista->header()->sectionSize(2), 0);
    // Four definition columns (the name, with -1, has no entry) plus the record number's make 5,
    // although the tree itself holds only 3.
    EXPECT_EQ(lista.listView().colColumnas()->count(), 5);
    EXPECT_EQ(lista.strNombreLista(), "LST01_ITEM");

    // The collection receives captions, not field names, and only those of columns with a width
    // above 0.
    rt::Collection visibles;
    EXPECT_TRUE(lista.booObtenerCamposVisibles(visibles));
    ASSERT_EQ(visibles.count(), 2);
    EXPECT_EQ(visibles.item(1).toString(), "Importe");
}

TEST_F(CtrlLista, CaptionsComeInTheLanguageSetBefore)
{
    // "X" names no known language: Idioma gives it back as set, yet the captions stay in the
    // Basque chosen just before.
    lista.setIdioma("eus");
    lista.setIdioma("X");
    EXPECT_EQ(lista.Idioma(), "X");
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_EQ(columna("C040_FECHA")->strEtiqueta(), "Data");
    EXPECT_EQ(lista.lsvLista()->headerItem()->text(0), "Zenbatekoa");
}

TEST_F(CtrlLista, KindsAlignmentsAndCriterionValues)
{
    lista.ConfigurarLista("LST01_ITEM");
    // Only a capital "I" or "D" gives 0 or 1; other texts, the small "d" and the empty one among
    // them, fall to 2.
    EXPECT_EQ(ctrlLista::lngAlinearColumna("I"), 0);
    EXPECT_EQ(ctrlLista::lngAlinearColumna("D"), 1);
    EXPECT_EQ(ctrlLista::lngAlinearColumna("d"), 2);
    EXPECT_EQ(ctrlLista::lngAlinearColumna(""), 2);
    // The kind follows from dgTipoDato: FE gives 2, IMP 3, PR2 4 and TXT 0. An unknown field also
    // gives 0, so 0 alone does not prove that the field exists.
    EXPECT_EQ(lista.booTipo("C040_FECHA"), 2);
    EXPECT_EQ(lista.booTipo("C030_IMPORTE"), 3);
    EXPECT_EQ(lista.booTipo("C050_PORC"), 4);
    EXPECT_EQ(lista.booTipo("C010_NIF"), 0);
    EXPECT_EQ(lista.booTipo("c010_nif"), 0);
    EXPECT_EQ(lista.booTipo("NADA"), 0);
    // A text is quoted with its inner apostrophe doubled, a date goes between # signs, and an
    // amount comes back as typed, decimal comma included.
    EXPECT_EQ(lista.ValidarTipo("C010_NIF", "O'Brien"), "'O''Brien'");
    EXPECT_EQ(lista.ValidarTipo("C040_FECHA", "26/12/2008"), "#26/12/2008#");
    EXPECT_EQ(lista.ValidarTipo("C030_IMPORTE", "12,5"), "12,5");
    EXPECT_EQ(lista.ValidarTipo("C050_PORC", "3"), "");
}

TEST_F(CtrlLista, TheListNameIsAValueAndABadTableNameIsRefused)
{
    // The name is stored with a single apostrophe (doubled only in the SQL literal above), so
    // finding its one row shows that the name reaches the query as a value.
    lista.ConfigurarLista("O'Brien");
    EXPECT_TRUE(cajas->calls().empty());
    ASSERT_EQ(lista.Definicion()->count(), 1);
    EXPECT_EQ(lista.lsvLista()->headerItem()->text(0), "Comilla");

    // No rows: only the record number's column.
    ctrlLista vacia;
    vacia.setBDRead(dao::Engine::instance().openDatabase(carpeta.filePath("RALVOR07.MDB"), false, true));
    vacia.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    vacia.ConfigurarLista("NO_EXISTE");
    EXPECT_EQ(vacia.Definicion()->count(), 0);
    EXPECT_EQ(vacia.lsvLista()->columnCount(), 1);
    EXPECT_TRUE(cajas->calls().empty());

    // One name that would close a bracketed identifier and append a statement, one with an
    // apostrophe, and one well formed but absent. Each must leave the definition empty.
    for (const char* tabla : {"DefGListas]; DROP TABLE DefGListas; --", "Def'GListas", "NoHay"}) {
        cajas->calls();
        ctrlLista mala;
        mala.setBDRead(dao::Engine::instance().openDatabase(carpeta.filePath("RALVOR07.MDB"), false, true));
        mala.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
        mala.ConfigurarLista("LST01_ITEM", tabla);
        EXPECT_EQ(mala.Definicion()->count(), 0) << tabla;
    }
    // Each gives the engine's message, then the configuration's.
    ASSERT_EQ(cajas->calls().size(), 6u);
    EXPECT_EQ(cajas->calls()[1].prompt, "Error en la configuración de la lista: LST01_ITEM");
    // The definition table is still there after the refused names, and configuring the same
    // control again replaces its single "O'Brien" column: 5, not 6.
    lista.ConfigurarLista("LST01_ITEM");
    EXPECT_EQ(lista.Definicion()->count(), 5);
}

TEST_F(CtrlLista, RowValuesStayWithTheirOwnColumns)
{
    lista.ConfigurarLista("LST01_ITEM");
    // A row as the query gives it: every field, the column without an entry included.
    auto fila = rt::Collection::create();
    // Fields are added in an order unlike the definition's, so the values can only be matched by
    // key. K_CLAVE carries the record number.
    fila->add(QStringLiteral("1.234,00"), "C030_IMPORTE");
    fila->add(QStringLiteral("11111111H"), "C010_NIF");
    fila->add(QStringLiteral("Ibáñez"), "C020_NOMBRE");
    fila->add(QStringLiteral("01/02/2008"), "C040_FECHA");
    fila->add(QStringLiteral("21"), "C050_PORC");
    fila->add(std::int32_t(7), "K_CLAVE");
    const auto valores = lista.colValoresLista(*fila);
    // The name, with width -1, drops out and the record number goes last: NIF, amount, date,
    // percentage, 7. Hidden columns keep their value, otherwise the later ones would shift.
    ASSERT_EQ(valores->count(), 5);
    EXPECT_EQ(valores->item(1).toString(), "11111111H");
    EXPECT_EQ(valores->item(2).toString(), "1.234,00");
    EXPECT_EQ(valores->item(5).toLong(), 7);
    EXPECT_TRUE(lista.listView().booAgregarFila(*valores, "K7", "", false, "", false));
    // The tree shows only values 2, 3 and 5 of that collection, because the NIF and the percentage
    // are hidden.
    const QTreeWidgetItem* elemento = lista.lsvLista()->topLevelItem(0);
    EXPECT_EQ(elemento->text(0), "1.234,00");
    EXPECT_EQ(elemento->text(1), "01/02/2008");
    // The record number lands in "CLAVE", the column a row click reads.
    EXPECT_EQ(elemento->text(2), "7");
    EXPECT_TRUE(cajas->calls().empty());
}

// The control as the declarant list places it, on a host form with its buttons.
class Superficie : public ::testing::Test {
protected:
    // Three buttons share one object name and differ only in their index property, like a control
    // array. The form is the list's parent and so its owner; the raw pointer must not be deleted
    // except by a test that ends the control itself.
    void SetUp() override
    {
        for (int i : {1, 2, 3}) {
            auto* boton = new QPushButton(&formulario);
            boton->setObjectName("CMD");
            boton->setProperty(forms::IndexProperty, i);
        }
        lista = new ctrlLista(&formulario);
        lista->setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    }
    QWidget* hijo(const char* nombre) const { return lista->findChild<QWidget*>(nombre); }
    QRect caja(const char* nombre) const { return lista->cajaTwips(hijo(nombre)); }

    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    QWidget formulario;
    ctrlLista* lista = nullptr;
};

TEST_F(Superficie, TheConstituentControlsStandAtTheirDesignPlaces)
{
    EXPECT_EQ(lista->lngAnchoControl(), 5610);
    EXPECT_EQ(lista->lngAltoControl(), 2970);
    EXPECT_EQ(caja("lsvLista"), QRect(30, 330, 5535, 2235));
    EXPECT_EQ(caja("cmdImprimirLista"), QRect(5115, 15, 405, 315));
    EXPECT_EQ(caja("txtPag"), QRect(1424, 45, 1260, 285));
    EXPECT_EQ(caja("cmdUltimo"), QRect(3510, 45, 540, 285));
    EXPECT_EQ(lista->lngPosicionBoton("ORDENAR"), 4605);
    const auto etiqueta = forms::findControl(lista, "lblNReg", 0);
    EXPECT_EQ(etiqueta.caption(), "Núm. Registros:");
}

TEST_F(Superficie, TheDeclarantListsDesignGivesItsListHeight)
{
    // Property names are accepted in small letters but written back in mixed case. The height left
    // for the list is 4905 - 705 - 30 = 4170, the same as the design value read here.
    lista->LeerPropiedades({{"widthlista", 7215}, {"heightlista", 4170}, {"filaspagina", 18}});
    lista->Redimensionar(7215, 4905);
    EXPECT_EQ(lista->HeightLista(), 4905 - (390 + 315) - 30);
    EXPECT_EQ(lista->WidthLista(), 7215);
    EXPECT_EQ(caja("lsvLista").width(), 7215);
    EXPECT_EQ(caja("fraBotonera").top(), 330 + 4170 + 30);
    EXPECT_EQ(caja("fraBotonera").left(), 1568);  // (30 + 7215) / 2 - 4110 / 2, rounded
    EXPECT_EQ(lista->EscribirPropiedades(),
              QVariantMap({{"WidthLista", 7215}, {"HeightLista", 4170}, {"FilasPagina", 18}}));
    // A resize that keeps the height leaves the list height alone.
    lista->setHeightLista(3000);
    lista->Redimensionar(7215, 4905);
    EXPECT_EQ(lista->HeightLista(), 3000);
}

TEST_F(Superficie, AWiderListMovesTheToolButtonsAndTheirSlots)
{
    // The first call sets the width the list already has, as a baseline. The tools then move by
    // the full 500 added: 4095 to 4595, and 5115 to 5615.
    lista->setWidthLista(5535);
    EXPECT_EQ(caja("cmdBuscar").left(), 4095);
    lista->setWidthLista(5535 + 500);
    EXPECT_EQ(caja("cmdBuscar").left(), 4595);
    EXPECT_EQ(caja("cmdImprimirLista").left(), 5615);
    EXPECT_EQ(lista->lngPosicionBoton("IMPRIMIR"), 5615);
}

TEST_F(Superficie, HiddenToolButtonsLeaveTheShownOnesRightAligned)
{
    // lngPosicionBoton names a slot, not where that button now stands. With two tools hidden, the
    // search button takes the rightmost slot; as the others return it moves left again, and the
    // order search, sort, print is kept.
    lista->setVisibleOrdenar(false);
    lista->setVisibleImprimir(false);
    EXPECT_EQ(caja("cmdBuscar").left(), lista->lngPosicionBoton("IMPRIMIR"));
    lista->setVisibleImprimir(true);
    EXPECT_EQ(caja("cmdImprimirLista").left(), lista->lngPosicionBoton("IMPRIMIR"));
    EXPECT_EQ(caja("cmdBuscar").left(), lista->lngPosicionBoton("ORDENAR"));
    lista->setVisibleOrdenar(true);
    EXPECT_EQ(caja("cmdBuscar").left(), lista->lngPosicionBoton("BUSCAR"));
    EXPECT_EQ(caja("cmdOrden").left(), lista->lngPosicionBoton("ORDENAR"));
}

TEST_F(Superficie, TheTopRowCollapsesOnceAndComesBackTallerBy100)
{
    const int alto = lista->lngAltoControl();
    // The row is also shared by the record count, so hiding the three tools alone changes no
    // height. Only when the fourth goes do the 315 twips disappear.
    lista->setVisibleBuscar(false);
    lista->setVisibleOrdenar(false);
    lista->setVisibleImprimir(false);
    EXPECT_EQ(lista->lngAltoControl(), alto);
    lista->setVisibleNReg(false);
    EXPECT_EQ(lista->lngAltoControl(), alto - 315);
    EXPECT_EQ(caja("lsvLista").top(), 330 - 315);
    // Hiding what is already hidden must not take the 315 off a second time.
    lista->setVisibleNReg(false);
    EXPECT_EQ(lista->lngAltoControl(), alto - 315);
    // One tool is enough to bring the row back. The height grows by 415, from alto - 315 to alto +
    // 100, while the list's top returns exactly to 330.
    lista->setVisibleImprimir(true);
    EXPECT_EQ(lista->lngAltoControl(), alto + 100);
    EXPECT_EQ(caja("lsvLista").top(), 330);

    // A control not higher than the buttons keeps its height.
    ctrlLista baja;
    // 300 is less than the row's 315, so collapsing would leave a negative height.
    baja.Redimensionar(5610, 300);
    for (auto setter : {&ctrlLista::setVisibleBuscar, &ctrlLista::setVisibleOrdenar, &ctrlLista::setVisibleImprimir,
                        &ctrlLista::setVisibleNReg})
        (baja.*setter)(false);
    EXPECT_EQ(baja.lngAltoControl(), 300);
}

TEST_F(Superficie, TheLanguageSwitchesTheTexts)
{
    for (const char* idioma : {"e", "Eus", "E"}) {
        // Going back to "C" first makes each spelling do the switch itself; otherwise the Basque
        // left by the previous round would satisfy the check.
        lista->setIdioma("C");
        lista->setIdioma(idioma);
        EXPECT_EQ(forms::findControl(lista, "lblNReg", 0).caption(), "Erregistro kop.:") << idioma;
    }
    lista->setIdioma("x");
    EXPECT_EQ(lista->Idioma(), "x");
    EXPECT_EQ(lista->strTexto(119), "Datuak inprimatuko dituzu. Ziur al zaude?");
    lista->setIdioma("cas");
    EXPECT_EQ(lista->strTexto(122), "Modelo");
    EXPECT_EQ(lista->strTexto(101), "Núm. Registros:");
}

TEST_F(Superficie, TheEmptyStateDisablesTheDependentControlsAndTakesThePagersRoom)
{
    // Dependents are registered by name and index and belong to the host form, so the control
    // needs that form to find them. NO_HAY matches nothing there and must pass without a box.
    lista->setObjFormulario(&formulario);
    lista->AddControlDependiente("CMD", 1);
    lista->AddControlDependiente("NO_HAY", 4);
    lista->AddControlDependiente("CMD", 3);
    const int alto = lista->HeightLista();
    // Called twice on purpose: the pager's 390 twips are added once, and the two later enabling
    // calls take them away once.
    lista->DeshabilitarControlLista();
    lista->DeshabilitarControlLista();
    EXPECT_EQ(lista->HeightLista(), alto + 390);
    EXPECT_FALSE(forms::findControl(&formulario, "CMD", 1).enabled());
    // Button 2 was never registered, so it stays enabled although it shares its name with the
    // other two.
    EXPECT_TRUE(forms::findControl(&formulario, "CMD", 2).enabled());
    EXPECT_FALSE(forms::findControl(&formulario, "CMD", 3).enabled());
    EXPECT_FALSE(hijo("cmdBuscar")->isEnabled());
    // isHidden is the right question here: the form is never shown, so isVisible would be false in
    // either state.
    EXPECT_TRUE(hijo("fraBotonera")->isHidden());
    lista->HabilitarControlLista();
    lista->HabilitarControlLista();
    EXPECT_EQ(lista->HeightLista(), alto);
    EXPECT_TRUE(forms::findControl(&formulario, "CMD", 3).enabled());
    EXPECT_TRUE(hijo("cmdOrden")->isEnabled());
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_FALSE(lista->booHayRegistros());
    EXPECT_FALSE(ctrlLista::booFilaConDatos(nullptr));
    EXPECT_FALSE(ctrlLista::booFilaConDatos(rt::Collection::create()));
}

TEST_F(Superficie, TheListViewsMouseAndKeyEventsReachTheHost)
{
    QSignalSpy bajadas(lista, &ctrlLista::MouseDown);
    QSignalSpy teclas(lista, &ctrlLista::KeyDown);
    QStringList recibidas;
    // KeyPress passes the code by reference, so a host can cancel a character by setting it to 0.
    // The connection has to run directly for the change to reach the sender.
    QObject::connect(lista, &ctrlLista::KeyPress, lista, [&](int& ascii) {
        recibidas.append(QString::number(ascii));
        if (ascii == 'x')
            ascii = 0;
    });
    // Right button gives 2 and Shift gives 1. The point is converted to twips: 10 * 15 = 150 and 4
    // * 15 = 60.
    QTest::mousePress(lista->lsvLista()->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
    ASSERT_EQ(bajadas.count(), 1);
    EXPECT_EQ(bajadas[0][0].toInt(), 2);
    EXPECT_EQ(bajadas[0][1].toInt(), 1);
    EXPECT_EQ(bajadas[0][2].toFloat(), 150);
    EXPECT_EQ(bajadas[0][3].toFloat(), 60);
    QTest::keyClick(lista->lsvLista(), Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(lista->lsvLista(), 'x');
    QTest::keyClick(lista->lsvLista(), Qt::Key_Return);
    // The control key comes first, on its own.
    ASSERT_EQ(teclas.count(), 4);
    EXPECT_EQ(teclas[0][0].toInt(), 17);
    EXPECT_EQ(teclas[1][0].toInt(), 113);
    EXPECT_EQ(teclas[1][1].toInt(), 2);
    // KeyDown reports the key, hence the capital 'X' (88), while KeyPress reports the character
    // 'x' (120). Control and F2 produce no KeyPress, which leaves 120 and 13.
    EXPECT_EQ(teclas[2][0].toInt(), 'X');
    EXPECT_EQ(recibidas, QStringList({"120", "13"}));
}

TEST_F(Superficie, TerminarSavesTheListViewsSettingsOnce)
{
    QTreeWidget* vista = lista->lsvLista();
    // The list's name becomes part of the INI section, "LST01_ITEM - Columna1", under which the
    // width is looked up below.
    lista->listView().strNombre = "LST01_ITEM";
    lista->listView().Conectar(vista, true, false, false);
    lista->listView().booAgregarColumna("NIF", 1500, 0, true, 0);
    QSignalSpy dobles(lista, &ctrlLista::DblClick);
    vista->addTopLevelItem(new QTreeWidgetItem(QStringList{"x"}));
    emit vista->itemDoubleClicked(vista->topLevelItem(0), 0);
    EXPECT_EQ(dobles.count(), 1);
    lista->Terminar();
    EXPECT_TRUE(lista->booTerminado());
    const QString ini = carpeta.filePath("RALVO_2007.INI");
    EXPECT_EQ(ZRG_FINI::strLeerIni(ini, "LST01_ITEM - Columna1", "Ancho", "-"), "1500");
    // With the file removed, a second save by the destructor would create it again, so its absence
    // shows that Terminar's save was the only one. Deleting the control also takes it out of the
    // form, which will not delete it again.
    QFile::remove(ini);
    delete lista;
    EXPECT_FALSE(QFile::exists(ini));
}

}  // namespace
