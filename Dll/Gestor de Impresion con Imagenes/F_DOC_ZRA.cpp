/*
 * Shows one document of a package as a window of page images that can be paged, moved, saved and
 * printed as drafts. Opening a file gets a collection of documents from the package manager, and
 * the window keeps it with a 1-based index of the chosen one. CargarPagina paints a page into
 * m_picBox and passes the picture to m_objControl, which holds the paging buttons and the movable
 * page and calls back into the window. Messages, settings and the library all come through
 * objGesDoc, which must be set before Show. Closing releases the documents and that link.
 */
#include "F_DOC_ZRA.h"

#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "ImagenesPreview.h"
#include "InputBox.h"
#include "ScreenFonts.h"
#include "VentanasImpresion.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "clsControlPagina.h"
#include "clsFTP.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using rt::Collection;
using rt::CollectionPtr;
using VentanasImpresion::crear;
using VentanasImpresion::rectTwips;

namespace {

using enum clsControlPagina::Boton;
// The starting top of the page control, and the top that a page returns to when it is loaded
// centred.
constexpr int TopCargada = 300;
// Each key is an action's name, its first caption, the value Toolbar1_ButtonClick compares and the
// end of its message codes: "ABRIR" leads to TLB_ABRIR for the tooltip and TLB_CAP_ABRIR for the
// caption. A key changed here must change in those places too.
const char* const ClavesBarra[] = {"ABRIR", "GUARDAR", "BUSCAR", "IMPRIMIR", "SALIR"};

QFont fuente(const char* p_strNombre, double p_dblPuntos, bool p_booNegrita)
{
    return forms::screenFont(QString::fromLatin1(p_strNombre), p_dblPuntos, p_booNegrita);
}

// The folder that stands for "C:\" on this system.
QString strCarpetaRaiz() { return QDir::homePath(); }

}  // namespace

