#include "F_CAMBIARFP.h"

#include "BorderlessBox.h"
#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "IGrabarDatosBanco.h"
#include "clsGesPresentacion.h"
#include "clsValBanco.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString EstiloSinFoco = QStringLiteral("background-color: white; color: black; border: none");
const QString EstiloConFoco = QStringLiteral("background-color: rgb(0, 0, 255); color: white; border: none");

// The shared key and focus handlers of the four account boxes.
class FiltroCuenta : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        auto* caja = qobject_cast<QLineEdit*>(p_Objeto);
        if (!caja)
            return false;
        switch (p_Evento->type()) {
        case QEvent::KeyPress: {
            const QString strTecla = static_cast<QKeyEvent*>(p_Evento)->text();
            if (strTecla.isEmpty())
                return false;
            std::int16_t intTecla = std::int16_t(rt::Asc(strTecla.left(1)));
            rt::trapStep(QStringLiteral("Key Press"), [&] { F_CAMBIARFP::Txt_KeyPress(intTecla); });
            return intTecla == 0;
        }
        case QEvent::FocusIn:
            caja->selectAll();
            caja->setStyleSheet(EstiloConFoco);
            return false;
        case QEvent::FocusOut:
            caja->deselect();
            caja->setCursorPosition(0);
            caja->setStyleSheet(EstiloSinFoco);
            return false;
        default:
            return false;
        }
    }
};

QLineEdit* caja(QWidget* p_Ventana, int p_intIndice) { return DisenoTwips::buscar<QLineEdit>(p_Ventana, "Txt", p_intIndice); }

QRadioButton* opcion(QWidget* p_Ventana, int p_intIndice)
{
    return DisenoTwips::buscar<QRadioButton>(p_Ventana, "Opt", p_intIndice);
}

}  // namespace

F_CAMBIARFP::F_CAMBIARFP() = default;

F_CAMBIARFP::~F_CAMBIARFP() { delete m_Ventana.data(); }

QString F_CAMBIARFP::strIdioma() const
{
    const auto objGestor = objGesPresentacion.lock();
    return objGestor ? objGestor->strIdioma : QStringLiteral("C");
}

QString F_CAMBIARFP::texto(const char* p_strCastellano, const char* p_strEuskera) const
{
    return QString::fromUtf8(strIdioma() == QStringLiteral("C") ? p_strCastellano : p_strEuskera);
}

QWidget* F_CAMBIARFP::ventana() const { return m_Ventana.data(); }

void F_CAMBIARFP::Show(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    m_Ventana = new DialogoModal([this] { cmd_Click(1); }, false, p_Propietario);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_CAMBIARFP"));
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DisenoTwips::colocar(frm, {0, 0, 4200, 2490});
    auto* fra = crear<QGroupBox>(frm, "Fra", -1, {210, 150, 3885, 1725});
    crear<QRadioButton>(fra, "Opt", 0, {135, 225, 1530, 255});
    crear<QLabel>(fra, "Lbl", 0, {435, 510, 735, 270});
    crear<QLabel>(fra, "Lbl", 1, {1110, 510, 735, 270});
    crear<QLabel>(fra, "Lbl", 2, {1845, 510, 465, 270});
    crear<QLabel>(fra, "Lbl", 3, {2265, 510, 1470, 270});
    const QRect cajas[] = {{525, 765, 405, 210}, {1200, 765, 405, 210}, {1890, 765, 225, 210}, {2535, 765, 930, 210}};
    const int longitudes[] = {4, 4, 2, 10};
    auto* filtro = new FiltroCuenta(frm);
    for (int i = 0; i <= 3; ++i) {
        auto* txt = crear<QLineEdit>(fra, "Txt", i, cajas[i]);
        txt->setMaxLength(longitudes[i]);
        forms::makeBorderless(txt);
        txt->setStyleSheet(EstiloSinFoco);
        txt->installEventFilter(filtro);
    }
    crear<QRadioButton>(fra, "Opt", 1, {105, 1155, 1530, 270});
    for (int i = 0; i <= 1; ++i) {
        QObject::connect(opcion(frm, i), &QRadioButton::clicked, frm, [this, i] { Opt_Click(i); });
        auto* cmd = crear<QPushButton>(frm, "cmd", i, {i == 0 ? 1815 : 3015, 1965, 1095, 420});
        cmd->setAutoDefault(false);
        QObject::connect(cmd, &QPushButton::clicked, frm, [this, i] { cmd_Click(i); });
    }
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

void F_CAMBIARFP::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        QWidget* frm = m_Ventana.data();
        frm->setWindowTitle(texto("Forma de Pago", "Ordainketa Mota"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 0)->setText(texto("&Aceptar", "&Onartu"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 1)->setText(texto("&Cancelar", "&Ezeztatu"));
        opcion(frm, 0)->setText(texto("Domiciliación", "Helbideratzea"));
        opcion(frm, 1)->setText(texto("Carta de Pago", "Ordain gutuna"));
        const std::pair<const char*, const char*> etiquetas[] = {
            {"Entidad", "Entitatea"}, {"Sucursal", "Bulegoa"}, {"D.C.", "K.D."},
            {"Numero de Cuenta", "Kontuaren Zenbakia"}};
        for (int i = 0; i <= 3; ++i)
            DisenoTwips::buscar<QLabel>(frm, "Lbl", i)->setText(texto(etiquetas[i].first, etiquetas[i].second));
        const int intOpcion = booDomiciliacion ? 0 : 1;
        opcion(frm, intOpcion)->setChecked(true);
        Opt_Click(intOpcion);
        if (BooDeshabilitado) {
            DisenoTwips::buscar<QGroupBox>(frm, "Fra")->setEnabled(false);
            DisenoTwips::buscar<QPushButton>(frm, "cmd", 0)->setEnabled(false);
        }
    });
    MEM_PAN();
}

