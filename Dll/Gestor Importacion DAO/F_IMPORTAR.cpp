/*
 * Runs an import wizard of four steps, numbered 0 to 3: choice of the file, processing with
 * counters and a grid per entity, the question about existing records, and the messages.
 * CrearControles builds the fixed controls under a name and an index, by which the other methods
 * find them. cmd_Click moves m_intPaso, lets MostrarPaso bring the window into line with it, and
 * then starts the work of the new step. Data, texts and settings come from objGesImportacion,
 * which must be set before the window is shown for Form_Load to run.
 */
#include "F_IMPORTAR.h"

#include "AvanceDescarga.h"
#include "Control.h"
#include "DisenoTwips.h"
#include "F_AVANCE.h"
#include "F_MOSTRAR.h"
#include "FilePaths.h"
#include "FlexGrid.h"
#include "SpecialFolders.h"
#include "ZRG_BAS_Controles.h"
#include "ZRG_FIC.h"
#include "clsArbolErrores.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesImportacion.h"
#include "clsGesMSG.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFormat.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

using DisenoTwips::crear;

namespace {

// Steps count from 0, so there are four frames and loops over them run up to and including this
// value.
constexpr int UltimoPaso = 3;
// Index of the controls in the "Otros" row. Entity rows take 0, 1, 2 and so on, so the two kinds
// stay apart with up to 99 entities. The clean-up in CargarDatosImportar spares this index and 0.
constexpr int FilaOtros = 99;

// Names of the four counter labels of a row, in the same order as the left positions below. The
// two lists are walked with one index.
const QStringList Contadores{QStringLiteral("lblProcesados"), QStringLiteral("lblCorrectos"),
                             QStringLiteral("lblErroneos"), QStringLiteral("lblRechazados")};
const int IzquierdaContador[4] = {2940, 4620, 6270, 7920};

QFont Fuente(bool p_booNegrita = false, double p_dblTamano = 8)
{
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(p_dblTamano);
    fuente.setBold(p_booNegrita);
    return fuente;
}

// Stores a message code on the control and hands back the same pointer, so it can wrap the
// expression that creates the control.
template <class T>
T* conCodigo(T* p_Control, const QString& p_strCodigo)
{
    p_Control->setProperty(forms::TagProperty, p_strCodigo);
    return p_Control;
}

QLabel* etiquetaEn(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QRect& p_rect,
                   const QString& p_strTexto, const QFont& p_Fuente, Qt::Alignment p_Alineacion = Qt::AlignLeft)
{
    auto* lbl = crear<QLabel>(p_Padre, p_strNombre, p_intIndice, p_rect);
    lbl->setText(p_strTexto);
    lbl->setFont(p_Fuente);
    lbl->setAlignment(p_Alineacion | Qt::AlignTop);
    // Heights are in design units: a label 225 high stays on one line, while the 435 of the step
    // explanation wraps.
    lbl->setWordWrap(p_rect.height() > 300);
    return lbl;
}

// The filter of the file dialog in the toolkit's form: "description (pattern)" pairs.
QString strFiltroQt(const QString& p_strFiltro)
{
    const QStringList partes = p_strFiltro.split(u'|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patron = partes[i + 1];
        // As a plain wildcard, *.* asks for a dot in the name and would hide files without an
        // extension.
        if (patron == QLatin1String("*.*"))
            patron = QStringLiteral("*");
        filtros << partes[i] + QStringLiteral(" (") + patron + u')';
    }
    return filtros.join(QStringLiteral(";;"));
}

}  // namespace

F_IMPORTAR::F_IMPORTAR()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_strFicheroLog(ZRG_FIC::strComponerRuta(win::writableDir(win::programDir()), QStringLiteral("Importacion.Log")))
{
    setObjectName(QStringLiteral("F_IMPORTAR"));
    // Closing only hides the window. Whoever created it still owns it and destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CrearControles();
}

F_IMPORTAR::~F_IMPORTAR() = default;

