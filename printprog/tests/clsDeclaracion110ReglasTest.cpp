// The checks of one declaration: driver, findings and each rule, on the fixture tables.
#include "DeclaracionPrueba.h"

namespace {

using V = std::vector<QString>;

TEST_F(DeclaracionPrueba, ACleanDeclarationPassesWithoutFindings)
{
    // This is the baseline for the tests below: the fixture's declaration gives no finding, so the
    // codes they see come from the values they change.
    EXPECT_TRUE(Validar());
    EXPECT_TRUE(Hallazgos().empty());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(DeclaracionPrueba, MandatoryDataStopsOnlyItsOwnGroup)
{
    // Two blanks count as empty, just like the empty name on the next line.
    Asignar("DECLARANTE", "NIF", "  ");
    Asignar("DECLARANTE", "NOMBRE", "");
    Asignar("OTROS", "MODELO", "115");  // a return finding still reported
    EXPECT_FALSE(Validar());
    const std::vector<Hallazgo> esperados = {
        {"095", "GRV", Mensaje("095") + "NIF del declarante"},
        {"095", "GRV", Mensaje("095") + "Nombre"},
        {"005", "GRV", Mensaje("005")},
    };
    // Both missing values are reported, not just the first. They hold back the declarant's rule
    // checks, while the return's model check still adds its 005 after them.
    EXPECT_EQ(Hallazgos(), esperados);

    // An empty mandatory value of the return: none of its rule checks runs. A mandatory
    // logical value (DEUDA) is never empty.
    declaracion = NuevaDeclaracion();
    // Zero is the empty value of a numeric property, so the year gives 095 and the return's rules
    // do not run: model 115 brings no 005. The declarant group is complete, so its section 9 still
    // gives 023, ahead of the 095.
    Asignar("DEC110", "EJERCICIO", std::int32_t(0));
    Asignar("DECLARANTE", "ACT_CLA", "9");
    Asignar("OTROS", "MODELO", "115");
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Codigos(), (V{"023", "095"}));

    // Warnings alone pass.
    declaracion = NuevaDeclaracion();
    Asignar("OTROS", "LOCALIDAD", "");
    EXPECT_TRUE(Validar());
    EXPECT_EQ(Codigos(), (V{"026"}));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(DeclaracionPrueba, TheLanguageIsReadForEachFinding)
{
    Idioma("E");
    Asignar("DECLARANTE", "NIF", "");
    Asignar("OTROS", "MODELO", "115");
    EXPECT_FALSE(Validar());
    const std::vector<Hallazgo> esperados = {
        {"095", "GRV", "Mezua 095:Aitortzailearen IFZ"},
        {"005", "GRV", "Mezua 005:"},
    };
    EXPECT_EQ(Hallazgos(), esperados);
    // A language without texts of its own falls back to the message that the tests without a
    // language setting expect.
    Idioma("X");
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Hallazgos()[1].texto, Mensaje("005"));
}

TEST_F(DeclaracionPrueba, IdentifierAndNameWords)
{
    // A person whose NIF is made of digits needs three words in the name (012), and one whose
    // identifier begins with X needs two (013). Repeated separators make no empty words:
    // "GARCIA,,LOPEZ   JUAN" has three and " , ," has none. An identifier that has no person's
    // form, such as "ZZZ", gives 010 alone, because its name is not examined.
    const struct {
        const char* nif;
        const char* nombre;
        V codigos;
    } casos[] = {
        {"A58818501", "EMPRESA", {}},                         // a company: its name is not examined
        {"12345678Z", "GARCIA LOPEZ", {"012"}},
        {"12345678Z", "GARCIA LOPEZ, JUAN", {}},
        {"12345678Z", "GARCIA,,LOPEZ   JUAN", {}},            // only blank and comma separate words
        {"12345678Z", "GARCIA-LOPEZ\tJUAN", {"012"}},        // tabs and hyphens belong to the word
        {"12345678Z", " , ,", {"012"}},
        {"X1234567L", "SMITH", {"013"}},
        {"X1234567L", "JOHN SMITH", {}},
        {"12345678A", "GARCIA LOPEZ", {"010", "012"}},       // wrong check letter, still a person's form
        {"ZZZ", "ALGO", {"010"}},
    };
    for (const auto& c : casos) {
        Asignar("DECLARANTE", "NIF", c.nif);
        Asignar("DECLARANTE", "NOMBRE", c.nombre);
        // Validar must run before Codigos, which reads the findings it leaves. The codes in this
        // table are all errors, so a case passes exactly when its list is empty.
        EXPECT_EQ(Validar(), c.codigos.empty()) << c.nif << " " << c.nombre;
        EXPECT_EQ(Codigos(), c.codigos) << c.nif << " " << c.nombre;
    }
    Asignar("DECLARANTE", "NIF", "12345678A");
    Validar();
    // The name is still the single word "ALGO" from the last case, so a 012 comes as well; the 010
    // is first and ends with the identifier as it was entered.
    EXPECT_EQ(Hallazgos()[0].texto, Mensaje("010") + "12345678A");
}

TEST_F(DeclaracionPrueba, ActivitySectionAndHeading)
{
    // The section (023) and the heading (030) are judged apart. A heading may have a plus sign and
    // leading zeros, as "+6446" and "0012345" show, but a point, a letter or a sign alone is
    // refused. The section is compared as text, so " 1" with its blank is not "1".
    const struct {
        const char* seccion;
        const char* epigrafe;
        V codigos;
        const char* ultimoTexto;
    } casos[] = {
        {"1", "6471", {}, ""},
        {"5", "6446", {"023"}, "5"},
        {" 1", "6446", {"023"}, " 1"},
        {"9", "", {"030"}, " "},              // no heading: no section finding, but a malformed heading
        {"1", "64.46", {"030"}, " 64.46"},
        {"1", "6446A", {"030"}, " 6446A"},
        {"1", "0012345", {}, ""},
        {"1", "+6446", {}, ""},
        {"0", "0000", {}, ""},
        {"1", "12345678", {"030"}, " 12345678"},  // eight significant digits
        {"1", "+", {"030"}, " +"},                // no significant digit
    };
    for (const auto& c : casos) {
        Asignar("DECLARANTE", "ACT_CLA", c.seccion);
        Asignar("DECLARANTE", "ACT_EPI", c.epigrafe);
        EXPECT_EQ(Validar(), c.codigos.empty()) << c.seccion << "/" << c.epigrafe;
        EXPECT_EQ(Codigos(), c.codigos) << c.seccion << "/" << c.epigrafe;
        // The guard is needed because back() requires an element. The text ends with the value as
        // entered, after a blank in the case of 030, so an empty heading leaves just " ".
        if (!c.codigos.empty()) {
            EXPECT_EQ(Hallazgos().back().texto, Mensaje(c.codigos.back().toLatin1().constData()) + c.ultimoTexto);
        }
    }
}

TEST_F(DeclaracionPrueba, ModelAgainstPeriod)
{
    // 005 judges the model and 006 the period. Model 110 takes periods up to 4 and model 111 takes
    // 1 to 12. "2T" counts as 2, but "2.5" is refused. A model that is not accepted is held to the
    // limit of twelve: 115 with 7 gives only 005, and with 13 both codes. The blank in " 110"
    // makes it such a model, which is why its period 7 brings no 006.
    const struct {
        const char* modelo;
        const char* periodo;
        V codigos;
    } casos[] = {
        {"110", "4", {}},          {"110", "5", {"006"}},    {"111", "12", {}},         {"111", "13", {"006"}},
        {"111", "0", {"006"}},     {"110", "2T", {}},        {"110", "2.5", {"006"}},   {"115", "7", {"005"}},
        {"115", "13", {"005", "006"}}, {" 110", "4", {"005"}}, {" 110", "7", {"005"}},
    };
    for (const auto& c : casos) {
        Asignar("OTROS", "MODELO", c.modelo);
        Asignar("DEC110", "PERIODO", c.periodo);
        Validar();
        EXPECT_EQ(Codigos(), c.codigos) << c.modelo << "/" << c.periodo;
    }
}

TEST_F(DeclaracionPrueba, BankAccount)
{
    // Empty or all-zero parts mean that no account was given. The standard check digits of 0021
    // 0005 0001234567 are 58: the weighted sum of bank and branch is 50, 50 mod 11 is 6 and 11 - 6
    // is 5; the sum of the account number is 179, 179 mod 11 is 3 and 11 - 3 is 8. With 57 the
    // second digit fails.
    const struct {
        const char* entidad;
        const char* sucursal;
        const char* dc;
        const char* cuenta;
        V codigos;
    } casos[] = {
        {"", "", "", "", {}},
        {"0000", "0000", "00", "0000000000", {}},
        {"0000", "0005", "58", "0001234567", {"027"}},
        {"0021", "0005", "58", "0001234567", {}},
        {"0021", "0005", "57", "0001234567", {"027"}},
        {"21", "5", "58", "1234567", {}},  // padded with leading zeros
    };
    for (const auto& c : casos) {
        Asignar("DECLARANTE", "ENTIDAD", c.entidad);
        Asignar("DECLARANTE", "SUCURSAL", c.sucursal);
        Asignar("DECLARANTE", "DC", c.dc);
        Asignar("DECLARANTE", "CUENTA", c.cuenta);
        Validar();
        EXPECT_EQ(Codigos(), c.codigos) << c.entidad << "-" << c.cuenta;
    }
}

TEST_F(DeclaracionPrueba, SigningDateAndPlace)
{
    // 028 comes from the day or the year, 026 from any part that is blank, so an empty day gives
    // both. Whichever comes, all four values are expected to be emptied, not just the wrong one.
    const struct {
        const char* dia;
        const char* mes;
        const char* anyo;
        const char* localidad;
        V codigos;
        bool vaciado;
    } casos[] = {
        {"5", "Marzo", "2008", "BILBAO", {}, false},
        {"31", "Febrero", "2008", "BILBAO", {}, false},  // the month is never tested
        {"32", "Marzo", "2008", "BILBAO", {"028"}, true},
        {"0", "Marzo", "2008", "BILBAO", {"028"}, true},
        {"5", "Marzo", "08", "BILBAO", {"028"}, true},    // year 0008
        {"5", "Marzo", "2008", " ", {"026"}, true},
        {"5", "", "2008", "BILBAO", {"026"}, true},
        {"", "Marzo", "2008", "BILBAO", {"028", "026"}, true},
        {"", "", "", "", {"028", "026"}, true},
    };
    for (const auto& c : casos) {
        // Validar can empty values in the declaration itself, so each case starts from a new one.
        declaracion = NuevaDeclaracion();
        Asignar("OTROS", "DIA", c.dia);
        Asignar("OTROS", "MES", c.mes);
        Asignar("OTROS", "ANYO", c.anyo);
        Asignar("OTROS", "LOCALIDAD", c.localidad);
        EXPECT_TRUE(Validar()) << c.dia << "/" << c.anyo;  // warnings never fail
        EXPECT_EQ(Codigos(), c.codigos) << c.dia << "/" << c.mes << "/" << c.anyo << "/" << c.localidad;
        const QStringList valores = {Valor("OTROS", "DIA").toString(), Valor("OTROS", "MES").toString(),
                                     Valor("OTROS", "ANYO").toString(), Valor("OTROS", "LOCALIDAD").toString()};
        // Qt treats a null QString as equal to an empty one, so the comparison holds whichever of
        // the two the check leaves in the record.
        const QStringList esperados =
            c.vaciado ? QStringList(4, QString()) : QStringList{c.dia, c.mes, c.anyo, c.localidad};
        EXPECT_EQ(valores, esperados) << c.dia << "/" << c.anyo;
        for (const Hallazgo& h : Hallazgos())
            EXPECT_EQ(h.tipo, "AVI");
    }
}

TEST_F(DeclaracionPrueba, BoxRowsCountsAndTotals)
{
    // Clears the boxes that the fixture's declaration fills. The value must have the property's
    // type: an integer zero for the counts 1 and 34, a zero Currency for the amounts.
    const auto limpiar = [&] {
        for (int p : {1, 12, 23, 34, 35, 36, 39})
            Asignar("DEC110", QStringLiteral("PARTIDA%1").arg(p, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                    p == 1 || p == 34 ? rt::Variant(std::int32_t(0)) : rt::Variant(rt::Currency()));
    };
    limpiar();
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Codigos(), (V{"214"}));

    // A row with only tax withheld: its count and its amount are asked for, count first.
    declaracion = NuevaDeclaracion();
    limpiar();
    // Rows 1 to 11 keep their count in box n, their amount in n + 11 and their tax withheld in n +
    // 22. Box 25 is therefore row 3, which lacks boxes 03 and 14. Totals 36 and 39 are set to 10
    // as well, so that only the row itself reports.
    Asignar("DEC110", "PARTIDA25", rt::Currency::fromLong(10));
    Asignar("DEC110", "PARTIDA36", rt::Currency::fromLong(10));
    Asignar("DEC110", "PARTIDA39", rt::Currency::fromLong(10));
    EXPECT_FALSE(Validar());
    const std::vector<Hallazgo> fila3 = {{"095", "GRV", Mensaje("095") + "Casilla 03"},
                                         {"095", "GRV", Mensaje("095") + "Casilla 14"}};
    EXPECT_EQ(Hallazgos(), fila3);

    // The twelfth row is tested after rows 1 to 11; a row without tax withheld is complete.
    declaracion = NuevaDeclaracion();
    limpiar();
    // The twelfth row has its own boxes 50, 51 and 52. Tax in 52 alone asks for the other two. Row
    // 2 has a count but no amount, so box 13 is asked for, while its empty box 24 is not. Total 34
    // at 1 and totals 36 and 39 at 5 keep the sums right.
    Asignar("DEC110", "PARTIDA52", rt::Currency::fromLong(5));
    Asignar("DEC110", "PARTIDA02", std::int32_t(1));
    Asignar("DEC110", "PARTIDA36", rt::Currency::fromLong(5));
    Asignar("DEC110", "PARTIDA39", rt::Currency::fromLong(5));
    Asignar("DEC110", "PARTIDA34", std::int32_t(1));
    EXPECT_FALSE(Validar());
    const std::vector<Hallazgo> doce = {{"095", "GRV", Mensaje("095") + "Casilla 13"},
                                        {"095", "GRV", Mensaje("095") + "Casilla 50"},
                                        {"095", "GRV", Mensaje("095") + "Casilla 51"}};
    EXPECT_EQ(Hallazgos(), doce);

    // Totals that differ, to the cent.
    declaracion = NuevaDeclaracion();
    Asignar("DEC110", "PARTIDA34", std::int32_t(4));
    Asignar("DEC110", "PARTIDA35", rt::Currency::fromDouble(1000.01));
    Asignar("DEC110", "PARTIDA36", rt::Currency::fromDouble(149.99));
    // Box 39 follows box 36 down to 149.99, so 156 stays silent and the three other totals report
    // alone.
    Asignar("DEC110", "PARTIDA39", rt::Currency::fromDouble(149.99));
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Codigos(), (V{"153", "154", "155"}));
    declaracion = NuevaDeclaracion();
    // A negative box 38 counts with its sign: 150.00 + 0 - 0.01 is 149.99, so box 39 at 150.00 is
    // a cent too high until it is lowered below.
    Asignar("DEC110", "PARTIDA38", rt::Currency::fromDouble(-0.01));
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Codigos(), (V{"156"}));
    Asignar("DEC110", "PARTIDA39", rt::Currency::fromDouble(149.99));
    EXPECT_TRUE(Validar());
}

