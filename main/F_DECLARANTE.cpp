/*
 * Builds the declarant entry form and moves one record between its boxes and the database. The
 * constructor only creates widgets; the first show runs Form_Load, which decides between a new and
 * an existing record and fills the boxes through MEM_PAN. Leaving a box runs its check and then,
 * if something changed, a round trip through PAN_MEM and MEM_PAN that shows the values as they
 * would be stored. Accepting reads the boxes once more, validates, stores and closes the form. The
 * flags booAlta, booCambiado and booNifCambiado tie these steps together, and programmatic writes
 * to the boxes can set the last two as typing does.
 */
#include "F_DECLARANTE.h"

#include "B_Utilidades_Comun_Ventanas.h"
#include "BandaTitulo.h"
#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "KeyPreview.h"
#include "ModGrabacion.h"
#include "ModVentanas.h"
#include "RALVO_MAIN.h"
#include "clsDeclarante.h"
#include "clsDefinicionPantalla.h"
#include "clsGesVal110.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsInterfazPantalla.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;
using namespace RALVO_MAIN;

namespace {

const QString OBJETO = QStringLiteral("DECLARANTE");
// Positions in txt, not record property names. The record calls the section ACT_CLA, the heading
// ACT_EPI and the description ACT_PRAL, and the calls to the screen manager use those names.
constexpr int NIF = 0;
constexpr int SECCION = 13;
constexpr int EPIGRAFE = 14;
constexpr int DESCRIPCION = 15;
// Positions in cmdL; its other slots stay null, so code that walks the array must test for that.
constexpr int BotonSeccion = 4;
constexpr int BotonEpigrafe = 3;

// Swallows rt::Error only; any other exception passes through. It suits steps run on focus
// changes, where a failure should not interrupt the user.
void Ignorar(const std::function<void()>& p_Paso)
{
    try {
        p_Paso();
    } catch (const rt::Error&) {
    }
}

clsGestorPantallas& Pantallas()
{
    // Raising turns a missing manager into an rt::Error, which Ignorar catches, instead of a null
    // dereference that nothing could catch.
    if (!gobjGestorPantallas)
        rt::raise(rt::err::ObjectNotSet);
    return *gobjGestorPantallas;
}

// The parent widget owns the label, so callers may drop the returned pointer. The text is read as
// UTF-8 because some captions carry accents.
QLabel* Etiqueta(QWidget* p_Padre, int p_intIndice, const char* p_strTexto, QRect p_Rect)
{
    auto* etiqueta = new QLabel(QString::fromUtf8(p_strTexto), p_Padre);
    Nombrar(etiqueta, QStringLiteral("lbl"), p_intIndice);
    etiqueta->setGeometry(p_Rect);
    return etiqueta;
}

}  // namespace

