/*
 * Checks clsFPFichero, a file layout made of record types that in turn hold fields: saving and
 * loading it as an INI file, replacing or saving one field, reading and building records, and
 * importing layouts from clsProcesadorFicheros. The tests fill the layout in memory or load it,
 * and call GenerarDatosCalculados after adding record types by hand and before relying on their
 * numbers and lengths. Reading a record picks a record type by its key fields, or takes the one
 * named by the caller, and returns the field slices as a collection. Failures show up as return
 * values, as recorded message boxes or as lines in an error list, depending on the operation.
 */
#include "ColeccionesPrueba.h"
#include "FormatoINIPrueba.h"
#include "TablaFormatosFalsa.h"
#include "clsFPFichero.h"
#include "clsProcesadorFicheros.h"

#include <gtest/gtest.h>

using filas::Definicion;

namespace {

// For a key field the default value is what a record's slice is compared with to recognise the
// record type. Unlike a newly made field, this one is importable.
std::shared_ptr<clsFPCampo> campo(const char* nombre, const char* tipo, int inicio, int longitud, bool clave = false,
                                  const char* defecto = "")
{
    auto c = std::make_shared<clsFPCampo>();
    c->setStrNombre(QString::fromLatin1(nombre));
    c->setStrTipo(QString::fromLatin1(tipo));
    c->setLngPosicionInicial(inicio);
    c->setLnglongitud(longitud);
    c->setBooClave(clave);
    c->setStrValorDefecto(QString::fromLatin1(defecto));
    c->setBooImportable(true);
    return c;
}

// Fields are keyed by their own names. Adding the record type to a file, and the key it gets
// there, is left to the caller.
std::shared_ptr<clsFPFormato> formato(const char* nombre, std::initializer_list<std::shared_ptr<clsFPCampo>> campos)
{
    auto f = std::make_shared<clsFPFormato>();
    f->setStrNombre(QString::fromLatin1(nombre));
    for (const auto& c : campos)
        f->colCampos()->add(c, c->strNombre());
    return f;
}

// Lists the keys in collection order; positions start at 1.
QStringList nombres(const rt::CollectionPtr& coleccion)
{
    QStringList lista;
    for (int i = 1; i <= coleccion->count(); ++i)
        lista << coleccion->keyAt(i);
    return lista;
}

class FicheroFormatoPersonalizado : public FormatoINIPrueba {
protected:
    // Two record types told apart by their first two columns: R1 (A numeric, B text) and R2.
    void dosFormatos()
    {
        // In R1, A covers columns 3 to 5 and B columns 7 to 8, so column 6 belongs to no field and
        // shows up as a blank in built records.
        fichero.setStrDescripcionCAS(QStringLiteral("Fichero de prueba"));
        fichero.setStrDescripcionEUS(QStringLiteral("Proba fitxategia"));
        fichero.colFormatos()->add(formato("R1", {campo("TIPO", "TXT", 1, 2, true, "R1"), campo("A", "NUM", 3, 3),
                                                  campo("B", "TXT", 7, 2)}),
                                   QStringLiteral("R1"));
        fichero.colFormatos()->add(formato("R2", {campo("TIPO", "TXT", 1, 2, true, "R2"), campo("C", "TXT", 3, 4)}),
                                   QStringLiteral("R2"));
        // This comes after both record types are added, because it numbers them by their place in
        // the collection.
        fichero.GenerarDatosCalculados();
    }
    std::shared_ptr<clsFPFormato> tipo(const char* nombre) const
    {
        return fichero.colFormatos()->object<clsFPFormato>(QString::fromLatin1(nombre));
    }
    // A plain box has only the OK button, no icon and the application title, unlike the error
    // boxes, which carry the information icon and the name of the operation.
    bool cajaSencilla(const rt::MsgBoxCall& caja, const QString& texto) const
    {
        return caja.prompt == texto && caja.style == rt::vbOKOnly && caja.title == rt::applicationTitle();
    }

