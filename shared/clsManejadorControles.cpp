/*
 * Remembers facts about a form's controls and applies them later: geometry that follows the form's
 * size, values kept in an INI file, enabled states, and a lookup by tag. One of the two
 * Inicializar methods must set the form's initial size first, because the Asignar methods and
 * Resize check for it. The Asignar methods build records through objMiniGesObj that hold a
 * control's name and index, and loading, saving and resizing use these to find the control again
 * in the form they receive. Errors are mostly trapped control by control, so one that fails does
 * not stop the rest.
 */
#include "clsManejadorControles.h"

#include "Control.h"
#include "FormControls.h"
#include "IniProfile.h"
#include "SpecialFolders.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSize>
#include <QWidget>

using rt::Collection;
using rt::CollectionPtr;

namespace {
// Names of the two kinds of record that DefinirObjetos describes: OBJ1 for controls that adapt to
// the form's size, OBJ2 for controls whose value is stored. The same name must be given when a
// record is created, written and read.
const QString OBJ1 = QStringLiteral("OBJ1");
const QString OBJ2 = QStringLiteral("OBJ2");

// A control kept in the list of controls by tag.
struct ControlConTag : rt::Object {
    explicit ControlConTag(QObject* p_Control) : control(p_Control) {}
    forms::Control control;
};

// A control without an index gets -1, because the record stores a plain number; controlDelRegistro
// and ResizeControl read a negative index as "none".
void ObtenerNombreIndice(const forms::Control& p_Control, QString& p_strNombre, std::int32_t& p_lngIndice)
{
    p_strNombre = p_Control.name();
    p_lngIndice = p_Control.index().value_or(-1);
}

// A write that fails is silent, so saving the remaining controls goes on without a message box.
void EscribirValorIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strVariable,
                      const QString& p_strValor)
{
    try {
        win::writePrivateProfileString(p_strSeccion, p_strVariable, p_strValor, p_strFichero);
    } catch (const rt::Error&) {
    }
}

// The program's INI file: its folder and name, with the extension ".INI".
QString strFicheroPrograma()
{
    QString strCarpeta = win::programDir();
    if (!strCarpeta.isEmpty() && !strCarpeta.endsWith(u'/'))
        strCarpeta += u'/';
    // Just the last extension is replaced: a program called "uno.dos.exe" gives "uno.dos.INI".
    return strCarpeta + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QStringLiteral(".INI");
}

// The form's size in twips. A window of its own is measured inside its frame, which is
// known only once it is shown, while its design size is taken in its load, before that.
QSize tamanoFormulario(QWidget* p_Form)
{
    const forms::Control formulario(p_Form);
    QSize tamano(formulario.width(), formulario.height());
    // For a window, size() leaves out the frame and is in pixels, hence the conversion to twips.
    // The initial size and the later ones must both come in this unit, since Resize subtracts one
    // from the other.
    if (p_Form->isWindow())
        tamano = p_Form->size() * forms::TwipsPerPixel;
    return tamano;
}

forms::Control controlDelRegistro(QWidget* p_Form, const QString& p_strNombre, std::int32_t p_lngIndice)
{
    return forms::findControl(p_Form, p_strNombre, p_lngIndice < 0 ? -1 : p_lngIndice);
}
}  // namespace

// The value stored under the section and key (at most 255 characters, trimmed), or the default.
QString clsManejadorControles::strLeerValorIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strVariable,
                        const QString& p_strDefecto)
{
    // A missing key gives the default, but a raised error gives "" and not the default.
    try {
        QString strValor;
        win::getPrivateProfileString(p_strSeccion, p_strVariable, p_strDefecto, strValor, 256, p_strFichero);
        return rt::Trim(strValor);
    } catch (const rt::Error&) {
        return {};
    }
}

clsManejadorControles::clsManejadorControles(Variante p_Variante)
    : objMiniGesObj(p_Variante == Variante::Impresion ? clsMiniGesObj::Variante::Impresion
                                                      : clsMiniGesObj::Variante::General),
      colEstadoControles(Collection::create()),
      colControlesAdaptables(Collection::create()),
      colControlesConMemoria(Collection::create()),
      colControlesTag(Collection::create())
{
    // This is the file used by the load and save methods that take no file name. The Impresion
    // variant is given none here.
    if (p_Variante == Variante::General)
        strFicheroConfiguracion = strFicheroPrograma();
    // The record kinds must be defined before any Asignar method runs, since those create their
    // records from these definitions.
    DefinirObjetos(p_Variante);
}

