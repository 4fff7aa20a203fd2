#include "B_Utilidades_Comun.h"

#include "FilePaths.h"
#include "IniProfile.h"
#include "Process.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>

namespace B_Utilidades_Comun {
namespace {

constexpr int LONGITUD_BUFFER = 1024;
const QString TITULO_INI = QStringLiteral("Leer INI");

}  // namespace

rt::Variant varRutaFicheroIni(const QString& strCarpeta, const QString& strFichero)
{
    QString strDirectorio = strCarpeta;
    if (rt::UCase(rt::Trim(strDirectorio)) == QLatin1String("($WINDIR)"))
        strDirectorio = strCarpetaWindows();
    if (strDirectorio.isEmpty())
        strDirectorio = QDir::currentPath();
    if (!strDirectorio.isEmpty() && !ZRG_FIC::booEsSeparador(strDirectorio.back()))
        strDirectorio += u'/';
    return rt::Trim(rt::Trim(strDirectorio) + rt::Trim(strFichero));
}

QString strCarpetaWindows()
{
    const QString strCarpeta = win::windowsDir();
    return strRecortarBuffer(strCarpeta, strCarpeta.size() < LONGITUD_BUFFER ? strCarpeta.size() : 0);
}

QString strRecortarBuffer(const QString& strBuffer, std::int32_t lngLongitud)
{
    return lngLongitud > 0 ? strBuffer.left(lngLongitud) : QString();
}

QString strLeerIniCarpeta(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                          const QString& strClave, const QString& strDefecto)
{
    return rt::trap(TITULO_INI, QString(), [&] {
        QString strBuffer;
        const int intLongitud = win::getPrivateProfileString(strSeccion, strClave, strDefecto, strBuffer,
                                                             LONGITUD_BUFFER,
                                                             varRutaFicheroIni(strCarpeta, strFichero).toString());
        return strRecortarBuffer(strBuffer, intLongitud);
    });
}

void EscribirIniCarpeta(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                        const QString& strClave, const std::optional<QString>& strValor)
{
    rt::trapStep(TITULO_INI, [&] {
        ZRG_FINI::EscribirIniLanzandoError(varRutaFicheroIni(strCarpeta, strFichero).toString(), strSeccion,
                                           strClave, strValor);
    });
}

bool EscribirIniFichero(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                        const std::optional<QString>& strValor)
{
    return rt::trapStep(TITULO_INI, [&] { ZRG_FINI::EscribirIniLanzandoError(strFichero, strSeccion, strClave, strValor); });
}

bool booLanzarProceso(const QString& strPrograma, const QStringList& colArgumentos, bool booEsperar,
                      [[maybe_unused]] std::int32_t lngEstiloVentana, win::ProcessRun* p_Proceso,
                      bool booAtenderEventos)
{
    const QString strNombre = rt::Trim(strPrograma);
    if (strNombre.isEmpty())
        return true;
    return rt::trap(QStringLiteral("booLanzarProceso"), false, [&] {
        const win::ProcessRun proceso = win::startProcess(win::executablePath(strNombre), colArgumentos, booEsperar,
                                                            booAtenderEventos);
        if (p_Proceso)
            *p_Proceso = proceso;
        if (proceso.processId == 0)
            return false;
        // A wait that was asked for and did not happen is a failure: the caller goes
        // on to read what the program should have written.
        if (booEsperar && !proceso.finished)
            rt::raise(rt::err::DeviceIO);
        return true;
    });
}

}  // namespace B_Utilidades_Comun
