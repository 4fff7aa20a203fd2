#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The files a job needs from the FTP server of the definition files: plain files (page
// backgrounds, definition tables) and at most one compressed definition library. A
// download fetches only what is missing locally, with the download strip on screen;
// when a download that includes the library fails, a copy of the library is looked for
// in the "ZRL" folders of the maker's other programs, found through ZRA.INI.
class clsFTP {
public:
    QString strURL() const { return m_strURL; }
    void setStrURL(const QString& p_strURL) { m_strURL = p_strURL; }
    QString strUsuario() const { return m_strUsuario; }
    void setStrUsuario(const QString& p_strUsuario) { m_strUsuario = p_strUsuario; }
    QString strPassword() const { return m_strPassword; }
    void setStrPassword(const QString& p_strPassword) { m_strPassword = p_strPassword; }

    void NuevaTransferencia();
    void AgregarArchivo(const QString& p_strNombreArchivo, const QString& p_strSubCarpetaFTP,
                        const QString& p_strCarpetaDestino, bool p_booFicheroComprimido);
    // `p_booMostrarVentana` is not read: the strip is always shown.
    bool booRecuperarArchivos(bool p_booMostrarVentana, bool& p_booFTP_Realizado,
                              const QString& p_strCodigoProgramaLocal, rt::CollectionPtr& p_colErrores);
    std::int32_t lngNumArchivos() const;
    void GuardarInformeErrores(const QString& p_strFichero);
    bool booLocalizarLibreriaEnProgramaAyuda(const QString& p_strCodigo, const QString& p_strLibreria,
                                             rt::CollectionPtr& p_colErrores);

    // The longest wait for one operation of the server, in whole seconds.
    std::int32_t lngSegundosEspera() const { return m_lngSegundosEspera; }
    void setLngSegundosEspera(std::int32_t p_lngSegundos) { m_lngSegundosEspera = p_lngSegundos; }

private:
    QString m_strURL;
    QString m_strUsuario;
    QString m_strPassword;
    rt::CollectionPtr m_colArchivos;
    rt::CollectionPtr m_colComprimido;
    rt::CollectionPtr m_colErrores;
    std::int32_t m_lngSegundosEspera = 30;
};
