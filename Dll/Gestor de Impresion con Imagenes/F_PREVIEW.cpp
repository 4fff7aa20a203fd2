#include "F_PREVIEW.h"

#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "ImagenesPreview.h"
#include "VentanasImpresion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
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
constexpr int PRIMERA = 0, ANTERIOR = 1, SIGUIENTE = 2, ULTIMA = 3, BORRADOR = 4, LISTA = 6;
constexpr int TopInicial = 300;
constexpr int TopCentrado = 10;
constexpr int PasoFlecha = 1500;
constexpr int T = forms::TwipsPerPixel;

const char* const CodigosFlecha[] = {"IZ", "AR", "DE", "AB", "CE"};

QFont fuente(const char* p_strNombre, double p_dblPuntos, bool p_booNegrita)
{
    QFont f(QString::fromLatin1(p_strNombre));
    f.setPointSizeF(p_dblPuntos);
    f.setBold(p_booNegrita);
    return f;
}

// The window sees each key before the control that has the focus.
class TeclasVentana : public QObject {
public:
    explicit TeclasVentana(F_PREVIEW* p_Ventana, QLineEdit* p_txtPagina)
        : QObject(p_Ventana), m_Ventana(p_Ventana), m_txtPagina(p_txtPagina)
    {
    }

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
    F_PREVIEW* m_Ventana;
    QLineEdit* m_txtPagina;
};

int lngRedondear(double p_dblValor)
{
    return static_cast<int>(rt::roundHalfEven(p_dblValor));
}

}  // namespace

