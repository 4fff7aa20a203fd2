/*
 * Asks one modal question with two radio buttons and leaves the answer in booRed. The constructor
 * builds the whole window at fixed positions, and the choice is copied out of the buttons when
 * Continuar is clicked. A caller therefore reads booRed after exec() returns; until then it holds
 * its initial false.
 */
#include "F_RED.h"

#include "CabeceraInstalacion.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

F_RED::F_RED(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Nombrar(this, QStringLiteral("F_RED"));
    setWindowTitle(QStringLiteral("Instalación en Red"));
    setModal(true);

    auto* cabecera = new CabeceraInstalacion(QStringLiteral("Instalación en Red"), this);
    cabecera->setGeometry(rectTwips(0, 0, 5400, 720));

    auto* pregunta = new QLabel(QStringLiteral("Seleccione el tipo de Instalación"), this);
    QFont negrita = pregunta->font();
    negrita.setBold(true);
    pregunta->setFont(negrita);
    pregunta->setGeometry(rectTwips(240, 840, 4920, 285));

    auto* marco = new QGroupBox(this);
    Nombrar(marco, QStringLiteral("Fra"));
    marco->setGeometry(rectTwips(240, 1200, 4920, 1080));
    const QString textos[2] = {QStringLiteral("Instalación NO de Red"), QStringLiteral("Instalación en Red")};
    // Both buttons have the group box as parent, which makes them exclude each other. The index
    // carries the meaning: cmdContinuar_Click reads button 1 as the network choice.
    for (int i = 0; i < 2; ++i) {
        m_optRed[i] = new QRadioButton(textos[i], marco);
        Nombrar(m_optRed[i], QStringLiteral("optRed"), i);
        m_optRed[i]->setGeometry(rectTwips(360, 240 + i * 360, 4200, 285));
    }
    // One option is checked from the start, so Continuar cannot be pressed without an answer.
    m_optRed[0]->setChecked(true);

    auto* continuar = new QPushButton(QStringLiteral("Continuar"), this);
    Nombrar(continuar, QStringLiteral("cmdContinuar"));
    continuar->setGeometry(rectTwips(3840, 2400, 1320, 375));
    continuar->setDefault(true);
    connect(continuar, &QPushButton::clicked, this, &F_RED::cmdContinuar_Click);

    FormasInstalacion::FijarTamanoCentrado(this, 5400, 2940);
}

void F_RED::cmdContinuar_Click()
{
    booRed = m_optRed[1]->isChecked();
    accept();
}
