#include "clsValNumFijo.h"

#include "FuncionesBasicas.h"
#include "rtStrings.h"

namespace {

const QString Prefijo = QStringLiteral("10");
const QString LetrasControl = QStringLiteral("ABCDEFGHYJKLMNXPQRSTUVW");
constexpr int LongitudNumero = 7;
constexpr int LongitudCuerpo = 8;

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The value padded with zeros up to the number (7), the number and its letter (8) or
// the type letter, the number and its letter (9).
QString rellenarConCeros(const QString& p_strValor)
{
    if (p_strValor.isEmpty() || p_strValor.size() > LongitudNumero)
        return p_strValor;
    if (!esDigito(p_strValor.front()))
        return p_strValor.left(1) + QString(LongitudCuerpo + 1 - p_strValor.size(), u'0') + p_strValor.mid(1);
    const int longitud = esDigito(p_strValor.back()) ? LongitudNumero : LongitudCuerpo;
    return QString(longitud - p_strValor.size(), u'0') + p_strValor;
}

}  // namespace

void clsValNumFijo::setStrValor(const QString& p_strValor)
{
    try {
        QString valor = rt::UCase(rt::Trim(p_strValor));
        if (m_booAutoFormato)
            valor = rellenarConCeros(valor);
        m_Validacion.setStrValor(valor);
        if (m_Validacion.booValor_Iniciado() && m_Validacion.booValor_Cambiado()) {
            m_strLetraControl.clear();
            m_strTipo.clear();
            if (Analizar())
                Validar();
            m_Validacion.setBooValor_Cambiado(false);
        }
    } catch (const rt::Error&) {
        m_Validacion.setBooValor_Cambiado(false);
    }
}

bool clsValNumFijo::Analizar()
{
    const QString valor = m_Validacion.strValor();
    const QString cuerpo = esDigito(valor.front()) ? valor : valor.mid(1);
    if (cuerpo.size() > LongitudCuerpo) {
        m_Validacion.setIntError(1);
        return false;
    }
    if (cuerpo.size() < LongitudCuerpo) {
        m_Validacion.setIntError(2);
        return false;
    }
    const QString numero = cuerpo.left(LongitudNumero);
    for (const QChar c : numero)
        if (!esDigito(c)) {
            m_Validacion.setIntError(5);
            return false;
        }
    const QString cifras = Prefijo + strCodProvincia() + numero;
    int impares = 0;
    int pares = 0;
    for (int i = 0; i < cifras.size(); ++i)
        (i % 2 == 0 ? impares : pares) += cifras.at(i).digitValue();
    const QString sumas = FuncionesBasicas::strAlinearNumeroDerecha(QString::number(impares), 2, QStringLiteral("0")) +
                          FuncionesBasicas::strAlinearNumeroDerecha(QString::number(pares), 2, QStringLiteral("0"));
    m_strLetraControl = LetrasControl.at(sumas.toInt() % LetrasControl.size());
    m_strTipo = esDigito(valor.front()) ? QString() : valor.left(1);
    m_Validacion.setBooFormato_Correcto(true);
    return true;
}

bool clsValNumFijo::Validar()
{
    if (m_Validacion.booFormato_Correcto() && rt::Right(m_Validacion.strValor(), 1) == m_strLetraControl)
        m_Validacion.setBooValor_Correcto(true);
    return m_Validacion.booValor_Correcto();
}
