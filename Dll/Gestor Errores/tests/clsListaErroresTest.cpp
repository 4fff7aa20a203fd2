/*
 * Checks the list of errors found in the data: what booAgregarError accepts, which record
 * objPrimerError and objPrimerAviso choose, and the text strMsgBox builds for it. SetUp loads a
 * manager from the standard database and asks it for an empty list. Tests add records by code,
 * object and field, and the choice then depends on the orders that the manager holds for them:
 * object first, then field, then error. Records are compared by pointer, so the position at which
 * they were added matters.
 */
#include "ProgramaErrores.h"
#include "clsGestorErrores.h"
#include "clsIdentificacion.h"
#include "clsListaErrores.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using ProgramaErrores::Programa;

namespace {

// Members are destroyed in reverse order, so the list and the manager go before the Programa that
// supplies the database. The recorder already exists when SetUp runs and would also catch boxes
// from the load.
class ListaErroresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gestor->strTablaErrores = "LISTA_ERRORES";
        gestor->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        gestor->strTablaObjetos = "OBJETOS";
        gestor->strBDL = programa.ruta();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use lista
        // without checking it.
        ASSERT_TRUE(gestor->booInicializar());
        lista = gestor->objCrearListaErrores();
        ASSERT_TRUE(lista);
    }
    // Positions start at 1 and follow the order of adding: Registro(3) is the third error added
    // and still in the list.
    std::shared_ptr<clsRegError> Registro(int i) const { return lista->colErrores->item(i).as<clsRegError>(); }
    // Adds an error that must be accepted without a box.
    void Agregar(int p_lngCodigo, const QString& p_strObjeto, const QString& p_strCampo)
    {
        // A fatal assertion inside a helper ends the helper and marks the test as failed, but the
        // calling test carries on.
        ASSERT_TRUE(lista->booAgregarError(p_lngCodigo, p_strObjeto, 0, p_strCampo));
        ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    }

    Programa programa;
    std::shared_ptr<clsGestorErrores> gestor = std::make_shared<clsGestorErrores>();
    std::shared_ptr<clsListaErrores> lista;
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(ListaErroresTest, AcceptedErrorIsStoredTrimmedAndInUpperCase)
{
    // The arguments are code, object, object index, field, additional field, the indexes of both
    // fields, the values of both, and the extra text. Index 4 and "abc " thus belong to NIF, 5 and
    // " ana" to NOMBRE.
    EXPECT_TRUE(lista->booAgregarError(7, " declarante", 3, "nif ", " nombre", 4, 5, "abc ", " ana", "otro texto"));
    EXPECT_TRUE(lista->booAgregarError(13, "DECLARANTE", 0, "PROVINCIA"));
    EXPECT_TRUE(boxes->calls().empty());
    ASSERT_EQ(lista->colErrores->count(), 2);
    auto uno = Registro(1);
    EXPECT_EQ(uno->lngCodigo, 7);
    EXPECT_EQ(uno->strObjeto, "DECLARANTE");
    EXPECT_EQ(uno->lngObjetoNdx, 3);
    EXPECT_EQ(uno->strTextoComplementario, "OTRO TEXTO");
    EXPECT_EQ(uno->objCampo->strNombre, "NIF");
    EXPECT_EQ(uno->objCampo->lngNdx, 4);
    EXPECT_EQ(uno->objCampo->strValor, "ABC");
    EXPECT_EQ(uno->objCampoAdicional->strNombre, "NOMBRE");
    EXPECT_EQ(uno->objCampoAdicional->lngNdx, 5);
    EXPECT_EQ(uno->objCampoAdicional->strValor, "ANA");
    auto dos = Registro(2);
    // The additional field is an object even when none was given, so readers of a record can use
    // it without testing for null.
    ASSERT_TRUE(dos->objCampoAdicional);
    EXPECT_EQ(dos->objCampoAdicional->strNombre, "");
    EXPECT_EQ(dos->objCampoAdicional->lngNdx, 0);
    EXPECT_EQ(dos->objCampoAdicional->strValor, "");
    EXPECT_EQ(dos->strTextoComplementario, "");
}

