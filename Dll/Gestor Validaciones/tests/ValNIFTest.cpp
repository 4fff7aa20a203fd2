/*
 * Checks clsValNIF, which analyses Spanish tax numbers of natural and legal persons, works out the
 * control character and tells the kind of taxpayer. A value enters through one of three setters,
 * for both groups or for one alone, is trimmed and put in upper case, and is then analysed. The
 * getters report format, correctness, error and kind from that analysis. The object remembers its
 * value, so setting the same one again changes nothing, while switching the unknown kind on or off
 * forces a new analysis.
 */
#include "clsValNIF.h"
#include "rtMsgBox.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

enum class Setter { Cualquiera, NIF, CIF };

// Sends the value through the chosen setter. The choice changes the result: "B12345674" is correct
// through the general and the CIF setter but has a wrong format for the NIF setter.
void asignar(clsValNIF& nif, const QString& valor, Setter setter)
{
    switch (setter) {
    case Setter::Cualquiera:
        nif.setStrValor(valor);
        break;
    case Setter::NIF:
        nif.setStrValorNIF(valor);
        break;
    case Setter::CIF:
        nif.setStrValorCIF(valor);
        break;
    }
}

// One row of the analysis table. letra and digito are the control characters the class works out
// from the number, not those typed, so they are filled in for incorrect values too.
struct Caso {
    const char* valor;
    Setter setter;
    bool formato;  // booPF or booPJ set
    bool correcto;
    int error;
    const char* letra;
    const char* digito;
};

