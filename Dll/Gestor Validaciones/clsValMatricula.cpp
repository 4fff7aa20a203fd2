#include "clsValMatricula.h"

#include "General.h"
#include "rtStrings.h"

namespace {

// The province prefixes of the provincial formats; a one-letter code is stored with a
// blank after it.
const QString Provincias = QStringLiteral(
    "VI|AB|A |AL|O |AV|BA|B |BU|CC|CA|S |CS|CR|CO|CU|GI|GR|GU|SS|H |HU|IB|J |LE|L |LU|M |MA|MU|NA|OU|P |GC|PO|LO|SA|"
    "TF|SG|SE|SO|T |TE|TO|V |VA|BI|ZA|Z |CE|ML|C ");

bool esLetra(QChar c) { return c >= u'A' && c <= u'Z'; }
bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

clsValMatricula::clsValMatricula()
{
    General::Global().booDescomponerCadena(Provincias, m_colProvincias, QStringLiteral("|"), false, true);
}

QString clsValMatricula::strMatriculaS() const
{
    if (!booFmt_Correcto())
        return {};
    const QString separador = m_booHay_Separador ? m_strSeparador : QStringLiteral("-");
    QString matricula = m_strPrefijo;
    if (!rt::Trim(m_strPrefijo).isEmpty())
        matricula += separador;
    matricula += m_strDigitos;
    if (!rt::Trim(m_strSufijo).isEmpty())
        matricula += separador;
    return matricula + m_strSufijo;
}

void clsValMatricula::setStrSeparadores_Validos(const QString& p_strSeparadores)
{
    if (p_strSeparadores == m_strSeparadores_Validos)
        return;
    m_strSeparadores_Validos = p_strSeparadores;
    if (m_Validacion.booValor_Iniciado()) {
        m_Validacion.setBooValor_Cambiado(true);
        setStrValor(m_Validacion.strValor());
    }
}

void clsValMatricula::setStrValor(const QString& p_strValor)
{
    m_Validacion.setStrValor(p_strValor);
    if (m_Validacion.booValor_Iniciado() && m_Validacion.booValor_Cambiado()) {
        Iniciar_Propiedades();
        if (Analizar())
            Validar();
        m_Validacion.setBooValor_Cambiado(false);
    }
}

void clsValMatricula::Iniciar_Propiedades()
{
    m_strPrefijo.clear();
    m_booHay_Espacio_Prefijo = false;
    m_strDigitos.clear();
    m_strSufijo.clear();
    m_booHay_Espacio_Sufijo = false;
    m_booHay_Separador = false;
    m_strSeparador = QStringLiteral("0");
    m_strFormato.clear();
    m_strProvincia.clear();
}

bool clsValMatricula::Analizar()
{
    int posicion = Analizar_Prefijo(1);
    if (posicion == 0) {
        m_Validacion.setIntError(1);
        return false;
    }
    posicion = Analizar_Digitos(posicion);
    if (posicion == 0) {
        m_Validacion.setIntError(2);
        return false;
    }
    posicion = Analizar_Sufijo(posicion);
    if (posicion == 0) {
        m_Validacion.setIntError(3);
        return false;
    }
    if (posicion <= m_Validacion.strValor().size()) {
        m_Validacion.setIntError(4);
        return false;
    }
    m_Validacion.setBooFormato_Correcto(true);
    return true;
}

int clsValMatricula::Analizar_Prefijo(int p_intPosicion)
{
    const QString valor = m_Validacion.strValor();
    int posicion = p_intPosicion;
    while (posicion <= valor.size()) {
        const QChar c = valor.at(posicion - 1);
        if (esLetra(c) || c == u' ') {
            if (m_strPrefijo.size() == 2)
                break;
            m_strPrefijo += c;
            m_booHay_Espacio_Prefijo = m_booHay_Espacio_Prefijo || c == u' ';
            ++posicion;
            continue;
        }
        if (esDigito(c))
            break;
        if (!m_strSeparadores_Validos.isEmpty() && !m_strSeparadores_Validos.contains(c))
            return 0;
        m_booHay_Separador = true;
        m_strSeparador = c;
        ++posicion;
        break;
    }
    if (m_booHay_Separador && rt::Trim(m_strPrefijo).isEmpty())
        return 0;
    return posicion;
}

int clsValMatricula::Analizar_Digitos(int p_intPosicion)
{
    const QString valor = m_Validacion.strValor();
    int posicion = p_intPosicion;
    while (posicion <= valor.size()) {
        const QChar c = valor.at(posicion - 1);
        if (!esDigito(c)) {
            if (m_booHay_Separador && QString(c) == m_strSeparador)
                ++posicion;
            break;
        }
        if (m_strDigitos.size() == 6)
            break;
        m_strDigitos += c;
        ++posicion;
    }
    return m_strDigitos.isEmpty() ? 0 : posicion;
}

int clsValMatricula::Analizar_Sufijo(int p_intPosicion)
{
    const QString valor = m_Validacion.strValor();
    int posicion = p_intPosicion;
    while (posicion <= valor.size()) {
        const QChar c = valor.at(posicion - 1);
        if (!esLetra(c) && c != u' ')
            return 0;
        if (m_strSufijo.size() == 3)
            break;
        m_strSufijo += c;
        m_booHay_Espacio_Sufijo = m_booHay_Espacio_Sufijo || c == u' ';
        ++posicion;
    }
    return posicion;
}

bool clsValMatricula::Validar()
{
    const int digitos = m_strDigitos.size();
    bool provincial = false;
    if (m_strSufijo.size() == 3) {
        if (!m_booHay_Espacio_Sufijo && digitos == 4) {
            if (m_strPrefijo == QLatin1String("E"))
                m_strFormato = QStringLiteral("2E");
            else if (m_strPrefijo == QLatin1String("R"))
                m_strFormato = QStringLiteral("2R");
            else if (m_strPrefijo == QLatin1String("C"))
                m_strFormato = QStringLiteral("2C");
            else if (m_strPrefijo.isEmpty())
                m_strFormato = QStringLiteral("2N");
        }
    } else if (m_strPrefijo.size() == 2) {
        if (digitos == 4 && m_strSufijo.size() == 2)
            m_strFormato = QStringLiteral("11");
        else if (digitos == 5 && m_strSufijo == QLatin1String("VE"))
            m_strFormato = QStringLiteral("14");
        else if (digitos == 5 && m_strSufijo == QLatin1String("R"))
            m_strFormato = QStringLiteral("15");
        else if (digitos == 5 && m_strSufijo.size() == 1)
            m_strFormato = QStringLiteral("12");
        else if (digitos == 6 && m_strSufijo.isEmpty())
            m_strFormato = QStringLiteral("13");
        provincial = !m_strFormato.isEmpty();
    }
    if (!m_strFormato.isEmpty() && (!provincial || ValidarProvincia()))
        m_Validacion.setBooValor_Correcto(true);
    return m_Validacion.booValor_Correcto();
}

bool clsValMatricula::ValidarProvincia()
{
    const QString prefijo = rt::Trim(m_strPrefijo);
    if (m_strPrefijo.size() == 2 && m_strSufijo.size() != 3 && General::Global().booExisteClave(m_colProvincias, prefijo))
        m_strProvincia = prefijo;
    if (m_strProvincia.isEmpty())
        return false;
    m_Validacion.setBooProvincia_Correcto(true);
    return true;
}
