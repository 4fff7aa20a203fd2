#include "F_AVISOFORMAPAGO.h"

#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "F_CAMBIARFP.h"
#include "ScreenFonts.h"
#include "clsGesPresentacion.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO()
    : MostrarCambioFP([](F_CAMBIARFP& p_frmCambiar, QWidget* p_Propietario) { p_frmCambiar.Show(p_Propietario); })
{
}

F_AVISOFORMAPAGO::~F_AVISOFORMAPAGO() { delete m_Ventana.data(); }

QString F_AVISOFORMAPAGO::strIdioma() const
{
    const auto objGestor = objGesPresentacion.lock();
    return objGestor ? objGestor->strIdioma : QStringLiteral("C");
}

QString F_AVISOFORMAPAGO::texto(const char* p_strCastellano, const char* p_strEuskera) const
{
    return QString::fromUtf8(strIdioma() == QStringLiteral("C") ? p_strCastellano : p_strEuskera);
}

QWidget* F_AVISOFORMAPAGO::ventana() const { return m_Ventana.data(); }

void F_AVISOFORMAPAGO::Show(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    m_Ventana = new DialogoModal([this] { cmd_Click(2); }, false, p_Propietario);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_AVISOFORMAPAGO"));
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DisenoTwips::colocar(frm, {0, 0, 5820, 2550});
    const QFont negrita = forms::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    crear<QLabel>(frm, "Lbl", 0, {435, 240, 4845, 300});
    auto* imagen = crear<QLabel>(frm, "Image1", -1, {210, 855, 480, 480});
    imagen->setPixmap(frm->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    imagen->setScaledContents(true);
    crear<QLabel>(frm, "Lbl", 1, {870, 840, 1815, 330})->setFont(negrita);
    crear<QLabel>(frm, "Lbl", 2, {2745, 840, 2925, 330})->setFont(negrita);
    // The note takes three lines in Spanish: it reaches down towards the buttons and starts
    // at its top, as a label's text does.
    auto* nota = crear<QLabel>(frm, "Lbl", 3, {870, 1260, 4230, 615});
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect botones[] = {{600, 1995, 1350, 450}, {2055, 1995, 1890, 450}, {4065, 1995, 1350, 450}};
    for (int i = 0; i <= 2; ++i) {
        auto* cmd = crear<QPushButton>(frm, "cmd", i, botones[i]);
        cmd->setAutoDefault(false);
        QObject::connect(cmd, &QPushButton::clicked, frm, [this, i] { cmd_Click(i); });
    }
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

void F_AVISOFORMAPAGO::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        QWidget* frm = m_Ventana.data();
        frm->setWindowTitle(texto("Forma de Pago", "Ordainketa Mota"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 0)->setText(texto("&Aceptar", "&Onartu"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 1)->setText(texto("Cambiar &Forma de Pago", "&Aldatu Ordainketa Mota"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 2)->setText(texto("&Cancelar", "&Ezeztatu"));
        DisenoTwips::buscar<QLabel>(frm, "Lbl", 0)->setText(
            texto("La Declaración será tramitada con la siguiente forma de pago",
                  "Aitorpena ordainbide honen bidez bideratuko dute"));
        if (booNoCambiarFP)
            DisenoTwips::buscar<QPushButton>(frm, "cmd", 1)->setEnabled(false);
    });
    MEM_PAN();
}

void F_AVISOFORMAPAGO::MEM_PAN()
{
    rt::trapStep(QStringLiteral("MEM_PAN"), [&] {
        QWidget* frm = m_Ventana.data();
        auto* lblForma = DisenoTwips::buscar<QLabel>(frm, "Lbl", 1);
        auto* lblCuenta = DisenoTwips::buscar<QLabel>(frm, "Lbl", 2);
        auto* lblNota = DisenoTwips::buscar<QLabel>(frm, "Lbl", 3);
        if (booDomiciliacion) {
            lblForma->setText(texto("Domiciliación", "Banku Helbideraketa"));
            lblCuenta->setText(QStringList{rt::Trim(strEntidad), rt::Trim(strSucursal), rt::Trim(strDC),
                                           rt::Trim(strCuenta)}
                                   .join(QLatin1Char('-')));
            lblNota->setVisible(false);
            lblCuenta->setVisible(true);
        } else {
            lblForma->setText(texto("Carta de Pago", "Ordain gutuna"));
            lblNota->setText(texto("NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no podrán "
                                   "anularse ni solicitar aplazamiento telemático.",
                                   "OHARRA: Ordain-gutuna duten aitorpenak, behin bidaliz gero ezin dira ez "
                                   "ezeztatu, ez gerorapen telematikoa eskatu."));
            lblCuenta->setVisible(false);
            lblNota->setVisible(true);
        }
    });
}

void F_AVISOFORMAPAGO::cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("cmd_Click"), [&] {
        booAceptar = false;
        switch (p_intIndice) {
        case 0:
            booAceptar = true;
            m_Ventana->cerrar();
            break;
        case 1:
            CambiarFormaPago();
            break;
        default:
            m_Ventana->cerrar();
            break;
        }
    });
}

void F_AVISOFORMAPAGO::CambiarFormaPago()
{
    auto frmCambiar = std::make_unique<F_CAMBIARFP>();
    frmCambiar->booDomiciliacion = booDomiciliacion;
    frmCambiar->strCuenta = strCuenta;
    frmCambiar->strEntidad = strEntidad;
    frmCambiar->strDC = strDC;
    frmCambiar->strSucursal = strSucursal;
    frmCambiar->strNif = strNif;
    frmCambiar->objGesPresentacion = objGesPresentacion;
    MostrarCambioFP(*frmCambiar, m_Ventana.data());
    if (!frmCambiar->booAceptar)
        return;
    booModificado = true;
    strCuenta = frmCambiar->strCuenta;
    strEntidad = frmCambiar->strEntidad;
    strSucursal = frmCambiar->strSucursal;
    strDC = frmCambiar->strDC;
    booDomiciliacion = frmCambiar->booDomiciliacion;
    MEM_PAN();
}
