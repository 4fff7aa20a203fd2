/*
 * Groups are added to a clsArbolErrores under a key, errors are then filed under those groups, and
 * empty groups can be pruned at the end. The groups sit in one flat collection, and the tree
 * exists only through each group's parent key and its list of child keys. A parent therefore has
 * to be added before its children, and a group before its errors. One counter limits the errors of
 * the whole tree until Inicializar resets it. Failures show up as message boxes, which the fixture
 * records.
 */
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "clsGrupoErrores.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds one error as a list of texts without keys; a list shorter than three is completed when it
// is added.
rt::CollectionPtr item(const QStringList& textos)
{
    auto colError = rt::Collection::create();
    for (const QString& texto : textos)
        colError->add(texto);
    return colError;
}

// Lists the keys in collection order, counting from 1, so a test can check both which groups
// remain and their order.
QStringList claves(const clsArbolErrores& arbol)
{
    QStringList lista;
    for (int i = 1; i <= arbol.colErrores->count(); ++i)
        lista << arbol.colErrores->keyAt(i);
    return lista;
}

class ArbolTest : public ::testing::Test {
protected:
    std::shared_ptr<clsGrupoErrores> grupo(const QString& clave) const
    {
        return arbol.colErrores->object<clsGrupoErrores>(clave);
    }

    rt::ScopedMsgBoxRecorder boxes;
    clsArbolErrores arbol;
};

TEST_F(ArbolTest, KeysAreStoredTrimmedAndUpperCasedAndFoundInAnyCaseButNotWithBlanks)
{
    arbol.AgregarGrupo("J12345678 Urkiola", " k_1 ", "", true, "INFORMATIVO");
    ASSERT_EQ(claves(arbol), QStringList{"K_1"});
    EXPECT_EQ(grupo("K_1")->strClave, "K_1");
    EXPECT_EQ(grupo("K_1")->strDescripcion, "J12345678 Urkiola");
    EXPECT_TRUE(grupo("K_1")->booDesplegado);
    EXPECT_TRUE(arbol.booAgregarError("k_1", "Falta el NIF", "NIF", ""));
    // Searching ignores case but does not trim, so " K_1" misses the group stored as "K_1". The
    // failed call is not counted, and lngNumErrores stays at 1.
    EXPECT_FALSE(arbol.booAgregarError(" K_1", "Falta el NIF", "NIF", ""));
    EXPECT_EQ(boxes->prompts(), QStringList{"No existe el grupo de errores ' K_1'"});
    EXPECT_EQ(boxes->calls()[0].icon(), 0);
    EXPECT_EQ(arbol.lngNumErrores, 1);

    boxes->clear();
    // A duplicate key is reported and the first group is kept unchanged.
    arbol.AgregarGrupo("Otro", "K_1", "", false, "GRUPO");
    EXPECT_EQ(boxes->prompts(), QStringList{"Ya existe un grupo de errores con la clave 'K_1'"});
    EXPECT_EQ(boxes->calls()[0].icon(), 0);
    EXPECT_EQ(grupo("K_1")->strDescripcion, "J12345678 Urkiola");
}

TEST_F(ArbolTest, ChildrenAreListedByTheirParentAndOrphansAndSelfParentsStayUnattached)
{
    arbol.AgregarGrupo("Raíz", "K_1", "", true, "GRUPO");
    // The parent key, unlike the key of an error, is trimmed before the search, so " k_1" finds
    // K_1.
    arbol.AgregarGrupo("Hijo", "K_2", " k_1", true, "ERROR");
    arbol.AgregarGrupo("Huérfano", "K_3", "K_9", true, "ERROR");
    // Naming itself as parent is treated as an unknown parent. The group is still added but never
    // becomes its own child, which would make a recursive count endless.
    arbol.AgregarGrupo("Él mismo", "K_4", "k_4", true, "ERROR");
    EXPECT_EQ(claves(arbol), QStringList({"K_1", "K_2", "K_3", "K_4"}));
    EXPECT_EQ(grupo("K_1")->colHijos->count(), 1);
    // The child list holds keys, not groups, which is why lngNumeroErrores needs the full
    // collection to reach the children.
    EXPECT_EQ(rt::CStr(grupo("K_1")->colHijos->item("K_2")), "K_2");
    EXPECT_EQ(grupo("K_3")->strClavePadre, "K_9");
    EXPECT_EQ(grupo("K_4")->colHijos->count(), 0);
    EXPECT_EQ(boxes->prompts(),
              QStringList({"No se encuentra el grupo padre 'K_9'.", "No se encuentra el grupo padre 'k_4'."}));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);

    arbol.booAgregarError("K_4", "e", "", "");
    EXPECT_EQ(grupo("K_4")->lngNumeroErrores(arbol.colErrores), 1);
    arbol.booAgregarError("K_2", "e", "", "");
    // K_1 has no error of its own; the 1 comes from its child K_2.
    EXPECT_EQ(grupo("K_1")->lngNumeroErrores(arbol.colErrores), 1);
}

