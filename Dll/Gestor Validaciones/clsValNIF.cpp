#include "clsValNIF.h"

#include "rtStrings.h"

namespace {

const QString LetrasPF = QStringLiteral("0KLXTM");
const QString LetrasPJ = QStringLiteral("ABCDEFGHNPQSJRUVW");
const QString LetrasNIF = QStringLiteral("RWAGMYFPDXBNJZSQVHLCKET");
const QString LetrasCIF = QStringLiteral("JABCDEFGHI");

constexpr int LongitudNIF = 9;

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The text padded with zeros as automatic formatting asks: a number without its
// control letter to 8 characters, one with it to 9, a leading letter kept in front.
QString rellenarConCeros(const QString& p_strTexto)
{
    if (p_strTexto.isEmpty() || p_strTexto.size() >= LongitudNIF)
        return p_strTexto;
    if (!esDigito(p_strTexto.front()))
        return p_strTexto.left(1) + QString(LongitudNIF - p_strTexto.size(), u'0') + p_strTexto.mid(1);
    const int longitud = esDigito(p_strTexto.back()) ? LongitudNIF - 1 : LongitudNIF;
    return QString(longitud - p_strTexto.size(), u'0') + p_strTexto;
}

// The code of a length test, 0 when the length is 9.
std::int16_t errorLongitud(const QString& p_strValor)
{
    if (p_strValor.size() > LongitudNIF)
        return 1;
    if (p_strValor.size() < LongitudNIF)
        return 2;
    return 0;
}

}  // namespace

QChar clsValNIF::primeraLetra() const
{
    const QString valor = m_Validacion.strValor();
    if (valor.isEmpty())
        return {};
    return esDigito(valor.front()) ? QChar(u'0') : valor.front();
}

void clsValNIF::setBooDesconocido(bool p_booDesconocido)
{
    if (p_booDesconocido == m_booDesconocido)
        return;
    m_booDesconocido = p_booDesconocido;
    if (m_Validacion.booValor_Iniciado()) {
        m_Validacion.setBooValor_Cambiado(true);
        Asignar_Valor(m_Validacion.strValor(), Tipo::Cualquiera);
    }
}

void clsValNIF::Fallo(const QString& p_strOperacion, const rt::Error& p_error)
{
    clsValidacion::MostrarError(QStringLiteral("[ValNif] ") + p_strOperacion, p_error);
    m_Validacion.setIntError(static_cast<std::int16_t>(p_error.number()));
}

void clsValNIF::Asignar_Valor(const QString& p_strValor, Tipo p_Tipo)
{
    try {
        QString valor = rt::UCase(rt::Trim(p_strValor));
        if (!m_booDesconocido && m_booAutoFormato)
            valor = rellenarConCeros(valor);
        m_Validacion.setStrValor(valor);
        if (m_Validacion.booValor_Iniciado() && m_Validacion.booValor_Cambiado()) {
            m_booPJ = false;
            m_booPF = false;
            m_strLetra_Control.clear();
            m_strDigito_Control.clear();
            if (Analizar(p_Tipo))
                Validar(p_Tipo);
            m_Validacion.setBooValor_Cambiado(false);
        }
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("Asignar_Valor"), error);
    }
}

bool clsValNIF::Analizar(Tipo p_Tipo)
{
    try {
        if (!m_Validacion.booValor_Iniciado())
            return false;
        if (p_Tipo != Tipo::PersonaJuridica && AnalizarComoNif()) {
            m_Validacion.setBooFormato_Correcto(true);
            m_booPF = true;
        } else if (p_Tipo != Tipo::PersonaFisica && AnalizarComoCif()) {
            m_Validacion.setBooFormato_Correcto(true);
            m_booPJ = true;
        }
        if (m_booDesconocido)
            m_Validacion.setBooFormato_Correcto(true);
        return m_Validacion.booFormato_Correcto();
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("Analizar"), error);
        return false;
    }
}

bool clsValNIF::Validar(Tipo p_Tipo)
{
    try {
        if (!m_Validacion.booFormato_Correcto())
            return false;
        const QString ultimo = rt::Right(m_Validacion.strValor(), 1);
        if (p_Tipo != Tipo::PersonaJuridica && m_booPF && ultimo == m_strLetra_Control)
            m_Validacion.setBooValor_Correcto(true);
        if (p_Tipo != Tipo::PersonaFisica && m_booPJ &&
            ((ultimo == m_strDigito_Control && !booPJOrganismoEstatalLocal()) || ultimo == m_strLetra_Control))
            m_Validacion.setBooValor_Correcto(true);
        if (m_booDesconocido)
            m_Validacion.setBooValor_Correcto(true);
        return m_Validacion.booValor_Correcto();
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("Validar"), error);
        return false;
    }
}

bool clsValNIF::AnalizarComoNif()
{
    try {
        const QString valor = m_Validacion.strValor();
        if (const std::int16_t codigo = errorLongitud(valor)) {
            m_Validacion.setIntError(codigo);
            return false;
        }
        const bool empiezaConDigito = esDigito(valor.front());
        if (!LetrasPF.contains(empiezaConDigito ? QChar(u'0') : valor.front())) {
            m_Validacion.setIntError(4);
            return false;
        }
        // The number part: the first eight characters, without a leading letter.
        const QString numero = empiezaConDigito ? valor.left(8) : valor.mid(1, 7);
        for (QChar c : numero) {
            if (!esDigito(c)) {
                m_Validacion.setIntError(5);
                return false;
            }
        }
        const int n = numero.toInt();
        if (n != 1) {
            const int resto = n % 23;
            m_strLetra_Control = LetrasNIF.at(resto == 0 ? 22 : resto - 1);
        }
        return true;
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("AnalizarComoNif"), error);
        return false;
    }
}

bool clsValNIF::AnalizarComoCif()
{
    try {
        const QString valor = m_Validacion.strValor();
        if (const std::int16_t codigo = errorLongitud(valor)) {
            m_Validacion.setIntError(codigo);
            return false;
        }
        const QChar letra = valor.front();
        if (esDigito(letra)) {
            m_Validacion.setIntError(3);
            return false;
        }
        if (!LetrasPJ.contains(letra)) {
            m_Validacion.setIntError(4);
            return false;
        }
        int suma = 0;
        for (int cuenta = 1; cuenta <= 7; ++cuenta) {
            const QChar c = valor.at(cuenta);
            if (!esDigito(c)) {
                m_Validacion.setIntError(5);
                return false;
            }
            const int digito = c.digitValue();
            // Digits at odd counts are doubled and the digits of the product added.
            suma += cuenta % 2 == 1 ? (digito * 2) / 10 + (digito * 2) % 10 : digito;
        }
        const int control = (10 - suma % 10) % 10;
        if (letra != u'N')
            m_strDigito_Control = QString::number(control);
        m_strLetra_Control = LetrasCIF.at(control);
        return true;
    } catch (const rt::Error& error) {
        Fallo(QStringLiteral("AnalizarComoCif"), error);
        return false;
    }
}