    clsFPFichero fichero;
};

TEST_F(FicheroFormatoPersonalizado, SavedLayoutLoadsBackWithItsSectionsInOrder)
{
    dosFormatos();
    ASSERT_TRUE(fichero.booGuardar(ini));
    EXPECT_TRUE(cajas->calls().empty());
    // Saving does not make the file the loaded one; the name is set only by a successful load.
    EXPECT_EQ(fichero.strFichero(), "");
    EXPECT_EQ(secciones(), (QStringList{"General", "Formato01", "Formato01_Campo01", "Formato01_Campo02",
                                        "Formato01_Campo03", "Formato02", "Formato02_Campo01", "Formato02_Campo02"}));
    EXPECT_EQ(claves("General"), (QStringList{"DES_CAS", "DES_EUS", "NUM_FORMATOS"}));
    EXPECT_EQ(leer("General", "NUM_FORMATOS"), "2");

    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(ini));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(leido.strFichero(), ini);
    EXPECT_EQ(leido.strDescripcionCAS(), "Fichero de prueba");
    EXPECT_EQ(leido.strDescripcionEUS(), "Proba fitxategia");
    EXPECT_EQ(nombres(leido.colFormatos()), (QStringList{"R1", "R2"}));
    auto r2 = leido.colFormatos()->object<clsFPFormato>("R2");
    EXPECT_EQ(r2->lngNumero(), 2);
    // C starts at column 3 and has length 4, so the record ends at 3 + 4 - 1 = 6.
    EXPECT_EQ(r2->lnglongitud(), 6);
    EXPECT_EQ(nombres(r2->colCampos()), (QStringList{"TIPO", "C"}));
    // The eight columns are r1, 007, a blank for the unused column 6, and 'x ' filled to two. The
    // record type is written as given, without upper-casing.
    EXPECT_EQ(leido.strGenerarRegistro(QStringLiteral("R1"), prueba::datos({{"TIPO", "r1"}, {"A", "7"}, {"B", "x"}})),
              "r1007 x ");
}

// Saving does not remove old sections. They do no harm because loading reads only as many record
// types as NUM_FORMATOS says, and that key drops from 3 to 2.
TEST_F(FicheroFormatoPersonalizado, SavingFewerRecordTypesLeavesTheStaleSectionsUnread)
{
    escribir({"[General]", "NUM_FORMATOS=3", "[Formato03]", "NOMBRE=R3", "NUM_CAMPOS=1", "[Formato03_Campo01]",
              "NOMBRE=Z"});
    dosFormatos();
    ASSERT_TRUE(fichero.booGuardar(ini));
    EXPECT_TRUE(secciones().contains("Formato03_Campo01"));
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(ini));
    EXPECT_EQ(nombres(leido.colFormatos()), (QStringList{"R1", "R2"}));
}

// A thousand record types, or a thousand fields in one of them, is already too many. The save is
// refused so that no file is written that a later load would reject.
TEST_F(FicheroFormatoPersonalizado, ALayoutTooLargeToLoadBackIsNotSaved)
{
    // More record types, or fields of one record type, than loading accepts.
    clsFPFichero muchosFormatos;
    for (int i = 1; i <= 1000; ++i) {
        const QString nombre = QStringLiteral("R%1").arg(i);
        muchosFormatos.colFormatos()->add(std::make_shared<clsFPFormato>(), nombre);
    }
    EXPECT_FALSE(muchosFormatos.booGuardar(ini));
    EXPECT_EQ(cajas->titles(), QStringList{"Guardar Formato"});
    EXPECT_TRUE(cajas->prompts().front().contains(QStringLiteral("NUM_FORMATOS")));
    // The number of record types is checked before anything is written, so the file is not even
    // created.
    EXPECT_FALSE(QFile::exists(ini));

    cajas->clear();
    auto grande = std::make_shared<clsFPFormato>();
    grande->setStrNombre(QStringLiteral("GRANDE"));
    // The fields share the name C but need distinct keys in the collection, hence C1 to C1000.
    for (int i = 1; i <= 1000; ++i)
        grande->colCampos()->add(campo("C", "TXT", i, 1), QStringLiteral("C%1").arg(i));
    fichero.colFormatos()->add(grande, grande->strNombre());
    EXPECT_FALSE(fichero.booGuardar(ini));
    EXPECT_EQ(cajas->titles(), QStringList{"Guardar Formato Personalizado"});
    EXPECT_TRUE(cajas->prompts().front().contains(QStringLiteral("NUM_CAMPOS")));
    // The field count is checked before the first key of that record type is written, so none of
    // its sections appear.
    EXPECT_FALSE(secciones().contains(QStringLiteral("Formato01")));
    EXPECT_FALSE(secciones().contains(QStringLiteral("Formato01_Campo01")));
}

