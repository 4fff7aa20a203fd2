#pragma once
#include <QString>
#include <QStringList>

// The first-run configuration: on the first run the user chooses a local or a network
// installation, and for a network one the shared data folder, into which the shared
// data files are copied unless another workstation has put them there already. The
// choice is kept in section "Instalacion" of the program INI. A local installation
// keeps its data in the user's data folder (win::userDataDir), outside the program folder,
// and its first run copies the shared data files there when they are missing.
class ClsConfInstalacion {
public:
    explicit ClsConfInstalacion(QString strCarpetaPrograma);

    QString StrFicheroINI;

    void AgregarArchivosRed(const QString& strArchivo);
    bool booCompletarInstalacion();
    bool booPrimeraVez() const;
    bool booPrimerPuesto() const { return m_booPrimerPuesto; }
    QString strTipoInstalacion() const;
    QString strCarpetaTrabajo() const;

private:
    // The network folder accepted with the shared data files all there or none there;
    // "" when the user cancelled.
    QString strPedirCarpetaRed();
    bool booCarpetaValida(const QString& strCarpeta) const;
    int intArchivosPresentes(const QString& strCarpeta) const;
    bool booInstalarArchivosRed(const QString& strCarpeta, bool booCarpetaRed);
    bool booCopiarArchivoRed(const QString& strOrigen, const QString& strDestino);
    QString strLeer(const QString& strClave, const QString& strDefecto) const;

    QString m_strCarpetaPrograma;
    QStringList m_colArchivosRed;
    bool m_booPrimerPuesto = true;
};