F_DOC_ZRA::F_DOC_ZRA()
{
    setObjectName(QStringLiteral("F_DOC_ZRA"));
    setWindowTitle(QStringLiteral("Visor de Documento ZRA"));
    // The factory hands the window out in a unique_ptr, so Qt must not delete it on closing as
    // well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CrearControles();
    const QString strFiltroAbrir = QStringLiteral("Impresos (*.zra);;Todos los archivos (*)");
    const QString strFiltroGuardar = QStringLiteral("Archivos de impresos (*.zra);;Todos los archivos (*)");
    // The dialogs are replaceable function members, so a caller can supply a path without showing
    // one. The filter is captured by value because the function outlives the constructor.
    EscogerAbrir = [this, strFiltroAbrir](const QString& p_strCarpeta) {
        return QFileDialog::getOpenFileName(this, QString(), p_strCarpeta, strFiltroAbrir);
    };
    // The dialog's own overwrite question is turned off because Guardar asks it with the
    // translated message; otherwise the user would answer twice.
    EscogerGuardar = [this, strFiltroGuardar](const QString& p_strCarpeta) {
        return QFileDialog::getSaveFileName(this, QString(), p_strCarpeta, strFiltroGuardar, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
}

F_DOC_ZRA::~F_DOC_ZRA() = default;

void F_DOC_ZRA::CrearControles()
{
    clsControlPagina::Acciones acciones;
    acciones.cmdPaginacion_Click = [this](int i) { cmdPaginacion_Click(i); };
    acciones.txtPagina_KeyDown = [this](int k) { txtPagina_KeyDown(k); };
    acciones.MostrarPaginaActual = [this] { MostrarPaginaActual(); };
    acciones.imgMover_Click = [this](int i) { imgMover_Click(i); };
    // The page control must exist before CrearPagina, CrearBotones and CrearPad are called below.
    // Its callbacks hold this window's pointer, and the window owns the control.
    m_objControl = std::make_unique<clsControlPagina>(this, QPoint(0, TopCargada), std::move(acciones));
    resize(rectTwips(0, 0, 11565, 8460).size());
    setFont(VentanasImpresion::fuenteVentana());
    m_Toolbar1 = new QToolBar(this);
    m_Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    m_Toolbar1->setGeometry(rectTwips(0, 0, 11565, 570));
    m_Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The icons follow the order of ClavesBarra, since the loop joins the two by position.
    const QIcon iconos[] = {style()->standardIcon(QStyle::SP_DialogOpenButton), style()->standardIcon(QStyle::SP_DialogSaveButton),
                            ImagenesPreview::icono(ImagenesPreview::Imagen::Lista),
                            ImagenesPreview::icono(ImagenesPreview::Imagen::Imprimir),
                            style()->standardIcon(QStyle::SP_DialogCloseButton)};
    for (int i = 0; i < 5; ++i) {
        QAction* accion = m_Toolbar1->addAction(iconos[i], QString::fromLatin1(ClavesBarra[i]));
        accion->setObjectName(QString::fromLatin1(ClavesBarra[i]));
        // The index is captured by value; the loop variable is gone when the action is triggered.
        connect(accion, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(QString::fromLatin1(ClavesBarra[i])); });
    }

    m_picArriba = crear<QWidget>(this, "picArriba", -1, rectTwips(0, 570, 11565, 615));
    m_lblNumHoja = crear<QLabel>(m_picArriba, "lblNumHoja", -1, rectTwips(60, 120, 1245, 315));
    m_lblNumHoja->setAlignment(Qt::AlignCenter);
    m_lblNumHoja->setFont(fuente("MS Sans Serif", 12, true));
    m_lblNumHoja->setStyleSheet(QStringLiteral("background-color: white"));
    m_lblDescripcionHoja = crear<QLabel>(m_picArriba, "lblDescripcionHoja", -1, rectTwips(1410, 150, 7005, 315));
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = crear<QPushButton>(m_picArriba, "cmd", i, rectTwips(i == 0 ? 8580 : 10110, 60, 1400, 435));
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    m_picArriba->hide();

    m_objControl->CrearPagina(rectTwips(0, 570, 11565, 7320));
    // The empty page stays hidden until the last step of CargarPagina shows it.
    m_objControl->picPagina()->hide();
    m_objControl->CrearBotones(rectTwips(3900, 7920, 3735, 495), {30, 450, 2010, 2430, 2850, 3270},
                               rectTwips(900, 60, 1080, 360));
    const QPoint azul[] = {{45, 300}, {300, 45}, {560, 300}, {300, 560}, {300, 300}};
    m_picMover = m_objControl->CrearPad(azul, false);
}

// Without a processor or a message manager the text is empty, so a caller needs no test of its
// own.
QString F_DOC_ZRA::strMensaje(const QString& p_strCodigo) const
{
    const auto pi = objPI();
    return pi && pi->objGesMensajes() ? pi->objGesMensajes()->strMensaje(p_strCodigo) : QString();
}

// These links are followed afresh on each call and not stored. With objGesDoc null, as before it
// is set and after closeEvent, they give null or an empty text.
std::shared_ptr<ClsProcesadorImpresion> F_DOC_ZRA::objPI() const { return objGesDoc ? objGesDoc->objPI() : nullptr; }
std::shared_ptr<clsFTP> F_DOC_ZRA::objFTP() const { return objGesDoc ? objGesDoc->objFTP() : nullptr; }
dao::DatabasePtr F_DOC_ZRA::objDTB() const { return objGesDoc ? objGesDoc->objDTB() : nullptr; }
QString F_DOC_ZRA::strArchivoINI() const { return objGesDoc ? objGesDoc->strArchivoINI() : QString(); }
QString F_DOC_ZRA::strBiblioteca() const { return objGesDoc ? objGesDoc->strBiblioteca() : QString(); }

clsDocZRAPtr F_DOC_ZRA::objDocZRA() const
{
    // The index counts from 1 and 0 means that no document is chosen. With three documents 1 to 3
    // are valid, and anything else gives null.
    if (!m_colDocumentos || m_lngDocumento < 1 || m_lngDocumento > m_colDocumentos->count())
        return nullptr;
    return m_colDocumentos->item(m_lngDocumento).as<clsDocZRA>();
}

std::int32_t F_DOC_ZRA::lngNumPaginas() const
{
    const auto doc = objDocZRA();
    return doc ? doc->colPaginas()->count() : 0;
}

// The list keeps the order of the pages, so position n belongs to page n. The list and print
// dialogs rely on it to give back page numbers. Without a document it is empty, not null.
CollectionPtr F_DOC_ZRA::colPropiedadesPaginas() const
{
    auto lista = Collection::create();
    if (const auto doc = objDocZRA())
        for (const auto& pagina : *doc->colPaginas())
            lista->add(pagina.as<Collection>()->item("PROPIEDADES"));
    return lista;
}

QString F_DOC_ZRA::strCarpetaINI(const char* p_strClave) const
{
    try {
        const QString strCarpeta = ZRG_FINI::strLeerIni(strArchivoINI(), QStringLiteral("Opciones"), QString::fromLatin1(p_strClave), {});
        // A stored folder may have been removed since it was written. An entry that is no existing
        // folder, or a failed read, falls back to the root folder, so the dialogs get a usable
        // start.
        if (ZRG_FIC::booExisteDirectorio(strCarpeta))
            return strCarpeta;
    } catch (const rt::Error&) {
    }
    return strCarpetaRaiz();
}

void F_DOC_ZRA::setStrCarpetaINI(const char* p_strClave, const QString& p_strCarpeta)
{
    try {
        // Only an existing folder is written; otherwise the earlier entry stays as it was.
        if (ZRG_FIC::booExisteDirectorio(p_strCarpeta))
            ZRG_FINI::EscribirIni(strArchivoINI(), QStringLiteral("Opciones"), QString::fromLatin1(p_strClave), p_strCarpeta);
    } catch (const rt::Error&) {
    }
}

QString F_DOC_ZRA::strCarpetaGuardar() const { return strCarpetaINI("CarpetaGuardar"); }
void F_DOC_ZRA::setStrCarpetaGuardar(const QString& p_strCarpeta) { setStrCarpetaINI("CarpetaGuardar", p_strCarpeta); }
QString F_DOC_ZRA::strCarpetaAbrir() const { return strCarpetaINI("CarpetaAbrir"); }
void F_DOC_ZRA::setStrCarpetaAbrir(const QString& p_strCarpeta) { setStrCarpetaINI("CarpetaAbrir", p_strCarpeta); }

void F_DOC_ZRA::Show()
{
    // Loading comes first because showing the window triggers showEvent, which needs
    // m_booPrimeraActivacion, and resizeEvent, which needs m_objManejador.
    Form_Load();
    showMaximized();
}

void F_DOC_ZRA::Form_Load()
{
    rt::trapStep(QStringLiteral("Form_Load"), [&] {
        m_booActivo = true;
        m_lngPaginaActual = 0;
        // Made anew on each load, since closeEvent destroys it. The controls must then be
        // registered again, each with flags for how it follows the window's size.
        m_objManejador = std::make_unique<clsManejadorControles>(clsManejadorControles::Variante::Impresion);
        m_cmd[0]->setText(strMensaje(QStringLiteral("GUARDAR")));
        m_cmd[1]->setText(strMensaje(QStringLiteral("CERRAR")));
        m_objManejador->InicializarFormularioNormal(this);
        m_objManejador->AsignarControlAdaptable(m_objControl->picFondo(), true, true, false, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_picArriba, true, false, false, false, 1, 1);
        for (QPushButton* cmd : m_cmd)
            m_objManejador->AsignarControlAdaptable(cmd, false, false, true, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_objControl->fraBotones(), false, false, false, true, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_lblDescripcionHoja, true, false, false, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_picMover, false, false, true, true, 1, 1);
        m_objControl->picPagina()->setPalette(m_objControl->picFondo()->palette());
        for (QAction* accion : m_Toolbar1->actions()) {
            const QString strClave = accion->objectName();
            // An action without a name has no key to build message codes from.
            if (strClave.isEmpty())
                continue;
            accion->setToolTip(strMensaje(QStringLiteral("TLB_") + strClave));
            accion->setText(strMensaje(QStringLiteral("TLB_CAP_") + strClave));
        }
        m_objControl->InstalarTeclas();
    });
    // Set outside the step, so that the first activation still takes place when something in the
    // step raised an error.
    m_booPrimeraActivacion = true;
}

void F_DOC_ZRA::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    // Queued, so that the first page is loaded after the show event has finished and not from
    // inside it.
    if (m_booPrimeraActivacion)
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void F_DOC_ZRA::Form_Activate()
{
    if (!m_booPrimeraActivacion)
        return;
    // Cleared before the work starts. If two show events have each queued a call, the second finds
    // the flag down and does nothing.
    m_booPrimeraActivacion = false;
    const QString strTitulo = QStringLiteral("Form_Activate");
    rt::trapStep(strTitulo, [&] {
        const auto pi = objPI();
        if (!pi || !pi->objGesMensajes())
            rt::raise(rt::err::ObjectNotSet);
        pi->objGesMensajes()->CargarMensajes(this, QStringLiteral("VISOR_IMPRESOS"), true);
    });
    // A step of its own, so that a missing message manager does not keep the first page from
    // loading.
    rt::trapStep(strTitulo, [&] { CargarPagina(1, true); });
}

// An empty path asks the user for one. The new documents stay in a local collection until one is
// chosen, so every failure or refusal up to that point leaves the document on show untouched.
bool F_DOC_ZRA::booAbrirDocumento(const QString& p_strArchivo, bool p_booMostrar)
{
    try {
        const QString strArchivo = p_strArchivo.isEmpty() ? EscogerAbrir(strCarpetaAbrir()) : p_strArchivo;
        if (strArchivo.isEmpty())
            return false;
        // Remembered before loading, so the next dialog starts in this folder even if the file
        // turns out to be unreadable.
        setStrCarpetaAbrir(ZRG_FIC::strExtraerRuta(strArchivo, true));
        CollectionPtr documentos;
        bool booCargado = false;
        {
            rt::ScopedHourglass reloj;
            // The manager calls this through its interface, possibly before Show, when there is no
            // control manager yet. In that case, or when nothing is to be shown, the controls are
            // left alone.
            const bool booBloquear = p_booMostrar && m_objManejador;
            if (booBloquear) {
                m_objManejador->GuardarEstadoControles(this);
                m_objManejador->DeshabilitarControles(this);
            }
            booCargado = objGesDoc && objGesDoc->booCargar(strArchivo, documentos);
            if (!booCargado)
                rt::MsgBox(strMensaje(QStringLiteral("ERROR_CARGA")) + rt::vbCrLf + strArchivo, rt::vbInformation);
            // Restored after success and failure alike. The block ends here so that the hourglass
            // is gone before the user is asked for a document number.
            if (booBloquear)
                m_objManejador->RecuperarEstadoControles(this);
        }
        if (!booCargado)
            return false;
        const std::int32_t lngDocumentos = documentos->count();
        std::int32_t lngElegido = 1;
        if (lngDocumentos == 0) {
            rt::MsgBox(QStringLiteral("No se pudo cargar ningún documento del archivo."), rt::vbInformation);
            return false;
        }
        if (lngDocumentos > 1) {
            const QString strRespuesta = forms::InputBox(
                QStringLiteral("El archivo contiene ") + QString::number(lngDocumentos) + QStringLiteral(" documentos.") +
                    rt::vbCrLf + QStringLiteral("Indique el número del documento que desea visualizar (1-") +
                    QString::number(lngDocumentos) + QStringLiteral(")"),
                QStringLiteral("Abrir Documento"));
            // Text without a leading number counts as 0 and is refused like any number out of
            // range. With three documents "2" opens the second, while "4" or an empty answer opens
            // none.
            lngElegido = rt::CLng(rt::Val(strRespuesta));
            if (lngElegido < 1 || lngElegido > lngDocumentos)
                return false;
        }
        // Collection and index change together, because objDocZRA checks one against the other.
        m_colDocumentos = documentos;
        m_lngDocumento = lngElegido;
        // Set before the page is loaded, as CargarPagina takes the window title from it.
        objDocZRA()->setStrArchivo(strArchivo);
        if (p_booMostrar)
            CargarPagina(1, true);
        return true;
    } catch (const rt::Error&) {
    }
    return false;
}

void F_DOC_ZRA::CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar)
{
    // Message boxes and painting can let events through, and a handler could then ask for another
    // page. That request is dropped. The same flag makes closeEvent refuse to close while a page
    // is loading.
    if (m_booCargandoPagina)
        return;
    m_booCargandoPagina = true;
    const QString strTitulo = QStringLiteral("CargarPagina");
    rt::trapStep(strTitulo, [&] {
        const auto doc = objDocZRA();
        setWindowTitle(doc ? doc->strArchivo() : QString());
        m_objControl->DeshabilitarPaginacion();
        m_cmd[0]->setEnabled(false);
        m_cmd[1]->setEnabled(false);
        m_objControl->txtPagina()->setEnabled(false);
    });
    rt::trapStep(strTitulo, [&] {
        const std::int32_t lngPaginas = lngNumPaginas();
        // An empty document has no valid page, so even page 1 ends in the message. The current
        // page number changes only when the requested one exists.
        if (p_lngPagina >= 1 && p_lngPagina <= lngPaginas) {
            m_lngPaginaActual = p_lngPagina;
            MostrarPaginaActual();
            const auto doc = objDocZRA();
            const CollectionPtr pagina = doc->colPaginas()->item(p_lngPagina).as<Collection>();
            m_lblNumHoja->setText(B_FUN_IMAGEN::strPropiedadPagina(pagina, QStringLiteral("NUM_HOJA")));
            m_lblDescripcionHoja->setText(B_FUN_IMAGEN::strPropiedadPagina(pagina, QStringLiteral("DESCRIPCION")));
            {
                rt::ScopedHourglass reloj;
                // The page is painted into m_picBox first and the finished picture then goes to
                // the label. The label takes the picture's exact size, so a page of another format
                // is neither cropped nor left with a margin.
                B_FUN_IMAGEN::booCargarImpresoEnPictureBox(m_picBox, doc->colPropiedades(), QString(), pagina, strBiblioteca(),
                                                           false);
                m_objControl->picPagina()->setPixmap(QPixmap::fromImage(m_picBox.image()));
                m_objControl->picPagina()->resize(m_picBox.image().size());
            }
            m_objControl->HabilitarPaginacion(p_lngPagina, lngPaginas);
        } else {
            rt::MsgBox(QStringLiteral("No se puede cargar la página ") + QString::number(p_lngPagina) + QStringLiteral("."),
                       rt::vbInformation);
        }
    });
    // The controls turned off in the first step come back here, in a separate step, so that a page
    // that fails to paint does not leave them disabled.
    rt::trapStep(strTitulo, [&] {
        m_objControl->txtPagina()->setEnabled(true);
        // Opening a document centres the page; paging keeps the position, so the same area can be
        // compared from page to page.
        if (p_booCentrar)
            m_objControl->ColocarPagina(m_objControl->lngLeftCentrado(), TopCargada);
        m_objControl->picPagina()->show();
        m_cmd[0]->setEnabled(true);
        m_cmd[1]->setEnabled(true);
    });
    m_booCargandoPagina = false;
}

