#pragma once
#include "ImagePictureBox.h"
#include "clsControlPagina.h"
#include "clsGesDocZRA.h"
#include "clsManejadorControles.h"
#include "rtCollection.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class ClsProcesadorImpresion;
class QLabel;
class QPushButton;
class QToolBar;
class clsFTP;

// The package viewer: a package file is opened (one of its documents chosen when it
// holds several), each page shown as its background with its values painted over it and
// moved about by the pad or by dragging, the document saved as a new package and draft
// copies of chosen pages printed. The window belongs to the package manager, which opens
// it without blocking and waits while it is active.
class F_DOC_ZRA : public QWidget, public IF_DOC_ZRA {
public:
    F_DOC_ZRA();
    ~F_DOC_ZRA() override;

    clsGesDocZRA* objGesDoc = nullptr;
    QString strImpresora;
    bool booActivo() const override { return m_booActivo; }

    QString strCarpetaGuardar() const;
    void setStrCarpetaGuardar(const QString& p_strCarpeta);
    QString strCarpetaAbrir() const;
    void setStrCarpetaAbrir(const QString& p_strCarpeta);
    bool booAbrirDocumento(const QString& p_strArchivo, bool p_booMostrar) override;
    std::shared_ptr<ClsProcesadorImpresion> objPI() const;
    std::shared_ptr<clsFTP> objFTP() const;
    dao::DatabasePtr objDTB() const;
    clsDocZRAPtr objDocZRA() const;
    QString strArchivoINI() const;
    QString strBiblioteca() const;

    void setObjGesDoc(clsGesDocZRA* p_objGesDoc) override { objGesDoc = p_objGesDoc; }
    // Loads the window and shows it maximised, without waiting.
    void Show() override;
    // The file dialogs: the chosen path, or "" for Cancel.
    std::function<QString(const QString& p_strCarpeta)> EscogerAbrir;
    std::function<QString(const QString& p_strCarpeta)> EscogerGuardar;

    // Handlers of the window.
    void Form_Load();
    void Form_Activate();
    void CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar);
    void cmdPaginacion_Click(int p_intIndice);
    void Toolbar1_ButtonClick(const QString& p_strClave);
    void cmd_Click(int p_intIndice);
    // Page Up and Down without Shift, Ctrl or Alt; true when the key was consumed.
    bool Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift);
    void txtPagina_KeyDown(int p_intKeyCode);
    void imgMover_Click(int p_intIndice);
    void imgMover_MouseMove(int p_intIndice);
    void imgMover_MouseDown(int p_intIndice);
    void IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY);
    void MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY);
    void TerminarArrastre();

    // What the window shows, for its tests.
    std::int32_t lngPaginaActual() const { return m_lngPaginaActual; }
    std::int32_t lngDocumento() const { return m_lngDocumento; }
    bool booCargandoPagina() const { return m_booCargandoPagina; }
    int lngPaginaLeft() const { return m_objControl->lngLeft(); }
    int lngPaginaTop() const { return m_objControl->lngTop(); }
    const QImage& imgPagina() const { return m_picBox.image(); }

    // Makes this window the one the package manager opens.
    static void Registrar();

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;
    void mouseReleaseEvent(QMouseEvent* p_Evento) override;

private:
    void CrearControles();
    QString strMensaje(const QString& p_strCodigo) const;
    std::int32_t lngNumPaginas() const;
    rt::CollectionPtr colPropiedadesPaginas() const;
    void Guardar();
    void MostrarListaPaginas();
    void ImprimirBorrador();
    void Cerrar();
    void MostrarPaginaActual();
    QString strCarpetaINI(const char* p_strClave) const;
    void setStrCarpetaINI(const char* p_strClave, const QString& p_strCarpeta);

    bool m_booActivo = false;
    rt::CollectionPtr m_colDocumentos;
    std::int32_t m_lngDocumento = 0;
    std::int32_t m_lngPaginaActual = 0;
    bool m_booCargandoPagina = false;
    bool m_booPrimeraActivacion = false;
    std::unique_ptr<clsManejadorControles> m_objManejador;

    printer::ImagePictureBox m_picBox;

    QToolBar* m_Toolbar1;
    QWidget* m_picMover;
    std::unique_ptr<clsControlPagina> m_objControl;
    QWidget* m_picArriba;
    QPushButton* m_cmd[2];
    QLabel* m_lblNumHoja;
    QLabel* m_lblDescripcionHoja;
};
