/*
 * Loads the screen tables of a small test database into `pantallas` and checks what each outcome
 * leaves behind. A test calls the fixture's Cargar(), if need be with SQL that changes the tables
 * for that load, and then reads `cargado`, the collections Formatos, Interfaces and Definiciones,
 * and the message boxes recorded in `cajas`. The failure tests rely on the order of loading,
 * formats, then interfaces, then definitions, so the counts tell how far a load got.
 */
#include "PantallasFixture.h"
#include "TestApplication.h"
#include "clsDefinicionPantalla.h"
#include "clsFormato.h"
#include "clsInterfazPantalla.h"
#include "rtConvert.h"

using Pantallas::Fixture;

class CargaPantallas : public Fixture {};

TEST_F(CargaPantallas, LoadsFormatsScreensAndCaptions)
{
    Cargar();
    ASSERT_TRUE(cargado);
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(pantallas.Formatos->count(), 4);
    ASSERT_EQ(pantallas.Interfaces->count(), 1);
    // The lower-case key finds the screen stored as F_FICHA, so this lookup ignores case.
    auto interfaz = pantallas.Interfaces->item(QStringLiteral("f_ficha")).as<clsInterfazPantalla>();
    EXPECT_EQ(interfaz->strKey(), "F_FICHA");
    EXPECT_EQ(interfaz->GestorPantallas, &pantallas);
    // By control name, then index: cbo, chk, opt, then txt 0..4.
    QStringList claves;
    for (int i = 1; i <= interfaz->Controles->count(); ++i)
        claves << interfaz->Controles->keyAt(i);
    EXPECT_EQ(claves.join(QLatin1Char(' ')), "FICHA_TIPO FICHA_ACTIVA FICHA_SOCIA FICHA_NOMBRE FICHA_CODIGO "
                                             "FICHA_EMPLEADOS FICHA_IMPORTE FICHA_MEDIA");
    auto definicion = pantallas.Definiciones->item(QStringLiteral("F_FICHA")).as<clsDefinicionPantalla>();
    EXPECT_EQ(definicion->Controles->count(), 6);

    // A blank name counts as an existing format, so a control without a format passes the check.
    EXPECT_TRUE(pantallas.booExisteFormato(QStringLiteral("   ")));
    EXPECT_TRUE(pantallas.booExisteFormato(QStringLiteral(" importe")));
    EXPECT_FALSE(pantallas.booExisteFormato(QStringLiteral("FECHA")));
    EXPECT_EQ(pantallas.strClaveCampoInterfaz(QStringLiteral(" dec110 "), QStringLiteral("partida01")),
              "DEC110_PARTIDA01");

    clsFormato copia;
    pantallas.CopiarFormato(QStringLiteral("importe"), copia);
    EXPECT_EQ(copia.strFormato, "IMPORTE");
    EXPECT_EQ(copia.lngLongitud, 21);
    EXPECT_FALSE(copia.booSigno);
    // Marks the target with a value of its own, so the next copy shows which field CopiarFormato
    // leaves untouched.
    copia.lngNumeroMaximoDigitos = 8;
    pantallas.CopiarFormato(QStringLiteral("CEROS"), copia);
    EXPECT_TRUE(copia.booCerosIZQ);
    EXPECT_EQ(copia.lngNumeroMaximoDigitos, 8);  // never copied
    // An unknown format changes nothing in the target, which still holds CEROS, and gives the
    // single message counted below; the two copies before it gave none.
    pantallas.CopiarFormato(QStringLiteral("NINGUNO"), copia);
    EXPECT_EQ(copia.strFormato, "CEROS");
    ASSERT_EQ(cajas->calls().size(), 1u);
}

TEST_F(CargaPantallas, ReloadingEmptiesAndReadsAgain)
{
    Cargar();
    // The same rows are read again into the same object. Unless the load empties its collections
    // first, the repeated keys would collide, and a collision fails the load.
    ASSERT_TRUE(pantallas.booCargarGestorPantallas(almacen));
    EXPECT_EQ(pantallas.Interfaces->count(), 1);
    EXPECT_EQ(pantallas.Formatos->count(), 4);
}

