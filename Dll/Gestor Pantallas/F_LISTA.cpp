#include "F_LISTA.h"

#include "ButtonKeys.h"
#include "Control.h"
#include "FlexGrid.h"
#include "ScreenFonts.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace {
const QString TituloCarga = QStringLiteral("Load");
constexpr int AnchoDescripcionMinimo = 3500;  // twips

int Pixeles(int p_lngTwips) { return p_lngTwips / forms::TwipsPerPixel; }

template <class W>
W* Colocado(W* p_Widget, const char* p_strNombre, int p_intIndice, QRect p_Twips)
{
    p_Widget->setObjectName(QLatin1String(p_strNombre));
    if (p_intIndice >= 0)
        p_Widget->setProperty(forms::IndexProperty, p_intIndice);
    p_Widget->setGeometry(Pixeles(p_Twips.x()), Pixeles(p_Twips.y()), Pixeles(p_Twips.width()),
                          Pixeles(p_Twips.height()));
    return p_Widget;
}

template <class F>
void Ignorar(F&& p_Paso)
{
    try {
        p_Paso();
    } catch (const rt::Error&) {
    }
}
}  // namespace

F_LISTA::F_LISTA()
{
    setObjectName(QStringLiteral("F_LISTA"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(Pixeles(5460), Pixeles(3540));
    grdLista = Colocado(new forms::FlexGrid(this), "grdLista", -1, {105, 90, 5265, 2805});
    grdLista->setFixedRows(0);
    grdLista->setFixedCols(0);
    grdLista->setCols(2);
    grdLista->setRows(1);
    const QFont pequena = forms::screenFont(QStringLiteral("Small Fonts"), 6.75);
    for (int i = 0; i < 2; ++i) {
        opt[i] = Colocado(new QRadioButton(this), "opt", i, {120, 2910 + 270 * i, 2490, 300});
        opt[i]->setFont(pequena);
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { Ordenar(i); });
        cmd[i] = Colocado(new QPushButton(this), "cmd", i, {2970 + 1215 * i, 3000, 1155, 435});
    }
    opt[0]->setChecked(true);
    forms::ButtonKeys::setDefaultButton(cmd[0]);
    forms::ButtonKeys::setCancelButton(cmd[1]);
    connect(cmd[0], &QPushButton::clicked, this, &F_LISTA::Aceptar);
    connect(cmd[1], &QPushButton::clicked, this, &F_LISTA::reject);
    connect(grdLista, &forms::FlexGrid::dblClick, this, &F_LISTA::Aceptar);
    connect(grdLista, &forms::FlexGrid::selChange, this, &F_LISTA::SeleccionarFila);
}

F_LISTA::~F_LISTA() = default;

int F_LISTA::lngAnchoTexto(const QString& p_strTexto) const
{
    return QFontMetrics(grdLista->font()).horizontalAdvance(rt::UCase(rt::Trim(p_strTexto))) * forms::TwipsPerPixel;
}

void F_LISTA::showEvent(QShowEvent* p_Evento)
{
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(p_Evento);
}

void F_LISTA::Cargar()
{
    // Each step on its own: a failing one is reported and loading goes on.
    auto paso = [](auto&& p_Paso) { rt::trapStep(TituloCarga, p_Paso); };
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move((pantalla->geometry().width() - frameGeometry().width()) / 2,
             (pantalla->geometry().height() - frameGeometry().height()) / 2);
    setWindowTitle(QLatin1Char(' ') + strTitulo);
    const bool euskera = strIdioma == QLatin1String("E");
    strCampoDescripcion = euskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
    cmd[0]->setText(euskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    cmd[1]->setText(euskera ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar"));
    const QString porCodigo = euskera ? QStringLiteral("Ordenatu kodearen arabera") : QStringLiteral("Ordenar por código");
    const QString porDescripcion =
        euskera ? QStringLiteral("Ordenatu deskripzioaren arabera") : QStringLiteral("Ordenar por descripción");
    opt[0]->setText(rt::Trim(strDescripcionOption1).isEmpty() ? porCodigo : strDescripcionOption1);
    opt[1]->setText(rt::Trim(strDescripcionOption2).isEmpty() ? porDescripcion : strDescripcionOption2);

    const int elementos = Lista ? Lista->count() : 0;
    int ancho = AnchoDescripcionMinimo;
    paso([&] {
        for (int i = 1; i <= elementos; ++i)
            ancho = std::max(ancho, lngAnchoTexto(rt::CStr(
                                        Lista->item(i).as<rt::Collection>()->item(strCampoDescripcion))));
    });
    paso([&] {
        grdLista->setColWidth(0, 1000);
        grdLista->setColAlignment(0, forms::FlexGrid::CenterTop);
        grdLista->setColWidth(1, ancho);
        grdLista->setColAlignment(1, forms::FlexGrid::LeftTop);
        grdLista->setWordWrap(true);
    });
    for (int i = 1; i <= elementos; ++i)
        paso([&] {
            const auto& elemento = *Lista->item(i).as<rt::Collection>();
            const QString descripcion = rt::CStr(elemento.item(strCampoDescripcion));
            grdLista->addItem(rt::CStr(elemento.item(QStringLiteral("CODIGO"))) + QLatin1Char('\t') + descripcion,
                              i - 1);
            if (lngAnchoTexto(descripcion) > grdLista->colWidth(1))
                grdLista->setColWidth(1, lngAnchoTexto(descripcion));
        });
    paso([&] {
        if (elementos > 0) {
            grdLista->removeItem(grdLista->rows() - 1);
        } else {
            cmd[0]->setEnabled(false);
            grdLista->setEnabled(false);
        }
    });
    grdLista->viewport()->update();
    for (QRadioButton* opcion : opt)
        opcion->setVisible(booOrdenable);
    opt[0]->setChecked(true);
    paso([&] {
        m_Manejador.InicializarFormularioNormal(this);
        m_Manejador.AsignarControlAdaptable(grdLista, true, true, false, false, 1, 1);
        for (QRadioButton* opcion : opt)
            m_Manejador.AsignarControlAdaptable(opcion, false, false, false, true, 1, 1);
        for (QPushButton* boton : cmd)
            m_Manejador.AsignarControlAdaptable(boton, false, false, true, true, 1, 1);
    });
    paso([&] {
        forms::Control ventana(this);
        if (lngAncho != 0)
            ventana.setWidth(lngAncho);
        if (lngAlto != 0)
            ventana.setHeight(lngAlto);
    });
    paso([&] { AnchoParaDescripciones(); });
}

// The window opens wide enough for its widest description, as far as the screen allows,
// and stays centred.
void F_LISTA::AnchoParaDescripciones()
{
    const int intColumnas = (grdLista->colWidth(0) + grdLista->colWidth(1)) / forms::TwipsPerPixel;
    const int intFalta = intColumnas + grdLista->verticalScrollBar()->sizeHint().width() + 2 * grdLista->frameWidth() -
                         grdLista->width();
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (intFalta <= 0 || !pantalla)
        return;
    const QRect disponible = pantalla->availableGeometry();
    const int intMarco = frameGeometry().width() - width();
    const int intAncho = std::min(width() + intFalta, disponible.width() - intMarco);
    if (intAncho <= width())
        return;
    resize(intAncho, height());
    move(disponible.x() + (disponible.width() - frameGeometry().width()) / 2, y());
}

void F_LISTA::resizeEvent(QResizeEvent* p_Evento)
{
    QDialog::resizeEvent(p_Evento);
    if (m_booCargada)
        m_Manejador.Resize(this);
}

void F_LISTA::Ordenar(int p_intColumna)
{
    Ignorar([&] {
        m_booSeleccionando = true;
        grdLista->setRow(0);
        grdLista->setRowSel(grdLista->rows() - 1);
        grdLista->setCol(p_intColumna);
        grdLista->setColSel(p_intColumna);
        grdLista->sort(forms::FlexGrid::SortGenericAscending);
        grdLista->setCol(0);
        grdLista->setRow(0);
        grdLista->setColSel(grdLista->cols() - 1);
        grdLista->setRowSel(0);
        grdLista->viewport()->update();
    });
    m_booSeleccionando = false;
}

void F_LISTA::SeleccionarFila()
{
    if (m_booSeleccionando)
        return;
    m_booSeleccionando = true;
    Ignorar([&] {
        const int fila = grdLista->rowSel();
        grdLista->setCol(0);
        grdLista->setRow(fila);
        grdLista->setColSel(grdLista->cols() - 1);
        grdLista->setRowSel(fila);
    });
    m_booSeleccionando = false;
}

void F_LISTA::Aceptar()
{
    booAceptar = false;
    strCodigo.clear();
    strDescripcion.clear();
    Ignorar([&] {
        const int fila = grdLista->rowSel();
        if (fila >= 0) {
            strCodigo = grdLista->textMatrix(fila, 0);
            strDescripcion = grdLista->textMatrix(fila, 1);
        }
    });
    booAceptar = true;
    m_Manejador.GuardarControlesConMemoria(this);
    accept();
}

void F_LISTA::reject()
{
    booAceptar = false;
    strCodigo.clear();
    strDescripcion.clear();
    m_Manejador.GuardarControlesConMemoria(this);
    QDialog::reject();
}
