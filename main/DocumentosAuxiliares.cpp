/*
 * Opens one of three auxiliary document windows, filled with the program's texts and, when there
 * is one, the declarant. Mostrar runs as a chain of trapped steps: create the document, fetch its
 * concepts, set the declarant, set the common fields, show the window. Only a failed creation ends
 * the chain early.
 */
#include "DocumentosAuxiliares.h"

#include "RALVO_MAIN.h"
#include "clsGestorMensajes.h"
#include "clsRectificacion.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <memory>

namespace DocumentosAuxiliares {

namespace {

// A test build (a revision above 0) prints the documents with the development stamp.
bool booVersionPruebas()
{
    // The third dotted part decides: "2.1.3" gives 3 and so True, while "2.1.0", "2.1" or a part
    // that is not a number gives 0 and False.
    return QCoreApplication::applicationVersion().section(u'.', 2, 2).toInt() > 0;
}

QString strMensaje(std::int32_t p_lngCodigo, const QString& p_strIdioma)
{
    return RALVO_MAIN::gobjGestorMensajes->strMensaje(QStringLiteral("DOCADJ"), p_lngCodigo, p_strIdioma);
}

}  // namespace

bool booDisponibles()
{
    return clsRectificacion::gCrearVentana && clsRequerimiento::gCrearVentana && clsRecurso::gCrearVentana;
}

void Mostrar(Documento p_Documento, const QString& p_strIdioma, const QString& p_strNif, const QString& p_strNombre,
             const QString& p_strTitulo)
{
    // These typed pointers own the document, because each class has its own show method; documento
    // only points at the same object through the common base.
    std::unique_ptr<clsRectificacion> rectificacion;
    std::unique_ptr<clsRequerimiento> requerimiento;
    std::unique_ptr<clsRecurso> recurso;
    clsDocumentoAdjunto* documento = nullptr;
    rt::trapStep(p_strTitulo, [&] {
        switch (p_Documento) {
        case Rectificacion:
            documento = (rectificacion = std::make_unique<clsRectificacion>()).get();
            break;
        case Requerimiento:
            documento = (requerimiento = std::make_unique<clsRequerimiento>()).get();
            break;
        case Recurso:
            documento = (recurso = std::make_unique<clsRecurso>()).get();
            break;
        }
    });
    if (!documento)
        return;
    auto colConceptos = rt::Collection::create();
    rt::trapStep(p_strTitulo, [&] {
        colConceptos->add(strMensaje(1, p_strIdioma));
        colConceptos->add(strMensaje(2, p_strIdioma));
    });
    rt::trapStep(p_strTitulo, [&] {
        // Leaves this step only: without a NIF the name is ignored too, and the document still
        // opens.
        if (p_strNif.isEmpty())
            return;
        documento->AsignarNIF(false, p_strNif);
        documento->AsignarNombre(false, p_strNombre);
    });
    rt::trapStep(p_strTitulo, [&] {
        documento->strOrgano = strMensaje(3, p_strIdioma);
        documento->colConceptos = colConceptos;
        documento->booVariosModelos = true;
    });
    rt::trapStep(p_strTitulo, [&] {
        const QString strModelo = QStringLiteral("110/111");
        // With documento not null exactly one pointer is filled, so the last branch can only be
        // the appeal.
        if (rectificacion)
            rectificacion->MostrarRectificacion(p_strIdioma, strModelo, booVersionPruebas());
        else if (requerimiento)
            requerimiento->MostrarRequerimiento(p_strIdioma, strModelo, booVersionPruebas());
        else
            recurso->MostrarRecurso(p_strIdioma, strModelo, booVersionPruebas());
    });
}

}  // namespace DocumentosAuxiliares
