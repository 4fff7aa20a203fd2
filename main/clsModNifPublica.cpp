#include "clsModNifPublica.h"

#include "ZRG_BAS.h"
#include "daoConstants.h"
#include "daoQueryDef.h"
#include "daoTransaction.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

QString Nombre(const QString& p_strNombre) { return QStringLiteral("[") + p_strNombre + QStringLiteral("]"); }

bool booHayFilas(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL, const dao::Parameters& p_Parametros)
{
    auto consulta = p_Dtb->createQueryDef(p_strSQL);
    for (const auto& [nombre, valor] : p_Parametros)
        consulta->setParameter(nombre, valor);
    return !consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly)->eof();
}

void Ejecutar(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL, const dao::Parameters& p_Parametros)
{
    auto sentencia = p_Dtb->createQueryDef(p_strSQL);
    for (const auto& [nombre, valor] : p_Parametros)
        sentencia->setParameter(nombre, valor);
    sentencia->execute(dao::dbFailOnError);
}

}  // namespace

bool clsModNifPublica::booAgregarTabla(const QString& p_strTabla, const QString& p_strCampo)
{
    return rt::trap(QStringLiteral("Agregar Tabla"), false, [&] {
        auto tabla = rt::Collection::create();
        tabla->add(p_strTabla, QStringLiteral("TABLA"));
        tabla->add(p_strCampo, QStringLiteral("CAMPO"));
        colTablas->add(tabla);
        return true;
    });
}

bool clsModNifPublica::booClaveEnUso(const dao::DatabasePtr& p_Dtb, const QString& p_strNifNuevo) const
{
    for (const rt::Variant& elemento : *colTablas) {
        const auto tabla = elemento.as<rt::Collection>();
        const QString strCampo = rt::CStr(tabla->item("CAMPO"));
        if (booHayFilas(p_Dtb,
                        QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :nuevo")
                            .arg(Nombre(strCampo), Nombre(rt::CStr(tabla->item("TABLA")))),
                        {{QStringLiteral("nuevo"), p_strNifNuevo}}))
            return true;
    }
    return false;
}

bool clsModNifPublica::booRechazaClaveEnUso(const dao::DatabasePtr& p_Dtb, const QString& p_strNifNuevo) const
{
    auto filas = rt::Collection::create();
    if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, filas,
                                       QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :nuevo")
                                           .arg(Nombre(strCampoNombrePersonas), Nombre(strTablaPersonas),
                                                Nombre(strCampoNifPersonas)),
                                       {{QStringLiteral("nuevo"), p_strNifNuevo}}))
        rt::raise(rt::err::InvalidCall);
    const QString strNombre =
        filas->count() > 0 ? rt::Trim(rt::CStr(filas->item(1).as<rt::Collection>()->item(1))) : QString();
    if (strNombre.isEmpty())
        return false;
    const QString strPregunta = strMSG_NifCoincidente + rt::vbCrLf + rt::vbCrLf + p_strNifNuevo +
                                QStringLiteral(" - ") + strNombre + rt::vbCrLf + rt::vbCrLf + strMSG_DeseaContinuar;
    return rt::MsgBox(strPregunta, rt::vbQuestion | rt::vbYesNoCancel, QStringLiteral("Orvanda")) != rt::vbYes;
}

