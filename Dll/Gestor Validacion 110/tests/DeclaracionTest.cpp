/*
 * Checks the rules on the boxes of a return: rows, result and surcharge, digit limits, mandatory
 * data and the order of reading. Most tests take a valid or emptied record, change a few boxes
 * with poner, and compare the errors from validar, in order, as pairs of code and field. Errors
 * pile up in the fixture's list, so a loop asks for a new list before each case. The last tests
 * load small definition databases of their own to make reads or checks fail.
 */
#include "ReglasFormulario.h"

namespace {

using Errores = std::vector<ErrorEsperado>;

// Pads the number to two digits: 3 gives PARTIDA03 and 12 gives PARTIDA12.
QString casilla(int n) { return QStringLiteral("PARTIDA%1").arg(n, 2, 10, QChar(u'0')); }

class Declaracion : public ReglasFormulario {
protected:
    // A return with every box at 0 but the header.
    rt::CollectionPtr vacia()
    {
        auto registro = declaracion();
        // Boxes 1, 12 and 23 are the first row, the one the valid return fills. The header stays,
        // so an emptied return raises no mandatory-data error.
        for (const int n : {1, 12, 23, 36, 39})
            poner(registro, n, n == 1 ? "0" : "0");
        return registro;
    }

    // Writes a box: a count for the count boxes, an amount for the others.
    void poner(const rt::CollectionPtr& p_registro, int p_intCasilla, const char* p_strValor)
    {
        // The rules read counts as 32-bit integers and amounts as currency, so the value stored
        // must be of the matching type. A new count box has to be added to this condition.
        const bool cuenta = p_intCasilla <= 11 || p_intCasilla == 34 || p_intCasilla == 50;
        if (cuenta)
            asignar(p_registro, "DEC110", casilla(p_intCasilla), rt::CLng(rt::Variant(p_strValor)));
        else
            asignar(p_registro, "DEC110", casilla(p_intCasilla), importe(p_strValor));
    }