TEST_F(FicheroFormatoPersonalizado, AFileNameWithoutAFolderLiesInTheWindowsFolder)
{
    const QByteArray anterior = qgetenv("KQ_WINDOWS_DIR");
    qputenv("KQ_WINDOWS_DIR", carpeta.path().toUtf8());
    dosFormatos();
    // Results are kept in variables and checked only after the environment is restored. An ASSERT
    // at this point would return early and leave the temporary folder in force for later tests.
    const bool guardado = fichero.booGuardar(QStringLiteral("suelto.ini"));
    clsFPFichero leido;
    const bool cargado = leido.booCargar(QStringLiteral("suelto.ini"));
    qputenv("KQ_WINDOWS_DIR", anterior);
    ASSERT_TRUE(guardado);
    ASSERT_TRUE(cargado);
    EXPECT_TRUE(QFile::exists(ruta(QStringLiteral("suelto.ini"))));
    // The name is kept as it was given, without the folder it was resolved to.
    EXPECT_EQ(leido.strFichero(), "suelto.ini");
    EXPECT_EQ(nombres(leido.colFormatos()), (QStringList{"R1", "R2"}));
}

// What survives a failed load is the name and the status of the file loaded before. The record
// types do not: they are replaced by those that could be read from the new file.
TEST_F(FicheroFormatoPersonalizado, LoadFailuresKeepTheFileLoadedBefore)
{
    // A count of zero is valid and gives a loaded file without record types.
    escribir({"[General]", "NUM_FORMATOS=0", "DES_CAS=Vacío"});
    ASSERT_TRUE(fichero.booCargar(ini));
    EXPECT_EQ(fichero.strFichero(), ini);
    EXPECT_EQ(fichero.strDescripcionCAS(), QStringLiteral("Vacío"));
    EXPECT_EQ(fichero.colFormatos()->count(), 0);

    // 'cargados' lists the record types left after the failed load. One bad record type does not
    // stop the others: with R1, r1 and R3 the second is a duplicate and is dropped, while R3 still
    // gets in. A damaged field drops its whole record type.
    struct Caso {
        const char* nombre;
        QStringList lineas;
        QStringList cargados;
    } casos[] = {
        {"no NUM_FORMATOS", {"[General]", "DES_CAS=x"}, {}},
        {"count that is no number", {"[General]", "NUM_FORMATOS=uno"}, {}},
        {"count beyond any layout", {"[General]", "NUM_FORMATOS=99999"}, {}},
        {"same name in another case",
         {"[General]", "NUM_FORMATOS=3", "[Formato01]", "NOMBRE=R1", "[Formato02]", "NOMBRE=r1", "[Formato03]",
          "NOMBRE=R3"},
         {"R1", "R3"}},
        {"damaged field",
         {"[General]", "NUM_FORMATOS=2", "[Formato01]", "NOMBRE=R1", "[Formato02]", "NOMBRE=R2", "NUM_CAMPOS=1",
          "[Formato02_Campo01]", "NOMBRE=A", "P_INICIAL=abc"},
         {"R1"}},
    };
    // The broken layouts go to a second path, so the name of the first file can be told apart from
    // the name of the one that failed.
    const QString otro = ruta(QStringLiteral("otro.ini"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas->clear();
        escribir(c.lineas, otro);
        EXPECT_FALSE(fichero.booCargar(otro));
        EXPECT_EQ(fichero.strFichero(), ini);
        EXPECT_EQ(nombres(fichero.colFormatos()), c.cargados);
        ASSERT_FALSE(cajas->calls().empty());
    }
    cajas->clear();
    EXPECT_FALSE(fichero.booCargar(ruta(QStringLiteral("no-existe.ini"))));
    EXPECT_EQ(cajas->titles(), QStringList{"Cargar Formato"});
    EXPECT_EQ(fichero.strFichero(), ini);
}

// Saving one field writes into the file loaded before, so it is refused while there is none, and
// no file is created.
TEST_F(FicheroFormatoPersonalizado, ASingleFieldIsSavedOnlyIntoALoadedFile)
{
    dosFormatos();
    EXPECT_FALSE(fichero.booGuardarCampo(QStringLiteral("R1"), QStringLiteral("A")));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se puede guardar un campo sin haber cargado antes el fichero.");
    EXPECT_EQ(cajas->calls()[0].title, "Guadar Campo: 'A' del Formato 'R1'.");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_FALSE(QFile::exists(ini));

    ASSERT_TRUE(fichero.booGuardar(ini));
    // A save alone would not be enough here, since it does not set the loaded file; a second
    // object therefore loads what was just written.
    clsFPFichero cargado;
    ASSERT_TRUE(cargado.booCargar(ini));
    auto r1 = cargado.colFormatos()->object<clsFPFormato>("R1");
    // B is the third field of the first record type, so its tag must land in Formato01_Campo03.
    r1->colCampos()->object<clsFPCampo>("B")->setStrTag(QStringLiteral("nuevo"));
    cajas->clear();
    // Both names are found regardless of case.
    ASSERT_TRUE(cargado.booGuardarCampo(QStringLiteral("r1"), QStringLiteral("b")));
    EXPECT_EQ(leer("Formato01_Campo03", "TAG"), "nuevo");
    // An unknown field and an unknown record type each raise one box, whose title carries the
    // names as they were asked for.
    EXPECT_FALSE(cargado.booGuardarCampo(QStringLiteral("R1"), QStringLiteral("Z")));
    EXPECT_FALSE(cargado.booGuardarCampo(QStringLiteral("R9"), QStringLiteral("A")));
    EXPECT_EQ(cajas->titles(),
              (QStringList{"Guadar Campo: 'Z' del Formato 'R1'.", "Guadar Campo: 'A' del Formato 'R9'."}));
}

TEST_F(FicheroFormatoPersonalizado, AReplacedFieldTakesTheOldOnesPlaceAndIsSavedWhenAFileIsLoaded)
{
    dosFormatos();
    // The lower-case name finds A, and the key in the collection is still A afterwards.
    auto nuevo = campo("a", "NUM", 3, 4);
    ASSERT_TRUE(fichero.booModificarCampo(QStringLiteral("R1"), nuevo));
    EXPECT_TRUE(cajas->calls().empty());
    // No file has been loaded, so the replacement stays in memory.
    EXPECT_FALSE(QFile::exists(ini));
    auto r1 = tipo("R1");
    EXPECT_EQ(nombres(r1->colCampos()), (QStringList{"TIPO", "A", "B"}));
    // The collection holds the very object passed in, so later changes through the caller's
    // pointer reach the layout.
    EXPECT_EQ(r1->colCampos()->item(2).as<clsFPCampo>(), nuevo);
    EXPECT_EQ(nuevo->lngNumero(), 2);
    // A now ends at 3 + 4 - 1 = 6, but B still ends at 8 and sets the record length.
    EXPECT_EQ(r1->lnglongitud(), 8);
    // Replacing the last field is a case of its own, since no field follows it to mark the place.
    // The length is worked out again: 7 + 5 - 1 = 11.
    auto ultimo = campo("B", "TXT", 7, 5);
    ASSERT_TRUE(fichero.booModificarCampo(QStringLiteral("R1"), ultimo));
    EXPECT_EQ(r1->colCampos()->item(3).as<clsFPCampo>(), ultimo);
    EXPECT_EQ(r1->lnglongitud(), 11);

    ASSERT_TRUE(fichero.booGuardar(ini));
    // Once the file is loaded, replacing a field also writes its section at once, without a
    // separate save.
    ASSERT_TRUE(fichero.booCargar(ini));
    auto otro = campo("C", "TXT", 3, 9);
    ASSERT_TRUE(fichero.booModificarCampo(QStringLiteral("R2"), otro));
    EXPECT_EQ(leer("Formato02_Campo02", "LONGITUD"), "9");
    EXPECT_TRUE(cajas->calls().empty());
}

// A failed search gives two boxes: the error itself, then a plain one naming what was looked for.
// A null field gives only the first. The fields stay as they were in each case.
TEST_F(FicheroFormatoPersonalizado, ReplacingInAMissingRecordTypeOrFieldShowsTheErrorAndWhatWasLookedFor)
{
    dosFormatos();
    EXPECT_FALSE(fichero.booModificarCampo(QStringLiteral("R9"), campo("A", "NUM", 3, 3)));
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].title, "Modificar Campo");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_TRUE(cajaSencilla(cajas->calls()[1], QStringLiteral("No se pudo hallar el formato 'R9'.")));
    cajas->clear();
    EXPECT_FALSE(fichero.booModificarCampo(QStringLiteral("R1"), campo("Z", "NUM", 3, 3)));
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].title, "Modificar Campo");
    EXPECT_TRUE(cajaSencilla(cajas->calls()[1], QStringLiteral("No se pudo encontrar el campo 'Z' del formato 'R1'.")));
    cajas->clear();
    EXPECT_FALSE(fichero.booModificarCampo(QStringLiteral("R1"), nullptr));
    EXPECT_EQ(cajas->titles(), QStringList{"Modificar Campo"});
    EXPECT_EQ(nombres(tipo("R1")->colCampos()), (QStringList{"TIPO", "A", "B"}));
}