// Registers the two record kinds and then their properties from a table, so a new property needs
// one more row here plus the code that writes and reads it. The names are repeated as text in the
// methods below and must match exactly what stands in the table.
void clsManejadorControles::DefinirObjetos(Variante p_Variante)
{
    struct Propiedad {
        const QString& objeto;
        const char* nombre;
        const char* tipo;
        bool obligatorio;
        const char* defecto;
        const char* descripcion;
    };
    // The default proportion is 1, which passes on the whole change of the form's size, and the
    // default index of -1 means a control without an index.
    static const Propiedad propiedades[] = {
        {OBJ1, "strNombre", "STR", true, "", "Propiedad Name del control"},
        {OBJ1, "lngIndex", "LNG", false, "-1", "Propiedad Index del control"},
        {OBJ1, "lngLeft", "LNG", true, "0", "Propiedad Left del control"},
        {OBJ1, "lngTop", "LNG", true, "0", "Propiedad Top del control"},
        {OBJ1, "lngWidth", "LNG", true, "0", "Propiedad Width del control"},
        {OBJ1, "lngHeight", "LNG", true, "0", "Propiedad Height del control"},
        {OBJ1, "booControlAncho", "BOO", false, "", "Indica si vamos a controlar la anchura del control"},
        {OBJ1, "booControlAlto", "BOO", false, "", "Indica si vamos a controlar la altura del control"},
        {OBJ1, "booControlHorizontal", "BOO", false, "",
         "Indica si vamos a controlar la posición horizontal del control"},
        {OBJ1, "booControlVertical", "BOO", false, "", "Indica si vamos a controlar la posición vertical del control"},
        {OBJ1, "lngProporcionAncho", "LNG", false, "1", "Indica la proporción del control de anchura."},
        {OBJ1, "lngProporcionAlto", "LNG", false, "1", "Indica la proporción del control de altura."},
        {OBJ2, "strNombre", "STR", true, "", "Propiedad Name del Control"},
        {OBJ2, "lngIndex", "LNG", true, "", "Propiedad Index del Control"},
        {OBJ2, "strSECCION", "STR", true, "", "Nombre de la sección donde se guarda."},
        {OBJ2, "strVARIABLE", "STR", true, "", "Nombre de la variable donde se guarda."},
        {OBJ2, "strVDEFECTO", "STR", true, "", "Valor por defecto para el control."},
    };
    objMiniGesObj.booAgregarObjeto(OBJ1,
                                   QStringLiteral("Control que cuando cambia de tamaño el fomulario se adapta al "
                                                  "nuevo tamaño."),
                                   QString());
    objMiniGesObj.booAgregarObjeto(OBJ2, QStringLiteral("Control cuyo valor se guarda/recupera automáticamente"),
                                   QString());
    for (const Propiedad& p : propiedades) {
        // Declared inside the loop so that each property starts with fresh values, whatever the
        // call does with them.
        QString strCampoBD;
        QString strSeparadorBD = p_Variante == Variante::Impresion ? QStringLiteral("SIN_DEFINIR") : QString();
        objMiniGesObj.booAgregarPropiedad(p.objeto, QString::fromUtf8(p.nombre), QString::fromUtf8(p.descripcion),
                                          QString::fromUtf8(p.tipo), p.obligatorio, QString::fromUtf8(p.defecto),
                                          strCampoBD, strSeparadorBD);
    }
}

// Takes the form's present size as the reference for Resize, so it must run while the form still
// has its design size. An MDI child is refused with a message and the sizes stay as they were.
void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form)
{
    if (forms::isMdiChild(p_Form)) {
        rt::MsgBox(QStringLiteral("Lo formularios MDIChild deben inicilizarse con la función "
                                  "InicializarFormularioMDIChild"));
        return;
    }
    try {
        const QSize tamano = tamanoFormulario(p_Form);
        // If measuring raises, these are not set and no message appears here; a form that was
        // never initialized is then reported by booFormularioInicializado at the next call that
        // needs the size.
        lngAnchoInicial = tamano.width();
        lngAltoInicial = tamano.height();
    } catch (const rt::Error&) {
    }
}

