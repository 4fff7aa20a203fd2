/*
 * Keeps the state of one value and the dependencies between its flags. A validator passes the text
 * to setStrValor, analyses it if it is marked as changed, stores its answers through the setters
 * and then clears the mark itself. The getters combine the stored flags, so an answer reads as
 * False once the value is no longer started.
 */
#include "clsValidacion.h"

#include "rtMsgBox.h"

namespace {
// The style the validators request for their error boxes.
constexpr int EstiloError = 10;
}  // namespace

clsValidacion::clsValidacion() { Reiniciar(); }

void clsValidacion::Reiniciar()
{
    m_strValor.clear();
    m_booValor_Iniciado = false;
    m_booValor_Cambiado = false;
    m_booFormato_Correcto = false;
    m_booValor_Correcto = false;
    m_booProvincia_Correcto = false;
    m_intTag = 0;
    m_strTag.clear();
}

void clsValidacion::setStrValor(const QString& p_strValor)
{
    // An equal text is taken again while the changed mark is set, which lets a validator force a
    // new analysis.
    if (p_strValor == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado)
        return;
    m_strValor = p_strValor;
    // Going through the setter also drops the value flag of the previous text.
    setBooFormato_Correcto(false);
    m_intError = 0;
    if (p_strValor.isEmpty()) {
        m_booValor_Iniciado = false;
    } else {
        m_booValor_Iniciado = true;
        m_booValor_Cambiado = true;
    }
}

QString clsValidacion::strValor() const { return m_booValor_Iniciado ? m_strValor : QString(); }

void clsValidacion::setBooFormato_Correcto(bool p_booValor)
{
    m_booFormato_Correcto = p_booValor;
    if (!p_booValor)
        m_booValor_Correcto = false;
}

void clsValidacion::setBooValor_Correcto(bool p_booValor)
{
    m_booValor_Correcto = p_booValor;
    if (p_booValor)
        m_intError = 0;
}

void clsValidacion::setBooProvincia_Correcto(bool p_booValor)
{
    m_booProvincia_Correcto = p_booValor;
    if (p_booValor)
        m_intError = 0;
}

bool clsValidacion::booValor_Correcto() const { return booFormato_Correcto() && m_booValor_Correcto; }

bool clsValidacion::booProvincia_Correcto() const { return booFormato_Correcto() && m_booProvincia_Correcto; }

bool clsValidacion::booFormato_Correcto() const { return m_booValor_Iniciado && m_booFormato_Correcto; }

void clsValidacion::MostrarError(const QString& p_strTitulo, const rt::Error& p_error)
{
    // Callers use this inside their own catch blocks; an error escaping from here would skip the
    // rest of their handling, such as setting code 100.
    try {
        rt::MsgBox(u'[' + QString::number(p_error.number()) + QStringLiteral("]:") + p_error.description(), EstiloError,
                   p_strTitulo);
    } catch (const rt::Error&) {
    }
}
