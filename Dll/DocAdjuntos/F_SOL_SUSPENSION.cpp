/*
 * Builds the suspension dialog from fixed layout tables and ties it to a clsRecurso. The
 * constructor works on an appeal of its own, which Inicializar replaces with the caller's. On
 * loading, the appeal's data is read into a collection and passed to the screen; the transfers
 * both ways are done by DialogoSeccion, as is the numeric check of the amount.
 */
#include "F_SOL_SUSPENSION.h"

#include "DisenoTwips.h"
#include "clsRecurso.h"
#include "ctlTextBox.h"
#include "rtTrap.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using DisenoTwips::crear;

namespace {

// One caption with its place as x, y, width and height, in the layout units that crear takes.
struct Texto {
    const char* strCaption;
    QRect rect;
};

// The four kinds of guarantee.
const Texto Casillas[] = {
    {"Depósito en dinero efectivo o valores públicos en la Tesorería Foral._", {480, 840, 7935, 255}},
    {"Aval ó fianza de carácter solidaria prestado por una entidad de crédito ó Sociedad de Garantía Recíproca._",
     {480, 1200, 7935, 375}},
    {"Fianza personal y solidaria._", {480, 1680, 7935, 255}},
    {"Seguro de caución._", {480, 2040, 7935, 255}},
};
// The order matters: the constructor creates the labels by index and realigns entry 2, the amount
// caption, afterwards.
const Texto Etiquetas[] = {
    {"En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN del acto administrativo que se impugna, "
     "cumplimente la siguiente información correspondiente a la GARANTIA que se aporta:_",
     {240, 240, 8295, 615}},
    {"NOTA: No olvide adjuntar el justificante de la garantía constituida._", {720, 2610, 7695, 375}},
    {"Importe garantizado:_", {240, 3270, 2055, 255}},
    {"No es necesario aportar garantía para suspender el procedimiento en los casos que recoge el "
     "reglamento del recurso de reposición._",
     {240, 3630, 8295, 495}},
};
// The box around the note: two horizontal and two vertical lines.
const QRect Lineas[] = {{360, 2520, 8175, 15}, {360, 3000, 8175, 15}, {360, 2520, 15, 495}, {8520, 2520, 15, 495}};

}  // namespace

// The dialog owns an empty appeal at first, so p_objRecurso points to an object before Inicializar
// is called. m_objPropio must stay declared ahead of p_objRecurso in the class, because members
// are initialised in declaration order.
F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* p_Padre)
    : DialogoSeccion(p_Padre, "F_SOL_SUSPENSION", "Solicitud de Suspensión_", 8835, 4890, QStringLiteral("RECURSO"),
                     QStringLiteral("RECURSO_SOLICITUD")),
      m_objPropio(std::make_unique<clsRecurso>()),
      p_objRecurso(m_objPropio.get())
{
    fra = crear<QGroupBox>(this, QStringLiteral("fra"), 0, {120, 0, 8655, 4215});
    // One loop serves labels, check boxes and lines because each table has exactly four entries;
    // lengthening one table needs a loop of its own.
    for (int i = 0; i < 4; ++i) {
        lbl[i] = crear<QLabel>(fra, QStringLiteral("lbl"), i, Etiquetas[i].rect);
        lbl[i]->setText(QString::fromUtf8(Etiquetas[i].strCaption));
        lbl[i]->setWordWrap(true);
        lbl[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        chk[i] = crear<QCheckBox>(fra, QStringLiteral("chk"), i, Casillas[i].rect);
        chk[i]->setText(QString::fromUtf8(Casillas[i].strCaption));
        // Indexes 0 and 1 become Line1 0 and 1, and 2 and 3 become Line2 0 and 1. The strips meet
        // at the corners: the horizontal ones end at 360 + 8175 = 8535, as does the right one at
        // 8520 + 15.
        lineas[i] = crear<QFrame>(fra, i < 2 ? QStringLiteral("Line1") : QStringLiteral("Line2"), i % 2, Lineas[i]);
        lineas[i]->setFrameShape(i < 2 ? QFrame::HLine : QFrame::VLine);
    }
    // Overrides the top alignment set in the loop, so that the caption sits level with the amount
    // box beside it.
    lbl[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txt = crear<ctlTextBox>(fra, QStringLiteral("txt"), 0, {2400, 3255, 1575, 285});
    connect(txt, &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(0); });
    cmd = CrearBotones({6210, 4320, 1215, 495}, 1230);
    OrdenTabulacion({chk[0], chk[1], chk[2], chk[3], txt, cmd[0], cmd[1]});
    m_objSeccion = p_objRecurso;
}

F_SOL_SUSPENSION::~F_SOL_SUSPENSION() { p_objRecurso = nullptr; }

void F_SOL_SUSPENSION::Inicializar(clsRecurso& p_objRecurso, const QString& p_strIdioma, bool p_booAlta)
{
    // The caller's appeal is held by plain pointer and must outlive the dialog. Resetting
    // m_objPropio destroys the object both pointers referred to, so both are redirected at once.
    // The parameters hide members of the same name, hence the explicit this.
    rt::trapStep(QStringLiteral("Inicializar"), [&] {
        m_objPropio.reset();
        this->p_objRecurso = &p_objRecurso;
        m_objSeccion = &p_objRecurso;
        this->p_strIdioma = p_strIdioma;
        this->p_booAlta = p_booAlta;
    });
}

void F_SOL_SUSPENSION::Form_Load()
{
    const QString strTitulo = QStringLiteral("Form load");
    rt::trapStep(strTitulo, [&] { strPantalla = QStringLiteral("F_SOL_SUSPENSION"); });
    InicializarPantalla(strTitulo);
    rt::trapStep(strTitulo, [&] {
        auto datos = rt::Collection::create();
        p_objRecurso->booBAS_MEM(datos);
        MEM_PAN(datos);
    });
}

void F_SOL_SUSPENSION::PAN_MEM(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("(Solicitud)PAN->MEM"), [&] { PantallaAMemoria(p_Datos); });
}

void F_SOL_SUSPENSION::MEM_PAN(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("(Solicitud)MEM->PAN"), [&] { MemoriaAPantalla(p_Datos); });
}

bool F_SOL_SUSPENSION::booPantallaCorrecta()
{
    // Language "E" takes the Basque title for the check; any other value takes the Spanish one.
    const auto& definicion = p_objRecurso->Definiciones();
    return booImporteNumerico(QStringLiteral("RECU_IMP_GARAN"),
                              p_strIdioma == u"E" ? definicion.strTituloEus : definicion.strTituloCas);
}
