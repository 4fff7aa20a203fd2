// The error definitions delivered in the program database, loaded by the manager as the
// main program loads them, and the (code, object, field) pairs the return rules add.
#include "clsDefError.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "rtMsgBox.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Pads to two digits, so 1 gives "PARTIDA01" and 38 gives "PARTIDA38"; the look-up needs the name
// exactly as the field is stored.
QString casilla(int p_intNumero) { return QStringLiteral("PARTIDA%1").arg(p_intNumero, 2, 10, QChar(u'0')); }

// The arguments of one booAgregarError call, also printed when that call is refused.
struct Par {
    int codigo;
    QString objeto;
    QString campo;
};

// Every error the declarant and return rules can add, on the field they name.
std::vector<Par> paresDeLasReglas()
{
    const QString declarante = QStringLiteral("DECLARANTE");
    const QString declaracion = QStringLiteral("DEC110");
    std::vector<Par> pares = {
        {7, declarante, "NIF"},          {3, declarante, "NOMBRE"},      {2, declarante, "SIGLAS"},
        {2, declarante, "CALLE"},        {2, declarante, "PROVINCIA"},   {2, declarante, "MUNICIPIO"},
        {2, declarante, "CP"},           {13, declarante, "PROVINCIA"},  {14, declarante, "PRO_COD"},
        {19, declarante, "CP"},          {15, declarante, "SIGLAS"},     {16, declarante, "ACT_CLA"},
        {17, declarante, "ACT_EPI"},     {9, declarante, "ENTIDAD"},     {9, declarante, "SUCURSAL"},
        {9, declarante, "DC"},           {9, declarante, "CUENTA"},      {100, declaracion, casilla(1)},
        {106, declaracion, casilla(38)}, {104, declaracion, casilla(37)},
    };
    // The twelve income rows: recipients, amounts paid, tax withheld.
    std::vector<std::vector<int>> filas;
    // The three boxes of a row lie 11 apart: row 1 is 1, 12, 23 and row 11 is 11, 22, 33. The
    // twelfth row breaks the pattern and is added by hand.
    for (int i = 1; i <= 11; ++i)
        filas.push_back({i, i + 11, i + 22});
    filas.push_back({50, 51, 52});
    // Within a row, 101 goes on the amount, 102 and 103 on the recipients and 105 on the tax.
    // Twelve rows give 48 pairs.
    for (const auto& fila : filas) {
        pares.push_back({101, declaracion, casilla(fila[1])});
        pares.push_back({102, declaracion, casilla(fila[0])});
        pares.push_back({103, declaracion, casilla(fila[0])});
        pares.push_back({105, declaracion, casilla(fila[2])});
    }
    // Amount limits: every amount box.
    for (int n : {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                  35, 36, 37, 38, 39, 51, 52})
        pares.push_back({18, declaracion, casilla(n)});
    // 20 fixed pairs, 48 from the rows and 29 amount limits make 97.
    return pares;
}

class DefinicionesProgramaTest : public ::testing::Test {
protected:
    // The table names and the path must be set before booInicializar, which loads from them.
    void SetUp() override
    {
        gestor->strTablaErrores = "LISTA_ERRORES";
        gestor->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        gestor->strTablaObjetos = "OBJETOS";
        // QStringLiteral accepts only a literal, so the build must define PROGRAM_DB as a quoted
        // string.
        gestor->strBDL = QStringLiteral(PROGRAM_DB);
        ASSERT_TRUE(gestor->booInicializar()) << boxes->prompts().join("|").toStdString();
        // Starting with no boxes lets each test read a later box as its own.
        ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    }

    // Declared before the manager, so it exists first and is destroyed last.
    rt::ScopedMsgBoxRecorder boxes;
    std::shared_ptr<clsGestorErrores> gestor = std::make_shared<clsGestorErrores>();
};

