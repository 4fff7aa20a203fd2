/*
 * Runs the preview window from opening to closing and joins the print processor, the page file and
 * the shared page control. Show prepares the controls, and the first show event queues
 * Form_Activate, which loads the messages, the page index and page 1. The paging paths then end in
 * CargarPagina, the one place that changes the current page and its picture; while it runs,
 * m_booCargando turns away a second load and a close. Draft printing reads its pages again from
 * the file by index. The opener learns the result from m_booImprimir once closeEvent has cleared
 * m_booActivo.
 */
#include "F_PREVIEW.h"

#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "ButtonKeys.h"
#include "ClsProcesadorImpresion.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "ImagenesPreview.h"
#include "ScreenFonts.h"
#include "VentanasImpresion.h"
#include "clsControlPagina.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using rt::Collection;
using rt::CollectionPtr;
using VentanasImpresion::crear;
using VentanasImpresion::rectTwips;

namespace F_PREVIEW {

namespace {

constexpr std::int32_t MODO_LIBRE = 0;
constexpr std::int32_t MODO_BORRADOR = 1;
constexpr std::int32_t MODO_DECLARACION = 2;
using enum clsControlPagina::Boton;
constexpr int TopInicial = 300;

QFont fuente(const char* p_strNombre, double p_dblPuntos, bool p_booNegrita)
{
    return forms::screenFont(QString::fromLatin1(p_strNombre), p_dblPuntos, p_booNegrita);
}

}  // namespace

F_PREVIEW::F_PREVIEW()
{
    setObjectName(QStringLiteral("F_PREVIEW"));
    setWindowTitle(QStringLiteral("Previsualización _"));
    // CustomizeWindowHint drops the default title bar set, so just the hints named here appear:
    // title, maximise and close, with no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CrearControles();
}

F_PREVIEW::~F_PREVIEW() = default;

void F_PREVIEW::CrearControles()
{
    // The page control calls back through these lambdas. They hold a bare this, which stays valid
    // because the window owns the control through m_objControl.
    clsControlPagina::Acciones acciones;
    acciones.cmdPaginacion_Click = [this](int i) { cmdPaginacion_Click(i); };
    acciones.txtPagina_KeyDown = [this](int k) { txtPagina_KeyDown(k); };
    acciones.MostrarPaginaActual = [this] { MostrarPaginaActual(); };
    acciones.imgMover_Click = [this](int i) { imgMover_Click(i); };
    m_objControl = std::make_unique<clsControlPagina>(this, QPoint(2550, 1440), std::move(acciones));
    resize(rectTwips(0, 0, 11565, 8460).size());
    m_picArriba = crear<QWidget>(this, "picArriba", -1, rectTwips(0, 0, 11565, 615));
    m_picArriba->setAutoFillBackground(true);
    m_lblNumHoja = crear<QLabel>(m_picArriba, "lblNumHoja", -1, rectTwips(60, 120, 1245, 315));
    m_lblNumHoja->setAlignment(Qt::AlignCenter);
    m_lblNumHoja->setFont(fuente("MS Sans Serif", 12, true));
    m_lblNumHoja->setAutoFillBackground(true);
    m_lblNumHoja->setStyleSheet(QStringLiteral("background-color: white"));
    m_lblNumHoja->setText(QStringLiteral("0"));
    m_lblDescripcionHoja = crear<QLabel>(m_picArriba, "lblDescripcionHoja", -1, rectTwips(1410, 150, 7005, 315));
    m_cmd[0] = crear<QPushButton>(m_picArriba, "cmd", 0, rectTwips(8580, 60, 1545, 435));
    m_cmd[0]->setFont(fuente("Small Fonts", 6.75, true));
    m_cmd[0]->setText(QStringLiteral("Imprimir _"));
    m_cmd[1] = crear<QPushButton>(m_picArriba, "cmd", 1, rectTwips(10110, 60, 1335, 435));
    m_cmd[1]->setFont(fuente("MS Sans Serif", 8.25, true));
    m_cmd[1]->setText(QStringLiteral("Cerrar _"));
    for (int i = 0; i < 2; ++i) {
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    // The areas stack in twips without overlap: the top bar ends at 615, the page area runs from
    // 630 to 7875, and the button frame from 7920 to 8415, inside the window's 8460.
    m_objControl->CrearPagina(rectTwips(0, 630, 11565, 7245));
    // The wide gap between the button offsets 450 and 2850 leaves room for the page number box,
    // which spans 930 to 2805.
    m_objControl->CrearBotones(rectTwips(3600, 7920, 4695, 495), {30, 450, 2850, 3270, 3780, 4230},
                               rectTwips(930, 60, 1875, 360));
    m_objControl->txtPagina()->setFont(fuente("MS Sans Serif", 9.75, false));
    // Pad positions in order: left, top, right, bottom and centre.
    const QPoint azul[] = {{50, 300}, {300, 45}, {555, 300}, {300, 555}, {300, 300}};
    m_picMover = m_objControl->CrearPad(azul, true);
}

// Gives an empty text while there is no processor or no message manager, so callers need no check
// of their own.
QString F_PREVIEW::strMensaje(const QString& p_strCodigo) const
{
    return objPI && objPI->objGesMensajes() ? objPI->objGesMensajes()->strMensaje(p_strCodigo) : QString();
}

// Form_Load must come first: showing the window fires showEvent, which needs booPrimeraActivacion
// set, and resizeEvent, which needs the control manager to lay out the window.
void F_PREVIEW::Show()
{
    Form_Load();
    showMaximized();
}

void F_PREVIEW::Form_Load()
{
    rt::trapStep(QStringLiteral("Form_Load"), [&] {
        m_booActivo = true;
        m_booImprimir = false;
        m_lngPaginaActual = 0;
        // From here on resizeEvent does its layout work; while this pointer is null it returns
        // early.
        objManejadorControles = std::make_unique<clsManejadorControles>(clsManejadorControles::Variante::Impresion);
        // Sets a button's caption from a message code and keeps the code in its tag, with the
        // prefix "MSG:".
        const auto vestir = [this](int i, const char* codigo) {
            VentanasImpresion::setTag(m_cmd[i], (QByteArray("MSG:") + codigo).constData());
            m_cmd[i]->setText(strMensaje(QString::fromLatin1(codigo)));
        };
        // The mode decides what the user can do. Draft mode hides the action button, so printing
        // goes through the draft button alone; declaration mode hides the draft button instead and
        // makes the second button the cancel button. Any other number leaves captions and
        // visibility as they were built.
        switch (lngTipoPreview) {
        case MODO_LIBRE:
            vestir(0, "IMPRIMIR");
            vestir(1, "CERRAR");
            break;
        case MODO_BORRADOR:
            vestir(0, "IMPRIMIR");
            m_cmd[0]->hide();
            vestir(1, "CERRAR");
            break;
        case MODO_DECLARACION:
            vestir(0, "OBTENER_DECLARACION");
            vestir(1, "CANCELAR");
            forms::ButtonKeys::setCancelButton(m_cmd[1]);
            m_objControl->cmdPaginacion(BORRADOR)->hide();
            break;
        default: break;
        }
        objManejadorControles->InicializarFormularioNormal(this);
        objManejadorControles->AsignarControlAdaptable(m_objControl->picFondo(), true, true, false, false, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_picArriba, true, false, false, false, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_lblDescripcionHoja, true, false, false, false, 1, 1);
        for (QPushButton* cmd : m_cmd)
            objManejadorControles->AsignarControlAdaptable(cmd, false, false, true, false, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_objControl->fraBotones(), false, false, false, true, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_picMover, false, false, true, true, 1, 1);
        // Gives the picture the colours of the area behind it, so the two match before a page is
        // drawn.
        m_objControl->picPagina()->setPalette(m_objControl->picFondo()->palette());
        m_objControl->InstalarTeclas();
    });
    // showEvent tests this flag, so it has to be set before the window is shown.
    booPrimeraActivacion = true;
}

// The activation is queued, not called, so it runs from the event loop after the show event has
// finished. If two calls get queued, the first clears the flag and the second returns at once. Qt
// drops the call if the window is destroyed first.
void F_PREVIEW::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    if (booPrimeraActivacion)
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void F_PREVIEW::Form_Activate()
{
    if (!booPrimeraActivacion)
        return;
    // Cleared before the work starts, so that events handled during loading cannot begin a second
    // activation.
    booPrimeraActivacion = false;
    const QString strTitulo = QStringLiteral("Form_Activate");
    rt::trapStep(strTitulo, [&] {
        if (!objPI || !objPI->objGesMensajes())
            rt::raise(rt::err::ObjectNotSet);
        objPI->objGesMensajes()->CargarMensajes(this, QStringLiteral("PREVISUALIZACION"), true);
    });
    // The header collection passed here is the one that drawing and draft printing receive later,
    // so the index has to be loaded before any page.
    rt::trapStep(strTitulo, [&] { m_colIndicePaginas = B_FUN_IMAGEN::colCargarIndicePaginas(strFichero, colCabeceraDOC); });
    // With an index of zero pages, page 1 is out of range and the user gets the message from
    // CargarPagina; with no index at all, nothing is shown.
    rt::trapStep(strTitulo, [&] { CargarPagina(1, true); });
}

std::int32_t F_PREVIEW::lngNumPaginas() const
{
    return m_colIndicePaginas ? m_colIndicePaginas->count() : 0;
}

// Loads one page, draws it and updates the controls. A request that arrives during a load is
// dropped, not kept for later. The work is split into trapped steps: block the controls, load,
// then place the picture and give the buttons back.
void F_PREVIEW::CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar)
{
    if (m_booCargando)
        return;
    m_booCargando = true;
    const QString strTitulo = QStringLiteral("CargarPagina");
    rt::trapStep(strTitulo, [&] {
        m_objControl->DeshabilitarPaginacion();
        // Forgotten before the new load, so if that fails ImprimirBorradores finds no page on show
        // and does nothing.
        m_colPaginaMostrada.reset();
        m_cmd[0]->setEnabled(false);
        m_cmd[1]->setEnabled(false);
        m_objControl->txtPagina()->setEnabled(false);
    });
    rt::trapStep(strTitulo, [&] {
        if (!m_colIndicePaginas)
            return;
        const std::int32_t lngPaginas = m_colIndicePaginas->count();
        if (p_lngPagina >= 1 && p_lngPagina <= lngPaginas) {
            // The position moves before the page is read, so a page that cannot be read still
            // counts as current and next or previous go on from it.
            m_lngPaginaActual = p_lngPagina;
            MostrarPaginaActual();
            // Trapped apart from the outer step, because HabilitarPaginacion below must run even
            // when this page gives no collection.
            rt::trapStep(strTitulo, [&] {
                const CollectionPtr colPagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(
                    strFichero, m_colIndicePaginas->item(p_lngPagina).as<Collection>());
                if (!colPagina)
                    return;
                const QString strPreimpreso = B_FUN_IMAGEN::strPropiedadPagina(colPagina, QStringLiteral("PREIMPRESO_WMF"));
                m_lblNumHoja->setText(B_FUN_IMAGEN::strPropiedadPagina(colPagina, QStringLiteral("NUM_HOJA")));
                m_lblDescripcionHoja->setText(B_FUN_IMAGEN::strPropiedadPagina(colPagina, QStringLiteral("DESCRIPCION")));
                bool booCargada = false;
                {
                    rt::ScopedHourglass reloj;
                    booCargada = B_FUN_IMAGEN::booCargarImpresoEnPictureBox(m_picBox, colCabeceraDOC, strPreimpreso,
                                                                            colPagina, QString(), false);
                    // The picture is replaced whether or not drawing succeeded;
                    // m_colPaginaMostrada is set just when it did.
                    m_objControl->picPagina()->setPixmap(QPixmap::fromImage(m_picBox.image()));
                    m_objControl->picPagina()->resize(m_picBox.image().size());
                }
                if (booCargada)
                    m_colPaginaMostrada = colPagina;
            });
            m_objControl->HabilitarPaginacion(p_lngPagina, lngPaginas);
        } else {
            rt::MsgBox(QStringLiteral("No se puede cargar la página ") + QString::number(p_lngPagina) +
                           QStringLiteral("."),
                       rt::vbInformation);
        }
        m_objControl->txtPagina()->setEnabled(true);
    });
    rt::trapStep(strTitulo, [&] {
        // Only the first load centres the page. Paging passes false, so the reader keeps the same
        // spot in view from page to page.
        if (p_booCentrar)
            m_objControl->ColocarPagina(m_objControl->lngLeftCentrado(), TopInicial);
        m_objControl->picPagina()->show();
        m_cmd[0]->setEnabled(true);
        m_cmd[1]->setEnabled(true);
    });
    m_booCargando = false;
}

// Rewrites the box from the stored position and page count, which also discards text typed but not
// accepted.
void F_PREVIEW::MostrarPaginaActual()
{
    m_objControl->txtPagina()->setText(clsControlPagina::strPaginaActual(m_lngPaginaActual, lngNumPaginas()));
}

// Turns a button into a target page and loads it. The list and draft cases do their own work and
// return before the limits below are applied.
void F_PREVIEW::cmdPaginacion_Click(int p_intIndice)
{
    if (!m_colIndicePaginas)
        return;
    rt::trapStep(QString(), [&] {
        const std::int32_t lngPaginas = m_colIndicePaginas->count();
        std::int32_t lngDestino = 0;
        switch (p_intIndice) {
        case PRIMERA: lngDestino = 1; break;
        case ANTERIOR: lngDestino = m_lngPaginaActual - 1; break;
        case SIGUIENTE: lngDestino = m_lngPaginaActual + 1; break;
        case ULTIMA: lngDestino = lngPaginas; break;
        case LISTA: {
            F_LISTA_PAGINAS frmLista(this);
            frmLista.objGesMensajes = objPI ? objPI->objGesMensajes() : nullptr;
            frmLista.lngPaginaSeleccionada = m_lngPaginaActual;
            frmLista.colPaginas = m_colIndicePaginas;
            frmLista.exec();
            // A cancelled list leaves the page on show untouched.
            if (frmLista.booAceptar)
                CargarPagina(frmLista.lngPaginaSeleccionada, false);
            return;
        }
        case BORRADOR: ImprimirBorradores(); return;
        default: return;
        }
        // Keeps the target inside the document: of 10 pages, next on page 10 gives 11 and becomes
        // 10, and previous on page 1 gives 0 and becomes 1. With zero pages the second test brings
        // the 1 back to 0, which CargarPagina rejects with its message.
        if (lngDestino < 1)
            lngDestino = 1;
        if (lngDestino > lngPaginas)
            lngDestino = lngPaginas;
        CargarPagina(lngDestino, false);
    });
}

// Asks for the options, then prints the chosen pages with the reference replaced by the draft
// text. It needs a page correctly on show.
void F_PREVIEW::ImprimirBorradores()
{
    if (!m_colPaginaMostrada || lngNumPaginas() == 0)
        return;
    F_OPCIMP frmOpciones(this);
    frmOpciones.objGestorMensajes = objPI ? objPI->objGesMensajes() : nullptr;
    frmOpciones.lngPaginaMin = 1;
    frmOpciones.lngPaginaMax = lngNumPaginas();
    frmOpciones.lngPaginaActual = m_lngPaginaActual;
    frmOpciones.strImpresora = strImpresora;
    frmOpciones.colPaginasDocumento = m_colIndicePaginas;
    frmOpciones.exec();
    if (!frmOpciones.booAceptar)
        return;
    rt::ScopedHourglass reloj;
    // The state is saved before everything is disabled; in the other order, the restore at the end
    // would bring back disabled controls.
    objManejadorControles->GuardarEstadoControles(this);
    objManejadorControles->DeshabilitarControles(this);
    rt::trapStep(QString(), [&] {
        // Copies are the outer loop, so sets come out in order: pages 2 and 5 in two copies print
        // as 2, 5, 2, 5.
        for (std::int32_t lngCopia = 1; lngCopia <= frmOpciones.lngCopias; ++lngCopia) {
            for (const rt::Variant& item : *frmOpciones.colPaginas) {
                const CollectionPtr colPagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(
                    strFichero, m_colIndicePaginas->item(item.toLong()).as<Collection>());
                // Leaves the whole trapped block, so the remaining pages and copies are not
                // printed, but the controls are still restored below.
                if (!colPagina)
                    return;
                // The marks go into the collection loaded for this print, so they must be made
                // before the print call.
                MarcarBorrador(colPagina->item(QStringLiteral("CAMPOS")).as<Collection>());
                B_Impresion::ImprimirPaginaIndependiente(*objPI, colCabeceraDOC, colPagina, frmOpciones.strImpresora,
                                                         booMostrarEjemplarNoValido, QString());
            }
        }
    });
    objManejadorControles->RecuperarEstadoControles(this);
}

// Changes the fields in place. The field value is trimmed and put in upper case but strReferencia
// is compared as it stands: " ab12 " matches "AB12", while a reference of "ab12" would match
// nothing.
void F_PREVIEW::MarcarBorrador(const CollectionPtr& p_colCampos) const
{
    // Without this test, an empty reference would match each blank field and print the draft text
    // there.
    if (strReferencia.isEmpty())
        return;
    const QString strBorrador = strMensaje(QStringLiteral("BORRADOR"));
    for (const rt::Variant& item : *p_colCampos) {
        const CollectionPtr colCampo = item.as<Collection>();
        const QString strValor = B_FUN_IMAGEN::strPropiedadObjeto(colCampo, QStringLiteral("VALOR"));
        if (rt::UCase(rt::Trim(strValor)) == strReferencia)
            B_FUN_IMAGEN::setStrPropiedadObjeto(colCampo, QStringLiteral("VALOR"), strBorrador);
    }
}

bool F_PREVIEW::Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift)
{
    return m_objControl->Form_KeyDown(p_intKeyCode, p_Shift);
}