// No data is touched here: the opener sets strIdioma and Datos after construction, and Form_Load
// reads them at the first show.
F_DECLARANTE::F_DECLARANTE(QWidget* p_Padre) : QWidget(p_Padre), m_objDeclarante(std::make_unique<clsDeclarante>())
{
    Nombrar(this, strNombre);
    setWindowTitle(QStringLiteral("Declarante_"));
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    setFont(letra);
    resize(rectTwips(0, 0, 9135, 4905).size());

    Fra[0] = new QFrame(this);
    Nombrar(Fra[0], QStringLiteral("Fra"), 0);
    Fra[0]->setGeometry(rectTwips(0, 0, 8895, 4455));
    QLabel* imgEscudo = nullptr;
    BandaTitulo::Crear(Fra[0], 8895, QStringLiteral("Datos del declarante_"), imgEscudo, lblTitulo);

    Fra[1] = new QFrame(Fra[0]);
    Nombrar(Fra[1], QStringLiteral("Fra"), 1);
    Fra[1]->setFrameShape(QFrame::StyledPanel);
    Fra[1]->setGeometry(rectTwips(0, 555, 8895, 3255));
    QWidget* datos = Fra[1];
    Etiqueta(datos, 0, "Nif_", rectTwips(120, 240, 2400, 255));
    Etiqueta(datos, 1, "Apellidos y Nombre o Razón Social_", rectTwips(120, 570, 2400, 450))->setWordWrap(true);
    Etiqueta(datos, 2, "Situación Tributaria_", rectTwips(120, 1080, 2400, 255));
    Etiqueta(datos, 3, "Actividad Principal_", rectTwips(120, 1700, 2400, 255));
    Etiqueta(datos, 13, "Sección_", rectTwips(2640, 1380, 1000, 225));
    Etiqueta(datos, 14, "Epígrafe_", rectTwips(3720, 1380, 1200, 225));
    Etiqueta(datos, 15, "Descripción_", rectTwips(5100, 1380, 3000, 225));
    QLabel* aviso = Etiqueta(datos, 17, "Sólo se podran domicializar..._", rectTwips(120, 2160, 8655, 255));
    QFont negrita = aviso->font();
    negrita.setBold(true);
    aviso->setFont(negrita);
    // Label numbers do not follow box numbers here: label 20 stands above box 17, while label 17
    // is the notice line higher up.
    Etiqueta(datos, 4, "Domicialización Bancaria _", rectTwips(120, 2840, 2400, 255));
    Etiqueta(datos, 16, "Código_", rectTwips(2640, 2490, 800, 225));
    Etiqueta(datos, 20, "Suc_", rectTwips(3480, 2490, 800, 225));
    Etiqueta(datos, 18, "DC_", rectTwips(4320, 2490, 500, 225));
    Etiqueta(datos, 19, "Cuenta_", rectTwips(4875, 2490, 1800, 225));

    // Each pair is a box number and its place. Numbers 2 to 12 have no box, so those entries of
    // txt stay null.
    const std::pair<int, QRect> cajas[] = {
        {0, rectTwips(2640, 210, 1500, 315)},     {1, rectTwips(2640, 630, 6135, 315)},
        {13, rectTwips(2640, 1620, 600, 315)},    {14, rectTwips(3720, 1620, 900, 315)},
        {15, rectTwips(5100, 1620, 3675, 315)},   {16, rectTwips(2640, 2730, 735, 315)},
        {17, rectTwips(3480, 2730, 735, 315)},    {18, rectTwips(4320, 2730, 450, 315)},
        {19, rectTwips(4875, 2730, 1800, 315)},
    };
    for (const auto& [i, rect] : cajas) {
        txt[i] = new ctlTextBox(datos);
        Nombrar(txt[i], QStringLiteral("txt"), i);
        txt[i]->setGeometry(rect);
        // The copy i = i is there because a structured binding cannot be captured directly before
        // C++20; it also fixes the number for each box, which a reference into the loop would not.
        connect(txt[i], &ctlTextBox::Change, this, [this, i = i] { txt_Change(i); });
        connect(txt[i], &ctlTextBox::LostFocus, this, [this, i = i] { txt_LostFocus(i); });
    }
    chk = new QCheckBox(QStringLiteral("Gran Empresa_"), datos);
    Nombrar(chk, QStringLiteral("chk"), 0);
    chk->setGeometry(rectTwips(2640, 1050, 3000, 315));
    // The check box is created after the boxes and would otherwise come last in the tab chain.
    // These two calls place it between the name and the section.
    setTabOrder(txt[1], chk);
    setTabOrder(chk, txt[13]);
    for (const auto& [i, x] : {std::pair{BotonSeccion, 3255}, std::pair{BotonEpigrafe, 4635}}) {
        cmdL[i] = new QPushButton(QStringLiteral("..."), datos);
        Nombrar(cmdL[i], QStringLiteral("cmdL"), i);
        cmdL[i]->setGeometry(rectTwips(x, 1620, 330, 315));
        // Without a focus policy the button does not take the focus when clicked, so opening a
        // pick list does not in itself fire the LostFocus check of the box being edited.
        cmdL[i]->setFocusPolicy(Qt::NoFocus);
        connect(cmdL[i], &QPushButton::clicked, this, [this, i = i] { cmdL_Click(i); });
    }
    const char* botones[2] = {"&Aceptar_", "&Cancelar"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(botones[i]), Fra[0]);
        Nombrar(cmd[i], QStringLiteral("cmd"), i);
        // Accept starts at 6000 and Cancel at 6000 + 1455 = 7455, which leaves 120 twips between
        // two buttons 1335 wide.
        cmd[i]->setGeometry(rectTwips(6000 + i * 1455, 3960, 1335, 405));
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(cmd[1]);
    // Enter (13) is passed on as a Tab, so it moves through the boxes; other keys are left alone.
    forms::KeyPreview::install(this, [](std::int16_t& KeyAscii) {
        if (KeyAscii == 13)
            B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
    });
}

