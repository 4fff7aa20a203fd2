/*
 * Splits a typed number in one pass from left to right into sign, integer digits, separator and
 * decimal digits, and works out its numeric value from them. setStrValor hands the text to
 * m_Validacion, which decides whether it is new; only then are the parts reset and analysed. The
 * error code and the format flag live in m_Validacion. An analysis that stops at an error leaves
 * half-filled parts, which stay hidden because the getters read them only while the format flag is
 * set.
 */
#include "clsValNumero.h"

#include <cmath>

namespace {

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// A text of digits as a number; 0 for an empty text.
double valorCifras(const QString& p_strCifras) { return p_strCifras.isEmpty() ? 0 : p_strCifras.toDouble(); }

}  // namespace

QString clsValNumero::strEntero_con_miles(const rt::Variant& p_strSeparador_de_miles) const
{
    try {
        if (!booFmt_Correcto())
            return {};
        const QString separador =
            p_strSeparador_de_miles.isEmpty() ? QStringLiteral(".") : p_strSeparador_de_miles.toString().left(1);
        QString resultado;
        const int n = m_strValor_Entero.size();
        // Takes the digits from the right, so the groups of three are counted from the units:
        // 1234567 gets a separator at i = 3 and at i = 6 and gives 1.234.567.
        for (int i = 0; i < n; ++i) {
            if (i > 0 && i % 3 == 0)
                resultado.prepend(separador);
            resultado.prepend(m_strValor_Entero.at(n - 1 - i));
        }
        if (!separador.isEmpty() && resultado.startsWith(separador))
            resultado.remove(0, 1);
        return resultado;
    } catch (const rt::Error& error) {
        clsValidacion::MostrarError(QStringLiteral("[ValNumero]strEntero_con_miles"), error);
        m_Validacion.setIntError(100);
        return {};
    }
}

void clsValNumero::setStrValor(const QString& p_strValor)
{
    m_Validacion.setStrValor(p_strValor);
    // An empty text is not analysed. The parts of the previous value stay in the members, but the
    // cleared format flag hides them.
    if (m_Validacion.booValor_Iniciado() && m_Validacion.booValor_Cambiado()) {
        Iniciar_Propiedades();
        Analizar();
        // With the mark cleared, m_Validacion leaves the same text alone the next time.
        m_Validacion.setBooValor_Cambiado(false);
    }
}

void clsValNumero::setStrSeparadores_Decimales_Validos(const QString& p_strSeparadores)
{
    if (p_strSeparadores == m_strSeparadores_Decimales_Validos)
        return;
    m_strSeparadores_Decimales_Validos = p_strSeparadores;
    if (m_Validacion.booValor_Iniciado()) {
        // Without this mark m_Validacion would take the unchanged text as already analysed and the
        // new separators would have no effect.
        m_Validacion.setBooValor_Cambiado(true);
        setStrValor(m_Validacion.strValor());
    }
}

void clsValNumero::Iniciar_Propiedades()
{
    m_booTiene_Signo = false;
    m_strSigno = QStringLiteral(" ");
    m_booPositivo = false;
    m_booNegativo = false;
    m_intNum_Ceros_Izquierda = 0;
    m_intNum_Enteros = 0;
    m_dblValor_Entero = 0;
    m_strValor_Entero.clear();
    m_booEs_Decimal = false;
    m_strSeparador_Decimal = QStringLiteral(" ");
    m_intNum_Decimales = 0;
    m_dblValor_Decimal = 0;
    m_strValor_Decimal.clear();
    m_booEs_Cero = false;
    m_dblValor_Numerico = 0;
}

void clsValNumero::Analizar()
{
    const QString valor = m_Validacion.strValor();
    m_booPositivo = true;
    m_booNegativo = false;
    int i = 0;
    // front() needs a text that is not empty; setStrValor ensures it by calling only for a started
    // value.
    const QChar primero = valor.front();
    if (!esDigito(primero)) {
        if (primero != u'+' && primero != u'-' && primero != u' ') {
            m_Validacion.setIntError(1);
            return;
        }
        m_booTiene_Signo = true;
        m_strSigno = primero;
        if (primero == u'-') {
            m_booPositivo = false;
            m_booNegativo = true;
        }
        i = 1;
    }
    for (; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (!esDigito(c)) {
            if (!m_strSeparadores_Decimales_Validos.isEmpty() && !m_strSeparadores_Decimales_Validos.contains(c)) {
                m_Validacion.setIntError(2);
                return;
            }
            m_booEs_Decimal = true;
            m_strSeparador_Decimal = c;
            ++i;
            break;
        }
        if (c == u'0' && m_strValor_Entero.isEmpty()) {
            ++m_intNum_Ceros_Izquierda;
        } else {
            m_strValor_Entero += c;
            ++m_intNum_Enteros;
        }
    }
    // An integer part of zeros alone keeps one of them: 000 gives "0" with two zeros dropped, and
    // 0,5 gives "0" with none dropped.
    if (m_intNum_Ceros_Izquierda > 0 && m_strValor_Entero.isEmpty()) {
        m_strValor_Entero = QStringLiteral("0");
        m_intNum_Enteros = 1;
        --m_intNum_Ceros_Izquierda;
    }
    m_dblValor_Entero = valorCifras(m_strValor_Entero);
    for (; i < valor.size(); ++i) {
        if (!esDigito(valor.at(i))) {
            m_Validacion.setIntError(3);
            return;
        }
        m_strValor_Decimal += valor.at(i);
        ++m_intNum_Decimales;
    }
    m_dblValor_Decimal = valorCifras(m_strValor_Decimal);
    m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
    // The count of decimals puts back the weight that leading zeros lose: -12,05 gives 5 / 100 +
    // 12 = 12.05, and the sign is applied afterwards.
    m_dblValor_Numerico = m_dblValor_Decimal / std::pow(10.0, m_intNum_Decimales) + m_dblValor_Entero;
    if (m_booNegativo)
        m_dblValor_Numerico = -m_dblValor_Numerico;
    m_Validacion.setBooFormato_Correcto(true);
    m_Validacion.setBooValor_Correcto(true);
}
