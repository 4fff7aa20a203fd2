#include "F_CARTAPAGO.h"

#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "rtTrap.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int SeparacionLineas = 50;

// A label that sizes itself to its text, wrapped at its width.
void PonerTextoAjustado(QLabel* p_Label, const QString& p_strTexto)
{
    p_Label->setText(p_strTexto);
    const QRect rect = DisenoTwips::geometria(p_Label);
    const int intPixeles = std::max(1, p_Label->heightForWidth(rect.width() / forms::TwipsPerPixel));
    DisenoTwips::cambiarAlto(p_Label, intPixeles * forms::TwipsPerPixel);
}

QLabel* CopiarDebajo(QLabel* p_Anterior, const QString& p_strNombre, int p_intIndice)
{
    QRect rect = DisenoTwips::geometria(p_Anterior);
    rect.moveTop(rect.top() + SeparacionLineas + rect.height());
    auto* lbl = DisenoTwips::crear<QLabel>(p_Anterior->parentWidget(), p_strNombre, p_intIndice, rect);
    lbl->setFont(p_Anterior->font());
    lbl->setPalette(p_Anterior->palette());
    lbl->setWordWrap(p_Anterior->wordWrap());
    lbl->setVisible(false);
    return lbl;
}

}  // namespace

F_CARTAPAGO::F_CARTAPAGO() = default;

F_CARTAPAGO::~F_CARTAPAGO() { delete m_Ventana.data(); }

QWidget* F_CARTAPAGO::ventana() const { return m_Ventana.data(); }

void F_CARTAPAGO::Show(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    m_Ventana = new DialogoModal({}, false, p_Propietario);
    m_Ventana->setObjectName(QStringLiteral("F_CARTAPAGO"));
    QWidget* frm = m_Ventana.data();
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DisenoTwips::colocar(frm, {0, 0, 7155, 2535});
    auto* fra0 = crear<QGroupBox>(frm, "Fra", 0, {120, 75, 6900, 495});
    QPalette azul = frm->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 192));
    auto* lblDescripcion = crear<QLabel>(fra0, "LblDescripcion", 0, {1215, 225, 1320, 195});
    lblDescripcion->setPalette(azul);
    lblDescripcion->setText(QStringLiteral("Modelo_"));
    auto* lblIdentificativo = crear<QLabel>(fra0, "LblIdentificativo", 0, {2685, 225, 3000, 195});
    lblIdentificativo->setPalette(azul);
    lblIdentificativo->setWordWrap(true);
    PonerTextoAjustado(lblIdentificativo, QStringLiteral("@"));
    auto* fra1 = crear<QGroupBox>(frm, "Fra", 1, {120, 630, 6900, 1815});
    fra1->setFlat(true);
    fra1->setStyleSheet(QStringLiteral("QGroupBox#Fra { border: none; }"));
    auto* imagen = crear<QLabel>(fra1, "Image1", -1, {105, 150, 480, 480});
    imagen->setPixmap(frm->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    imagen->setScaledContents(true);
    QFont negrita(QStringLiteral("MS Sans Serif"), 8);
    negrita.setBold(true);
    auto* lblAviso = crear<QLabel>(fra1, "Lbl", 1, {630, 105, 6225, 615});
    lblAviso->setFont(negrita);
    lblAviso->setWordWrap(true);
    crear<QLabel>(fra1, "Lbl", 2, {675, 900, 3300, 210})->setFont(negrita);
    const int izquierdas[] = {3540, 5280, 1755};
    for (int i = 0; i <= 2; ++i) {
        auto* cmd = crear<QPushButton>(fra1, "cmd", i, {izquierdas[i], 1290, 1395, 405});
        cmd->setAutoDefault(false);
        QObject::connect(cmd, &QPushButton::clicked, frm, [this, i] { cmd_Click(i); });
    }
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

void F_CARTAPAGO::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        QWidget* frm = m_Ventana.data();
        const bool booCastellano = strIdioma == QStringLiteral("C");
        auto texto = [booCastellano](const char* es, const char* eu) { return QString::fromUtf8(booCastellano ? es : eu); };
        frm->setWindowTitle(QStringLiteral("Orvanda"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 0)->setText(texto("&SI", "&Bai"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 1)->setText(texto("&NO", "&Ez"));
        auto* cmdTodos = DisenoTwips::buscar<QPushButton>(frm, "cmd", 2);
        cmdTodos->setText(texto("Si a &Todo", "&Danak Baiezkoa"));
        cmdTodos->setVisible(!booSiUnica);
        DisenoTwips::buscar<QLabel>(frm, "Lbl", 1)
            ->setText(texto("No ha consignado datos bancarios de domiciliación para esta declaración, cuando "
                            "tramite esta declaración a través del Zerbinet se generará un documento de Carta "
                            "de Pago que no podrá ser anulado",
                            "Ez duzu helbideratzeko banku-daturik adierazi aitorpen honetan; aitorpen hau "
                            "Zerbineten bidez izapidetzen duzunean, ezeztatu ezin den Ordain-gutun agiri bat "
                            "sortuko da"));
        DisenoTwips::buscar<QLabel>(frm, "Lbl", 2)->setText(texto("¿Desea Continuar?", "Jarraitu nahi al duzu?"));

        auto* lblDescripcion = DisenoTwips::buscar<QLabel>(frm, "LblDescripcion", 0);
        auto* lblIdentificativo = DisenoTwips::buscar<QLabel>(frm, "LblIdentificativo", 0);
        for (int i = 1; i <= colMensajes->count(); ++i) {
            const int k = i - 1;
            if (i > 1) {
                lblDescripcion = CopiarDebajo(lblDescripcion, QStringLiteral("LblDescripcion"), k);
                lblIdentificativo = CopiarDebajo(lblIdentificativo, QStringLiteral("LblIdentificativo"), k);
            }
            const auto colLinea = colMensajes->item(i).as<rt::Collection>();
            lblDescripcion->setText(colLinea->item(1).toString());
            lblDescripcion->setVisible(true);
            PonerTextoAjustado(lblIdentificativo, colLinea->item(2).toString());
            lblIdentificativo->setVisible(true);
        }

        const int intPaso = (DisenoTwips::geometria(DisenoTwips::buscar<QLabel>(frm, "LblDescripcion", 0)).height() +
                             SeparacionLineas) *
                            (colMensajes->count() - 1);
        auto* fra0 = DisenoTwips::buscar<QGroupBox>(frm, "Fra", 0);
        auto* fra1 = DisenoTwips::buscar<QGroupBox>(frm, "Fra", 1);
        DisenoTwips::cambiarAlto(fra0, DisenoTwips::geometria(fra0).height() + intPaso);
        DisenoTwips::cambiarAlto(frm, DisenoTwips::geometria(frm).height() + intPaso);
        DisenoTwips::moverArriba(fra1, DisenoTwips::geometria(fra1).top() + intPaso);
    });
}

void F_CARTAPAGO::cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("Click Boton"), [&] {
        m_intBoton = std::int16_t(p_intIndice);
        m_Ventana->cerrar();
    });
}