void F_PREVIEW::txtPagina_KeyDown(int p_intKeyCode)
{
    const QString strTexto = m_objControl->txtPagina()->text();
    // Zero means that the key or the text asks for no page, so nothing is loaded.
    if (const std::int32_t lngPagina = clsControlPagina::lngPaginaEscrita(p_intKeyCode, strTexto, lngNumPaginas()))
        CargarPagina(lngPagina, false);
}

void F_PREVIEW::imgMover_Click(int p_intIndice)
{
    rt::ScopedHourglass reloj;
    // Both coordinates are taken before the page moves, so the horizontal step cannot alter the
    // vertical target. The event processing after each step lets the window repaint in between.
    const QPoint ptDestino = m_objControl->ptDestinoFlecha(p_intIndice);
    m_objControl->setLeftPagina(ptDestino.x());
    QCoreApplication::processEvents();
    m_objControl->setTopPagina(ptDestino.y());
    QCoreApplication::processEvents();
}

void F_PREVIEW::imgMover_MouseMove(int p_intIndice) { m_objControl->imgMover_MouseMove(p_intIndice); }

void F_PREVIEW::imgMover_MouseDown(int p_intIndice) { m_objControl->imgMover_MouseDown(p_intIndice); }

void F_PREVIEW::IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    m_objControl->IniciarArrastre(p_Botones, p_lngX, p_lngY);
}

