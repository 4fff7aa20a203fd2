/*
 * Shows and edits one withholding declaration: a grid of numbered boxes under a read-only header,
 * with totals and the amount due below. The first show runs Form_Load, which completes the period
 * texts in Datos and writes everything to the screen, so the caller must set Datos beforehand.
 * When a box loses the focus after a change, the screen is read into a new collection, calculated
 * and written back. The buttons read and calculate in the same way, then validate, and only then
 * store the declaration or hand it to the filing bridge. The screen, object and list managers are
 * globals that must exist by the time the window is shown.
 */
#include "F_DECLARACION110.h"

#include "B_Utilidades_Comun_Ventanas.h"
#include "BandaTitulo.h"
#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "IPresentacionDeclaracion.h"
#include "KeyPreview.h"
#include "RALVO_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsManejadorControles.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;
using namespace RALVO_MAIN;

namespace {

// These two names are the keys of the parts inside Datos and also the object names given to the
// screen manager, so both uses must stay the same.
const QString DEC110 = QStringLiteral("DEC110");
const QString DECLARANTE = QStringLiteral("DECLARANTE");
// The values are the indexes into cmd. The captions of IMPRIMIR and INTERNET are found from them
// as well: Lbl[29 + 2] is label 31 and Lbl[29 + 3] is label 32.
enum Boton { ACEPTAR = 0, CANCELAR = 1, IMPRIMIR = 2, INTERNET = 3 };

// The rows of boxes, top to bottom: the concept label and the boxes of recipients,
// amounts paid and amounts withheld. Boxes 50 to 52 stand between rows 7 and 9.
struct Fila {
    // Index into Lbl, not a position. The row of boxes 50 to 52 uses 33 because 24 to 32 are taken
    // by the totals, the result and other captions.
    int intConcepto;
    const char* strConcepto;
    // In these rows one number is the printed box number, the index into LblNum and the index into
    // txt. That no longer holds below the totals, where box 37 is txt 34 and box 38 is txt 35.
    int intCasillas[3];
};
constexpr Fila FILAS[12] = {
    {13, "Rendimiento de trabajo_", {1, 12, 23}},
    {14, "Retribuciones de consejeros_", {2, 13, 24}},
    {15, "Retribuciones de consejeros V.O._", {3, 14, 25}},
    {16, "Trabajos de temporada_", {4, 15, 26}},
    {17, "Prestaciones por desempleo_", {5, 16, 27}},
    {18, "Pensiones y haberes pasivos_", {6, 17, 28}},
    {19, "Actividades artísticas, profesionales,..._", {7, 18, 29}},
    {33, "Rendimientos de actividades económicas en est..._", {50, 51, 52}},
    {20, "Actividades agricolas, ganaderas y forestales..._", {8, 19, 30}},
    {21, "Retribuciones en especie_", {9, 20, 31}},
    {22, "Premios_", {10, 21, 32}},
    {23, "Otros rendimientos_", {11, 22, 33}},
};
// Columns (twips): the box number's label, then the box; an amount box shows 11 whole
// digits with their sign, separators and decimals, a count box 8 digits.
constexpr int COL_NUMERO[3] = {3945, 5205, 7095};
// The columns are packed closely: a number label is 330 wide, so the first ends at 3945 + 330 =
// 4275, 30 before its box. That box ends at 4305 + 840 = 5145, 60 before the next number. The last
// one ends at 7455 + 1470 = 8925, inside the frame's 9015.
constexpr int COL_CAJA[3] = {4305, 5565, 7455};
constexpr int ANCHO_CAJA[3] = {840, 1470, 1470};
// The concept labels fill the row up to the first box number.
constexpr int ANCHO_CONCEPTO = COL_NUMERO[0] - 45 - 120;
constexpr int ARRIBA_FILAS = 1230;
// With a height of 240 this leaves 15 twips between rows. The twelfth row starts at 1230 + 11 *
// 255 = 4035, the totals at 4335 and the result at 5100, ending at 5340 in a frame 5370 high.
// Another row would need a taller frame.
constexpr int PASO_FILA = 255;
constexpr int ALTO_FILA = 240;
const QColor AMARILLO_PALIDO(255, 255, 192);

F_DECLARACION110::CreadorPresentacion& Creador()
{
    // A local static is built on first use, so the creator can be set from any start-up code
    // whatever the order of static initialisation. It stays empty until setCreadorPresentacion is
    // called.
    static F_DECLARACION110::CreadorPresentacion creador;
    return creador;
}

std::shared_ptr<clsInterfazPantalla> Interfaz(const QString& p_strNombre)
{
    // A missing manager becomes an rt error, which the callers' trapped steps can handle, instead
    // of a null dereference. Objetos and Lista follow the same rule.
    if (!gobjGestorPantallas)
        rt::raise(rt::err::ObjectNotSet);
    return gobjGestorPantallas->Interfaces->item(p_strNombre).as<clsInterfazPantalla>();
}

const clsgestorObjetos& Objetos()
{
    if (!gobjGestorObjetos)
        rt::raise(rt::err::ObjectNotSet);
    return *gobjGestorObjetos;
}

rt::CollectionPtr Lista(const QString& p_strNombre)
{
    if (!gcolListas)
        rt::raise(rt::err::ObjectNotSet);
    return gcolListas->item(p_strNombre).as<rt::Collection>();
}

QString strCampo(const rt::Variant& p_Elemento, const QString& p_strCampo)
{
    // A list element is itself a collection, with its fields stored by name.
    return rt::CStr(p_Elemento.as<rt::Collection>()->item(p_strCampo));
}

QString strDescripcion(const QString& p_strIdioma)
{
    // Any language other than "C" takes the DES_EUS text.
    return p_strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS");
}

template <class F>
void SinErrores(F&& p_Paso)
{
    // Drops every exception, whatever its type. It suits work that can simply be tried again
    // later, such as the recalculation on leaving a box.
    try {
        std::forward<F>(p_Paso)();
    } catch (...) {
    }
}

}  // namespace

