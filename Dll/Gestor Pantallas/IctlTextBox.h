#pragma once
#include <QString>
#include <cstdint>

// What the screen manager sets on the calling program's own text controls, which it
// reaches through these interfaces instead of by member name. A yes/no box has a text
// and a tool tip; the typed text box adds its input rules.
class IControlTexto {
public:
    virtual ~IControlTexto() = default;

    virtual QString Text() const = 0;  // the inner box's text, trimmed
    virtual void Text(const QString& p_strTexto) = 0;
    virtual void strToolTipText(const QString& p_strTexto) = 0;
};

class IctlTextBox : public IControlTexto {
public:
    virtual void lngMaxLength(std::int32_t p_lngLongitud) = 0;
    virtual void strFormato(const QString& p_strFormato) = 0;
    virtual void booSigno(bool p_booSigno) = 0;
    virtual void booMayusculas(bool p_booMayusculas) = 0;
    virtual void lngDecimales(std::int32_t p_lngDecimales) = 0;
    virtual void lngNumeroMaximoDigitos(std::int32_t p_lngDigitos) = 0;
    virtual void intAlineacion(std::int16_t p_intAlineacion) = 0;  // 0 left, 1 right, 2 centre
    virtual void booCualquierCaracter(bool p_booCualquiera) = 0;
    virtual void booAlfabeticos(bool p_booAlfabeticos) = 0;
    virtual void booDigitos(bool p_booDigitos) = 0;
    virtual void booEspacios(bool p_booEspacios) = 0;
    virtual void strOtrosCaracteres(const QString& p_strCaracteres) = 0;
    virtual void strProhibidos(const QString& p_strCaracteres) = 0;
    virtual void lngBackColor(std::int32_t p_lngColor) = 0;  // 0x00BBGGRR
};