TEST_F(DeclaracionPrueba, TheSurchargeAtItsExactBoundary)
{
    // The limit for this tax falls between 0.50 and 0.51; five per cent of 10.10 is 0.505. A
    // surcharge of zero means that there is none and is not reported as too small.
    Asignar("DEC110", "PARTIDA23", rt::Currency::fromDouble(10.10));
    Asignar("DEC110", "PARTIDA36", rt::Currency::fromDouble(10.10));
    const struct {
        double recargo;
        V codigos;
    } casos[] = {{0.50, {"157"}}, {0.51, {}}, {0, {}}, {3, {}}};
    for (const auto& c : casos) {
        Asignar("DEC110", "PARTIDA37", rt::Currency::fromDouble(c.recargo));
        // Box 39 takes the surcharge along, so the sum check (156) stays out of the result.
        Asignar("DEC110", "PARTIDA39", rt::Currency::fromDouble(10.10 + c.recargo));
        Validar();
        EXPECT_EQ(Codigos(), c.codigos) << c.recargo;
    }
}

TEST_F(DeclaracionPrueba, DeferralAndDebtMarksCountOnlyInInternetMode)
{
    // The name of the filing file decides the mode: empty is a print job, where the marks are
    // ignored. Both marks together still give a single 203.
    const struct {
        const char* internet;
        bool aplazamiento;
        bool deuda;
        V codigos;
    } casos[] = {
        {"", true, true, {}},
        {"/z/fichero.110", true, false, {"203"}},
        {"/z/fichero.110", false, true, {"203"}},
        {"/z/fichero.110", true, true, {"203"}},
        {"/z/fichero.110", false, false, {}},
        {" ", true, false, {"203"}},  // blanks name a file
    };
    for (const auto& c : casos) {
        Internet(c.internet);
        Asignar("OTROS", "APLAZAM", c.aplazamiento);
        Asignar("OTROS", "DEUDA", c.deuda);
        EXPECT_EQ(Validar(), c.codigos.empty());
        EXPECT_EQ(Codigos(), c.codigos) << c.internet << c.aplazamiento << c.deuda;
    }
}