F_DECLARACION110::F_DECLARACION110(QWidget* p_Padre) : QWidget(p_Padre)
{
    Nombrar(this, strNombre);
    setWindowTitle(QStringLiteral("Declaración_"));
    resize(rectTwips(0, 0, 9375, 6480).size());
    CrearControles();
    // Enter (13) is handed to EnviarTecla_Tab, so it moves through the boxes as Tab does instead
    // of acting on the window.
    forms::KeyPreview::install(this, [](std::int16_t& p_intTecla) {
        if (p_intTecla == 13)
            B_Utilidades_Comun::EnviarTecla_Tab(p_intTecla);
    });
}

F_DECLARACION110::~F_DECLARACION110() { lngContador = 0; }

// To be called before a window is created, since the constructor looks at the creator when it
// decides whether the print and Internet buttons start disabled.
void F_DECLARACION110::setCreadorPresentacion(CreadorPresentacion p_Creador) { Creador() = std::move(p_Creador); }

QLabel* F_DECLARACION110::Etiqueta(QWidget* p_Padre, int p_intIndice, const QString& p_strCaption, int p_intIzquierda,
                                   int p_intArriba, int p_intAncho, int p_intAlto)
{
    // The label is also filed in Lbl under its index. Reusing an index would replace the earlier
    // pointer, and code that reaches that label through Lbl would then act on the wrong one.
    auto* etiqueta = new QLabel(p_strCaption, p_Padre);
    Nombrar(etiqueta, QStringLiteral("Lbl"), p_intIndice);
    etiqueta->setGeometry(rectTwips(p_intIzquierda, p_intArriba, p_intAncho, p_intAlto));
    Lbl[p_intIndice] = etiqueta;
    return etiqueta;
}

