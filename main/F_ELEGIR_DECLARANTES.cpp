/*
 * Lets the user pick some of the declarants handed in through colNifs. The caller sets colNifs and
 * strIdioma before exec, which refills the list and then shows the window; Accept walks the rows
 * and adds the NIF of each ticked one to colNifsSeleccionados, while Cancel leaves that collection
 * alone. booAceptado tells the caller which way it went. The sizes stored while loading are the
 * base from which resizeEvent stretches the frame and the list and moves the buttons.
 */
#include "F_ELEGIR_DECLARANTES.h"

#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "RALVO_MAIN.h"
#include "rtConvert.h"
#include "rtTrap.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

// Builds the widgets with their Spanish captions; Form_Load replaces these when strIdioma is "E",
// because the caller sets the language only after construction.
F_ELEGIR_DECLARANTES::F_ELEGIR_DECLARANTES(QWidget* parent)
    : QDialog(parent), colNifsSeleccionados(rt::Collection::create())
{
    Nombrar(this, QStringLiteral("F_ELEGIR_DECLARANTES"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(gris);
    m_marco = new QGroupBox(this);
    Nombrar(m_marco, QStringLiteral("Fra"));
    m_marco->setGeometry(rectTwips(120, 60, 4350, 3360));
    m_LstElegir = new QListWidget(m_marco);
    Nombrar(m_LstElegir, QStringLiteral("LstElegir"));
    m_LstElegir->setGeometry(rectTwips(120, 180, 4110, 3060));
    QFont fija(QStringLiteral("Courier New"));
    fija.setStyleHint(QFont::TypeWriter);
    fija.setPointSizeF(8.25);
    m_LstElegir->setFont(fija);

    const QString textos[3] = {QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar"),
                               QStringLiteral("&Desmarcar Todos")};
    const QRect lugares[3] = {rectTwips(1980, 3540, 1200, 375), rectTwips(3270, 3540, 1200, 375),
                              rectTwips(120, 3540, 1680, 375)};
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(textos[i], this);
        Nombrar(m_cmd[i], QStringLiteral("Cmd"), i);
        m_cmd[i]->setGeometry(lugares[i]);
        // QDialog makes its push buttons auto-default; with that off, Enter in the list does not
        // press one of them.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
    FormasInstalacion::FijarTamanoCentrado(this, 4710, 4260);
    // Lifts the limits on the size so that the user can resize the window, which resizeEvent then
    // follows.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

int F_ELEGIR_DECLARANTES::exec()
{
    Form_Load();
    return QDialog::exec();
}

void F_ELEGIR_DECLARANTES::Form_Load()
{
    booAceptado = false;
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        if (strIdioma == QLatin1String("E")) {
            m_cmd[1]->setText(QStringLiteral("&Utzi"));
            m_cmd[0]->setText(QStringLiteral("&Onartu"));
            m_cmd[2]->setText(RALVO_MAIN::strObtenerMensaje(QStringLiteral("PAN"), 8, strIdioma));
        }
        m_LstElegir->clear();
        if (colNifs) {
            for (const rt::Variant& elemento : *colNifs) {
                // Each element is itself a collection: position 1 holds the NIF and position 2 the
                // name.
                const auto fila = elemento.as<rt::Collection>();
                auto* entrada = new QListWidgetItem(rt::CStr(fila->item(1)) + QStringLiteral("  ") +
                                                        rt::CStr(fila->item(2)),
                                                    m_LstElegir);
                entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
                // An item shows a tick box only once it has a check state, so this line is needed
                // even for a row that is to start unticked.
                entrada->setCheckState(Qt::Checked);
            }
        }
        m_tamVentana = size();
        m_tamLista = m_LstElegir->size();
        m_tamMarco = m_marco->size();
        for (int i = 0; i < 3; ++i)
            m_izquierda[i] = m_cmd[i]->x();
        m_arriba = m_cmd[0]->y();
        // Set last, once the base measures are complete: until then resizeEvent has nothing to
        // compare with and leaves the widgets where they are.
        m_booCargado = true;
    });
}

// Measures against the stored base and not against the previous size, so repeated resizing adds up
// no error. A window 20 pixels wider than the base gives dW = -20: the list and the frame grow by
// 20 and the buttons move 20 to the right.
void F_ELEGIR_DECLARANTES::resizeEvent(QResizeEvent* p_Evento)
{
    QDialog::resizeEvent(p_Evento);
    if (!m_booCargado)
        return;
    const int dW = m_tamVentana.width() - width();
    const int dH = m_tamVentana.height() - height();
    m_LstElegir->resize(std::max(0, m_tamLista.width() - dW), std::max(0, m_tamLista.height() - dH));
    m_marco->resize(std::max(0, m_tamMarco.width() - dW), std::max(0, m_tamMarco.height() - dH));
    for (int i = 0; i < 3; ++i)
        m_cmd[i]->move(m_izquierda[i] - dW, m_arriba - dH);
}

void F_ELEGIR_DECLARANTES::Cmd_Click(int Index)
{
    rt::trapStep(QString(), [&] {
        switch (Index) {
        case 0:
            booAceptado = true;
            for (int i = 0; i < m_LstElegir->count(); ++i) {
                if (m_LstElegir->item(i)->checkState() != Qt::Checked)
                    continue;
                auto elegido = rt::Collection::create();
                // Rows count from 0 and the collection from 1, so row 0 is item 1. This holds as
                // long as the list stays unsorted and colNifs is not changed while the window is
                // open. The entry added is a collection with the NIF alone, without the name.
                elegido->add(colNifs->item(i + 1).as<rt::Collection>()->item(1));
                colNifsSeleccionados->add(elegido);
            }
            done(QDialog::Accepted);
            break;
        case 1:
            booAceptado = false;
            done(QDialog::Rejected);
            break;
        // m_strAccion holds what the next press will do. It starts as "DESMARCAR", so the first
        // press unticks every row, stores "MARCAR" and puts message 7 on the button; the second
        // ticks them all and brings message 8 back.
        default: {
            const bool booMarcar = m_strAccion == QLatin1String("MARCAR");
            for (int i = 0; i < m_LstElegir->count(); ++i)
                m_LstElegir->item(i)->setCheckState(booMarcar ? Qt::Checked : Qt::Unchecked);
            m_strAccion = booMarcar ? QStringLiteral("DESMARCAR") : QStringLiteral("MARCAR");
            m_cmd[2]->setText(RALVO_MAIN::strObtenerMensaje(QStringLiteral("PAN"), booMarcar ? 8 : 7, strIdioma));
            break;
        }
        }
    });
}
