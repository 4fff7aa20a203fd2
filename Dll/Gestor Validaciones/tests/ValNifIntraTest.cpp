/*
 * Checks clsValNifIntra, which decides whether a tax number fits the length and digit pattern of
 * its country. A table drives one new object per row through both setters and then the validation
 * call, and a second test covers an object that was never given a country.
 */
#include "ClsValNifIntra.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* pais;
    const char* numero;
    bool correcto;
};

TEST(ClsValNifIntra, LengthAndDigitsByCountry)
{
    // The country code is trimmed but compared with its case: " DE " passes and "de" fails with
    // the same nine digits. Lengths may vary within a country: CZ takes 8, 9 or 10 digits and
    // refuses 11.
    const Caso casos[] = {
        {"DE", "123456789", true},     {"DE", "12345678", false},      {"DE", "12345678A", false},
        {"FR", "AB123456789", true},   {"NL", "123456789B01", true},   {"GB", "AB123", true},
        {"GB", "1234567890", false},   {"RO", "12", true},             {"RO", "1", false},
        {"CZ", "12345678", true},      {"CZ", "123456789", true},      {"CZ", "1234567890", true},
        {"CZ", "12345678901", false},  {"IE", "1234567X", true},       {"LT", "123456789012", true},
        {"LT", "1234567890", false},   {"SE", "12345678901A", false},  {"AT", "U12345678", true},
        {"ES", "B12345674", false},    {"GR", "123456789", false},     {"de", "123456789", false},
        {" DE ", " 123456789 ", true}, {"DK", "", false},              {"IE", "", false},
    };
    for (const Caso& caso : casos) {
        ClsValNifIntra nif;
        nif.setStrCodPais(caso.pais);
        nif.setStrNifIntraComunitario(caso.numero);
        EXPECT_EQ(nif.booValidarNifIntracomunitario(), caso.correcto) << caso.pais << " " << caso.numero;
    }
}

TEST(ClsValNifIntra, FreshInstanceIsDanishAndKeepsWhatItIsGiven)
{
    ClsValNifIntra nif;
    EXPECT_EQ(nif.strCodPais(), "DK");
    EXPECT_EQ(nif.strNifIntraComunitario(), "");
    // The getter gives the blanks back, yet validation passes on the eight digits between them, so
    // trimming belongs to the check and not to the setter.
    nif.setStrNifIntraComunitario(" 12345678 ");
    EXPECT_EQ(nif.strNifIntraComunitario(), " 12345678 ");
    EXPECT_TRUE(nif.booValidarNifIntracomunitario());
}

}  // namespace
