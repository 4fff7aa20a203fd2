/*
 * Loads formats, bindings and captions from storage into three collections, then uses the bindings
 * to act on the controls of a window. One generic loader fetches the rows of a table and passes
 * each to a row handler, which groups them by screen and depends on the rows arriving sorted by
 * screen. Formats have to be loaded before bindings, because each binding's format name is checked
 * against them. The later services find a control by screen name plus an object and property key,
 * and skip their step when no control is found.
 */
#include "clsGestorPantallas.h"

#include "B_Controles.h"
#include "F_INICIO.h"
#include "F_LISTA.h"
#include "FormControls.h"
#include "IRecuperadorDatos.h"
#include "IctlTextBox.h"
#include "clsDefinicionPantalla.h"
#include "clsFormato.h"
#include "clsInterfazPantalla.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {
// One-based positions within Interfaces_Campos. Columns 6 and 8 are left out because only
// clsInterfazPantalla reads them, so a change in the column list affects both files.
enum ColumnaInterfaz { PANTALLA = 1, OBJETO = 2, PROPIEDAD = 3, CONTROL = 4, INDICE = 5, FORMATO = 7 };

rt::CollectionPtr Lista(std::initializer_list<const char*> p_nombres)
{
    auto lista = rt::Collection::create();
    for (const char* nombre : p_nombres)
        lista->add(QString::fromUtf8(nombre));
    return lista;
}

QString Valor(const rt::CollectionPtr& p_Fila, int p_intColumna) { return rt::CStr(p_Fila->item(p_intColumna)); }

// The screen name of the last item of a collection of screen interfaces or definitions.
template <class T>
bool booMismaPantalla(const rt::Collection& p_Coleccion, const QString& p_strPantalla)
{
    // Only the last item is compared, which is enough as long as the rows of a screen are
    // adjacent. The sort lists put PANTALLA first for that reason. An empty collection gives
    // false, so the first row always opens a new group.
    return p_Coleccion.count() > 0 && p_Coleccion.item(p_Coleccion.count()).as<T>()->strPantalla == p_strPantalla;
}

// The run-time class name of a control, as the screen manager tells text boxes and labels.
QString strClaseControl(const forms::Control& p_Control)
{
    QObject* objeto = p_Control.object();
    // Tested before QLineEdit, so a control that is both is reported as CTLTEXTBOX.
    if (dynamic_cast<IctlTextBox*>(objeto))
        return QStringLiteral("CTLTEXTBOX");
    if (qobject_cast<QLineEdit*>(objeto))
        return QStringLiteral("TEXTBOX");
    if (qobject_cast<QLabel*>(objeto))
        return QStringLiteral("LABEL");
    // Other widgets give their Qt class name in capitals, for example QLABEL's sibling QComboBox
    // gives "QCOMBOBOX"; a control without an object gives an empty text.
    return objeto ? rt::UCase(QString::fromLatin1(objeto->metaObject()->className())) : QString();
}

// Swallows rt::Error only; an exception of another type still reaches the caller.
void Ignorar(const std::function<void()>& p_Paso)
{
    try {
        p_Paso();
    } catch (const rt::Error&) {
    }
}
}  // namespace

// The order of the names in each list is part of the contract: binding and caption rows are later
// read by position, here and in clsInterfazPantalla and clsDefinicionPantalla. Inserting a column
// in the middle shifts every position after it, so the enums must change with it. The format
// columns are less strict, because booCargarFormato turns them into keys.
clsGestorPantallas::clsGestorPantallas()
    : Interfaces_Campos(Lista({"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
                               "ALINEACION"})),
      Interfaces_CamposOrdenacion(Lista({"PANTALLA", "CONTROL", "INDICE"})),
      Interfaces_Tablas(Lista({"INTERFACES_PAN"})),
      Definiciones_Campos(Lista({"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"})),
      Definiciones_CamposOrdenacion(Lista({"PANTALLA", "CONTROL", "INDICE"})),
      Definiciones_Tablas(Lista({"DEFINICIONES_PAN"})),
      Formatos_Campos(Lista({"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES",
                             "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
                             "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES",
                             "PROHIBIDOS"})),
      Formatos_CamposOrdenacion(Lista({"FORMATO"})),
      Formatos_Tablas(Lista({"INTERFACES_PAN_FORMATOS"}))
{
}