TEST(clsValNIF, AnalysisTable)
{
    // Two traces. 12345678 divided by 23 leaves 14, which stands for Z. For B1234567 the digits in
    // odd places are doubled and the digits of each product added, 2+6+1+5 = 14; the others give
    // 2+4+6 = 12. The sum 26 lacks 4 to the next ten, so the control is 4 or the fourth letter, D.
    // An error of 0 does not mean correct: a wrong control character gives 4 for B12345670 through
    // the general setter but 0 through the CIF setter.
    const Caso casos[] = {
        // Natural persons: eight digits and the letter of the number mod 23.
        {"12345678Z", Setter::Cualquiera, true, true, 0, "Z", ""},
        {"12345678A", Setter::Cualquiera, true, false, 0, "Z", ""},
        {" 12345678z ", Setter::Cualquiera, true, true, 0, "Z", ""},
        {"00000000T", Setter::Cualquiera, true, true, 0, "T", ""},  // remainder 0
        {"99999999R", Setter::NIF, true, true, 0, "R", ""},
        // NIE and the other foreign or special forms: the leading letter is dropped.
        {"X1234567L", Setter::Cualquiera, true, true, 0, "L", ""},
        {"K1234567L", Setter::Cualquiera, true, true, 0, "L", ""},
        {"L1234567L", Setter::NIF, true, true, 0, "L", ""},
        {"M1234567L", Setter::Cualquiera, true, true, 0, "L", ""},
        {"T1234567L", Setter::Cualquiera, true, true, 0, "L", ""},
        {"X1234567Z", Setter::Cualquiera, true, false, 0, "L", ""},
        // The number 1 gets no control letter, so it is never correct.
        {"00000001R", Setter::Cualquiera, true, false, 0, "", ""},
        // Legal persons: the digit or the letter of the weighted sum.
        {"B12345674", Setter::Cualquiera, true, true, 0, "D", "4"},
        {"B1234567D", Setter::Cualquiera, true, true, 0, "D", "4"},
        {"B12345674", Setter::CIF, true, true, 0, "D", "4"},
        {"B12345670", Setter::Cualquiera, true, false, 4, "D", "4"},
        {"B12345670", Setter::CIF, true, false, 0, "D", "4"},
        {"A58818501", Setter::Cualquiera, true, true, 0, "A", "1"},
        {"A5881850A", Setter::Cualquiera, true, true, 0, "A", "1"},
        {"A28015865", Setter::Cualquiera, true, true, 0, "E", "5"},
        {"G99999997", Setter::Cualquiera, true, true, 0, "G", "7"},
        {"W0000000J", Setter::Cualquiera, true, true, 0, "J", "0"},
        {"W00000000", Setter::Cualquiera, true, true, 0, "J", "0"},
        // Public bodies must end with the letter; "N" has no digit.
        {"P1234567D", Setter::Cualquiera, true, true, 0, "D", "4"},
        {"P12345674", Setter::Cualquiera, true, false, 4, "D", "4"},
        {"Q2801586E", Setter::Cualquiera, true, true, 0, "E", "5"},
        {"Q28015865", Setter::Cualquiera, true, false, 4, "E", "5"},
        {"S1234567D", Setter::Cualquiera, true, true, 0, "D", "4"},
        {"S12345674", Setter::CIF, true, false, 0, "D", "4"},
        {"N1234567D", Setter::Cualquiera, true, true, 0, "D", ""},
        {"N12345674", Setter::Cualquiera, true, false, 4, "D", ""},
        {"U12345674", Setter::Cualquiera, true, true, 0, "D", "4"},
        {"V1234567D", Setter::Cualquiera, true, true, 0, "D", "4"},
        // Format errors.
        {"B123456", Setter::Cualquiera, false, false, 2, "", ""},
        {"1234567890", Setter::Cualquiera, false, false, 1, "", ""},
        {"912345678", Setter::CIF, false, false, 3, "", ""},
        {"Ñ12345678", Setter::Cualquiera, false, false, 4, "", ""},
        {"Y1234567X", Setter::Cualquiera, false, false, 4, "", ""},
        {"12A456789", Setter::NIF, false, false, 5, "", ""},
        {"12A456789", Setter::Cualquiera, false, false, 3, "", ""},
        {"X12A4567L", Setter::Cualquiera, false, false, 4, "", ""},
        {"X12A4567L", Setter::NIF, false, false, 5, "", ""},
        {"B12C45674", Setter::Cualquiera, false, false, 5, "", ""},
        {"B12345674", Setter::NIF, false, false, 4, "", ""},
        {"12345678Z", Setter::CIF, false, false, 3, "", ""},
        {"1234 678Z", Setter::Cualquiera, false, false, 3, "", ""},
    };
    for (const auto& c : casos) {
        clsValNIF nif;
        asignar(nif, QString::fromUtf8(c.valor), c.setter);
        // The setter's number is part of the message because the same value appears in several
        // rows with different setters.
        const std::string donde = std::string(c.valor) + " setter " + std::to_string(static_cast<int>(c.setter));
        // The format counts as correct once the value is recognised as one of the two groups,
        // whatever its control character.
        EXPECT_EQ(nif.booPF() || nif.booPJ(), c.formato) << donde;
        EXPECT_EQ(nif.booVal_Correcto(), c.correcto) << donde;
        EXPECT_EQ(nif.intError(), c.error) << donde;
        EXPECT_EQ(nif.strLetra_Control(), c.letra) << donde;
        EXPECT_EQ(nif.strDigito_Control(), c.digito) << donde;
        // strValor returns the trimmed upper case text even when the analysis fails.
        EXPECT_EQ(nif.strValor(), QString::fromUtf8(c.valor).trimmed().toUpper()) << donde;
    }
}