TEST_F(DefinicionesProgramaTest, EveryCodeIsGraveAndTheDeclarantComesBeforeTheReturn)
{
    // paresDeLasReglas uses 18 different codes and the mandatory-value test uses code 1. Since
    // those tests need all 19 to exist, this count means that the database holds no others.
    ASSERT_EQ(gestor->colErrores->count(), 19);
    for (const rt::Variant& item : *gestor->colErrores) {
        const auto def = item.as<clsDefError>();
        EXPECT_EQ(def->strTipo, "GRAVE") << def->lngCodigo;
        EXPECT_FALSE(def->strDesCas.isEmpty()) << def->lngCodigo;
        EXPECT_FALSE(def->strDesEus.isEmpty()) << def->lngCodigo;
    }
    ASSERT_EQ(gestor->colObjetos->count(), 2);
    // Keys are read from position 1. This order of objects is what puts declarant errors ahead of
    // return errors.
    EXPECT_EQ(gestor->colObjetos->keyAt(1), "DECLARANTE");
    EXPECT_EQ(gestor->colObjetos->keyAt(2), "DEC110");
    EXPECT_EQ(gestor->objDefError(7)->strDesCas, "NIF incorrecto");
    EXPECT_EQ(gestor->objDefError(7)->strDesEus, "IFZ okerra");
}

TEST_F(DefinicionesProgramaTest, EveryErrorTheRulesAddIsAccepted)
{
    const auto lista = gestor->objCrearListaErrores();
    ASSERT_TRUE(lista);
    const auto pares = paresDeLasReglas();
    // EXPECT lets the loop go on, so one run names every pair that the definitions refuse.
    for (const Par& par : pares)
        EXPECT_TRUE(lista->booAgregarError(par.codigo, par.objeto, 0, par.campo))
            << par.codigo << " " << par.objeto.toStdString() << "." << par.campo.toStdString();
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    EXPECT_EQ(lista->colErrores->count(), static_cast<int>(pares.size()));
}

TEST_F(DefinicionesProgramaTest, MissingMandatoryValueIsAcceptedOnEveryPropertyOfBothObjects)
{
    const auto lista = gestor->objCrearListaErrores();
    int n = 0;
    for (const char* objeto : {"DECLARANTE", "DEC110"}) {
        const auto def = gestor->objDefObjeto(objeto);
        ASSERT_TRUE(def);
        EXPECT_GT(def->colCampos->count(), 0) << objeto;
        // The keys of colCampos are the field names, so they can be passed straight on. n advances
        // with i but is not reset between objects, and so ends as the total number of fields.
        for (int i = 1; i <= def->colCampos->count(); ++i, ++n)
            EXPECT_TRUE(lista->booAgregarError(1, objeto, 0, def->colCampos->keyAt(i)));
    }
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    EXPECT_EQ(lista->colErrores->count(), n);
}

TEST_F(DefinicionesProgramaTest, DeclarantErrorIsShownBeforeAReturnError)
{
    // The expected error is added last, so the order of adding cannot produce the result. NIF must
    // beat CP by field order; the orders of codes 2 and 7 are not compared, because they are on
    // different fields.
    const auto lista = gestor->objCrearListaErrores();
    ASSERT_TRUE(lista->booAgregarError(106, "DEC110", 0, "PARTIDA38"));
    ASSERT_TRUE(lista->booAgregarError(2, "DECLARANTE", 0, "CP"));
    ASSERT_TRUE(lista->booAgregarError(7, "DECLARANTE", 0, "NIF"));
    const auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->lngCodigo, 7);
    QString campo;
    const QString texto = primero->strMsgBox(gestor, "E", campo);
    EXPECT_EQ(campo, "NIF");
    // Only the two ends are checked, which leaves the field's Basque description free to change.
    EXPECT_TRUE(texto.startsWith("Eremua: ")) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith("\rAkatsa: IFZ okerra")) << texto.toStdString();
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

}  // namespace
