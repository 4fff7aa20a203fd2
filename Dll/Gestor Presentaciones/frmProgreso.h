#pragma once
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The filing library's own progress window; the progress library has another of the
// same name.
namespace KQ07_Filing {

// The step progress window of a counted job: a message, a blue bar growing inside its
// frame as steps are counted against a total, a general process line and a cancel
// button; modeless and kept above other windows, without a timer. The object holds the
// members; its window is built when it loads (Show, or the first write of lngTotal)
// and dropped by Descargar. The bar's width is kept in twips.
class frmProgreso : public rt::Object {
public:
    static inline const QString MarcaSinMensaje = QStringLiteral("@@##~%");
    static constexpr int AnchoMarco = 4995;  // twips

    frmProgreso();
    ~frmProgreso() override;

    bool booHabilitarCancelar = false;
    std::int32_t lngIncremento = 0;
    bool booCancelarPulsado = false;

    std::int32_t lngTotal() const;
    // Restarts the count with a new total; loads the window, hidden, when it is not loaded.
    void lngTotal(std::int32_t p_lngTotal);
    void strTitulo(const QString& p_strTitulo);
    // The general process line; only while loaded, and not kept.
    void strProceso(const QString& p_strProceso);
    void strCancelar(const QString& p_strCancelar);
    void strMensaje(const QString& p_strMensaje);
    void Avanzar(const QString& p_strMensaje);
    void Incrementar(std::int32_t p_lngValor, const QString& p_strMensaje);
    void Descargar();
    void Clear();
    void Show();
    void Hide();

    // The window while it exists, else nullptr; the bar's width in twips.
    QWidget* ventana() const;
    float sngAnchoBarra() const;

private:
    void Cargar();
    void AnchoBarra(float p_sngAncho);

    std::int32_t m_lngTotal = 0;
    std::int32_t m_lngHechos = 0;
    float m_sngAnchoBarra = 0;
    QString m_strTitulo;
    QString m_strCancelar;
    QString m_strMensaje;
    bool m_booCargado = false;
    std::unique_ptr<QWidget> m_Ventana;
    QPointer<QLabel> lblProceso;
    QPointer<QGroupBox> fraEtiqueta;
    QPointer<QLabel> lblProgreso;
    QPointer<QLabel> lblProcesoGeneral;
    QPointer<QPushButton> cmdCancelar;
};

}  // namespace KQ07_Filing
