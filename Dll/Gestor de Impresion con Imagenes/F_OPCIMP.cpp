/*
 * Asks for the number of copies, the printer and the pages to print, and turns the page choice
 * into a list of numbers in colPaginas. The caller sets the message source, the page limits and
 * the current page, then calls exec, which loads the window once. On Accept, cmd_Click expands the
 * chosen option through AgregarPaginas; typed ranges first pass through booAgregarIntervalo and
 * booObtenerPagina. The result holds only when booAceptar is true. A cancelled, refused or failed
 * attempt leaves colPaginas empty.
 */
#include "F_OPCIMP.h"

#include "ButtonKeys.h"
#include "F_LISTA_PAGINAS.h"
#include "ImagenesPreview.h"
#include "InstalledPrinters.h"
#include "VentanasImpresion.h"
#include "ZRG_STR.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using VentanasImpresion::crear;
using VentanasImpresion::rectTwips;
using VentanasImpresion::setTag;

namespace {

// Entering a text box selects its whole text.
class SeleccionAlEntrar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        // The selection waits for the next event round because a mouse click that brings the focus
        // also places the cursor, which would undo it. Giving the box as context drops the call if
        // the box is destroyed first.
        if (p_Evento->type() == QEvent::FocusIn)
            if (auto* caja = qobject_cast<QLineEdit*>(p_Objeto))
                QTimer::singleShot(0, caja, &QLineEdit::selectAll);
        return QObject::eventFilter(p_Objeto, p_Evento);
    }
};

// The numeric test of a page: an optional sign, digits and at most one decimal point.
bool booEsNumero(const QString& p_strTexto)
{
    // Takes "5", "+5", "5." and ".5", and turns down an empty text, "1e3" and "5a". Whether the
    // page exists is tested later, in booObtenerPagina.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return numero.match(rt::Trim(p_strTexto)).hasMatch();
}

}  // namespace