TEST(clsValNIF, KindsOfTaxpayer)
{
    using Kind = std::function<bool(const clsValNIF&)>;
    // Pairs a value with the question that must be answered with yes for it. std::function lets
    // the member functions be called with the object as argument.
    const std::vector<std::pair<const char*, Kind>> fisicas = {
        {"12345678Z", &clsValNIF::booPFNormal},
        {"K1234567L", &clsValNIF::booPFMenorDeEdad},
        {"L1234567L", &clsValNIF::booPFResidenteEnExtranjero},
        {"X1234567L", &clsValNIF::booPFExtranjeroConNie},
        {"M1234567L", &clsValNIF::booPFExtranjeroConNieNoResidente},
        {"T1234567L", &clsValNIF::booPFExtranjeroSinNie},
    };
    const std::vector<std::pair<const char*, Kind>> juridicas = {
        {"A12345674", &clsValNIF::booPJSociedadAnonima},
        {"B12345674", &clsValNIF::booPJSociedadLimitada},
        {"C12345674", &clsValNIF::booPJSociedadColectiva},
        {"D12345674", &clsValNIF::booPJSociedadComanditaria},
        {"E12345674", &clsValNIF::booPJComunidadDeBienes},
        {"F12345674", &clsValNIF::booPJSociedadCooperativa},
        {"G12345674", &clsValNIF::booPJAsociacion},
        {"J12345674", &clsValNIF::booPJSociedadCivil},
        {"H12345674", &clsValNIF::booPJComunidadDePropietarios},
        {"N1234567D", &clsValNIF::booPJEntidadNoResidente},
        {"P1234567D", &clsValNIF::booPJCorporacionLocal},
        {"Q1234567D", &clsValNIF::booPJOrganismoAutonomo},
        {"S1234567D", &clsValNIF::booPJOrganoDeLaAdministracion},
        {"W12345674", &clsValNIF::booPJEstablecimientoNOResidente},
        {"R12345674", &clsValNIF::booPJInstitucionReligiosa},
    };
    // Both groups in one list, so that each value is also put to the questions of the other group.
    std::vector<std::pair<const char*, Kind>> todas = fisicas;
    todas.insert(todas.end(), juridicas.begin(), juridicas.end());
    for (const auto& [valor, propia] : todas) {
        clsValNIF nif;
        nif.setStrValor(valor);
        EXPECT_TRUE(nif.booVal_Correcto()) << valor;
        EXPECT_TRUE(propia(nif)) << valor;
        int verdaderas = 0;
        // Asks all the listed questions about this value. Counting the positive answers catches a
        // kind that wrongly claims another's value, which the single check above would miss.
        for (const auto& [otro, tipo] : todas)
            verdaderas += tipo(nif) ? 1 : 0;
        EXPECT_EQ(verdaderas, valor[0] == 'W' ? 2 : 1) << valor;  // "W" is also a non-resident entity
        // Works out the group from the first character alone: a digit or one of K, L, X, M and T
        // means a natural person, anything else in the list a legal one.
        const bool fisica = valor[0] <= '9' || std::string("KLXMT").find(valor[0]) != std::string::npos;
        EXPECT_EQ(nif.booPF(), fisica) << valor;
        EXPECT_EQ(nif.booPJ(), !fisica) << valor;
    }

    clsValNIF nif;
    nif.setStrValor("W12345674");
    EXPECT_TRUE(nif.booPJEntidadNoResidente());
    nif.setStrValor("Q1234567D");
    // This question is left out of the list above because Q already has a kind of its own there
    // and would then be counted twice.
    EXPECT_TRUE(nif.booPJOrganismoEstatalLocal());
    nif.setStrValor("U12345674");
    // "U" is accepted as a legal person although none of the listed kinds is tied to it.
    EXPECT_TRUE(nif.booPJ());
    EXPECT_FALSE(nif.booPJOrganismoEstatalLocal());
    // The kinds follow the format, not the control character.
    nif.setStrValor("X1234567A");
    EXPECT_FALSE(nif.booVal_Correcto());
    EXPECT_TRUE(nif.booPFExtranjeroConNie());
    // With a wrong format no kind is set, even though the first letter would fit.
    nif.setStrValor("B123");
    EXPECT_FALSE(nif.booPJSociedadLimitada());
}

TEST(clsValNIF, AutomaticFormatting)
{
    struct Relleno {
        const char *entrada, *valor;
        bool correcto;
        int error;
    };
    // Zeros fill the number up to eight digits, after the leading letter if there is one: "X123"
    // becomes "X00000123". Padding does not supply a control character, so "1234567" grows to
    // eight characters and is still too short, error 2. A value that is already too long is left
    // as it is and gives error 1.
    const Relleno casos[] = {
        {" 1234567l ", "01234567L", true, 0},
        {"1234567", "01234567", false, 2},  // still without its letter
        {"X123", "X00000123", false, 0},
        {"7", "00000007", false, 2},
        {"B1234", "B00001234", false, 4},
        {"12345678Z", "12345678Z", true, 0},
        {"123456789Z", "123456789Z", false, 1},
    };
    for (const auto& c : casos) {
        clsValNIF nif;
        // Must come before the value, because the padding is done while the value is being set.
        nif.setBooAutoFormato(true);
        EXPECT_TRUE(nif.booAutoFormato());
        nif.setStrValor(c.entrada);
        EXPECT_EQ(nif.strValor(), c.valor) << c.entrada;
        EXPECT_EQ(nif.booVal_Correcto(), c.correcto) << c.entrada;
        EXPECT_EQ(nif.intError(), c.error) << c.entrada;
    }
    clsValNIF sinFormato;
    // Without the setting the same number stays at eight characters and fails with error 2.
    sinFormato.setStrValor("1234567L");
    EXPECT_EQ(sinFormato.strValor(), "1234567L");
    EXPECT_EQ(sinFormato.intError(), 2);
}