F_PREVIEW::F_PREVIEW()
{
    setObjectName(QStringLiteral("F_PREVIEW"));
    setWindowTitle(QStringLiteral("Previsualización _"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CrearControles();
}

F_PREVIEW::~F_PREVIEW()
{
    qApp->removeEventFilter(m_Teclas);
}

void F_PREVIEW::CrearControles()
{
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

    m_picFondo = crear<QWidget>(this, "picFondo", -1, rectTwips(0, 630, 11565, 7245));
    m_picFondo->setAutoFillBackground(true);
    QPalette fondo = m_picFondo->palette();
    fondo.setColor(QPalette::Window, QColor(128, 128, 128));
    m_picFondo->setPalette(fondo);
    m_picPagina = crear<QLabel>(m_picFondo, "picPagina", -1, rectTwips(2550, 1440, 0, 0));
    m_picPagina->setAutoFillBackground(true);
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_picPagina->installEventFilter(this);
    m_picIcono = crear<QLabel>(m_picFondo, "picIcono", -1, rectTwips(0, 0, 480, 480));
    m_picIcono->setPixmap(ImagenesPreview::cursorArrastre().pixmap());
    m_picIcono->hide();

    m_fraBotones = crear<QWidget>(this, "fraBotones", -1, rectTwips(3600, 7920, 4695, 495));
    const struct {
        int indice, left;
        ImagenesPreview::Imagen imagen;
        const char* ayuda;
    } botones[] = {{PRIMERA, 30, ImagenesPreview::Imagen::Primera, "TTT:PRIMERA_PAGINA"},
                   {ANTERIOR, 450, ImagenesPreview::Imagen::Anterior, "TTT:PAGINA_ANTERIOR"},
                   {SIGUIENTE, 2850, ImagenesPreview::Imagen::Siguiente, "TTT:PAGINA_SIGUIENTE"},
                   {ULTIMA, 3270, ImagenesPreview::Imagen::Ultima, "TTT:ULTIMA_PAGINA"},
                   {LISTA, 3780, ImagenesPreview::Imagen::Lista, "TTT:BUSCAR_PAGINA"},
                   {BORRADOR, 4230, ImagenesPreview::Imagen::Imprimir, "TTT:IMPRESION_BORRADOR"}};
    for (const auto& b : botones) {
        auto* boton = crear<QToolButton>(m_fraBotones, "cmdPaginacion", b.indice, rectTwips(b.left, 30, 435, 435));
        boton->setIcon(ImagenesPreview::icono(b.imagen));
        boton->setIconSize(boton->size() - QSize(6, 6));
        boton->setToolTip(QString::fromLatin1(b.ayuda));
        connect(boton, &QToolButton::clicked, this, [this, i = b.indice] { cmdPaginacion_Click(i); });
        m_cmdPaginacion[b.indice] = boton;
    }
    m_txtPagina = crear<QLineEdit>(m_fraBotones, "txtPagina", -1, rectTwips(930, 60, 1875, 360));
    m_txtPagina->setAlignment(Qt::AlignCenter);
    m_txtPagina->setFont(fuente("MS Sans Serif", 9.75, false));
    m_txtPagina->installEventFilter(this);

    m_picMover = crear<QWidget>(this, "picMover", -1, rectTwips(10590, 6900, 915, 915));
    m_picMover->setAutoFillBackground(true);
    QPalette pad = m_picMover->palette();
    pad.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    m_picMover->setPalette(pad);
    const QPoint plano[] = {{45, 300}, {300, 45}, {560, 300}, {300, 560}, {300, 300}};
    const QPoint azul[] = {{50, 300}, {300, 45}, {555, 300}, {300, 555}, {300, 300}};
    for (int i = 0; i < 5; ++i) {
        const char* ayuda = i == 4 ? "TTT:CENTRAR" : "TTT:MOVER";
        m_imgMover[i] = crear<QLabel>(m_picMover, "imgMover", i, rectTwips(plano[i].x(), plano[i].y(), 270, 270));
        m_imgAzul[i] = crear<QLabel>(m_picMover, "imgAzul", i, rectTwips(azul[i].x(), azul[i].y(), 270, 270));
        for (QLabel* img : {m_imgMover[i], m_imgAzul[i]}) {
            img->setFrameShape(QFrame::Box);
            img->setScaledContents(true);
            VentanasImpresion::setTag(img, CodigosFlecha[i]);
            img->setToolTip(QString::fromLatin1(ayuda));
            img->installEventFilter(this);
        }
        m_imgMover[i]->setPixmap(ImagenesPreview::flecha(i, false));
        m_imgMover[i]->setMouseTracking(true);
        m_imgAzul[i]->setPixmap(ImagenesPreview::flecha(i, true));
        m_imgAzul[i]->hide();
    }
    m_picMover->raise();
    m_Teclas = new TeclasVentana(this, m_txtPagina);
}

QString F_PREVIEW::strMensaje(const QString& p_strCodigo) const
{
    return objPI && objPI->objGesMensajes() ? objPI->objGesMensajes()->strMensaje(p_strCodigo) : QString();
}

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
        objManejadorControles = std::make_unique<clsManejadorControles>(clsManejadorControles::Variante::Impresion);
        const auto vestir = [this](int i, const char* codigo) {
            VentanasImpresion::setTag(m_cmd[i], (QByteArray("MSG:") + codigo).constData());
            m_cmd[i]->setText(strMensaje(QString::fromLatin1(codigo)));
        };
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
            m_cmdPaginacion[BORRADOR]->hide();
            break;
        default: break;
        }
        objManejadorControles->InicializarFormularioNormal(this);
        objManejadorControles->AsignarControlAdaptable(m_picFondo, true, true, false, false, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_picArriba, true, false, false, false, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_lblDescripcionHoja, true, false, false, false, 1, 1);
        for (QPushButton* cmd : m_cmd)
            objManejadorControles->AsignarControlAdaptable(cmd, false, false, true, false, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_fraBotones, false, false, false, true, 1, 1);
        objManejadorControles->AsignarControlAdaptable(m_picMover, false, false, true, true, 1, 1);
        m_picPagina->setPalette(m_picFondo->palette());
        qApp->installEventFilter(m_Teclas);
    });
    booPrimeraActivacion = true;
}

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
    booPrimeraActivacion = false;
    const QString strTitulo = QStringLiteral("Form_Activate");
    rt::trapStep(strTitulo, [&] {
        if (!objPI || !objPI->objGesMensajes())
            rt::raise(rt::err::ObjectNotSet);
        objPI->objGesMensajes()->CargarMensajes(this, QStringLiteral("PREVISUALIZACION"), true);
    });
    rt::trapStep(strTitulo, [&] { m_colIndicePaginas = B_FUN_IMAGEN::colCargarIndicePaginas(strFichero, colCabeceraDOC); });
    rt::trapStep(strTitulo, [&] { CargarPagina(1, true); });
}

std::int32_t F_PREVIEW::lngNumPaginas() const
{
    return m_colIndicePaginas ? m_colIndicePaginas->count() : 0;
}