bool clsModNifPublica::booModificacionNif(const QString& p_strTabla, const QString& p_strCampo,
                                          const QString& p_strMensajeDup, const QString& p_strNifAnterior,
                                          const QString& p_strNifNuevo, const dao::DatabasePtr& p_Dtb,
                                          QString& p_strMensaje, const QString& p_strCampoOpcional,
                                          const rt::Variant& p_varValor, const QString& p_strCampoMarcaError,
                                          const rt::Variant& p_varValorErrorNif, bool& p_booExistente)
{
    p_strMensaje.clear();
    p_booExistente = false;
    try {
        if (!p_Dtb)
            rt::raise(rt::err::ObjectNotSet);
        const bool booEnUso = booClaveEnUso(p_Dtb, p_strNifNuevo);
        if (booEnUso) {
            if (booRechazaClaveEnUso(p_Dtb, p_strNifNuevo))
                return false;
            p_booExistente = true;
        }
        const QString strTabla = Nombre(p_strTabla);
        const QString strCampo = Nombre(p_strCampo);
        dao::Parameters parametros = {{QStringLiteral("nuevo"), p_strNifNuevo},
                                      {QStringLiteral("anterior"), p_strNifAnterior}};
        QString strOpcional;
        if (!p_strCampoOpcional.isEmpty()) {
            strOpcional = QStringLiteral(" AND %1 = :opcional").arg(Nombre(p_strCampoOpcional));
            parametros.emplace_back(QStringLiteral("opcional"), p_varValor);
        }
        dao::Transaction transaccion(p_Dtb);
        if (!booEnUso)
            Ejecutar(p_Dtb,
                     QStringLiteral("DELETE FROM %1 WHERE %2 = :nuevo")
                         .arg(Nombre(strTablaPersonas), Nombre(strCampoNifPersonas)),
                     {parametros[0]});
        QString strMarca;
        if (!p_strCampoMarcaError.isEmpty()) {
            dao::Parameters marca = parametros;
            marca.erase(marca.begin());
            marca.emplace_back(QStringLiteral("marca"), p_varValorErrorNif);
            if (booHayFilas(p_Dtb,
                            QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :anterior AND %3 = :marca")
                                    .arg(strCampo, strTabla, Nombre(p_strCampoMarcaError)) +
                                strOpcional,
                            marca))
                strMarca = QStringLiteral(", %1 = NULL").arg(Nombre(p_strCampoMarcaError));
        }
        const QString strUpdate = QStringLiteral("UPDATE %1 SET %2 = :nuevo%3 WHERE %2 = :anterior%4")
                                      .arg(strTabla, strCampo, strMarca, strOpcional);
        try {
            Ejecutar(p_Dtb, strUpdate, parametros);
        } catch (const rt::Error& e) {
            if (e.number() == dao::err::DuplicateKey) {
                p_strMensaje = p_strMensajeDup;
                return false;
            }
            if (e.number() != dao::err::RelatedRecordMissing)
                throw;
            if (!booDuplicarRegistro(p_Dtb, p_strNifAnterior, p_strNifNuevo))
                return false;
            try {
                Ejecutar(p_Dtb, strUpdate, parametros);
            } catch (const rt::Error& e2) {
                if (e2.number() == dao::err::DuplicateKey || e2.number() == dao::err::RelatedRecordMissing)
                    return false;
                throw;
            }
        }
        transaccion.commit();
        return true;
    } catch (const rt::Error& e) {
        p_strMensaje = e.description();
        return false;
    }
}

bool clsModNifPublica::booDuplicarRegistro(const dao::DatabasePtr& p_Dtb, const QString& p_strNifAnterior,
                                           const QString& p_strNifNuevo)
{
    return rt::trap(QString(), false, [&] {
        auto consulta = p_Dtb->createQueryDef(QStringLiteral("SELECT * FROM %1 WHERE %2 = :anterior")
                                                  .arg(Nombre(strTablaPersonas), Nombre(strCampoNifPersonas)));
        consulta->setParameter(QStringLiteral("anterior"), p_strNifAnterior);
        const auto fila = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
        if (fila->eof())
            return false;
        QStringList campos;
        QStringList valores;
        dao::Parameters parametros;
        for (int i = 0; i < fila->fieldCount(); ++i) {
            const dao::Field campo = fila->field(i);
            const QString strParametro = QStringLiteral("v%1").arg(i);
            campos << Nombre(campo.name());
            valores << QLatin1Char(':') + strParametro;
            rt::Variant valor = campo.value();
            if (rt::UCase(rt::Trim(campo.name())) == rt::UCase(rt::Trim(strCampoNifPersonas)))
                valor = p_strNifNuevo;
            else if (valor.isNull() || campo.text().isEmpty())
                valor = rt::Null;
            parametros.emplace_back(strParametro, valor);
        }
        Ejecutar(p_Dtb,
                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(Nombre(strTablaPersonas), campos.join(QStringLiteral(", ")),
                          valores.join(QStringLiteral(", "))),
                 parametros);
        return true;
    });
}
