#pragma once
#include "Process.h"
#include "rtVariant.h"

#include <QString>
#include <QStringList>
#include <optional>

// Common utilities of the main program and the libraries that compile them: INI
// settings by folder and file name (the folder may be "($WINDIR)", the Windows
// folder) and the start of another program. A write whose value is std::nullopt
// deletes the key.
namespace B_Utilidades_Comun {

rt::Variant varRutaFicheroIni(const QString& strCarpeta, const QString& strFichero);
QString strCarpetaWindows();
QString strRecortarBuffer(const QString& strBuffer, std::int32_t lngLongitud);
// The key's value (or the default) cut to 1023 characters, not trimmed.
QString strLeerIniCarpeta(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                          const QString& strClave, const QString& strDefecto);
void EscribirIniCarpeta(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                        const QString& strClave, const std::optional<QString>& strValor);
// True when the entry was written (or deleted); a failure shows the "Leer INI" box.
bool EscribirIniFichero(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                        const std::optional<QString>& strValor);

// Starts the program (a Windows program name such as "...\TARMEX\KQM11007.EXE" is
// found without its ".EXE") with the argument list, each argument handed over as one,
// and with `booEsperar` waits until it ends. A blank program name starts nothing and
// gives True. The window style is the Windows show-window code; the started program
// opens its own windows normally. With `p_Proceso` the caller also learns how the run
// ended (a crash, the exit code).
bool booLanzarProceso(const QString& strPrograma, const QStringList& colArgumentos, bool booEsperar,
                      std::int32_t lngEstiloVentana, win::ProcessRun* p_Proceso = nullptr,
                      bool booAtenderEventos = false);

}  // namespace B_Utilidades_Comun