// The order of the record types decides between equal keys: R1BIS has the same key value as R1 but
// was added later, so R1 is chosen.
TEST_F(FicheroFormatoPersonalizado, ARecordIsReadByTheFirstRecordTypeThatRecognisesIt)
{
    dosFormatos();
    fichero.colFormatos()->add(formato("R1BIS", {campo("TIPO", "TXT", 1, 2, true, "R1")}), QStringLiteral("R1BIS"));
    fichero.GenerarDatosCalculados();
    auto valores = rt::Collection::create();
    auto errores = rt::Collection::create();
    QString nombre;
    // The empty name asks for recognition by key and comes back filled in. The slices are R1, 012
    // and ab; numbers keep their leading zeros.
    ASSERT_TRUE(fichero.booRecuperarValoresRegistro(QStringLiteral("R1012 ab"), valores, nombre, true, false, errores,
                                                    false));
    EXPECT_EQ(nombre, "R1");
    EXPECT_EQ(nombres(valores), (QStringList{"TIPO", "A", "B"}));
    EXPECT_EQ(prueba::textos(valores), (QStringList{"R1", "012", "ab"}));
    EXPECT_EQ(errores->count(), 0);

    // A named record type is taken without looking at the keys.
    QString r2 = QStringLiteral("r2");
    // R2 cuts the same record its own way, so C takes columns 3 to 6, '012 '. The values of the
    // earlier call are dropped, and the name keeps the case it was given in.
    ASSERT_TRUE(fichero.booRecuperarValoresRegistro(QStringLiteral("R1012 ab"), valores, r2, false, false, nullptr,
                                                    false));
    EXPECT_EQ(r2, "r2");
    EXPECT_EQ(prueba::textos(valores), (QStringList{"R1", "012 "}));

    QString ninguno;
    // When nothing matches, the name stays empty and the values of the previous call are left
    // alone. The reason goes to the error list, or nowhere if the list is null, and no box is
    // shown.
    EXPECT_FALSE(fichero.booRecuperarValoresRegistro(QStringLiteral("X9"), valores, ninguno, true, false, errores,
                                                     false));
    EXPECT_EQ(ninguno, "");
    EXPECT_EQ(prueba::textos(valores), (QStringList{"R1", "012 "}));
    EXPECT_EQ(prueba::textos(errores), QStringList{"El registro no pertenece a ninguno de los formatos posibles"});
    EXPECT_FALSE(fichero.booRecuperarValoresRegistro(QStringLiteral("X9"), valores, ninguno, true, false, nullptr,
                                                     false));
    EXPECT_TRUE(cajas->calls().empty());

    // An unknown name and a null value collection are treated as wrong calls: they raise a box
    // instead of adding to the error list.
    QString desconocido = QStringLiteral("R7");
    EXPECT_FALSE(fichero.booRecuperarValoresRegistro(QStringLiteral("R1"), valores, desconocido, false, false, errores,
                                                     false));
    EXPECT_FALSE(fichero.booRecuperarValoresRegistro(QStringLiteral("R1"), nullptr, nombre, false, false, errores,
                                                     false));
    EXPECT_EQ(cajas->titles(), (QStringList{"Validar Registro", "Validar Registro"}));
}