void F_DECLARACION110::Numero(QWidget* p_Padre, int p_intCasilla, int p_intIzquierda, int p_intArriba)
{
    // Numbers are padded to two digits: box 7 reads "07".
    auto* numero = new QLabel(QStringLiteral("%1").arg(p_intCasilla, 2, 10, QLatin1Char('0')), p_Padre);
    Nombrar(numero, QStringLiteral("LblNum"), p_intCasilla);
    numero->setGeometry(rectTwips(p_intIzquierda, p_intArriba, 330, ALTO_FILA));
    numero->setFrameShape(QFrame::Box);
    numero->setAlignment(Qt::AlignCenter);
    QFont pequena = numero->font();
    pequena.setPointSizeF(7);
    numero->setFont(pequena);
    LblNum[p_intCasilla] = numero;
}

void F_DECLARACION110::Caja(QWidget* p_Padre, int p_intIndice, int p_intIzquierda, int p_intArriba, int p_intAncho)
{
    auto* caja = new ctlTextBox(p_Padre);
    Nombrar(caja, QStringLiteral("txt"), p_intIndice);
    caja->setGeometry(rectTwips(p_intIzquierda, p_intArriba, p_intAncho, ALTO_FILA));
    // The two signals work as a pair: Change marks the screen as edited, and LostFocus
    // recalculates only if that mark is set.
    connect(caja, &ctlTextBox::Change, this, [this, p_intIndice] { txt_Change(p_intIndice); });
    connect(caja, &ctlTextBox::LostFocus, this, [this, p_intIndice] { txt_LostFocus(p_intIndice); });
    txt[p_intIndice] = caja;
}