void F_DOC_ZRA::MostrarPaginaActual()
{
    // The text is built from the stored numbers and not from what was typed. The page control
    // calls this too, to put the current page back in the box.
    m_objControl->txtPagina()->setText(clsControlPagina::strPaginaActual(m_lngPaginaActual, lngNumPaginas()));
}

void F_DOC_ZRA::cmdPaginacion_Click(int p_intIndice)
{
    rt::trapStep(QString(), [&] {
        std::int32_t lngDestino = 0;
        switch (p_intIndice) {
        case PRIMERA: lngDestino = 1; break;
        case ANTERIOR: lngDestino = m_lngPaginaActual - 1; break;
        case SIGUIENTE: lngDestino = m_lngPaginaActual + 1; break;
        case ULTIMA: lngDestino = lngNumPaginas(); break;
        // The list and the draft print return from the step at once, as they have no target page
        // of their own to load here.
        case LISTA: MostrarListaPaginas(); return;
        case BORRADOR: ImprimirBorrador(); return;
        default: return;
        }
        // The target is held within the document: previous on page 1 gives 0 and becomes 1, next
        // on page 5 of 5 gives 6 and becomes 5. With no pages the result is 1, which CargarPagina
        // answers with its message.
        lngDestino = std::max(1, std::min(lngDestino, lngNumPaginas()));
        CargarPagina(lngDestino, false);
    });
}

