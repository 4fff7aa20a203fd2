#pragma once
#include "clsDefCampo.h"
#include "clsDefError.h"
#include "clsDefObjeto.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsListaErrores;

// The error-list manager: loads the error definitions, the objects and their fields
// from three tables of a database it opens itself (shared, read-only, only while
// loading), answers look-ups by code, object and field, and creates the error lists
// that check their errors against these definitions.
// No operation raises: each shows its box and returns False or nothing.
class clsGestorErrores : public rt::Object, public std::enable_shared_from_this<clsGestorErrores> {
public:
    QString strTablaErrores;
    QString strTablaMaestroObjetos;
    QString strTablaObjetos;
    // Full path of the database file.
    QString strBDL;
    // Error definitions (clsDefError) in display order, keyed by the code in decimal.
    rt::CollectionPtr colErrores = rt::Collection::create();
    // Objects (clsDefObjeto) in display order, keyed by the object name as stored.
    rt::CollectionPtr colObjetos = rt::Collection::create();

    // The definition of a code, or nothing after a box.
    std::shared_ptr<clsDefError> objDefError(std::int32_t p_lngCodigoError) const;
    // The object of that name, or nothing after a box; the name is trimmed and
    // upper-cased in place.
    std::shared_ptr<clsDefObjeto> objDefObjeto(QString& p_strNombreObjeto) const;
    std::shared_ptr<clsDefObjeto> objDefObjeto(const QString& p_strNombreObjeto) const;
    // The field of an object, or nothing after a box; both names are trimmed and
    // upper-cased in place.
    std::shared_ptr<clsDefCampo> objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const;
    std::shared_ptr<clsDefCampo> objDefCampo(const QString& p_strNombreObjeto, const QString& p_strNombreCampo) const;
    // Loads every definition; definitions read before a failure stay loaded.
    bool booInicializar();
    // A new, empty error list bound to this manager (which must be held by a shared_ptr).
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

private:
    bool booAbrirBD();
    void CerrarBD();
    bool booCargarErrores();
    bool booCargarObjetos();
    rt::CollectionPtr colCargarCampos(const QString& p_strObjeto);
    // Runs one query into `p_colFilas`; False after the query's own box and the load's.
    bool booConsultar(const QString& p_strSQL, const rt::CollectionPtr& p_colFilas, const QString& p_strTitulo) const;

    dao::DatabasePtr m_Dtb;
};
