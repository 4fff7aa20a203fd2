#include "clsValidaciones.h"

#include "PRINCIPAL.h"
#include "clsValBanco.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtCurrency.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

using PRINCIPAL::goObjetos;

namespace {

const QString Recurso = QStringLiteral("RECURSO");
const QString Grave = QStringLiteral("GRV");

bool booBlanco(const QString& p_strTexto)
{
    return rt::Trim(p_strTexto).isEmpty();
}

}  // namespace

clsValidaciones::Propiedades clsValidaciones::PropiedadesObjeto(const QString& p_strObjeto)
{
    const QString strObjeto = rt::UCase(rt::Trim(p_strObjeto));
    if (strObjeto == u"CONTESTACION")
        return {"CONT_CON_NIF", "CONT_REP_NIF", "CONT_REP_", "CONT_CON_ALEG", "CONT_CON_DOC"};
    if (strObjeto == u"RECTIFICACION")
        return {"RECT_CON_NIF", "RECT_REP_NIF", "RECT_REP_", "RECT_CON_ALEG", "RECT_CON_DOC"};
    if (strObjeto == Recurso)
        return {"RECU_REC_NIF", "RECU_REP_NIF", "RECU_REP_", "RECU_ALEGACION", "RECU_DOC"};
    rt::raise(rt::err::InvalidCall, QStringLiteral("El objeto '") + p_strObjeto +
                                        QStringLiteral("' no es un documento auxiliar."));
}

rt::Variant clsValidaciones::Valor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const rt::CollectionPtr& p_colDatos)
{
    const QString strTipo = goObjetos->strTipoMemoria(p_strObjeto, p_strPropiedad);
    rt::Variant valor;
    if (strTipo == u"CUR")
        valor = rt::Currency();
    else if (strTipo == u"LNG")
        valor = std::int32_t(0);
    else if (strTipo == u"BOO")
        valor = false;
    else
        valor = QString();
    goObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_colDatos);
    return valor;
}

QString clsValidaciones::strValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                  const rt::CollectionPtr& p_colDatos)
{
    return rt::CStr(Valor(p_strObjeto, p_strPropiedad, p_colDatos));
}

void clsValidaciones::AgregarError(std::int32_t p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                   const rt::CollectionPtr& p_colErrores, const QString& p_strCampo1,
                                   const QString& p_strCampo2)
{
    rt::trapStep(QStringLiteral("Añadir Error"), [&] {
        auto error = rt::Collection::create();
        error->add(p_lngCodigo, QStringLiteral("COD"));
        error->add(p_strObjeto, QStringLiteral("OBJ"));
        error->add(p_strCampo1, QStringLiteral("CMP1"));
        error->add(p_strCampo2, QStringLiteral("CMP2"));
        error->add(p_strTipo, QStringLiteral("TIP"));
        p_colErrores->add(error);
    });
}

bool clsValidaciones::booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                                            const rt::CollectionPtr& p_colDatos,
                                            const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Campos obligatorios"), false, [&] {
        const QString strForm = rt::UCase(rt::Trim(p_strForm));
        auto propiedades = rt::Collection::create();
        goObjetos->ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const rt::Variant& item : *propiedades) {
            const QString strPropiedad = rt::CStr(item);
            if (!strForm.isEmpty() && rt::UCase(rt::Trim(goObjetos->strTag(p_strObjeto, strPropiedad))) != strForm)
                continue;
            if (goObjetos->booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_colDatos)) {
                AgregarError(1, p_strObjeto, Grave, p_colErrores, strPropiedad);
                p_strProp = strPropiedad;
                return false;
            }
        }
        return true;
    });
}

bool clsValidaciones::booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp,
                                          const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Campo obligatorio"), false, [&] {
        if (!goObjetos->booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos))
            return true;
        AgregarError(1, p_strObjeto, Grave, p_colErrores, p_strProp);
        return false;
    });
}

bool clsValidaciones::booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp,
                                      const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores,
                                      bool p_booContribuyente)
{
    return rt::trap(QStringLiteral("NIF correcto"), false, [&] {
        const Propiedades propiedades = PropiedadesObjeto(p_strObjeto);
        const QString strPropiedad =
            p_booContribuyente ? propiedades.strNIFContribuyente : propiedades.strNIFRepresentante;
        const QString strNIF = strValor(p_strObjeto, strPropiedad, p_colDatos);
        if (!p_booContribuyente && booBlanco(strNIF))
            return true;
        clsValNIF validador;
        validador.setStrValor(strNIF);
        if (validador.booVal_Correcto())
            return true;
        AgregarError(2, p_strObjeto, Grave, p_colErrores, strPropiedad);
        p_strProp = strPropiedad;
        return false;
    });
}

bool clsValidaciones::booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                                  const rt::CollectionPtr& p_colDatos,
                                                  const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Datos bancarios correctos"), false, [&] {
        const QString strEntidad = strValor(Recurso, QStringLiteral("RECU_REC_CODENT"), p_colDatos);
        const QString strSucursal = strValor(Recurso, QStringLiteral("RECU_REC_CODSUC"), p_colDatos);
        const QString strDC = strValor(Recurso, QStringLiteral("RECU_REC_DIGCON"), p_colDatos);
        const QString strCuenta = strValor(Recurso, QStringLiteral("RECU_REC_NUMCTA"), p_colDatos);
        if (rt::Val(strEntidad) + rt::Val(strSucursal) + rt::Val(strDC) + rt::Val(strCuenta) <= 0)
            return true;
        clsValBanco validador;
        validador.setStrEntidad(strEntidad);
        validador.setStrSucursal(strSucursal);
        validador.setStrDC(strDC);
        validador.setStrCuenta(strCuenta);
        if (validador.booValidar())
            return true;
        AgregarError(3, p_strObjeto, Grave, p_colErrores, QStringLiteral("RECU_REC_NUMCTA"));
        p_strProp = QStringLiteral("RECU_REC_NUMCTA");
        return false;
    });
}