void F_DOC_ZRA::Toolbar1_ButtonClick(const QString& p_strClave)
{
    rt::trapStep(QStringLiteral("Toolbar1_ButtonClick"), [&] {
        if (p_strClave == u"ABRIR")
            booAbrirDocumento(QString(), true);
        else if (p_strClave == u"GUARDAR")
            Guardar();
        else if (p_strClave == u"BUSCAR")
            MostrarListaPaginas();
        else if (p_strClave == u"IMPRIMIR")
            ImprimirBorrador();
        else if (p_strClave == u"SALIR")
            Cerrar();
    });
}

void F_DOC_ZRA::cmd_Click(int p_intIndice)
{
    if (p_intIndice == 0)
        Guardar();
    else
        Cerrar();
}

void F_DOC_ZRA::Guardar()
{
    try {
        const auto doc = objDocZRA();
        const QString strArchivo = EscogerGuardar(strCarpetaGuardar());
        if (strArchivo.isEmpty() || !doc || !objGesDoc)
            return;
        // This is the only overwrite question, as the dialog does not ask. Any answer but yes
        // leaves the file alone.
        if (ZRG_FIC::booExisteFichero(strArchivo) &&
            rt::MsgBox(strMensaje(QStringLiteral("ARCHIVO_EXISTENTE")), rt::vbYesNo + rt::vbQuestion) != rt::vbYes)
            return;
        setStrCarpetaGuardar(ZRG_FIC::strExtraerRuta(strArchivo, true));
        bool booGuardado = false;
        {
            rt::ScopedHourglass reloj;
            // The states are saved before everything is disabled, so that a control that was
            // already off is off again afterwards.
            m_objManejador->GuardarEstadoControles(this);
            m_objManejador->DeshabilitarControles(this);
            booGuardado = doc->booGuardar(strArchivo, *objGesDoc);
            m_objManejador->RecuperarEstadoControles(this);
        }
        // The saved file is opened at once, so the window goes on with the new package: its path
        // becomes the title and page 1 is shown.
        if (booGuardado)
            booAbrirDocumento(strArchivo, true);
    } catch (const rt::Error&) {
    }
}