TEST(clsValNIF, SameValueIsNotAnalysedAgain)
{
    clsValNIF nif;
    // The NIF setter refuses a legal person's number with error 4, and this result is the one that
    // must survive the next two calls.
    nif.setStrValorNIF("B12345674");
    EXPECT_EQ(nif.intError(), 4);
    EXPECT_FALSE(nif.booPJ());
    // The same value through another setter keeps the first analysis.
    nif.setStrValorCIF("B12345674");
    // The comparison uses the trimmed upper case text, so this counts as the same value too. To
    // have a value judged by another setter, a different value must be set in between.
    nif.setStrValor(" b12345674 ");
    EXPECT_EQ(nif.intError(), 4);
    EXPECT_FALSE(nif.booVal_Correcto());
    // Another value is analysed.
    nif.setStrValorCIF("B1234567D");
    EXPECT_TRUE(nif.booVal_Correcto());
}

TEST(clsValNIF, EmptyValueAndFreshInstance)
{
    clsValNIF nif;
    EXPECT_EQ(nif.strValor(), "");
    EXPECT_FALSE(nif.booVal_Correcto());
    EXPECT_FALSE(nif.booAutoFormato());
    EXPECT_FALSE(nif.booDesconocido());
    EXPECT_EQ(nif.intError(), 0);

    nif.setStrValor("12345678Z");
    // Blanks alone count as an empty value. Coming after a correct number, they must clear the
    // kind, the control letter and the verdict.
    nif.setStrValor("   ");
    EXPECT_EQ(nif.strValor(), "");
    EXPECT_FALSE(nif.booVal_Correcto());
    EXPECT_FALSE(nif.booPF());
    EXPECT_FALSE(nif.booPFNormal());
    EXPECT_EQ(nif.strLetra_Control(), "");
    EXPECT_EQ(nif.intError(), 0);
}

TEST(clsValNIF, UnknownKindAcceptsAnyValue)
{
    rt::ScopedMsgBoxRecorder cajas;
    // While the kind is unknown, any value that is not empty is correct with error 0. The group is
    // still worked out where the format allows it, so "12345678A" is a natural person and free
    // text is neither.
    clsValNIF nif;
    nif.setStrValor("12345678A");
    EXPECT_FALSE(nif.booVal_Correcto());
    nif.setBooDesconocido(true);  // analyses the value again
    EXPECT_TRUE(nif.booVal_Correcto());
    EXPECT_EQ(nif.intError(), 0);
    EXPECT_TRUE(nif.booPF());

    nif.setStrValor("cualquier cosa");
    EXPECT_TRUE(nif.booVal_Correcto());
    EXPECT_EQ(nif.intError(), 0);
    EXPECT_FALSE(nif.booPF());
    EXPECT_FALSE(nif.booPJ());

    nif.setStrValor("B12345670");
    EXPECT_TRUE(nif.booVal_Correcto());
    EXPECT_TRUE(nif.booPJ());

    // The empty value is the exception: it stays incorrect even here.
    nif.setStrValor("");
    EXPECT_FALSE(nif.booVal_Correcto());

    // Switching it off again analyses the current value under the usual rules.
    nif.setStrValor("12345678A");
    // The value was set while anything was accepted, so the switch itself has to judge it again;
    // the proper letter is Z, not A.
    nif.setBooDesconocido(false);
    EXPECT_FALSE(nif.booVal_Correcto());
    EXPECT_TRUE(nif.booPF());
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