TEST_F(ListaErroresTest, UndefinedCodeObjectOrFieldAddsNothing)
{
    // Each case expects exactly one box, which fixes the order of the checks: code, object, field,
    // additional field. The first case has nothing valid and reports only the code. The last two
    // show that $GENERAL is refused as an additional field, and that a field of one object does
    // not count for another.
    struct Caso {
        int codigo;
        const char* objeto;
        const char* campo;
        const char* adicional;
        const char* caja;
    } casos[] = {
        {999, "NADIE", "NADA", "", "No existe el error con código 999 en la tabla de errores LISTA_ERRORES"},
        {7, "persona", "NIF", "", "No existe el objeto PERSONA en la tabla de objetos OBJETOS"},
        {7, "DECLARANTE", "telefono", "", "No existe el campo TELEFONO en el objeto DECLARANTE"},
        {7, "DECLARANTE", "NIF", "movil", "No existe el campo MOVIL en el objeto DECLARANTE"},
        {7, "DECLARANTE", "NIF", " $general", "No existe el campo $GENERAL en el objeto DECLARANTE"},
        {7, "DEC110", "NIF", "", "No existe el campo NIF en el objeto DEC110"},
    };
    for (const auto& c : casos) {
        boxes->clear();
        EXPECT_FALSE(lista->booAgregarError(c.codigo, c.objeto, 0, c.campo, c.adicional)) << c.caja;
        EXPECT_EQ(boxes->prompts(), QStringList({c.caja}));
    }
    EXPECT_EQ(lista->colErrores->count(), 0);
}

TEST_F(ListaErroresTest, PseudoFieldsNeedNoFieldDefinition)
{
    // $GENERAL and $AVISO are recognised after trimming and upper-casing, and they are accepted
    // for objects that define no such field. The object itself must still exist.
    Agregar(1, "DEC110", " $general ");
    Agregar(500, "otros", "$Aviso");
    EXPECT_EQ(Registro(1)->objCampo->strNombre, "$GENERAL");
    EXPECT_EQ(Registro(2)->objCampo->strNombre, "$AVISO");
}

TEST_F(ListaErroresTest, ListCreatedDirectlyHasAnEmptyManager)
{
    // A list made without a manager's help gets one with no table name and no codes, so the
    // message ends where the table name would stand.
    clsListaErrores suelta;
    EXPECT_FALSE(suelta.booAgregarError(7, "DECLARANTE", 0, "NIF"));
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe el error con código 7 en la tabla de errores "}));
    EXPECT_EQ(suelta.colErrores->count(), 0);
    EXPECT_EQ(suelta.colIdentificadores->count(), 0);
}

TEST_F(ListaErroresTest, EmptyListHasNoGraveError)
{
    EXPECT_FALSE(lista->objPrimerError());
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "No existe ningún error Grave en la lista de errores");
    EXPECT_EQ(boxes->calls()[0].style, rt::vbOKOnly);
    EXPECT_EQ(boxes->calls()[0].title, rt::applicationTitle());
    boxes->clear();
    // The two searches differ when nothing is found: a missing grave error is announced with a
    // box, a missing warning gives null in silence.
    EXPECT_FALSE(lista->objPrimerAviso());
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ListaErroresTest, OnlyTheFirstFieldDecidesWhetherThereIsAGraveError)
{
    Agregar(15, "DECLARANTE", "CALLE");   // field order 4, error order 15, grave
    Agregar(500, "DECLARANTE", "SIGLAS");  // field order 3, error order 5, warning
    // SIGLAS, with order 3, comes before CALLE, with order 4, so the choice is limited to SIGLAS.
    // Its one error is a warning, and the grave error on CALLE is not considered.
    EXPECT_FALSE(lista->objPrimerError());
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe ningún error Grave en la lista de errores"}));
    boxes->clear();
    EXPECT_EQ(lista->objPrimerAviso(), Registro(2));
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(lista->colErrores->count(), 2);  // the choice changes nothing
}

