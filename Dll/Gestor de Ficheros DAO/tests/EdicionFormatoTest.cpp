/*
 * Exercises adding, removing and renaming layouts through clsProcesadorFicheros, and inserting or
 * removing fields inside a layout. Each test starts from three layouts loaded through a fake
 * table, edits them, then reads names, lengths and start columns back. Message boxes go to a
 * recorder, so a refused edit is checked both by its return value and by the box it raises. Box
 * counts are exact, so the recorder has to be cleared between steps.
 */
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "ColeccionesPrueba.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using prueba::textos;

namespace {

// Members are destroyed in reverse order: the recorder first, then the processor, then the table
// it was loaded from.
class EdicionFormato : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed load is a fatal failure in SetUp, so the test body does not run on half-loaded
        // layouts.
        ASSERT_TRUE(prueba::cargar(procesador, tabla,
                                   {
                                       {.tipoReg = "A1", .orden = 1, .nombre = "X", .tipoDato = "TXT", .longitud = "2"},
                                       {.tipoReg = "A1", .orden = 2, .nombre = "Y", .tipoDato = "NE+", .longitud = "3"},
                                       {.tipoReg = "A1", .orden = 3, .nombre = "Z", .tipoDato = "TXT", .longitud = "1"},
                                       {.tipoReg = "B2", .orden = 1, .nombre = "X", .tipoDato = "TXT", .longitud = "1"},
                                       {.tipoReg = "C3", .orden = 1, .nombre = "X", .tipoDato = "TXT", .longitud = "1"},
                                   }));
    }

    // The list passed in already holds 'viejo', so the exact comparisons in the tests also show
    // that ColeccionFormato drops earlier content.
    QStringList nombres()
    {
        auto lista = prueba::lista({"viejo"});
        procesador.ColeccionFormato(lista);
        return textos(lista);
    }

    std::shared_ptr<ClsFormato> formato(const char* nombre) const
    {
        return procesador.colFormatos()->item(QString::fromLatin1(nombre)).as<ClsFormato>();
    }

    // Y has length 3, but its type NE+ makes it take 7 columns. In A1 that puts X at 1, Y at 3 and
    // Z at 3 + 7 = 10.
    std::int32_t inicio(const char* campo) const
    {
        return formato("A1")->colCampos()->item(QString::fromLatin1(campo)).as<ClsCampo>()->lngPosicionInicial(0);
    }

    // Expects exactly one box, then clears the recorder for the next step. An empty title stands
    // for the application title. The ASSERT leaves only this helper, not the calling test, and
    // skips the clear, so one wrong count also upsets the checks after it.
    void esperarCaja(const QString& texto, const QString& titulo, int icono = rt::vbInformation)
    {
        ASSERT_EQ(cajas->calls().size(), 1u) << texto.toStdString();
        EXPECT_EQ(cajas->calls()[0].prompt, texto);
        EXPECT_EQ(cajas->calls()[0].title, titulo.isEmpty() ? rt::applicationTitle() : titulo);
        EXPECT_EQ(cajas->calls()[0].icon(), icono);
        cajas->clear();
    }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(EdicionFormato, LayoutsAreAddedTrimmedAndUpperCasedAtTheEndAndRemovedByName)
{
    EXPECT_TRUE(procesador.booAgregarFormato(QStringLiteral(" nuevo ")));
    EXPECT_EQ(nombres(), QStringList({"A1", "B2", "C3", "NUEVO"}));
    // The clash is found after upper-casing: 'Nuevo' becomes NUEVO, which the first call added.
    EXPECT_FALSE(procesador.booAgregarFormato(QStringLiteral("Nuevo")));
    esperarCaja(QStringLiteral("Ya hay un formato con el mismo código"), QStringLiteral("Error del Formato"));
    // An empty name is refused without a box, unlike a duplicate.
    EXPECT_FALSE(procesador.booAgregarFormato(QString()));
    EXPECT_TRUE(cajas->calls().empty());
    // An added layout is identified after the loaded ones.
    EXPECT_EQ(procesador.strFormato(QStringLiteral("x")), QStringLiteral("A1"));

    EXPECT_TRUE(procesador.booBorrarFormato(QStringLiteral("b2")));
    EXPECT_EQ(nombres(), QStringList({"A1", "C3", "NUEVO"}));
    // B2 is already gone, and the message repeats the name as it was given, trailing blank
    // included.
    EXPECT_FALSE(procesador.booBorrarFormato(QStringLiteral("b2 ")));
    esperarCaja(QStringLiteral("No existe b2 ' en la Colección de Formatos"), QStringLiteral("Error del Formato"));
}

