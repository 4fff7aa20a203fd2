#pragma once
#include "clsCampo_XML.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class clsFicheroXML;

// The loaded format of the filing file: the element definitions of each record kind
// (group), in the format table's order, and the writing of one group's section from a
// value collection ("K_" + counter -> text) and the rows of its tables.
class clsFormato_XML {
public:
    using Grupo = std::vector<std::shared_ptr<const clsCampo_XML>>;

    // Loads the format from the table, replacing what was loaded; the rows of one
    // record kind must follow each other in ORDEN order.
    bool booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // The definitions of a record kind (trimmed, without regard to case), or nullptr.
    const Grupo* grupo(const QString& p_strTipoReg) const;

    // The element lines of a group: plain elements, or the attribute form of the
    // declarations' P section. A missing value is shown unless `p_booDesarrollo`.
    bool booGenerarSeccion(const QString& p_strTipoReg, const rt::CollectionPtr& p_colDatos,
                           const rt::CollectionPtr& p_colDatosTablas, bool p_booElementosSimples,
                           const QString& p_strHash, bool p_booDesarrollo, QStringList& p_colLineas) const;
    // The group's whole section, between the tags of its record kind ("RP" for a kind
    // that begins "RP").
    void EscribirSeccion(const QString& p_strTipoReg, clsFicheroXML& p_Fichero, const rt::CollectionPtr& p_colDatos,
                         const rt::CollectionPtr& p_colDatosTablas, bool p_booElementosSimples,
                         const QString& p_strHash, bool p_booDesarrollo) const;

private:
    struct Seccion {
        QString strSeccion;
        QString strTabla;
        Grupo colCampos;
    };

    // How the lines of one section are formed.
    struct Pasada {
        bool booElementosSimples;
        QString strHash;
        bool booDesarrollo;
    };

    static std::vector<Seccion> colSecciones(const Grupo& p_colGrupo);
    static std::shared_ptr<clsCampo_XML> objCampo(const rt::Collection& p_colFila);
    void GuardarGrupo(const QString& p_strTipoReg, Grupo&& p_colGrupo);
    static void AgregarLineas(const Seccion& p_Seccion, const rt::Collection* p_colPasada, int p_intFila,
                              const Pasada& p_Pasada, QStringList& p_colLineas);
    static QString strValorCampo(const clsCampo_XML& p_Campo, const QString& p_strNombre,
                                 const rt::Collection* p_colPasada, const Pasada& p_Pasada);

    std::map<QString, Grupo> m_colFormato;  // keyed by the upper-cased record kind
};
