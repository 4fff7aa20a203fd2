#pragma once
#include "clsValidacion.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>

// Order of the parts of a date.
enum tipFormatoFecha : std::int32_t { tipffDDMMAAAA = 0, tipffaaaammdd = 1 };

// Checks a date typed as text, day-month-year or year-month-day, with one-character
// separators or none and a year of one to four digits: whether it is well formed and
// whether it is a real date within a range of years. The parts are kept as typed, the
// year is completed with its century, and the date is rendered in ten forms. The
// renderings and parts read empty (0, "", False) while the format is not correct.
//
// Error codes (intError): 0 none, 1 day part malformed, 2 month part, 3 year part,
// 4 characters after the last part, 10 day outside 1-31, 11 month outside 1-12,
// 12 year above the greatest valid year, 13 below the smallest, 14 day 31 in a shorter
// month, 15 30 February, 16 29 February of a common year, 100 an unexpected error.
class clsValFecha {
public:
    // Two-digit years are completed against the current calendar year.
    clsValFecha();
    // Two-digit years are completed against the given calendar year.
    explicit clsValFecha(int p_intAnoActual);

    std::int16_t intDia() const { return gated(m_intDia); }
    // Renderings with a separator: the first character of the argument; without one (or
    // with a blank first) the separator typed, or "/" when none was typed.
    QString strFechaS_ddmmaa(const rt::Variant& p_strSeparador = {}) const;
    QString strFechaS_ddmmaaaa(const rt::Variant& p_strSeparador = {}) const;
    QString strFechaS_aammdd(const rt::Variant& p_strSeparador = {}) const;
    QString strFechaS_aaaammdd(const rt::Variant& p_strSeparador = {}) const;
    QString strFecha_ddmmaa() const;
    QString strFecha_ddmmaaaa() const;
    // In the order of Formato, with and without separators.
    QString strFecha() const;
    QString strFechaS() const;
    // An empty variant while the format is not correct.
    rt::Variant strFecha_aammdd() const;
    QString strFecha_aaaammdd() const;
    std::int16_t intNum_Digitos_Dia() const { return gated(static_cast<std::int16_t>(m_strDia.size())); }
    std::int16_t intNum_Digitos_Mes() const { return gated(static_cast<std::int16_t>(m_strMes.size())); }
    std::int16_t intNum_Digitos_Ano() const { return gated(static_cast<std::int16_t>(m_strAno.size())); }
    std::int16_t intMes() const { return gated(m_intMes); }
    // The year as typed, without century (8 for 08).
    std::int16_t intAno() const { return gated(m_intAno); }
    std::int16_t intAno_con_siglo() const { return gated(m_intAno_con_siglo); }
    // A changed setting analyses the current value again.
    void setStrSeparadores_Validos(const QString& p_strSeparadores);
    void setFormato(tipFormatoFecha p_Formato);
    const QString& strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    tipFormatoFecha Formato() const { return m_Formato; }
    std::int16_t intAno_Menor_Valido() const { return m_intAno_Menor_Valido; }
    std::int16_t intAno_Mayor_Valido() const { return m_intAno_Mayor_Valido; }
    // Only years from 1500 to 2500 are taken, the greatest only above the smallest and
    // the smallest only below the greatest; others are ignored.
    void setIntAno_Mayor_Valido(std::int16_t p_intAno);
    void setIntAno_Menor_Valido(std::int16_t p_intAno);
    QString strDia() const { return gated(m_strDia); }
    bool booFmt_Correcto() const { return m_Validacion.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_Validacion.booValor_Correcto(); }
    bool booHay_Separador() const { return booFmt_Correcto() && m_booHay_Separador; }
    QString strMes() const { return gated(m_strMes); }
    // The separator typed after the first part, "0" when none was.
    QString strSeparador() const { return gated(m_strSeparador); }
    QString strAno() const { return gated(m_strAno); }
    QString strMes_mm() const { return gated(dosCifras(m_strMes)); }
    QString strDia_dd() const { return gated(dosCifras(m_strDia)); }
    QString strAno_aaaa() const { return strAno_con_Siglo(); }
    QString strAno_aa() const { return strAno_con_Siglo().right(2); }
    QString strAno_con_Siglo() const { return gated(m_strAno_con_Siglo); }
    void setStrValor(const QString& p_strValor);
    QString strValor() const { return m_Validacion.strValor(); }
    std::int16_t intError() const { return m_Validacion.intError(); }

private:
    enum class Parte { Dia, Mes, Ano };

    template <class T>
    T gated(const T& p_valor) const
    {
        return booFmt_Correcto() ? p_valor : T();
    }
    static QString dosCifras(const QString& p_strCifras);
    QString separador(const rt::Variant& p_strSeparador) const;
    QString unir(const QString& p_str1, const QString& p_str2, const QString& p_str3, const rt::Variant& p_sep,
                 const char* p_strMiembro) const;

    void Iniciar_Propiedades();
    bool Analizar();
    // Reads one part from the position (1-based); the position after it, or 0.
    int AnalizarParte(Parte p_Parte, int p_intPosicion, bool p_booPrimera, bool p_booUltima);
    void Asignar_Siglo_Ano();
    bool Validar();
    // Analyses the current value again after a setting changed.
    void Reanalizar();
    // Shows an unexpected error and sets the error code 100 (getters too).
    void Fallo(const QString& p_strTitulo, const rt::Error& p_error) const;

    int m_intAnoActual;
    mutable clsValidacion m_Validacion;
    tipFormatoFecha m_Formato = tipffDDMMAAAA;
    QString m_strSeparadores_Validos = QStringLiteral("/-.");
    std::int16_t m_intAno_Menor_Valido = 1500;
    std::int16_t m_intAno_Mayor_Valido = 2500;

    QString m_strDia, m_strMes, m_strAno;
    std::int16_t m_intDia = 0, m_intMes = 0, m_intAno = 0;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    std::int16_t m_intAno_con_siglo = 0;
    QString m_strAno_con_Siglo;
};
