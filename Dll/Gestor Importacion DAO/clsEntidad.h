#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>

// One importable entity of the wizard, loaded from a row of IMPORTACION_ENTIDADES: the
// record type that carries it, its parent entity (itself for a root), its texts in the
// language read, the four phrases of the question on records already present, and the
// entities it is associated with or that depend on it.
class clsEntidad : public rt::Object {
public:
    QString strIdioma = QStringLiteral("C");
    QString strNombre;
    QString strDescricion;
    QString strDescripcionPlural;
    QString strPadre;
    QString strListaMensaje;
    QString strListaCodigo;
    QString strListaCampo;
    QString strTipoRegistro;
    QString strMensajeRechazo;
    rt::CollectionPtr colFrases = rt::Collection::create();                 // four texts, no keys
    rt::CollectionPtr colEntidadesAsociadas = rt::Collection::create();     // names keyed by themselves
    rt::CollectionPtr colEntidadesDependientes = rt::Collection::create();  // filled by the manager

    // Fills the members from one row (column texts keyed by upper-case column name);
    // every column but ENTIDAD_ASOCIADA must be there in the language read.
    bool booCargar(const rt::CollectionPtr& p_Dato);
    // Whether the entity's records are tested for being present already (phrase 1 not "-").
    bool booComprobarExistencia() const;
    bool booEsEntidadAsociada(const QString& p_strEntidad) const;
    // Whether the entity is a root: its parent is itself.
    bool booEsRaiz() const;
};
