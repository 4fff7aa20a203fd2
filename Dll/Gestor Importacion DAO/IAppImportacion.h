#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <memory>

class clsGesImportacion;
class IVentanaImportacion;

// The program that opens the import wizard (its host), as the wizard calls it back: while
// the data file is processed, and while the accepted records are imported. Arguments by
// reference are the wizard's own variables: what the host leaves in them is used
// afterwards. A host that cannot do a call raises rt::Error, which the wizard shows.
class IAppImportacion : public rt::Object {
public:
    // Once, before the first line is read, with the format's layout table.
    virtual void CargarFormato(QString& p_strTablaFormato) = 0;
    // Set False at the start; while True every further record is rejected unread.
    virtual bool booRechazarTodo() = 0;
    virtual void setBooRechazarTodo(bool p_booRechazarTodo) = 0;
    // True when the host recognises the line itself; its record type is then left in
    // p_strTipoRegistro.
    virtual bool booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strTipoRegistro,
                                                   bool p_booReservado, QString& p_strTablaFormato) = 0;
    // Checks one record, handed with the current records of its ancestors keyed by
    // entity; True correct, False erroneous (still stored). p_booRechazar: the record is
    // not stored; p_booExiste: its entity instance is already in the host's data.
    virtual bool booValidar(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad,
                            const std::shared_ptr<clsGesImportacion>& p_objGesImportacion, QString& p_strClave,
                            QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                            const rt::CollectionPtr& p_colCorrecciones) = 0;
    // Once, before the first record is imported, with the wizard's window.
    virtual void AntesDeImportar(IVentanaImportacion& p_frmImportacion) = 0;
    // Stores one record (with its ancestors) in the host's data; the next record is given
    // so that the host may deal with it too and set p_booSaltarSiguiente. The texts left
    // in p_colMensajes are listed; the result is not used.
    virtual bool booImportar(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad,
                             const rt::CollectionPtr& p_colGrupoSiguiente, QString& p_strEntidadSiguiente,
                             bool& p_booSaltarSiguiente, bool& p_booSustituir, bool p_booReservado,
                             const rt::CollectionPtr& p_colMensajes) = 0;
};