void F_PREVIEW::CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar)
{
    if (m_booCargando)
        return;
    m_booCargando = true;
    const QString strTitulo = QStringLiteral("CargarPagina");
    rt::trapStep(strTitulo, [&] {
        for (QToolButton* boton : m_cmdPaginacion)
            if (boton)
                boton->setEnabled(false);
        m_cmdPaginacion[LISTA]->setEnabled(true);
        m_colPaginaMostrada.reset();
        m_cmd[0]->setEnabled(false);
        m_cmd[1]->setEnabled(false);
        m_txtPagina->setEnabled(false);
    });
    rt::trapStep(strTitulo, [&] {
        if (!m_colIndicePaginas)
            return;
        const std::int32_t lngPaginas = m_colIndicePaginas->count();
        if (p_lngPagina >= 1 && p_lngPagina <= lngPaginas) {
            m_lngPaginaActual = p_lngPagina;
            MostrarPaginaActual();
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
                    m_picPagina->setPixmap(QPixmap::fromImage(m_picBox.image()));
                    m_picPagina->resize(m_picBox.image().size());
                }
                if (booCargada)
                    m_colPaginaMostrada = colPagina;
            });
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
            rt::MsgBox(QStringLiteral("No se puede cargar la página ") + QString::number(p_lngPagina) +
                           QStringLiteral("."),
                       rt::vbInformation);
        }
        m_txtPagina->setEnabled(true);
    });
    rt::trapStep(strTitulo, [&] {
        if (p_booCentrar)
            ColocarPagina(lngLeftCentrado(), TopInicial);
        m_picPagina->show();
        m_cmd[0]->setEnabled(true);
        m_cmd[1]->setEnabled(true);
    });
    m_booCargando = false;
}

int F_PREVIEW::lngAnchoFondo() const
{
    return m_picFondo->width() * T;
}

int F_PREVIEW::lngAnchoPagina() const
{
    return m_picPagina->width() * T;
}

int F_PREVIEW::lngLeftCentrado() const
{
    return std::max(0, lngRedondear((lngAnchoFondo() - lngAnchoPagina()) / 2.0));
}

void F_PREVIEW::setLeftPagina(int p_lngLeft)
{
    m_lngLeft = p_lngLeft;
    m_picPagina->move(m_lngLeft / T, m_lngTop / T);
}

void F_PREVIEW::setTopPagina(int p_lngTop)
{
    m_lngTop = p_lngTop;
    m_picPagina->move(m_lngLeft / T, m_lngTop / T);
}

void F_PREVIEW::ColocarPagina(int p_lngLeft, int p_lngTop)
{
    setLeftPagina(p_lngLeft);
    setTopPagina(p_lngTop);
}

void F_PREVIEW::MostrarPaginaActual()
{
    m_txtPagina->setText(QString::number(m_lngPaginaActual) + QStringLiteral(" / ") + QString::number(lngNumPaginas()));
}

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
            if (frmLista.booAceptar)
                CargarPagina(frmLista.lngPaginaSeleccionada, false);
            return;
        }
        case BORRADOR: ImprimirBorradores(); return;
        default: return;
        }
        if (lngDestino < 1)
            lngDestino = 1;
        if (lngDestino > lngPaginas)
            lngDestino = lngPaginas;
        CargarPagina(lngDestino, false);
    });
}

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
    objManejadorControles->GuardarEstadoControles(this);
    objManejadorControles->DeshabilitarControles(this);
    rt::trapStep(QString(), [&] {
        for (std::int32_t lngCopia = 1; lngCopia <= frmOpciones.lngCopias; ++lngCopia) {
            for (const rt::Variant& item : *frmOpciones.colPaginas) {
                const CollectionPtr colPagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(
                    strFichero, m_colIndicePaginas->item(item.toLong()).as<Collection>());
                if (!colPagina)
                    return;
                MarcarBorrador(colPagina->item(QStringLiteral("CAMPOS")).as<Collection>());
                B_Impresion::ImprimirPaginaIndependiente(*objPI, colCabeceraDOC, colPagina, frmOpciones.strImpresora,
                                                         booMostrarEjemplarNoValido, QString());
            }
        }
    });
    objManejadorControles->RecuperarEstadoControles(this);
}