void F_DECLARACION110::CrearControles()
{
    fra[0] = new QGroupBox(this);
    Nombrar(fra[0], QStringLiteral("fra"), 0);
    fra[0]->setGeometry(rectTwips(60, 0, 9255, 6420));
    fra[0]->setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    BandaTitulo::Crear(fra[0], 9135, QStringLiteral("Declaración_"), imgEscudo, lblTitulo[0]);

    Frame1 = new QGroupBox(fra[0]);
    Nombrar(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(rectTwips(120, 510, 9015, 5370));

    // The header: read-only fields on pale yellow, each beside its caption.
    Etiqueta(Frame1, 0, QStringLiteral("Declarante_"), 120, 180, 1170, 255);
    Etiqueta(Frame1, 1, QString(), 1320, 180, 1200, 255);
    Etiqueta(Frame1, 2, QString(), 2580, 180, 6315, 255);
    Etiqueta(Frame1, 3, QStringLiteral("Periodo_"), 120, 510, 1170, 255);
    Etiqueta(Frame1, 4, QString(), 1320, 510, 2340, 255);
    Etiqueta(Frame1, 5, QStringLiteral("Fecha de inicio:_"), 3780, 510, 1440, 255)->setAlignment(Qt::AlignRight |
                                                                                                Qt::AlignVCenter);
    Etiqueta(Frame1, 6, QString(), 5280, 510, 1140, 255);
    Etiqueta(Frame1, 7, QStringLiteral("Fecha de fin:_"), 6480, 510, 1200, 255)->setAlignment(Qt::AlignRight |
                                                                                            Qt::AlignVCenter);
    Etiqueta(Frame1, 8, QString(), 7740, 510, 1155, 255);
    for (int i : {1, 2, 4, 6, 8}) {
        QLabel* campo = Lbl[i];
        campo->setAutoFillBackground(true);
        campo->setFrameShape(QFrame::Box);
        QPalette paleta = campo->palette();
        paleta.setColor(QPalette::Window, AMARILLO_PALIDO);
        // Disabled like a box, still legible as the field it is.
        paleta.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
        campo->setPalette(paleta);
    }

    // Column headings over the concept heading, then one row per kind of income.
    Etiqueta(Frame1, 9, QStringLiteral("Concepto_"), 120, 900, ANCHO_CONCEPTO, 255)->setAlignment(Qt::AlignCenter);
    const char* cabeceras[3] = {"Nº Contribuyentes_", "Cantidades Abonadas_", "Retenciones_"};
    for (int c = 0; c < 3; ++c) {
        // A heading spans the number label and the box under it: the first is 4305 + 840 - 3945 =
        // 1200 wide.
        QLabel* cabecera = Etiqueta(Frame1, 10 + c, QString::fromUtf8(cabeceras[c]), COL_NUMERO[c], 780,
                                    COL_CAJA[c] + ANCHO_CAJA[c] - COL_NUMERO[c], 420);
        cabecera->setAlignment(Qt::AlignCenter);
        cabecera->setWordWrap(true);
    }
    for (int f = 0; f < 12; ++f) {
        // The position comes from the place in FILAS, not from the box numbers: boxes 50 to 52 are
        // at index 7, so at 1230 + 7 * 255 = 3015.
        const int arriba = ARRIBA_FILAS + f * PASO_FILA;
        Etiqueta(Frame1, FILAS[f].intConcepto, QString::fromUtf8(FILAS[f].strConcepto), 120, arriba, ANCHO_CONCEPTO,
                 ALTO_FILA);
        for (int c = 0; c < 3; ++c) {
            Numero(Frame1, FILAS[f].intCasillas[c], COL_NUMERO[c], arriba);
            Caja(Frame1, FILAS[f].intCasillas[c], COL_CAJA[c], arriba, ANCHO_CAJA[c]);
        }
    }
    // Totals, surcharge, box 38 and the result.
    const int arribaTotales = ARRIBA_FILAS + 12 * PASO_FILA + 45;
    Etiqueta(Frame1, 28, QStringLiteral("Totales_"), 120, arribaTotales, ANCHO_CONCEPTO, ALTO_FILA);
    for (int c = 0; c < 3; ++c) {
        // Boxes 34 to 36 are totals and cannot be typed in, so they are labels (Lbl 24 to 26) with
        // no entry in txt. This is what leaves indexes 34 and 35 of txt free for the surcharge and
        // box 38.
        Numero(Frame1, 34 + c, COL_NUMERO[c], arribaTotales);
        QLabel* total = Etiqueta(Frame1, 24 + c, QStringLiteral("0"), COL_CAJA[c], arribaTotales, ANCHO_CAJA[c],
                                 ALTO_FILA);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setFrameShape(QFrame::Panel);
        total->setFrameShadow(QFrame::Sunken);
    }
    const int arribaRecargo = arribaTotales + PASO_FILA;
    // The surcharge and the result have their captions beside their boxes.
    const int izquierdaCaption = COL_NUMERO[0];
    // 7095 - 60 - 3945 = 3090, so the captions end 60 twips before the number label of the third
    // column.
    const int anchoCaption = COL_NUMERO[2] - 60 - izquierdaCaption;
    Etiqueta(Frame1, 29, QStringLiteral("Recargo_"), izquierdaCaption, arribaRecargo, anchoCaption, ALTO_FILA)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Numero(Frame1, 37, COL_NUMERO[2], arribaRecargo);
    Caja(Frame1, 34, COL_CAJA[2], arribaRecargo, ANCHO_CAJA[2]);
    Numero(Frame1, 38, COL_NUMERO[2], arribaRecargo + PASO_FILA);
    Caja(Frame1, 35, COL_CAJA[2], arribaRecargo + PASO_FILA, ANCHO_CAJA[2]);
    const int arribaDeuda = arribaRecargo + 2 * PASO_FILA;
    Etiqueta(Frame1, 30, QStringLiteral("Deuda a ingresar_"), izquierdaCaption, arribaDeuda, anchoCaption, ALTO_FILA)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Numero(Frame1, 39, COL_NUMERO[2], arribaDeuda);
    // The result, box 39, is a calculated label like the totals.
    QLabel* deuda = Etiqueta(Frame1, 27, QStringLiteral("0"), COL_CAJA[2], arribaDeuda, ANCHO_CAJA[2], ALTO_FILA);
    deuda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deuda->setFrameShape(QFrame::Panel);
    deuda->setFrameShadow(QFrame::Sunken);
    QFont negrita = deuda->font();
    negrita.setBold(true);
    deuda->setFont(negrita);

    chk[0] = new QCheckBox(QStringLiteral("Complementaria"), Frame1);
    Nombrar(chk[0], QStringLiteral("chk"), 0);
    chk[0]->setGeometry(rectTwips(120, arribaDeuda, 2400, ALTO_FILA));

    // Below the frame: print and Internet at the left, store and close at the right.
    const int arribaBotones = 5955;
    const char* botones[4] = {"&Aceptar_", "&Cancelar_", "", ""};
    for (int i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(botones[i]), fra[0]);
        Nombrar(cmd[i], QStringLiteral("cmd"), i);
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(cmd[CANCELAR]);
    cmd[ACEPTAR]->setGeometry(rectTwips(6540, arribaBotones, 1215, 375));
    cmd[CANCELAR]->setGeometry(rectTwips(7860, arribaBotones, 1215, 375));
    cmd[IMPRIMIR]->setGeometry(rectTwips(120, arribaBotones, 375, 375));
    cmd[IMPRIMIR]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmd[INTERNET]->setGeometry(rectTwips(1920, arribaBotones, 375, 375));
    cmd[INTERNET]->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    Etiqueta(fra[0], 31, QStringLiteral("Imprimir_"), 540, arribaBotones + 60, 1320, 255);
    Etiqueta(fra[0], 32, QStringLiteral("Internet_"), 2340, arribaBotones + 60, 1320, 255);
    // Until the program has its filing bridge, neither button can be pressed.
    if (!Creador())
        for (int i : {IMPRIMIR, INTERNET}) {
            cmd[i]->setEnabled(false);
            Lbl[29 + i]->setEnabled(false);
        }

    mnuVacio = new QMenu(this);
    Nombrar(mnuVacio, QStringLiteral("mnuVacio"));
}

rt::CollectionPtr F_DECLARACION110::Declaracion() const { return Datos->item(DEC110).as<rt::Collection>(); }

void F_DECLARACION110::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    if (m_booCargado)
        return;
    // Set before loading, so a further show event, even one arriving during Form_Load, does not
    // load again and overwrite what the user has typed.
    m_booCargado = true;
    Form_Load();
    // Inside an MDI area the focus is placed again each time this subwindow becomes the active
    // one.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* p_Activa) {
                if (p_Activa == sub)
                    Form_Activate();
            });
    // The first focusing waits until control is back in the event loop, when the show has
    // finished. With this as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void F_DECLARACION110::closeEvent(QCloseEvent* p_Evento)
{
    booActivo = false;
    QWidget::closeEvent(p_Evento);
}

