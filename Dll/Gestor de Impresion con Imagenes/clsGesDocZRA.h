#pragma once
#include "IF_INTERFAZ_ZRA.h"
#include "clsDocZRA.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ClsProcesadorImpresion;
class clsFTP;
class clsGesDocZRA;

// What the package manager uses of the package viewer: it is handed the manager, opens
// a package without showing a page, is shown without blocking and is waited for while
// it is active.
class IF_DOC_ZRA {
public:
    virtual ~IF_DOC_ZRA() = default;
    virtual void setObjGesDoc(clsGesDocZRA* p_objGesDoc) = 0;
    virtual bool booAbrirDocumento(const QString& p_strArchivo, bool p_booMostrar) = 0;
    virtual void Show() = 0;
    virtual bool booActivo() const = 0;
};

namespace F_DOC_ZRA_Fabrica {

using Fabrica = std::function<std::unique_ptr<IF_DOC_ZRA>()>;
// The maker of package viewers; the program that has the window installs it.
void setFabrica(Fabrica p_Fabrica);
std::unique_ptr<IF_DOC_ZRA> objCrear();

}  // namespace F_DOC_ZRA_Fabrica

// The entry point of the document package: loads a package file into its documents,
// places their page backgrounds in the definition library (copied out of the package or
// fetched with the document's library archive by FTP), unpacks library archives and
// shows a package in the viewer. Its collaborators are handed in by its user.
class clsGesDocZRA {
public:
    clsGesDocZRA();

    std::shared_ptr<IF_INTERFAZ_ZRA> objInterfaz() const { return m_objInterfaz; }
    void setObjInterfaz(std::shared_ptr<IF_INTERFAZ_ZRA> p_obj) { m_objInterfaz = std::move(p_obj); }
    dao::DatabasePtr objDTB() const { return m_objDTB; }
    void setObjDTB(dao::DatabasePtr p_obj) { m_objDTB = std::move(p_obj); }
    std::shared_ptr<clsFTP> objFTP() const { return m_objFTP; }
    void setObjFTP(std::shared_ptr<clsFTP> p_obj) { m_objFTP = std::move(p_obj); }
    std::shared_ptr<ClsProcesadorImpresion> objPI() const { return m_objPI; }
    void setObjPI(std::shared_ptr<ClsProcesadorImpresion> p_obj) { m_objPI = std::move(p_obj); }
    QString strBiblioteca() const { return m_strBiblioteca; }
    void setStrBiblioteca(const QString& p_str) { m_strBiblioteca = p_str; }
    QString strArchivoINI() const { return m_strArchivoINI; }
    void setStrArchivoINI(const QString& p_str) { m_strArchivoINI = p_str; }
    bool booLogActivo() const { return m_booLogActivo; }
    void setBooLogActivo(bool p_boo) { m_booLogActivo = p_boo; }

    // Unpacks a library archive and decodes its members into the folder.
    bool booDescomprimirCarpeta(const QString& p_strArchivo, const QString& p_strCarpetaDestino,
                                rt::CollectionPtr& p_colErrores);
    bool booDescomprimir(const QString& p_strArchivo, const QString& p_strDestino, rt::CollectionPtr& p_colErrores);
    // The package's documents (clsDocZRA), in package order.
    bool booCargar(const QString& p_strArchivo, rt::CollectionPtr& p_colDocumentos);
    void PrevisualizarDocumento(const QString& p_strDocumento, const QString& p_strDocumentoBlanco);

private:
    bool booCargarDeFicheroZRA(const QString& p_strFichero, const rt::CollectionPtr& p_colDocumentos,
                               rt::CollectionPtr& p_colInforme);
    bool booCargarDeColeccionZRA(const rt::CollectionPtr& p_colRegistros, const rt::CollectionPtr& p_colDocumentos,
                                 const QString& p_strBiblioteca, const rt::CollectionPtr& p_colWMF,
                                 const rt::CollectionPtr& p_colVariables, rt::CollectionPtr& p_colInforme);
    rt::CollectionPtr colBuscarArchivoWMF(const rt::CollectionPtr& p_colWMF, const QString& p_strCodigo) const;
    bool booCargarDeFicheroXML(const QString& p_strFichero, const rt::CollectionPtr& p_colDocumentos,
                               rt::CollectionPtr& p_colInforme);
    QString strTipoSeccionPrincipal(const QString& p_strLinea) const;
    void DescomponerCampoHTML(const QString& p_strLinea, QString& p_strNombre, QString& p_strValor) const;
    bool booLocalizarPreimpresos(const clsDocZRAPtr& p_objDoc, std::shared_ptr<clsFTP> p_objFTP,
                                 rt::CollectionPtr& p_colInforme);
    bool booGuardarConvertido(const rt::CollectionPtr& p_colDocumentos, const QString& p_strFichero);

    std::shared_ptr<IF_INTERFAZ_ZRA> m_objInterfaz;
    dao::DatabasePtr m_objDTB;
    std::shared_ptr<clsFTP> m_objFTP;
    std::shared_ptr<ClsProcesadorImpresion> m_objPI;
    QString m_strBiblioteca;
    QString m_strArchivoINI;
    bool m_booLogActivo = false;
    QStringList m_colSecciones;
};
