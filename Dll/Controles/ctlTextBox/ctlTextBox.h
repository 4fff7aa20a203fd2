#pragma once
#include "IctlTextBox.h"

#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLineEdit;

// The typed input box of the entry forms: one borderless text box that fills the control,
// with a key filter driven by a field format ("FECHA", "HORA", "TEXTO", "NUMERO",
// "IMPORTE", "CODIGO") and character-class flags, characters that no box takes, upper-
// casing of typed letters (pasted text passes the same filter), the whole text selected on
// entry and inverted colours while it holds its form's focus, and numbers shortened to
// their digits when the focus leaves. The screen manager
// sets its field format through IctlTextBox. A maximum length of 0 sets no limit.
// Its members ignore their own errors.
class ctlTextBox : public QWidget, public IctlTextBox {
    Q_OBJECT
public:
    explicit ctlTextBox(QWidget* p_Padre = nullptr);
    ~ctlTextBox() override;

    // The inner text (untrimmed) when the box last got the focus.
    QString strValorGotFocus() const { return m_strValorGotFocus; }
    void strValorGotFocus(const QString& p_strValor) { m_strValorGotFocus = p_strValor; }
    // Total and decimal digits of a "NUMERO" or "IMPORTE" value.
    std::int32_t lngNumeroMaximoDigitos() const { return m_lngNumeroMaximoDigitos; }
    void lngNumeroMaximoDigitos(std::int32_t p_lngDigitos) override { m_lngNumeroMaximoDigitos = p_lngDigitos; }
    std::int32_t lngDecimales() const { return m_lngDecimales; }
    void lngDecimales(std::int32_t p_lngDecimales) override { m_lngDecimales = p_lngDecimales; }
    // What a "TEXTO" box accepts: any character, or the classes and characters named.
    bool booCualquierCaracter() const { return m_booCualquierCaracter; }
    void booCualquierCaracter(bool p_booCualquiera) override { m_booCualquierCaracter = p_booCualquiera; }
    bool booAlfabeticos() const { return m_booAlfabeticos; }
    void booAlfabeticos(bool p_booAlfabeticos) override { m_booAlfabeticos = p_booAlfabeticos; }
    bool booDigitos() const { return m_booDigitos; }
    void booDigitos(bool p_booDigitos) override { m_booDigitos = p_booDigitos; }
    bool booEspacios() const { return m_booEspacios; }
    void booEspacios(bool p_booEspacios) override { m_booEspacios = p_booEspacios; }
    QString strOtrosCaracteres() const { return m_strOtrosCaracteres; }
    void strOtrosCaracteres(const QString& p_strCaracteres) override { m_strOtrosCaracteres = p_strCaracteres; }
    // Characters refused in every format.
    QString strProhibidos() const { return m_strProhibidos; }
    void strProhibidos(const QString& p_strCaracteres) override { m_strProhibidos = p_strCaracteres; }

    bool booTabStop() const;
    void booTabStop(bool p_booTabStop);
    // The characters the box accepts; "" for no restriction.
    QString strCaracteresAceptados() const;
    void Enfocar();
    void strCodigo(const QString& p_strCodigo);
    QString strCodigo() const { return m_strCodigo; }
    std::int32_t lngCodigo() const;
    QString Text() const override;
    void Text(const QString& p_strTexto) override;
    void lngMaxLength(std::int32_t p_lngLongitud) override;
    std::int32_t lngMaxLength() const { return m_lngMaxLength; }
    void strToolTipText(const QString& p_strTexto) override;
    void intAlineacion(std::int16_t p_intAlineacion) override;
    void Enabled(bool p_booHabilitado);
    bool Enabled() const;
    void lngBackColor(std::int32_t p_lngColor) override;
    std::int32_t lngBackColor() const;
    void booSigno(bool p_booSigno) override { m_booSigno = p_booSigno; }
    bool booSigno() const { return m_booSigno; }
    void strFormato(const QString& p_strFormato) override;
    QString strFormato() const { return m_strFormato; }
    void booMayusculas(bool p_booMayusculas) override { m_booMayusculas = p_booMayusculas; }

signals:
    // The inner text changed: typed, pasted or set through Text.
    void Change();
    // The box got or lost the focus (after its own handling of it).
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    void changeEvent(QEvent* p_Evento) override;

private:
    class FiltroEdicion;

    bool booTeclaRechazada(std::int32_t p_lngCodigo, QChar& p_Caracter) const;
    bool booCaracterRechazado(QChar& p_Caracter) const;
    QString strFiltrarInsercion(const QString& p_strTexto) const;
    bool booFiltrarTecla(class QKeyEvent* p_Tecla);
    bool booRetenerClicDeEntrada(class QMouseEvent* p_Raton);
    void Entrar();
    void Salir(bool p_booFocoSale = false);
    void ObtenerFoco();
    void PerderFoco();
    void AcortarNumero();
    void Colores(std::int32_t p_lngFondo, std::int32_t p_lngTexto);

    QLineEdit* m_txt;
    QString m_strFormato = QStringLiteral("TEXTO");
    bool m_booSigno = false;
    bool m_booMayusculas = false;
    QString m_strCodigo;
    std::int32_t m_lngMaxLength = 0;
    // Whether the box holds the focus of its form (also while another window is active).
    bool m_booConFoco = false;
    QMetaObject::Connection m_VigilanciaFoco;
    // The focus came with a mouse press, whose release has not come yet; where it was pressed.
    bool m_booClicDeEntrada = false;
    QPointF m_PuntoClic;
    // The program sets the text (Text): no filter applies.
    bool m_booFijandoTexto = false;

    QString m_strValorGotFocus;
    std::int32_t m_lngNumeroMaximoDigitos = 0;
    std::int32_t m_lngDecimales = 0;
    bool m_booCualquierCaracter = true;
    bool m_booAlfabeticos = false;
    bool m_booDigitos = false;
    bool m_booEspacios = false;
    QString m_strOtrosCaracteres;
    QString m_strProhibidos;
};