// The caller supplies the design size instead of having it measured. It must be in twips, because
// Resize compares it with the result of tamanoFormulario.
void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth,
                                                          std::int32_t p_lngHeight)
{
    if (!forms::isMdiChild(p_Form)) {
        rt::MsgBox(QStringLiteral("Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                                  "InicializarFormularioNormal"));
        return;
    }
    lngAnchoInicial = p_lngWidth;
    lngAltoInicial = p_lngHeight;
}

bool clsManejadorControles::booFormularioInicializado()
{
    // A negative size means "not set yet", so both must be 0 or more. Callers stop when this gives
    // false, and the message has already been shown.
    if (lngAltoInicial >= 0 && lngAnchoInicial >= 0)
        return true;
    rt::MsgBox(QStringLiteral("No ha inicializado todavía el control"), rt::vbInformation,
               QStringLiteral("Desarrollo"));
    return false;
}

// Registers a control with its present geometry, which becomes the base of later calculations, so
// call it while the control is still at its design position. Registering the same control twice
// keeps two records, and Resize applies both in order.
void clsManejadorControles::AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical, std::int32_t p_lngProporcionAncho,
                                                    std::int32_t p_lngProporcionAlto)
{
    if (!booFormularioInicializado())
        return;
    auto colControl = Collection::create();
    if (!objMiniGesObj.booCrearObjeto(OBJ1, colControl))
        return;
    const bool booAnotado = rt::trapStep(QStringLiteral("Asignar Control Adaptable"), [&] {
        const forms::Control control(p_Control);
        QString strNombre;
        std::int32_t lngIndice = -1;
        ObtenerNombreIndice(control, strNombre, lngIndice);
        // With a fourth argument these objMiniGesObj methods store the property in the record;
        // with three they read it.
        objMiniGesObj.strValor(colControl, OBJ1, QStringLiteral("strNombre"), strNombre);
        objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngIndex"), lngIndice);
        objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngHeight"), control.height());
        objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngWidth"), control.width());
        objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngLeft"), control.left());
        objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngTop"), control.top());
    });
    // A control whose geometry could not be read in full is not registered, so Resize never works
    // from a half-filled record.
    if (!booAnotado)
        return;
    objMiniGesObj.booValor(colControl, OBJ1, QStringLiteral("booControlAncho"), p_booControlarAncho);
    objMiniGesObj.booValor(colControl, OBJ1, QStringLiteral("booControlAlto"), p_booControlarAlto);
    objMiniGesObj.booValor(colControl, OBJ1, QStringLiteral("booControlHorizontal"), p_booDesplazarHorizontal);
    objMiniGesObj.booValor(colControl, OBJ1, QStringLiteral("booControlVertical"), p_booDesplazarVertical);
    objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngProporcionAncho"), p_lngProporcionAncho);
    objMiniGesObj.lngValor(colControl, OBJ1, QStringLiteral("lngProporcionAlto"), p_lngProporcionAlto);
    colControlesAdaptables->add(colControl);
}

void clsManejadorControles::AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion,
                                                     const QString& p_strVariable, const QString& p_strVDefecto)
{
    // Trimmed here because loading and saving must use the same section and key names.
    const QString strSeccion = rt::Trim(p_strSeccion);
    const QString strVariable = rt::Trim(p_strVariable);
    // The initial size is required here too, although this record holds no geometry.
    if (!booFormularioInicializado())
        return;
    auto colControl = Collection::create();
    if (!objMiniGesObj.booCrearObjeto(OBJ2, colControl))
        return;
    QString strNombre;
    std::int32_t lngIndice = -1;
    if (!rt::trapStep(QStringLiteral("Asignar Control con Memoria"),
                      [&] { ObtenerNombreIndice(forms::Control(p_Control), strNombre, lngIndice); }))
        return;
    objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strNombre"), strNombre);
    objMiniGesObj.lngValor(colControl, OBJ2, QStringLiteral("lngIndex"), lngIndice);
    objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strSECCION"), strSeccion);
    objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strVARIABLE"), strVariable);
    objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strVDEFECTO"), p_strVDefecto);
    colControlesConMemoria->add(colControl);
}