// Values come back under K_ plus the field's counter, in field order and not in counter order.
// TIPO has no counter and is left out. The error texts still use the field names.
TEST_F(FicheroFormatoPersonalizado, ValuesByCounterAreValidatedUnderTheFieldNames)
{
    auto importe = campo("IMPORTE", "NUM", 3, 4);
    importe->setLngContador(12);
    importe->setBooObligatorio(true);
    auto nif = campo("NIF", "TXT", 7, 3);
    nif->setLngContador(3);
    fichero.colFormatos()->add(formato("R1", {campo("TIPO", "TXT", 1, 2, true, "R1"), importe, nif}),
                               QStringLiteral("R1"));
    fichero.GenerarDatosCalculados();
    auto valores = rt::Collection::create();
    auto errores = rt::Collection::create();
    QString nombre;
    ASSERT_TRUE(fichero.booFTO_MAC(QStringLiteral("R10012abc"), valores, nombre, true, false, errores));
    EXPECT_EQ(nombres(valores), (QStringList{"K_12", "K_3"}));
    EXPECT_EQ(prueba::textos(valores), (QStringList{"0012", "abc"}));
    // A name left from the previous call would select that record type directly, so it is cleared
    // to have the record recognised by its key again.
    nombre.clear();
    EXPECT_FALSE(fichero.booFTO_MAC(QStringLiteral("R10000abc"), valores, nombre, true, false, errores));
    // The slice is only 'x1' because the record ends early. It reads as zero and holds a letter,
    // so it breaks both rules. Errors are appended across calls: one from the record before plus
    // two from this one make three.
    EXPECT_FALSE(fichero.booFTO_MAC(QStringLiteral("R1x1"), valores, nombre, true, false, errores));
    EXPECT_EQ(prueba::textos(errores),
              (QStringList{"Campo obligatorio vacío: 'IMPORTE'.", "Campo obligatorio vacío: 'IMPORTE'.",
                           "El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: 'x1'."}));
    // With validation switched off, the record refused above is accepted.
    EXPECT_TRUE(fichero.booFTO_MAC(QStringLiteral("R10000abc"), valores, nombre, false, false, errores));
    EXPECT_TRUE(cajas->calls().empty());
}

