#include "clsGrupoErrores.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<clsGrupoErrores> grupo(const rt::CollectionPtr& arbol, const QString& clave, int errores,
                                       const QStringList& hijos = {})
{
    auto objGrupo = std::make_shared<clsGrupoErrores>();
    objGrupo->strClave = clave;
    for (int i = 0; i < errores; ++i)
        objGrupo->AgregarError("m", "c", "v");
    for (const QString& hijo : hijos)
        objGrupo->colHijos->add(hijo, hijo);
    arbol->add(objGrupo, clave);
    return objGrupo;
}

TEST(GroupImage, FollowsTheKindTrimmedAndUpperCased)
{
    const std::pair<const char*, int> casos[] = {{"ERROR", 1},   {" error ", 1}, {"Grupo", 2}, {"informativo  ", 3},
                                                 {"AVISO", 0},   {"", 0},        {"INFO", 0}};
    for (const auto& [tipo, imagen] : casos) {
        clsGrupoErrores objGrupo;
        objGrupo.strTipoGrupo = tipo;
        EXPECT_EQ(objGrupo.intImagen(), imagen) << tipo;
    }
}

TEST(GroupErrors, AreStoredTrimmed)
{
    clsGrupoErrores objGrupo;
    objGrupo.AgregarError("  Falta el NIF ", " NIF", "");
    ASSERT_EQ(objGrupo.colErrores->count(), 1);
    const auto colError = objGrupo.colErrores->item(1).as<rt::Collection>();
    ASSERT_EQ(colError->count(), 3);
    EXPECT_EQ(rt::CStr(colError->item(1)), "Falta el NIF");
    EXPECT_EQ(rt::CStr(colError->item(2)), "NIF");
    EXPECT_EQ(rt::CStr(colError->item(3)), "");
}

TEST(GroupErrors, AreCountedOverAllDescendantsAndEachGroupOnce)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto arbol = rt::Collection::create();
    auto raiz = grupo(arbol, "K_1", 1, {"K_2", "K_3"});
    grupo(arbol, "K_2", 2, {"k_4"});
    grupo(arbol, "K_3", 0);
    grupo(arbol, "K_4", 4);
    EXPECT_EQ(raiz->lngNumeroErrores(arbol), 7);
    EXPECT_TRUE(boxes->calls().empty());

    // Keys that loop back are not followed again.
    arbol->item("K_4").as<clsGrupoErrores>()->colHijos->add(QString("K_1"), "K_1");
    raiz->colHijos->add(QString("K_1"), "K_1");
    EXPECT_EQ(raiz->lngNumeroErrores(arbol), 7);

    // A child that is not in the tree counts 0 after its box; its parent goes on.
    arbol->item("K_3").as<clsGrupoErrores>()->colHijos->add(QString("K_9"), "K_9");
    EXPECT_EQ(raiz->lngNumeroErrores(arbol), 7);
    EXPECT_EQ(boxes->titles(), QStringList{"lngNumeroErrores"});
}

TEST(GroupChildren, AreRemovedByTheirKeyTrimmedAndUpperCased)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsGrupoErrores objGrupo;
    objGrupo.colHijos->add(QString("K_2"), "K_2");
    objGrupo.colHijos->add(QString("K_3"), "K_3");
    objGrupo.EliminarHijo(" k_2 ");
    EXPECT_EQ(objGrupo.colHijos->count(), 1);
    objGrupo.EliminarHijo("K_9");
    EXPECT_EQ(objGrupo.colHijos->count(), 1);
    EXPECT_EQ(boxes->titles(), QStringList{"Eliminar Hijo"});

    // A group whose child list a caller dropped reports it the same way.
    boxes->clear();
    objGrupo.colHijos.reset();
    objGrupo.EliminarHijo("K_3");
    EXPECT_EQ(boxes->titles(), QStringList{"Eliminar Hijo"});
}

}  // namespace