void F_DECLARACION110::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    // The frame is centred and then raised by the height of one button. Qt holds back the resize
    // event of a hidden widget until it is shown, so the resize in the constructor does not arrive
    // here before fra[0] exists.
    rt::trapStep(QStringLiteral("Form_Resize"), [&] {
        fra[0]->move((width() - fra[0]->width()) / 2, (height() - fra[0]->height()) / 2 - cmd[0]->height());
    });
}

void F_DECLARACION110::Form_Load()
{
    // The steps are trapped one by one, so a failure in one does not keep the next from running.
    // Their order matters: the screen and its interface are initialised first, then the period and
    // dates are put into Datos, and MEM_PAN comes last because it shows what the others prepared.
    const QString titulo = QStringLiteral("Carga de Pantalla");
    booActivo = true;
    rt::trapStep(titulo, [&] {
        const auto definicion = gobjGestorPantallas->Definiciones->item(strNombre).as<clsDefinicionPantalla>();
        if (!definicion)
            rt::raise(rt::err::ObjectNotSet);
        definicion->booInicializarPantalla(this, strIdioma, false);
    });
    rt::trapStep(titulo, [&] { gobjGestorPantallas->InicializarInterfaz(this, gobjGestorObjetos, strNombre, strIdioma); });
    rt::trapStep(titulo, [&] {
        const std::pair<QString, QString> campos[5] = {{DECLARANTE, QStringLiteral("NIF")},
                                                       {DEC110, QStringLiteral("DES_PERIODO")},
                                                       {DEC110, QStringLiteral("FEC_INI")},
                                                       {DEC110, QStringLiteral("FEC_FIN")},
                                                       {DECLARANTE, QStringLiteral("NOMBRE")}};
        for (const auto& [objeto, propiedad] : campos)
            gobjGestorPantallas->DesHabilitar(objeto, propiedad, this, strNombre);
    });
    rt::trapStep(titulo, [&] {
        // CODIGOS and PERIODOS are parallel lists counted from 1: the period's code is looked for
        // in DES_CAS of the first, and the description is taken from the same position of the
        // second. If the code is the third in CODIGOS, the text is that of the third element of
        // PERIODOS. With no match the description is left empty.
        const QString strPeriodo = rt::Trim(rt::CStr(Declaracion()->item(QStringLiteral("PERIODO"))));
        const auto codigos = Lista(QStringLiteral("CODIGOS"));
        const auto periodos = Lista(QStringLiteral("PERIODOS"));
        QString strDesPeriodo;
        for (int i = 1; i <= codigos->count(); ++i)
            if (rt::Trim(strCampo(codigos->item(i), QStringLiteral("DES_CAS"))) == strPeriodo) {
                strDesPeriodo = strCampo(periodos->item(i), strDescripcion(strIdioma));
                break;
            }
        Objetos().AsignarValor(DEC110, QStringLiteral("DES_PERIODO"), strDesPeriodo, Declaracion());
    });
    ActualizarFechas();
    MEM_PAN(Datos);
}