TEST_F(ListaErroresTest, LowestErrorOrderOfTheGroupWinsWhateverItsSeverity)
{
    Agregar(7, "DECLARANTE", "NIF");    // order 7, grave
    Agregar(500, "DECLARANTE", "NIF");  // order 5, warning
    Agregar(501, "DECLARANTE", "NIF");  // order 3, " aviso ": no warning for the choice
    Agregar(1, "DECLARANTE", "NOMBRE");
    // NIF is the first field, and its group holds both a grave error and an exact "AVISO", so both
    // searches accept it. Either way the lowest error order is returned: 3, against 7 and 5. That
    // is record 3, even though its own stored type is " aviso ".
    EXPECT_EQ(lista->objPrimerError(), Registro(3));
    EXPECT_EQ(lista->objPrimerAviso(), Registro(3));
    EXPECT_TRUE(boxes->calls().empty());

    auto solo = gestor->objCrearListaErrores();
    ASSERT_TRUE(solo->booAgregarError(501, "DECLARANTE", 0, "NIF"));
    ASSERT_TRUE(solo->booAgregarError(502, "DECLARANTE", 0, "NIF"));
    EXPECT_FALSE(solo->objPrimerAviso());  // the stored type must be exactly "AVISO"
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ListaErroresTest, FirstObjectIsTheOneOfLowestOrder)
{
    // DECLARANTE has order 1 and DEC110 order 2, so the first record drops out. Among the fields
    // left, 4 is below 12 and 9999, which makes CALLE, the last one added, the winner.
    Agregar(18, "DEC110", "PARTIDA01");
    Agregar(2, "DECLARANTE", "$GENERAL");
    Agregar(13, "DECLARANTE", "PROVINCIA");  // field order 12 comes before the pseudo-field's 9999
    Agregar(7, "DECLARANTE", "CALLE");       // field order 4
    EXPECT_EQ(lista->objPrimerError(), Registro(4));
}

TEST_F(ListaErroresTest, EqualOrdersLetTheEarliestRecordWin)
{
    // Ties are settled in three stages: OTROS over DEC110, then $GENERAL over $AVISO, then record
    // 1 over record 4. At each stage the one added earlier stays, so an equal order must not
    // replace the current choice.
    Agregar(1, "OTROS", "$GENERAL");  // OTROS and DEC110 share order 2
    Agregar(1, "DEC110", "PARTIDA38");
    Agregar(106, "OTROS", "$AVISO");  // both pseudo-fields count 9999
    Agregar(1, "OTROS", "$GENERAL");  // same error order as the first record
    EXPECT_EQ(lista->objPrimerError(), Registro(1));
}

TEST_F(ListaErroresTest, DrainingTheListByFirstError)
{
    Agregar(7, "DECLARANTE", "NIF");
    Agregar(18, "DEC110", "PARTIDA01");
    Agregar(1, "DECLARANTE", "NOMBRE");
    QList<int> codigos;
    while (auto primero = lista->objPrimerError()) {
        codigos << primero->lngCodigo;
        for (int i = 1; i <= lista->colErrores->count(); ++i)
            if (Registro(i) == primero) {
                // The record is found by pointer because the search does not tell its position.
                // Removing it shifts the ones behind it, so the loop ends at once.
                lista->colErrores->remove(i);
                break;
            }
    }
    // NIF and NOMBRE of DECLARANTE come first, then DEC110. The call that ends the loop finds the
    // list empty and leaves the single box checked below.
    EXPECT_EQ(codigos, QList<int>({7, 1, 18}));
    EXPECT_EQ(boxes->prompts(), QStringList({"No existe ningún error Grave en la lista de errores"}));
}