void F_PREVIEW::MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    m_objControl->MoverArrastre(p_Botones, p_lngX, p_lngY);
}

void F_PREVIEW::TerminarArrastre() { m_objControl->TerminarArrastre(); }

// Index 0 is the action button. The answer is stored before closing, since the opener reads it
// afterwards; closing from the title bar leaves the false set by Form_Load.
void F_PREVIEW::cmd_Click(int p_intIndice)
{
    m_booImprimir = p_intIndice == 0;
    if (objManejadorControles)
        objManejadorControles->DeshabilitarControles(this);
    close();
}

void F_PREVIEW::closeEvent(QCloseEvent* p_Evento)
{
    // A close during a load is refused, because the code below releases the index and collections
    // that the load is using.
    if (m_booCargando) {
        p_Evento->ignore();
        return;
    }
    m_objControl->QuitarTeclas();
    m_colPaginaMostrada.reset();
    objManejadorControles.reset();
    m_colIndicePaginas.reset();
    objPI = nullptr;
    // Cleared after the releases, since the opener waits on this flag and may go on as soon as it
    // is false.
    m_booActivo = false;
    p_Evento->accept();
}

void F_PREVIEW::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    // Sizes can change before Form_Load or after closing, when there is no manager to lay out the
    // controls.
    if (!objManejadorControles)
        return;
    objManejadorControles->Resize(this);
    m_objControl->CentrarBotones();
}

void F_PREVIEW::mouseReleaseEvent(QMouseEvent* p_Evento)
{
    // Ends a drag whose button release reaches the window itself.
    m_objControl->CancelarArrastre();
    QWidget::mouseReleaseEvent(p_Evento);
}

void instalar()
{
    // The factory builds a new window at each call, so no page or mode carries over from an
    // earlier preview.
    setFabrica([] { return std::make_unique<F_PREVIEW>(); });
}

}  // namespace F_PREVIEW