F_OPCIMP::F_OPCIMP(QWidget* p_Padre) : QDialog(p_Padre)
{
    setObjectName(QStringLiteral("F_OPCIMP"));
    setWindowTitle(QStringLiteral("Opciones de impresión de BORRADORES _"));
    // Leaves a title bar with the close button and no minimize or maximize button, in keeping with
    // the fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(rectTwips(0, 0, 7035, 4080).size());
    setFont(VentanasImpresion::fuenteVentana());

    m_fra = crear<QGroupBox>(this, "fra", -1, rectTwips(60, 0, 6915, 3435));
    auto* lblCopias = crear<QLabel>(m_fra, "lbl", 0, rectTwips(120, 300, 2400, 255));
    lblCopias->setText(QStringLiteral("Número de copias _"));
    setTag(lblCopias, "MSG:NUM_COPIAS");
    m_txtCopias = crear<QLineEdit>(m_fra, "txtCopias", -1, rectTwips(2580, 240, 735, 315));
    m_txtCopias->setAlignment(Qt::AlignCenter);
    m_txtCopias->setText(QStringLiteral("1"));
    auto* lblImpresora = crear<QLabel>(m_fra, "lbl", 1, rectTwips(120, 720, 2400, 255));
    lblImpresora->setText(QStringLiteral("Impresora _"));
    setTag(lblImpresora, "MSG:IMPRESORA");
    m_cboImpresoras = crear<QComboBox>(m_fra, "cboImpresoras", -1, rectTwips(2580, 660, 4155, 315));
    const char* textos[] = {"Imprimir BORRADOR de  la página actual _", "Imprimir BORRADORES de todas las páginas _",
                            "Imprimir BORRADORES de las páginas seleccionadas. _"};
    const char* tags[] = {"MSG:BORRADOR_PAGINA", "MSG:BORRADOR_TODAS", "MSG:BORRADOR_SELECCION"};
    for (int i = 0; i < 3; ++i) {
        m_optOpciones[i] = crear<QRadioButton>(m_fra, "optOpciones", i, rectTwips(120, 1140 + i * 360, 6615, 315));
        m_optOpciones[i]->setText(QString::fromUtf8(textos[i]));
        setTag(m_optOpciones[i], tags[i]);
        // The clicked signal comes from the user and not from setChecked, so selecting the first
        // option below does not run optOpciones_Click.
        connect(m_optOpciones[i], &QRadioButton::clicked, this, [this, i] { optOpciones_Click(i); });
    }
    m_optOpciones[0]->setChecked(true);
    m_cmdRango = crear<QToolButton>(m_fra, "cmdRango", -1, rectTwips(120, 2430, 495, 495));
    m_cmdRango->setIcon(ImagenesPreview::icono(ImagenesPreview::Imagen::Lista));
    m_cmdRango->setToolTip(QStringLiteral("TTT:SELECCION_LISTA"));
    connect(m_cmdRango, &QToolButton::clicked, this, [this] { cmdRango_Click(); });
    m_lblRango = crear<QLabel>(m_fra, "lblRango", -1, rectTwips(720, 2400, 6015, 255));
    m_lblRango->setText(QStringLiteral("Indique las páginas y los rangos separados por comas  p.e: 1, 5, 4-8 _"));
    setTag(m_lblRango, "MSG:RANGO");
    m_txtRango = crear<QLineEdit>(m_fra, "txtRango", -1, rectTwips(720, 2700, 6015, 315));
    // The starting state for the first option, set by hand because no click has happened yet.
    for (QWidget* control : {static_cast<QWidget*>(m_cmdRango), static_cast<QWidget*>(m_lblRango),
                             static_cast<QWidget*>(m_txtRango)})
        control->setEnabled(false);
    // The box is the parent of its filter, so the two are destroyed together.
    for (QLineEdit* caja : {m_txtCopias, m_txtRango})
        caja->installEventFilter(new SeleccionAlEntrar(caja));

    const char* botones[] = {"&Aceptar _", "&Cancelar _"};
    const char* tagsBotones[] = {"MSG:ACEPTAR_BOTON", "MSG:CANCELAR_BOTON"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = crear<QPushButton>(this, "cmd", i, rectTwips(i == 0 ? 4440 : 5760, 3525, 1215, 435));
        m_cmd[i]->setText(QString::fromUtf8(botones[i]));
        m_cmd[i]->setAutoDefault(false);
        setTag(m_cmd[i], tagsBotones[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
}

F_OPCIMP::~F_OPCIMP() = default;

// The public fields have to be filled before the first call. Later calls skip Form_Load, so the
// printer list and the test of the page limits are not renewed.
int F_OPCIMP::exec()
{
    if (!m_booCargado)
        Form_Load();
    return QDialog::exec();
}

void F_OPCIMP::Form_Load()
{
    m_booCargado = true;
    rt::trapStep(QStringLiteral("Form_Load"), [&] {
        colPaginas = rt::Collection::create();
        booImpresorasCargadas = false;
        booPaginasCorrectas = false;
        // Accept starts disabled and is enabled by ActualizarAceptar at the end, so a load that
        // stops halfway leaves it disabled.
        m_cmd[0]->setEnabled(false);
        if (!objGestorMensajes)
            rt::raise(rt::err::ObjectNotSet);
        objGestorMensajes->CargarMensajes(this, QStringLiteral("TITULO_OPCIONES_IMPRESION"), true);
        CargarImpresoras();
        // Limits 1 to 5 are valid; 0 to 5 and 5 to 4 are not, and they keep Accept disabled.
        booPaginasCorrectas = lngPaginaMin > 0 && lngPaginaMax >= lngPaginaMin;
        ActualizarAceptar();
    });
}

void F_OPCIMP::ActualizarAceptar()
{
    m_cmd[0]->setEnabled(booImpresorasCargadas && booPaginasCorrectas);
}

void F_OPCIMP::CargarImpresoras()
{
    try {
        // False until a printer has been chosen, so an rt::Error on the way, which is swallowed
        // below, leaves Accept disabled.
        booImpresorasCargadas = false;
        int intElegida = -1;
        m_cboImpresoras->clear();
        const QStringList impresoras = printer::installedPrinters();
        if (!impresoras.isEmpty()) {
            // With no printer asked for, the current one is looked up and remembered in
            // strImpresora.
            if (strImpresora.isEmpty())
                strImpresora = printer::currentPrinter().deviceName();
            const QString strBuscada = rt::UCase(rt::Trim(strImpresora));
            for (const QString& nombre : impresoras) {
                m_cboImpresoras->addItem(nombre);
                // Case and outer spaces are ignored and the first match wins: " laser a" finds
                // "Laser A". The list keeps the name as installed.
                if (intElegida < 0 && rt::UCase(rt::Trim(nombre)) == strBuscada)
                    intElegida = m_cboImpresoras->count() - 1;
            }
        }
        // An unknown name falls back to the first printer. With an empty list the index stays -1,
        // which leaves the combo box without a choice.
        if (intElegida < 0 && m_cboImpresoras->count() > 0)
            intElegida = 0;
        m_cboImpresoras->setCurrentIndex(intElegida);
        booImpresorasCargadas = intElegida >= 0;
    } catch (const rt::Error&) {
    }
}

void F_OPCIMP::optOpciones_Click(int)
{
    // The button state is read again instead of using the index, so the range controls follow the
    // third option whichever button was clicked.
    const bool booRango = m_optOpciones[2]->isChecked();
    m_txtRango->setEnabled(booRango);
    m_lblRango->setEnabled(booRango);
    m_cmdRango->setEnabled(booRango);
}

void F_OPCIMP::cmdRango_Click()
{
    rt::trapStep(QString(), [&] {
        F_LISTA_PAGINAS frmLista(this);
        frmLista.objGesMensajes = objGestorMensajes;
        frmLista.colPaginas = colPaginasDocumento;
        frmLista.booModoSeleccion = true;
        frmLista.exec();
        // Cancelling the list keeps the range text already typed.
        if (!frmLista.booAceptar)
            return;
        QStringList paginas;
        for (const rt::Variant& posicion : *frmLista.colPaginasSeleccionadas)
            paginas << QString::number(posicion.toLong());
        // The ticked positions become ordinary range text, such as "1, 3, 4". The user can still
        // edit it, and it is checked on Accept like typed text.
        m_txtRango->setText(paginas.join(QStringLiteral(", ")));
    });
}

// Counts the options from 1, as the switch in cmd_Click expects; 0 means that none is checked.
std::int32_t F_OPCIMP::lngOpcionSeleccionada() const
{
    for (int i = 0; i < 3; ++i)
        if (m_optOpciones[i]->isChecked())
            return i + 1;
    return 0;
}

void F_OPCIMP::cmd_Click(int p_intIndice)
{
    // Emptied before anything else, so cancelling cannot hand back pages from an earlier attempt.
    colPaginas = rt::Collection::create();
    booAceptar = false;
    if (p_intIndice == 1) {
        reject();
        return;
    }
    const bool booAceptado = rt::trap(QStringLiteral("cmd_Click"), false, [&] {
        switch (lngOpcionSeleccionada()) {
        case 1: AgregarPaginas(lngPaginaActual, lngPaginaActual); break;
        case 2: AgregarPaginas(lngPaginaMin, lngPaginaMax); break;
        case 3:
            // The parser may have added pages before it met a bad part, so the list is emptied
            // again before the message. The window stays open for a correction.
            if (!booAgregarIntervalo(m_txtRango->text())) {
                colPaginas = rt::Collection::create();
                rt::MsgBox(objGestorMensajes->strMensaje(QStringLiteral("ERROR_RANGO_IMPRESION")), rt::vbInformation);
                return false;
            }
            break;
        default: break;
        }
        strImpresora = m_cboImpresoras->currentText();
        // Halves go to the even neighbour, so "2.5" gives 2 copies and "3.5" gives 4.
        lngCopias = rt::CLng(rt::Variant(rt::roundHalfEven(rt::Val(m_txtCopias->text()))));
        return true;
    });
    if (!booAceptado) {
        colPaginas = rt::Collection::create();
        return;
    }
    booAceptar = true;
    accept();
}

// Expands the text in the order written and keeps repeats: with limits 1 to 10, "1, 5, 4-8" gives
// 1, 5, 4, 5, 6, 7, 8, with page 5 twice. One bad part refuses the whole text.
bool F_OPCIMP::booAgregarIntervalo(const QString& p_strTexto)
{
    return rt::trap(QStringLiteral("booAgregarIntervalo"), false, [&] {
        colPaginas = rt::Collection::create();
        rt::Collection partes;
        ZRG_STR::DescomponerCadena(p_strTexto, QStringLiteral(","), partes, 0, true, false);
        for (const rt::Variant& item : partes) {
            const QString strParte = item.toString();
            if (strParte.contains(u'-')) {
                rt::Collection extremos;
                ZRG_STR::DescomponerCadena(strParte, QStringLiteral("-"), extremos, 0, true, false);
                std::int32_t lngPrimera = 0;
                std::int32_t lngUltima = 0;
                // A range needs exactly two valid ends in ascending order: "4-8" and "4-4" pass,
                // "8-4" and "1-2-3" do not.
                if (extremos.count() != 2 || !booObtenerPagina(extremos.item(1).toString(), lngPrimera) ||
                    !booObtenerPagina(extremos.item(2).toString(), lngUltima) || lngUltima < lngPrimera)
                    return false;
                AgregarPaginas(lngPrimera, lngUltima);
            } else {
                std::int32_t lngPagina = 0;
                if (!booObtenerPagina(strParte, lngPagina))
                    return false;
                AgregarPaginas(lngPagina, lngPagina);
            }
        }
        // A text that yields no page is refused as well.
        return colPaginas->count() > 0;
    });
}

// The value is rounded before it is compared with the limits. With limits 1 to 5, "5.4" becomes 5
// and passes, while "5.6" becomes 6 and fails. p_lngPagina is 0 whenever the result is false.
bool F_OPCIMP::booObtenerPagina(const QString& p_strTexto, std::int32_t& p_lngPagina) const
{
    p_lngPagina = 0;
    try {
        if (!booEsNumero(p_strTexto))
            return false;
        const double dblValor = rt::roundHalfEven(rt::Val(p_strTexto));
        // Compared as a double, so a number too large for 32 bits is turned down before the
        // conversion.
        if (dblValor < lngPaginaMin || dblValor > lngPaginaMax)
            return false;
        p_lngPagina = rt::CLng(rt::Variant(dblValor));
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

void F_OPCIMP::AgregarPaginas(std::int32_t p_lngPrimera, std::int32_t p_lngUltima)
{
    // The counter has 64 bits because a 32-bit one could not step past a last page of 2147483647
    // to end the loop. Pages outside the limits are dropped silently: 0 to 3 with limits 1 to 10
    // adds 1, 2 and 3.
    for (std::int64_t n = p_lngPrimera; n <= p_lngUltima; ++n)
        if (n >= lngPaginaMin && n <= lngPaginaMax)
            colPaginas->add(static_cast<std::int32_t>(n));
}
