#include "F_IMPRESORA_DA.h"

#include "ButtonKeys.h"
#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "KeyPreview.h"
#include "ListaImpresoras.h"
#include "clsValFecha.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int CajaFecha = 3;

// Entering a box selects its text; leaving it collects and shows the options
// again; the Delete key goes to the box's KeyDown handler before the box sees
// it.
class FiltroCaja : public QObject {
public:
    FiltroCaja(QObject* p_Padre, F_IMPRESORA_DA* p_Dialogo, int p_intIndice)
        : QObject(p_Padre), m_Dialogo(p_Dialogo), m_intIndice(p_intIndice)
    {
    }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        auto* caja = qobject_cast<QLineEdit*>(p_Objeto);
        if (!caja)
            return false;
        switch (p_Evento->type()) {
            case QEvent::FocusIn:
                caja->selectAll();
                break;
            case QEvent::FocusOut:
                m_Dialogo->txt_LostFocus();
                break;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(p_Evento)->key() == Qt::Key_Delete && m_intIndice == CajaFecha) {
                    m_Dialogo->txt_KeyDown(m_intIndice, Qt::Key_Delete);
                    return true;
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    F_IMPRESORA_DA* m_Dialogo;
    int m_intIndice;
};

QString strNumero(const QString& p_strTexto) { return rt::CStr(rt::Variant(rt::Val(p_strTexto))); }

}  // namespace

F_IMPRESORA_DA::~F_IMPRESORA_DA() { delete m_Ventana.data(); }

