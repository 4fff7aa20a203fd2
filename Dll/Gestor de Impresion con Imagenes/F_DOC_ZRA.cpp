#include "F_DOC_ZRA.h"

#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "ImagenesPreview.h"
#include "InputBox.h"
#include "VentanasImpresion.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using rt::Collection;
using rt::CollectionPtr;
using VentanasImpresion::crear;
using VentanasImpresion::rectTwips;

namespace {

constexpr int PRIMERA = 0, ANTERIOR = 1, SIGUIENTE = 2, ULTIMA = 3, BORRADOR = 4, LISTA = 6;
constexpr int TopCargada = 300;
constexpr int TopCentrado = 10;
constexpr int PasoFlecha = 1500;
constexpr int T = forms::TwipsPerPixel;
const char* const CodigosFlecha[] = {"IZ", "AR", "DE", "AB", "CE"};
const char* const ClavesBarra[] = {"ABRIR", "GUARDAR", "BUSCAR", "IMPRIMIR", "SALIR"};

int lngRedondear(double p_dblValor) { return static_cast<int>(rt::roundHalfEven(p_dblValor)); }

QFont fuente(const char* p_strNombre, double p_dblPuntos, bool p_booNegrita)
{
    QFont f(QString::fromLatin1(p_strNombre));
    f.setPointSizeF(p_dblPuntos);
    f.setBold(p_booNegrita);
    return f;
}

// The folder that stands for "C:\" on this system.
QString strCarpetaRaiz() { return QDir::homePath(); }

// The window sees each key before the control that has the focus.
class TeclasVisor : public QObject {
public:
    TeclasVisor(F_DOC_ZRA* p_Ventana, QLineEdit* p_txtPagina) : QObject(p_Ventana), m_Ventana(p_Ventana), m_txtPagina(p_txtPagina) {}

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        if (p_Evento->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(p_Objeto);
        if (!widget || widget->window() != m_Ventana)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(p_Evento);
        if (m_Ventana->Form_KeyDown(tecla->key(), tecla->modifiers()))
            return true;
        if (widget == m_txtPagina)
            m_Ventana->txtPagina_KeyDown(tecla->key());
        return false;
    }

private:
    F_DOC_ZRA* m_Ventana;
    QLineEdit* m_txtPagina;
};

}  // namespace

