#include "F_IDENTIFICACION.h"

#include "DisenoTwips.h"
#include "PRINCIPAL.h"
#include "clsGestorPantallas.h"
#include "clsRecurso.h"
#include "ctlTextBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace PRINCIPAL;
using DisenoTwips::crear;

namespace {

const QString Pantalla = QStringLiteral("F_IDENTIFICACION");
const QString Objeto = QStringLiteral("RECURSO");

// The seven kinds of act in three columns: left, top and width in twips.
struct Casilla {
    const char* strCaption;
    int lngIzquierda, lngArriba, lngAncho;
};
constexpr Casilla Casillas[] = {
    {"Liquidación a ingresar o devolver_", 480, 1290, 3360}, {"Providencia de apremio_", 480, 1590, 3360},
    {"Embargos_", 480, 1890, 3360},                          {"Valoración_", 3960, 1290, 1800},
    {"Compensación_", 3960, 1590, 1800},                     {"Sanción_", 5880, 1290, 1380},
    {"Otros_", 5880, 1590, 1380},
};

}  // namespace

F_IDENTIFICACION::F_IDENTIFICACION(QWidget* p_Padre)
    : DialogoSeccion(p_Padre, "F_IDENTIFICACION", "Identificación del acto recurrido_", 7545, 5205, Objeto,
                     QStringLiteral("RECURSO_IDENTIFICACION")),
      m_objPropio(std::make_unique<clsRecurso>()),
      p_objRecurso(m_objPropio.get()),
      m_Listas({QStringLiteral("cbo_change"), false, true})
{
    fra = crear<QGroupBox>(this, QStringLiteral("fra"), 0, {120, 60, 7305, 4410});
    const auto etiqueta = [&](int p_i, const char* p_strCaption, const QRect& p_rect) {
        lbl[p_i] = crear<QLabel>(fra, QStringLiteral("lbl"), p_i, p_rect);
        lbl[p_i]->setText(QString::fromUtf8(p_strCaption));
    };
    etiqueta(0, "El abajo firmante interpone recurso de reposición contra el acto que se describe:_",
             {240, 240, 7065, 660});
    lbl[0]->setWordWrap(true);
    lbl[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta(1, "Descripción:_", {240, 1020, 1575, 255});
    for (int i = 0; i < 7; ++i) {
        const Casilla& c = Casillas[i];
        chk[i] = crear<QCheckBox>(fra, QStringLiteral("chk"), i, {c.lngIzquierda, c.lngArriba, c.lngAncho, 255});
        chk[i]->setText(QString::fromUtf8(c.strCaption));
    }
    etiqueta(2, "Organo ante el que se presenta el acto:_", {240, 2280, 4455, 255});
    txt[0] = crear<ctlTextBox>(fra, QStringLiteral("txt"), 0, {240, 2535, 4455, 285});
    etiqueta(3, "Nº de liquidación/expediente:_", {4800, 2280, 2400, 255});
    txt[1] = crear<ctlTextBox>(fra, QStringLiteral("txt"), 1, {4800, 2535, 2400, 285});
    etiqueta(4, "Concepto impositivo:_", {240, 2940, 3000, 255});
    cbo[0] = crear<QComboBox>(fra, QStringLiteral("cbo"), 0, {240, 3195, 6960, 330});
    etiqueta(5, "Ejercicio_", {240, 3645, 1335, 255});
    cbo[1] = crear<QComboBox>(fra, QStringLiteral("cbo"), 1, {240, 3900, 1335, 330});
    etiqueta(6, "Período_", {1680, 3645, 3000, 255});
    cbo[2] = crear<QComboBox>(fra, QStringLiteral("cbo"), 2, {1680, 3900, 3015, 330});
    etiqueta(7, "Importe:_", {4800, 3645, 2400, 255});
    txt[4] = crear<ctlTextBox>(fra, QStringLiteral("txt"), 4, {4800, 3915, 2400, 285});
    m_Listas.Enlazar(cbo);
    cmd = CrearBotones({4920, 4590, 1215, 450}, 1290);
    for (int i : {0, 1, 4})
        connect(txt[i], &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    OrdenTabulacion({chk[0], chk[1], chk[2], chk[3], chk[4], chk[5], chk[6], txt[0], txt[1], cbo[0], cbo[1], cbo[2],
                     txt[4], cmd[0], cmd[1]});
    strPantalla = Pantalla;
    m_objSeccion = p_objRecurso;
}

F_IDENTIFICACION::~F_IDENTIFICACION() { p_objRecurso = nullptr; }

void F_IDENTIFICACION::Inicializar(clsRecurso& p_objRecurso, const QString& p_strIdioma, const QString& p_strModelo,
                                   bool p_booAlta)
{
    rt::trapStep(QStringLiteral("Pasar Clase"), [&] {
        m_objPropio.reset();
        this->p_objRecurso = &p_objRecurso;
        m_objSeccion = &p_objRecurso;
        this->p_strIdioma = p_strIdioma;
        this->p_strModelo = p_strModelo;
        this->p_booAlta = p_booAlta;
        m_Listas.Inicializar(&p_objRecurso, p_strModelo, p_strIdioma);
    });
}

void F_IDENTIFICACION::Form_Load()
{
    const QString strTitulo = QStringLiteral("Form load");
    InicializarPantalla(strTitulo);
    rt::trapStep(strTitulo, [&] {
        auto datos = rt::Collection::create();
        p_objRecurso->booBAS_MEM(datos);
        MEM_PAN(datos);
    });
    rt::trapStep(strTitulo, [&] {
        MostrarValor(QStringLiteral("RECU_ORGANO"), p_objRecurso->strOrgano);
        if (!rt::Trim(p_objRecurso->strOrgano).isEmpty())
            goPantallas->DesHabilitar(Objeto, QStringLiteral("RECU_ORGANO"), this, Pantalla);
    });
    rt::trapStep(strTitulo, [&] {
        m_Listas.CargarListaConceptos();
        m_Listas.CargarListaEjercicios();
        m_Listas.CargarListaPeriodos();
    });
}

void F_IDENTIFICACION::MEM_PAN(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("(Identificación)MEM->PAN"), [&] {
        MemoriaAPantalla(p_Datos);
        m_Listas.LeerValores(p_Datos->item(Objeto).as<rt::Collection>(), QStringLiteral("RECU_"));
        m_Listas.MostrarValoresCombo();
    });
}

void F_IDENTIFICACION::PAN_MEM(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("PAN->MEM"), [&] {
        PantallaAMemoria(p_Datos);
        m_Listas.AsignarValores(p_Datos->item(Objeto).as<rt::Collection>(), Objeto, QStringLiteral("RECU_"));
    });
}

bool F_IDENTIFICACION::booPantallaCorrecta()
{
    const auto& definicion = p_objRecurso->Definiciones();
    return booImporteNumerico(QStringLiteral("RECU_IMP_ACTO"),
                              p_strIdioma == u"E" ? definicion.strTituloEus : definicion.strTituloCas);
}

bool F_IDENTIFICACION::booEnfocarPropio(const QString& p_strPropiedad)
{
    return m_Listas.booEnfocar(p_strPropiedad, QStringLiteral("RECU_"));
}
