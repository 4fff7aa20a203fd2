/*
 * Moves values between records in memory and the controls, grid text or list of one screen. The
 * public entry points differ only in the mode and arguments they hand to a single transfer loop,
 * which runs the stored bindings in order. For each binding the loop works out an effective
 * format, finds the control if the mode needs one, and converts in the direction of the mode. A
 * binding that fails makes the whole result false, but the following ones are still processed.
 */
#include "clsInterfazPantalla.h"

#include "B_Controles.h"
#include "FuncConversionYColeccionesPantallas.h"
#include "clsFormato.h"
#include "clsGestorPantallas.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {
const QString Titulo = QStringLiteral("Transferencia");

// One-based positions of a binding row, in the order of Interfaces_Campos in clsGestorPantallas.
enum Columna { OBJETO = 2, PROPIEDAD = 3, CONTROL = 4, INDICE = 5, TIPOCONTROL = 6, FORMATO = 7, ALINEACION = 8 };

// Shares its name with the enum above; in this namespace the plain name means the function.
QString Columna(const rt::Collection& p_Fila, int p_intColumna) { return rt::CStr(p_Fila.item(p_intColumna)); }

std::int32_t Indice(const rt::Collection& p_Fila) { return rt::CLng(rt::Val(Columna(p_Fila, INDICE))); }

// Raises an error instead of returning null, so the trap around each caller reports a missing
// record and the code after the call can use the result directly.
rt::CollectionPtr Registro(const rt::CollectionPtr& p_Valores, const QString& p_strObjeto)
{
    if (!p_Valores)
        rt::raise(rt::err::ObjectNotSet);
    auto registro = p_Valores->item(p_strObjeto).as<rt::Collection>();
    if (!registro)
        rt::raise(rt::err::TypeMismatch);
    return registro;
}

// Called inside the trap of the transfer loop, so a missing object manager makes each binding fail
// there instead of being dereferenced.
const clsgestorObjetos& Gestor(const clsInterfazPantalla::GestorObjetos& p_GestorObjetos)
{
    if (!p_GestorObjetos)
        rt::raise(rt::err::ObjectNotSet);
    return *p_GestorObjetos;
}
}  // namespace

QString clsInterfazPantalla::strMEM_GRID(const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                                         const clsGestorPantallas*, const QString& p_strIdioma)
{
    QString texto;
    // No window is passed because this mode touches no control. The success flag is dropped, and a
    // failed cell shows up only as an empty one.
    Transferencia(nullptr, p_Valores, p_GestorObjetos, Modo::MEM_GRID, texto, p_strIdioma, nullptr);
    return texto;
}

