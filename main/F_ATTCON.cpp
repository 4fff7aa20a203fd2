/*
 * Builds a fixed-size contact window with two blocks of four rows, a caption beside a data label,
 * and opens a mail message when an e-mail row is clicked. The constructor places the labels with
 * "#" as their text; the screen definition is applied at the first show, after which the Friday
 * rows may be taken out. strIdioma and booModoLV are read during that load, so they must be set
 * before the window is shown. Clicks reach LblDat_Click through the event filter, as a plain
 * QLabel has no click signal.
 */
#include "F_ATTCON.h"

#include "CabeceraInstalacion.h"
#include "Control.h"
#include "RALVO_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

namespace {

const QString TITULO_CARGA = QStringLiteral("Form load");
constexpr int ANCHO = 8640;
constexpr int ALTO = 5400;
constexpr int PASO = 360;
// The rows of each help desk, top to bottom: first timetable line, Friday line,
// telephone, e-mail; each row a caption label and a data label.
struct Fila {
    int lbl;
    int dat;
};
// Each pair holds indexes into Lbl and LblDat. The last pair of a block is its e-mail row, with
// data labels 3 and 7; LblDat_Click and eventFilter use those two numbers directly, so the three
// places must change together.
constexpr Fila BLOQUES[2][4] = {{{5, 0}, {6, 1}, {2, 2}, {3, 3}}, {{9, 4}, {8, 5}, {11, 6}, {10, 7}}};
constexpr int ARRIBA_BLOQUE[2] = {1200, 3240};
const QColor AZUL_OSCURO(0, 0, 128);
const QColor VERDE_OSCURO(0, 100, 0);
const QColor VERDE(0, 128, 0);

// One static opener serves every window of this class; returning a reference lets setAbridorUrl
// replace it for all of them.
F_ATTCON::AbridorUrl& Abridor()
{
    static F_ATTCON::AbridorUrl abridor = [](const QUrl& p_Url) { QDesktopServices::openUrl(p_Url); };
    return abridor;
}

QLabel* Etiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strTag)
{
    auto* etiqueta = new QLabel(QStringLiteral("#"), p_Padre);
    Nombrar(etiqueta, p_strNombre, p_intIndice);
    etiqueta->setProperty(forms::TagProperty, p_strTag);
    return etiqueta;
}

void Estilo(QLabel* p_Etiqueta, const QColor& p_Color, bool p_booNegrita, bool p_booSubrayado = false)
{
    QFont fuente = p_Etiqueta->font();
    fuente.setBold(p_booNegrita);
    fuente.setUnderline(p_booSubrayado);
    p_Etiqueta->setFont(fuente);
    // Starting from the label's own palette keeps the white background that the constructor has
    // already set on the data labels.
    QPalette paleta = p_Etiqueta->palette();
    paleta.setColor(QPalette::WindowText, p_Color);
    p_Etiqueta->setPalette(paleta);
}

void Linea(QWidget* p_Padre, int p_intIndice, int p_intArriba)
{
    auto* linea = new QFrame(p_Padre);
    Nombrar(linea, QStringLiteral("Line"), p_intIndice);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    linea->setGeometry(rectTwips(120, p_intArriba, ANCHO - 240, 30));
}

}  // namespace

