/*
 * Splits a typed date into day, month and year and checks it against the calendar and a range of
 * years. setStrValor drives the work: m_Validacion holds the text and its state,
 * Iniciar_Propiedades clears the old result, Analizar reads the parts in the order of m_Formato
 * and completes the century, and Validar tests the numbers. A changed setting runs the same path
 * again through Reanalizar. Errors 1 to 4 concern the form of the text, 10 to 16 the date, and 100
 * an rt::Error caught on the way.
 */
#include "clsValFecha.h"

#include "rtConvert.h"

#include <QDate>

namespace {

// The m-th character is "S" for the months of 31 days.
const QString Meses31 = QStringLiteral("SNSNSNSSNSNS");
// The range, ends included, within which the setters accept a year limit.
constexpr std::int16_t AnoMinimo = 1500;
constexpr std::int16_t AnoMaximo = 2500;

// Accepts just the ASCII digits; QChar::isDigit would also take those of other scripts.
bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The Gregorian rule: 2000 is a leap year, 1900 is not.
bool esBisiesto(int p_intAno) { return (p_intAno % 4 == 0 && p_intAno % 100 != 0) || p_intAno % 400 == 0; }

}  // namespace

// The current year is read once, at construction; Asignar_Siglo_Ano uses it to place two-digit
// years.
clsValFecha::clsValFecha() : clsValFecha(QDate::currentDate().year()) {}

clsValFecha::clsValFecha(int p_intAnoActual) : m_intAnoActual(p_intAnoActual) {}

void clsValFecha::Fallo(const QString& p_strTitulo, const rt::Error& p_error) const
{
    clsValidacion::MostrarError(p_strTitulo, p_error);
    m_Validacion.setIntError(100);
}

// ---- renderings ----------------------------------------------------------------------

QString clsValFecha::dosCifras(const QString& p_strCifras)
{
    // "7" gives "07". Empty text stays empty, so a part that was not read does not appear as a
    // zero.
    return p_strCifras.size() == 1 ? u'0' + p_strCifras : p_strCifras;
}

// A given separator wins unless it is empty or starts with a space, and just its first character
// counts: "-x" gives "-". Otherwise the separator found in the text is used, or "/" when it had
// none.
QString clsValFecha::separador(const rt::Variant& p_strSeparador) const
{
    const QString dado = p_strSeparador.isEmpty() ? QString() : p_strSeparador.toString();
    if (!dado.isEmpty() && dado.front() != u' ')
        return dado.left(1);
    return m_booHay_Separador ? m_strSeparador : QStringLiteral("/");
}

// Joins parts already rendered and put in order by the caller: "05", "03" and "2024" with "/" give
// 05/03/2024. p_strMiembro serves only to name the calling member in the title of an error.
QString clsValFecha::unir(const QString& p_str1, const QString& p_str2, const QString& p_str3,
                          const rt::Variant& p_sep, const char* p_strMiembro) const
{
    try {
        if (!booFmt_Correcto())
            return {};
        const QString s = separador(p_sep);
        return p_str1 + s + p_str2 + s + p_str3;
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("Get_") + QLatin1String(p_strMiembro), error);
        return {};
    }
}

QString clsValFecha::strFechaS_ddmmaa(const rt::Variant& p_strSeparador) const
{
    return unir(strDia_dd(), strMes_mm(), strAno_aa(), p_strSeparador, "strFechaS_ddmmaa");
}

QString clsValFecha::strFechaS_ddmmaaaa(const rt::Variant& p_strSeparador) const
{
    return unir(strDia_dd(), strMes_mm(), strAno_aaaa(), p_strSeparador, "strFechaS_ddmmaaaa");
}

QString clsValFecha::strFechaS_aammdd(const rt::Variant& p_strSeparador) const
{
    return unir(strAno_aa(), strMes_mm(), strDia_dd(), p_strSeparador, "strFechaS_aammdd");
}

QString clsValFecha::strFechaS_aaaammdd(const rt::Variant& p_strSeparador) const
{
    return unir(strAno_aaaa(), strMes_mm(), strDia_dd(), p_strSeparador, "strFechaS_aaaammdd");
}

QString clsValFecha::strFecha_ddmmaa() const { return strDia_dd() + strMes_mm() + strAno_aa(); }

QString clsValFecha::strFecha_ddmmaaaa() const { return strDia_dd() + strMes_mm() + strAno_aaaa(); }

QString clsValFecha::strFecha() const
{
    if (m_Formato == tipffDDMMAAAA)
        return strFecha_ddmmaaaa();
    // A format other than the two known ones gives "".
    return m_Formato == tipffaaaammdd ? strFecha_aaaammdd() : QString();
}

QString clsValFecha::strFechaS() const
{
    if (m_Formato == tipffDDMMAAAA)
        return strFechaS_ddmmaaaa();
    return m_Formato == tipffaaaammdd ? strFechaS_aaaammdd() : QString();
}