TEST_F(DeclaracionPrueba, TheTotalThresholdWithoutABankAccount)
{
    const auto resultado = [&](double importe) {
        // Boxes balanced so that only the threshold can report.
        Asignar("DEC110", "PARTIDA23", rt::Currency::fromDouble(importe));
        Asignar("DEC110", "PARTIDA36", rt::Currency::fromDouble(importe));
        Asignar("DEC110", "PARTIDA39", rt::Currency::fromDouble(importe));
    };
    const auto cuenta = [&](const char* e, const char* s, const char* d, const char* c) {
        Asignar("DECLARANTE", "ENTIDAD", e);
        Asignar("DECLARANTE", "SUCURSAL", s);
        Asignar("DECLARANTE", "DC", d);
        Asignar("DECLARANTE", "CUENTA", c);
    };
    // This is well above the limit, yet it reports nothing until both conditions hold: an Internet
    // run and no bank account.
    resultado(150000000.00);
    Validar();
    EXPECT_EQ(Codigos(), V{});  // a print job
    Internet("/z/fichero.110");
    Validar();
    EXPECT_EQ(Codigos(), V{});  // with a bank account
    // An account of zeros counts as no account, so only the amount, one cent below the limit,
    // keeps 211 away.
    cuenta("0000", "0000", "00", "0000000000");
    resultado(99999999.99);
    Validar();
    EXPECT_EQ(Codigos(), V{});
    cuenta("", "", "", "");
    // The limit itself already reports: 100000000.00 gives 211 where 99999999.99 did not.
    resultado(100000000.00);
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Codigos(), (V{"211"}));
    // Box 39 decides, not its parts: 100000000 + 0 - 100000001 is -1, so 211 goes although box 36
    // still holds the hundred million.
    Asignar("DEC110", "PARTIDA38", rt::Currency::fromLong(-100000001));
    Asignar("DEC110", "PARTIDA39", rt::Currency::fromDouble(-1));
    Validar();
    EXPECT_EQ(Codigos(), V{});
}

