/*
 * Validates declarant records that differ from a valid one in a few properties and compares the
 * errors left in the list, in order, with the expected code and field pairs. The tabled cases go
 * through validar, which builds the record, runs the rules against the fixture's current list and
 * returns the errors that list then holds. Each tabled case starts with nuevaLista, so errors of
 * an earlier case cannot mix into its result. The last three tests call the rules directly,
 * because they expect message boxes and validar counts a box as a failure.
 */
#include "ReglasFormulario.h"

namespace {

using Errores = std::vector<ErrorEsperado>;

class Declarante : public ReglasFormulario {
protected:
    // Validates a declarant with the changes; no box may appear.
    Errores validar(std::initializer_list<std::pair<const char*, rt::Variant>> p_cambios, bool* p_booCorrecto = nullptr)
    {
        rt::ScopedMsgBoxRecorder cajas;
        const bool correcto = m_reglas.booValidarDeclarante(declarante(p_cambios), m_lista);
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
        // The returned flag has to agree with the list: true exactly when it holds no error. This
        // comparison only makes sense if the list was empty before the call.
        EXPECT_EQ(correcto, m_lista->colErrores->count() == 0);
        if (p_booCorrecto)
            *p_booCorrecto = correcto;
        return errores();
    }
};

TEST_F(Declarante, ACompleteDeclarantPasses)
{
    bool correcto = false;
    EXPECT_EQ(validar({}, &correcto), Errores{});
    EXPECT_TRUE(correcto);
}

TEST_F(Declarante, OnlyTheFirstEmptyMandatoryPropertyIsReported)
{
    // Both properties are blank, yet code 1 appears once, for NIF, whose definition row comes
    // first. The content rules still run on both, adding 7 for the NIF and 3 for the name.
    EXPECT_EQ(validar({{"NIF", ""}, {"NOMBRE", ""}}),
              (Errores{{1, "NIF"}, {7, "NIF"}, {3, "NOMBRE"}}));
    EXPECT_EQ(valor(1), "");
}

TEST_F(Declarante, NameWordsDependOnTheKindOfDeclarant)
{
    // A valid personal NIF needs three words, and the double blank in the first case adds none.
    // Two words are enough with an X number, even one with a wrong letter, and one word with a
    // valid B number. B12345670 has a wrong control digit, so ACME no longer passes as a one-word
    // name and both 7 and 3 are expected.
    const struct {
        const char* nif;
        const char* nombre;
        Errores esperados;
    } casos[] = {
        {"12345678Z", "GARCIA  LOPEZ JUAN", {}},
        {"12345678Z", "GARCIA LOPEZ", {{3, "NOMBRE"}}},
        {"X1234567L", "SMITH JOHN", {}},
        {"X1234567Z", "SMITH JOHN", {{7, "NIF"}}},
        {"B12345674", "ACME", {}},
        {"B12345674", "ACME SA", {}},
        {"12345678Z", "ACME", {{3, "NOMBRE"}}},
        {"B12345670", "ACME", {{7, "NIF"}, {3, "NOMBRE"}}},
        {"12345678Z", "   ", {{1, "NOMBRE"}, {3, "NOMBRE"}}},
        // Blanks before the first word make no word of their own.
        {"12345678Z", " GARCIA LOPEZ", {{3, "NOMBRE"}}},
        {"B12345674", "   ", {{1, "NOMBRE"}, {3, "NOMBRE"}}},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        EXPECT_EQ(validar({{"NIF", caso.nif}, {"NOMBRE", caso.nombre}}), caso.esperados)
            << caso.nif << " " << caso.nombre;
    }
}

TEST_F(Declarante, AStartedAddressNeedsItsFiveParts)
{
    // PRO_COD keeps a value here: a province code alone does not start an address, nor is it
    // reported for lacking a matching name.
    const std::pair<const char*, rt::Variant> sinDomicilio[] = {
        {"SIGLAS", ""}, {"CALLE", ""},    {"PORTAL", ""}, {"CP", ""},
        {"MUNICIPIO", ""}, {"PROVINCIA", ""}, {"PRO_COD", std::int32_t(7)}};
    auto registro = declarante();
    for (const auto& [propiedad, valor] : sinDomicilio)
        asignar(registro, "DECLARANTE", propiedad, valor);
    EXPECT_TRUE(m_reglas.booValidarDeclarante(registro, m_lista));
    EXPECT_EQ(errores(), Errores{});

    // One optional part is enough to start the address. PORTAL is blank too, but is not one of the
    // five parts reported.
    asignar(registro, "DECLARANTE", "PISO", "2");
    EXPECT_FALSE(m_reglas.booValidarDeclarante(registro, m_lista));
    EXPECT_EQ(errores(), (Errores{{2, "SIGLAS"}, {2, "CALLE"}, {2, "PROVINCIA"}, {2, "MUNICIPIO"}, {2, "CP"}}));
}

TEST_F(Declarante, ProvinceNameInTheCurrentLanguageAndItsCode)
{
    m_reglas.strIdioma = "E";
    EXPECT_EQ(validar({{"PROVINCIA", "MADRID"}, {"PRO_COD", std::int32_t(28)}, {"CP", "28001"}}),
              (Errores{{13, "PROVINCIA"}}));
    EXPECT_EQ(valor(1), "MADRID");

    nuevaLista();
    // nuevaLista has just put the language back to "C", so "E" must be set after it; otherwise
    // MADRIL would be looked up among the Spanish names.
    m_reglas.strIdioma = "E";
    EXPECT_EQ(validar({{"PROVINCIA", "MADRIL"}, {"PRO_COD", std::int32_t(28)}, {"CP", "28001"}}), Errores{});

    nuevaLista();
    // Unlike the street type, the province name is compared with its case.
    EXPECT_EQ(validar({{"PROVINCIA", "madrid"}, {"PRO_COD", std::int32_t(28)}, {"CP", "28001"}}),
              (Errores{{13, "PROVINCIA"}}));

    nuevaLista();
    // ARABA is a known name with code 1, so the mismatch with 5 is reported on the code and not as
    // an unknown name.
    EXPECT_EQ(validar({{"PRO_COD", std::int32_t(5)}}), (Errores{{14, "PRO_COD"}}));
    EXPECT_EQ(valor(1), "5");
}

TEST_F(Declarante, PostalCodeBeginsWithAProvinceCode)
{
    // 28001 passes although the province is ARABA, so the prefix is only looked up, not compared
    // with PRO_COD. 53 is past the last code, 52; 1001 fails although 10 is a province code.
    const struct {
        const char* cp;
        Errores esperados;
    } casos[] = {
        {"2800", {{19, "CP"}}}, {"28001", {}}, {"01001", {}}, {" 28001 ", {}}, {"53001", {{19, "CP"}}},
        {"280011", {}},         {"1001", {{19, "CP"}}},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        EXPECT_EQ(validar({{"CP", caso.cp}}), caso.esperados) << caso.cp;
    }
    // Reads the list of the last case in the table, so that case has to be one that fails.
    EXPECT_EQ(valor(1), "1001");
}

TEST_F(Declarante, StreetTypeInTheList)
{
    EXPECT_EQ(validar({{"SIGLAS", "cl"}}), Errores{});
    nuevaLista();
    EXPECT_EQ(validar({{"SIGLAS", " ZZ"}}), (Errores{{15, "SIGLAS"}}));
    EXPECT_EQ(valor(1), "ZZ");
}

TEST_F(Declarante, ActivitySectionAndHeading)
{
    // 5011 belongs to section 1, so it is refused under 0 and 2. With an unknown or blank section
    // only the section is reported, not the heading.
    const struct {
        const char* seccion;
        const char* epigrafe;
        Errores esperados;
    } casos[] = {
        {"0", "00000", {}},
        {"0", "5011", {{17, "ACT_EPI"}}},
        {"2", "731", {}},
        {"2", "5011", {{17, "ACT_EPI"}}},
        {"3", "013", {}},
        {"9", "5011", {{16, "ACT_CLA"}}},
        {"", "5011", {{1, "ACT_CLA"}, {16, "ACT_CLA"}}},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        EXPECT_EQ(validar({{"ACT_CLA", caso.seccion}, {"ACT_EPI", caso.epigrafe}}), caso.esperados)
            << caso.seccion << " " << caso.epigrafe;
    }
}

TEST_F(Declarante, BankAccountControlDigits)
{
    // With the usual weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6, the digits 0021000418 add up to 95 and
    // 0200051332 to 105. Their remainders by 11 are 7 and 6, and 11 minus each gives 4 and 5: 45
    // is right and 46 is not.
    const struct {
        const char* entidad;
        const char* sucursal;
        const char* dc;
        const char* cuenta;
        Errores esperados;
    } casos[] = {
        {"", "", "", "", {}},
        {"2100", "0418", "45", "0200051332", {}},
        {"", "0418", "45", "0200051332", {{9, "ENTIDAD"}}},
        {"2100", "0418", "45", "02000513X2", {{9, "CUENTA"}}},
        {"2100", "0418", "46", "0200051332", {{9, "DC"}}},
    };
    for (const auto& caso : casos) {
        nuevaLista();
        EXPECT_EQ(validar({{"ENTIDAD", caso.entidad},
                           {"SUCURSAL", caso.sucursal},
                           {"DC", caso.dc},
                           {"CUENTA", caso.cuenta}}),
                  caso.esperados)
            << caso.entidad << caso.sucursal << caso.dc << caso.cuenta;
    }
}

TEST_F(Declarante, AnErrorTheListRefusesStillFailsTheValidation)
{
    rt::ScopedMsgBoxRecorder cajas;
    // Made directly and not by the error manager, this list has no definition for code 15. The
    // error cannot be added, so the count stays 0 and only the returned flag and the box tell of
    // the failure.
    const auto sinDefiniciones = std::make_shared<clsListaErrores>();
    EXPECT_FALSE(m_reglas.booValidarDeclarante(declarante({{"SIGLAS", "ZZ"}}), sinDefiniciones));
    EXPECT_EQ(sinDefiniciones->colErrores->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_TRUE(cajas->calls()[0].prompt.startsWith("No existe el error con código 15"));
}

TEST_F(Declarante, AMissingCodeListIsShownAndTheOtherRulesStillRun)
{
    // The rules share this collection with the fixture, so removing the list here takes effect
    // after they were initialised. The wrong DC shows that the bank account rule is still reached.
    m_listas->remove("SIGLAS");
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_FALSE(m_reglas.booValidarDeclarante(declarante({{"DC", "46"}}), m_lista));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "booValidarDeclarante");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(errores(), (Errores{{9, "DC"}}));
}

TEST_F(Declarante, WithoutAnErrorListNothingPasses)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_FALSE(m_reglas.booValidarDeclarante(declarante({{"NIF", "1"}}), nullptr));
    EXPECT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->calls()[0].title, "booValidarDeclarante");
}

}  // namespace
