/*
 * Asks for the shared-data folder, typed or picked in F_SELECDIRECT, and leaves it in strRuta with
 * booAceptado set. The three buttons share Cmd_Click, which clears booAceptado before it does
 * anything else. Only Aceptar sets it again, after the text has passed its check, so strRuta is
 * meaningful only when booAceptado is true.
 */
#include "F_RUTA_BD.h"

#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "F_SELECDIRECT.h"
#include "ZRG_FIC.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

namespace {

const QString TITULO = QStringLiteral("Buscar Base de Datos");

}  // namespace

F_RUTA_BD::F_RUTA_BD(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Nombrar(this, QStringLiteral("F_RUTA_BD"));
    setWindowTitle(QStringLiteral("Instalación en Red"));
    setModal(true);

    auto* cabecera = new CabeceraInstalacion(QStringLiteral("Instalación en Red"), this);
    cabecera->setGeometry(rectTwips(0, 0, 6600, 720));

    auto* marco = new QGroupBox(this);
    Nombrar(marco, QStringLiteral("Fra"));
    marco->setGeometry(rectTwips(240, 840, 6120, 1320));
    auto* explicacion =
        new QLabel(QStringLiteral("Indique la Carpeta de Red donde el programa ubicará los datos compartidos"), marco);
    explicacion->setWordWrap(true);
    explicacion->setGeometry(rectTwips(120, 120, 5880, 480));
    m_txt = new QLineEdit(marco);
    Nombrar(m_txt, QStringLiteral("Txt"), 0);
    m_txt->setGeometry(rectTwips(120, 720, 4560, 330));

    const QString textos[3] = {QStringLiteral("Examinar"), QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar")};
    const QRect lugares[3] = {rectTwips(4800, 700, 1200, 375), rectTwips(3720, 2280, 1260, 375),
                              rectTwips(5100, 2280, 1260, 375)};
    for (int i = 0; i < 3; ++i) {
        // Examinar belongs to the frame because its rectangle is measured from the frame's corner,
        // beside the text box; the other two are measured from the dialog.
        auto* boton = new QPushButton(textos[i], i == 0 ? static_cast<QWidget*>(marco) : this);
        Nombrar(boton, QStringLiteral("Cmd"), i);
        boton->setGeometry(lugares[i]);
        // Without this, Enter in the text box would press one of the buttons.
        boton->setAutoDefault(false);
        connect(boton, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        if (i == 2)
            forms::ButtonKeys::setCancelButton(boton);
    }
    FormasInstalacion::FijarTamanoCentrado(this, 6600, 2820);
}

void F_RUTA_BD::Cmd_Click(int Index)
{
    booAceptado = false;
    rt::trapStep(TITULO, [&] {
        switch (Index) {
        case 0:
            Examinar();
            break;
        case 1:
            Aceptar();
            break;
        default:
            // Cancelling goes through done() because reject() is overridden to do nothing and
            // would leave the dialog open.
            done(QDialog::Rejected);
            break;
        }
    });
}

void F_RUTA_BD::Examinar()
{
    F_SELECDIRECT selector(this);
    selector.exec();
    // A cancelled chooser leaves the typed text as it was.
    if (selector.booAceptado)
        m_txt->setText(rt::Trim(selector.strPath));
}

void F_RUTA_BD::Aceptar()
{
    QString strCarpeta = rt::Trim(m_txt->text());
    if (strCarpeta.isEmpty()) {
        rt::MsgBox(QStringLiteral("Debe especificar la ruta."), rt::vbInformation);
        m_txt->setFocus();
        return;
    }
    // One trailing separator is dropped, so /datos/ becomes /datos. The size test keeps a lone /
    // from turning into an empty path.
    if (strCarpeta.size() > 1 && ZRG_FIC::booEsSeparador(strCarpeta.back()))
        strCarpeta.chop(1);
    booAceptado = true;
    strRuta = strCarpeta;
    accept();
}
