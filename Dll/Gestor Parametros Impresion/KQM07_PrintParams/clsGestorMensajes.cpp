/*
 * Reads the message table into m_Tabla and answers texts from there, without going back to the
 * database. Loading empties the table first, so a failed query leaves no messages. A lookup before
 * loading finds nothing.
 */
#include "KQM07_PrintParams/clsGestorMensajes.h"

#include "colConsultaDAO.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace KQM07_PrintParams {

bool clsGestorMensajes::booCargarMensajes(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    const QString titulo = QStringLiteral("Cargar Tabla");
    bool fallo = false;
    m_Tabla.Clear();
    m_Tabla.strCampoCas = QStringLiteral("DES_CAS");
    m_Tabla.strCampoEus = QStringLiteral("DES_EUS");
    const auto filas = ZRG_BAS::colConsultaDAO(
        p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] ORDER BY [CODIGO]"));
    if (!filas)
        return false;
    for (const rt::Variant& fila : *filas) {
        // A row that cannot be added, such as a repeated type and code, makes the result False,
        // but the rows after it are still loaded.
        const bool agregado = rt::trap(titulo, false, [&] {
            const auto mensaje = fila.as<rt::Collection>();
            return m_Tabla.booAgregarMensaje(mensaje->item("TIPO").toString(), mensaje->item("CODIGO").toString(),
                                             mensaje);
        });
        fallo = fallo || !agregado;
    }
    return !fallo;
}

QString clsGestorMensajes::strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma)
{
    return rt::trap(QStringLiteral("Obtener Mensaje"), QString(), [&] {
        // The table knows only "C" and "E" and gives "" for others, so every language but "E" is
        // turned into "C" here.
        const QString idioma = rt::UCase(rt::Trim(p_strIdioma)) == QStringLiteral("E") ? QStringLiteral("E")
                                                                                         : QStringLiteral("C");
        return rt::Trim(m_Tabla.strMensaje(rt::UCase(rt::Trim(p_strTipo)), rt::UCase(rt::Trim(p_strCodigo)), idioma));
    });
}

}  // namespace KQM07_PrintParams
