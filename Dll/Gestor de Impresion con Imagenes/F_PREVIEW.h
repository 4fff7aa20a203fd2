#pragma once
#include "IF_PREVIEW.h"
#include "ImagePictureBox.h"
#include "clsControlPagina.h"
#include "clsManejadorControles.h"
#include "rtCollection.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace F_PREVIEW {

// The full-screen preview of a page-image file: one page at a time drawn as it prints (its
// background with the values over it), paging by buttons, page number, page list and the
// Page Up and Down keys, the page moved by an arrow pad or by dragging, draft printing of
// chosen pages, and the mode's action button that tells the opener to print. The window
// is modeless; the opener waits while it is active. Page numbers are positions among the
// file's printable pages, from 1. Only the page on show is held in memory.
class F_PREVIEW : public QWidget, public IF_PREVIEW {
public:
    F_PREVIEW();
    ~F_PREVIEW() override;

    void setStrImpresora(const QString& p_strImpresora) override { strImpresora = p_strImpresora; }
    void setStrReferencia(const QString& p_strReferencia) override { strReferencia = p_strReferencia; }
    void setBooMostrarEjemplarNoValido(bool p_booMostrar) override { booMostrarEjemplarNoValido = p_booMostrar; }
    void setObjPI(ClsProcesadorImpresion* p_objPI) override { objPI = p_objPI; }
    void setStrFichero(const QString& p_strFichero) override { strFichero = p_strFichero; }
    void setLngTipoPreview(std::int32_t p_lngTipo) override { lngTipoPreview = p_lngTipo; }
    // Loads the window and shows it maximised, without waiting.
    void Show() override;
    bool booActivo() const override { return m_booActivo; }
    bool booImprimir() const override { return m_booImprimir; }

    // Handlers of the window.
    void Form_Load();
    void Form_Activate();
    void CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar);
    void cmdPaginacion_Click(int p_intIndice);
    // Page Up and Down without Shift, Ctrl or Alt; true when the key was consumed.
    bool Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift);
    void txtPagina_KeyDown(int p_intKeyCode);
    void MostrarPaginaActual();
    void imgMover_Click(int p_intIndice);
    void imgMover_MouseMove(int p_intIndice);
    void imgMover_MouseDown(int p_intIndice);
    void IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY);
    void MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY);
    void TerminarArrastre();
    void cmd_Click(int p_intIndice);

    // What the window shows, for its opener's tests.
    std::int32_t lngPaginaActual() const { return m_lngPaginaActual; }
    const rt::CollectionPtr& colPaginaMostrada() const { return m_colPaginaMostrada; }
    const rt::CollectionPtr& colIndicePaginas() const { return m_colIndicePaginas; }
    bool booCargando() const { return m_booCargando; }
    bool booArrastrando() const { return m_objControl->booArrastrando(); }
    // The page picture's place in the page area, in twips.
    int lngPaginaLeft() const { return m_objControl->lngLeft(); }
    int lngPaginaTop() const { return m_objControl->lngTop(); }
    const QImage& imgPagina() const { return m_picBox.image(); }

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    void mouseReleaseEvent(QMouseEvent* p_Evento) override;

private:
    QString strMensaje(const QString& p_strCodigo) const;
    void CrearControles();
    void ImprimirBorradores();
    void MarcarBorrador(const rt::CollectionPtr& p_colCampos) const;
    std::int32_t lngNumPaginas() const;

    ClsProcesadorImpresion* objPI = nullptr;
    QString strFichero;
    QString strReferencia;
    QString strImpresora;
    std::int32_t lngTipoPreview = 0;
    bool booMostrarEjemplarNoValido = false;

    bool m_booActivo = false;
    bool m_booImprimir = false;
    rt::CollectionPtr colCabeceraDOC;
    rt::CollectionPtr m_colIndicePaginas;
    std::int32_t m_lngPaginaActual = 0;
    rt::CollectionPtr m_colPaginaMostrada;
    bool m_booCargando = false;
    bool booPrimeraActivacion = false;
    std::unique_ptr<clsManejadorControles> objManejadorControles;

    printer::ImagePictureBox m_picBox;

    QWidget* m_picArriba;
    QLabel* m_lblNumHoja;
    QLabel* m_lblDescripcionHoja;
    QPushButton* m_cmd[2];
    QWidget* m_picMover;
    std::unique_ptr<clsControlPagina> m_objControl;
};

// Makes this window the one the print processor's preview operations open.
void instalar();

}  // namespace F_PREVIEW