    Errores validar(const rt::CollectionPtr& p_registro, bool p_booCajas = false)
    {
        rt::ScopedMsgBoxRecorder cajas;
        const bool correcto = m_reglas.booValidarDeclaracion(p_registro, m_lista);
        if (!p_booCajas) {
            EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
        }
        // The answer must agree with the whole list, not just with this call's errors, so the list
        // has to be empty when validar starts.
        EXPECT_EQ(correcto, m_lista->colErrores->count() == 0);
        return errores();
    }
};

TEST_F(Declaracion, AReturnWithOneFilledRowPasses) { EXPECT_EQ(validar(declaracion()), Errores{}); }

TEST_F(Declaracion, AnEmptyReturnGetsOnlyError100)
{
    EXPECT_EQ(validar(vacia()), (Errores{{100, "PARTIDA01"}}));
}

TEST_F(Declaracion, RowRules)
{
    // Code 101 is recipients without an amount, 102 an amount without recipients, 103 withholdings
    // with neither. Code 105 asks for withholdings below the amount: 1000 of 1000 fails and 999,99
    // passes, and 50 of 0 fails along with 103. Withholdings of 0 do not raise it. The last case
    // shows that 101 needs a count above 0 and that -1 does not make the return empty for code
    // 100.
    const struct {
        int fila;  // first box of the row: 1..11 or 50
        const char* perceptores;
        const char* importe;
        const char* retenciones;
        Errores esperados;
    } casos[] = {
        {3, "3", "0", "0", {{101, "PARTIDA14"}}},
        {3, "0", "1000", "150", {{102, "PARTIDA03"}}},
        {3, "0", "0", "50", {{103, "PARTIDA03"}, {105, "PARTIDA25"}}},
        {3, "2", "0", "10", {{101, "PARTIDA14"}, {105, "PARTIDA25"}}},
        {3, "2", "1000", "1000", {{105, "PARTIDA25"}}},
        {3, "2", "1000", "999,99", {}},
        {11, "1", "0", "0", {{101, "PARTIDA22"}}},
        {50, "1", "0", "0", {{101, "PARTIDA51"}}},
        {50, "0", "10", "0", {{102, "PARTIDA50"}}},
        {50, "0", "0", "5", {{103, "PARTIDA50"}, {105, "PARTIDA52"}}},
        {1, "-1", "0", "0", {}},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        auto registro = vacia();
        // In rows 1 to 11 the amount is 11 boxes after the recipients and the withholdings 22
        // after: row 3 uses 3, 14 and 25. Box 12 is already the first row's amount, so the twelfth
        // row sits apart in 50, 51 and 52.
        const bool doce = caso.fila == 50;
        poner(registro, caso.fila, caso.perceptores);
        poner(registro, doce ? 51 : caso.fila + 11, caso.importe);
        poner(registro, doce ? 52 : caso.fila + 22, caso.retenciones);
        EXPECT_EQ(validar(registro), caso.esperados)
            << caso.fila << " " << caso.perceptores << " " << caso.importe << " " << caso.retenciones;
    }
}

TEST_F(Declaracion, ResultAndSurcharge)
{
    // A surcharge other than 0 must reach 5 % of box 36. For 100,10 that is 5,005, so 5 fails and
    // 5,01 passes; for 99,99 it is 4,9995, so 4,99 fails and 5 passes. With -100 the floor is -5
    // and -1 lies above it. A negative box 39 gives error 106, reported on box 38.
    const struct {
        const char* casilla36;
        const char* casilla37;
        const char* casilla39;
        Errores esperados;
    } casos[] = {
        {"450", "0", "-0,01", {{106, "PARTIDA38"}}},
        {"450", "0", "0", {}},
        {"100,10", "5", "0", {{104, "PARTIDA37"}}},
        {"100,10", "5,01", "0", {}},
        {"99,99", "4,99", "0", {{104, "PARTIDA37"}}},
        {"99,99", "5", "0", {}},
        {"100,10", "-1", "0", {{104, "PARTIDA37"}}},
        {"-100", "-1", "0", {}},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        auto registro = declaracion();
        poner(registro, 36, caso.casilla36);
        poner(registro, 37, caso.casilla37);
        poner(registro, 39, caso.casilla39);
        EXPECT_EQ(validar(registro), caso.esperados) << caso.casilla36 << " " << caso.casilla37;
    }
}

TEST_F(Declaracion, AmountsWithinTheirDigits)
{
    // Eleven whole digits and two decimals are the most that fits, in either sign. The negative
    // amount also raises 105, because the row's withholdings are no longer below it.
    const struct {
        const char* importe;
        Errores esperados;
        const char* valor;
    } casos[] = {
        {"99999999999,99", {}, ""},
        {"100000000000", {{18, "PARTIDA12"}}, "100000000000"},
        {"-100000000000", {{18, "PARTIDA12"}, {105, "PARTIDA23"}}, "-100000000000"},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        auto registro = declaracion();
        poner(registro, 12, caso.importe);
        EXPECT_EQ(validar(registro), caso.esperados) << caso.importe;
        if (!caso.esperados.empty()) {
            EXPECT_EQ(valor(1), caso.valor);
        }
    }
    // Two amounts are too long but only the first is reported. The recipient in box 2 keeps the
    // second row from adding error 102.
    nuevaLista();
    auto dos = declaracion();
    poner(dos, 12, "100000000000");
    poner(dos, 13, "100000000000");
    poner(dos, 2, "1");
    EXPECT_EQ(validar(dos), (Errores{{18, "PARTIDA12"}}));
}

TEST_F(Declaracion, OneMandatoryErrorAndTheOtherRulesStillRun)
{
    auto registro = vacia();
    // A year of 0 counts as missing, like an empty text. Both fields are missing, yet only the
    // first is reported, and error 100 shows that the row rules ran afterwards.
    asignar(registro, "DEC110", "EJERCICIO", std::int32_t(0));
    asignar(registro, "DEC110", "PERIODO", "");
    EXPECT_EQ(validar(registro), (Errores{{1, "EJERCICIO"}, {100, "PARTIDA01"}}));
}

TEST_F(Declaracion, AMissingBoxCountsZeroAndNeverTheRowBefore)
{
    auto registro = vacia();
    poner(registro, 2, "1");
    poner(registro, 13, "1000");
    poner(registro, 24, "150");
    // Row 3 loses all its boxes and reads as 0, 0 and 0, which breaks no rule.
    for (const int n : {3, 14, 25})
        registro->remove(casilla(n));
    rt::ScopedMsgBoxRecorder cajas;
    // Called directly because validar expects no message boxes, and here each of the three missing
    // boxes shows one.
    EXPECT_TRUE(m_reglas.booValidarFilas("DEC110", registro, m_lista));
    EXPECT_EQ(errores(), Errores{});
    EXPECT_EQ(cajas->calls().size(), 3u);
    for (const auto& caja : cajas->calls())
        EXPECT_EQ(caja.title, "Recuperar Valor");
}

TEST_F(Declaracion, TheLastRowIsReadBeforeTheOthers)
{
    // The boxes of the first and the last row held as texts: reading each one names it
    // in the object manager's box.
    auto sinCasillas = std::make_shared<clsgestorObjetos>();
    {
        rt::ScopedMsgBoxRecorder silencio;
        const QString ruta = m_carpeta.filePath("SINCASILLAS.MDB");
        QString filas;
        int orden = 0;
        for (const char* campo : {"PARTIDA01", "PARTIDA12", "PARTIDA23", "PARTIDA50", "PARTIDA51", "PARTIDA52"})
            filas += DefinicionesFormulario::filaObjeto("DEC110", ++orden,
                                                        {campo, "STR", "", 4, "", "", "Casilla", "Laukia"});
        dao::Engine::instance().createDatabase(ruta, DefinicionesFormulario::esquema() + filas);
        ASSERT_TRUE(
            sinCasillas->booCargarGestorObjetos(dao::Engine::instance().openDatabase(ruta, false, true), "OBJETOS"));
    }
    clsGesVal110 reglas;
    reglas.booInicializar(sinCasillas, "DECLARANTE", "DEC110", "Titulo", m_listas);
    auto registro = rt::Collection::create();
    sinCasillas->booCrearObjeto("DEC110", registro);
    rt::ScopedMsgBoxRecorder cajas;
    reglas.booValidarFilas("DEC110", registro, m_lista);
    QStringList leidas;
    // The property name stands between the first pair of quotes in the prompt, so section 1 of the
    // text split at quotes is the name.
    for (const QString& texto : cajas->prompts())
        if (texto.startsWith("Intenta recuperar la propiedad"))
            leidas << texto.section(u'\'', 1, 1);
    ASSERT_GE(leidas.size(), 6) << cajas->prompts().join("|").toStdString();
    // Only the first six reads are compared; those of the rows between may follow in any number.
    EXPECT_EQ(leidas.mid(0, 6).join(u','), "PARTIDA50,PARTIDA51,PARTIDA52,PARTIDA01,PARTIDA12,PARTIDA23");
}

TEST_F(Declaracion, AnAmountOfMoreThanFourteenDigitsCannotBeChecked)
{
    clsGesVal110 reglas;
    reglas.booInicializar(m_objetos, "DECLARANTE", "DEC110", "Titulo", m_listas);
    auto largo = std::make_shared<clsgestorObjetos>();
    {
        rt::ScopedMsgBoxRecorder silencio;
        const QString ruta = m_carpeta.filePath("LARGO.MDB");
        dao::Engine::instance().createDatabase(
            ruta, DefinicionesFormulario::esquema() +
                      DefinicionesFormulario::filaObjeto(
                          "DEC110", 1, {"PARTIDA12", "CUR", "IMPORTE", 15, "", "", "Importe", "Zenbatekoa"}, 12, 2));
        ASSERT_TRUE(largo->booCargarGestorObjetos(dao::Engine::instance().openDatabase(ruta, false, true), "OBJETOS"));
    }
    // Only the manager is replaced; the names and lists from the set-up stay in use.
    reglas.goGestorObjetos = largo;
    auto registro = rt::Collection::create();
    largo->booCrearObjeto("DEC110", registro);
    rt::ScopedMsgBoxRecorder cajas;
    // The failure comes with a box and not with error 18. Other errors may be in the list, since
    // this database defines just one box of the return, so the loop below rules out that code
    // alone.
    EXPECT_FALSE(reglas.booValidarDeclaracion(registro, m_lista));
    EXPECT_TRUE(cajas->titles().contains("Campos obligatorios"));
    for (const ErrorEsperado& e : errores())
        EXPECT_NE(e.codigo, 18);
}

}  // namespace
