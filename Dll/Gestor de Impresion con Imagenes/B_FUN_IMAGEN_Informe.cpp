/*
 * Gathers report lines in a collection the caller holds and writes them out as an encoded log. The
 * error, information and list routines all end in AgregarLineaInforme, which drops the line while
 * the shared switch is off, so the switch has to be on before the first line is added.
 * GrabarInforme does not test the switch: it writes whatever collection it is given, and a null
 * one gives no lines.
 */
#include "B_FUN_IMAGEN_Informe.h"

#include "B_FUN_IMAGEN.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "clsB64.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>

namespace B_FUN_IMAGEN {

namespace {
std::atomic<bool> g_booLogActivo{false};
}  // namespace

void EstablecerLogActivo(bool p_booActivo)
{
    g_booLogActivo = p_booActivo;
}

bool booLogActivo()
{
    return g_booLogActivo;
}

void AgregarErrorInforme(const QString& p_strTexto, const QString& p_strOrigen, rt::CollectionPtr& p_colInforme,
                         bool p_booEjecucion)
{
    // The run-time mark belongs to the text, so it follows the origin:
    // "[ERR]:[origin]:[EJEC]:text".
    AgregarLineaInforme((p_booEjecucion ? QStringLiteral("[EJEC]:") : QString()) + p_strTexto, QStringLiteral("ERR"),
                        p_strOrigen, p_colInforme);
}

void AgregarInfoInforme(const QString& p_strTexto, const QString& p_strOrigen, rt::CollectionPtr& p_colInforme)
{
    AgregarLineaInforme(p_strTexto, QStringLiteral("INF"), p_strOrigen, p_colInforme);
}

void AgregarColeccionErroresInforme(const QString& p_strOrigen, const rt::CollectionPtr& p_colTextos,
                                    rt::CollectionPtr& p_colInforme)
{
    try {
        if (!p_colTextos)
            return;
        // Lines are added one by one, so if converting an element raises an rt::Error, the earlier
        // ones stay in the report and the rest are skipped.
        for (const rt::Variant& texto : *p_colTextos)
            AgregarErrorInforme(rt::CStr(texto), p_strOrigen, p_colInforme, false);
    } catch (const rt::Error&) {
    }
}

void AgregarLineaInforme(const QString& p_strTexto, const QString& p_strTag, const QString& p_strOrigen,
                         rt::CollectionPtr& p_colInforme)
{
    try {
        if (!booLogActivo())
            return;
        // The reference parameter puts the new collection in the caller's own variable, where the
        // following lines find it.
        if (!p_colInforme)
            p_colInforme = rt::Collection::create();
        p_colInforme->add(u'[' + rt::UCase(rt::Trim(p_strTag)) + QStringLiteral("]:[") + p_strOrigen +
                          QStringLiteral("]:") + p_strTexto);
    } catch (const rt::Error&) {
    }
}

QString strCarpetaInformes()
{
    const QString strPrograma = win::programDir();
    if (QFileInfo(strPrograma).isWritable())
        return strPrograma;
    const QString strUsuario =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/DAKQ07_Printing");
    QDir().mkpath(strUsuario);
    return strUsuario;
}

void GrabarInforme(const rt::CollectionPtr& p_colInforme, const QString& p_strNombre)
{
    // Declared outside the try so that the deletion at the end can still name the temporary file
    // after an error.
    QString strTemporal;
    try {
        const QString strDestino = ZRG_FIC::strComponerRuta(strCarpetaInformes(), p_strNombre + QStringLiteral(".LOG"));
        strTemporal = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
        QFile temporal(strTemporal);
        if (!temporal.open(QIODevice::WriteOnly | QIODevice::Truncate))
            rt::raise(rt::err::PathFileAccess);
        if (p_colInforme)
            for (const rt::Variant& linea : *p_colInforme)
                temporal.write(rt::toCp1252(rt::CStr(linea)) + "\r\n");
        // Closing flushes the buffered lines before the encoder reads the file by its path.
        temporal.close();
        clsB64 codificador;
        codificador.booInicializarModoNorvel();
        codificador.booCodificarFichero(strTemporal, strDestino, true);
    } catch (const rt::Error&) {
    }
    ZRG_FIC::booBorrarFichero(strTemporal);
}

bool booModoDesarrollo()
{
    return VERSION_REVISION > 0;
}

}  // namespace B_FUN_IMAGEN