bool clsGestorPantallas::booCargarGestorPantallas(const std::shared_ptr<IRecuperadorDatos>& p_InterfazAlmacenamiento)
{
    return rt::trap(QStringLiteral("Cargar Gestor Pantallas"), false, [&] {
        if (!p_InterfazAlmacenamiento)
            rt::raise(rt::err::ObjectNotSet);
        IRecuperadorDatos& almacen = *p_InterfazAlmacenamiento;
        // The chain stops at the first table that fails, leaving the later collections as they
        // were. Formats come first because booCargarInterfaz looks up each binding's format in
        // them.
        return booCargarFormatos(almacen) && booCargarInterfaces(almacen) && booCargarDefiniciones(almacen);
    });
}

// Shared by the three tables: the column, table and sort lists say what to fetch, and p_Cargador
// is the member function that stores one row. The trap also covers errors raised inside that
// handler, so they end the load with false.
bool clsGestorPantallas::booCargar(IRecuperadorDatos& p_Almacen, const rt::CollectionPtr& p_Destino,
                                   const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                                   const rt::CollectionPtr& p_Orden, const QString& p_strTitulo, Cargador p_Cargador)
{
    return rt::trap(p_strTitulo, false, [&] {
        // Emptied before the fetch, so a second load does not add to the first. A load that fails
        // halfway leaves the rows handled so far in the collection.
        p_Destino->clear();
        auto datos = rt::Collection::create();
        if (!p_Almacen.booRecuperarDatos(p_Campos, p_Tablas, m_Opciones, p_Orden, datos))
            return false;
        // The rows are handled in order; the first that fails ends the load.
        while (datos->count() > 0) {
            const rt::CollectionPtr fila = datos->item(1).as<rt::Collection>();
            if (!fila || !(this->*p_Cargador)(fila))
                return false;
            // Removing the handled row moves the next one to position 1, which is why the loop
            // reads that position each time.
            datos->remove(1);
        }
        return true;
    });
}

bool clsGestorPantallas::booCargarFormatos(IRecuperadorDatos& p_Almacen)
{
    return booCargar(p_Almacen, Formatos, Formatos_Campos, Formatos_Tablas, Formatos_CamposOrdenacion,
                     QStringLiteral("Cargar Formatos"), &clsGestorPantallas::booCargarFormato);
}

bool clsGestorPantallas::booCargarInterfaces(IRecuperadorDatos& p_Almacen)
{
    return booCargar(p_Almacen, Interfaces, Interfaces_Campos, Interfaces_Tablas, Interfaces_CamposOrdenacion,
                     QStringLiteral("Cargar Interfaces"), &clsGestorPantallas::booCargarInterfaz);
}

bool clsGestorPantallas::booCargarDefiniciones(IRecuperadorDatos& p_Almacen)
{
    return booCargar(p_Almacen, Definiciones, Definiciones_Campos, Definiciones_Tablas,
                     Definiciones_CamposOrdenacion, QStringLiteral("Cargar Definiciones"),
                     &clsGestorPantallas::booCargarDefinicion);
}

bool clsGestorPantallas::booCargarFormato(const rt::CollectionPtr& p_Fila)
{
    auto valores = rt::Collection::create();
    // Pairs value i with column name i and stops at the shorter of the two, so a short row does
    // not read past its end.
    for (int i = 1; i <= Formatos_Campos->count() && i <= p_Fila->count(); ++i)
        valores->add(p_Fila->item(i), rt::CStr(Formatos_Campos->item(i)));
    auto formato = std::make_shared<clsFormato>();
    // The result is not used: a format with an unreadable column is still stored, with that member
    // at its default.
    formato->booCargar(valores);
    // The key is the name as clsFormato left it, trimmed and upper-cased, so it can be taken only
    // after booCargar has run.
    Formatos->add(formato, formato->strFormato);
    return true;
}