TEST_F(CargaPantallas, AnUnknownFormatIsReportedForEachRowAndTheLoadGoesOn)
{
    // One row names the missing format FECHA, the other a blank one; only the first gives a
    // message, and both controls are still added to the screen.
    Cargar(QStringLiteral("INSERT INTO INTERFACES_PAN VALUES ('F_OTRA', 'FICHA', 'NOMBRE', 'txt', 2, 'TEXTBOX', "
                          "'FECHA', ''), ('F_OTRA', 'FICHA', 'CODIGO', 'txt', 3, 'TEXTBOX', '  ', '');"));
    EXPECT_TRUE(cargado);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Error en el control 'txt(2) de la pantalla 'F_OTRA: Su formato 'FECHA' no "
                                        "está definido en la tabla INTERFACES_PAN_FORMATOS.");
    EXPECT_EQ(cajas->calls()[0].title, "Cargar Interfaces");
    EXPECT_EQ(pantallas.Interfaces->item(QStringLiteral("F_OTRA")).as<clsInterfazPantalla>()->Controles->count(), 2);
}

TEST_F(CargaPantallas, DuplicatesFailTheLoad)
{
    // The key clashes are, in turn, a format in another case, a screen in another case, and a
    // property that matches once trimmed and upper-cased. `interfaces` is what remains after the
    // failure: 0 when the formats already fail, 1 when F_FICHA had been added.
    struct Caso {
        const char* sql;
        const char* titulo;
        int interfaces;
    } casos[] = {
        {"INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO) VALUES ('ceros', 'CODIGO');",
         "Cargar Formatos", 0},
        {"INSERT INTO INTERFACES_PAN VALUES ('f_ficha', 'FICHA', 'NOMBRE', 'x', 1, 'TEXTBOX', '', '');",
         "Agregar elemento", 1},
        {"INSERT INTO INTERFACES_PAN VALUES ('F_FICHA', 'ficha ', 'nombre', 'x', 1, 'TEXTBOX', '', '');",
         "Cargar Interfaces", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        Cargar(QString::fromUtf8(caso.sql));
        EXPECT_FALSE(cargado);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].title, caso.titulo);
        EXPECT_EQ(pantallas.Interfaces->count(), caso.interfaces);
        EXPECT_EQ(pantallas.Definiciones->count(), 0);
    }
}

TEST_F(CargaPantallas, AnEmptyTableLoadsNoScreen)
{
    Cargar(QStringLiteral("DELETE FROM INTERFACES_PAN;"));
    EXPECT_TRUE(cargado);
    EXPECT_EQ(pantallas.Interfaces->count(), 0);
    EXPECT_EQ(pantallas.Definiciones->count(), 1);
    forms::Control control;
    QWidget form;
    EXPECT_FALSE(pantallas.booObtenerReferenciaControl(&form, QStringLiteral("F_FICHA"), QStringLiteral("FICHA"),
                                                       QStringLiteral("NOMBRE"), control));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Obtener Referencia de Control")});
    cajas->clear();
    pantallas.InicializarInterfaz(&form, objetos, QStringLiteral("F_FICHA"), QStringLiteral("C"));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Inicializar Interfaz")});
    cajas->clear();
    // Enfocar reports under the title of the control lookup, the same as the direct call above.
    pantallas.Enfocar(QStringLiteral("FICHA"), QStringLiteral("NOMBRE"), &form, QStringLiteral("F_FICHA"));
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Obtener Referencia de Control")});
}

TEST_F(CargaPantallas, AFailingQueryLoadsNothing)
{
    Cargar(QStringLiteral("DROP TABLE DEFINICIONES_PAN;"));
    EXPECT_FALSE(cargado);
    // The screens are read before the definitions, so F_FICHA is already present when the missing
    // table stops the load.
    EXPECT_EQ(pantallas.Interfaces->count(), 1);
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->calls()[0].title, "Consulta SQL");
}