void F_DOC_ZRA::MostrarListaPaginas()
{
    rt::trapStep(QString(), [&] {
        F_LISTA_PAGINAS frmLista(this);
        const auto pi = objPI();
        frmLista.objGesMensajes = pi ? pi->objGesMensajes() : nullptr;
        // The same field carries the current page in and the chosen page out, and it is read only
        // when the dialog was accepted.
        frmLista.lngPaginaSeleccionada = m_lngPaginaActual;
        frmLista.colPaginas = colPropiedadesPaginas();
        frmLista.strTituloAlternativo = strMensaje(QStringLiteral("SELECCIONAR_PAG"));
        frmLista.exec();
        if (frmLista.booAceptar)
            CargarPagina(frmLista.lngPaginaSeleccionada, false);
    });
}

void F_DOC_ZRA::ImprimirBorrador()
{
    rt::trapStep(QString(), [&] {
        const auto doc = objDocZRA();
        const auto pi = objPI();
        F_OPCIMP frmOpciones(this);
        frmOpciones.objGestorMensajes = pi ? pi->objGesMensajes() : nullptr;
        frmOpciones.lngPaginaMin = 1;
        frmOpciones.lngPaginaMax = lngNumPaginas();
        frmOpciones.lngPaginaActual = m_lngPaginaActual;
        frmOpciones.strImpresora = strImpresora;
        frmOpciones.colPaginasDocumento = colPropiedadesPaginas();
        frmOpciones.exec();
        // The dialog opens in any case, but printing needs an accepted dialog, a document and a
        // processor.
        if (!frmOpciones.booAceptar || !doc || !pi)
            return;
        rt::ScopedHourglass reloj;
        m_objManejador->GuardarEstadoControles(this);
        m_objManejador->DeshabilitarControles(this);
        // The inner step keeps a printing error from skipping the line that restores the controls.
        rt::trapStep(QString(), [&] {
            // The whole selection is repeated for each copy: pages 1 and 3 in two copies come out
            // as 1, 3, 1, 3. The dialog's collection holds page numbers, which are looked up in
            // the document here.
            for (std::int32_t lngCopia = 1; lngCopia <= frmOpciones.lngCopias; ++lngCopia)
                for (const rt::Variant& pagina : *frmOpciones.colPaginas)
                    B_Impresion::ImprimirPaginaIndependiente(*pi, doc->colPropiedades(),
                                                             doc->colPaginas()->item(pagina.toLong()).as<Collection>(),
                                                             frmOpciones.strImpresora, false, strBiblioteca());
        });
        m_objManejador->RecuperarEstadoControles(this);
    });
}