// Defined here because the header only forward-declares clsDeclarante, and unique_ptr needs the
// complete type to delete it.
F_DECLARANTE::~F_DECLARANTE() = default;

void F_DECLARANTE::showEvent(QShowEvent* p_Evento)
{
    QWidget::showEvent(p_Evento);
    // Qt sends a show event again when the window is hidden and shown or restored. Loading twice
    // would overwrite what the user has typed.
    if (m_booCargado)
        return;
    m_booCargado = true;
    Form_Load();
    Activar();
}

void F_DECLARANTE::Form_Load()
{
    // Steps are trapped one at a time under a common title rather than as a single block.
    auto paso = [](auto&& p_Paso) { rt::trapStep(QStringLiteral("Carga de Pantalla"), p_Paso); };
    paso([&] {
        Pantallas().Definiciones->item(strNombre).as<clsDefinicionPantalla>()->booInicializarPantalla(this, strIdioma,
                                                                                                       false);
    });
    paso([&] { Pantallas().InicializarInterfaz(this, gobjGestorObjetos, strNombre, strIdioma); });
    booActivo = true;
    paso([&] {
        // A record in Datos means a change, and its NIF is disabled because it identifies the
        // declarant. An empty Datos means a new declarant: a blank record is added so that MEM_PAN
        // has something to show, and booAlta is set for PAN_MEM, Activar and the final store.
        if (Datos->count() > 0) {
            Pantallas().DesHabilitar(OBJETO, QStringLiteral("NIF"), this, strNombre);
        } else {
            auto registro = rt::Collection::create();
            m_objDeclarante->booNuevo(registro);
            Datos->add(registro, OBJETO);
            booAlta = true;
        }
    });
    // The description starts disabled. MEM_PAN must come after this, since it sets the final state
    // from the section and heading it has just shown.
    paso([&] { HabilitarDescripcion(false); });
    paso([&] { MEM_PAN(Datos); });
}

void F_DECLARANTE::Activar()
{
    if (booActivado)
        return;
    booActivado = true;
    // On a change the NIF box is disabled, so the focus goes to the name instead.
    Ignorar([&] { Pantallas().Enfocar(OBJETO, booAlta ? "NIF" : "NOMBRE", this, strNombre); });
}

void F_DECLARANTE::resizeEvent(QResizeEvent* p_Evento)
{
    QWidget::resizeEvent(p_Evento);
    rt::trapStep(QStringLiteral("Carga..."), [&] { ModVentanas::CentrarMarco(this, Fra[0], cmd[0]->height()); });
}

void F_DECLARANTE::closeEvent(QCloseEvent* p_Evento)
{
    // The flag is cleared before the signal, so a slot of Descargado already sees the form as
    // inactive while its result fields are still readable.
    booActivo = false;
    emit Descargado();
    QWidget::closeEvent(p_Evento);
}

// The index must be one of the boxes created in the constructor; there is no null test.
QString F_DECLARANTE::Texto(int p_intIndice) const { return txt[p_intIndice]->Text(); }

void F_DECLARANTE::PonerTexto(int p_intIndice, const QString& p_strTexto) { txt[p_intIndice]->Text(p_strTexto); }

// The description is typed by hand only when the activity has no section; otherwise it comes from
// the chosen heading.
void F_DECLARANTE::HabilitarDescripcion(bool p_booHabilitar)
{
    if (p_booHabilitar)
        Pantallas().Habilitar(OBJETO, QStringLiteral("ACT_PRAL"), this, strNombre);
    else
        Pantallas().DesHabilitar(OBJETO, QStringLiteral("ACT_PRAL"), this, strNombre);
}