void F_DECLARACION110::ActualizarFechas()
{
    // In INI_PER and FIN_PER the description fields carry parts of a date: DES_CAS is the day and
    // DES_EUS the month. For year 2005, a start element with month "4" gives "1/4/2005", the day
    // being fixed at 1, and an end element with "30" and "6" gives "30/6/2005". A period found in
    // neither list gives empty dates.
    rt::trapStep(QStringLiteral("Actualizar Fechas"), [&] {
        const auto declaracion = Declaracion();
        const QString strEjercicio = QString::number(rt::CLng(declaracion->item(QStringLiteral("EJERCICIO"))));
        const QString strPeriodo = rt::CStr(declaracion->item(QStringLiteral("PERIODO")));
        auto fecha = [&](const QString& p_strLista, bool p_booInicio) {
            for (const rt::Variant& elemento : *Lista(p_strLista))
                if (strCampo(elemento, QStringLiteral("CODIGO")) == strPeriodo)
                    return (p_booInicio ? QStringLiteral("1") : strCampo(elemento, QStringLiteral("DES_CAS"))) +
                           QLatin1Char('/') + strCampo(elemento, QStringLiteral("DES_EUS")) + QLatin1Char('/') +
                           strEjercicio;
            return QString();
        };
        Objetos().AsignarValor(DEC110, QStringLiteral("FEC_INI"), fecha(QStringLiteral("INI_PER"), true), declaracion);
        Objetos().AsignarValor(DEC110, QStringLiteral("FEC_FIN"), fecha(QStringLiteral("FIN_PER"), false), declaracion);
    });
}

void F_DECLARACION110::Form_Activate()
{
    // Called from a timer and from a signal, so an rt error is reported here and does not escape
    // into Qt's event loop.
    try {
        if (!gobjGestorPantallas)
            rt::raise(rt::err::ObjectNotSet);
        gobjGestorPantallas->Enfocar(DEC110, QStringLiteral("PARTIDA01"), this, strNombre);
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + rt::vbCrLf + QStringLiteral("en F_DECLARACION110.Form_Activate.") + rt::vbCrLf,
                   rt::vbOKOnly, QStringLiteral("Error"));
    }
}