rt::Variant clsValFecha::strFecha_aammdd() const
{
    // The answer here is an empty variant, not an empty string. The other renderings without a
    // separator make no such test and join the parts as they stand.
    if (!booFmt_Correcto())
        return {};
    return strAno_aa() + strMes_mm() + strDia_dd();
}

QString clsValFecha::strFecha_aaaammdd() const { return strAno_aaaa() + strMes_mm() + strDia_dd(); }

// ---- settings ------------------------------------------------------------------------

void clsValFecha::Reanalizar()
{
    if (m_Validacion.booValor_Iniciado()) {
        // setStrValor analyses only a value marked as changed. The text is the same and just a
        // setting differs, so the mark is set by hand.
        m_Validacion.setBooValor_Cambiado(true);
        setStrValor(m_Validacion.strValor());
    }
}

void clsValFecha::setStrSeparadores_Validos(const QString& p_strSeparadores)
{
    if (p_strSeparadores == m_strSeparadores_Validos)
        return;
    m_strSeparadores_Validos = p_strSeparadores;
    Reanalizar();
}

void clsValFecha::setFormato(tipFormatoFecha p_Formato)
{
    if (p_Formato == m_Formato)
        return;
    m_Formato = p_Formato;
    Reanalizar();
}

void clsValFecha::setIntAno_Mayor_Valido(std::int16_t p_intAno)
{
    // The upper limit must stay above the lower one, and a refused year is ignored without notice.
    // To move from 1900-2100 to 2200-2300, set the upper limit first, or the new lower one is
    // refused.
    if (p_intAno == m_intAno_Mayor_Valido || p_intAno < AnoMinimo || p_intAno > AnoMaximo ||
        p_intAno <= m_intAno_Menor_Valido)
        return;
    m_intAno_Mayor_Valido = p_intAno;
    Reanalizar();
}

void clsValFecha::setIntAno_Menor_Valido(std::int16_t p_intAno)
{
    // The opposite order applies downwards: to move both limits below the present lower one, set
    // this one first.
    if (p_intAno == m_intAno_Menor_Valido || p_intAno < AnoMinimo || p_intAno > AnoMaximo ||
        p_intAno >= m_intAno_Mayor_Valido)
        return;
    m_intAno_Menor_Valido = p_intAno;
    Reanalizar();
}

// ---- analysis ------------------------------------------------------------------------

void clsValFecha::setStrValor(const QString& p_strValor)
{
    try {
        m_Validacion.setStrValor(p_strValor);
        if (m_Validacion.booValor_Iniciado() && m_Validacion.booValor_Cambiado()) {
            Iniciar_Propiedades();
            if (Analizar())
                Validar();
            m_Validacion.setBooValor_Cambiado(false);
        }
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("Let_strValor"), error);
        // The mark is lowered after a failure too, so the value counts as analysed and error 100
        // stands as its result.
        m_Validacion.setBooValor_Cambiado(false);
    }
}

void clsValFecha::Iniciar_Propiedades()
{
    // AnalizarParte appends to these strings and stops at a maximum length, so digits left from
    // the last value would use up room for the new ones.
    m_strDia.clear();
    m_strMes.clear();
    m_strAno.clear();
    m_intDia = m_intMes = m_intAno = 0;
    m_booHay_Separador = false;
    m_strSeparador = QStringLiteral("0");
    m_intAno_con_siglo = 0;
    m_strAno_con_Siglo.clear();
}

bool clsValFecha::Analizar()
{
    Parte orden[3];
    if (m_Formato == tipffDDMMAAAA) {
        orden[0] = Parte::Dia, orden[1] = Parte::Mes, orden[2] = Parte::Ano;
    } else if (m_Formato == tipffaaaammdd) {
        orden[0] = Parte::Ano, orden[1] = Parte::Mes, orden[2] = Parte::Dia;
    } else {
        return false;
    }
    // Positions count from 1, which leaves 0 free as AnalizarParte's sign of failure.
    int posicion = 1;
    for (int i = 0; i < 3; ++i) {
        posicion = AnalizarParte(orden[i], posicion, i == 0, i == 2);
        if (m_Validacion.intError() > 0 || posicion == 0)
            return false;
    }
    // Digits beyond the last part end here: in 01/02/20245 the year stops at 2024 and the final 5
    // gives error 4. A non-digit in that place has already given the last part's own error.
    if (posicion <= m_Validacion.strValor().size()) {
        m_Validacion.setIntError(4);
        return false;
    }
    // The form is correct even if the date is not: 31/02/2024 gets this far and fails in Validar.
    // The century must be set before then, because Validar tests the full year.
    m_Validacion.setBooFormato_Correcto(true);
    Asignar_Siglo_Ano();
    return true;
}