// A postal code below 10 takes a leading zero, and every one is filled with zeros on
// the right to five characters.
void F_DECLARANTE::MEM_PAN(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("MEM->PAN"), [&] {
        const auto registro = ModGrabacion::registro(p_Datos, OBJETO);
        QString strCP = rt::CStr(registro->item("CP"));
        if (!rt::Trim(strCP).isEmpty()) {
            // For example, 1 becomes 01 and then 01000, while 48 becomes 48000. A blank code is
            // left blank.
            const double dblCP = rt::Val(strCP);
            if (dblCP < 10)
                strCP = QStringLiteral("0") + rt::CStr(rt::Variant(dblCP));
            if (strCP.size() < 5)
                strCP += QString(5 - strCP.size(), QLatin1Char('0'));
        }
        // The completed code is written back to the record before booMEM_PAN, which fills the
        // boxes from that record.
        gobjGestorObjetos->AsignarValor(OBJETO, QStringLiteral("CP"), strCP, registro);
        Pantallas().Interfaces->item(strNombre).as<clsInterfazPantalla>()->booMEM_PAN(this, p_Datos,
                                                                                      gobjGestorObjetos, strIdioma);
        HabilitarDescripcion(rt::Val(Texto(EPIGRAFE)) == 0 && rt::Val(Texto(SECCION)) == 0);
    });
    // Filling the boxes can fire txt_Change and set both flags. They are cleared last, so that
    // only later edits count as changes.
    booCambiado = false;
    booNifCambiado = false;
}

// A change keeps what the form does not show (the address of an imported declarant):
// the record read from the boxes starts from the record handed in.
void F_DECLARANTE::PAN_MEM(const rt::CollectionPtr& p_Datos)
{
    rt::trapStep(QStringLiteral("PAN->MEM"), [&] {
        auto registro = rt::Collection::create();
        m_objDeclarante->booNuevo(registro);
        // The copy is taken from Datos, not from p_Datos, which is the collection being filled.
        // Datos itself is not altered by the round trips made while editing.
        if (!booAlta)
            gobjGestorObjetos->booCopiarObjeto(OBJETO, ModGrabacion::registro(Datos, OBJETO), registro);
        // The record is added before booPAN_MEM, which receives the collection. The lines below
        // read registro, so they rely on the collection holding this same record and not a copy.
        p_Datos->add(registro, OBJETO);
        Pantallas().Interfaces->item(strNombre).as<clsInterfazPantalla>()->booPAN_MEM(this, p_Datos,
                                                                                      gobjGestorObjetos, strIdioma);
        auto valor = [&](const char* p_strPropiedad) { return rt::CStr(registro->item(p_strPropiedad)); };
        auto asignar = [&](const char* p_strPropiedad, const rt::Variant& p_Valor) {
            gobjGestorObjetos->AsignarValor(OBJETO, p_strPropiedad, p_Valor, registro);
        };
        bool booEncontrada = false;
        std::int32_t lngCodigo = 0;
        // A province that fails validation is stored with code 0, whatever lngCodigo held after
        // the call.
        if (!gobjGesVal110->booValidarProvincia(ModGrabacion::coleccion(gcolListas->item("PROVINCIAS")),
                                                valor("PROVINCIA"), booEncontrada, strIdioma, lngCodigo))
            lngCodigo = 0;
        asignar("PRO_COD", lngCodigo);
        const double dblPortal = rt::Val(valor("PORTAL"));
        // A street number is reduced to its numeric value, and zero is stored as an empty text:
        // 012 becomes 12 and 0 becomes blank.
        asignar("PORTAL", dblPortal == 0 ? QString() : rt::CStr(rt::Variant(dblPortal)));
        asignar("CP", strFormatearCodigoPostal(valor("CP")));
        // With section 0 the heading is always stored as five zeros, so the six that cmdL_Click
        // shows never reach the record.
        if (valor("ACT_CLA") == QLatin1String("0"))
            asignar("ACT_EPI", QStringLiteral("00000"));
    });
}

void F_DECLARANTE::txt_Change(int p_intIndice)
{
    booCambiado = true;
    if (p_intIndice == NIF)
        booNifCambiado = true;
    // The boxes are connected before the buttons exist, hence the null test. The heading button is
    // visible only while the section is not zero.
    if (p_intIndice == SECCION && cmdL[BotonEpigrafe])
        cmdL[BotonEpigrafe]->setVisible(rt::Val(Texto(SECCION)) != 0);
}