bool clsGestorPantallas::booCargarInterfaz(const rt::CollectionPtr& p_Fila)
{
    const QString pantalla = Valor(p_Fila, PANTALLA);
    // Rows for screens A, A, B create an interface at the first and third row; the second row
    // joins the interface made by the first.
    if (!booMismaPantalla<clsInterfazPantalla>(*Interfaces, pantalla)) {
        auto interfaz = std::make_shared<clsInterfazPantalla>();
        // The interface calls back into this manager to build field keys and copy formats, so the
        // manager must stay alive and in place while the interface is in use.
        interfaz->GestorPantallas = this;
        interfaz->strPantalla = pantalla;
        if (!booAgregarElemento(Interfaces, interfaz, interfaz->strKey()))
            return false;
    }
    const QString formato = Valor(p_Fila, FORMATO);
    // A format that is not loaded only brings up a message; the binding is stored all the same and
    // the load goes on.
    if (!booExisteFormato(formato))
        rt::MsgBox(QStringLiteral("Error en el control '") + Valor(p_Fila, CONTROL) + QStringLiteral("(") +
                       Valor(p_Fila, INDICE) + QStringLiteral(") de la pantalla '") + pantalla +
                       QStringLiteral(": Su formato '") + formato +
                       QStringLiteral("' no está definido en la tabla INTERFACES_PAN_FORMATOS."),
                   rt::vbInformation, QStringLiteral("Cargar Interfaces"));
    // The wanted interface is the last one, either just added above or already there from the
    // previous row.
    auto interfaz = Interfaces->item(Interfaces->count()).as<clsInterfazPantalla>();
    // The whole row is kept, so the column positions stay valid for clsInterfazPantalla. The key
    // has to come from the same function that the lookups use.
    interfaz->Controles->add(p_Fila, strClaveCampoInterfaz(Valor(p_Fila, OBJETO), Valor(p_Fila, PROPIEDAD)));
    return true;
}

bool clsGestorPantallas::booCargarDefinicion(const rt::CollectionPtr& p_Fila)
{
    const QString pantalla = Valor(p_Fila, PANTALLA);
    if (!booMismaPantalla<clsDefinicionPantalla>(*Definiciones, pantalla)) {
        auto definicion = std::make_shared<clsDefinicionPantalla>();
        definicion->strPantalla = pantalla;
        if (!booAgregarElemento(Definiciones, definicion, definicion->strKey()))
            return false;
    }
    // Captions are added without a key because they are only walked in order, never looked up by
    // control.
    Definiciones->item(Definiciones->count()).as<clsDefinicionPantalla>()->Controles->add(p_Fila);
    return true;
}

bool clsGestorPantallas::booAgregarElemento(const rt::CollectionPtr& p_Coleccion, const rt::ObjectPtr& p_Elemento,
                                            const QString& p_strKey)
{
    // With its own trap, a refused element becomes false, which the row handlers pass on to
    // booCargar to end the load.
    return rt::trap(QStringLiteral("Agregar elemento"), false, [&] {
        p_Coleccion->add(p_Elemento, p_strKey);
        return true;
    });
}

void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form)
{
    // If the window cannot be built, the error is dropped and p_Form keeps what it held, because
    // the assignment happens only after construction succeeds.
    try {
        p_Form = std::make_unique<F_INICIO>();
    } catch (const std::exception&) {
    }
}

