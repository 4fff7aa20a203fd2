#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class clsGesDocZRA;

// One printable document of a package: the page-image records it was fed (kept for
// writing them back), the header of its latest DOC record, its pages with their fields,
// and the variables that travelled with the package. It finds its page backgrounds in
// the definition library and saves itself as a package file: the records and pictures
// in an IMP container, Base64 in the library's alphabet, archived by the host.
class clsDocZRA : public rt::Object {
public:
    QString strArchivo() const { return m_strArchivo; }
    void setStrArchivo(const QString& p_strArchivo) { m_strArchivo = p_strArchivo; }
    rt::CollectionPtr colPropiedades() const { return m_colPropiedades; }
    void setColPropiedades(const rt::CollectionPtr& p_col) { m_colPropiedades = p_col; }
    rt::CollectionPtr colPaginas() const { return m_colPaginas; }
    void setColPaginas(const rt::CollectionPtr& p_col) { m_colPaginas = p_col; }
    rt::CollectionPtr colVariablesInternet() const { return m_colVariablesInternet; }
    void setColVariablesInternet(const rt::CollectionPtr& p_col) { m_colVariablesInternet = p_col; }

    // Writes the records, one a line, to the file (a new "ZRA" temporary file when empty).
    bool booGenerarFicheroRIM(QString& p_strFichero, rt::CollectionPtr& p_colInforme);
    std::int32_t lngNumRegsRIM() const { return static_cast<std::int32_t>(m_colRegistrosRIM.size()); }
    // One {FICHERO, CODIGO} per page code, keyed by the code; nullptr when a page's
    // background is not in the library.
    rt::CollectionPtr colPreimpresosWMF(const QString& p_strBiblioteca);
    bool booGuardar(const QString& p_strFichero, clsGesDocZRA& p_objGesDoc);
    QString strVariableInternet(const QString& p_strNombre) const;
    QString strCodigoDocumento() const;
    QString strVersionDocumento() const;

    // Takes in one page-image record; the package manager feeds every record.
    bool booAgregarRegistroImpresion(const QString& p_strLinea);

private:
    void AgregarCampo(const rt::CollectionPtr& p_colCampos, const QString& p_strTipo, std::int32_t p_lngX,
                      std::int32_t p_lngY, const QString& p_strValor);
    QString strTextoBorrador() const;
    QString strPropiedadCabecera(const QString& p_strNombre) const;
    bool booGuardarPaquete(const QString& p_strFichero, clsGesDocZRA& p_objGesDoc, QStringList& p_colTemporales,
                           rt::CollectionPtr& p_colInforme);

    QString m_strArchivo;
    rt::CollectionPtr m_colPropiedades;
    rt::CollectionPtr m_colPaginas = rt::Collection::create();
    rt::CollectionPtr m_colVariablesInternet = rt::Collection::create();
    QStringList m_colRegistrosRIM;
};

using clsDocZRAPtr = std::shared_ptr<clsDocZRA>;