void F_DECLARANTE::txt_LostFocus(int p_intIndice)
{
    // The check and the round trip are guarded separately, so a failed check does not prevent the
    // round trip.
    Ignorar([&] {
        if (p_intIndice == NIF)
            ComprobarNif();
        else if (p_intIndice == SECCION)
            ComprobarSeccion();
        else if (p_intIndice == EPIGRAFE)
            ComprobarEpigrafe();
    });
    Ignorar([&] {
        if (!booCambiado)
            return;
        // A temporary collection carries the values out of the boxes and back, which shows
        // normalised forms such as a completed postal code. MEM_PAN then clears booCambiado, so
        // leaving further boxes does nothing until the next edit.
        auto temporal = rt::Collection::create();
        PAN_MEM(temporal);
        MEM_PAN(temporal);
    });
}

// The NIF is shown in its formatted form and refused when a declarant has it already;
// the look-up binds it as a value.
void F_DECLARANTE::ComprobarNif()
{
    if (!booNifCambiado)
        return;
    clsValNIF objNif;
    // Formatting is switched on before the value is set, and the formatted text goes into the box
    // before the look-up, so the search uses the form the user sees.
    objNif.setBooAutoFormato(true);
    objNif.setStrValor(Texto(NIF));
    PonerTexto(NIF, objNif.strValor());
    if (ModGrabacion::booExisteDeclarante(Texto(NIF))) {
        ModGrabacion::MostrarMensaje(QStringLiteral("CLS"), 3, strIdioma);
        PonerTexto(NIF, QString());
        txt[NIF]->Enfocar();
    }
    // Cleared at the end because the writes above can set it again through txt_Change. If an error
    // leaves the method earlier, the flag stays set and the NIF is checked again the next time the
    // box loses the focus.
    booNifCambiado = false;
}

void F_DECLARANTE::ComprobarSeccion()
{
    bool booEncontrada = false;
    QString strCodigo;
    gobjGesVal110->booValidarSeccion(ModGrabacion::coleccion(gcolListas->item("SECCIONES")), Texto(SECCION),
                                     booEncontrada, strIdioma, strCodigo);
    // An unknown section is blanked and the heading and description are left as they were.
    if (!booEncontrada) {
        PonerTexto(SECCION, QString());
        return;
    }
    if (rt::Val(strCodigo) != 0) {
        HabilitarDescripcion(false);
    } else {
        PonerTexto(EPIGRAFE, QStringLiteral("00000"));
        PonerTexto(DESCRIPCION, QString());
        HabilitarDescripcion(true);
    }
    if (booCambiado) {
        PonerTexto(EPIGRAFE, QString());
        PonerTexto(DESCRIPCION, QString());
    }
}

void F_DECLARANTE::ComprobarEpigrafe()
{
    const QString strSeccion = rt::Trim(Texto(SECCION));
    // Only sections 1, 2 and 3 have a heading list of their own; section 2, for example, uses
    // LISTA_EPIGRAFES_2.
    if (strSeccion == QLatin1String("1") || strSeccion == QLatin1String("2") || strSeccion == QLatin1String("3")) {
        const auto lista = ModGrabacion::coleccion(gcolListas->item(QStringLiteral("LISTA_EPIGRAFES_") + strSeccion));
        bool booEncontrado = false;
        std::int32_t lngCodigo = 0;
        // The heading is cleared only when validation fails and the code was not found; a failure
        // with the code found leaves it in place.
        if (!gobjGesVal110->booValidarEpigrafe(lista, Texto(EPIGRAFE), booEncontrado, strIdioma, lngCodigo) &&
            !booEncontrado) {
            PonerTexto(EPIGRAFE, QString());
            PonerTexto(DESCRIPCION, QString());
        }
        QString strDescripcion;
        // The description is always taken afresh from the list entry whose code equals the box
        // text. Without a match it ends up empty. Language C takes DES_CAS, any other takes
        // DES_EUS.
        for (const rt::Variant& elemento : *lista) {
            const auto entrada = ModGrabacion::coleccion(elemento);
            if (rt::CStr(entrada->item("CODIGO")) == Texto(EPIGRAFE)) {
                strDescripcion = rt::CStr(entrada->item(strIdioma == QLatin1String("C") ? "DES_CAS" : "DES_EUS"));
                break;
            }
        }
        PonerTexto(DESCRIPCION, strDescripcion);
    } else if (strSeccion == QLatin1String("0")) {
        // Both spellings of the zero heading are accepted, since ComprobarSeccion writes five
        // zeros and cmdL_Click writes six.
        if (Texto(EPIGRAFE) != QLatin1String("00000") && Texto(EPIGRAFE) != QLatin1String("000000"))
            PonerTexto(EPIGRAFE, QString());
        PonerTexto(DESCRIPCION, QString());
    }
}