TEST_F(ListaErroresTest, MessageTextsInBothLanguages)
{
    Agregar(7, "DECLARANTE", "NIF");
    ASSERT_TRUE(lista->booAgregarError(2, "DECLARANTE", 0, "$general", "", 0, 0, "", "", "falta la calle"));
    Agregar(500, "DECLARANTE", "$AVISO");
    Agregar(500, "DECLARANTE", "SIGLAS");
    // The language is matched with its letter case, so "e" falls back to Spanish. A pseudo-field
    // has no line for the field and leaves the caller's variable alone. The heading follows the
    // field and not the severity: code 500 reads as a warning on $AVISO, but as an error on
    // SIGLAS.
    struct Caso {
        int registro;
        const char* idioma;
        const char* texto;
        const char* campo;
    } casos[] = {
        {1, "C", "Campo: NIF del declarante\rError: NIF incorrecto", "NIF"},
        {1, "E", "Eremua: Aitortzailearen IFZ\rAkatsa: IFZ okerra", "NIF"},
        {1, "e", "Campo: NIF del declarante\rError: NIF incorrecto", "NIF"},
        {2, "C", "Error: Domicilio incompleto. FALTA LA CALLE", "sin tocar"},
        {2, "E", "Akatsa: Helbidea osatu gabe dago. FALTA LA CALLE", "sin tocar"},
        {3, "C", "Aviso: Compruebe el dato", "sin tocar"},
        {3, "E", "Oharra: Egiaztatu datua", "sin tocar"},
        {4, "C", "Campo: Tipo de vía\rError: Compruebe el dato", "SIGLAS"},
    };
    for (const auto& c : casos) {
        // Reset in every pass to a text that no field name matches, so that an untouched argument
        // can be told from one that was written.
        QString campo = "sin tocar";
        EXPECT_EQ(Registro(c.registro)->strMsgBox(gestor, c.idioma, campo), c.texto) << c.registro << c.idioma;
        EXPECT_EQ(campo, c.campo);
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ListaErroresTest, MessageTextOfAnUndefinedCodeIsEmpty)
{
    Agregar(7, "DECLARANTE", "NIF");
    QString campo;
    // The record is sound but the manager passed in is empty. Its look-up raises the first box,
    // and using the null definition raises the second, titled strMsgBox.
    EXPECT_EQ(Registro(1)->strMsgBox(std::make_shared<clsGestorErrores>(), "C", campo), "");
    EXPECT_EQ(campo, "");
    EXPECT_EQ(boxes->titles(), QStringList({"Propiedad Obtener Error", "strMsgBox"}));
    EXPECT_EQ(boxes->calls()[1].prompt, rt::errorText(rt::err::ObjectNotSet));
}

TEST_F(ListaErroresTest, RecordsOfAnotherKindInTheListAreReported)
{
    Agregar(7, "DECLARANTE", "NIF");
    // The collection takes any value, so the mismatch shows up when the search reads the entry as
    // a record. The inner steps report under their own title before the outer one does.
    lista->colErrores->add("no es un registro");
    EXPECT_FALSE(lista->objPrimerError());
    EXPECT_EQ(boxes->titles(), QStringList({"Primer Objeto Erróneo", "Primer Objeto Erróneo", "Primer Error"}));
    EXPECT_EQ(boxes->calls()[2].prompt, rt::errorText(rt::err::TypeMismatch));
}

}  // namespace

// Both arguments are normalised in place, so the caller's variables change. " nif" and "Nif"
// become the same key, and the second is refused. Looking up an absent key gives an empty text and
// a box.
TEST(IdentificacionTest, KeysAreTrimmedUpperCaseAndUnique)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsIdentificacion claves;
    QString clave = " nif";
    QString valor = "b12345678 ";
    EXPECT_TRUE(claves.booAgregarClave(clave, valor));
    EXPECT_EQ(clave, "NIF");
    EXPECT_EQ(valor, "B12345678");
    QString otra = "Nif";
    QString otroValor = "x";
    EXPECT_FALSE(claves.booAgregarClave(otra, otroValor));
    EXPECT_EQ(boxes->prompts(), QStringList({"La clave NIF ya existe en la lista de claves"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Agregar Clave"}));
    boxes->clear();

    QString buscada = "nif ";
    EXPECT_EQ(claves.strValorClave(buscada), "B12345678");
    EXPECT_EQ(buscada, "NIF");
    QString ausente = " ejercicio";
    EXPECT_EQ(claves.strValorClave(ausente), "");
    EXPECT_EQ(boxes->prompts(), QStringList({"La clave EJERCICIO no existe en la lista de claves"}));
    EXPECT_EQ(boxes->titles(), QStringList({"Valor Clave"}));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}