rt::CollectionPtr F_DECLARACION110::PAN_MEM()
{
    // Reads the screen into a new collection and leaves Datos as it was. Each step is trapped
    // separately, so the later ones still run after a failure, and a collection is returned in
    // every case.
    auto paso = [](auto&& p_Paso) { rt::trapStep(QStringLiteral("PAN->MEM"), p_Paso); };
    auto datos = rt::Collection::create();
    auto declaracion = rt::Collection::create();
    paso([&] { datos->add(Datos->item(DECLARANTE), DECLARANTE); });
    // The new declaration must be in datos before booPAN_MEM runs, because that call is given only
    // the outer collection.
    paso([&] {
        objDeclaracion.booNueva(declaracion);
        datos->add(declaracion, DEC110);
    });
    paso([&] { Interfaz(strNombre)->booPAN_MEM(this, datos, gobjGestorObjetos, strIdioma); });
    paso([&] { Objetos().AsignarValor(DEC110, QStringLiteral("IDIOMA"), strIdioma, declaracion); });
    paso([&] {
        // The period is found again from its description on screen.
        const QString strDesPeriodo = rt::Trim(rt::CStr(Declaracion()->item(QStringLiteral("DES_PERIODO"))));
        const auto periodos = Lista(QStringLiteral("PERIODOS"));
        const auto codigos = Lista(QStringLiteral("CODIGOS"));
        QString strPeriodo;
        for (int i = 1; i <= periodos->count(); ++i)
            if (rt::Trim(strCampo(periodos->item(i), strDescripcion(strIdioma))) == strDesPeriodo) {
                strPeriodo = strCampo(codigos->item(i), QStringLiteral("DES_CAS"));
                break;
            }
        Objetos().AsignarValor(DEC110, QStringLiteral("PERIODO"), strPeriodo, declaracion);
    });
    paso([&] {
        // The year is carried over from Datos, as the period's description is.
        Objetos().AsignarValor(DEC110, QStringLiteral("EJERCICIO"), Declaracion()->item(QStringLiteral("EJERCICIO")),
                               declaracion);
    });
    paso([&] { Objetos().AsignarValor(DEC110, QStringLiteral("CONTADOR"), lngContador, declaracion); });
    return datos;
}

void F_DECLARACION110::MEM_PAN(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("MEM->PAN"),
                 [&] { Interfaz(strNombre)->booMEM_PAN(this, p_Datos, gobjGestorObjetos, strIdioma); });
    // Cleared after the writing, so that changes signalled while the boxes are being filled do not
    // count as edits by the user.
    m_booCambiado = false;
}

void F_DECLARACION110::Calcular(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("Calcular"), [&] {
        // Works on the DEC110 part in place: callers go on to use the same collection, now holding
        // the calculated values.
        auto objCalculo = std::make_unique<clsDeclaracion>();
        objCalculo->Calcular(p_Datos->item(DEC110).as<rt::Collection>());
    });
}

void F_DECLARACION110::txt_Change(int) { m_booCambiado = true; }

// Box 17 is read as typed: the value that the calculation takes is the value entered.
void F_DECLARACION110::txt_LostFocus(int)
{
    SinErrores([&] {
        // Passing through the boxes without typing does no work. After an edit the whole
        // declaration is recalculated, so the totals and the result follow every changed box.
        // Nothing is stored in Datos or in the database here.
        if (!m_booCambiado)
            return;
        const auto datos = PAN_MEM();
        Calcular(datos);
        MEM_PAN(datos);
    });
}

