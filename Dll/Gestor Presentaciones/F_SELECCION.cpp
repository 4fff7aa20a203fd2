#include "F_SELECCION.h"

#include "Control.h"
#include "DisenoTwips.h"
#include "F_ORDEN.h"
#include "IPresentacion.h"
#include "InstalledPrinters.h"
#include "Printer.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "ZRG_BAS_Controles.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "clsListView.h"
#include "clsManejadorControles.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <exception>
#include <limits>

namespace {

const QString TituloCmd = QStringLiteral("cmd Click");
const QString SinObjetoPresentacion = QStringLiteral("No se ha establecido el objeto presentacion");

// The window: its close box asks the form whether it may unload, and its resizing
// reaches the form's handler.
class VentanaSeleccion : public QWidget {
public:
    explicit VentanaSeleccion(F_SELECCION* p_Formulario) : m_Formulario(p_Formulario) {}

protected:
    void closeEvent(QCloseEvent* p_Evento) override
    {
        if (m_Formulario->Form_Unload())
            p_Evento->accept();
        else
            p_Evento->ignore();
    }
    void resizeEvent(QResizeEvent* p_Evento) override
    {
        QWidget::resizeEvent(p_Evento);
        m_Formulario->Form_Resize();
    }

private:
    F_SELECCION* m_Formulario;
};

// A graphical button of the design: its caption wraps onto several lines when it is
// wider than the button.
class BotonGrafico : public QPushButton {
public:
    explicit BotonGrafico(QWidget* p_Padre) : QPushButton(p_Padre)
    {
        setProperty(forms::WrappedCaptionProperty, true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton opcion;
        initStyleOption(&opcion);
        opcion.text.clear();
        QPainter pintor(this);
        style()->drawControl(QStyle::CE_PushButton, &opcion, &pintor, this);
        pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        pintor.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                        text());
    }
};

// The design's Small Fonts 6.75 pt, a Windows bitmap font, through its installed twin.
QFont fuentePequena(bool p_booNegrita = false, bool p_booSubrayada = false)
{
    QFont fuente = forms::screenFont(QStringLiteral("Small Fonts"), 6.75, p_booNegrita);
    fuente.setUnderline(p_booSubrayada);
    return fuente;
}

// The widest amount an amount column shows: eleven whole digits with their separators,
// the decimals and the sign.
const QString ImporteMasLargo = QStringLiteral("-99.999.999.999,99");

// Columns of the default width share the list's width, each at least as wide as its
// heading, so that every column of the selection shows within the window; an amount
// column (its position among the shown columns in p_Importes) first takes the room of
// the widest amount, the others share what is left. Widths that the user stored are put
// back over these.
void RepartirColumnas(QTreeWidget* p_Lista, const QList<int>& p_Importes)
{
    QHeaderView* cabecera = p_Lista->header();
    const int intColumnas = cabecera->count();
    if (intColumnas == 0)
        return;
    const int intMargen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera) + 2;
    const auto titulo = [&](int i) {
        return cabecera->fontMetrics().horizontalAdvance(p_Lista->headerItem()->text(i)) + intMargen;
    };
    // The list may not be laid out yet: its inner width from its own.
    int intResto = p_Lista->width() - 2 * p_Lista->frameWidth();
    int intRepartidas = intColumnas;
    const int intImporte = p_Lista->fontMetrics().horizontalAdvance(ImporteMasLargo) + intMargen;
    for (int i = 0; i < intColumnas; ++i) {
        if (!p_Importes.contains(i))
            continue;
        const int intAncho = std::max(intImporte, titulo(i));
        cabecera->resizeSection(i, intAncho);
        intResto -= intAncho;
        --intRepartidas;
    }
    if (intRepartidas == 0)
        return;
    const int intAncho = std::max(intResto, 0) / intRepartidas;
    for (int i = 0; i < intColumnas; ++i)
        if (!p_Importes.contains(i))
            cabecera->resizeSection(i, std::max(intAncho, titulo(i)));
}