F_DOC_ZRA::F_DOC_ZRA()
{
    setObjectName(QStringLiteral("F_DOC_ZRA"));
    setWindowTitle(QStringLiteral("Visor de Documento ZRA"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    CrearControles();
    const QString strFiltroAbrir = QStringLiteral("Impresos (*.zra);;Todos los archivos (*)");
    const QString strFiltroGuardar = QStringLiteral("Archivos de impresos (*.zra);;Todos los archivos (*)");
    EscogerAbrir = [this, strFiltroAbrir](const QString& p_strCarpeta) {
        return QFileDialog::getOpenFileName(this, QString(), p_strCarpeta, strFiltroAbrir);
    };
    EscogerGuardar = [this, strFiltroGuardar](const QString& p_strCarpeta) {
        return QFileDialog::getSaveFileName(this, QString(), p_strCarpeta, strFiltroGuardar, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
}

F_DOC_ZRA::~F_DOC_ZRA() { qApp->removeEventFilter(m_Teclas); }

void F_DOC_ZRA::CrearControles()
{
    resize(rectTwips(0, 0, 11565, 8460).size());
    setFont(VentanasImpresion::fuenteVentana());
    m_Toolbar1 = new QToolBar(this);
    m_Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    m_Toolbar1->setGeometry(rectTwips(0, 0, 11565, 570));
    m_Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const QIcon iconos[] = {style()->standardIcon(QStyle::SP_DialogOpenButton), style()->standardIcon(QStyle::SP_DialogSaveButton),
                            ImagenesPreview::icono(ImagenesPreview::Imagen::Lista),
                            ImagenesPreview::icono(ImagenesPreview::Imagen::Imprimir),
                            style()->standardIcon(QStyle::SP_DialogCloseButton)};
    for (int i = 0; i < 5; ++i) {
        QAction* accion = m_Toolbar1->addAction(iconos[i], QString::fromLatin1(ClavesBarra[i]));
        accion->setObjectName(QString::fromLatin1(ClavesBarra[i]));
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

    m_picFondo = crear<QWidget>(this, "picFondo", -1, rectTwips(0, 570, 11565, 7320));
    m_picFondo->setAutoFillBackground(true);
    QPalette fondo = m_picFondo->palette();
    fondo.setColor(QPalette::Window, QColor(128, 128, 128));
    m_picFondo->setPalette(fondo);
    m_picPagina = crear<QLabel>(m_picFondo, "picPagina", -1, rectTwips(0, TopCargada, 0, 0));
    m_picPagina->setAutoFillBackground(true);
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_picPagina->installEventFilter(this);
    m_picPagina->hide();
    m_picIcono = crear<QLabel>(m_picFondo, "picIcono", -1, rectTwips(0, 0, 480, 480));
    m_picIcono->setPixmap(ImagenesPreview::cursorArrastre().pixmap());
    m_picIcono->hide();

    m_fraBotones = crear<QWidget>(this, "fraBotones", -1, rectTwips(3900, 7920, 3735, 495));
    const struct {
        int indice, left;
        ImagenesPreview::Imagen imagen;
        const char* ayuda;
    } botones[] = {{PRIMERA, 30, ImagenesPreview::Imagen::Primera, "TTT:PRIMERA_PAGINA"},
                   {ANTERIOR, 450, ImagenesPreview::Imagen::Anterior, "TTT:PAGINA_ANTERIOR"},
                   {SIGUIENTE, 2010, ImagenesPreview::Imagen::Siguiente, "TTT:PAGINA_SIGUIENTE"},
                   {ULTIMA, 2430, ImagenesPreview::Imagen::Ultima, "TTT:ULTIMA_PAGINA"},
                   {LISTA, 2850, ImagenesPreview::Imagen::Lista, "TTT:BUSCAR_PAGINA"},
                   {BORRADOR, 3270, ImagenesPreview::Imagen::Imprimir, "TTT:IMPRESION_BORRADOR"}};
    for (const auto& b : botones) {
        auto* boton = crear<QToolButton>(m_fraBotones, "cmdPaginacion", b.indice, rectTwips(b.left, 30, 435, 435));
        boton->setIcon(ImagenesPreview::icono(b.imagen));
        boton->setIconSize(boton->size() - QSize(6, 6));
        boton->setToolTip(QString::fromLatin1(b.ayuda));
        connect(boton, &QToolButton::clicked, this, [this, i = b.indice] { cmdPaginacion_Click(i); });
        m_cmdPaginacion[b.indice] = boton;
    }
    m_txtPagina = crear<QLineEdit>(m_fraBotones, "txtPagina", -1, rectTwips(900, 60, 1080, 360));
    m_txtPagina->setAlignment(Qt::AlignCenter);
    m_txtPagina->installEventFilter(this);

    m_picMover = crear<QWidget>(this, "picMover", -1, rectTwips(10590, 6900, 915, 915));
    m_picMover->setAutoFillBackground(true);
    QPalette pad = m_picMover->palette();
    pad.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    m_picMover->setPalette(pad);
    const QPoint lugares[] = {{45, 300}, {300, 45}, {560, 300}, {300, 560}, {300, 300}};
    for (int i = 0; i < 5; ++i) {
        m_imgMover[i] = crear<QLabel>(m_picMover, "imgMover", i, rectTwips(lugares[i].x(), lugares[i].y(), 270, 270));
        m_imgAzul[i] = crear<QLabel>(m_picMover, "imgAzul", i, rectTwips(lugares[i].x(), lugares[i].y(), 270, 270));
        for (QLabel* img : {m_imgMover[i], m_imgAzul[i]}) {
            img->setScaledContents(true);
            VentanasImpresion::setTag(img, CodigosFlecha[i]);
            img->setToolTip(QString::fromLatin1(i == 4 ? "TTT:CENTRAR" : "TTT:MOVER"));
            img->installEventFilter(this);
        }
        m_imgMover[i]->setPixmap(ImagenesPreview::flecha(i, false));
        m_imgMover[i]->setMouseTracking(true);
        m_imgAzul[i]->setPixmap(ImagenesPreview::flecha(i, true));
        m_imgAzul[i]->hide();
    }
    m_picMover->raise();
    m_Teclas = new TeclasVisor(this, m_txtPagina);
}

QString F_DOC_ZRA::strMensaje(const QString& p_strCodigo) const
{
    const auto pi = objPI();
    return pi && pi->objGesMensajes() ? pi->objGesMensajes()->strMensaje(p_strCodigo) : QString();
}

std::shared_ptr<ClsProcesadorImpresion> F_DOC_ZRA::objPI() const { return objGesDoc ? objGesDoc->objPI() : nullptr; }
std::shared_ptr<clsFTP> F_DOC_ZRA::objFTP() const { return objGesDoc ? objGesDoc->objFTP() : nullptr; }
dao::DatabasePtr F_DOC_ZRA::objDTB() const { return objGesDoc ? objGesDoc->objDTB() : nullptr; }
QString F_DOC_ZRA::strArchivoINI() const { return objGesDoc ? objGesDoc->strArchivoINI() : QString(); }
QString F_DOC_ZRA::strBiblioteca() const { return objGesDoc ? objGesDoc->strBiblioteca() : QString(); }

clsDocZRAPtr F_DOC_ZRA::objDocZRA() const
{
    if (!m_colDocumentos || m_lngDocumento < 1 || m_lngDocumento > m_colDocumentos->count())
        return nullptr;
    return m_colDocumentos->item(m_lngDocumento).as<clsDocZRA>();
}

std::int32_t F_DOC_ZRA::lngNumPaginas() const
{
    const auto doc = objDocZRA();
    return doc ? doc->colPaginas()->count() : 0;
}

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
        if (ZRG_FIC::booExisteDirectorio(strCarpeta))
            return strCarpeta;
    } catch (const rt::Error&) {
    }
    return strCarpetaRaiz();
}

void F_DOC_ZRA::setStrCarpetaINI(const char* p_strClave, const QString& p_strCarpeta)
{
    try {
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
    Form_Load();
    showMaximized();
}

void F_DOC_ZRA::Form_Load()
{
    rt::trapStep(QStringLiteral("Form_Load"), [&] {
        m_booActivo = true;
        m_lngPaginaActual = 0;
        m_objManejador = std::make_unique<clsManejadorControles>(clsManejadorControles::Variante::Impresion);
        m_cmd[0]->setText(strMensaje(QStringLiteral("GUARDAR")));
        m_cmd[1]->setText(strMensaje(QStringLiteral("CERRAR")));
        m_objManejador->InicializarFormularioNormal(this);
        m_objManejador->AsignarControlAdaptable(m_picFondo, true, true, false, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_picArriba, true, false, false, false, 1, 1);
        for (QPushButton* cmd : m_cmd)
            m_objManejador->AsignarControlAdaptable(cmd, false, false, true, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_fraBotones, false, false, false, true, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_lblDescripcionHoja, true, false, false, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(m_picMover, false, false, true, true, 1, 1);
        m_picPagina->setPalette(m_picFondo->palette());
        for (QAction* accion : m_Toolbar1->actions()) {
            const QString strClave = accion->objectName();
            if (strClave.isEmpty())
                continue;
            accion->setToolTip(strMensaje(QStringLiteral("TLB_") + strClave));
            accion->setText(strMensaje(QStringLiteral("TLB_CAP_") + strClave));
        }
        qApp->installEventFilter(m_Teclas);
    });
    m_booPrimeraActivacion = true;
}

void F_DOC_ZRA::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    if (m_booPrimeraActivacion)
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void F_DOC_ZRA::Form_Activate()
{
    if (!m_booPrimeraActivacion)
        return;
    m_booPrimeraActivacion = false;
    const QString strTitulo = QStringLiteral("Form_Activate");
    rt::trapStep(strTitulo, [&] {
        const auto pi = objPI();
        if (!pi || !pi->objGesMensajes())
            rt::raise(rt::err::ObjectNotSet);
        pi->objGesMensajes()->CargarMensajes(this, QStringLiteral("VISOR_IMPRESOS"), true);
    });
    rt::trapStep(strTitulo, [&] { CargarPagina(1, true); });
}

bool F_DOC_ZRA::booAbrirDocumento(const QString& p_strArchivo, bool p_booMostrar)
{
    try {
        const QString strArchivo = p_strArchivo.isEmpty() ? EscogerAbrir(strCarpetaAbrir()) : p_strArchivo;
        if (strArchivo.isEmpty())
            return false;
        setStrCarpetaAbrir(ZRG_FIC::strExtraerRuta(strArchivo, true));
        CollectionPtr documentos;
        bool booCargado = false;
        {
            rt::ScopedHourglass reloj;
            const bool booBloquear = p_booMostrar && m_objManejador;
            if (booBloquear) {
                m_objManejador->GuardarEstadoControles(this);
                m_objManejador->DeshabilitarControles(this);
            }
            booCargado = objGesDoc && objGesDoc->booCargar(strArchivo, documentos);
            if (!booCargado)
                rt::MsgBox(strMensaje(QStringLiteral("ERROR_CARGA")) + rt::vbCrLf + strArchivo, rt::vbInformation);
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
            lngElegido = rt::CLng(rt::Val(strRespuesta));
            if (lngElegido < 1 || lngElegido > lngDocumentos)
                return false;
        }
        m_colDocumentos = documentos;
        m_lngDocumento = lngElegido;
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
    if (m_booCargandoPagina)
        return;
    m_booCargandoPagina = true;
    const QString strTitulo = QStringLiteral("CargarPagina");
    rt::trapStep(strTitulo, [&] {
        const auto doc = objDocZRA();
        setWindowTitle(doc ? doc->strArchivo() : QString());
        for (QToolButton* boton : m_cmdPaginacion)
            if (boton)
                boton->setEnabled(false);
        m_cmdPaginacion[LISTA]->setEnabled(true);
        m_cmd[0]->setEnabled(false);
        m_cmd[1]->setEnabled(false);
        m_txtPagina->setEnabled(false);
    });
    rt::trapStep(strTitulo, [&] {
        const std::int32_t lngPaginas = lngNumPaginas();
        if (p_lngPagina >= 1 && p_lngPagina <= lngPaginas) {
            m_lngPaginaActual = p_lngPagina;
            MostrarPaginaActual();
            const auto doc = objDocZRA();
            const CollectionPtr pagina = doc->colPaginas()->item(p_lngPagina).as<Collection>();
            m_lblNumHoja->setText(B_FUN_IMAGEN::strPropiedadPagina(pagina, QStringLiteral("NUM_HOJA")));
            m_lblDescripcionHoja->setText(B_FUN_IMAGEN::strPropiedadPagina(pagina, QStringLiteral("DESCRIPCION")));
            {
                rt::ScopedHourglass reloj;
                B_FUN_IMAGEN::booCargarImpresoEnPictureBox(m_picBox, doc->colPropiedades(), QString(), pagina, strBiblioteca(),
                                                           false);
                m_picPagina->setPixmap(QPixmap::fromImage(m_picBox.image()));
                m_picPagina->resize(m_picBox.image().size());
            }
            if (lngPaginas > 1) {
                const bool booPrimera = p_lngPagina == 1;
                const bool booUltima = p_lngPagina == lngPaginas;
                m_cmdPaginacion[PRIMERA]->setEnabled(!booPrimera);
                m_cmdPaginacion[ANTERIOR]->setEnabled(!booPrimera);
                m_cmdPaginacion[SIGUIENTE]->setEnabled(!booUltima);
                m_cmdPaginacion[ULTIMA]->setEnabled(!booUltima);
            }
            m_cmdPaginacion[BORRADOR]->setEnabled(true);
        } else {
            rt::MsgBox(QStringLiteral("No se puede cargar la página ") + QString::number(p_lngPagina) + QStringLiteral("."),
                       rt::vbInformation);
        }
    });
    rt::trapStep(strTitulo, [&] {
        m_txtPagina->setEnabled(true);
        if (p_booCentrar)
            ColocarPagina(lngLeftCentrado(), TopCargada);
        m_picPagina->show();
        m_cmd[0]->setEnabled(true);
        m_cmd[1]->setEnabled(true);
    });
    m_booCargandoPagina = false;
}

int F_DOC_ZRA::lngLeftCentrado() const
{
    return std::max(0, lngRedondear((m_picFondo->width() * T - m_picPagina->width() * T) / 2.0));
}

void F_DOC_ZRA::ColocarPagina(int p_lngLeft, int p_lngTop)
{
    m_lngLeft = p_lngLeft;
    m_lngTop = p_lngTop;
    m_picPagina->move(m_lngLeft / T, m_lngTop / T);
}

void F_DOC_ZRA::MostrarPaginaActual()
{
    m_txtPagina->setText(QString::number(m_lngPaginaActual) + QStringLiteral(" / ") + QString::number(lngNumPaginas()));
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
        case LISTA: MostrarListaPaginas(); return;
        case BORRADOR: ImprimirBorrador(); return;
        default: return;
        }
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
        if (ZRG_FIC::booExisteFichero(strArchivo) &&
            rt::MsgBox(strMensaje(QStringLiteral("ARCHIVO_EXISTENTE")), rt::vbYesNo + rt::vbQuestion) != rt::vbYes)
            return;
        setStrCarpetaGuardar(ZRG_FIC::strExtraerRuta(strArchivo, true));
        bool booGuardado = false;
        {
            rt::ScopedHourglass reloj;
            m_objManejador->GuardarEstadoControles(this);
            m_objManejador->DeshabilitarControles(this);
            booGuardado = doc->booGuardar(strArchivo, *objGesDoc);
            m_objManejador->RecuperarEstadoControles(this);
        }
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
        if (!frmOpciones.booAceptar || !doc || !pi)
            return;
        rt::ScopedHourglass reloj;
        m_objManejador->GuardarEstadoControles(this);
        m_objManejador->DeshabilitarControles(this);
        rt::trapStep(QString(), [&] {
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
    if (m_objManejador)
        m_objManejador->DeshabilitarControles(this);
    close();
}

bool F_DOC_ZRA::Form_KeyDown(int p_intKeyCode, Qt::KeyboardModifiers p_Shift)
{
    if (p_Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int intBoton = p_intKeyCode == Qt::Key_PageUp ? ANTERIOR : p_intKeyCode == Qt::Key_PageDown ? SIGUIENTE : -1;
    if (intBoton < 0)
        return false;
    if (m_cmdPaginacion[intBoton]->isEnabled())
        cmdPaginacion_Click(intBoton);
    return true;
}

void F_DOC_ZRA::txtPagina_KeyDown(int p_intKeyCode)
{
    if (p_intKeyCode != Qt::Key_Return && p_intKeyCode != Qt::Key_Enter)
        return;
    try {
        const double dblPagina = rt::roundHalfEven(rt::Val(m_txtPagina->text()));
        if (dblPagina >= 1 && dblPagina <= lngNumPaginas())
            CargarPagina(static_cast<std::int32_t>(dblPagina), false);
    } catch (const rt::Error&) {
    }
}

void F_DOC_ZRA::imgMover_Click(int p_intIndice)
{
    rt::ScopedHourglass reloj;
    QCoreApplication::processEvents();
    const QString strCodigo = QString::fromLatin1(CodigosFlecha[p_intIndice]);
    int lngLeft = m_lngLeft;
    int lngTop = m_lngTop;
    if (strCodigo == u"IZ")
        lngLeft += PasoFlecha;
    else if (strCodigo == u"DE")
        lngLeft -= PasoFlecha;
    else if (strCodigo == u"AR")
        lngTop += PasoFlecha;
    else if (strCodigo == u"AB")
        lngTop -= PasoFlecha;
    else {
        lngTop = TopCentrado;
        lngLeft = lngLeftCentrado();
    }
    ColocarPagina(lngLeft, lngTop);
    QCoreApplication::processEvents();
}

void F_DOC_ZRA::imgMover_MouseMove(int p_intIndice)
{
    for (int i = 0; i < 5; ++i)
        m_imgAzul[i]->setVisible(i == p_intIndice);
    m_imgAzul[p_intIndice]->raise();
}

void F_DOC_ZRA::imgMover_MouseDown(int p_intIndice)
{
    m_imgAzul[p_intIndice]->setGeometry(m_imgMover[p_intIndice]->geometry());
    m_imgAzul[p_intIndice]->hide();
}

void F_DOC_ZRA::IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    if (!(p_Botones & Qt::LeftButton)) {
        m_booArrastrando = false;
        return;
    }
    if (m_booArrastrando)
        return;
    m_booArrastrando = true;
    m_lngArrastreX = p_lngX;
    m_lngArrastreY = p_lngY;
    m_lngArrastreLeft = m_lngLeft;
    m_lngArrastreTop = m_lngTop;
    m_picPagina->setCursor(ImagenesPreview::cursorArrastre());
}

void F_DOC_ZRA::MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    if (!(p_Botones & Qt::LeftButton) || !m_booArrastrando) {
        m_booArrastrando = false;
        return;
    }
    if (m_booMoviendo)
        return;
    const int lngLeft = m_lngArrastreLeft + (p_lngX - m_lngArrastreX);
    const int lngTop = m_lngArrastreTop + (p_lngY - m_lngArrastreY);
    m_booMoviendo = true;
    if (m_lngLeft != lngLeft) {
        ColocarPagina(lngLeft, m_lngTop);
        m_lngArrastreLeft = lngLeft;
    }
    if (m_lngTop != lngTop) {
        ColocarPagina(m_lngLeft, lngTop);
        m_lngArrastreTop = lngTop;
    }
    m_booMoviendo = false;
}

void F_DOC_ZRA::TerminarArrastre()
{
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_booArrastrando = false;
}

void F_DOC_ZRA::closeEvent(QCloseEvent* p_Evento)
{
    if (m_booCargandoPagina) {
        p_Evento->ignore();
        return;
    }
    qApp->removeEventFilter(m_Teclas);
    m_colDocumentos.reset();
    m_lngDocumento = 0;
    m_objManejador.reset();
    objGesDoc = nullptr;
    m_booActivo = false;
    p_Evento->accept();
}

void F_DOC_ZRA::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    m_Toolbar1->resize(width(), m_Toolbar1->height());
    if (!m_objManejador)
        return;
    m_objManejador->Resize(this);
    m_fraBotones->move(std::max(0, (width() - m_fraBotones->width()) / 2), m_fraBotones->y());
}

void F_DOC_ZRA::mouseReleaseEvent(QMouseEvent* p_Evento)
{
    m_booArrastrando = false;
    QWidget::mouseReleaseEvent(p_Evento);
}

bool F_DOC_ZRA::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    const QEvent::Type tipo = p_Evento->type();
    if (p_Objeto == m_txtPagina) {
        if (tipo == QEvent::FocusIn)
            QMetaObject::invokeMethod(m_txtPagina, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (tipo == QEvent::FocusOut)
            MostrarPaginaActual();
        return false;
    }
    if (p_Objeto == m_picPagina) {
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonRelease) {
            auto* raton = static_cast<QMouseEvent*>(p_Evento);
            const int lngX = lngRedondear(raton->position().x() * T);
            const int lngY = lngRedondear(raton->position().y() * T);
            if (tipo == QEvent::MouseButtonPress)
                IniciarArrastre(raton->buttons(), lngX, lngY);
            else if (tipo == QEvent::MouseMove)
                MoverArrastre(raton->buttons(), lngX, lngY);
            else
                TerminarArrastre();
        }
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (p_Objeto == m_imgMover[i]) {
            if (tipo == QEvent::MouseMove || tipo == QEvent::Enter)
                imgMover_MouseMove(i);
            else if (tipo == QEvent::MouseButtonPress)
                imgMover_MouseDown(i);
            else if (tipo == QEvent::MouseButtonRelease)
                imgMover_Click(i);
            return false;
        }
        if (p_Objeto == m_imgAzul[i] && tipo == QEvent::MouseButtonRelease) {
            imgMover_Click(i);
            return false;
        }
    }
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

void F_DOC_ZRA::Registrar()
{
    F_DOC_ZRA_Fabrica::setFabrica([] { return std::make_unique<F_DOC_ZRA>(); });
}