F_ATTCON::F_ATTCON(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    Nombrar(this, QStringLiteral("F_ATTCON"));
    setWindowTitle(QStringLiteral("#"));
    setFixedSize(rectTwips(0, 0, ANCHO, ALTO).size());

    // The position in the list is the label's index, on which BLOQUES depends. Tags repeat (Lbl 5
    // and 9 are both LUNES), so a tag alone does not identify a label.
    const char* tagsLbl[12] = {"INFORMACION", "COSTO",   "TELEFONO", "EMAIL",   "IMPUESTO", "LUNES",
                               "VIERNES",     "PROGRAMA", "VIERNES", "LUNES", "EMAIL",    "TELEFONO"};
    for (int i = 0; i < 12; ++i)
        Lbl[i] = Etiqueta(this, QStringLiteral("Lbl"), i, QString::fromLatin1(tagsLbl[i]));
    const char* tagsDat[8] = {"ZRA_HOR_LJ",    "ZRA_HOR_V",    "ZRA_TEL",    "ZRA_EMAIL",
                              "NORVEL_HOR_LJ", "NORVEL_HOR_V", "NORVEL_TEL", "NORVEL_EMAIL"};
    for (int i = 0; i < 8; ++i)
        LblDat[i] = Etiqueta(this, QStringLiteral("LblDat"), i, QString::fromLatin1(tagsDat[i]));

    Lbl[0]->setGeometry(rectTwips(240, 120, ANCHO - 480, 480));
    Lbl[0]->setAlignment(Qt::AlignCenter);
    Lbl[0]->setWordWrap(true);
    Estilo(Lbl[0], palette().color(QPalette::WindowText), true);
    Linea(this, 0, 720);
    for (int b = 0; b < 2; ++b) {
        QLabel* cabecera = Lbl[b == 0 ? 4 : 7];
        cabecera->setGeometry(rectTwips(240, ARRIBA_BLOQUE[b] - PASO, ANCHO - 480, 285));
        Estilo(cabecera, b == 0 ? AZUL_OSCURO : VERDE_OSCURO, true);
        for (int f = 0; f < 4; ++f) {
            // In twips, the second block's e-mail row starts at 3240 + 3 * 360 = 4320 and ends at
            // 4605, above the line drawn at 4800.
            const int arriba = ARRIBA_BLOQUE[b] + f * PASO;
            QLabel* titulo = Lbl[BLOQUES[b][f].lbl];
            titulo->setGeometry(rectTwips(240, arriba, 2400, 285));
            titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QLabel* dato = LblDat[BLOQUES[b][f].dat];
            dato->setGeometry(rectTwips(2760, arriba, ANCHO - 3000, 285));
            dato->setAlignment(Qt::AlignCenter);
            // A label does not fill its background by default; without this the white set below
            // would not show.
            dato->setAutoFillBackground(true);
            QPalette fondo = dato->palette();
            fondo.setColor(QPalette::Window, Qt::white);
            dato->setPalette(fondo);
            const bool booCorreo = f == 3;
            Estilo(dato, booCorreo && b == 1 ? VERDE : (b == 0 ? AZUL_OSCURO : VERDE_OSCURO), booCorreo, booCorreo);
            if (booCorreo) {
                dato->setCursor(Qt::PointingHandCursor);
                dato->installEventFilter(this);
            }
        }
    }
    Linea(this, 1, 2760);
    Linea(this, 2, 4800);
    Lbl[1]->setGeometry(rectTwips(240, 4920, ANCHO - 480, 285));
    Lbl[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont pequena = Lbl[1]->font();
    pequena.setItalic(true);
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    Lbl[1]->setFont(pequena);
}

void F_ATTCON::LblDat_Click(int p_intIndice)
{
    if (p_intIndice != 3 && p_intIndice != 7)
        return;
    // Whatever the opener throws stops here, so a click never lets an exception escape into Qt's
    // event handling.
    try {
        const QString strDireccion = strDireccionCorreo(LblDat[p_intIndice]->text());
        if (rt::Trim(strDireccion).isEmpty())
            return;
        QUrl url;
        // The address goes into the path, because a mailto URL has no host part.
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(rt::Trim(strDireccion));
        Abridor()(url);
    } catch (...) {
        // The shell's outcome is not reported.
    }
}

void F_ATTCON::setAbridorUrl(AbridorUrl p_Abridor) { Abridor() = std::move(p_Abridor); }

// Cuts the caption at the first blank after the "@", so that a remark behind the address is
// dropped: "a@b c" has its blank at 3 and gives "a@b". Text before the "@" is kept, and a caption
// without "@" or without a later blank comes back whole.
QString F_ATTCON::strDireccionCorreo(const QString& p_strCaption)
{
    const int intArroba = p_strCaption.indexOf(QLatin1Char('@'));
    if (intArroba < 0)
        return p_strCaption;
    const int intBlanco = p_strCaption.indexOf(QLatin1Char(' '), intArroba + 1);
    return intBlanco < 0 ? p_strCaption : p_strCaption.left(intBlanco);
}

void F_ATTCON::showEvent(QShowEvent* p_Evento)
{
    if (!m_booCargado) {
        // Set before loading, so the load runs once even if it fails. A second JuntarFilas would
        // be wrong: it would move the telephone row onto the timetable line.
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(p_Evento);
}

bool F_ATTCON::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    // A click is the left button's, as on any link.
    if (p_Evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(p_Evento)->button() == Qt::LeftButton)
        for (int i : {3, 7})
            if (p_Objeto == LblDat[i])
                LblDat_Click(i);
    return QDialog::eventFilter(p_Objeto, p_Evento);
}

void F_ATTCON::Cargar()
{
    rt::trapStep(TITULO_CARGA, [&] {
        const auto objDefinicion =
            RALVO_MAIN::gobjGestorPantallas->Definiciones->object<clsDefinicionPantalla>(strPantalla);
        if (!objDefinicion)
            rt::raise(rt::err::InvalidCall, QStringLiteral("No existe la definición de la pantalla '") + strPantalla +
                                                QStringLiteral("'"));
        objDefinicion->booInicializarPantalla(this, strIdioma, true);
    });
    // A step of its own, so the rows are still joined when the definition could not be applied.
    rt::trapStep(TITULO_CARGA, [&] {
        if (booModoLV)
            JuntarFilas();
    });
}

// The Friday rows go, and the rows below them close up: each block shows one
// timetable line.
void F_ATTCON::JuntarFilas()
{
    for (const auto& bloque : BLOQUES) {
        auto mover = [&](int p_intDesde, int p_intHasta) {
            const int y = LblDat[bloque[p_intHasta].dat]->y();
            Lbl[bloque[p_intDesde].lbl]->move(Lbl[bloque[p_intDesde].lbl]->x(), y);
            LblDat[bloque[p_intDesde].dat]->move(LblDat[bloque[p_intDesde].dat]->x(), y);
        };
        Lbl[bloque[1].lbl]->setVisible(false);
        LblDat[bloque[1].dat]->setVisible(false);
        // The order matters, bottom row first: each move reads the height of a row that has not
        // moved yet. In the first block the e-mail goes from 2280 to 1920, then the telephone from
        // 1920 to 1560; the hidden Friday row ends behind the timetable line at 1200.
        mover(3, 2);
        mover(2, 1);
        mover(1, 0);
    }
}
