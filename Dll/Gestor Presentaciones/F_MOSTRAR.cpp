/*
 * Shows a collection of message lines in a maximised modal window, as a list or as plain text, and
 * prints them on the printer chosen there. The lines come from AddMensaje and, during loading,
 * from the file named in strFichero; screen and printer both read them from colMensajes. The
 * style, title, file and messages have to be set before Show, which builds the window, loads it,
 * waits for it to close and deletes it. Form_Load also records the design sizes from which
 * Form_Resize works out each new layout.
 */
#include "F_MOSTRAR.h"

#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "FilePaths.h"
#include "ImagenesPresentacion.h"
#include "InstalledPrinters.h"
#include "ListaImpresoras.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

const QString TituloCarga = QStringLiteral("Form Load");
// Font name and size serve the screen and the printer alike, so both use the same fixed-width
// type.
const QString FuenteLineas = QStringLiteral("Courier New");
constexpr double TamaFuenteLineas = 8.25;

QFont FuenteFija()
{
    QFont fuente(FuenteLineas);
    fuente.setPointSizeF(TamaFuenteLineas);
    // If the named family is not installed, the hint asks Qt for a typewriter face, which keeps
    // columns lined up.
    fuente.setStyleHint(QFont::TypeWriter);
    return fuente;
}

// The longest start of the line that the printer's page is wide enough for.
QString strCortarAlAncho(printer::Printer& p_Impresora, const QString& p_strLinea)
{
    // What does not fit is dropped, not carried over to another line.
    const double dblAncho = p_Impresora.scaleWidth();
    if (p_Impresora.textWidth(p_strLinea) <= dblAncho)
        return p_strLinea;
    qsizetype lngCabe = 0;
    qsizetype lngNoCabe = p_strLinea.size();
    // Bisects between a length known to fit and one known not to, relying on the width growing
    // with the length. With 100 characters of which 80 fit it tries 50, 75, 87, 81, 78, 79 and 80,
    // and stops with 80 and 81 side by side. If not even one character fits, the result is empty.
    while (lngNoCabe - lngCabe > 1) {
        const qsizetype lngMitad = (lngCabe + lngNoCabe) / 2;
        (p_Impresora.textWidth(p_strLinea.left(lngMitad)) <= dblAncho ? lngCabe : lngNoCabe) = lngMitad;
    }
    return p_strLinea.left(lngCabe);
}

}  // namespace

F_MOSTRAR::F_MOSTRAR() = default;

F_MOSTRAR::~F_MOSTRAR() { delete m_Ventana.data(); }

void F_MOSTRAR::EstiloLista() { m_Estilo = Estilo::Lista; }

void F_MOSTRAR::EstiloTexto() { m_Estilo = Estilo::Texto; }

// Puts a new collection in place instead of emptying the old one, which also works when
// colMensajes is null.
void F_MOSTRAR::Clear() { colMensajes = rt::Collection::create(); }

void F_MOSTRAR::AddMensaje(const QString& p_strMensaje) { colMensajes->add(p_strMensaje); }

// Appends the file's lines after the messages already present, and they stay in colMensajes once
// the window has closed. An empty name or a file that cannot be opened adds nothing and gives no
// message.
void F_MOSTRAR::CargarFichero()
{
    if (strFichero.isEmpty())
        return;
    QFile fichero(win::resolvePath(strFichero));
    if (!fichero.open(QIODevice::ReadOnly))
        return;
    // What was read before a failing read is kept.
    const QString strTexto = rt::fromCp1252(fichero.readAll());
    qsizetype lngInicio = 0;
    // CR LF, a lone CR and a lone LF each end one line, and empty lines are kept: "A", LF, LF, "B"
    // gives "A", "" and "B".
    for (qsizetype i = 0; i < strTexto.size(); ++i) {
        const QChar c = strTexto.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        AddMensaje(strTexto.mid(lngInicio, i - lngInicio));
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
        if (c == u'\r' && i + 1 < strTexto.size() && strTexto.at(i + 1) == u'\n')
            ++i;
        lngInicio = i + 1;
    }
    // Takes a last line that has no line break; a file that ends with a break gets no empty line
    // added.
    if (lngInicio < strTexto.size())
        AddMensaje(strTexto.mid(lngInicio));
}

QWidget* F_MOSTRAR::ventana() const { return m_Ventana.data(); }

