/*
 * Builds the parameter dialog at run time, one row per definition, and stores what the user
 * accepts. The caller hands over the definitions, has booCrearControles lay out the rows, then
 * shows the dialog with MostrarModal. Each entry carries its NOMBRE as tag, which leads
 * cmdAceptar_Click back to the definition and so to the section and key to write. Both buttons
 * hide the dialog, which ends the modal loop, and m_booAceptar tells how it was closed.
 */
#include "frmCargarParametros.h"

#include "ButtonKeys.h"
#include "Control.h"
#include "FormControls.h"
#include "FuncionesBasicas.h"
#include "InstalledPrinters.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <optional>

namespace {

// Window width and row pitch are in twips, like all positions and sizes here until px converts
// them.
constexpr int AnchoVentana = 11085;
constexpr int PasoFila = 325;

int px(int twips)
{
    // Rounded to the nearest pixel: at 15 twips a pixel, a row pitch of 325 gives 22.
    return static_cast<int>(std::lround(twips / double(forms::TwipsPerPixel)));
}

// A control of the window; an element of a control array when it has an index.
template <class W>
W* nuevoControl(QWidget* padre, const QString& nombre, std::optional<int> indice, int left, int top, int width, int height)
{
    // The parent owns the control and deletes it, so callers keep plain pointers.
    auto* w = new W(padre);
    forms::Control control(w);
    control.setName(nombre);
    // Name and index together identify a control of a row, which is how forms::findControl reaches
    // it later.
    if (indice)
        control.setIndex(*indice);
    w->setGeometry(px(left), px(top), px(width), px(height));
    return w;
}

// The label of a row: the key followed by a leader of 44 dots, each after a blank.
QString strEtiqueta(const QString& p_strEntrada)
{
    return p_strEntrada + QStringLiteral(" .").repeated(44) + u' ';
}

}  // namespace

frmCargarParametros::frmCargarParametros(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCargarParametros"));
    setWindowTitle(QStringLiteral("Cargar Parámetros"));
    // These four controls are element 0 of their arrays. booCrearControles hides them and numbers
    // the real rows from 1.
    m_lblEntradaTexto = nuevoControl<QLabel>(this, QStringLiteral("lblEntradaTexto"), 0, 180, 240, 3075, 255);
    m_txtEntradaParametro = nuevoControl<QLineEdit>(this, QStringLiteral("txtEntradaParametro"), 0, 3360, 180, 4515, 315);
    m_cboLista = nuevoControl<QComboBox>(this, QStringLiteral("cboLista"), 0, 3360, 510, 4515, 315);
    m_cmdEscogerFichero = nuevoControl<QPushButton>(this, QStringLiteral("cmdEscogerFichero"), 0, 7980, 180, 435, 315);
    m_cmdEscogerFichero->setText(QStringLiteral("..."));
    // Both buttons start at top 0, one over the other, until booCrearControles knows the height
    // and moves them.
    m_cmdAceptar = nuevoControl<QPushButton>(this, QStringLiteral("cmdAceptar"), std::nullopt, 9210, 0, 1485, 435);
    m_cmdAceptar->setText(QStringLiteral("Aceptar"));
    m_cmdCancelar = nuevoControl<QPushButton>(this, QStringLiteral("cmdCancelar"), std::nullopt, 9210, 0, 1485, 435);
    m_cmdCancelar->setText(QStringLiteral("Cancelar"));
    m_imgZRA = nuevoControl<QLabel>(this, QStringLiteral("imgZRA"), std::nullopt, 8670, 150, 2370, 1905);
    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    forms::ButtonKeys::setDefaultButton(m_cmdAceptar);
    forms::ButtonKeys::setCancelButton(m_cmdCancelar);
    setFixedSize(px(AnchoVentana), px(700));

    m_strFicheroINI = ZRG_FIC::strComponerRuta(win::writableDir(win::programDir()), QStringLiteral("~FicPar.ini"));
    // Held as a callable so that the file choice can be replaced; "" means the user cancelled.
    EscogerFichero = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Seleccione un Archivo"), QString(),
                                            QStringLiteral("*"));
    };
}

void frmCargarParametros::instalar()
{
    // Has to run before IFrmCargarParametros::crear, which otherwise returns nullptr.
    IFrmCargarParametros::establecerFabrica([] { return std::make_unique<frmCargarParametros>(); });
}

QString frmCargarParametros::strCampo(const rt::CollectionPtr& p_Definicion, const char* p_strColumna)
{
    return p_Definicion->item(p_strColumna).toString();
}

QString frmCargarParametros::strValorGuardado(const rt::CollectionPtr& p_Definicion) const
{
    const QString valor = FuncionesBasicas::strLeerCadenaIni(m_strFicheroINI, strCampo(p_Definicion, "SECCION_INI"),
                                                             strCampo(p_Definicion, "ENTRADA_INI"), QString());
    // An entry of blanks only counts as blank too. Without the flag it is shown as it was read.
    if (m_booValdef && rt::Trim(valor).isEmpty())
        return strCampo(p_Definicion, "VALOR_DEFECTO");
    return valor;
}

