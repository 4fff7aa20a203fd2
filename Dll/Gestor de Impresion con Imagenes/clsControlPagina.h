#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QRect;
class QToolButton;
class QWidget;

// What the page windows (the full-screen preview and the package viewer) share about the page
// on show: the page area and its picture, placed in twips and moved by the five-arrow pad or
// by dragging it with the mouse; the frame of paging buttons with the page-number box; and
// the keys the window sees before its controls. The window owns one, builds its controls
// through it and keeps its own loading, paging targets and other buttons.
class clsControlPagina : public QObject {
public:
    // The paging buttons, by their index in the window.
    enum Boton { PRIMERA = 0, ANTERIOR = 1, SIGUIENTE = 2, ULTIMA = 3, BORRADOR = 4, LISTA = 6 };

    // The window's own handlers the controller calls.
    struct Acciones {
        std::function<void(int p_intIndice)> cmdPaginacion_Click;
        std::function<void(int p_intKeyCode)> txtPagina_KeyDown;
        std::function<void()> MostrarPaginaActual;
        std::function<void(int p_intIndice)> imgMover_Click;
    };

    clsControlPagina(QWidget* p_Ventana, QPoint p_ptInicial, Acciones p_Acciones);
    ~clsControlPagina() override;

    // Builds the grey page area with the page picture at the starting place.
    void CrearPagina(const QRect& p_rectFondo);
    // Builds the frame of paging buttons: their left edges in the order first, previous, next,
    // last, list, draft, and the page-number box (all in twips).
    void CrearBotones(const QRect& p_rectFrame, const int (&p_lngLeft)[6], const QRect& p_rectTxtPagina);
    // Builds the arrow pad in the window: plain arrows at their places, the highlighted ones
    // at p_ptAzul (in twips), each framed when p_booMarco.
    QWidget* CrearPad(const QPoint (&p_ptAzul)[5], bool p_booMarco);
    QWidget* picFondo() const { return m_picFondo; }
    QLabel* picPagina() const { return m_picPagina; }
    QWidget* fraBotones() const { return m_fraBotones; }
    QToolButton* cmdPaginacion(int p_intIndice) const { return m_cmdPaginacion[p_intIndice]; }
    QLineEdit* txtPagina() const { return m_txtPagina; }
    // The window's keys go through the controller while it is loaded.
    void InstalarTeclas();
    void QuitarTeclas();

    int lngLeft() const { return m_lngLeft; }
    int lngTop() const { return m_lngTop; }
    int lngLeftCentrado() const;
    void setLeftPagina(int p_lngLeft);
    void setTopPagina(int p_lngTop);
    void ColocarPagina(int p_lngLeft, int p_lngTop);
    // Where an arrow of the pad takes the page: a step each way, or centred at the top.
    QPoint ptDestinoFlecha(int p_intIndice) const;

    void imgMover_MouseMove(int p_intIndice);
    void imgMover_MouseDown(int p_intIndice);
    bool booArrastrando() const { return m_booArrastrando; }
    void IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY);
    void MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY);
    void TerminarArrastre();
    void CancelarArrastre() { m_booArrastrando = false; }
    // Keeps the paging buttons centred across the window, and the page centred across its
    // area when it stood centred before the window's size changed.
    void CentrarBotones();
    // While a page loads only the list button works; once shown, the buttons that lead
    // somewhere from page p_lngPagina of p_lngPaginas, and draft printing.
    void DeshabilitarPaginacion();
    void HabilitarPaginacion(std::int32_t p_lngPagina, std::int32_t p_lngPaginas);

    // Page Up and Down without Shift, Ctrl or Alt press the previous and next buttons when
    // enabled; the arrow keys move the page as the pad's arrows do, except in the page
    // box, where they move the cursor. True when the key was consumed.
    bool Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift);
    // The pad's arrow that an arrow key stands for (left, up, right, down), or -1.
    static int intFlecha(int p_intKeyCode);
    // The page typed in the box when Enter is pressed, or 0 when none of 1..p_lngPaginas.
    static std::int32_t lngPaginaEscrita(int p_intKeyCode, const QString& p_strTexto, std::int32_t p_lngPaginas);
    static QString strPaginaActual(std::int32_t p_lngPagina, std::int32_t p_lngPaginas);

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    QWidget* m_Ventana;
    QWidget* m_picFondo = nullptr;
    QLabel* m_picPagina = nullptr;
    QWidget* m_fraBotones = nullptr;
    QToolButton* m_cmdPaginacion[7] = {};
    QLineEdit* m_txtPagina = nullptr;
    QLabel* m_imgMover[5] = {};
    QLabel* m_imgAzul[5] = {};
    QObject* m_Teclas;
    Acciones m_Acciones;

    int m_lngLeft;
    int m_lngTop;
    int m_lngAnchoFondo = 0;  // the page area's width when the page was last placed
    bool m_booArrastrando = false;
    bool m_booMoviendo = false;
    int m_lngArrastreX = 0, m_lngArrastreY = 0, m_lngArrastreLeft = 0, m_lngArrastreTop = 0;
};