bool clsGestorPantallas::booDesplegarListaDescripciones(const rt::CollectionPtr& p_Lista, const QString& p_strIdioma,
                                                        QString& p_strCodigo, QString& p_strDescripcion,
                                                        const QString& p_strTitulo, std::int32_t p_lngAncho,
                                                        std::int32_t p_lngAlto, bool p_booOrdenable,
                                                        const QString& p_strCaptionOption1,
                                                        const QString& p_strCaptionOption2)
{
    const QString titulo = QStringLiteral("Desplegar Lista Descripciones");
    std::unique_ptr<F_LISTA> lista;
    bool aceptada = false;
    // Creation is a step of its own, so the setup below is skipped when there is no window to set
    // up.
    if (rt::trapStep(titulo, [&] { lista = std::make_unique<F_LISTA>(); })) {
        rt::trapStep(titulo, [&] {
            lista->strIdioma = p_strIdioma;
            lista->strTitulo = p_strTitulo.isEmpty() ? QStringLiteral("Orvanda") : p_strTitulo;
            lista->lngAlto = p_lngAlto;
            lista->lngAncho = p_lngAncho;
            lista->strDescripcionOption1 = p_strCaptionOption1;
            lista->strDescripcionOption2 = p_strCaptionOption2;
            lista->booOrdenable = p_booOrdenable;
            lista->Lista = p_Lista;
            // The modal call returns only once the list is closed, so the settings must be in
            // place before it and the answer can be read only after it.
            lista->exec();
            aceptada = lista->booAceptar;
        });
    }
    // An accepted answer implies that the window exists, so the pointer is followed only in that
    // case. Otherwise both outputs are emptied, even if the caller passed in old values.
    p_strCodigo = aceptada ? lista->strCodigo : QString();
    p_strDescripcion = aceptada ? lista->strDescripcion : QString();
    return aceptada;
}

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz,
                                                     const QString& p_strObjeto, const QString& p_strPropiedad,
                                                     forms::Control& p_Control)
{
    // Reset first, so that a failed search does not leave the caller with a control from an
    // earlier call.
    p_Control = forms::Control();
    const auto interfaz = rt::trap(QStringLiteral("Obtener Referencia de Control"),
                                   std::shared_ptr<clsInterfazPantalla>(),
                                   [&] { return Interfaces->item(p_strInterfaz).as<clsInterfazPantalla>(); });
    // The screen name has led to the interface; the interface then finds the row by object and
    // property and resolves the control on the window.
    return interfaz && interfaz->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, p_Control);
}

// Common path of the services that act on one field: resolve the control, then run the step on it.
// If the control cannot be resolved the step does not run, and callers get no result that tells
// them so.
template <class F>
void clsGestorPantallas::ConControl(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                    const QString& p_strInterfaz, F&& p_Paso)
{
    forms::Control control;
    if (booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, control))
        p_Paso(control);
}

// A property the window binds to no control (a field of the record that this window does
// not show) leaves the focus where it is, without a box: the caller has just told the
// user what is wrong with the field.
void clsGestorPantallas::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                 const QString& p_strInterfaz)
{
    // Starts as true so that only a clear "not bound" ends the call quietly. An unknown screen, or
    // an error during the check, goes on to ConControl and its normal error handling.
    bool booLigada = true;
    Ignorar([&] {
        const auto interfaz = Interfaces->object<clsInterfazPantalla>(p_strInterfaz);
        booLigada = !interfaz || interfaz->Controles->contains(strClaveCampoInterfaz(p_strObjeto, p_strPropiedad));
    });
    if (!booLigada)
        return;
    ConControl(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz,
               [](forms::Control c) { Ignorar([&] { c.setFocus(); }); });
}

void clsGestorPantallas::Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                   const QString& p_strInterfaz)
{
    ConControl(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz, [](forms::Control c) {
        // The two settings are ignored separately, so a control that refuses one still gets the
        // other.
        Ignorar([&] { c.setEnabled(true); });
        Ignorar([&] { c.setTabStop(true); });
    });
}

void clsGestorPantallas::DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                      const QString& p_strInterfaz)
{
    ConControl(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz, [](forms::Control c) {
        Ignorar([&] { c.setEnabled(false); });
        // Only a typed text box offers this background colour, so other controls are disabled
        // without being painted.
        if (auto* caja = dynamic_cast<IctlTextBox*>(c.object()))
            Ignorar([&] { caja->lngBackColor(ColorDeshabilitado); });
        Ignorar([&] { c.setTabStop(false); });
    });
}

void clsGestorPantallas::Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                const QString& p_strInterfaz)
{
    // Clearing is sending an empty text, so labels and text controls follow the same path as any
    // other value.
    EnviarValor(p_strObjeto, p_strPropiedad, QString(), p_Form, p_strInterfaz);
}