TEST_F(DeclaracionPrueba, BadInputGetsTheManagersBoxAndTheOtherChecksStillReport)
{
    // A message the table does not hold: its box, and the finding with an empty text.
    base->execute("DELETE FROM QT_MENSAJES WHERE CODIGO = '005'");
    // The managers work on what was loaded earlier, so the tables must be read again after each
    // change to them.
    Cargar(base);
    declaracion = NuevaDeclaracion();
    Asignar("OTROS", "MODELO", "115");
    EXPECT_FALSE(Validar());
    EXPECT_EQ(Hallazgos(), (std::vector<Hallazgo>{{"005", "GRV", ""}}));
    EXPECT_EQ(cajas->titles(), QStringList{"Mensaje"});

    // A job data without its OTROS record.
    declaracion = NuevaDeclaracion();
    // Without the record the run must end in a failure with a box, not pass for lack of anything
    // to examine.
    declaracion->remove("OTROS");
    cajas->clear();
    EXPECT_FALSE(Validar());
    EXPECT_FALSE(cajas->calls().empty());

    // A check object without its services reports the failure and passes nothing.
    declaracion = NuevaDeclaracion();
    cajas->clear();
    // None of the managers is assigned to this object. The result must still be false, with a box
    // that names the check that failed.
    clsDeclaracion110 sinServicios;
    EXPECT_FALSE(sinServicios.booValidar(*objetos, declaracion, lista));
    EXPECT_TRUE(cajas->titles().contains("Validar Aplazamiento y Deuda"));

    // APLAZAM held as text in the object table: the deferral check cannot read it; the
    // other checks still run and report.
    base->execute("UPDATE QT_OBJETOS SET TIPO = 'STR', TIPO_DATO = 'TEXTO' WHERE CAMPO = 'APLAZAM'");
    Cargar(base);
    declaracion = NuevaDeclaracion();
    Asignar("DECLARANTE", "ACT_CLA", "7");
    Asignar("OTROS", "MODELO", "115");
    cajas->clear();
    EXPECT_FALSE(Validar());
    // Message 005 is still deleted from the first step and raises a box of its own, so the titles
    // are searched for one entry instead of compared whole.
    EXPECT_TRUE(cajas->titles().contains("Recuperar Valor"));
    // One code comes from the declarant's checks and one from the return's, which shows that both
    // groups went on after the failed read.
    EXPECT_EQ(Codigos(), (V{"023", "005"}));
}

}  // namespace