void F_MOSTRAR::Show()
{
    CrearVentana();
    Form_Load();
    // Comes after Form_Load, which has to record the measures at the design size and not at the
    // maximised one.
    m_Ventana->setWindowState(Qt::WindowMaximized);
    m_Ventana->exec();
    delete m_Ventana.data();
}

void F_MOSTRAR::CrearVentana()
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    // Empty measures make Form_Resize return at once, so resize events that arrive while the
    // window is being built move nothing.
    m_Medidas = {};
    m_Ventana = new DialogoModal(nullptr, false);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_MOSTRAR"));
    frm->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frm->resize(6045 / forms::TwipsPerPixel, 4710 / forms::TwipsPerPixel);
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        frm->move(pantalla->availableGeometry().center() - frm->rect().center());

    auto* fra = crear<QGroupBox>(frm, "fra", -1, {30, 0, 5955, 4635});
    crear<QComboBox>(fra, "cboImpresoras", -1, {120, 210, 5145, 315})->setEditable(false);
    auto* cmd = crear<QPushButton>(fra, "cmd", -1, {5370, 180, 405, 375});
    cmd->setIcon(ImagenesPresentacion::Impresora());
    QObject::connect(cmd, &QPushButton::clicked, frm, [this] { cmd_Click(); });
    // The text box and the list are both created hidden in nearly the same place; Form_Load shows
    // the one the style asks for.
    auto* txt = crear<QPlainTextEdit>(fra, "txtMensajes", -1, {90, 630, 5685, 3855});
    txt->setReadOnly(true);
    txt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setFont(FuenteFija());
    txt->setVisible(false);
    auto* lst = crear<QListWidget>(fra, "lstMensajes", -1, {90, 630, 5685, 3840});
    lst->setFont(FuenteFija());
    lst->setVisible(false);
    DisenoTwips::alCambiarTamano(frm, [this] { Form_Resize(); });
}

void F_MOSTRAR::Form_Load()
{
    using DisenoTwips::buscar;
    QWidget* frm = m_Ventana.data();
    auto* txt = buscar<QPlainTextEdit>(frm, "txtMensajes");
    auto* lst = buscar<QListWidget>(frm, "lstMensajes");
    rt::trapStep(TituloCarga, [&] {
        const int t = forms::TwipsPerPixel;
        // Recorded as pixels turned back into twips, the same way Form_Resize calculates, so at
        // the design size the differences are exactly 0.
        m_Medidas.rectVentana = QRect(0, 0, frm->width() * t, frm->height() * t);
        m_Medidas.rectLista = DisenoTwips::geometria(lst);
        m_Medidas.rectMarco = DisenoTwips::geometria(buscar<QWidget>(frm, "fra"));
        m_Medidas.intAnchoImpresoras = DisenoTwips::geometria(buscar<QWidget>(frm, "cboImpresoras")).width();
        m_Medidas.intIzquierdaBoton = DisenoTwips::geometria(buscar<QWidget>(frm, "cmd")).left();
    });
    rt::trapStep(TituloCarga, [&] {
        if (m_Estilo == Estilo::Texto) {
            txt->clear();
            txt->setVisible(true);
        } else {
            lst->setVisible(true);
            lst->clear();
        }
    });
    rt::trapStep(TituloCarga, [&] { frm->setWindowTitle(strTitulo); });
    rt::trapStep(TituloCarga, [&] { CargarComboImpresoras(); });
    // Must run before the next step, which copies colMensajes into the visible control.
    rt::trapStep(TituloCarga, [&] { CargarFichero(); });
    rt::trapStep(TituloCarga, [&] {
        if (!colMensajes)
            rt::raise(rt::err::ObjectNotSet);
        if (m_Estilo == Estilo::Texto) {
            QString strTexto;
            for (const rt::Variant& linea : *colMensajes)
                strTexto += rt::CStr(linea) + rt::vbCrLf;
            txt->setPlainText(strTexto);
        } else {
            for (const rt::Variant& linea : *colMensajes)
                lst->addItem(rt::CStr(linea));
        }
    });
}

void F_MOSTRAR::CargarComboImpresoras()
{
    QWidget* frm = m_Ventana.data();
    auto* cbo = DisenoTwips::buscar<QComboBox>(frm, "cboImpresoras");
    ListaImpresoras::Llenar(cbo, ListaImpresoras::Comparacion::Exacta);
    // Without printers the list and the print button are disabled, and the window still serves for
    // reading.
    if (cbo->count() == 0) {
        cbo->setEnabled(false);
        DisenoTwips::buscar<QPushButton>(frm, "cmd")->setEnabled(false);
    }
}