QWidget* frmCargarParametros::CrearFila(int p_intFila, int p_intTop, const rt::CollectionPtr& p_Definicion)
{
    const QString control = strCampo(p_Definicion, "TIPO_CONTROL_PANTALLA");
    // "PRI" gives a list of the installed printers; every other control type gives a text box.
    const bool lista = control == QStringLiteral("PRI");
    auto* etiqueta = nuevoControl<QLabel>(this, QStringLiteral("lblEntradaTexto"), p_intFila, 180, p_intTop + 10, 3075, 255);
    etiqueta->setText(strEtiqueta(strCampo(p_Definicion, "ENTRADA_INI")));
    QWidget* entrada = nullptr;
    const QString valor = strValorGuardado(p_Definicion);
    if (lista) {
        auto* cbo = nuevoControl<QComboBox>(this, QStringLiteral("cboLista"), p_intFila, 3360, p_intTop, 4515, 315);
        cbo->addItems(printer::installedPrinters());
        // A saved printer that is no longer installed falls back to the first in the list.
        int elegida = 0;
        for (int i = 0; i < cbo->count(); ++i) {
            if (rt::UCase(rt::Trim(cbo->itemText(i))) == rt::UCase(rt::Trim(valor))) {
                elegida = i;
                break;
            }
        }
        // -1 leaves the list without a selection when there are no printers.
        cbo->setCurrentIndex(cbo->count() ? elegida : -1);
        entrada = cbo;
    } else {
        auto* txt = nuevoControl<QLineEdit>(this, QStringLiteral("txtEntradaParametro"), p_intFila, 3360, p_intTop, 4515, 315);
        txt->setText(valor);
        entrada = txt;
    }
    // cmdAceptar_Click uses this tag to find the definition, so it must be the key of
    // m_colPlantilla.
    forms::Control(entrada).setTag(strCampo(p_Definicion, "NOMBRE"));
    auto* boton = nuevoControl<QPushButton>(this, QStringLiteral("cmdEscogerFichero"), p_intFila, 7980, p_intTop, 435, 315);
    boton->setText(QStringLiteral("..."));
    // Every row gets a button, but only "SFC" rows show it. Those rows have a text box, which
    // cmdEscogerFichero_Click relies on.
    boton->setVisible(control == QStringLiteral("SFC"));
    connect(boton, &QPushButton::clicked, this, [this, p_intFila] { cmdEscogerFichero_Click(p_intFila); });
    // booCrearControles takes the last element as the entry of the row just built, so each row
    // must append exactly one.
    m_entradas.append(entrada);
    return boton;
}

bool frmCargarParametros::booCrearControles()
{
    return rt::trap(QStringLiteral("booCrearControles"), false, [&] {
        if (!m_colPlantilla)
            rt::raise(rt::err::ObjectNotSet);
        m_lblEntradaTexto->hide();
        m_txtEntradaParametro->hide();
        m_cmdEscogerFichero->hide();
        m_cboLista->hide();
        int top = 200;
        int fila = 0;
        QWidget* anterior = nullptr;
        for (const rt::Variant& item : *m_colPlantilla) {
            QWidget* boton = CrearFila(++fila, top, item.as<rt::Collection>());
            // Tab order: the entry of each row, then its file button.
            for (QWidget* w : {m_entradas.last(), boton}) {
                // The very first entry has no control before it to follow.
                if (anterior)
                    QWidget::setTabOrder(anterior, w);
                anterior = w;
            }
            top += PasoFila;
        }
        // The height grows with the rows: ten rows give 10 * 325 + 700 = 3950 twips, with Aceptar
        // at 2500 and Cancelar just below it at 2950.
        const int alto = fila * PasoFila + 700;
        setFixedSize(px(AnchoVentana), px(alto));
        m_cmdAceptar->move(m_cmdAceptar->x(), px(alto - 1450));
        m_cmdCancelar->move(m_cmdCancelar->x(), px(alto - 1000));
        return true;
    }, rt::vbOKCancel);
}

void frmCargarParametros::MostrarModal()
{
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        // The screen's own origin is added because it need not be at 0,0 with several monitors.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Returns once one of the button handlers hides the dialog.
    exec();
}

void frmCargarParametros::cmdAceptar_Click()
{
    try {
        m_booAceptar = true;
        // Emptied first so that a second try after an error does not meet names already added.
        m_colValores->clear();
        for (QWidget* entrada : std::as_const(m_entradas)) {
            if (entrada->isHidden())
                continue;
            forms::Control control(entrada);
            const QString nombre = control.tag();
            // Looked up before anything is stored, so an entry whose tag has no definition stops
            // the loop without being added or written.
            const auto definicion = m_colPlantilla->item(nombre).as<rt::Collection>();
            m_colValores->add(control.text(), nombre);
            FuncionesBasicas::intEscribirCadenaIni(m_strFicheroINI, strCampo(definicion, "SECCION_INI"),
                                                   strCampo(definicion, "ENTRADA_INI"), control.text());
        }
        hide();
    } catch (const rt::Error&) {
        // hide was not reached, so the dialog stays open for another try. Entries written to the
        // settings file before the error remain there.
        m_booAceptar = false;
    }
}

void frmCargarParametros::cmdCancelar_Click()
{
    // The typed texts are neither collected nor written, so the settings file keeps its earlier
    // entries.
    m_booAceptar = false;
    hide();
}

void frmCargarParametros::cmdEscogerFichero_Click(int p_intIndice)
{
    const QString fichero = EscogerFichero();
    // The row number is shared by the button and its text box. A cancelled choice leaves the text
    // as it was.
    if (!fichero.isEmpty())
        forms::Control(forms::findControl(this, QStringLiteral("txtEntradaParametro"), p_intIndice)).setText(fichero);
}
