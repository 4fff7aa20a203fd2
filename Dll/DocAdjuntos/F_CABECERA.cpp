#include "F_CABECERA.h"

#include "DisenoTwips.h"
#include "PRINCIPAL.h"
#include "clsDocumentoAdjunto.h"
#include "clsGestorPantallas.h"
#include "ctlTextBox.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace PRINCIPAL;
using DisenoTwips::crear;

F_CABECERA::F_CABECERA(QWidget* p_Padre, const Diseno& p_Diseno, clsDocumentoAdjunto& p_objPropio)
    : DialogoSeccion(p_Padre, p_Diseno.strNombre, p_Diseno.strCaption, 6945, p_Diseno.lngAlto,
                     QString::fromLatin1(p_Diseno.strObjeto), QString::fromLatin1(p_Diseno.strConexion)),
      m_Diseno(p_Diseno),
      objDocumento(&p_objPropio),
      m_Listas({QStringLiteral("cbo_click"), true, false})
{
    const bool booNumero = p_Diseno.booNumero;
    const auto etiqueta = [&](int p_i, const char* p_strCaption, const QRect& p_rect) {
        lblCab[p_i] = crear<QLabel>(fra, QStringLiteral("lblCab"), p_i, p_rect);
        lblCab[p_i]->setText(QString::fromUtf8(p_strCaption));
    };
    fra = crear<QGroupBox>(this, QStringLiteral("fra"), 0, {120, 0, 6735, 2295});
    etiqueta(0, "Organo_", {240, 240, 1455, 255});
    txt[0] = crear<ctlTextBox>(fra, QStringLiteral("txt"), 0, {240, 480, booNumero ? 4575 : 5055, 285});
    if (booNumero) {
        etiqueta(2, "NºRequerimiento_", {4920, 240, 1575, 255});
        txt[2] = crear<ctlTextBox>(fra, QStringLiteral("txt"), 2, {4920, 480, 1695, 285});
    }
    etiqueta(1, "Concepto Impositivo_", {240, 840, 1575, 255});
    cbo[0] = crear<QComboBox>(fra, QStringLiteral("cbo"), 0, {240, 1080, 6375, 330});
    // The requirement's exercise and period labels follow its number's.
    const int intEtiqueta = booNumero ? 3 : 2;
    const int lngPeriodo = booNumero ? 1800 : 1680;
    etiqueta(intEtiqueta, "Ejercicio_", {240, 1560, 855, 255});
    cbo[1] = crear<QComboBox>(fra, QStringLiteral("cbo"), 1, {240, 1800, 1335, 330});
    etiqueta(intEtiqueta + 1, "Período_", {lngPeriodo, 1560, 1455, 255});
    cbo[2] = crear<QComboBox>(fra, QStringLiteral("cbo"), 2, {lngPeriodo, 1800, 3735, 330});
    m_Listas.Enlazar(cbo);
    cmd = CrearBotones({4290, 2400, 1215, 495}, 1230);
    for (ctlTextBox* caja : txt)
        if (caja) {
            const int i = caja->property(forms::IndexProperty).toInt();
            connect(caja, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
        }
    if (booNumero)
        OrdenTabulacion({txt[0], txt[2], cbo[0], cbo[1], cbo[2], cmd[0], cmd[1]});
    else
        OrdenTabulacion({txt[0], cbo[0], cbo[1], cbo[2], cmd[0], cmd[1]});
    m_objSeccion = objDocumento;
}

void F_CABECERA::Inicializar(clsDocumentoAdjunto& p_objDocumento, const QString& p_strIdioma,
                             const QString& p_strModelo, bool p_booAlta)
{
    rt::trapStep(QString::fromLatin1(m_Diseno.strTituloInicializar), [&] {
        objDocumento = &p_objDocumento;
        m_objSeccion = &p_objDocumento;
        this->p_strIdioma = p_strIdioma;
        this->p_strModelo = p_strModelo;
        this->p_booAlta = p_booAlta;
        m_Listas.Inicializar(&p_objDocumento, p_strModelo, p_strIdioma);
    });
}

QString F_CABECERA::strPropiedad(const char* p_strSufijo) const
{
    return QString::fromLatin1(m_Diseno.strPrefijo) + QString::fromLatin1(p_strSufijo);
}

void F_CABECERA::Form_Load()
{
    const QString strTitulo = QStringLiteral("Form load");
    rt::trapStep(strTitulo, [&] { strPantalla = QString::fromLatin1(m_Diseno.strNombre); });
    InicializarPantalla(strTitulo);
    rt::trapStep(strTitulo, [&] {
        auto datos = rt::Collection::create();
        const bool booCargado = objDocumento->booBAS_MEM(datos);
        if (booCargado || !m_Diseno.booSoloCargado)
            MEM_PAN(datos);
    });
    rt::trapStep(strTitulo, [&] {
        MostrarValor(strPropiedad("ORGANO"), objDocumento->strOrgano);
        goPantallas->DesHabilitar(m_strObjeto, strPropiedad("ORGANO"), this, strPantalla);
    });
    rt::trapStep(strTitulo, [&] {
        m_Listas.CargarListaConceptos();
        m_Listas.CargarListaEjercicios();
        m_Listas.CargarListaPeriodos();
    });
}

void F_CABECERA::PAN_MEM(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("PAN->MEM"), [&] {
        PantallaAMemoria(p_Datos);
        m_Listas.AsignarValores(p_Datos->item(m_strObjeto).as<rt::Collection>(), m_strObjeto,
                                QString::fromLatin1(m_Diseno.strPrefijo));
    });
}

void F_CABECERA::MEM_PAN(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QString::fromUtf8(m_Diseno.strTituloMEM_PAN), [&] {
        MemoriaAPantalla(p_Datos);
        m_Listas.LeerValores(p_Datos->item(m_strObjeto).as<rt::Collection>(), QString::fromLatin1(m_Diseno.strPrefijo));
        m_Listas.MostrarValoresCombo();
    });
}

bool F_CABECERA::booEnfocarPropio(const QString& p_strPropiedad)
{
    return m_Listas.booEnfocar(p_strPropiedad, QString::fromLatin1(m_Diseno.strPrefijo));
}
