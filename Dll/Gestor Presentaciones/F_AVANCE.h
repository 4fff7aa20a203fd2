#pragma once
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// The progress window with cancel: a title, a message, a cancel button and a bar along
// its bottom edge, modeless and kept above other windows. The object holds the members;
// its window is built at each showing (Show) and dropped by Descargar. Range, cancel
// button and timer are applied when the window loads; texts written before then appear
// at load, and steps before then change nothing.
class F_AVANCE : public rt::Object {
public:
    // The message of a step that keeps the current message.
    static inline const QString MarcaSinMensaje = QStringLiteral("@@##~%");

    F_AVANCE();
    ~F_AVANCE() override;

    std::int32_t lngMinimo = 1;
    std::int32_t lngMaximo = 100;
    std::int32_t lngIncremento = 1;
    bool booHabilitarCancelar = false;
    bool booAutoReverse = false;   // a full bar starts again from its minimum
    bool booAutoIncremento = false;  // the timer steps the bar
    double dblSegundos = 0.3;      // seconds between automatic steps
    bool booCancelarPulsado = false;

    void strTitulo(const QString& p_strTitulo);
    void strCancelar(const QString& p_strCancelar);
    void strMensaje(const QString& p_strMensaje);
    void Avanzar(const QString& p_strMensaje);
    void Incrementar(std::int32_t p_lngValor, const QString& p_strMensaje);
    // With p_booAvanceRapido the bar first runs to its end; then the window unloads.
    void Descargar(bool p_booAvanceRapido);
    void Clear();
    void Show();

    // The window while it exists (built by Show, dropped by Descargar), else nullptr.
    QWidget* ventana() const;

private:
    void Cargar();
    QProgressBar* barra() const;
    void PonerVentanaEncima();

    QString m_strTitulo;
    QString m_strCancelar;
    QString m_strMensaje;
    bool m_booCargado = false;
    std::unique_ptr<QWidget> m_Ventana;
    QPointer<QLabel> lblTitulo;
    QPointer<QLabel> lblMensaje;
    QPointer<QPushButton> cmdCancelar;
    QPointer<QProgressBar> Pgb;
    QPointer<QTimer> Timer;
};
