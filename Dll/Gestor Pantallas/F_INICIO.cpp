#include "F_INICIO.h"

#include "Control.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
int Pixeles(int p_lngTwips) { return p_lngTwips / forms::TwipsPerPixel; }

QLabel* Etiqueta(QWidget* p_Form, const char* p_strNombre, const QString& p_strTexto, QRect p_Twips,
                 Qt::Alignment p_Alineacion)
{
    auto* etiqueta = new QLabel(p_strTexto, p_Form);
    etiqueta->setObjectName(QLatin1String(p_strNombre));
    etiqueta->setGeometry(Pixeles(p_Twips.x()), Pixeles(p_Twips.y()), Pixeles(p_Twips.width()),
                          Pixeles(p_Twips.height()));
    etiqueta->setAlignment(p_Alineacion);
    etiqueta->setAttribute(Qt::WA_TranslucentBackground);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

QFont Fuente(const QString& p_strNombre, double p_dblPuntos)
{
    QFont fuente(p_strNombre);
    fuente.setPointSizeF(p_dblPuntos);
    return fuente;
}
}  // namespace

F_INICIO::F_INICIO() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("F_INICIO"));
    setFixedSize(Pixeles(4320), Pixeles(5565));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    const Qt::Alignment centrado = Qt::AlignHCenter | Qt::AlignTop;
    lblCaption = Etiqueta(this, "lblCaption", QStringLiteral("Orvanda"), {90, 0, 4035, 345}, centrado);
    lblCaption->setFont(Fuente(QStringLiteral("Liberation Sans"), 18));
    lblAplicacion = Etiqueta(this, "lblAplicacion", QStringLiteral("APLICACION"), {105, 480, 4035, 1830}, centrado);
    lblAplicacion->setFont(Fuente(QStringLiteral("Liberation Sans"), 14.25));
    lblEjercicio = Etiqueta(this, "lblEjercicio", QStringLiteral("Ejercicio"), {90, 2310, 4035, 330}, centrado);
    lblEjercicio->setFont(Fuente(QStringLiteral("Liberation Sans"), 14.25));
    lblMensaje = Etiqueta(this, "lblMensaje", QStringLiteral("Mensaje ..."), {15, 5265, 4245, 195},
                          Qt::AlignLeft | Qt::AlignTop);
    lblMensaje->setWordWrap(false);
}

void F_INICIO::Cargar()
{
    if (m_booCargada)
        return;
    m_booCargada = true;
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    lblCaption->setText(strCaption);
    lblAplicacion->setText(strAplicacion);
    lblEjercicio->setText(strEjercicio);
    strMensaje(QStringLiteral("Iniciando Aplicación"));
}

void F_INICIO::Show()
{
    Cargar();
    show();
}

void F_INICIO::strMensaje(const QString& p_strMensaje)
{
    Cargar();
    lblMensaje->setText(p_strMensaje + QStringLiteral(" ..."));
    lblMensaje->repaint();
    QCoreApplication::processEvents();
}

rt::Variant F_INICIO::Descargar()
{
    close();
    m_booCargada = false;
    return {};
}