void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form)
{
    CargarControlesConMemoria(p_Form, strFicheroConfiguracion);
}

void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion)
{
    for (const rt::Variant& item : *colControlesConMemoria) {
        const CollectionPtr colControl = item.as<Collection>();
        // The stored default stands in when the section or key is missing, so on a first run the
        // controls receive their defaults.
        const QString strValor = strLeerValorIni(p_strFicheroConfiguracion,
                                                 objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strSECCION")),
                                                 objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strVARIABLE")),
                                                 objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strVDEFECTO")));
        // The trap covers a single control: one that no longer exists, or that rejects the value,
        // shows its error and the loop goes on.
        rt::trapStep(QStringLiteral("Cargar Controles con Memoria"), [&] {
            controlDelRegistro(p_Form, objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strNombre")),
                               objMiniGesObj.lngValor(colControl, OBJ2, QStringLiteral("lngIndex")))
                .setValue(strValor);
        });
    }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form)
{
    GuardarControlesConMemoria(p_Form, strFicheroConfiguracion);
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion)
{
    const QString strTitulo = QStringLiteral("Guardar Controles con Memoria");
    for (const rt::Variant& item : *colControlesConMemoria) {
        const CollectionPtr colControl = item.as<Collection>();
        const QString strSeccion = objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strSECCION"));
        const QString strVariable = objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strVARIABLE"));
        // Starts from the value already in the file, or from the default. If reading the control
        // fails below, this value is written back, so an earlier setting is not replaced by an
        // empty one.
        QString strValor = strLeerValorIni(p_strFicheroConfiguracion, strSeccion, strVariable,
                                           objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strVDEFECTO")));
        forms::Control control;
        const bool booEncontrado = rt::trapStep(strTitulo, [&] {
            control = controlDelRegistro(p_Form, objMiniGesObj.strValor(colControl, OBJ2, QStringLiteral("strNombre")),
                                         objMiniGesObj.lngValor(colControl, OBJ2, QStringLiteral("lngIndex")));
        });
        // When the control cannot be found nothing is written, and the stored key stays as it was.
        if (!booEncontrado)
            continue;
        rt::trapStep(strTitulo, [&] { strValor = control.value(); });
        EscribirValorIni(p_strFicheroConfiguracion, strSeccion, strVariable, strValor);
    }
}

void clsManejadorControles::Resize(QWidget* p_Form)
{
    // The count comes first so that a form without adaptable controls returns quietly instead of
    // showing the message that it is not initialized.
    if (colControlesAdaptables->count() == 0 || !booFormularioInicializado())
        return;
    std::int32_t lngDifAncho = 0;
    std::int32_t lngDifAlto = 0;
    const bool booMedido = rt::trapStep(QStringLiteral("Resize"), [&] {
        const QSize tamano = tamanoFormulario(p_Form);
        // Initial size minus present size, so growth is negative: a form registered at 6000 and
        // now 7000 wide gives -1000. ResizeControl subtracts this value, which makes the control
        // grow.
        lngDifAncho = lngAnchoInicial - tamano.width();
        lngDifAlto = lngAltoInicial - tamano.height();
    });
    if (!booMedido)
        return;
    for (const rt::Variant& item : *colControlesAdaptables)
        ResizeControl(p_Form, item.as<Collection>(), lngDifAncho, lngDifAlto);
}

// Looks the control up again and applies up to four changes, according to the flags in its record.
// The new values start from the registered geometry and not from the present one, so rounding does
// not build up over repeated resizes and returning to the initial form size gives the registered
// values again.
void clsManejadorControles::ResizeControl(QWidget* p_Form, const CollectionPtr& p_colControl,
                                          std::int32_t p_lngDifAncho, std::int32_t p_lngDifAlto)
{
    const QString strTitulo = QStringLiteral("Resize Control");
    const auto lng = [&](const char* p_strPropiedad) {
        return objMiniGesObj.lngValor(p_colControl, OBJ1, QString::fromLatin1(p_strPropiedad));
    };
    const auto boo = [&](const char* p_strPropiedad) {
        return objMiniGesObj.booValor(p_colControl, OBJ1, QString::fromLatin1(p_strPropiedad));
    };
    const QString strNombre = objMiniGesObj.strValor(p_colControl, OBJ1, QStringLiteral("strNombre"));
    const std::int32_t lngIndice = lng("lngIndex");
    forms::Control control;
    if (!rt::trapStep(strTitulo, [&] { control = controlDelRegistro(p_Form, strNombre, lngIndice); })) {
        QString strMensaje = QStringLiteral("No se pudo recuperar el control '%1'").arg(strNombre);
        // The index is named only for a control that has one.
        if (lngIndice >= 0)
            strMensaje += QStringLiteral(" de índice '%1'").arg(lngIndice);
        rt::MsgBox(strMensaje + u'.', rt::vbInformation);
        return;
    }

    // Each value starts from the one registered and takes the change divided by the
    // proportion, rounded half to even; only a value above 0 is applied.
    const auto ajustar = [&](bool p_booControlar, std::int32_t p_lngRegistrado, std::int32_t p_lngDif,
                             std::int32_t p_lngProporcion, void (forms::Control::*p_aplicar)(int)) {
        if (!p_booControlar)
            return;
        // Each change has its own trap, so a control that refuses one, for example its height, can
        // still take the others.
        rt::trapStep(strTitulo, [&] {
            // A proportion of 0 is reported as an error for this change and leaves that dimension
            // as it is.
            if (p_lngProporcion == 0)
                rt::raise(rt::err::DivisionByZero);
            // For a registered width of 3000 and a difference of -1000, proportion 1 gives 4000
            // and proportion 2 gives 3500. The cast keeps the fraction until CLng rounds: a
            // difference of 1001 with proportion 2 gives 2499.5, which becomes 2500.
            const std::int32_t lngNuevo = rt::CLng(p_lngRegistrado - static_cast<double>(p_lngDif) / p_lngProporcion);
            // A result of 0 or less is skipped, so the control keeps the last value applied: a
            // width of 300 with a difference of 500 would give -200.
            if (lngNuevo > 0)
                (control.*p_aplicar)(lngNuevo);
        });
    };
    const std::int32_t lngProporcionAlto = lng("lngProporcionAlto");
    const std::int32_t lngProporcionAncho = lng("lngProporcionAncho");
    // Height and top share the vertical proportion, width and left the horizontal one; a control
    // that both moves and stretches uses the same divisor for both.
    ajustar(boo("booControlAlto"), lng("lngHeight"), p_lngDifAlto, lngProporcionAlto, &forms::Control::setHeight);
    ajustar(boo("booControlVertical"), lng("lngTop"), p_lngDifAlto, lngProporcionAlto, &forms::Control::setTop);
    ajustar(boo("booControlAncho"), lng("lngWidth"), p_lngDifAncho, lngProporcionAncho, &forms::Control::setWidth);
    ajustar(boo("booControlHorizontal"), lng("lngLeft"), p_lngDifAncho, lngProporcionAncho, &forms::Control::setLeft);
}

// Takes a snapshot of the enabled states, to be put back by RecuperarEstadoControles. There is a
// single snapshot: calling this again after DeshabilitarControles replaces the earlier states with
// the disabled ones.
void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm)
{
    colEstadoControles->clear();
    rt::trapStep(QStringLiteral("Guardar Estado Controles"), [&] {
        for (const forms::Control& control : forms::controls(p_frmForm))
            AnotarEstadoControl(control.object());
    });
}

void clsManejadorControles::AnotarEstadoControl(QObject* p_Control)
{
    // A control that cannot supply its name, index or enabled state is left out silently, and so
    // restoring does not touch it.
    try {
        const forms::Control control(p_Control);
        const std::optional<int> indice = control.index();
        auto colEstado = Collection::create();
        // An empty INDEX means a control outside an array, which keeps it apart from index 0,
        // stored as "0".
        colEstado->add(indice ? QString::number(*indice) : QString(), QStringLiteral("INDEX"));
        colEstado->add(control.name(), QStringLiteral("NAME"));
        colEstado->add(control.enabled(), QStringLiteral("ENABLED"));
        colEstadoControles->add(colEstado);
    } catch (const rt::Error&) {
    }
}

// The snapshot is not cleared, so it can be restored more than once.
void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm)
{
    rt::trapStep(QStringLiteral("Recuperar estado controles"), [&] {
        for (const rt::Variant& item : *colEstadoControles)
            RestaurarControl(item.as<Collection>(), p_frmForm);
    });
}