void F_DOC_ZRA::Cerrar()
{
    // There is no control manager before loading or after closing. The release of everything else
    // is left to closeEvent, so closing by the window frame takes the same path.
    if (m_objManejador)
        m_objManejador->DeshabilitarControles(this);
    close();
}

bool F_DOC_ZRA::Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift)
{
    return m_objControl->Form_KeyDown(p_intKeyCode, p_Shift);
}

void F_DOC_ZRA::txtPagina_KeyDown(int p_intKeyCode)
{
    const QString strTexto = m_objControl->txtPagina()->text();
    // Zero means that the key or the text asks for no page, and then nothing is loaded.
    if (const std::int32_t lngPagina = clsControlPagina::lngPaginaEscrita(p_intKeyCode, strTexto, lngNumPaginas()))
        CargarPagina(lngPagina, false);
}

void F_DOC_ZRA::imgMover_Click(int p_intIndice)
{
    rt::ScopedHourglass reloj;
    // Pending events run before the move, so that it starts from an up-to-date window, and again
    // after it, so that the new position is painted before the hourglass ends.
    QCoreApplication::processEvents();
    const QPoint ptDestino = m_objControl->ptDestinoFlecha(p_intIndice);
    m_objControl->ColocarPagina(ptDestino.x(), ptDestino.y());
    QCoreApplication::processEvents();
}