// Each field writes its output value at its own columns, over a record of blanks as long as the
// furthest field end.
TEST_F(FicheroFormatoPersonalizado, ARecordIsBuiltFromTheOutputValuesOfItsFields)
{
    fichero.colFormatos()->add(formato("R1", {campo("A", "NUM", 1, 3), campo("B", "TXT", 5, 2)}), QStringLiteral("R1"));
    fichero.colFormatos()->add(formato("SOLAPE", {campo("A", "TXT", 1, 4), campo("B", "TXT", 3, 4)}),
                               QStringLiteral("SOLAPE"));
    fichero.colFormatos()->add(formato("CERO", {campo("A", "TXT", 0, 2)}), QStringLiteral("CERO"));
    fichero.GenerarDatosCalculados();
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("R1"), prueba::datos({{"A", "7"}, {"B", "x"}})), "007 x ");
    // The name is trimmed and matched without regard to case. With no values A becomes zeros and B
    // blanks, around the unused column 4.
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral(" r1 "), prueba::datos({})), "000   ");
    // Fields are written in order and a later one wins where they overlap. A fills columns 1 to 4
    // with aaaa, then B puts 'bb  ' on 3 to 6, which gives 'aabb  '.
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("SOLAPE"), prueba::datos({{"A", "aaaa"}, {"B", "bb"}})),
              "aabb  ");
    EXPECT_TRUE(cajas->calls().empty());
    // Columns start at 1, so a field at 0 cannot be placed. As with an unknown record type, the
    // result is an empty text and one box.
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("CERO"), prueba::datos({{"A", "x"}})), "");
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("R9"), prueba::datos({})), "");
    EXPECT_EQ(cajas->titles(), (QStringList{"Generar Registro", "Generar Registro"}));
}

// The length fits in 32 bits, so loading accepts it. It is only when a record is built that it is
// refused, with the length in the message.
TEST_F(FicheroFormatoPersonalizado, ADamagedLengthBuildsNoRecord)
{
    escribir({"[General]", "NUM_FORMATOS=1", "[Formato01]", "NOMBRE=R1", "NUM_CAMPOS=1", "[Formato01_Campo01]",
              "NOMBRE=A", "P_INICIAL=1", "LONGITUD=2000000000"});
    ASSERT_TRUE(fichero.booCargar(ini));
    EXPECT_EQ(fichero.strGenerarRegistro(QStringLiteral("R1"), prueba::datos({{"A", "x"}})), "");
    ASSERT_EQ(cajas->titles(), QStringList{"Generar Registro"});
    EXPECT_TRUE(cajas->prompts()[0].contains(QStringLiteral("2000000000")));
}

TEST_F(FicheroFormatoPersonalizado, DisplayRowsOfANamedRecordType)
{
    dosFormatos();
    auto filas = rt::Collection::create();
    fichero.ObtenerDatosFormato(QStringLiteral("r2"), filas);
    ASSERT_EQ(filas->count(), 2);
    // In these rows the field name stands eighth, while it is sixth among the items a field
    // supplies for itself.
    EXPECT_EQ(prueba::coleccion(filas->item(2))->item(8), rt::Variant(QStringLiteral("C")));
    // An unknown record type raises a box and leaves the rows already in the collection.
    fichero.ObtenerDatosFormato(QStringLiteral("R9"), filas);
    EXPECT_EQ(filas->count(), 2);
    EXPECT_EQ(cajas->titles(), QStringList{"Obtener datos Formato"});
}

