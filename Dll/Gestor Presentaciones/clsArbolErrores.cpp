/*
 * Collects validation errors in keyed groups that form a tree, prunes the groups with nothing in
 * them and opens the window that shows the rest. All groups sit in one flat collection, and the
 * tree exists only through the keys each group holds of its parent and children. A parent has to
 * be added before its children, and a group before its errors. The total of errors is capped
 * across all groups, with a flag that tells when some were dropped.
 */
#include "clsArbolErrores.h"

#include "F_ARBOL_ERRORES.h"
#include "F_AVANCE.h"
#include "clsGesMSG.h"
#include "clsGrupoErrores.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

clsArbolErrores::clsArbolErrores() { Inicializar(); }

void clsArbolErrores::strModelo(const QString& p_strModelo) { m_strModelo = p_strModelo; }

void clsArbolErrores::Inicializar()
{
    // A new collection replaces the old one, so whoever still holds the old one keeps its groups.
    // The model is not reset.
    colErrores = rt::Collection::create();
    lngNumErrores = 0;
    booDemasiadosErrores = false;
}

void clsArbolErrores::AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                                   bool p_booDesplegado, const QString& p_strTipoGrupo)
{
    auto objGrupo = std::make_shared<clsGrupoErrores>();
    // Keys are trimmed and upper-cased on both sides, so " ab " as a parent finds the group "AB".
    objGrupo->strClave = rt::UCase(rt::Trim(p_strClave));
    objGrupo->strClavePadre = rt::UCase(rt::Trim(p_strClavePadre));
    objGrupo->strDescripcion = p_strTexto;
    objGrupo->booDesplegado = p_booDesplegado;
    objGrupo->strTipoGrupo = p_strTipoGrupo;
    // A group without a key could never be found again.
    if (objGrupo->strClave.isEmpty() || !colErrores)
        return;
    try {
        // The group is stored before its parent is looked up, so one whose parent is missing stays
        // in the collection, unattached.
        colErrores->add(objGrupo, objGrupo->strClave);
    } catch (const rt::Error&) {
        rt::MsgBox(QStringLiteral("Ya existe un grupo de errores con la clave '%1'").arg(p_strClave));
        return;
    }
    if (objGrupo->strClavePadre.isEmpty())
        return;
    // A group named as its own parent is left unattached, so that no count loops.
    const auto objPadre = objGrupo->strClavePadre == objGrupo->strClave
                              ? nullptr
                              : colErrores->object<clsGrupoErrores>(objGrupo->strClavePadre);
    if (!objPadre) {
        rt::MsgBox(QStringLiteral("No se encuentra el grupo padre '%1'.").arg(p_strClavePadre), rt::vbInformation);
        return;
    }
    if (objPadre->colHijos)
        objPadre->colHijos->add(objGrupo->strClave, objGrupo->strClave);
}

void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo, const rt::CollectionPtr& p_colErrores)
{
    rt::trapStep(QStringLiteral("AgregarColeccionErrores"), [&] {
        if (!p_colErrores)
            rt::raise(rt::err::ObjectNotSet);
        for (const rt::Variant& item : *p_colErrores) {
            const auto colError = item.as<rt::Collection>();
            if (!colError)
                rt::raise(rt::err::TypeMismatch);
            // Short entries are filled with empty texts so that items 1 to 3 exist: an entry with
            // only a description gets an empty field and value.
            while (colError->count() < 3)
                colError->add(QString());
            // Stops at the first refusal, so an unknown group gives one message and not one for
            // each error.
            if (!booAgregarError(p_strClaveGrupo, rt::CStr(colError->item(1)), rt::CStr(colError->item(2)),
                                 rt::CStr(colError->item(3))))
                return;
        }
    });
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor)
{
    // The limit is tested before the group. Once it is reached, further errors are dropped, the
    // flag is set and true is returned, so that a caller adding a list does not take it for a
    // failure.
    if (lngNumErrores >= lngNumeroMaximoErrores) {
        booDemasiadosErrores = true;
        return true;
    }
    const auto objGrupo = colErrores ? colErrores->object<clsGrupoErrores>(p_strClaveGrupo) : nullptr;
    if (!objGrupo) {
        rt::MsgBox(QStringLiteral("No existe el grupo de errores '%1'").arg(p_strClaveGrupo));
        return false;
    }
    objGrupo->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
    ++lngNumErrores;
    return true;
}