void clsManejadorControles::RestaurarControl(const CollectionPtr& p_colEstado, QWidget* p_frmForm)
{
    rt::trapStep(QStringLiteral("Restaurar Control"), [&] {
        const QString strIndice = p_colEstado->item("INDEX").toString();
        const QString strNombre = p_colEstado->item("NAME").toString();
        // The lookup must take the same form as when the state was noted: by name alone without an
        // index, by name and number with one.
        forms::Control control = strIndice.isEmpty() ? forms::findControl(p_frmForm, strNombre)
                                                     : forms::findControl(p_frmForm, strNombre, rt::CLng(strIndice));
        control.setEnabled(p_colEstado->item("ENABLED").toBool());
    });
}

// Disables what it can, silently. It does not note the earlier states, so GuardarEstadoControles
// must run first if they are to be restored.
void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm)
{
    try {
        for (forms::Control& control : forms::controls(p_frmForm)) {
            // The inner try lets the loop go on past a control that cannot be disabled; the outer
            // one covers a failure to list them.
            try {
                control.setEnabled(false);
            } catch (const rt::Error&) {
            }
        }
    } catch (const rt::Error&) {
    }
}

// Builds the lookup used by both strValorControl methods and must run before them. Tags are read
// at this moment, so one changed later is not found until this runs again.
void clsManejadorControles::RecuperarTagControles(QWidget* p_Form)
{
    colControlesTag = Collection::create();
    try {
        for (const forms::Control& control : forms::controls(p_Form))
            AgregarControlTag(control.object());
    } catch (const rt::Error&) {
    }
}