// Adds an engine loaded with three layouts: R01 with field types that convert and some that do
// not, R02 with a group, and R03 with a numeric key.
class ImportacionFormatos : public FicheroFormatoPersonalizado {
protected:
    void SetUp() override
    {
        // This override hides the SetUp of the base, so the base has to be called explicitly,
        // before the engine is loaded.
        FicheroFormatoPersonalizado::SetUp();
        ASSERT_TRUE(prueba::cargar(*motor, tabla, {
            {.tipoReg = "R01", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "3", .valDef = "r01",
             .defineReg = "S", .descripcion = "Tipo de registro"},
            {.tipoReg = "R01", .orden = 2, .nombre = "IMPORTE", .tipoDato = "CENT", .longitud = "8",
             .contador = "12", .obligatorio = "S"},
            {.tipoReg = "R01", .orden = 3, .nombre = "SALDO", .tipoDato = "NUM+-", .longitud = "6"},
            {.tipoReg = "R01", .orden = 4, .nombre = "NIF", .tipoDato = "NE+", .longitud = "9"},
            {.tipoReg = "R01", .orden = 5, .nombre = "RELLENO", .tipoDato = "TXT", .longitud = "2",
             .tipoVisor = "FILLER,"},
            {.tipoReg = "R02", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "3", .valDef = "R02",
             .defineReg = "S"},
            {.tipoReg = "R02", .orden = 2, .nombre = "G", .tipoDato = "2", .longitud = "1", .contador = "TAB"},
            {.tipoReg = "R02", .orden = 3, .nombre = "X", .tipoDato = "NUM", .longitud = "2"},
            {.tipoReg = "R03", .orden = 1, .nombre = "TIPO", .tipoDato = "NUM", .longitud = "2", .valDef = "03",
             .defineReg = "S"},
        }));
        // Drops anything recorded so far, so that the tests count only boxes raised by the import.
        cajas->clear();
    }

    TablaFormatosFalsa tabla;
    // Held by shared pointer because that is how booImportarFormato receives the engine. It is
    // declared after the table and so is destroyed before it.
    std::shared_ptr<clsProcesadorFicheros> motor = std::make_shared<clsProcesadorFicheros>();
};

