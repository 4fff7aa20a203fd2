/*
 * Decides whether a VAT number has the form its country uses, by means of one table of codes,
 * allowed lengths and a digits-only flag. The validator trims both fields, finds the row by its
 * code, applies the digit test where the row asks for it and compares the length last.
 */
#include "ClsValNifIntra.h"

#include "rtStrings.h"
#include "rtTrap.h"

#include <initializer_list>

namespace {

// One row serves the countries that share a rule. The search stops at the first match, so a code
// repeated in a later row would never be reached.
struct Pais {
    std::initializer_list<const char*> codigos;
    std::initializer_list<int> longitudes;
    bool soloDigitos;
};

// The countries in the order they are tested; codes compared exactly.
const Pais Paises[] = {
    {{"DK", "FI", "LU", "SI", "HU", "MT"}, {8}, true},
    {{"CZ"}, {8, 9, 10}, true},
    {{"IE"}, {8}, false},
    {{"AT", "CY"}, {9}, false},
    {{"DE", "EL", "PT", "EE"}, {9}, true},
    {{"SK", "BE", "BG"}, {9, 10}, true},
    {{"LT"}, {9, 12}, true},
    {{"PL"}, {10}, true},
    {{"RO"}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
    {{"FR"}, {11}, false},
    {{"IT", "LV"}, {11}, true},
    {{"NL"}, {12}, false},
    {{"SE"}, {12}, true},
    {{"GB"}, {5, 9, 12}, false},
};

const Pais* buscarPais(const QString& p_strCodPais)
{
    for (const Pais& pais : Paises)
        for (const char* codigo : pais.codigos)
            if (p_strCodPais == QLatin1String(codigo))
                return &pais;
    return nullptr;
}

// True when every character is a decimal digit; an empty number passes.
bool ComprobarNumeroNif(const QString& p_strNif)
{
    for (const QChar c : p_strNif)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool longitudPermitida(const Pais& p_pais, int p_intLongitud)
{
    for (const int longitud : p_pais.longitudes)
        if (longitud == p_intLongitud)
            return true;
    return false;
}

}  // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const
{
    return rt::trap(QStringLiteral("Validar nif intracomunitario"), false, [&] {
        const QString nif = rt::Trim(m_strNifIntraComunitario);
        const Pais* pais = buscarPais(rt::Trim(m_strCodPais));
        if (!pais)
            return false;
        if (pais->soloDigitos && !ComprobarNumeroNif(nif))
            return false;
        // An empty number passes the digit test but is refused here, as no row allows length 0.
        return longitudPermitida(*pais, nif.size());
    });
}