void F_DECLARACION110::cmd_Click(int p_intIndice)
{
    booAceptado = false;
    // Events still waiting are handled before the screen is read.
    QCoreApplication::processEvents();
    if (p_intIndice > INTERNET || p_intIndice < 0)
        return;
    // Handled before anything is read or validated, so the window can be left whatever the boxes
    // contain.
    if (p_intIndice == CANCELAR) {
        rt::trapStep(QStringLiteral("Acción"), [&] { Descargar(); });
        return;
    }
    // A step that fails ends the click: nothing further is stored or printed.
    auto paso = [](auto&& p_Paso) { return rt::trapStep(QStringLiteral("Acción"), p_Paso); };
    rt::CollectionPtr datos;
    if (!paso([&] { datos = PAN_MEM(); }) || !paso([&] { Calcular(datos); }))
        return;
    bool booValida = false;
    // Two outcomes are told apart: the step may fail, or it may run and find the declaration
    // invalid. Either one ends the click. In the second case the focus goes to the property that
    // booValidar names, if it names one.
    if (!paso([&] {
            QString strPropiedad;
            booValida = objDeclaracion.booValidar(datos, strPropiedad, strIdioma);
            if (!booValida && !rt::Trim(strPropiedad).isEmpty())
                gobjGestorPantallas->Enfocar(DEC110, strPropiedad, this, strNombre);
        }) ||
        !booValida)
        return;
    if (p_intIndice == ACEPTAR) {
        bool booGrabada = false;
        if (!paso([&] {
                // DatosGrabados is replaced only once the declaration has been stored, so it does
                // not hold values that were refused.
                booGrabada = objDeclaracion.booMEM_BAS(datos, booAlta, strIdioma);
                if (booGrabada)
                    DatosGrabados = datos;
            }) ||
            !booGrabada)
            return;
    } else {
        bool booPresentada = false;
        if (!paso([&] {
                // Printing passes "P" and Internet "I". This branch works on the values just read
                // and does not call booMEM_BAS.
                booPresentada =
                    booPresentar(datos, p_intIndice == IMPRIMIR ? QStringLiteral("P") : QStringLiteral("I"));
            }) ||
            !booPresentada)
            return;
    }
    datos.reset();
    // Set before Descargar, so the result is already in place when the window closes. After
    // printing or filing the window stays open.
    booAceptado = true;
    if (p_intIndice == ACEPTAR)
        Descargar();
}

// The job runs on the values on screen, with every control of the window disabled
// meanwhile; the controls get back their own state whatever the job did.
bool F_DECLARACION110::booPresentar(const rt::CollectionPtr& p_Datos, const QString& p_strTipo)
{
    // Errors raised here end up in the trapped step of cmd_Click, which then stops. The creator is
    // checked as well as the object it returns, since either may be empty.
    if (!Creador())
        rt::raise(rt::err::ObjectNotSet);
    std::shared_ptr<IPresentacionDeclaracion> objPresentacion = Creador()();
    if (!objPresentacion)
        rt::raise(rt::err::ObjectNotSet);
    objPresentacion->strIdioma(strIdioma);
    auto colErrores = rt::Collection::create();
    if (!objPresentacion->booValidarSeleccion(p_Datos, p_strTipo, colErrores, true)) {
        // Only the first error collected is shown; with none in the list the message is empty.
        rt::MsgBox(colErrores->count() > 0 ? rt::CStr(colErrores->item(1)) : QString(), rt::vbInformation,
                   windowTitle());
        return false;
    }
    clsManejadorControles objControles;
    objControles.GuardarEstadoControles(this);
    objControles.DeshabilitarControles(this);
    // Trapped here and not left to the caller, so that the controls are restored even after an
    // error. The outcome of the job is not passed on: a true return means that the selection was
    // valid and the job was attempted.
    rt::trapStep(QStringLiteral("Acción"), [&] {
        bool booRefrescar = false;
        objPresentacion->booRealizarPresentacion(p_Datos, p_strTipo, booRefrescar, nullptr);
    });
    objControles.RecuperarEstadoControles(this);
    // The window takes the focus back only if the job did not report through booZerbinetMostrado,
    // so that it does not come in front in that case.
    if (!objPresentacion->booZerbinetMostrado()) {
        activateWindow();
        setFocus();
    }
    return true;
}

void F_DECLARACION110::Descargar()
{
    booActivo = false;
    // In an MDI area the subwindow is what must be closed; it passes the close on to this widget,
    // whose closeEvent runs in both cases.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
