/*
 * Starts the print program, runs its declarations and turns the outcome into an exit status. Main
 * finds the database path, loads the marks, opens the database and hands it to a clsMain driver,
 * which does the printing work with the progress window it is given. The path and copy helpers
 * keep no state between calls.
 */
#include "Principal.h"

#include "FolderEntries.h"
#include "FuncionesBasicas.h"
#include "IGestorProgreso.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "ZRG_FIC_Programa.h"
#include "clsGestorMarImpQT.h"
#include "clsMain.h"
#include "daoEngine.h"
#include "rtStrings.h"
#include "rtTrap.h"

#ifndef KQ_PREFIJO_DESARROLLO
// A build that sets this must use a string literal, because Main wraps it in QStringLiteral.
#define KQ_PREFIJO_DESARROLLO ""
#endif

namespace Principal {

QString strRutaBaseDatos(const QString& p_strCarpetaPrograma, const QString& p_strNombrePrograma,
                         const QString& p_strPrefijoDesarrollo)
{
    QString strRuta = ZRG_FIC::strComponerRuta(ZRG_FIC::strCarpetaPadre(p_strCarpetaPrograma),
                                               QStringLiteral("RALVOR07.MDB"));
    // The folder is compared trimmed and without regard to case. When the INI exists, whatever the
    // lookup returns replaces the default path.
    if (!p_strPrefijoDesarrollo.isEmpty()
        && rt::UCase(rt::Trim(p_strCarpetaPrograma)).startsWith(rt::UCase(p_strPrefijoDesarrollo))) {
        const QString strIni = ZRG_FIC::strComponerRuta(p_strCarpetaPrograma, p_strNombrePrograma + ".ini");
        if (ZRG_FIC::booExisteFichero(strIni))
            strRuta = FuncionesBasicas::strLeerCadenaIni(strIni, QStringLiteral("Configuracion"),
                                                         QStringLiteral("BdDesarrollo"), QString());
    }
    return strRuta;
}

QString strCarpetaCopias(const QString& p_strCarpetaPrograma)
{
    return win::writableDir(p_strCarpetaPrograma);
}

bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino)
{
    return rt::trapStep(QStringLiteral("Realizar Copia"), [&] {
        if (p_strOrigen != p_strDestino)
            ZRG_FIC::booCopiarFichero(p_strOrigen, p_strDestino);
    });
}

int Main(const QStringList& p_Argumentos, const QString& p_strCarpetaPrograma, const QString& p_strNombrePrograma,
         const std::function<std::shared_ptr<IGestorProgreso>()>& p_CrearProgreso)
{
    // Any error here (above all a database that cannot be opened) ends the program
    // silently, without touching the errors file.
    try {
        // A path that was split at a blank is put together again: "C:/mis" and "datos.txt" become
        // "C:/mis datos.txt".
        const QString strLineaComandos = p_Argumentos.join(u' ');
        const QString strBaseDatos =
            strRutaBaseDatos(p_strCarpetaPrograma, p_strNombrePrograma, QStringLiteral(KQ_PREFIJO_DESARROLLO));
        auto marcas = std::make_unique<clsGestorMarImpQT>();
        marcas->booCargarFicheroMarcas(strLineaComandos);
        auto Dtb = dao::Engine::instance().openDatabase(strBaseDatos, false, true);
        auto principal = std::make_unique<clsMain>(Dtb, strLineaComandos, p_strCarpetaPrograma);
        std::shared_ptr<IGestorProgreso> progreso = p_CrearProgreso ? p_CrearProgreso() : nullptr;
        principal->booRealizarDeclaraciones(progreso);
        win::stopWatchingFolders();
        // The result is read while the driver still exists. After that the window, the driver and
        // the marks are released before the database closes, so the driver does not outlive the
        // connection it was given.
        const int resultado = principal->resultado();
        progreso.reset();
        principal.reset();
        marcas.reset();
        Dtb->close();
        return resultado;
    } catch (const std::exception&) {
        return clsMain::FalloArranque;
    }
}

}  // namespace Principal
