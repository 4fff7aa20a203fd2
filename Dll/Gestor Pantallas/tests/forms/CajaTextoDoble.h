/*
 * Keeps what the setters receive in public fields, so that a test can compare it after a set-up
 * call. The text and the tool tip go to the real line edit instead, and the format rules are
 * stored without being enforced on what is typed.
 */
#pragma once
#include "IctlTextBox.h"

#include <QLineEdit>

// A stand-in for the calling program's typed text box: a line edit that keeps every
// member the screen manager sets, and the language it is given.
class CajaTextoDoble : public QLineEdit, public IctlTextBox {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER m_strIdioma)
public:
    explicit CajaTextoDoble(QWidget* p_Padre, const char* p_strNombre = nullptr, int p_intIndice = -1);

    // Trims on reading too, since typing or a direct setText can leave outer blanks.
    QString Text() const override { return text().trimmed(); }
    void Text(const QString& p_strTexto) override { setText(p_strTexto.trimmed()); }
    void strToolTipText(const QString& p_strTexto) override { setToolTip(p_strTexto); }
    void lngMaxLength(std::int32_t v) override { m_lngMaxLength = v; }
    void strFormato(const QString& v) override { m_strFormato = v; }
    void booSigno(bool v) override { m_booSigno = v; }
    void booMayusculas(bool v) override { m_booMayusculas = v; }
    void lngDecimales(std::int32_t v) override { m_lngDecimales = v; }
    void lngNumeroMaximoDigitos(std::int32_t v) override { m_lngNumeroMaximoDigitos = v; }
    void intAlineacion(std::int16_t v) override { m_intAlineacion = v; }
    void booCualquierCaracter(bool v) override { m_booCualquierCaracter = v; }
    void booAlfabeticos(bool v) override { m_booAlfabeticos = v; }
    void booDigitos(bool v) override { m_booDigitos = v; }
    void booEspacios(bool v) override { m_booEspacios = v; }
    void strOtrosCaracteres(const QString& v) override { m_strOtrosCaracteres = v; }
    void strProhibidos(const QString& v) override { m_strProhibidos = v; }
    void lngBackColor(std::int32_t v) override { m_lngBackColor = v; }

    // No setter here takes it: it is written by name through the Qt property strIdioma, which
    // relies on Q_OBJECT.
    QString m_strIdioma;
    // The -1 here and in the decimals, alignment and colour below marks a member not yet set, as 0
    // is a value that the set-up may pass.
    std::int32_t m_lngMaxLength = -1;
    QString m_strFormato = QStringLiteral("TEXTO");
    bool m_booSigno = false;
    bool m_booMayusculas = false;
    std::int32_t m_lngDecimales = -1;
    std::int32_t m_lngNumeroMaximoDigitos = 0;
    std::int16_t m_intAlineacion = -1;
    bool m_booCualquierCaracter = true;
    bool m_booAlfabeticos = false;
    bool m_booDigitos = false;
    bool m_booEspacios = false;
    QString m_strOtrosCaracteres;
    QString m_strProhibidos;
    std::int32_t m_lngBackColor = -1;
};
