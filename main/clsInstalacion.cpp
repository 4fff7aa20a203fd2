#include "clsInstalacion.h"

#include "B_Utilidades_Comun.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

namespace {

const QString TITULO_COMPLETAR = QStringLiteral("Completar Instalación");
const QString SECCION_GRUPO = QStringLiteral("ArchivosInstalacion");
constexpr int MAX_DESTINOS = 99;

}  // namespace

clsInstalacion::clsInstalacion(QString strCarpetaPrograma, QString strFicheroIni)
    : m_strCarpetaPrograma(std::move(strCarpetaPrograma)),
      m_strFicheroIni(std::move(strFicheroIni)),
      m_colTokens{QStringLiteral("($APPPATH)"), QStringLiteral("($SYSPATH)"), QStringLiteral("($WINPATH)")}
{
}

bool clsInstalacion::booCompletarInstalacion()
{
    bool booError = false;
    const int intGrupos = rt::trap(TITULO_COMPLETAR, 0, [&] {
        return rt::CLng(strLeer(QStringLiteral("Configuracion"), QStringLiteral("ArchivosInstalacion"), QStringLiteral("0")));
    }, rt::vbInformation, &booError);
    for (int i = 1; i <= intGrupos; ++i)
        rt::trap(TITULO_COMPLETAR, 0, [&] {
            CompletarGrupo(i);
            return 0;
        }, rt::vbInformation, &booError);
    return !booError;
}

QString clsInstalacion::strResolverFichero(const QString& strRuta)
{
    QString strResultado = rt::Trim(strRuta);
    rt::trapStep(QStringLiteral("Resolver Fichero"), [&] {
        for (int i = 0; i < m_colTokens.size(); ++i) {
            if (!strResultado.startsWith(m_colTokens[i], Qt::CaseInsensitive))
                continue;
            const QString strResto = rt::Trim(strResultado.mid(m_colTokens[i].size()));
            strResultado = ZRG_FIC::strComponerRuta(strCarpetaToken(i), strResto);
            return;
        }
    });
    return strResultado;
}

// Failures of the copy itself (no source, no target folder, no room) are ignored: the
// target stays missing and the copy is tried again at the next start.
void clsInstalacion::CopiarFichero(const QString& strOrigen, const QString& strDestino)
{
    QFile::copy(win::resolvePath(strOrigen), win::resolvePath(strDestino));
}

QString clsInstalacion::strLeer(const QString& strSeccion, const QString& strClave, const QString& strDefecto) const
{
    return B_Utilidades_Comun::strLeerIniCarpeta(m_strCarpetaPrograma, m_strFicheroIni, strSeccion, strClave, strDefecto);
}

QString clsInstalacion::strCarpetaToken(int intToken) const
{
    switch (intToken) {
    case 0:
        return m_strCarpetaPrograma;
    case 1:
        return ZRG_FIC::strDirectorioSystem();
    default:
        return ZRG_FIC::strDirectorioWindows();
    }
}

void clsInstalacion::CompletarGrupo(int intGrupo)
{
    const QString strSeccion = SECCION_GRUPO + QString::number(intGrupo);
    const QString strOrigen = strResolverFichero(strLeer(strSeccion, QStringLiteral("NombreOrigen")));
    for (int j = 1; j <= MAX_DESTINOS; ++j) {
        const QString strValor = strLeer(strSeccion, QStringLiteral("NombreDestino") + QString::number(j));
        if (rt::Trim(strValor).isEmpty())
            return;
        const QString strDestino = strResolverFichero(strValor);
        if (!ZRG_FIC::booExisteFichero(strDestino))
            CopiarFichero(strOrigen, strDestino);
    }
}