TEST_F(EdicionFormato, RenamedLayoutKeepsItsPlace)
{
    EXPECT_TRUE(procesador.booModificarFormato(QStringLiteral("b2"), QStringLiteral(" zz ")));
    EXPECT_EQ(nombres(), QStringList({"A1", "ZZ", "C3"}));
    EXPECT_EQ(formato("ZZ")->strNombre(), QStringLiteral("ZZ"));
    EXPECT_FALSE(procesador.colFormatos()->contains(QStringLiteral("B2")));
    EXPECT_TRUE(cajas->calls().empty());

    // Its own name in another case is a name already loaded.
    EXPECT_FALSE(procesador.booModificarFormato(QStringLiteral("ZZ"), QStringLiteral("zz")));
    // A refused rename raises two boxes: the error under the operation's title, then the reason
    // with the name as typed.
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Modificar Formato"));
    EXPECT_EQ(cajas->calls()[1].prompt, QStringLiteral("El Formato zz definido existe"));
    EXPECT_EQ(cajas->calls()[1].title, QStringLiteral("Error del Formato"));
    cajas->clear();
    // An unknown source name raises only the first of those boxes, with the text of the invalid
    // call error.
    EXPECT_FALSE(procesador.booModificarFormato(QStringLiteral("NADA"), QStringLiteral("OTRO")));
    esperarCaja(rt::errorText(rt::err::InvalidCall), QStringLiteral("Modificar Formato"));
    EXPECT_EQ(nombres(), QStringList({"A1", "ZZ", "C3"}));
}

TEST_F(EdicionFormato, PlaceholderFieldTakesNoRoomAndMovesNothing)
{
    const std::int32_t longitud = formato("A1")->lnglongitud();
    procesador.InsertarCampoVacio(QStringLiteral("a1"), QStringLiteral("X"));
    EXPECT_TRUE(cajas->calls().empty());
    // This is the layout's own collection, not a snapshot, so the count checked further down
    // follows the removal.
    const auto campos = formato("A1")->colCampos();
    EXPECT_EQ(campos->keyAt(1), QStringLiteral("CPO_KKK"));
    EXPECT_EQ(formato("A1")->intCamposVacios(), 1);
    EXPECT_EQ(formato("A1")->lnglongitud(), longitud);
    EXPECT_EQ(inicio("X"), 1);
    EXPECT_EQ(inicio("Y"), 3);

    procesador.InsertarCampoVacio(QStringLiteral("A1"), QStringLiteral("Y"));
    esperarCaja(QStringLiteral("No puede insertar dos Campos vacíos a la vez"), QStringLiteral("Agregar Vacío"));
    // An empty name removes the placeholder and leaves the three real fields.
    EXPECT_TRUE(formato("A1")->booBorrarCampo(QString()));
    EXPECT_EQ(campos->count(), 3);
    procesador.InsertarCampoVacio(QStringLiteral("A1"), QStringLiteral("NADA"));
    esperarCaja(QStringLiteral("No puede insertar dos Campos vacíos a la vez"), QStringLiteral("Agregar Vacío"));
    EXPECT_EQ(formato("A1")->intCamposVacios(), 1);

    // An unknown layout gives the error box first and then a plain one without an icon that names
    // the layout.
    procesador.InsertarCampoVacio(QStringLiteral("NADA"), QStringLiteral("X"));
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Insertar Campo Vacio"));
    EXPECT_EQ(cajas->calls()[1].prompt, QStringLiteral("No se encuentra el formato 'NADA'"));
    EXPECT_EQ(cajas->calls()[1].style, rt::vbOKOnly);
}

TEST_F(EdicionFormato, RemovedFieldShortensTheRecordAndLeavesTheOthersWhereTheyWere)
{
    // B2 holds no placeholder, so the empty name finds nothing to remove.
    EXPECT_FALSE(formato("B2")->booBorrarCampo(QString()));
    esperarCaja(QStringLiteral("No existe ' ' en la Colección de Formato"), QStringLiteral("Error del Campo"));
    EXPECT_TRUE(formato("A1")->booBorrarCampo(QStringLiteral("y")));
    EXPECT_EQ(formato("A1")->lnglongitud(), 2 + 1);
    // Start columns are not recalculated: Z stays at 10 although the record length is now 2 + 1 =
    // 3.
    EXPECT_EQ(inicio("Z"), 10);
}

}  // namespace
