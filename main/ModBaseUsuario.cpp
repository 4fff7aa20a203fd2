#include "ModBaseUsuario.h"

#include "rtError.h"

namespace ModBaseUsuario {

void AsegurarIndices(const dao::DatabasePtr& p_Dtb)
{
    if (!p_Dtb || p_Dtb->isReadOnly())
        return;
    try {
        // The order is the SPANISH collation's: a change to it would need REINDEX.
        if (p_Dtb->tableExists(QStringLiteral("PERSONAS")))
            p_Dtb->execute(QStringLiteral("CREATE INDEX IF NOT EXISTS PERSONAS_NOMBRE ON PERSONAS (NOMBRE COLLATE SPANISH)"));
    } catch (const rt::Error&) {
    }
}

}  // namespace ModBaseUsuario