void F_CAMBIARFP::Opt_Click(int p_intIndice)
{
    QWidget* frm = m_Ventana.data();
    if (!frm)
        return;
    for (int i = 0; i <= 3; ++i) {
        if (QLineEdit* txt = caja(frm, i)) {
            if (p_intIndice == 1)
                txt->clear();
            txt->setEnabled(p_intIndice == 0);
        }
    }
}

void F_CAMBIARFP::Txt_KeyPress(std::int16_t& p_intKeyAscii)
{
    const bool booDigito = p_intKeyAscii >= '0' && p_intKeyAscii <= '9';
    if (!booDigito && p_intKeyAscii != 8 && p_intKeyAscii != 9)
        p_intKeyAscii = 0;
}

void F_CAMBIARFP::MEM_PAN()
{
    rt::trapStep(QStringLiteral("MEM_PAN"), [&] {
        QWidget* frm = m_Ventana.data();
        caja(frm, 0)->setText(strEntidad);
        caja(frm, 1)->setText(strSucursal);
        caja(frm, 2)->setText(strDC);
        caja(frm, 3)->setText(strCuenta);
    });
}

void F_CAMBIARFP::PAN_MEM()
{
    rt::trapStep(QStringLiteral("PAN_MEM"), [&] {
        QWidget* frm = m_Ventana.data();
        if (opcion(frm, 0)->isChecked()) {
            strCuenta = rt::Trim(caja(frm, 3)->text());
            strDC = rt::Trim(caja(frm, 2)->text());
            strSucursal = rt::Trim(caja(frm, 1)->text());
            strEntidad = rt::Trim(caja(frm, 0)->text());
            booDomiciliacion = true;
        } else {
            strCuenta.clear();
            strDC.clear();
            strSucursal.clear();
            strEntidad.clear();
            booDomiciliacion = false;
        }
    });
}

bool F_CAMBIARFP::booValidarDatosBancarios()
{
    return rt::trap(QStringLiteral("Validar Datos Bancarios"), false, [&] {
        clsValBanco objBanco;
        objBanco.setStrCuenta(strCuenta);
        objBanco.setStrDC(strDC);
        objBanco.setStrSucursal(strSucursal);
        objBanco.setStrEntidad(strEntidad);
        return objBanco.booValidar();
    });
}

void F_CAMBIARFP::cmd_Click(int p_intIndice)
{
    QCoreApplication::processEvents();
    booAceptar = false;
    if (p_intIndice != 0) {
        if (m_Ventana)
            m_Ventana->cerrar();
        return;
    }
    Aceptar();
}

void F_CAMBIARFP::Aceptar()
{
    const QString strTitulo = QString::fromUtf8("Clik Botón");
    booAceptar = true;
    PAN_MEM();
    if (opcion(m_Ventana.data(), 0)->isChecked() && !booValidarDatosBancarios()) {
        rt::MsgBox(texto("Datos Bancarios Incorrectos", "Banku-Datuak oker daude"), rt::vbInformation,
                   QStringLiteral("Orvanda"));
        return;
    }
    const auto objGestor = objGesPresentacion.lock();
    std::shared_ptr<IGrabarDatosBanco> objGrabar = objGestor ? objGestor->objGrabDatosBanco : nullptr;
    if (!objGrabar) {
        rt::MsgBox(QString::fromUtf8("No se ha establecido el objeto de grabación de los datos bancarios"),
                   rt::vbInformation, strTitulo);
        booAceptar = false;
        return;
    }
    const bool booGrabado = rt::trap(strTitulo, false, [&] {
        objGrabar->strNif = strNif;
        objGrabar->strCuenta = strCuenta;
        objGrabar->strDC = strDC;
        objGrabar->strEntidad = strEntidad;
        objGrabar->strSucursal = strSucursal;
        objGrabar->strIdioma = strIdioma();
        return objGrabar->booMEM_BAS();
    });
    if (!booGrabado) {
        booAceptar = false;
        return;
    }
    if (m_Ventana)
        m_Ventana->cerrar();
}