void colorTexto(QWidget* p_Control, const QColor& p_Color)
{
    QPalette paleta = p_Control->palette();
    paleta.setColor(QPalette::WindowText, p_Color);
    p_Control->setPalette(paleta);
}

// The pictures of the print, Internet and payment-method buttons, drawn at 32 pixels.
QIcon dibujo(const std::function<void(QPainter&)>& p_Dibujar)
{
    QPixmap imagen(32, 32);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    p_Dibujar(pintor);
    return QIcon(imagen);
}

QIcon iconoImpresora()
{
    return dibujo([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(9, 3, 14, 12);
        p.drawLine(12, 7, 20, 7);
        p.drawLine(12, 10, 20, 10);
        p.setBrush(QColor(128, 128, 128));
        p.drawRoundedRect(3, 13, 26, 11, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(8, 21, 16, 8);
        p.setBrush(QColor(0, 192, 0));
        p.drawEllipse(QPointF(25, 17), 1.5, 1.5);
    });
}

QIcon iconoInternet()
{
    return dibujo([](QPainter& p) {
        const QRectF globo(3, 3, 26, 26);
        p.setPen(QPen(QColor(0, 0, 128), 1.5));
        p.setBrush(QColor(96, 160, 255));
        p.drawEllipse(globo);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(5.5, 10), QPointF(26.5, 10));
        p.drawLine(QPointF(5.5, 22), QPointF(26.5, 22));
    });
}

// In place of the design's symbol-font glyph: a bank card with the euro sign.
QIcon iconoFormaPago()
{
    return dibujo([](QPainter& p) {
        p.setPen(QPen(QColor(0, 96, 0), 1.5));
        p.setBrush(QColor(224, 255, 224));
        p.drawRoundedRect(QRectF(2, 6, 28, 20), 3, 3);
        p.setBrush(QColor(0, 96, 0));
        p.drawRect(QRectF(2, 10, 28, 4));
        QFont fuente(QStringLiteral("Liberation Sans"));
        fuente.setPixelSize(12);
        fuente.setBold(true);
        p.setFont(fuente);
        p.drawText(QRectF(14, 14, 14, 12), Qt::AlignCenter, QString::fromUtf8("€"));
    });
}

template <class F>
void sinMensaje(F&& p_Paso)
{
    try {
        p_Paso();
    } catch (const std::exception&) {
    }
}

// The place of a filter's combo or label, in twips. The next filter stands 100 twips to
// its right, so a width from damaged definitions that leaves no room for it raises
// Overflow instead of wrapping the places round.
QRect lugarFiltro(qint64 p_lngIzquierda, int p_lngArriba, qint64 p_lngAncho, int p_lngAlto)
{
    if (p_lngIzquierda + p_lngAncho + 100 > std::numeric_limits<int>::max())
        rt::raise(rt::err::Overflow);
    return {int(p_lngIzquierda), p_lngArriba, int(p_lngAncho), p_lngAlto};
}

template <class T>
T* existente(T* p_Control)
{
    if (!p_Control)
        rt::raise(rt::err::ObjectNotSet);
    return p_Control;
}

}  // namespace

F_SELECCION::F_SELECCION()
    : objListView(std::make_unique<clsListView>()), objManejadorControles(std::make_unique<clsManejadorControles>())
{
}

F_SELECCION::~F_SELECCION() { delete m_Ventana.data(); }

QWidget* F_SELECCION::ventana() const { return m_Ventana.data(); }

std::shared_ptr<clsGesPresentacion> F_SELECCION::gestor() const
{
    auto objGestor = objGesPresentacion.lock();
    if (!objGestor)
        rt::raise(rt::err::ObjectNotSet);
    return objGestor;
}