// A null list means the whole engine is imported, from the last layout to the first. Skipping R02
// because of its group field G does not make the import fail. CENT becomes NUM silently, while
// NUM+- and NE+ become TXT with a box each.
TEST_F(ImportacionFormatos, EveryLayoutComesInLastFirstAndOnesWithGroupsAreSkipped)
{
    ASSERT_TRUE(fichero.booImportarFormato(motor, nullptr));
    EXPECT_EQ(nombres(fichero.colFormatos()), (QStringList{"R03", "R01"}));
    // The order of the boxes follows the import: R02 is met before R01, and the fields of R01 are
    // taken in their own order.
    ASSERT_EQ(cajas->calls().size(), 3u);
    EXPECT_TRUE(cajaSencilla(cajas->calls()[0], QStringLiteral("No se puede importar el formato 'R02' ya que contiene tablas.")));
    EXPECT_TRUE(cajaSencilla(cajas->calls()[1], QStringLiteral("Campo de tipo no convertible 'NUM+-' , se asume TEXTO.\r\n"
                                                               " Formato: R01\r\n Campo: SALDO")));
    EXPECT_TRUE(cajaSencilla(cajas->calls()[2], QStringLiteral("Campo de tipo no convertible 'NE+' , se asume TEXTO.\r\n"
                                                               " Formato: R01\r\n Campo: NIF")));

    auto r01 = tipo("R01");
    // The number is 0 until GenerarDatosCalculados assigns the places.
    EXPECT_EQ(r01->lngNumero(), 0);
    EXPECT_EQ(nombres(r01->colCampos()), (QStringList{"TIPO", "IMPORTE", "SALDO", "NIF", "RELLENO"}));
    auto tipoReg = r01->colCampos()->object<clsFPCampo>("TIPO");
    // The field that defines the record type becomes a key and is closed to modification.
    EXPECT_TRUE(tipoReg->booClave());
    EXPECT_FALSE(tipoReg->booModificable());
    // A text default is upper-cased, from r01 to R01. The numeric default of R03 checked below
    // keeps its leading zero.
    EXPECT_EQ(tipoReg->strValorDefecto(), "R01");
    EXPECT_EQ(tipoReg->strDescripcionCAS(), "Tipo de registro");
    EXPECT_EQ(tipoReg->strDescripcionEUS(), "@");
    EXPECT_EQ(tipoReg->strTipo(), "TXT");
    auto importe = r01->colCampos()->object<clsFPCampo>("IMPORTE");
    EXPECT_EQ(importe->strTipo(), "NUM");
    EXPECT_TRUE(importe->booObligatorio());
    EXPECT_TRUE(importe->booModificable());
    EXPECT_TRUE(importe->booImportable());
    EXPECT_EQ(importe->lngContador(), 12);
    EXPECT_EQ(importe->lngPosicionInicial(), 4);
    auto nif = r01->colCampos()->object<clsFPCampo>("NIF");
    // TIPO takes columns 1 to 3, IMPORTE 4 to 11 and SALDO 12 to 17, so NIF starts at 18.
    EXPECT_EQ(nif->lngPosicionInicial(), 18);
    EXPECT_EQ(nif->lnglongitud(), 13);  // the length with the type's edit marks
    // The FILLER mark in the viewer type makes the field not importable, but it still takes its
    // two columns.
    EXPECT_FALSE(r01->colCampos()->object<clsFPCampo>("RELLENO")->booImportable());
    // NIF covers 18 to 30 with its 13 columns, and RELLENO 31 to 32.
    EXPECT_EQ(r01->lnglongitud(), 32);
    EXPECT_EQ(tipo("R03")->colCampos()->object<clsFPCampo>("TIPO")->strValorDefecto(), "03");

    // The imported record types read the engine's records.
    fichero.GenerarDatosCalculados();
    // The number follows the place in this file, where R01 comes after R03, and not the order in
    // the engine.
    EXPECT_EQ(r01->lngNumero(), 2);
    auto valores = rt::Collection::create();
    QString nombre;
    ASSERT_TRUE(fichero.booRecuperarValoresRegistro(QStringLiteral("R0100001234"), valores, nombre, false, false,
                                                    nullptr, false));
    EXPECT_EQ(nombre, "R01");
    // The key slice of R03 is '3 ' and its default is 03. Both have the key form 3, so the record
    // is recognised. The assignment inside the call empties the name and still passes the variable
    // itself, so it can receive the result.
    ASSERT_TRUE(fichero.booRecuperarValoresRegistro(QStringLiteral("3 "), valores, nombre = QString(), false, false,
                                                    nullptr, false));
    EXPECT_EQ(nombre, "R03");
}

TEST_F(ImportacionFormatos, AListNamesLayoutsByNameOrPositionAndADuplicateFails)
{
    // The list mixes a name in lower case with a position counted from 1, which is R01. Layouts
    // come in by the order of the list.
    ASSERT_TRUE(fichero.booImportarFormato(motor, prueba::lista({QStringLiteral("r03"), std::int32_t(1)})));
    EXPECT_EQ(nombres(fichero.colFormatos()), (QStringList{"R03", "R01"}));
    cajas->clear();
    // Each entry is tried even after an earlier one has failed. R03 is already present, ZZ is
    // unknown and 9 is beyond the three layouts, which gives three error boxes; R02 then gets the
    // plain notice about groups.
    EXPECT_FALSE(fichero.booImportarFormato(motor, prueba::lista({QStringLiteral("R03"), QStringLiteral("ZZ"),
                                                                  std::int32_t(9), QStringLiteral("R02")})));
    EXPECT_EQ(nombres(fichero.colFormatos()), (QStringList{"R03", "R01"}));
    ASSERT_EQ(cajas->calls().size(), 4u);
    EXPECT_EQ(cajas->titles().mid(0, 3), QStringList(3, QStringLiteral("Importar Formato")));
    EXPECT_TRUE(cajaSencilla(cajas->calls()[3], QStringLiteral("No se puede importar el formato 'R02' ya que contiene tablas.")));
    cajas->clear();
    // Without an engine the import fails with a single box.
    EXPECT_FALSE(fichero.booImportarFormato(nullptr, nullptr));
    EXPECT_EQ(cajas->titles(), QStringList{"Importar Formato"});
}

}  // namespace