void clsArbolErrores::MostrarVentana(const std::shared_ptr<clsGesMSG>& p_objGesMensajes, bool p_booEliminarNodosVacios)
{
    // Swallows runtime errors of a step, so a failed pruning does not keep the window from
    // opening.
    const auto saltar = [](auto&& p_Paso) {
        try {
            p_Paso();
        } catch (const rt::Error&) {
        }
    };
    // An empty tree shows nothing; one whose groups are all empty opens an empty window.
    if (!colErrores || colErrores->count() == 0)
        return;
    if (p_booEliminarNodosVacios) {
        // The hourglass lives only in this block and is gone before the window opens.
        rt::ScopedHourglass reloj;
        saltar([&] { EliminarNodosVacios(p_objGesMensajes); });
    }
    F_ARBOL_ERRORES frmArbol;
    frmArbol.objGestorMensajes = p_objGesMensajes;
    frmArbol.colErrores = colErrores;
    frmArbol.strModelo(m_strModelo);
    saltar([&] { frmArbol.Show(); });
}

// Removes groups without children or errors until none is left. In a chain A > B > C without
// errors the first pass removes C, the second B, the third A, and the fourth finds nothing and
// ends.
rt::Variant clsArbolErrores::EliminarNodosVacios(const std::shared_ptr<clsGesMSG>& p_objGesMensajes)
{
    const QString strTitulo = QStringLiteral("Eliminar Nodos Vacios");
    const auto texto = [&](const QString& p_strCodigo) {
        return p_objGesMensajes ? p_objGesMensajes->strMensaje(p_strCodigo) : QString();
    };
    F_AVANCE frmAvance;
    frmAvance.strCancelar(texto(QStringLiteral("M_CANCELAR")));
    frmAvance.strTitulo(texto(QStringLiteral("M_GENERANDO_INFORME")));
    frmAvance.lngIncremento = 1;
    frmAvance.lngMaximo = 100000;
    frmAvance.lngMinimo = 1;
    frmAvance.booAutoReverse = true;
    frmAvance.Show();
    const QString strEspere = texto(QStringLiteral("M_ESPERE"));
    const auto avanzar = [&] {
        frmAvance.Avanzar(strEspere);
        QCoreApplication::processEvents();
    };

    // Each pass notes the empty groups, detaches them from their parents and removes
    // them, so the next pass finds the parents they left empty.
    std::vector<std::pair<QString, QString>> colTrabajo;
    // Any failed step ends the loop after its pass. A group that could not be removed would
    // otherwise be found empty again in every pass, without end.
    bool booFallo = !colErrores;
    while (!booFallo) {
        for (const rt::Variant& item : *colErrores) {
            booFallo |= !rt::trapStep(strTitulo, [&] {
                const auto objGrupo = item.as<clsGrupoErrores>();
                if (!objGrupo || !objGrupo->colHijos || !objGrupo->colErrores)
                    rt::raise(rt::err::ObjectNotSet);
                // Empty groups are only noted here, because removing them would change the
                // collection being walked.
                if (objGrupo->colHijos->count() == 0 && objGrupo->colErrores->count() == 0)
                    colTrabajo.emplace_back(objGrupo->strClave, objGrupo->strClavePadre);
            });
            avanzar();
        }
        if (colTrabajo.empty())
            break;
        for (const auto& [strClave, strClavePadre] : colTrabajo) {
            booFallo |= !rt::trapStep(strTitulo, [&] {
                // A top group has no parent to detach from.
                if (strClavePadre.isEmpty())
                    return;
                const auto objPadre = colErrores->item(strClavePadre).as<clsGrupoErrores>();
                if (!objPadre)
                    rt::raise(rt::err::ObjectNotSet);
                objPadre->EliminarHijo(strClave);
            });
            avanzar();
        }
        while (!colTrabajo.empty()) {
            booFallo |= !rt::trapStep(strTitulo, [&] { colErrores->remove(colTrabajo.front().first); });
            // The entry is dropped even if the removal failed, so this loop ends and the list is
            // empty for the next pass.
            colTrabajo.erase(colTrabajo.begin());
            avanzar();
        }
    }
    // A failed step ends the loop and not the method, so the progress window is unloaded in that
    // case too.
    frmAvance.Descargar(false);
    return {};
}