QPushButton* F_SELECCION::cmd(int p_intIndice) const
{
    return existente(DisenoTwips::buscar<QPushButton>(m_Ventana.data(), QStringLiteral("cmd"), p_intIndice));
}

QLabel* F_SELECCION::lbl(int p_intIndice) const
{
    return existente(DisenoTwips::buscar<QLabel>(m_Ventana.data(), QStringLiteral("lbl"), p_intIndice));
}

QComboBox* F_SELECCION::cboSeleccion(int p_intIndice) const
{
    return existente(DisenoTwips::buscar<QComboBox>(m_Ventana.data(), QStringLiteral("cboSeleccion"), p_intIndice));
}

QLabel* F_SELECCION::lblCombo(int p_intIndice) const
{
    return existente(DisenoTwips::buscar<QLabel>(m_Ventana.data(), QStringLiteral("lblCombo"), p_intIndice));
}

QString F_SELECCION::strCaption() const { return m_Ventana ? m_Ventana->windowTitle() : QString(); }

rt::CollectionPtr F_SELECCION::filaDeclaracion(int p_lngPosicion) const
{
    const int lngFila = int(rt::Val(objListView->strTagFila(p_lngPosicion)));
    return gestor()->colDeclaraciones->item(lngFila).as<rt::Collection>();
}

void F_SELECCION::Show()
{
    if (!m_booCargada) {
        CrearVentana();
        m_booCargada = true;
        Form_Load();
    }
    m_Ventana->show();
    m_Ventana->raise();
    m_Ventana->activateWindow();
}