void F_DECLARANTE::cmdL_Click(int p_intIndice)
{
    rt::trapStep(QString(), [&] {
        const bool booSeccion = p_intIndice == BotonSeccion;
        const QString strSeccion = rt::Trim(Texto(SECCION));
        QString strLista = QStringLiteral("SECCIONES");
        // The heading list depends on the section: 3 opens LISTA_EPIGRAFES_3, while a blank or any
        // section outside 1 to 3 opens the general EPIGRAFES list.
        if (!booSeccion)
            strLista = strSeccion == QLatin1String("1") || strSeccion == QLatin1String("2") ||
                               strSeccion == QLatin1String("3")
                           ? QStringLiteral("LISTA_EPIGRAFES_") + strSeccion
                           : QStringLiteral("EPIGRAFES");
        const QString strPropiedad = booSeccion ? QStringLiteral("ACT_CLA") : QStringLiteral("ACT_EPI");
        QString strCodigo;
        QString strDescripcion;
        if (!Pantallas().booDesplegarListaDescripciones(ModGrabacion::coleccion(gcolListas->item(strLista)), strIdioma,
                                                        strCodigo, strDescripcion, QStringLiteral("Orvanda"), 0, 0,
                                                        true, QString(), QString()))
            return;
        // The control is looked up before the boxes are written, so a failed look-up leaves the
        // form unchanged.
        forms::Control control;
        if (!Pantallas().booObtenerReferenciaControl(this, strNombre, OBJETO, strPropiedad, control))
            return;
        if (booSeccion) {
            // A new section makes the old heading and description meaningless, so both are emptied
            // before the zero section gets its own heading.
            PonerTexto(SECCION, strCodigo);
            PonerTexto(EPIGRAFE, QString());
            PonerTexto(DESCRIPCION, QString());
            if (rt::Val(strCodigo) == 0) {
                HabilitarDescripcion(true);
                PonerTexto(EPIGRAFE, QStringLiteral("000000"));
            }
        } else {
            PonerTexto(EPIGRAFE, strCodigo);
            PonerTexto(DESCRIPCION, strDescripcion);
        }
        if (auto* caja = qobject_cast<ctlTextBox*>(control.object()))
            caja->strCodigo(strCodigo);
        // The focus goes to the box just filled, so its LostFocus check runs when the user moves
        // on.
        control.setFocus();
    });
}

void F_DECLARANTE::Cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("Acción"), [&] {
        // The outcome starts as not accepted, so every early return below leaves it that way.
        booAceptar = false;
        QCoreApplication::processEvents();
        if (p_intIndice == 1) {
            ModVentanas::Descargar(this);
            return;
        }
        auto datos = rt::Collection::create();
        PAN_MEM(datos);
        QString strPropiedad;
        DatosGrabados.reset();
        // Validation names the offending property when it can, and the focus goes to its box; the
        // form stays open for correction.
        if (!m_objDeclarante->booValidar(datos, strPropiedad, strIdioma)) {
            if (!strPropiedad.isEmpty())
                Pantallas().Enfocar(OBJETO, strPropiedad, this, strNombre);
            return;
        }
        if (!m_objDeclarante->booMEM_BAS(datos, booAlta, strIdioma, false))
            return;
        // Both results are set before unloading, because closeEvent emits Descargado and the
        // opener reads them in that slot. They are set only after the store succeeded.
        DatosGrabados = datos;
        booAceptar = true;
        ModVentanas::Descargar(this);
    });
}
