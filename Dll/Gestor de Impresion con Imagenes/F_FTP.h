#pragma once
#include "FtpClient.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// What the download strip shows: the small window without caption, centred on the
// screen, with its two pictures and the progress text.
class IF_TIRA_FTP {
public:
    virtual ~IF_TIRA_FTP() = default;
    virtual void Mostrar() = 0;
    virtual void Descargar() = 0;
    // The second picture in place of the first, once a connection is under way.
    virtual void MostrarProceso() = 0;
    virtual void MostrarMensaje(const QString& p_strTexto) = 0;
};

namespace F_FTP_Tira {

using Fabrica = std::function<std::unique_ptr<IF_TIRA_FTP>()>;
// The maker of strips; the program that shows windows installs it. Without one the
// download runs without a strip.
void setFabrica(Fabrica p_Fabrica);
std::unique_ptr<IF_TIRA_FTP> objCrear();

}  // namespace F_FTP_Tira

// One download of the files of a document: the files not present locally are fetched
// from the server one by one, or, when the job holds a compressed library, the library
// alone, while the strip shows what is being done. Failures become the lines of
// `colErrores`, each dated "YYYY-MM-DD,HH:MM:SS => text".
class F_FTP {
public:
    QString strURL;
    QString strUsuario;
    QString strPassword;
    // The longest wait for one operation of the server, in whole seconds.
    std::int32_t lngSegundosEspera = 30;

    void Mostrar();
    void Descargar();
    void AgregarArchivo(const QString& p_strArchivo, const QString& p_strSubRutaFTP, const QString& p_strRutaDestino,
                        bool p_booComprimido);
    bool booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado);
    rt::CollectionPtr colErrores();
    bool booProcesoCorrecto();

private:
    bool booEjecutar(int p_intTipo, const QString& p_strTexto = {});
    void MostrarMensaje(const QString& p_strTexto);
    void AgregarError(const QString& p_strTexto);
    bool booTransferirArchivo(const rt::CollectionPtr& p_colArchivo);

    rt::CollectionPtr m_colArchivos;
    rt::CollectionPtr m_colComprimido;
    rt::CollectionPtr m_colErrores;
    bool m_booMostrado = false;
    std::unique_ptr<IF_TIRA_FTP> m_objTira;
    ftp::Client m_ctlFTP;
};