void clsInterfazPantalla::MEM_LIST(const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                                   const clsGestorPantallas*, const QString& p_strIdioma,
                                   const rt::CollectionPtr& p_colValoresListado)
{
    QString texto;
    Transferencia(nullptr, p_Valores, p_GestorObjetos, Modo::MEM_LIST, texto, p_strIdioma, p_colValoresListado);
}

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, const GestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma)
{
    QString texto;
    // Setting up controls reads no values, so an empty collection stands in for the records.
    return Transferencia(p_Form, rt::Collection::create(), p_GestorObjetos, Modo::PAN_INI, texto, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, const rt::CollectionPtr& p_Valores,
                                     const GestorObjetos& p_GestorObjetos, const QString& p_strIdioma)
{
    QString texto;
    return Transferencia(p_Form, p_Valores, p_GestorObjetos, Modo::MEM_PAN, texto, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, const rt::CollectionPtr& p_Valores,
                                     const GestorObjetos& p_GestorObjetos, const QString& p_strIdioma)
{
    QString texto;
    return Transferencia(p_Form, p_Valores, p_GestorObjetos, Modo::PAN_MEM, texto, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                                            forms::Control& p_Control)
{
    // The key can only be built by the manager that owns this interface, so a missing manager
    // counts as an error. Any error in the lookup gives a null row and therefore false.
    const rt::CollectionPtr fila = rt::trap(QStringLiteral("Obtener Control"), rt::CollectionPtr(), [&] {
        if (!GestorPantallas)
            rt::raise(rt::err::ObjectNotSet);
        return Controles->item(GestorPantallas->strClaveCampoInterfaz(p_strObjeto, p_strPropiedad))
            .as<rt::Collection>();
    });
    if (!fila)
        return false;
    return B_Controles::booAsignarControl(p_Form, Columna(*fila, CONTROL), Indice(*fila), Columna(*fila, TIPOCONTROL),
                                          p_Control);
}

// Combines the named format with the definition of the property, which fills in what the format
// leaves at 0. For a NUMERO format with length and decimals 0, on a property of length 8 with 2
// decimals, the result is 2 decimals, length 9 and at most 8 digits.
void clsInterfazPantalla::FormatoEfectivo(const rt::Collection& p_Fila, const clsgestorObjetos& p_GestorObjetos,
                                          clsFormato& p_Fto) const
{
    const QString objeto = Columna(p_Fila, OBJETO);
    const QString propiedad = Columna(p_Fila, PROPIEDAD);
    const QString formato = Columna(p_Fila, FORMATO);
    // Without a format only length and decimals are set; the generic kind stays empty and the rest
    // keeps the defaults of clsFormato.
    if (formato.isEmpty()) {
        p_Fto.lngLongitud = p_GestorObjetos.lngNumero(objeto, propiedad);
        p_Fto.lngDecimales = p_GestorObjetos.intDecimales(objeto, propiedad);
        return;
    }
    if (GestorPantallas)
        GestorPantallas->CopiarFormato(formato, p_Fto);
    // Must come before the length, which depends on the final number of decimals.
    if (p_Fto.lngDecimales == 0)
        p_Fto.lngDecimales = p_GestorObjetos.intDecimales(objeto, propiedad);
    const bool numerico = p_Fto.strFormatoGenerico == QLatin1String("NUMERO") ||
                          p_Fto.strFormatoGenerico == QLatin1String("IMPORTE");
    if (p_Fto.lngLongitud == 0) {
        p_Fto.lngLongitud = p_GestorObjetos.lngNumero(objeto, propiedad);
        // A number with decimals also needs the separator's place.
        if (p_Fto.strFormatoGenerico == QLatin1String("NUMERO") && p_Fto.lngDecimales >= 1)
            p_Fto.lngLongitud += 1;
    }
    // Taken from the property and not from lngLongitud, so the separator's place is not counted as
    // a digit. Kinds other than NUMERO and IMPORTE get 0.
    p_Fto.lngNumeroMaximoDigitos = numerico ? p_GestorObjetos.lngNumero(objeto, propiedad) : 0;
}

// Handles one binding in the given mode. Errors in the conversion steps are trapped here and set
// the local flag; errors raised earlier, such as while working out the format, go up to the trap
// in Transferencia.
bool clsInterfazPantalla::booTransferirFila(const rt::Collection& p_Fila, QWidget* p_Form,
                                            const rt::CollectionPtr& p_Valores,
                                            const clsgestorObjetos& p_GestorObjetos, Modo p_intModo,
                                            QString& p_strTexto, const QString& p_strIdioma,
                                            const rt::CollectionPtr& p_colValoresListado)
{
    bool fallo = false;
    const QString objeto = Columna(p_Fila, OBJETO);
    const QString propiedad = Columna(p_Fila, PROPIEDAD);
    const QString tipo = Columna(p_Fila, TIPOCONTROL);
    clsFormato fto;
    FormatoEfectivo(p_Fila, p_GestorObjetos, fto);

    forms::Control control;
    // Only these modes have a window. Grid and list transfers run with a null form, so looking for
    // a control there would make no sense.
    if (p_intModo == Modo::PAN_INI || p_intModo == Modo::MEM_PAN || p_intModo == Modo::PAN_MEM) {
        if (!B_Controles::booAsignarControl(p_Form, Columna(p_Fila, CONTROL), Indice(p_Fila), tipo, control))
            return false;
    }

    switch (p_intModo) {
    case Modo::PAN_INI:
        B_Controles::InicializarControl(control, tipo, Columna(p_Fila, ALINEACION), fto.strFormatoGenerico,
                                        fto.booSigno, fto.booMayusculas, fto.lngLongitud,
                                        p_GestorObjetos.strDescripcion(objeto, propiedad, p_strIdioma),
                                        fto.lngDecimales, fto.lngNumeroMaximoDigitos, fto.booCualquierCaracter,
                                        fto.booAlfabeticos, fto.booDigitos, fto.booEspacios, fto.strOtrosCaracteres,
                                        fto.strProhibidos);
        break;
    case Modo::MEM_PAN:
    case Modo::MEM_GRID:
    case Modo::MEM_LIST: {
        // A value missing from the records is reported and leaves its cell empty, so
        // that every later cell stays under its own binding.
        const QString texto = rt::trap(Titulo, QString(), [&] {
            const rt::Variant valor = Registro(p_Valores, objeto)->item(propiedad);
            return FuncConversionYColecciones::strMEM_PAN(
                valor, fto.lngLongitud, fto.lngDecimales, fto.booMostrarCero,
                fto.strFormatoGenerico == QLatin1String("CODIGO"), fto.booSeparadoresMiles, fto.strFormatoGenerico,
                fto.booCerosIZQ, fto.booCerosDER);
        }, rt::vbInformation, &fallo);
        if (p_intModo == Modo::MEM_GRID) {
            p_strTexto += texto;
        } else if (p_intModo == Modo::MEM_LIST) {
            // An empty text is added too when the value failed, which keeps entry and binding in
            // step.
            if (p_colValoresListado)
                p_colValoresListado->add(texto);
        } else if (!fallo) {
            // Reached only when the value was obtained, so after an error the control keeps the
            // text it was showing.
            B_Controles::AsignarValorControl(control, tipo, texto);
        }
        break;
    }
    case Modo::PAN_MEM:
        rt::trap(Titulo, false, [&] {
            // The record is fetched before the control is read, so a missing record ends the step
            // at once.
            const rt::CollectionPtr registro = Registro(p_Valores, objeto);
            QString texto;
            B_Controles::RecuperarValorControl(control, tipo, texto);
            const rt::Variant valor =
                FuncConversionYColecciones::varPAN_MEM(texto, p_GestorObjetos.strTipoMemoria(objeto, propiedad),
                                                        fto.lngLongitud, fto.lngDecimales, fto.strFormatoGenerico,
                                                        fto.booPuntoComa, fto.booSigno);
            // The record is written last: if reading or converting the text raises an error, its
            // old value stays.
            p_GestorObjetos.AsignarValor(objeto, propiedad, valor, registro);
            return true;
        }, rt::vbInformation, &fallo);
        break;
    }
    return !fallo;
}

bool clsInterfazPantalla::Transferencia(QWidget* p_Form, const rt::CollectionPtr& p_Valores,
                                        const GestorObjetos& p_GestorObjetos, Modo p_intModo, QString& p_strTexto,
                                        const QString& p_strIdioma, const rt::CollectionPtr& p_colValoresListado)
{
    bool fallo = false;
    // Cleared here because the rows only append to it.
    p_strTexto.clear();
    bool primera = true;
    for (const rt::Variant& elemento : *Controles) {
        // Cell c of a grid row belongs to binding c, whatever the values.
        if (p_intModo == Modo::MEM_GRID && !primera)
            p_strTexto += QLatin1Char('\t');
        // Set outside the trap, so the separators do not depend on success: three bindings whose
        // second value fails give the first text, two tabs and the third text.
        primera = false;
        const bool transferida = rt::trap(Titulo, false, [&] {
            return booTransferirFila(*elemento.as<rt::Collection>(), p_Form, p_Valores, Gestor(p_GestorObjetos),
                                     p_intModo, p_strTexto, p_strIdioma, p_colValoresListado);
        });
        // Once set, the flag stays set, so a later success does not hide an earlier failure. With
        // no bindings the result is true.
        fallo = fallo || !transferida;
    }
    return !fallo;
}
