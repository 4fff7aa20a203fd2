#pragma once
#include "rtCurrency.h"

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <memory>

namespace KQM07_Progress {
class frmProgreso;
}

// Drives the progress window of the print program: title, step, bar with its figure,
// overall process, and the user's cancelling, read by polling booCancelado. Every
// operation ignores its errors.
class clsGestorProgreso {
public:
    clsGestorProgreso();
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    // "C" Spanish, anything else Basque.
    void setStrIdioma(const QString& p_strIdioma);
    // Shows the window modeless, with the hourglass pointer.
    void Mostrar();
    void setStrProcesoEnCurso(const QString& p_strTexto);
    // Makes the picture of the icon file the window's icon.
    void setStrIconoAplicacion(const QString& p_strFichero);
    // Moves the bar and its figure to the value (0 to 100).
    void setCurProgreso(rt::Currency p_curValor);
    // The value the bar shows, as a whole number.
    rt::Currency curProgreso() const;
    void setStrTituloProceso(const QString& p_strTexto);
    void setStrProcesoGeneral(const QString& p_strTexto);
    void setStrMensajeCancelacion(const QString& p_strTexto);
    bool booCancelado() const;

    // The window, for those who look at it.
    KQM07_Progress::frmProgreso* frm() const { return m_frm.get(); }

private:
    // Runs the step on the window when there is one, ignoring its errors.
    template <class F>
    void Ignorar(F&& p_Paso) const;
    // Redraws the window at once unless it was redrawn a moment ago: a run sets its texts
    // and bar many times a second, and nobody reads them that fast. A change not drawn
    // at once is drawn when the window next handles its events.
    void Repintar();
    // The size of the figure that fits its text: worked out once per text and font, since
    // every declaration shows the same few figures.
    QSize TamañoCifra(const QString& p_strCifra);

    std::unique_ptr<KQM07_Progress::frmProgreso> m_frm;
    rt::Currency m_curAnchoCompleto;
    bool m_booPunteroEspera = false;
    QElapsedTimer m_UltimoRepintado;
    QFont m_FuenteCifra;
    QHash<QString, QSize> m_TamañosCifra;
};
