#pragma once
#include <QString>
#include <QStringList>

// The copies that the installation leaves to the program: the program INI lists, in
// groups, files of the program folder that must also exist elsewhere. Every start makes
// each listed copy whose target is still missing; an existing target is never replaced.
class clsInstalacion {
public:
    // The program INI is `strFicheroIni` in the program folder.
    explicit clsInstalacion(QString strCarpetaPrograma, QString strFicheroIni = QStringLiteral("RALVO_2007.INI"));

    bool booCompletarInstalacion();
    // The path with its leading folder token ("($APPPATH)", "($SYSPATH)", "($WINPATH)",
    // in any case) replaced by that folder. The case of the path is kept.
    QString strResolverFichero(const QString& strRuta);

private:
    void CopiarFichero(const QString& strOrigen, const QString& strDestino);
    QString strLeer(const QString& strSeccion, const QString& strClave, const QString& strDefecto = {}) const;
    QString strCarpetaToken(int intToken) const;
    void CompletarGrupo(int intGrupo);

    QString m_strCarpetaPrograma;
    QString m_strFicheroIni;
    QStringList m_colTokens;
};