bool F_IMPRESORA_DA::booEsParametro(const QString& p_strParametro)
{
    for (const char* strClave : {"LOC", "FEC", "IMP", "INT", "ADM"}) {
        if (p_strParametro.compare(QLatin1String(strClave), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString F_IMPRESORA_DA::strValorParametro(const QString& p_strParametro) const
{
    if (booEsParametro(p_strParametro))
        return m_Opciones.strValorParametro(p_strParametro);
    rt::MsgBox(QStringLiteral("No existe la clave: ") + p_strParametro, rt::vbInformation,
               QStringLiteral("Get Parametros"));
    return {};
}

void F_IMPRESORA_DA::strValorParametro(const QString& p_strParametro, const QString& p_strValor)
{
    if (booEsParametro(p_strParametro)) {
        m_Opciones.strValorParametro(p_strParametro, p_strValor);
        return;
    }
    rt::MsgBox(QStringLiteral("Intentaba insertar una Clave ") + p_strParametro + QStringLiteral(" incorrecta"),
               rt::vbInformation, QStringLiteral("Let Parametro"));
}

void F_IMPRESORA_DA::Show(QWidget* p_Propietario)
{
    CrearVentana(p_Propietario);
    m_booCerrando = false;
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

QWidget* F_IMPRESORA_DA::ventana() const { return m_Ventana.data(); }

QString F_IMPRESORA_DA::texto(const char* p_strCastellano, const char* p_strEuskera) const
{
    return QString::fromUtf8(strIdioma == QStringLiteral("C") ? p_strCastellano : p_strEuskera);
}

QLineEdit* F_IMPRESORA_DA::caja(int p_intIndice) const
{
    return DisenoTwips::buscar<QLineEdit>(m_Ventana.data(), QStringLiteral("txt"), p_intIndice);
}

void F_IMPRESORA_DA::CrearVentana(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    m_Ventana = new DialogoModal([this] { Cmd_Click(1); }, true, p_Propietario);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_IMPRESORA"));
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont fuente(QStringLiteral("Small Fonts"));
    fuente.setPointSizeF(6.75);
    frm->setFont(fuente);
    DisenoTwips::colocar(frm, {0, 0, 4650, 2010});
    frm->setFixedSize(frm->size());

    F_IMPRESORA::CrearMarcoOpciones(frm);

    crear<QComboBox>(frm, "cboImpresoras", -1, {60, 1635, 2175, 315});
    auto* cmdAceptar = crear<QPushButton>(frm, "Cmd", 0, {2340, 1575, 1095, 375});
    auto* cmdCancelar = crear<QPushButton>(frm, "Cmd", 1, {3510, 1575, 1095, 375});
    forms::ButtonKeys::setDefaultButton(cmdAceptar);
    forms::ButtonKeys::setCancelButton(cmdCancelar);
    QObject::connect(cmdAceptar, &QPushButton::clicked, frm, [this] { Cmd_Click(0); });
    QObject::connect(cmdCancelar, &QPushButton::clicked, frm, [this] { Cmd_Click(1); });

    for (int i = 0; i <= 3; ++i) {
        QLineEdit* txt = caja(i);
        txt->installEventFilter(new FiltroCaja(frm, this, i));
        QObject::connect(txt, &QLineEdit::textChanged, frm, [this, i] { txt_Change(i); });
    }
    forms::KeyPreview::install(frm, [this](std::int16_t& k) { Form_KeyPress(k); });
}

void F_IMPRESORA_DA::Form_Load()
{
    QWidget* frm = m_Ventana.data();
    const QString strTitulo = QStringLiteral("Form_Load");
    rt::trapStep(strTitulo, [&] {
        auto poner = [frm](const char* nombre, int indice, const QString& strCaption) {
            if (auto* lbl = DisenoTwips::buscar<QLabel>(frm, nombre, indice))
                lbl->setText(strCaption);
            else if (auto* boton = DisenoTwips::buscar<QPushButton>(frm, nombre, indice))
                boton->setText(strCaption);
        };
        frm->setWindowTitle(texto("Opciones de Impresión", "Inprimatzeko aukerak"));
        poner("Cmd", 0, texto("&Aceptar", "&Onartu"));
        poner("Cmd", 1, texto("&Cancelar", "&Ezeztatu"));
        poner("Lbl", 0, texto("Localidad", "Herria"));
        poner("Lbl", 1,
              booAdministracion ? texto("Copias Interesado", "Interesatuaren Kopiak")
                                : texto("Número de copias", "Aldakien Kopurua"));
        poner("Lbl", 2, texto("Copias Administración", "Administrazioaren Kopiak"));
        poner("Lbl", 3, texto("Fecha", "Data"));
        DisenoTwips::buscar<QLabel>(frm, "Lbl", 2)->setVisible(booAdministracion);
        caja(2)->setVisible(booAdministracion);
    });
    rt::trapStep(strTitulo, [&] {
        m_colMensajes = F_IMPRESORA::colCrearMensajes(strIdioma);
    });
    rt::trapStep(strTitulo, [&] {
        const int longitudes[] = {20, 2, 2, 10};
        for (int i = 0; i <= 3; ++i)
            caja(i)->setMaxLength(longitudes[i]);
    });
    rt::trapStep(strTitulo, [&] {
        auto* cbo = DisenoTwips::buscar<QComboBox>(frm, "cboImpresoras");
        ListaImpresoras::Llenar(cbo, ListaImpresoras::Comparacion::Exacta);
        DisenoTwips::buscar<QPushButton>(frm, "Cmd", 0)->setEnabled(cbo->count() > 0);
    });
    rt::trapStep(strTitulo, [&] {
        strValorParametro(QStringLiteral("FEC"), rt::currentDateTime().date().toString(
                                                     strIdioma == QStringLiteral("E") ? QStringLiteral("yyyy/MM/dd")
                                                                                      : QStringLiteral("dd/MM/yyyy")));
    });
    rt::trapStep(strTitulo, [&] { m_Opciones.CargarOpcionesImpresion(); });
    rt::trapStep(strTitulo, [&] { MostrarOpciones(); });
}

void F_IMPRESORA_DA::MostrarOpciones()
{
    if (!m_Ventana)
        return;
    const QString strInteresado = strValorParametro(QStringLiteral("INT"));
    caja(0)->setText(strValorParametro(QStringLiteral("LOC")));
    caja(1)->setText(rt::IsNumeric(strInteresado) && rt::Val(strInteresado) > 0 ? strInteresado : QStringLiteral("1"));
    caja(2)->setText(strValorParametro(QStringLiteral("ADM")));
    caja(CajaFecha)->setText(strValorParametro(QStringLiteral("FEC")));
    auto* cbo = DisenoTwips::buscar<QComboBox>(m_Ventana.data(), "cboImpresoras");
    const int intIndice =
        cbo->findText(strValorParametro(QStringLiteral("IMP")), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (intIndice >= 0)
        cbo->setCurrentIndex(intIndice);
}

void F_IMPRESORA_DA::RecogerOpciones()
{
    if (!m_Ventana)
        return;
    strValorParametro(QStringLiteral("LOC"), rt::Trim(rt::UCase(caja(0)->text())));
    strValorParametro(QStringLiteral("INT"), strNumero(caja(1)->text()));
    strValorParametro(QStringLiteral("ADM"), strNumero(caja(2)->text()));
    strValorParametro(QStringLiteral("FEC"), rt::Trim(caja(CajaFecha)->text()));
    strValorParametro(QStringLiteral("IMP"),
                      DisenoTwips::buscar<QComboBox>(m_Ventana.data(), "cboImpresoras")->currentText());
}

QString F_IMPRESORA_DA::strTextoAviso(int p_intPosicion) const
{
    if (p_intPosicion < 1 || p_intPosicion > m_colMensajes->count())
        return {};
    return m_colMensajes->item(p_intPosicion).toString();
}

bool F_IMPRESORA_DA::booComprobarDatoObligatorio(const QString& p_strParametro, QWidget* p_Control)
{
    return rt::trap(QStringLiteral("Dato Obligatorio"), false, [&] {
        if (!strValorParametro(p_strParametro).isEmpty())
            return true;
        rt::MsgBox(texto("Falta dato obligatorio", "Nahitezko datuak falta dira"), rt::vbInformation,
                   m_Ventana->windowTitle());
        p_Control->setFocus();
        return false;
    });
}

bool F_IMPRESORA_DA::booValidarOpciones()
{
    const QString strTitulo = m_Ventana->windowTitle();
    auto fallo = [&](int p_intMensaje, int p_intCaja) {
        rt::MsgBox(strTextoAviso(p_intMensaje), rt::vbInformation, strTitulo);
        caja(p_intCaja)->setFocus();
        return false;
    };
    if (!booComprobarDatoObligatorio(QStringLiteral("LOC"), caja(0)))
        return false;
    if (!booComprobarDatoObligatorio(QStringLiteral("FEC"), caja(CajaFecha)))
        return false;
    const QString strFecha = rt::Trim(strValorParametro(QStringLiteral("FEC")));
    clsValFecha objFecha;
    objFecha.setFormato(strIdioma == QStringLiteral("E") ? tipffaaaammdd : tipffDDMMAAAA);
    objFecha.setStrValor(strFecha);
    if (!objFecha.booVal_Correcto())
        return fallo(1, CajaFecha);
    strValorParametro(QStringLiteral("FEC"), strFecha);
    if (rt::Val(strValorParametro(QStringLiteral("ADM"))) + rt::Val(strValorParametro(QStringLiteral("INT"))) == 0)
        return fallo(3, 1);
    return true;
}

void F_IMPRESORA_DA::Cmd_Click(int p_intIndice)
{
    booAceptarPulsado = false;
    if (p_intIndice != 0) {
        Cerrar();
        return;
    }
    const QString strTitulo = QStringLiteral("Cmd_click");
    rt::trapStep(strTitulo, [&] { RecogerOpciones(); });
    if (!rt::trap(strTitulo, false, [&] { return booValidarOpciones(); }))
        return;
    rt::trapStep(strTitulo, [&] { m_Opciones.GuardarOpcionesImpresion(); });
    booAceptarPulsado = true;
    Cerrar();
}

void F_IMPRESORA_DA::Cerrar()
{
    m_booCerrando = true;
    if (m_Ventana)
        m_Ventana->cerrar();
}

void F_IMPRESORA_DA::Form_KeyPress(std::int16_t& p_intKeyAscii)
{
    if (F_IMPRESORA::booEnterComoTab(p_intKeyAscii))
        return;
    QWidget* foco = m_Ventana ? m_Ventana->focusWidget() : nullptr;
    if (!foco || foco->objectName() != QStringLiteral("txt"))
        return;
    if (foco == caja(CajaFecha)) {
        // The date takes digits only; Backspace (and Delete, where it comes as a
        // character) starts it again.
        if (p_intKeyAscii == 8 || p_intKeyAscii == 127) {
            caja(CajaFecha)->clear();
            p_intKeyAscii = 0;
        } else if (p_intKeyAscii < '0' || p_intKeyAscii > '9') {
            p_intKeyAscii = 0;
        }
        return;
    }
    if (p_intKeyAscii != 8)
        p_intKeyAscii = std::int16_t(rt::Asc(rt::UCase(rt::Chr(p_intKeyAscii))));
}

void F_IMPRESORA_DA::txt_Change(int p_intIndice)
{
    if (p_intIndice != CajaFecha)
        return;
    // The separators come by themselves, after the day and month (year and month
    // in Basque).
    QLineEdit* txt = caja(CajaFecha);
    const qsizetype intLargo = txt->text().size();
    const bool booEuskera = strIdioma == QStringLiteral("E");
    if (intLargo == (booEuskera ? 4 : 2) || intLargo == (booEuskera ? 7 : 5)) {
        txt->setText(txt->text() + QLatin1Char('/'));
        txt->setCursorPosition(int(txt->text().size()));
    }
}

void F_IMPRESORA_DA::txt_KeyDown(int p_intIndice, int p_intKeyCode)
{
    if (p_intIndice == CajaFecha && p_intKeyCode == Qt::Key_Delete)
        caja(CajaFecha)->clear();
}

void F_IMPRESORA_DA::txt_LostFocus()
{
    if (m_booCerrando)
        return;
    RecogerOpciones();
    MostrarOpciones();
}