TEST_F(ArbolTest, TheLimitAcceptsThe500thErrorAndDropsTheRestUntilInicializar)
{
    arbol.AgregarGrupo("G", "K_1", "", true, "INFORMATIVO");
    auto colItems = rt::Collection::create();
    // Two more than the limit in force: errors 1 to 500 are stored, 501 and 502 are dropped.
    for (int i = 1; i <= 502; ++i)
        colItems->add(item({QString("Error %1").arg(i)}));
    arbol.AgregarColeccionErrores("K_1", colItems);
    EXPECT_EQ(arbol.lngNumErrores, 500);
    EXPECT_EQ(grupo("K_1")->colErrores->count(), 500);
    EXPECT_EQ(rt::CStr(grupo("K_1")->colErrores->item(500).as<rt::Collection>()->item(1)), "Error 500");
    EXPECT_TRUE(arbol.booDemasiadosErrores);
    // True means that nothing failed, not that the error was stored.
    EXPECT_TRUE(arbol.booAgregarError("NO_EXISTE", "e", "", ""));  // full: dropped before the lookup
    EXPECT_TRUE(boxes->calls().empty());
    // Every item was completed, the dropped ones too.
    EXPECT_EQ(colItems->item(502).as<rt::Collection>()->count(), 3);

    arbol.lngNumeroMaximoErrores = 2;
    arbol.strModelo("110");
    arbol.Inicializar();
    EXPECT_EQ(arbol.lngNumErrores, 0);
    EXPECT_FALSE(arbol.booDemasiadosErrores);
    EXPECT_EQ(arbol.colErrores->count(), 0);
    // Inicializar clears groups, counter and flag but keeps the limit that was set. With a limit
    // of 2, the third error below is dropped and the call still returns true.
    EXPECT_EQ(arbol.lngNumeroMaximoErrores, 2);
    arbol.AgregarGrupo("G", "K_1", "", true, "INFORMATIVO");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(arbol.booAgregarError("K_1", "e", "", ""));
    EXPECT_EQ(arbol.lngNumErrores, 2);
    EXPECT_TRUE(arbol.booDemasiadosErrores);
}

TEST_F(ArbolTest, ItemsArePaddedToThreeTextsAndAnUnknownGroupStopsTheList)
{
    arbol.AgregarGrupo("G", "K_1", "", true, "INFORMATIVO");
    auto uno = item({" Falta el nombre "});
    auto cuatro = item({"m", "c", "v", "sobra"});
    auto colItems = rt::Collection::create();
    colItems->add(uno);
    colItems->add(cuatro);
    arbol.AgregarColeccionErrores("K_1", colItems);
    // The padding is done on the caller's own list, so uno grows from 1 text to 3.
    ASSERT_EQ(uno->count(), 3);
    EXPECT_EQ(rt::CStr(uno->item(3)), "");
    // The stored error is a separate list of three trimmed texts: the fourth text stays in the
    // caller's list but is not stored.
    EXPECT_EQ(cuatro->count(), 4);
    const auto errores = grupo("K_1")->colErrores;
    ASSERT_EQ(errores->count(), 2);
    EXPECT_EQ(rt::CStr(errores->item(1).as<rt::Collection>()->item(1)), "Falta el nombre");
    EXPECT_EQ(errores->item(2).as<rt::Collection>()->count(), 3);

    arbol.AgregarColeccionErrores("K_9", colItems);
    // Two items were passed but only one box appears, because the first failure ends the loop.
    EXPECT_EQ(boxes->prompts(), QStringList{"No existe el grupo de errores 'K_9'"});

    boxes->clear();
    auto mezclados = rt::Collection::create();
    mezclados->add(item({"bien"}));
    // A plain text in place of a list raises an error that is reported in a box. The item before
    // it stays, giving 2 + 1 = 3 errors, and the one after it is never reached.
    mezclados->add(QString("no es una colección"));
    mezclados->add(item({"no llega"}));
    arbol.AgregarColeccionErrores("K_1", mezclados);
    EXPECT_EQ(boxes->titles(), QStringList{"AgregarColeccionErrores"});
    EXPECT_EQ(errores->count(), 3);
}

TEST_F(ArbolTest, EmptyGroupsGoPassByPassAndAGroupWithAnErrorBelowStays)
{
    auto mensajes = std::make_shared<clsGesMSG>();
    // A > B > C, all empty; D > E, E with an error; F empty at the top.
    arbol.AgregarGrupo("A", "A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "B", "A", true, "GRUPO");
    arbol.AgregarGrupo("C", "C", "B", true, "GRUPO");
    arbol.AgregarGrupo("D", "D", "", true, "GRUPO");
    arbol.AgregarGrupo("E", "E", "D", true, "ERROR");
    arbol.AgregarGrupo("F", "F", "", true, "GRUPO");
    arbol.booAgregarError("E", "e", "", "");
    boxes->clear();
    // Each code gets a text under both "C" and "E", so a lookup in either language finds one.
    for (const char* codigo : {"M_CANCELAR", "M_GENERANDO_INFORME", "M_ESPERE"}) {
        auto textos = rt::Collection::create();
        textos->add(QString(codigo), "C");
        textos->add(QString(codigo), "E");
        mensajes->colMensajes->add(textos, codigo);
    }
    EXPECT_TRUE(arbol.EliminarNodosVacios(mensajes).isEmpty());
    // A group goes only once it has neither errors nor children: C and F in the first pass, B in
    // the second, A in the third. D has no error of its own but stays because of the one in E.
    EXPECT_EQ(claves(arbol), QStringList({"D", "E"}));
    EXPECT_EQ(grupo("D")->colHijos->count(), 1);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(ArbolTest, AnEmptyOrphanFailsThePassWhichStillEndsAndNoFurtherPassStarts)
{
    arbol.AgregarGrupo("A", "A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "B", "A", true, "GRUPO");
    arbol.AgregarGrupo("Huérfano", "H", "NADIE", true, "GRUPO");
    // Adding the orphan already reported its missing parent; clearing that box leaves just those
    // from the pruning to be counted.
    boxes->clear();
    // The messages object may be null. Detaching H from a parent that does not exist fails and is
    // reported once, yet H itself is removed.
    arbol.EliminarNodosVacios(nullptr);
    // The first pass removed B and the orphan; A, left empty, waits for a pass that never came.
    EXPECT_EQ(claves(arbol), QStringList{"A"});
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Eliminar Nodos Vacios");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

}  // namespace