void F_SELECCION::CrearVentana()
{
    using DisenoTwips::crear;
    m_Ventana = new VentanaSeleccion(this);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_SELECCION"));
    frm->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frm->setWindowIcon(iconoImpresora());
    DisenoTwips::colocar(frm, {0, 0, 11295, 7305});
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        frm->move(pantalla->availableGeometry().center() - frm->rect().center());

    auto* fra = crear<QGroupBox>(frm, "fra", -1, {30, 90, 11205, 7155});
    crear<QLabel>(fra, "lblCombo", 0, {210, 240, 1605, 225})->setText(QStringLiteral("..."));
    auto* cbo = crear<QComboBox>(fra, "cboSeleccion", 0, {180, 480, 1515, 315});
    QObject::connect(cbo, &QComboBox::activated, frm, [this] { cboSeleccion_Click(0); });

    auto botonPequeno = [&](const char* p_strNombre, const char* p_strTag, const QRect& p_rect) {
        auto* boton = crear<BotonGrafico>(fra, p_strNombre, -1, p_rect);
        boton->setProperty(forms::TagProperty, QString::fromLatin1(p_strTag));
        boton->setFont(fuentePequena());
        boton->setAutoDefault(false);
        return boton;
    };
    auto* cmdSelAll = botonPequeno("cmdSelAll", "M_SEL_TODAS", {8880, 270, 1035, 555});
    cmdSelAll->setText(QStringLiteral("Seleccionar Todas"));
    QObject::connect(cmdSelAll, &QPushButton::clicked, frm, [this] { cmdSelAll_Click(); });
    auto* cmdImprimirLista = botonPequeno("cmdImprimirLista", "M_LISTA", {9930, 270, 1005, 555});
    cmdImprimirLista->setText(QStringLiteral("Imprimir Lista"));
    QObject::connect(cmdImprimirLista, &QPushButton::clicked, frm, [this] { cmdImprimirLista_Click(); });

    auto* lista = crear<QTreeWidget>(fra, "lstPresentacion", -1, {150, 900, 10815, 5235});
    lista->header()->setSectionsClickable(false);

    auto* lblTeclas = crear<QLabel>(fra, "lbl", 4, {150, 6150, 10800, 270});
    lblTeclas->setProperty(forms::TagProperty, QStringLiteral("M_TECLAS"));
    lblTeclas->setFont(fuentePequena(false, true));
    colorTexto(lblTeclas, Qt::black);

    struct Boton {
        QRect rect;
        QString strTag;
        QString strTexto;
    };
    const Boton botones[] = {
        {{150, 6480, 1695, 465}, QStringLiteral("M_ORDENAR"), QStringLiteral("Ordenar por ...")},
        {{4890, 6480, 495, 465}, {}, {}},
        {{7260, 6480, 495, 465}, {}, {}},
        {{3435, 6480, 495, 465}, {}, {}},
        {{9810, 6480, 1125, 465}, QStringLiteral("M_SALIR"), QStringLiteral("&Salir")},
    };
    const QIcon iconos[] = {QIcon(), iconoImpresora(), iconoInternet(), iconoFormaPago(), QIcon()};
    for (int i = 0; i <= 4; ++i) {
        auto* boton = crear<QPushButton>(fra, "cmd", i, botones[i].rect);
        boton->setAutoDefault(false);
        if (!botones[i].strTag.isEmpty())
            boton->setProperty(forms::TagProperty, botones[i].strTag);
        boton->setText(botones[i].strTexto);
        if (!iconos[i].isNull()) {
            boton->setIcon(iconos[i]);
            boton->setIconSize(QSize(24, 24));
        }
        QObject::connect(boton, &QPushButton::clicked, frm, [this, i] { cmd_Click(i); });
    }
    cmd(3)->setVisible(false);

    auto* lblOrden = crear<QLabel>(fra, "lbl", 0, {1920, 6435, 1440, 660});
    lblOrden->setText(QStringLiteral("..."));
    lblOrden->setFont(fuentePequena());
    lblOrden->setWordWrap(true);
    colorTexto(lblOrden, QColor(0, 0, 192));
    struct Etiqueta {
        int intIndice;
        QRect rect;
        QString strTag;
        QString strTexto;
    };
    const Etiqueta etiquetas[] = {
        {3, {3975, 6555, 795, 495}, QStringLiteral("M_FORMA_PAGO"), QStringLiteral("Modificar Forma de Pago")},
        {1, {5475, 6555, 1680, 525}, QStringLiteral("M_IMPRIMIR"), QStringLiteral("IMPRIMIR declaraciones")},
        {2, {7800, 6555, 1905, 525}, QStringLiteral("M_INTERNET"),
         QStringLiteral("Obtener fichero para presentar por INTERNET")},
    };
    for (const Etiqueta& etiqueta : etiquetas) {
        auto* texto = crear<QLabel>(fra, "lbl", etiqueta.intIndice, etiqueta.rect);
        texto->setProperty(forms::TagProperty, etiqueta.strTag);
        texto->setText(etiqueta.strTexto);
        texto->setFont(fuentePequena(true));
        texto->setWordWrap(true);
        texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    lbl(3)->setVisible(false);
}

void F_SELECCION::Form_Load()
{
    const QString strTitulo = QStringLiteral("Form Load");
    QWidget* frm = m_Ventana.data();
    rt::trapStep(strTitulo, [&] {
        objManejadorControles->InicializarFormularioNormal(frm);
        auto adaptable = [&](QWidget* p_Control, bool p_booAncho, bool p_booAlto, bool p_booHorizontal,
                             bool p_booVertical) {
            objManejadorControles->AsignarControlAdaptable(p_Control, p_booAncho, p_booAlto, p_booHorizontal,
                                                           p_booVertical, 1, 1);
        };
        adaptable(existente(DisenoTwips::buscar<QGroupBox>(frm, QStringLiteral("fra"))), true, true, false, false);
        adaptable(existente(DisenoTwips::buscar<QTreeWidget>(frm, QStringLiteral("lstPresentacion"))), true, true,
                  false, false);
        for (int i = 0; i <= 4; ++i) {
            adaptable(cmd(i), false, false, false, true);
            adaptable(lbl(i), false, false, false, true);
        }
        adaptable(existente(DisenoTwips::buscar<QPushButton>(frm, QStringLiteral("cmdImprimirLista"))), false, false,
                  true, false);
        adaptable(existente(DisenoTwips::buscar<QPushButton>(frm, QStringLiteral("cmdSelAll"))), false, false, true,
                  false);
        adaptable(cmd(4), false, false, true, false);
    });
    rt::trapStep(strTitulo, [&] {
        booCargando = true;
        InicializarPantalla();
        CargarLista();
        booCargando = false;
    });
}

void F_SELECCION::InicializarPantalla()
{
    const QString strTitulo = QStringLiteral("Inicializar Pantalla");
    QWidget* frm = m_Ventana.data();
    std::shared_ptr<clsGesPresentacion> objGestor;
    rt::trapStep(strTitulo, [&] {
        objGestor = gestor();
        frm->setWindowTitle(objGestor->strCaption);
    });
    if (!objGestor)
        return;
    rt::trapStep(strTitulo, [&] { existente(objGestor->objGestorMensajes.get())->CargarMensajes(frm, QString()); });
    rt::trapStep(strTitulo, [&] {
        for (int i : {2, 3}) {
            const bool booHabilitar = i == 3 ? objGestor->booHabilitarFormaPago : objGestor->booHabilitarInternet;
            for (QWidget* control : {static_cast<QWidget*>(cmd(i)), static_cast<QWidget*>(lbl(i))}) {
                control->setEnabled(booHabilitar);
                control->setVisible(booHabilitar);
            }
        }
    });
    rt::trapStep(strTitulo, [&] {
        existente(DisenoTwips::buscar<QPushButton>(frm, QStringLiteral("cmdImprimirLista")))
            ->setToolTip(objGestor->objGestorMensajes->strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
        existente(DisenoTwips::buscar<QPushButton>(frm, QStringLiteral("cmdSelAll")))
            ->setToolTip(objGestor->objGestorMensajes->strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));
    });
    rt::trapStep(strTitulo, [&] {
        objListView->strFicheroConfiguracion = objGestor->strFicConfiguracion;
        objListView->Conectar(DisenoTwips::buscar<QTreeWidget>(frm, QStringLiteral("lstPresentacion")), true, false,
                              true);
        QList<int> importes;
        int intMostradas = 0;
        for (const rt::Variant& valor : *objGestor->colCampos) {
            const auto objCampo = valor.as<clsCampoConsulta>();
            objListView->booAgregarColumna(objCampo->strTitulo, -1, objCampo->lngColAlignment(), objCampo->booVisible,
                                           0, QString());
            if (!objCampo->booVisible)
                continue;
            if (rt::UCase(rt::Trim(objCampo->strFormateo)) == QStringLiteral("IMPORTE"))
                importes << intMostradas;
            ++intMostradas;
        }
        RepartirColumnas(DisenoTwips::buscar<QTreeWidget>(frm, QStringLiteral("lstPresentacion")), importes);
        QString strFichero;
        objListView->CargarConfiguracion(strFichero);
    });
    rt::trapStep(strTitulo, [&] {
        int i = 0;
        for (const rt::Variant& valor : *objGestor->colCombos) {
            const auto objCombo = valor.as<clsComboConsulta>();
            if (i > 0) {
                QComboBox* anterior = cboSeleccion(i - 1);
                const QRect rectAnterior = DisenoTwips::geometria(anterior);
                const QRect rectCombo = DisenoTwips::geometria(cboSeleccion(0));
                const QRect rectEtiqueta = DisenoTwips::geometria(lblCombo(0));
                const qint64 lngIzquierda = qint64(rectAnterior.left()) + rectAnterior.width() + 100;
                auto* cbo = DisenoTwips::crear<QComboBox>(
                    anterior->parentWidget(), QStringLiteral("cboSeleccion"), i,
                    lugarFiltro(lngIzquierda, rectCombo.top(), rectCombo.width(), rectCombo.height()));
                QWidget::setTabOrder(anterior, cbo);
                QObject::connect(cbo, &QComboBox::activated, frm, [this, i] { cboSeleccion_Click(i); });
                cbo->setVisible(true);
                auto* etiqueta = DisenoTwips::crear<QLabel>(
                    anterior->parentWidget(), QStringLiteral("lblCombo"), i,
                    lugarFiltro(lngIzquierda, rectEtiqueta.top(), rectEtiqueta.width(), rectEtiqueta.height()));
                etiqueta->setVisible(true);
            }
            if (objCombo->lngAnchura > 0) {
                for (QWidget* control : {static_cast<QWidget*>(cboSeleccion(i)), static_cast<QWidget*>(lblCombo(i))}) {
                    const QRect rect = DisenoTwips::geometria(control);
                    DisenoTwips::colocar(control,
                                         lugarFiltro(rect.left(), rect.top(), objCombo->lngAnchura, rect.height()));
                }
            }
            lblCombo(i)->setText(objCombo->strDescripcion);
            objCombo->CargarComboBox(cboSeleccion(i));
            ++i;
        }
    });
}

void F_SELECCION::CargarLista()
{
    const QString strTitulo = QStringLiteral("Cargar Lista");
    booCargando = true;
    {
        rt::ScopedHourglass reloj;
        std::shared_ptr<clsGesPresentacion> objGestor;
        rt::trapStep(strTitulo, [&] { objGestor = gestor(); });
        rt::trapStep(strTitulo, [&] {
            objListView->Clear();
            existente(objGestor.get())->booCargarDeclaraciones();
        });
        rt::trapStep(strTitulo, [&] {
            int n = 0;
            for (const rt::Variant& valor : *existente(objGestor.get())->colDeclaraciones) {
                // The row's tag keeps its place in colDeclaraciones.
                objListView->booAgregarFila(*valor.as<rt::Collection>(), QString(), QString(), false,
                                            QString::number(++n), false, -1);
            }
        });
        rt::trapStep(strTitulo, [&] { lbl(0)->setText(existente(objGestor.get())->strListaOrdenacion()); });
        rt::trapStep(strTitulo, [&] {
            const bool booHayFilas = existente(objGestor.get())->colDeclaraciones->count() > 0;
            cmd(1)->setEnabled(booHayFilas);
            lbl(1)->setEnabled(booHayFilas);
            cmd(2)->setEnabled(booHayFilas);
            lbl(2)->setEnabled(booHayFilas);
            if (objGestor->booHabilitarFormaPago) {
                cmd(3)->setEnabled(booHayFilas);
                lbl(3)->setEnabled(booHayFilas);
            }
        });
    }
    booCargando = false;
}

void F_SELECCION::cboSeleccion_Click(int p_intIndice)
{
    if (booCargando)
        return;
    sinMensaje([&] {
        gestor()->colCombos->item(p_intIndice + 1).as<clsComboConsulta>()->lngValorSeleccionado(
            cboSeleccion(p_intIndice)->currentIndex());
        CargarLista();
    });
}

void F_SELECCION::cmd_Click(int p_intIndice)
{
    rt::trapStep(TituloCmd, [&] {
        colSeleccionados->clear();
        objListView->booElementosSeleccionados(*colSeleccionados);
    });
    switch (p_intIndice) {
    case 0:
        Ordenar();
        break;
    case 1:
        Presentar(QStringLiteral("P"));
        break;
    case 2:
        Presentar(QStringLiteral("I"));
        break;
    case 3:
        CambiarFormaPago();
        break;
    case 4:
        if (m_Ventana)
            m_Ventana->close();
        break;
    default:
        break;
    }
}

void F_SELECCION::Ordenar()
{
    rt::trapStep(TituloCmd, [&] {
        auto frmOrden = std::make_shared<F_ORDEN>();
        frmOrden->objGesPresentacion = gestor();
        frmOrden->Show(m_Ventana.data());
        if (frmOrden->booDatosModificados)
            CargarLista();
    });
}

void F_SELECCION::CambiarFormaPago()
{
    std::shared_ptr<clsGesPresentacion> objGestor;
    rt::CollectionPtr colFila;
    int lngPosicion = 0;
    const bool booElegida = rt::trap(TituloCmd, false, [&] {
        objGestor = gestor();
        if (objGestor->colDeclaraciones->count() == 0 || colSeleccionados->count() == 0)
            return false;
        if (colSeleccionados->count() >= 2) {
            rt::MsgBox(objGestor->objGestorMensajes->strMensaje(QStringLiteral("M_FP_SELUNA")), rt::vbInformation,
                       objGestor->strIdioma == QStringLiteral("C") ? QStringLiteral("Cambiar Forma de Pago")
                                                                    : QStringLiteral("Aldatu Ordainera"));
            return false;
        }
        lngPosicion = colSeleccionados->item(1).toLong();
        colFila = filaDeclaracion(lngPosicion);
        if (!objGestor->objPresentacion) {
            rt::MsgBox(SinObjetoPresentacion, rt::vbInformation, strCaption());
            return false;
        }
        return true;
    });
    if (!booElegida)
        return;
    // An error raised by the bridge still reloads the list, as a change that went through.
    const bool booCambiada =
        rt::trap(TituloCmd, true, [&] { return objGestor->objPresentacion->booModificarFormaPago(objGestor, colFila); });
    if (booCambiada) {
        CargarLista();
        objListView->SeleccionarFila(lngPosicion);
    }
}

void F_SELECCION::Presentar(const QString& p_strTipo)
{
    std::shared_ptr<clsGesPresentacion> objGestor;
    const bool booHayFilas = rt::trap(TituloCmd, false, [&] {
        objGestor = gestor();
        return objGestor->colDeclaraciones->count() > 0;
    });
    if (!booHayFilas)
        return;
    bool booFallo = false;
    auto paso = [&](auto&& p_Paso) {
        if (!booFallo && !rt::trapStep(TituloCmd, p_Paso))
            booFallo = true;
    };
    auto colFilas = rt::Collection::create();
    paso([&] {
        for (const rt::Variant& posicion : *colSeleccionados)
            colFilas->add(filaDeclaracion(posicion.toLong()));
    });
    // A missing bridge is told even after a failing step: that skips only the job's calls.
    if (!objGestor->objPresentacion) {
        rt::MsgBox(SinObjetoPresentacion, rt::vbInformation, strCaption());
        booFallo = true;
    }
    booEnProceso = true;
    auto colEstado = rt::Collection::create();
    ZRG_BAS::GuardarEstadoControles(m_Ventana.data(), colEstado, true);
    paso([&] {
        auto colErrores = rt::Collection::create();
        if (!objGestor->objPresentacion->booValidarSeleccion(colFilas, p_strTipo, colErrores)) {
            booFallo = true;
            rt::MsgBox(colErrores->item(1).toString(), rt::vbInformation, strCaption());
        }
    });
    if (!booFallo) {
        bool booRefrescar = false;
        if (!rt::trap(TituloCmd, false, [&] {
                return objGestor->objPresentacion->booRealizarPresentacion(colFilas, p_strTipo, booRefrescar,
                                                                            objGestor);
            }))
            booFallo = true;
        if (booRefrescar) {
            RecargarCombos();
            CargarLista();
        }
    }
    if (p_strTipo == QStringLiteral("I"))
        paso([&] { objGestor->booMostrarConexionZerbinet(); });
    ZRG_BAS::RecuperarEstadoControles(m_Ventana.data(), colEstado);
    booEnProceso = false;
}

void F_SELECCION::RecargarCombos()
{
    booCargando = true;
    rt::trapStep(QString(), [&] {
        int i = 0;
        for (const rt::Variant& valor : *gestor()->colCombos) {
            const auto objCombo = valor.as<clsComboConsulta>();
            objCombo->CargarValores();
            objCombo->CargarComboBox(cboSeleccion(i++));
        }
    });
    booCargando = false;
}

void F_SELECCION::cmdSelAll_Click()
{
    sinMensaje([&] { objListView->SeleccionarTodos(); });
}

void F_SELECCION::cmdImprimirLista_Click()
{
    sinMensaje([&] { ImprimirLista(); });
}

bool F_SELECCION::Form_Unload()
{
    if (booEnProceso)
        return false;
    sinMensaje([&] {
        QString strFichero;
        objListView->GuardarConfiguracion(strFichero);
    });
    booActivo = false;
    return true;
}

void F_SELECCION::Form_Resize()
{
    sinMensaje([&] {
        if (m_booCargada)
            objManejadorControles->Resize(m_Ventana.data());
    });
}

QString F_SELECCION::strCabeceraListado()
{
    QString strCabecera;
    const bool booBien = rt::trapStep(QString(), [&] {
        for (const rt::Variant& valor : *gestor()->colCampos) {
            const auto objCampo = valor.as<clsCampoConsulta>();
            if (objCampo->booVisible)
                strCabecera += QLatin1Char(' ') + objCampo->strValorFormateado(objCampo->strTitulo);
        }
    });
    return booBien ? strCabecera : QString();
}

QString F_SELECCION::strLineaListado(const rt::CollectionPtr& p_colFila)
{
    bool booFallo = false;
    QString strLinea;
    std::shared_ptr<clsGesPresentacion> objGestor;
    if (!rt::trapStep(QString(), [&] { objGestor = gestor(); }))
        return {};
    for (const rt::Variant& valor : *objGestor->colCampos) {
        // Each column without its field in the row shows its own box.
        rt::trap(QString(), false, [&] {
            const auto objCampo = valor.as<clsCampoConsulta>();
            if (objCampo->booVisible) {
                strLinea += QLatin1Char(' ') +
                            objCampo->strValorFormateado(existente(p_colFila.get())->item(objCampo->strCampoTabla()).toString());
            }
            return true;
        }, rt::vbInformation, &booFallo);
    }
    return booFallo ? QString() : strLinea;
}

void F_SELECCION::ImprimirLista()
{
    rt::trapStep(QStringLiteral("Imprimir Lista"), [&] {
        const QString H = rt::Space(5) + strCabeceraListado() + rt::Space(5);
        const QString R = rt::String(H.size(), QLatin1Char('-'));
        if (printer::installedPrinters().isEmpty())
            return;
        rt::ScopedHourglass reloj;
        const auto objGestor = gestor();
        printer::Printer& impresora = printer::currentPrinter();
        impresora.setFontName(QStringLiteral("Courier New"));
        impresora.setFontSize(8);
        impresora.setOrientation(printer::Landscape);
        const QString strMargen = rt::Space(5);
        impresora.printLine(R);
        impresora.printLine(strMargen + objGestor->objGestorMensajes->strMensaje(QStringLiteral("M_IMPRESO_TITULO")));
        impresora.printLine(R);
        impresora.printLine(H);
        impresora.printLine(R);
        impresora.printLine(QString());
        for (const rt::Variant& valor : *objGestor->colDeclaraciones)
            impresora.printLine(strMargen + strLineaListado(valor.as<rt::Collection>()));
        impresora.printLine(QString());
        impresora.printLine(R);
        impresora.printLine(strMargen + objGestor->objGestorMensajes->strMensaje(QStringLiteral("M_IMPRESO_NUMERO")) +
                            QStringLiteral(": ") + QString::number(objGestor->colDeclaraciones->count()));
        impresora.printLine(R);
        impresora.endDoc();
    });
}
