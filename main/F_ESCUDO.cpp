/*
 * Shows a bilingual notice under a shield, with the Basque texts on the left and the Spanish ones
 * on the right. The constructor builds both sides in one loop, and showEvent copies the public
 * strings into the labels, so a caller can replace them after construction and before showing the
 * window. The button ends the dialog through accept, since reject does nothing.
 */
#include "F_ESCUDO.h"

#include "BandaTitulo.h"
#include "CabeceraInstalacion.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using FormasInstalacion::FijarTamanoCentrado;
using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

namespace {

// Window and panel measures in twips, from which the positions below are worked out.
constexpr int ANCHO = 9000;
constexpr int ALTO = 6360;
constexpr int ANCHO_PANEL = 4140;
const QColor GRIS_CLARO(224, 224, 224);
const QColor GRIS(192, 192, 192);

// Makes a named label that wraps its text, so that a long notice breaks into lines within the
// given width; the parent owns it.
QLabel* Etiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, QRect p_Twips)
{
    auto* etiqueta = new QLabel(p_Padre);
    Nombrar(etiqueta, p_strNombre, p_intIndice);
    etiqueta->setGeometry(p_Twips);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

}  // namespace

// CustomizeWindowHint without further hints drops the usual title bar controls, so there is no
// close button to press.
F_ESCUDO::F_ESCUDO(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    Nombrar(this, QStringLiteral("F_ESCUDO"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, GRIS_CLARO);
    setPalette(fondo);

    auto* imgEscudo = new QLabel(this);
    Nombrar(imgEscudo, QStringLiteral("imgEscudo"));
    const QRect lugar = rectTwips((ANCHO - 900) / 2, 120, 900, 1080);
    imgEscudo->setGeometry(lugar);
    imgEscudo->setPixmap(BandaTitulo::Escudo(lugar.size()));

    for (int lado = 0; lado < 2; ++lado) {
        // Leaves a margin of 240 on both sides: the left panel runs from 240 to 4380, the right
        // one from 9000 - 240 - 4140 = 4620 to 8760, with 240 between them.
        const int izquierda = lado == 0 ? 240 : ANCHO - 240 - ANCHO_PANEL;
        lblTitulo[lado] = Etiqueta(this, QStringLiteral("lblTitulo"), lado, rectTwips(izquierda, 1320, ANCHO_PANEL, 300));
        lblTitulo[lado]->setAlignment(Qt::AlignCenter);
        QFont negrita = lblTitulo[lado]->font();
        negrita.setBold(true);
        lblTitulo[lado]->setFont(negrita);

        auto* caja = new QFrame(this);
        Nombrar(caja, QStringLiteral("fraMsg"), lado);
        caja->setFrameShape(QFrame::StyledPanel);
        caja->setAutoFillBackground(true);
        QPalette gris = caja->palette();
        gris.setColor(QPalette::Window, GRIS);
        caja->setPalette(gris);
        caja->setGeometry(rectTwips(izquierda, 1680, ANCHO_PANEL, 3720));
        // Side 0 gets labels 0 and 1, side 1 gets 2 and 3; showEvent relies on this numbering. The
        // position is relative to the box, not to the window.
        lblMsg[lado * 2] = Etiqueta(caja, QStringLiteral("lblMsg"), lado * 2, rectTwips(120, 120, ANCHO_PANEL - 240, 2160));
        lblMsg[lado * 2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblMsg[lado * 2 + 1] =
            Etiqueta(caja, QStringLiteral("lblMsg"), lado * 2 + 1, rectTwips(120, 2400, ANCHO_PANEL - 240, 1200));
        lblMsg[lado * 2 + 1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto* cmdAceptar = new QPushButton(QStringLiteral("Onartu/Aceptar"), this);
    Nombrar(cmdAceptar, QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(rectTwips((ANCHO - 1800) / 2, ALTO - 780, 1800, 420));
    // Enter presses this button.
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);

    FijarTamanoCentrado(this, ANCHO, ALTO);
}

void F_ESCUDO::showEvent(QShowEvent* p_Evento)
{
    lblTitulo[0]->setText(strTituloEus);
    lblMsg[0]->setText(strMsgEus1);
    lblMsg[1]->setText(strMsgEus2);
    lblTitulo[1]->setText(strTituloCas);
    lblMsg[2]->setText(strMsgCas1);
    lblMsg[3]->setText(strMsgCas2);
    QDialog::showEvent(p_Evento);
}
