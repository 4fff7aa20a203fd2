#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The validation rules of the three auxiliary documents (objects "CONTESTACION",
// "RECTIFICACION" and "RECURSO"). Each rule looks at one object record through the
// environment's object manager, appends at most one error record {COD, OBJ, CMP1, CMP2,
// TIP} to the caller's error collection and returns True when it holds; it shows
// nothing unless an unexpected error occurs.
class clsValidaciones {
public:
    bool booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                               const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores);
    bool booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp, const rt::CollectionPtr& p_colDatos,
                             const rt::CollectionPtr& p_colErrores);
    bool booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const rt::CollectionPtr& p_colDatos,
                         const rt::CollectionPtr& p_colErrores, bool p_booContribuyente);
    bool booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                     const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores);
    bool booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp, const rt::CollectionPtr& p_colDatos,
                            const rt::CollectionPtr& p_colErrores);
    bool booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                        const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores);
    bool booActoRecurrido(QString& p_strProp, const rt::CollectionPtr& p_colDatos,
                          const rt::CollectionPtr& p_colErrores);
    bool booGarantia(QString& p_strProp, const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores);

private:
    // The property names each object gives the rules' roles; error 5 for another object.
    struct Propiedades {
        QString strNIFContribuyente, strNIFRepresentante, strPrefijoRepresentante, strAlegaciones, strDocumentacion;
    };
    static Propiedades PropiedadesObjeto(const QString& p_strObjeto);

    bool booCampoRepresentanteVacio(const QString& p_strPropiedad, const QString& p_strObjeto,
                                    const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores);
    static void AgregarError(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                             const rt::CollectionPtr& p_colErrores, const QString& p_strCampo1 = {},
                             const QString& p_strCampo2 = {});
    bool booExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                    const rt::CollectionPtr& p_colDatos);
    // The property's value read through the object manager in its memory type.
    static rt::Variant Valor(const QString& p_strObjeto, const QString& p_strPropiedad,
                             const rt::CollectionPtr& p_colDatos);
    static QString strValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                            const rt::CollectionPtr& p_colDatos);
};