void clsGestorPantallas::EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                     const rt::Variant& p_strValor, QWidget* p_Form, const QString& p_strInterfaz)
{
    ConControl(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz, [&](forms::Control c) {
        Ignorar([&] {
            // The conversion is inside the ignored step: a value that cannot become text leaves
            // the control as it was.
            const QString valor = rt::CStr(p_strValor);
            // Labels show their text as a caption, so they are separated from the controls that
            // B_Controles fills.
            if (strClaseControl(c) == QLatin1String("LABEL"))
                c.setCaption(valor);
            else
                B_Controles::AsignarTextoControl(c, valor);
        });
    });
}

void clsGestorPantallas::AsignarIdiomaControles(QWidget* p_Form, const QString& p_strIdioma)
{
    for (const forms::Control& control : forms::controls(p_Form)) {
        QObject* objeto = control.object();
        // Only controls that declare the member take it; no other gets a new property.
        if (objeto->metaObject()->indexOfProperty("strIdioma") >= 0)
            objeto->setProperty("strIdioma", p_strIdioma);
    }
}

void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form,
                                             const std::shared_ptr<const clsgestorObjetos>& p_GestorObjetos,
                                             const QString& p_strInterfaz, const QString& p_strIdioma)
{
    rt::trapStep(QStringLiteral("Inicializar Interfaz"), [&] {
        // The language is given before the controls are set up, and an error while giving it does
        // not stop the setup.
        Ignorar([&] { AsignarIdiomaControles(p_Form, p_strIdioma); });
        // The result is dropped here, so a caller does not learn from this method whether some
        // control failed.
        Interfaces->item(p_strInterfaz).as<clsInterfazPantalla>()->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
    });
}

// Gives "CLIENTE_NOMBRE" for " cliente " and "Nombre". Loading and lookup both use it, so a change
// here must reach both or the bindings are no longer found.
QString clsGestorPantallas::strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const
{
    return rt::UCase(rt::Trim(p_strObjeto)) + QLatin1Char('_') + rt::UCase(rt::Trim(p_strPropiedad));
}

// A blank name is accepted because a binding may do without a format; FormatoEfectivo then uses
// the length and decimals of the property.
bool clsGestorPantallas::booExisteFormato(const QString& p_strFormato) const
{
    const QString nombre = rt::Trim(p_strFormato);
    return nombre.isEmpty() || Formatos->contains(nombre);
}

// Copies member by member into the caller's object, so the caller can adjust its copy without
// changing the format shared by other bindings. lngNumeroMaximoDigitos is not copied, since
// FormatoEfectivo works it out for each property. A new member of clsFormato has to be added here
// to reach the controls.
void clsGestorPantallas::CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const
{
    // The lookup comes before the first assignment, so an error there leaves p_Fto unchanged.
    rt::trapStep(QString(), [&] {
        const auto& origen = *Formatos->item(p_strFto).as<clsFormato>();
        p_Fto.strFormato = origen.strFormato;
        p_Fto.strFormatoGenerico = origen.strFormatoGenerico;
        p_Fto.booSigno = origen.booSigno;
        p_Fto.booSeparadoresMiles = origen.booSeparadoresMiles;
        p_Fto.lngLongitud = origen.lngLongitud;
        p_Fto.booPuntoComa = origen.booPuntoComa;
        p_Fto.booCerosIZQ = origen.booCerosIZQ;
        p_Fto.booCerosDER = origen.booCerosDER;
        p_Fto.booMostrarCero = origen.booMostrarCero;
        p_Fto.lngDecimales = origen.lngDecimales;
        p_Fto.booMayusculas = origen.booMayusculas;
        p_Fto.booCualquierCaracter = origen.booCualquierCaracter;
        p_Fto.booAlfabeticos = origen.booAlfabeticos;
        p_Fto.booDigitos = origen.booDigitos;
        p_Fto.booEspacios = origen.booEspacios;
        p_Fto.strOtrosCaracteres = origen.strOtrosCaracteres;
        p_Fto.strProhibidos = origen.strProhibidos;
    });
}