bool clsValidaciones::booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp,
                                         const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Alegaciones/documentación rellenas"), false, [&] {
        const Propiedades propiedades = PropiedadesObjeto(p_strObjeto);
        if (!booBlanco(strValor(p_strObjeto, propiedades.strAlegaciones, p_colDatos)) ||
            !booBlanco(strValor(p_strObjeto, propiedades.strDocumentacion, p_colDatos)))
            return true;
        AgregarError(1, p_strObjeto, QStringLiteral("AVI"), p_colErrores);
        p_strProp = propiedades.strAlegaciones;
        return false;
    });
}

bool clsValidaciones::booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                                     const rt::CollectionPtr& p_colDatos,
                                                     const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Datos del representante correctos"), false, [&] {
        const Propiedades propiedades = PropiedadesObjeto(p_strObjeto);
        const QString strNIFRepresentante = strValor(p_strObjeto, propiedades.strNIFRepresentante, p_colDatos);
        if (!booBlanco(strNIFRepresentante)) {
            const QString strNIFContribuyente = strValor(p_strObjeto, propiedades.strNIFContribuyente, p_colDatos);
            if (rt::Trim(rt::UCase(strNIFRepresentante)) == rt::Trim(rt::UCase(strNIFContribuyente))) {
                AgregarError(6, p_strObjeto, Grave, p_colErrores, propiedades.strNIFRepresentante);
                return false;
            }
            for (const char* sufijo : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
                const QString strPropiedad = propiedades.strPrefijoRepresentante + QString::fromLatin1(sufijo);
                if (booCampoRepresentanteVacio(strPropiedad, p_strObjeto, p_colDatos, p_colErrores)) {
                    p_strProp = strPropiedad;
                    return false;
                }
            }
            return true;
        }
        if (booExisteDatoRepresentante(p_strObjeto, propiedades.strPrefijoRepresentante, p_colDatos)) {
            AgregarError(1, p_strObjeto, Grave, p_colErrores, propiedades.strNIFRepresentante);
            p_strProp = propiedades.strNIFRepresentante;
            return false;
        }
        return true;
    });
}

bool clsValidaciones::booCampoRepresentanteVacio(const QString& p_strPropiedad, const QString& p_strObjeto,
                                                 const rt::CollectionPtr& p_colDatos,
                                                 const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Campo representante"), false, [&] {
        const QString strTipoDato = rt::UCase(rt::Trim(goObjetos->strTipoDato(p_strObjeto, p_strPropiedad)));
        bool booVacio = false;
        if (strTipoDato == u"TEXTO")
            booVacio = booBlanco(strValor(p_strObjeto, p_strPropiedad, p_colDatos));
        else if (strTipoDato == u"ENTERO")
            booVacio = rt::CLng(Valor(p_strObjeto, p_strPropiedad, p_colDatos)) == 0;
        if (booVacio)
            AgregarError(1, p_strObjeto, Grave, p_colErrores, p_strPropiedad);
        return booVacio;
    });
}

bool clsValidaciones::booExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                                 const rt::CollectionPtr& p_colDatos)
{
    return rt::trap(QStringLiteral("Existe dato representante"), false, [&] {
        for (const char* sufijo : {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
            const QString strTexto = strValor(p_strObjeto, p_strPrefijo + QString::fromLatin1(sufijo), p_colDatos);
            if (qstrcmp(sufijo, "CPO") == 0 ? rt::Val(strTexto) != 0 : !booBlanco(strTexto))
                return true;
        }
        return false;
    });
}

bool clsValidaciones::booActoRecurrido(QString& p_strProp, const rt::CollectionPtr& p_colDatos,
                                       const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Acto recurrido"), false, [&] {
        QString strMarcas;
        for (const char* propiedad : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                                      "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS"})
            strMarcas += strValor(Recurso, QString::fromLatin1(propiedad), p_colDatos);
        // Exactly one kind: "S" marks are counted first, "X" marks only when there is no "S".
        const QChar marca = strMarcas.contains(u'S') ? u'S' : u'X';
        if (strMarcas.count(marca) == 1)
            return true;
        AgregarError(4, Recurso, Grave, p_colErrores);
        p_strProp = QStringLiteral("RECU_LIQ_ING_DEV");
        return false;
    });
}

bool clsValidaciones::booGarantia(QString& p_strProp, const rt::CollectionPtr& p_colDatos,
                                  const rt::CollectionPtr& p_colErrores)
{
    return rt::trap(QStringLiteral("Garantía"), false, [&] {
        QString strMarcas;
        for (const char* propiedad : {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
            strMarcas += strValor(Recurso, QString::fromLatin1(propiedad), p_colDatos);
        const bool booMarcada = strMarcas.contains(u'S') || strMarcas.contains(u'X');
        if (!booMarcada || rt::CCur(Valor(Recurso, QStringLiteral("RECU_IMP_GARAN"), p_colDatos)).raw() != 0)
            return true;
        AgregarError(5, Recurso, Grave, p_colErrores, QStringLiteral("RECU_IMP_GARAN"));
        p_strProp = QStringLiteral("RECU_IMP_GARAN");
        return false;
    });
}
