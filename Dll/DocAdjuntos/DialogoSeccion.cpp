#include "DialogoSeccion.h"

#include "B_Controles.h"
#include "B_Utilidades_Comun_Ventanas.h"
#include "ButtonKeys.h"
#include "DisenoTwips.h"
#include "IDocumentoAux.h"
#include "KeyPreview.h"
#include "PRINCIPAL.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFont>
#include <QPushButton>

using PRINCIPAL::goObjetos;
using PRINCIPAL::goPantallas;

DialogoSeccion::DialogoSeccion(QWidget* p_Padre, const char* p_strNombre, const char* p_strCaption, int p_lngAncho,
                               int p_lngAlto, QString p_strObjeto, QString p_strConexion)
    : QDialog(p_Padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_strObjeto(std::move(p_strObjeto)),
      m_strConexion(std::move(p_strConexion))
{
    setObjectName(QString::fromLatin1(p_strNombre));
    setWindowTitle(QString::fromUtf8(p_strCaption));
    setModal(true);
    // The original's dialog type, MS Sans Serif 8.25 points.
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    DisenoTwips::colocar(this, {0, 0, p_lngAncho, p_lngAlto});
    // Neither button is the cancel button: Esc does nothing; the close box cancels.
    forms::ButtonKeys::setWithoutCancel(this);
    forms::KeyPreview::install(this, [](std::int16_t& KeyAscii) {
        if (KeyAscii == 13)
            B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
    });
}

std::array<QPushButton*, 2> DialogoSeccion::CrearBotones(const QRect& p_rectAceptar, int p_lngPaso)
{
    std::array<QPushButton*, 2> cmd{};
    const char* botones[2] = {"Aceptar_", "Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = DisenoTwips::crear<QPushButton>(this, QStringLiteral("cmd"), i,
                                                 p_rectAceptar.translated(i * p_lngPaso, 0));
        cmd[i]->setText(QString::fromLatin1(botones[i]));
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    return cmd;
}

void DialogoSeccion::OrdenTabulacion(std::initializer_list<QWidget*> p_Controles)
{
    QWidget* anterior = nullptr;
    for (QWidget* control : p_Controles) {
        if (anterior)
            setTabOrder(anterior, control);
        anterior = control;
    }
}

void DialogoSeccion::showEvent(QShowEvent* p_Evento)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

void DialogoSeccion::cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("cmd_click"), [&] {
        if (p_intIndice != 0) {
            done(QDialog::Rejected);
            return;
        }
        if (!booPantallaCorrecta())
            return;
        auto datos = rt::Collection::create();
        PAN_MEM(datos);
        QString strCampo;
        if (!m_objSeccion->booValidar(datos->item(m_strObjeto).as<rt::Collection>(), p_strIdioma, strCampo,
                                      strPantalla)) {
            if (!rt::Trim(strCampo).isEmpty() && !booEnfocarPropio(strCampo))
                goPantallas->Enfocar(m_strObjeto, strCampo, this, strPantalla);
            return;
        }
        if (m_objSeccion->booMEM_BAS(datos, p_strIdioma, m_strConexion, p_booAlta, false)) {
            booAceptar = true;
            done(QDialog::Accepted);
        }
    });
}

void DialogoSeccion::txt_LostFocus(int)
{
    try {
        if (!booPantallaLegible())
            return;
        auto datos = rt::Collection::create();
        PAN_MEM(datos);
        MEM_PAN(datos);
    } catch (...) {
    }
}

void DialogoSeccion::InicializarPantalla(const QString& p_strTitulo)
{
    rt::trapStep(p_strTitulo, [&] {
        goPantallas->Definiciones->item(strPantalla).as<clsDefinicionPantalla>()->booInicializarPantalla(
            this, p_strIdioma, false);
    });
    rt::trapStep(p_strTitulo, [&] { goPantallas->InicializarInterfaz(this, goObjetos, strPantalla, p_strIdioma); });
}

void DialogoSeccion::PantallaAMemoria(const rt::CollectionPtr& p_Datos)
{
    auto registro = rt::Collection::create();
    m_objSeccion->booNuevo(registro);
    p_Datos->add(registro, m_strObjeto);
    goPantallas->Interfaces->item(strPantalla).as<clsInterfazPantalla>()->booPAN_MEM(this, p_Datos, goObjetos,
                                                                                   p_strIdioma);
}

void DialogoSeccion::MemoriaAPantalla(const rt::CollectionPtr& p_Datos)
{
    goPantallas->Interfaces->item(strPantalla).as<clsInterfazPantalla>()->booMEM_PAN(this, p_Datos, goObjetos,
                                                                                   p_strIdioma);
}

void DialogoSeccion::MostrarValor(const QString& p_strPropiedad, const QString& p_strValor)
{
    rt::trapStep(QStringLiteral("Mostrar Valor"), [&] {
        forms::Control control;
        if (!goPantallas->booObtenerReferenciaControl(this, strPantalla, m_strObjeto, p_strPropiedad, control))
            return;
        if (rt::Trim(B_Controles::TextoControl(control)).isEmpty())
            B_Controles::AsignarTextoControl(control, p_strValor);
    });
}

bool DialogoSeccion::booTextoNumerico(const QString& p_strPropiedad)
{
    forms::Control control;
    if (!goPantallas->booObtenerReferenciaControl(this, strPantalla, m_strObjeto, p_strPropiedad, control))
        return true;
    const QString strTexto = rt::Trim(B_Controles::TextoControl(control));
    return strTexto.isEmpty() || rt::IsNumeric(strTexto);
}

bool DialogoSeccion::booImporteNumerico(const QString& p_strPropiedad, const QString& p_strTitulo)
{
    if (booTextoNumerico(p_strPropiedad))
        return true;
    auto error = rt::Collection::create();
    error->add(std::int32_t(ErrorImporte), QStringLiteral("COD"));
    error->add(m_strObjeto, QStringLiteral("OBJ"));
    error->add(p_strPropiedad, QStringLiteral("CMP1"));
    error->add(QString(), QStringLiteral("CMP2"));
    error->add(QStringLiteral("GRV"), QStringLiteral("TIP"));
    auto errores = rt::Collection::create();
    errores->add(error);
    QString strCampo;
    bool booSi = false;
    PRINCIPAL::MostrarError(errores, m_strObjeto, p_strIdioma, p_strTitulo, strCampo, false, booSi);
    goPantallas->Enfocar(m_strObjeto, p_strPropiedad, this, strPantalla);
    return false;
}
