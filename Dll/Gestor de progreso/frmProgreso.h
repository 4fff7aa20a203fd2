#pragma once
#include "rtCurrency.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The progress library's own window; the filing library has another of the same name.
namespace KQM07_Progress {

// The small modeless progress window: the current step, a bar with its figure, the
// overall process and a Cancel button that asks before it sets booCancelado. The user's
// closing of the window asks the same question; the program's closing asks nothing.
class frmProgreso : public QDialog {
    Q_OBJECT
public:
    explicit frmProgreso(QWidget* parent = nullptr);

    // True once the user confirmed cancelling.
    bool booCancelado = false;
    // The confirmation question.
    QString strMensajeCancelacion;
    // "C" (trimmed, any case) Spanish, anything else Basque; chooses the button's caption.
    const QString& strIdioma() const { return m_strIdioma; }
    void setStrIdioma(const QString& p_strIdioma);

    QLabel* lblProceso() const { return m_lblProceso; }
    QFrame* fraEtiqueta() const { return m_fraEtiqueta; }
    QLabel* lblProgreso() const { return m_lblProgreso; }
    QLabel* lblPorcentajeProgreso() const { return m_lblPorcentajeProgreso; }
    QLabel* lblProcesoGeneral() const { return m_lblProcesoGeneral; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }

    // The bar's width in twips, as set last.
    rt::Currency curAnchoBarra() const { return m_curAnchoBarra; }
    void setAnchoBarra(rt::Currency p_curTwips);

    // Closes the window without asking (the program's closing).
    void CerrarDesdePrograma();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool booConfirmarCancelacion();
    void cmdCancelar_Click();

    QLabel* m_lblProceso;
    QFrame* m_fraEtiqueta;
    QLabel* m_lblProgreso;
    QLabel* m_lblPorcentajeProgreso;
    QLabel* m_lblProcesoGeneral;
    QPushButton* m_cmdCancelar;
    QString m_strIdioma;
    rt::Currency m_curAnchoBarra;
    bool m_booCierrePrograma = false;
};

}  // namespace KQM07_Progress