void F_MOSTRAR::Form_Resize()
{
    QWidget* frm = m_Ventana.data();
    if (!frm || m_Medidas.rectVentana.isEmpty())
        return;
    // The growth is measured against the recorded design size, not the previous size, so repeated
    // resizing adds up no errors. A window 1500 twips wider takes the frame from 5955 to 7455, the
    // printer list from 5145 to 6645, and the button's left edge from 5370 to 6870.
    const int dW = frm->width() * forms::TwipsPerPixel - m_Medidas.rectVentana.width();
    const int dH = frm->height() * forms::TwipsPerPixel - m_Medidas.rectVentana.height();
    const auto colocar = [frm](const char* p_strNombre, QRect p_rect) {
        auto* control = DisenoTwips::buscar<QWidget>(frm, QString::fromLatin1(p_strNombre));
        // In a window too small for a control, its rectangle would turn empty or start left of the
        // edge; the control then keeps its last geometry.
        if (control && p_rect.width() > 0 && p_rect.height() > 0 && p_rect.left() >= 0)
            DisenoTwips::colocar(control, p_rect);
    };
    const auto crecer = [&](const char* p_strNombre, const QRect& p_rectGrabado, const QPoint& p_Posicion) {
        colocar(p_strNombre, QRect(p_Posicion, QSize(p_rectGrabado.width() + dW, p_rectGrabado.height() + dH)));
    };
    crecer("fra", m_Medidas.rectMarco, m_Medidas.rectMarco.topLeft());
    crecer("lstMensajes", m_Medidas.rectLista, m_Medidas.rectLista.topLeft());
    // The text box takes the list's recorded size.
    crecer("txtMensajes", m_Medidas.rectLista,
           DisenoTwips::geometria(DisenoTwips::buscar<QWidget>(frm, "txtMensajes")).topLeft());
    QRect rectImpresoras = DisenoTwips::geometria(DisenoTwips::buscar<QWidget>(frm, "cboImpresoras"));
    rectImpresoras.setWidth(m_Medidas.intAnchoImpresoras + dW);
    colocar("cboImpresoras", rectImpresoras);
    QRect rectBoton = DisenoTwips::geometria(DisenoTwips::buscar<QWidget>(frm, "cmd"));
    rectBoton.moveLeft(m_Medidas.intIzquierdaBoton + dW);
    colocar("cmd", rectBoton);
}

void F_MOSTRAR::cmd_Click()
{
    rt::ScopedHourglass reloj;
    // An error that leaves Imprimir ends the printing without a message.
    try {
        Imprimir();
    } catch (const rt::Error&) {
    }
}

void F_MOSTRAR::Imprimir()
{
    if (!colMensajes || colMensajes->count() == 0)
        return;
    // Runs one step and ignores its error, so that a line or a font setting that fails does not
    // stop the rest of the job.
    const auto saltar = [](auto&& p_Paso) {
        try {
            p_Paso();
        } catch (const rt::Error&) {
        }
    };
    if (auto* cbo = DisenoTwips::buscar<QComboBox>(m_Ventana.data(), "cboImpresoras"); cbo && cbo->currentIndex() >= 0) {
        // Names are compared trimmed and without regard to case. With nothing selected in the
        // list, the current printer is used as it is.
        const QString strElegida = rt::UCase(rt::Trim(cbo->currentText()));
        for (const QString& strNombre : printer::installedPrinters()) {
            if (rt::UCase(rt::Trim(strNombre)) == strElegida)
                saltar([&] { printer::selectPrinter(strNombre); });
        }
    }
    // Fetched after the choice above, so that the job goes to the printer just selected. The font
    // is then set before the first line, because strCortarAlAncho measures the text on this
    // printer.
    printer::Printer& impresora = printer::currentPrinter();
    saltar([&] { impresora.setFontName(FuenteLineas); });
    saltar([&] { impresora.setFontSize(TamaFuenteLineas); });
    for (const rt::Variant& linea : *colMensajes)
        saltar([&] { impresora.printLine(strCortarAlAncho(impresora, rt::CStr(linea))); });
    // Closes the document even when some of the lines could not be printed.
    saltar([&] { impresora.endDoc(); });
}
