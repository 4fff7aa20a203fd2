#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class clsFTP;
class clsGesDocZRA;

// The IMP container of a print-document package: fixed-width header records (defined by
// the rows of FORMATO_ZRA), the page pictures back to back, the page-image records and
// the keyed MD5 mark. Written as kind IMP, subkind WMF+RIM; read also as the converted
// kind XML:RP, which carries an XRP field list turned into page-image records with the
// document's definition files. Every step reports into the caller's log; the pictures a
// read extracts live as long as the instance.
class clsFicIMP {
public:
    clsFicIMP() = default;
    ~clsFicIMP();
    clsFicIMP(const clsFicIMP&) = delete;
    clsFicIMP& operator=(const clsFicIMP&) = delete;

    // The page-image records read, in file order.
    rt::CollectionPtr colRegsRIM;
    // The page pictures by code: the values of their header record with ARCHIVO, the
    // temporary file holding the picture.
    rt::CollectionPtr colArchivosWMF;
    // The variables by upper-cased name, each {NOMBRE, VALOR}.
    rt::CollectionPtr colVariables;
    // The FTP client that a converted container's read used.
    std::shared_ptr<clsFTP> objFTP;

    bool booCargarFormato(const dao::DatabasePtr& p_Dtb, rt::CollectionPtr& p_colInforme, const QString& p_strTabla);
    bool booGenerarFichero(const QString& p_strRIM, std::int32_t p_lngNumRIM, const rt::CollectionPtr& p_colWMF,
                           const rt::CollectionPtr& p_colVariablesInternet, QString& p_strResultado,
                           rt::CollectionPtr& p_colInforme);
    bool booCargar(const QString& p_strFichero, clsGesDocZRA& p_objGesDoc, bool& p_booGuardar,
                   rt::CollectionPtr& p_colInforme);
    bool booGenerarArchivoRIM(const QString& p_strFic_FXRP, const std::shared_ptr<clsFTP>& p_objFTP,
                              const QString& p_strCodigo, const QString& p_strVersion, const QString& p_strModelo,
                              const QString& p_strIdioma, const QString& p_strOnline, const QString& p_strBiblioteca,
                              QString& p_strArchivoRIM, const rt::CollectionPtr& p_colRegsRIM,
                              clsGesDocZRA& p_objGesDoc, rt::CollectionPtr& p_colInforme);

    // A log text with the value of the variable PASSWORD, and the password of an address
    // "user:password@host" (with or without "ftp://" before it), masked.
    static QString strOcultarClave(const QString& p_strTexto);

private:
    bool booCargarRegistro(QFile& p_Fichero, const QString& p_strTipo, rt::CollectionPtr& p_colValores,
                           rt::CollectionPtr& p_colInforme);
    bool booCargarFichero_Formato1(const QString& p_strFichero, QFile& p_Fichero, rt::CollectionPtr& p_colInforme);
    bool booCargarFichero_Formato2(const QString& p_strFichero, QFile& p_Fichero, clsGesDocZRA& p_objGesDoc,
                                   rt::CollectionPtr& p_colInforme);
    QString strValorVariable(const QString& p_strNombre) const;
    bool booCargarVariable(const QString& p_strTexto, rt::CollectionPtr& p_colInforme, bool p_booIgnorarErrores);
    bool booCargarVariables(QFile& p_Fichero, std::int32_t p_lngNumero, rt::CollectionPtr& p_colInforme);
    void EscribirCabecera(QFile& p_Fichero, const QString& p_strTipo, const rt::CollectionPtr& p_colValores,
                          rt::CollectionPtr& p_colInforme);
    // Whether the bytes from `p_lngInicio` (from 1) lie inside the file's content.
    static bool booRangoValido(qint64 p_lngInicio, qint64 p_lngLongitud, qint64 p_lngFin);

    rt::CollectionPtr m_colFormato;
    QStringList m_colExtraidos;
    qint64 m_lngFinContenido = 0;
};