void F_PREVIEW::MarcarBorrador(const CollectionPtr& p_colCampos) const
{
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
    if (p_Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    int intBoton = -1;
    if (p_intKeyCode == Qt::Key_PageUp)
        intBoton = ANTERIOR;
    else if (p_intKeyCode == Qt::Key_PageDown)
        intBoton = SIGUIENTE;
    if (intBoton < 0)
        return false;
    if (m_cmdPaginacion[intBoton]->isEnabled())
        cmdPaginacion_Click(intBoton);
    return true;
}

void F_PREVIEW::txtPagina_KeyDown(int p_intKeyCode)
{
    if (p_intKeyCode != Qt::Key_Return && p_intKeyCode != Qt::Key_Enter)
        return;
    try {
        const double dblValor = rt::roundHalfEven(rt::Val(m_txtPagina->text()));
        if (m_colIndicePaginas && dblValor >= 1 && dblValor <= m_colIndicePaginas->count())
            CargarPagina(static_cast<std::int32_t>(dblValor), false);
    } catch (const rt::Error&) {
    }
}

void F_PREVIEW::imgMover_Click(int p_intIndice)
{
    rt::ScopedHourglass reloj;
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
    setLeftPagina(lngLeft);
    QCoreApplication::processEvents();
    setTopPagina(lngTop);
    QCoreApplication::processEvents();
}

void F_PREVIEW::imgMover_MouseMove(int p_intIndice)
{
    for (int i = 0; i < 5; ++i)
        m_imgAzul[i]->setVisible(i == p_intIndice);
    m_imgAzul[p_intIndice]->raise();
}

void F_PREVIEW::imgMover_MouseDown(int p_intIndice)
{
    m_imgAzul[p_intIndice]->setGeometry(m_imgMover[p_intIndice]->geometry());
    m_imgAzul[p_intIndice]->hide();
}

void F_PREVIEW::IniciarArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    if (!(p_Botones & Qt::LeftButton)) {
        m_booArrastrando = false;
        return;
    }
    if (m_booArrastrando)
        return;
    m_booArrastrando = true;
    lngArrastreX = p_lngX;
    lngArrastreY = p_lngY;
    lngArrastreLeft = m_lngLeft;
    lngArrastreTop = m_lngTop;
    m_picPagina->setCursor(ImagenesPreview::cursorArrastre());
}

void F_PREVIEW::MoverArrastre(Qt::MouseButtons p_Botones, int p_lngX, int p_lngY)
{
    if (!(p_Botones & Qt::LeftButton) || !m_booArrastrando) {
        m_booArrastrando = false;
        return;
    }
    if (booMoviendo)
        return;
    const int lngLeft = lngArrastreLeft + (p_lngX - lngArrastreX);
    const int lngTop = lngArrastreTop + (p_lngY - lngArrastreY);
    booMoviendo = true;
    if (m_lngLeft != lngLeft) {
        setLeftPagina(lngLeft);
        lngArrastreLeft = lngLeft;
    }
    if (m_lngTop != lngTop) {
        setTopPagina(lngTop);
        lngArrastreTop = lngTop;
    }
    booMoviendo = false;
}

void F_PREVIEW::TerminarArrastre()
{
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_booArrastrando = false;
}

void F_PREVIEW::cmd_Click(int p_intIndice)
{
    m_booImprimir = p_intIndice == 0;
    if (objManejadorControles)
        objManejadorControles->DeshabilitarControles(this);
    close();
}

void F_PREVIEW::closeEvent(QCloseEvent* p_Evento)
{
    if (m_booCargando) {
        p_Evento->ignore();
        return;
    }
    qApp->removeEventFilter(m_Teclas);
    m_colPaginaMostrada.reset();
    objManejadorControles.reset();
    m_colIndicePaginas.reset();
    objPI = nullptr;
    m_booActivo = false;
    p_Evento->accept();
}

void F_PREVIEW::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    if (!objManejadorControles)
        return;
    objManejadorControles->Resize(this);
    m_fraBotones->move(std::max(0, (width() - m_fraBotones->width()) / 2), m_fraBotones->y());
}

void F_PREVIEW::mouseReleaseEvent(QMouseEvent* p_Evento)
{
    m_booArrastrando = false;
    QWidget::mouseReleaseEvent(p_Evento);
}

bool F_PREVIEW::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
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

void instalar()
{
    setFabrica([] { return std::make_unique<F_PREVIEW>(); });
}

}  // namespace F_PREVIEW