// Reads digits from p_intPosicion until the part is full, the text ends or another character
// comes, and returns the position to go on from, or 0 on failure. With the day first, 5/3/24
// returns 3, 5 and 7. 050324 gives the same positions without separators, because a digit beyond a
// full part is left for the next one.
int clsValFecha::AnalizarParte(Parte p_Parte, int p_intPosicion, bool p_booPrimera, bool p_booUltima)
{
    const QString valor = m_Validacion.strValor();
    QString& cifras = p_Parte == Parte::Dia ? m_strDia : p_Parte == Parte::Mes ? m_strMes : m_strAno;
    const int maximo = p_Parte == Parte::Ano ? 4 : 2;
    bool booError = false;
    int posicion = p_intPosicion;
    while (posicion <= valor.size()) {
        const QChar c = valor.at(posicion - 1);
        if (esDigito(c)) {
            if (cifras.size() == maximo)
                break;
            cifras += c;
            ++posicion;
            continue;
        }
        // The first part settles the separator: any non-digit when no valid ones are set,
        // otherwise one of those listed.
        if (p_booPrimera && (m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(c))) {
            m_booHay_Separador = true;
            m_strSeparador = c;
            ++posicion;
        } else if (!p_booPrimera && !p_booUltima && m_booHay_Separador && QString(c) == m_strSeparador) {
            ++posicion;
        } else {
            booError = true;
        }
        break;
    }
    // A part without digits fails even if its separator was accepted: with the day first, /02/2024
    // gives error 1.
    if (booError || cifras.isEmpty()) {
        m_Validacion.setIntError(p_Parte == Parte::Dia ? 1 : p_Parte == Parte::Mes ? 2 : 3);
        return 0;
    }
    // At most four digits were read, so the largest number, 9999, fits in 16 bits.
    const auto numero = static_cast<std::int16_t>(cifras.toInt());
    (p_Parte == Parte::Dia ? m_intDia : p_Parte == Parte::Mes ? m_intMes : m_intAno) = numero;
    return posicion;
}

void clsValFecha::Asignar_Siglo_Ano()
{
    const int y = m_intAno;
    // The count of digits typed chooses the rule, not the value: 24 is given a century, while 0024
    // stays the year 24.
    switch (m_strAno.size()) {
    case 1:
        m_intAno_con_siglo = static_cast<std::int16_t>(y + 2000);
        m_strAno_con_Siglo = QStringLiteral("200") + m_strAno;
        break;
    case 2: {
        // Two-digit years up to the pivot fall in the 2000s, later ones in the 1900s. If the
        // current year is 2024 the pivot is 24, so 24 gives 2024 and 25 gives 1925. For a current
        // year of 2000 or before, the pivot is 20.
        const int pivote = m_intAnoActual > 2000 ? m_intAnoActual % 2000 : 20;
        const bool siglo19 = y > pivote;
        m_intAno_con_siglo = static_cast<std::int16_t>(y + (siglo19 ? 1900 : 2000));
        m_strAno_con_Siglo = (siglo19 ? QStringLiteral("19") : QStringLiteral("20")) + m_strAno;
        break;
    }
    case 3: {
        // Three digits lack just the first one: 999 gives 1999, 500 gives 1500 and 024 gives 2024.
        const bool siglo1 = y >= 500;
        m_intAno_con_siglo = static_cast<std::int16_t>(y + (siglo1 ? 1000 : 2000));
        m_strAno_con_Siglo = (siglo1 ? QStringLiteral("1") : QStringLiteral("2")) + m_strAno;
        break;
    }
    default:
        m_intAno_con_siglo = static_cast<std::int16_t>(y);
        m_strAno_con_Siglo = m_strAno;
        break;
    }
}

// The first test that fails gives the error, and the order matters: the month must be known to lie
// from 1 to 12 before it indexes Meses31. February 31 is caught by that table as error 14, so the
// February tests need to cover just days 30 and 29; 29/02/2023 gives error 16.
bool clsValFecha::Validar()
{
    const int d = m_intDia;
    const int m = m_intMes;
    const int ano = m_intAno_con_siglo;
    std::int16_t error = 0;
    if (d < 1 || d > 31)
        error = 10;
    else if (m < 1 || m > 12)
        error = 11;
    else if (ano > m_intAno_Mayor_Valido)
        error = 12;
    else if (ano < m_intAno_Menor_Valido)
        error = 13;
    else if (d == 31 && Meses31.at(m - 1) != u'S')
        error = 14;
    else if (m == 2 && d == 30)
        error = 15;
    else if (m == 2 && d == 29 && !esBisiesto(ano))
        error = 16;
    if (error != 0) {
        m_Validacion.setIntError(error);
        return false;
    }
    m_Validacion.setBooValor_Correcto(true);
    return true;
}