void F_DOC_ZRA::imgMover_MouseMove(int p_intIndice) { m_objControl->imgMover_MouseMove(p_intIndice); }

void F_DOC_ZRA::imgMover_MouseDown(int p_intIndice) { m_objControl->imgMover_MouseDown(p_intIndice); }

void F_DOC_ZRA::IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    m_objControl->IniciarArrastre(p_Botones, p_lngX, p_lngY);
}

void F_DOC_ZRA::MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    m_objControl->MoverArrastre(p_Botones, p_lngX, p_lngY);
}

void F_DOC_ZRA::TerminarArrastre() { m_objControl->TerminarArrastre(); }

void F_DOC_ZRA::closeEvent(QCloseEvent* p_Evento)
{
    // CargarPagina may still be working on the document and the control manager further up the
    // call stack, so the close is refused until it is done.
    if (m_booCargandoPagina) {
        p_Evento->ignore();
        return;
    }
    m_objControl->QuitarTeclas();
    m_colDocumentos.reset();
    m_lngDocumento = 0;
    m_objManejador.reset();
    // The window does not own the manager; it only forgets it, and the accessors above then give
    // null or empty values.
    objGesDoc = nullptr;
    // The manager waits on this flag, so it falls after the documents and links have been
    // released.
    m_booActivo = false;
    p_Evento->accept();
}

void F_DOC_ZRA::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    // The toolbar is not registered with the control manager, so its width is followed here. Its
    // height stays fixed.
    m_Toolbar1->resize(width(), m_Toolbar1->height());
    // Qt can send resize events before Form_Load has made the control manager or after closeEvent
    // has destroyed it.
    if (!m_objManejador)
        return;
    m_objManejador->Resize(this);
    // Done after the manager has placed the controls, since the buttons are centred in the new
    // size.
    m_objControl->CentrarBotones();
}

void F_DOC_ZRA::mouseReleaseEvent(QMouseEvent* p_Evento)
{
    // A release that arrives at the window itself ends the drag, so the page does not go on
    // following the mouse.
    m_objControl->CancelarArrastre();
    QWidget::mouseReleaseEvent(p_Evento);
}

void F_DOC_ZRA::Registrar()
{
    // Must run before the package manager asks for a viewer. Each request then makes a new window,
    // owned by whoever receives it.
    F_DOC_ZRA_Fabrica::setFabrica([] { return std::make_unique<F_DOC_ZRA>(); });
}