// Needs no importer, so it can run from the constructor. The row 0 controls of step 1 double as
// the models from which CrearControl makes the rows of further entities, so changes to their font,
// width or columns reach those rows too.
void F_IMPORTAR::CrearControles()
{
    setFont(Fuente());
    setWindowTitle(QStringLiteral("Importación de Datos"));
    DisenoTwips::colocar(this, {0, 0, 10335, 7305});

    auto* fraFondoFijo = crear<QFrame>(this, QStringLiteral("fraFondoFijo"), -1, {0, 0, 10335, 855});
    fraFondoFijo->setAutoFillBackground(true);
    QPalette blanco = fraFondoFijo->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    fraFondoFijo->setPalette(blanco);
    lblMensajePasoTitulo = etiquetaEn(fraFondoFijo, QStringLiteral("lblMensajePasoTitulo"), -1, {120, 90, 7695, 225},
                                      {}, Fuente(true));
    lblMensajePasoExplicacion =
        etiquetaEn(fraFondoFijo, QStringLiteral("lblMensajePasoExplicacion"), -1, {720, 390, 7815, 435}, {}, Fuente());
    auto* imgPaso = crear<QLabel>(fraFondoFijo, QStringLiteral("imgPaso"), -1, {9420, 180, 480, 480});
    imgPaso->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));

    // Runs from -60 to 10995 in a window 10335 wide, so the left and right edges of the sunken box
    // fall outside the view.
    fraCentral = crear<QFrame>(this, QStringLiteral("fraCentral"), -1, {-60, 780, 11055, 5925});
    fraCentral->setFrameShape(QFrame::Box);
    fraCentral->setFrameShadow(QFrame::Sunken);
    // The frames lie on top of one another, and MostrarPaso makes one of them visible at a time.
    for (int i = 0; i <= UltimoPaso; ++i) {
        Fra[i] = crear<QFrame>(fraCentral, QStringLiteral("Fra"), i,
                               i == 3 ? QRect(90, 150, 10275, 5685) : QRect(90, 180, 10275, 5655));
        Fra[i]->setAutoFillBackground(true);
    }

    // Step 0: the data file, the format and the character set.
    conCodigo(etiquetaEn(Fra[0], QStringLiteral("lbl"), 0, {510, 1410, 8265, 225}, QStringLiteral("Fichero"),
                         Fuente(true)),
              QStringLiteral("M_FICH"));
    txt0 = crear<QLineEdit>(Fra[0], QStringLiteral("txt"), 0, {510, 1650, 8265, 345});
    txt0->installEventFilter(this);
    auto* cmdBuscar = conCodigo(crear<QPushButton>(Fra[0], QStringLiteral("cmdBuscar"), -1, {8880, 1590, 1035, 435}),
                                QStringLiteral("M_BUSCAR"));
    cmdBuscar->setAutoDefault(false);
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    conCodigo(etiquetaEn(Fra[0], QStringLiteral("lbl"), 1, {2040, 2700, 2985, 255}, QStringLiteral("Formato"),
                         Fuente(true)),
              QStringLiteral("M_FTO"));
    cboFormato = crear<QComboBox>(Fra[0], QStringLiteral("cboFormato"), -1, {4530, 2640, 2745, 315});
    conCodigo(etiquetaEn(Fra[0], QStringLiteral("lbl"), 2, {2040, 3150, 2985, 225}, QStringLiteral("Juego"),
                         Fuente(true)),
              QStringLiteral("M_JUEGO"));
    cboJuego = crear<QComboBox>(Fra[0], QStringLiteral("cboJuego"), -1, {4530, 3060, 2745, 315});
    // This signal also fires when the index is set from code, which is why cboJuego_Click checks
    // m_booCargando.
    connect(cboJuego, &QComboBox::currentIndexChanged, this, [this] { cboJuego_Click(); });

    // Step 1: the file and the counters panel.
    conCodigo(etiquetaEn(Fra[1], QStringLiteral("lbl"), 4, {210, 60, 1545, 225}, QStringLiteral("Fichero"),
                         Fuente(true)),
              QStringLiteral("M_FICHERO_DATOS"));
    lblFichero = etiquetaEn(Fra[1], QStringLiteral("lblFichero"), -1, {1800, 60, 6375, 225}, {}, Fuente());
    lblTama = etiquetaEn(Fra[1], QStringLiteral("lblTama"), -1, {1800, 270, 1965, 225}, {}, Fuente());
    lblProgreso = etiquetaEn(Fra[1], QStringLiteral("lblProgreso"), -1, {570, 330, 1275, 225}, QStringLiteral("0%"),
                             Fuente(true), Qt::AlignHCenter);
    // The headings take indexes 3, 5, 6 and 7 because 4 belongs to the label beside the file name.
    // The three arrays here are read in parallel.
    const int indiceTitulo[4] = {3, 5, 6, 7};
    const QString codigoTitulo[4] = {QStringLiteral("M_PROCESADOS"), QStringLiteral("M_CORRECTOS"),
                                     QStringLiteral("M_ERRONEOS"), QStringLiteral("M_RECHAZADOS")};
    const int izquierdaTitulo[4] = {3000, 4620, 6270, 7920};
    QFont subrayada = Fuente();
    subrayada.setUnderline(true);
    for (int k = 0; k < 4; ++k)
        conCodigo(etiquetaEn(Fra[1], QStringLiteral("lbl"), indiceTitulo[k], {izquierdaTitulo[k], 420, 1605, 225},
                             codigoTitulo[k], subrayada, Qt::AlignHCenter),
                  codigoTitulo[k]);
    auto* sha0 = crear<QFrame>(Fra[1], QStringLiteral("shaRectangulo"), 0, {90, 630, 10125, 1455});
    sha0->setFrameShape(QFrame::Box);
    // Hidden, yet still needed: CargarDatosImportar measures the rows by the position and height
    // of this rectangle.
    sha0->hide();
    etiquetaEn(Fra[1], QStringLiteral("lblEntidad"), 0, {210, 630, 1545, 225}, {}, Fuente(true));
    for (int k = 0; k < 4; ++k)
        etiquetaEn(Fra[1], Contadores[k], 0, {IzquierdaContador[k], 660, 1605, 225}, QStringLiteral("0"),
                   Fuente(true), Qt::AlignHCenter);
    auto* grd0 = crear<forms::FlexGrid>(Fra[1], QStringLiteral("GrdEntidad"), 0, {180, 840, 9945, 1215});
    grd0->setCols(100);
    grd0->setFixedCols(0);
    grd0->setRows(2);
    grd0->setFixedRows(1);
    // A column is as wide as its field, often narrower than its description: the heading
    // shows how the description begins rather than a middle part cut on both sides.
    grd0->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* sha99 = crear<QFrame>(Fra[1], QStringLiteral("shaRectangulo"), FilaOtros, {90, 2100, 10125, 315});
    sha99->setFrameShape(QFrame::Box);
    sha99->hide();
    conCodigo(etiquetaEn(Fra[1], QStringLiteral("lblEntidad"), FilaOtros, {210, 2160, 1545, 225},
                         QStringLiteral("Otros"), Fuente(true)),
              QStringLiteral("M_OTROS"));
    etiquetaEn(Fra[1], QStringLiteral("lblRechazados"), FilaOtros, {7920, 2130, 1605, 225}, QStringLiteral("0"),
               Fuente(true), Qt::AlignHCenter);

    // Step 2: the question about records already present.
    const QString frases[4] = {
        QStringLiteral("Alguno de los retenedores del fichero ya existe en el programa _"),
        QStringLiteral("¿Que desea hacer en el caso de que alguno de estos retenedores tenga perceptores asociados en "
                       "el programa? _"),
        QStringLiteral("Deseo agregar los perceptores del fichero a los que tengo en el programa. _"),
        QStringLiteral("Deseo sustituir los perceptores que tengo en el prorgama por los que tengo en el fichero. _")};
    const QRect lugarFrase[4] = {{840, 870, 8475, 345}, {1140, 1500, 8055, 525}, {2460, 2220, 5865, 525},
                                 {2460, 2970, 5865, 525}};
    // These texts are defaults that Form_Load may replace with those of an entity. The event
    // filter is what makes the phrases clickable.
    for (int i = 0; i < 4; ++i) {
        lblFrase[i] = etiquetaEn(Fra[2], QStringLiteral("lblFrase"), i, lugarFrase[i], frases[i], Fuente(false, 9.75));
        lblFrase[i]->setWordWrap(true);
        lblFrase[i]->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i) {
        opt[i] = crear<QRadioButton>(Fra[2], QStringLiteral("opt"), i, {2010, i == 0 ? 2220 : 2970, 375, 255});
        // Step 2 opens with neither option marked, and Qt does not let code clear the marked
        // button of an exclusive group. The handler below keeps them exclusive instead: marking
        // one clears the other, and the signal sent by that clearing is ignored, so the two do not
        // call each other endlessly.
        opt[i]->setAutoExclusive(false);
        connect(opt[i], &QRadioButton::toggled, this, [this, i](bool p_booMarcada) {
            if (p_booMarcada)
                SeleccionarRespuesta(1 - i, false);
        });
    }
    QFont nota = Fuente(true, 12);
    lblNotaPaso2 = etiquetaEn(Fra[2], QStringLiteral("lblNotaPaso2"), -1, {900, 4020, 8655, 795}, {}, nota);
    QPalette azul = lblNotaPaso2->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblNotaPaso2->setPalette(azul);
    lblNotaPaso2->hide();

    // Step 3: the messages of the import.
    etiquetaEn(Fra[3], QStringLiteral("lbl"), 9, {1110, 570, 7935, 225}, {}, Fuente(true));
    lstErrores = crear<QListWidget>(Fra[3], QStringLiteral("lstErrores"), -1, {1110, 840, 7935, 4155});

    auto* fraBotones = crear<QFrame>(this, QStringLiteral("FraBotones"), -1, {60, 6750, 10245, 555});
    const int izquierdaBoton[5] = {5790, 7230, 8775, 120, 1620};
    const QString codigoBoton[5] = {QStringLiteral("M_ANTERIOR"), QStringLiteral("M_SIGUIENTE"),
                                    QStringLiteral("M_SALIR"), QStringLiteral("M_LST_RECHAZADOS"),
                                    QStringLiteral("M_LST_ERRORES")};
    // The index is the button's meaning in cmd_Click and MostrarPaso: 0 previous, 1 next, 2 exit,
    // 3 rejected records, 4 list of errors.
    for (int i = 0; i < 5; ++i) {
        cmd[i] = conCodigo(crear<QPushButton>(fraBotones, QStringLiteral("cmd"), i, {izquierdaBoton[i], 60, 1425, 435}),
                           codigoBoton[i]);
        cmd[i]->setAutoDefault(false);
        if (i == 3)
            cmd[i]->setFont(Fuente(false, 7));
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

// Finds a control by name and index together, whether it was built with the window or added later
// by CrearControl.
QWidget* F_IMPORTAR::control(const QString& p_strNombre, int p_intIndice) const
{
    return DisenoTwips::buscar<QWidget>(this, p_strNombre, p_intIndice);
}

QLabel* F_IMPORTAR::etiqueta(const QString& p_strNombre, int p_intIndice) const
{
    return DisenoTwips::buscar<QLabel>(this, p_strNombre, p_intIndice);
}

forms::FlexGrid* F_IMPORTAR::grid(int p_intIndice) const
{
    return DisenoTwips::buscar<forms::FlexGrid>(this, QStringLiteral("GrdEntidad"), p_intIndice);
}

void F_IMPORTAR::SeleccionarRespuesta(int p_intIndice, bool p_booSeleccionada)
{
    opt[p_intIndice]->setChecked(p_booSeleccionada);
}

std::shared_ptr<clsFtoImportacion> F_IMPORTAR::objFormatoElegido() const
{
    // The combo counts from 0 and the collection from 1, and CargarListas fills the combo in
    // collection order. A format must be selected: with none, the index is -1 and this asks for
    // item 0, before the first one.
    const rt::Variant& elemento = objGesImportacion->colFormatosImportacion->item(cboFormato->currentIndex() + 1);
    return elemento.as<clsFtoImportacion>();
}

QString F_IMPORTAR::strRutaDatos() const
{
    // Reads the label and not the text box, so the path is the one copied by the latest
    // MostrarPaso.
    return win::resolvePath(rt::Trim(lblFichero->text()));
}

// Gives an empty text when there is no importer, no message manager or the look-up fails, so
// callers can put the result straight into a control.
QString F_IMPORTAR::strObtenerMensaje(const QString& p_strCodigo)
{
    try {
        return objGesImportacion && objGesImportacion->objGestorMensajes
                   ? objGesImportacion->objGestorMensajes->strMensaje(p_strCodigo)
                   : QString();
    } catch (...) {
        return {};
    }
}

QString F_IMPORTAR::strRellenarPuntos(const QString& p_strTexto)
{
    // Two hundred characters of dots, far more than fits. The labels concerned do not wrap, so
    // their width cuts off the surplus.
    return p_strTexto + QStringLiteral(" .").repeated(100);
}

void F_IMPORTAR::showEvent(QShowEvent* p_Evento)
{
    // The load waits for the first show that finds an importer. The flag is set before Form_Load
    // because MostrarPaso processes pending events, and a show event arriving then must not start
    // a second load.
    if (!m_booCargado && objGesImportacion) {
        m_booCargado = true;
        Form_Load();
    }
    QWidget::showEvent(p_Evento);
    Form_Activate();
}

void F_IMPORTAR::Form_Load()
{
    const QString titulo = QStringLiteral("Form Load");
    rt::trapStep(titulo, [&] {
        // Keeps the design heights of row 0 before anything stretches it. CargarDatosImportar
        // returns to them at the start of each pass.
        m_lngAltoGrid = DisenoTwips::geometria(grid(0)).height();
        m_lngAltoRectangulo = DisenoTwips::geometria(control(QStringLiteral("shaRectangulo"), 0)).height();
    });
    rt::trapStep(titulo, [&] { objGesImportacion->objGestorMensajes->CargarMensajes(this, QStringLiteral("M_CAPTION")); });
    rt::trapStep(titulo, [&] {
        // When several entities check for existing records, the last one sets the phrases.
        // Collection items count from 1, the labels from 0.
        for (const rt::Variant& elemento : *objGesImportacion->colEntidades) {
            const auto objEntidad = elemento.as<clsEntidad>();
            if (objEntidad->booComprobarExistencia())
                for (int i = 0; i < 4; ++i)
                    lblFrase[i]->setText(objEntidad->colFrases->item(i + 1).toString());
        }
    });
    rt::trapStep(titulo, [&] {
        lblNotaPaso2->setText(objGesImportacion->strNotaPaso2);
        lblNotaPaso2->setVisible(!objGesImportacion->strNotaPaso2.isEmpty());
    });
    rt::trapStep(titulo, [&] { MostrarPaso(); });
    rt::trapStep(titulo, [&] {
        // While this is set, filling the character set combo does not write the setting back.
        m_booCargando = true;
        CargarListas();
        txt0->setText(objGesImportacion->strParametroIni(QStringLiteral("Fichero")));
        m_booCargando = false;
    });
    // Repeated outside the step, because a failure inside it would skip the reset and leave
    // changes of the character set unsaved.
    m_booCargando = false;
    rt::trapStep(titulo, [&] {
        // Without a usable stored format, CargarListas leaves the combo empty; the first format
        // then becomes the choice.
        if (cboFormato->currentIndex() < 0 && cboFormato->count() > 0)
            cboFormato->setCurrentIndex(0);
    });
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    m_booPrimeraActivacion = true;
}

// Moves the centred window up a little, once: Form_Load arms the flag and the first activation
// uses it up. Later shows leave the window where the user put it.
void F_IMPORTAR::Form_Activate()
{
    if (!m_booPrimeraActivacion)
        return;
    m_booPrimeraActivacion = false;
    move(x(), y() - 110 / forms::TwipsPerPixel);
}

void F_IMPORTAR::CargarListas()
{
    // A missing or non-numeric setting becomes -1, which fails the range checks below and so leads
    // to the default.
    const auto indice = [&](const QString& p_strClave) {
        const QString valor = rt::Trim(objGesImportacion->strParametroIni(p_strClave));
        bool booNumero = false;
        const int n = valor.toInt(&booNumero);
        return booNumero ? n : -1;
    };
    // The two lists have separate handlers, so trouble with the character sets does not keep the
    // formats from loading. The stored number is a position in this list: 0 for ANSI, 1 for ASCII.
    try {
        cboJuego->addItem(QStringLiteral("ANSI"));
        cboJuego->addItem(QStringLiteral("ASCII"));
        cboJuego->setCurrentIndex(0);
        const int juego = indice(QStringLiteral("Juego Caracteres"));
        if (juego >= 0 && juego < cboJuego->count())
            cboJuego->setCurrentIndex(juego);
    } catch (...) {
    }
    try {
        for (const rt::Variant& elemento : *objGesImportacion->colFormatosImportacion)
            cboFormato->addItem(elemento.as<clsFtoImportacion>()->strDescripcion);
        const int formato = indice(QStringLiteral("Formato Importacion"));
        // Qt selects the first item by itself when an empty combo gets one, so having no selection
        // must be set explicitly.
        if (formato >= 0 && formato < cboFormato->count())
            cboFormato->setCurrentIndex(formato);
        else
            cboFormato->setCurrentIndex(-1);
    } catch (...) {
    }
}

void F_IMPORTAR::cboJuego_Click()
{
    if (m_booCargando || !objGesImportacion)
        return;
    objGesImportacion->setStrParametroIni(QStringLiteral("Juego Caracteres"), QString::number(cboJuego->currentIndex()));
}

void F_IMPORTAR::cmdBuscar_Click()
{
    if (!objGesImportacion)
        return;
    try {
        const QString strFiltro = strObtenerMensaje(QStringLiteral("M_TODOS")) + QStringLiteral("|*.*|") +
                                  strObtenerMensaje(QStringLiteral("M_TEXTO")) + QStringLiteral("|*.txt");
        const QString strCarpeta = ZRG_FIC::strExtraerRuta(txt0->text(), false);
        std::optional<QString> elegido;
        // When DialogoAbrir is set it replaces Qt's dialog and receives the filter in its "|"
        // form. It reports a cancel as an empty optional, Qt as an empty path; both end in the
        // same early return, which leaves the text and the stored setting unchanged.
        if (DialogoAbrir) {
            elegido = DialogoAbrir(this, strFiltro, strCarpeta);
        } else {
            const QString ruta = QFileDialog::getOpenFileName(this, windowTitle(), strCarpeta, strFiltroQt(strFiltro));
            if (!ruta.isEmpty())
                elegido = ruta;
        }
        if (!elegido)
            return;
        txt0->setText(*elegido);
        objGesImportacion->setStrParametroIni(QStringLiteral("Fichero"), *elegido);
    } catch (...) {
    }
}

// Derives the state of the controls from m_intPaso and the importer's flags. The parts wrapped in
// paso swallow their own failures, so a missing text does not stop the remaining ones.
void F_IMPORTAR::MostrarPaso()
{
    const auto paso = [](auto&& p_Accion) {
        try {
            p_Accion();
        } catch (...) {
        }
    };
    // For step 2 the codes are M_MSG_PASO_2_TITULO and M_MSG_PASO_2_EXPLICACION.
    const QString codigo = QStringLiteral("M_MSG_PASO_") + QString::number(m_intPaso);
    paso([&] { lblMensajePasoTitulo->setText(strObtenerMensaje(codigo + QStringLiteral("_TITULO"))); });
    paso([&] { lblMensajePasoExplicacion->setText(strObtenerMensaje(codigo + QStringLiteral("_EXPLICACION"))); });
    for (int i = 0; i <= UltimoPaso; ++i) {
        Fra[i]->setVisible(i == m_intPaso);
        Fra[i]->setPalette(fraCentral->palette());
    }
    // Going back is possible only from the question in step 2, to the counters in step 1.
    cmd[0]->setEnabled(m_intPaso == 2);
    cmd[1]->setEnabled(m_intPaso < UltimoPaso);
    paso([&] { cmd[4]->setVisible(m_intPaso == 1 && objGesImportacion->BooHabilitarButonLErrores); });
    // Has to come before the size is worked out, since strRutaDatos reads this label.
    lblFichero->setText(txt0->text());
    lblTama->clear();
    paso([&] {
        const QFileInfo info(strRutaDatos());
        // The size was cleared above and stays blank when the path is empty or is not an existing
        // file.
        if (!info.filePath().isEmpty() && info.isFile())
            lblTama->setText(rt::Format(rt::Variant(double(info.size())), QStringLiteral("###,###,###,##0")) + u' ' +
                             strObtenerMensaje(QStringLiteral("M_BYTES")));
    });
    for (QLabel* lbl : lblFrase)
        lbl->setEnabled(m_booRegistrosExistentes);
    for (QRadioButton* o : opt)
        o->setEnabled(m_booRegistrosExistentes);
    paso([&] {
        // The first option can be switched off on its own. Phrase 2 is the text next to it, so
        // both follow the same flag.
        if (m_booRegistrosExistentes) {
            opt[0]->setEnabled(objGesImportacion->BooHabilitarOpt0);
            lblFrase[2]->setEnabled(objGesImportacion->BooHabilitarOpt0);
        }
    });
    paso([&] {
        cmd[1]->setText(strObtenerMensaje(m_intPaso == 2 ? QStringLiteral("M_IMPORTAR") : QStringLiteral("M_SIGUIENTE")));
    });
    if (m_intPaso == 0) {
        cmd[3]->hide();
        // The dots are added to whatever the label already holds. The previous button works only
        // in step 2 and leads to step 1, so it does not bring this branch round again.
        for (int i : {1, 2})
            if (QLabel* lbl = etiqueta(QStringLiteral("lbl"), i))
                lbl->setText(strRellenarPuntos(lbl->text()));
    } else if (m_intPaso == 1) {
        cmd[3]->setText(strObtenerMensaje(QStringLiteral("M_REGISTROS_RECHAZADOS")));
        cmd[3]->show();
    } else {
        cmd[3]->hide();
    }
    // Lets the new step be painted before cmd_Click starts its work, which may take long.
    QCoreApplication::processEvents();
}

// Works in two stages. The first handles the button and may change the step; the second, after the
// redraw, does the work of the step just entered. Buttons that do not change the step end after
// the first stage.
void F_IMPORTAR::cmd_Click(int p_intIndice)
{
    const QString titulo = QStringLiteral("cmd Click");
    // Without an importer the exit button is the one that still works.
    if (!objGesImportacion && p_intIndice != 2)
        return;
    bool booPasoCambiado = false;
    // Step 1 is entered from both sides. Only the next button may process the file; coming back
    // from step 2 keeps the counters and grids already there.
    const bool booPorSiguiente = p_intIndice == 1;
    rt::trapStep(titulo, [&] {
        switch (p_intIndice) {
        case 0:
            --m_intPaso;
            booPasoCambiado = true;
            break;
        case 1:
            if (!booValidarPaso())
                return;
            ++m_intPaso;
            booPasoCambiado = true;
            break;
        case 2:
            close();
            break;
        case 3:
            if (m_intPaso > 0)
                MostrarFicheroLog();
            break;
        case 4:
            objGesImportacion->objArbolErrores->MostrarVentana(objGesImportacion->objGestorMensajes, true);
            break;
        default:
            break;
        }
    });
    if (!booPasoCambiado)
        return;
    m_intPaso = std::clamp(m_intPaso, 0, UltimoPaso);
    rt::trapStep(titulo, [&] { MostrarPaso(); });
    // Keeps booForm_Unload from closing the window in the middle of the work. It is cleared
    // outside the trapped step, so a failure there does not leave the window impossible to close.
    m_booOcupado = true;
    rt::trapStep(titulo, [&] {
        switch (m_intPaso) {
        case 1:
            if (booPorSiguiente) {
                CargarDatosImportar();
                ProcesarFichero();
            }
            break;
        case 2:
            // The question starts unanswered each time step 2 is entered.
            SeleccionarRespuesta(0, false);
            SeleccionarRespuesta(1, false);
            break;
        case 3: {
            // The state of the controls is saved before the import and put back after it.
            auto colEstado = rt::Collection::create();
            ZRG_BAS::GuardarEstadoControles(this, colEstado, true);
            RealizarImportacion();
            ZRG_BAS::RecuperarEstadoControles(this, colEstado);
            break;
        }
        default:
            break;
        }
    });
    m_booOcupado = false;
}

// Lays out step 1 with one row per entity and the "Otros" row beneath. The order matters: back to
// the design heights, place "Otros", stretch row 0 to share the free space, delete the rows of an
// earlier pass, and then copy row 0 downwards.
void F_IMPORTAR::CargarDatosImportar()
{
    const QString titulo = QStringLiteral("Cargar Datos Importar");
    using DisenoTwips::geometria;
    using DisenoTwips::moverArriba;
    using DisenoTwips::cambiarAlto;
    const auto arriba = [&](const QString& p_strNombre, int p_intIndice) {
        return geometria(control(p_strNombre, p_intIndice)).top();
    };
    const auto alto = [&](const QString& p_strNombre, int p_intIndice) {
        return geometria(control(p_strNombre, p_intIndice)).height();
    };
    const QString sha = QStringLiteral("shaRectangulo");
    const QString ent = QStringLiteral("lblEntidad");
    const QString rec = QStringLiteral("lblRechazados");
    const auto moverOtros = [&](int p_intDesplazamiento) {
        moverArriba(control(sha, FilaOtros), arriba(sha, FilaOtros) + p_intDesplazamiento);
        moverArriba(control(ent, FilaOtros), arriba(ent, FilaOtros) + p_intDesplazamiento);
        // Uses the new top of the text label, so the rejected counter lines up with it whatever
        // its own position was.
        moverArriba(control(rec, FilaOtros), arriba(ent, FilaOtros));
    };
    rt::trapStep(titulo, [&] {
        // Without this, a second pass would measure the rows as the first one stretched them.
        cambiarAlto(grid(0), m_lngAltoGrid);
        cambiarAlto(control(sha, 0), m_lngAltoRectangulo);
    });
    rt::trapStep(titulo, [&] {
        // With the design measures the rectangle goes to 630 + 1455 + 30 = 2115, and its label 50
        // lower.
        moverArriba(control(sha, FilaOtros), arriba(sha, 0) + alto(sha, 0) + 30);
        moverArriba(control(ent, FilaOtros), arriba(sha, FilaOtros) + 50);
        moverArriba(control(rec, FilaOtros), arriba(ent, FilaOtros));
    });
    const int intEntidades = objGesImportacion->colEntidades->count();
    rt::trapStep(titulo, [&] {
        // With the design measures 5655 - 630 - 345 - 60 = 4620 is free. Two entities get 4620 / 2
        // - 30 = 2280 each, so row 0 grows by 2280 - 1455 = 825. With four entities the share is
        // 1125, less than the row already has, and nothing is stretched.
        const int libre = geometria(Fra[1]).height() - arriba(sha, 0) - (alto(sha, FilaOtros) + 30) - 60;
        if (libre <= 0 || intEntidades < 1)
            return;
        int extra = int(rt::roundHalfEven(double(libre) / intEntidades - 30));
        extra = int(rt::roundHalfEven(double(extra - alto(sha, 0))));
        if (extra < 1)
            return;
        cambiarAlto(control(sha, 0), alto(sha, 0) + extra);
        cambiarAlto(grid(0), alto(QStringLiteral("GrdEntidad"), 0) + extra);
        moverOtros(extra);
    });
    rt::trapStep(titulo, [&] {
        QStringList nombres = Contadores;
        nombres << ent << sha << QStringLiteral("GrdEntidad");
        for (const QString& nombre : nombres)
            for (QWidget* w : findChildren<QWidget*>(nombre)) {
                const int i = w->property(forms::IndexProperty).toInt();
                if (i != 0 && i != FilaOtros)
                    delete w;
            }
        etiqueta(rec, FilaOtros)->setText(QStringLiteral("0"));
    });
    // Measured after the stretching: with two entities, 2280 + 30 = 2310 from one row to the next.
    const int intPaso = alto(sha, 0) + 30;
    int i = 0;
    for (const rt::Variant& elemento : *objGesImportacion->colEntidades) {
        const auto objEntidad = elemento.as<clsEntidad>();
        rt::trapStep(titulo, [&] {
            // Row 0 exists already and only gets its texts. Later rows are placed one step below
            // the previous one, so they have to be made in ascending order.
            if (i == 0) {
                etiqueta(ent, 0)->setText(objEntidad->strDescripcionPlural);
                for (const QString& nombre : Contadores)
                    etiqueta(nombre, 0)->setText(QStringLiteral("0"));
            } else {
                CrearControl(ent, i, arriba(ent, i - 1) + intPaso, objEntidad->strDescripcionPlural);
                for (const QString& nombre : Contadores)
                    CrearControl(nombre, i, arriba(ent, i), QStringLiteral("0"));
                CrearControl(sha, i, arriba(sha, i - 1) + intPaso, {});
                // CrearControl shows whatever it creates, while the rectangles are there for
                // measuring and stay hidden.
                control(sha, i)->hide();
                CrearControl(QStringLiteral("GrdEntidad"), i, arriba(QStringLiteral("GrdEntidad"), i - 1) + intPaso, {});
                moverOtros(intPaso);
            }
        });
        rt::trapStep(titulo, [&] { ConfigurarGrid(grid(i), objEntidad); });
        // Outside the trapped steps, so that after a failure the next entity still gets the row
        // with its own index.
        ++i;
    }
}

// Copies the control with index 0, keeping its left side, size, font and palette and changing the
// top. A failure is swallowed and leaves that control out.
void F_IMPORTAR::CrearControl(const QString& p_strNombre, int p_intIndice, int p_intArriba, const QString& p_strCaption)
{
    try {
        QWidget* modelo = control(p_strNombre, 0);
        QRect lugar = DisenoTwips::geometria(modelo);
        lugar.moveTop(p_intArriba);
        QWidget* nuevo = nullptr;
        // The order of these tests matters. QLabel derives from QFrame, so testing for QFrame
        // first would turn labels into bare frames.
        if (const auto* lbl = qobject_cast<QLabel*>(modelo)) {
            auto* copia = crear<QLabel>(modelo->parentWidget(), p_strNombre, p_intIndice, lugar);
            copia->setAlignment(lbl->alignment());
            copia->setText(p_strCaption);
            nuevo = copia;
        } else if (const auto* g = qobject_cast<forms::FlexGrid*>(modelo)) {
            auto* copia = crear<forms::FlexGrid>(modelo->parentWidget(), p_strNombre, p_intIndice, lugar);
            copia->setCols(g->cols());
            copia->setFixedCols(g->fixedCols());
            copia->setRows(2);
            copia->setFixedRows(g->fixedRows());
            copia->horizontalHeader()->setDefaultAlignment(g->horizontalHeader()->defaultAlignment());
            nuevo = copia;
        } else if (const auto* f = qobject_cast<QFrame*>(modelo)) {
            auto* copia = crear<QFrame>(modelo->parentWidget(), p_strNombre, p_intIndice, lugar);
            copia->setFrameShape(f->frameShape());
            nuevo = copia;
        }
        if (!nuevo)
            return;
        nuevo->setFont(modelo->font());
        nuevo->setPalette(modelo->palette());
        // Qt keeps a child hidden when it is added to a parent already on screen, and step 1 is
        // showing by now.
        nuevo->show();
    } catch (...) {
    }
}

void F_IMPORTAR::MostrarFicheroLog()
{
    try {
        F_MOSTRAR frmMostrar;
        frmMostrar.strFichero = m_strFicheroLog;
        {
            // The inner block restores the pointer as soon as Show returns.
            rt::ScopedHourglass reloj;
            frmMostrar.Show();
        }
    } catch (...) {
    }
}

// Tells whether the window may close. During work the answer is no, without asking. Steps 1 and 2
// ask for confirmation, and a failure while asking counts as no. Steps 0 and 3 close at once.
// booActivo drops only when closing goes ahead.
bool F_IMPORTAR::booForm_Unload()
{
    if (m_booOcupado)
        return false;
    if (m_intPaso == 1 || m_intPaso == 2) {
        try {
            if (rt::MsgBox(strObtenerMensaje(QStringLiteral("M_CONFIRMAR")), rt::vbQuestion | rt::vbYesNo,
                           windowTitle()) != rt::vbYes)
                return false;
        } catch (...) {
            return false;
        }
    }
    booActivo = false;
    return true;
}

// The exit button calls close(), so it passes through the same check as the title bar.
void F_IMPORTAR::closeEvent(QCloseEvent* p_Evento)
{
    if (booForm_Unload())
        p_Evento->accept();
    else
        p_Evento->ignore();
}

void F_IMPORTAR::Form_Terminate()
{
    try {
        F_AVANCE frmAvance;
        // The texts must be fetched before the importer is released two statements below, as they
        // come from its message manager.
        AvanceDescarga::Mostrar(frmAvance, strObtenerMensaje(QStringLiteral("M_DESCARGA")),
                                strObtenerMensaje(QStringLiteral("M_CANCELAR")));
        objGesImportacion.reset();
        m_colDatos = rt::Collection::create();
        frmAvance.Descargar(true);
        QCoreApplication::processEvents();
    } catch (...) {
    }
}

bool F_IMPORTAR::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    // A click on an enabled phrase is handed to lblFrase_Click with its index; a disabled phrase
    // is ignored.
    if (p_Evento->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (p_Objeto == lblFrase[i] && lblFrase[i]->isEnabled())
                lblFrase_Click(i);
    // The filter runs before the text box handles the focus itself. Queuing the call lets
    // txt_GotFocus act after that handling instead of being undone by it.
    if (p_Evento->type() == QEvent::FocusIn && p_Objeto == txt0)
        QMetaObject::invokeMethod(this, [this] { txt_GotFocus(0); }, Qt::QueuedConnection);
    return QWidget::eventFilter(p_Objeto, p_Evento);
}