void clsManejadorControles::AgregarControlTag(QObject* p_Control)
{
    QString strClave;
    try {
        // Trimmed and upper-cased, as both strValorControl methods do with the tag they receive,
        // so " Nif " and "NIF" are the same key.
        strClave = rt::UCase(rt::Trim(forms::Control(p_Control).tag()));
    } catch (const rt::Error&) {
        return;
    }
    if (strClave.isEmpty())
        return;
    // The first control with a tag keeps it; a later one with the same tag is reported and left
    // out.
    if (colControlesTag->contains(strClave)) {
        rt::MsgBox(QStringLiteral("Hay valor de Tag duplicado: '%1'.").arg(strClave));
        return;
    }
    // The wrapper derives from rt::Object so that the collection can hold it and
    // object<ControlConTag>() can give it back.
    colControlesTag->add(std::make_shared<ControlConTag>(p_Control), strClave);
}

QString clsManejadorControles::strValorControl(const QString& p_strTag)
{
    const QString strTag = rt::UCase(rt::Trim(p_strTag));
    // An empty tag is treated as not found, so it also shows the message and gives "". The writing
    // overload ignores an empty tag without a message.
    const auto encontrado = strTag.isEmpty() ? nullptr : colControlesTag->object<ControlConTag>(strTag);
    if (!encontrado) {
        rt::MsgBox(QStringLiteral("No se pudo encontrar ningún control con el TAG: '%1'").arg(strTag),
                   rt::vbInformation);
        return {};
    }
    try {
        const forms::Control& control = encontrado->control;
        // A control without a text, such as a label, gives its caption. The result is trimmed,
        // while the writing overload stores its value as it comes.
        return rt::Trim(control.hasText() ? control.text() : control.caption());
    } catch (const rt::Error&) {
        return {};
    }
}

void clsManejadorControles::strValorControl(const QString& p_strTag, const QString& p_strValor)
{
    const QString strTag = rt::UCase(rt::Trim(p_strTag));
    if (strTag.isEmpty())
        return;
    const auto encontrado = colControlesTag->object<ControlConTag>(strTag);
    if (!encontrado) {
        rt::MsgBox(QStringLiteral("No se pudo encontrar ningún control con el TAG: '%1'").arg(strTag),
                   rt::vbInformation);
        return;
    }
    try {
        // The copy is a handle to the same control and not a new one, so the change reaches the
        // form.
        forms::Control control = encontrado->control;
        if (control.hasText())
            control.setText(p_strValor);
        else
            control.setCaption(p_strValor);
    } catch (const rt::Error&) {
    }
}
