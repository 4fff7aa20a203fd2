#include "ZRG_BAS.h"

#include "FilePaths.h"
#include "ZRG_COL.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace ZRG_BAS {

namespace {

// The key field names: trimmed, without the empty ones.
QStringList camposClave(const QString& p_strCamposClave)
{
    QStringList campos;
    for (const QString& parte : rt::Split(p_strCamposClave, QStringLiteral(","))) {
        const QString campo = rt::Trim(parte);
        if (!campo.isEmpty())
            campos << campo;
    }
    return campos;
}

// The recordset's field names as row keys: upper-cased and trimmed.
QStringList clavesCampos(const dao::Recordset& rst)
{
    QStringList claves;
    for (const QString& nombre : rst.fieldNames())
        claves << rt::UCase(rt::Trim(nombre));
    return claves;
}

rt::CollectionPtr crearFila(const dao::Recordset& rst, const QStringList& claves, bool p_booPares)
{
    auto fila = rt::Collection::create();
    for (int i = 0; i < rst.fieldCount(); ++i) {
        const QString& clave = claves.at(i);
        const QString valor = rst.field(i).text();
        if (p_booPares) {
            auto par = rt::Collection::create();
            par->add(clave, QStringLiteral("NOMBRE"));
            par->add(valor, QStringLiteral("VALOR"));
            fila->add(par, clave);
        } else {
            fila->add(valor, clave);
        }
    }
    return fila;
}

QString claveFila(const rt::Collection& fila, const QStringList& campos)
{
    QString clave;
    for (const QString& campo : campos) {
        if (!clave.isEmpty())
            clave += u'_';
        clave += rt::UCase(rt::Trim(rt::CStr(fila.item(campo))));
    }
    return clave;
}

// The rows of the recordset that `abrir` opens, into the collection.
template <class Abrir>
bool booLeerFilas(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Col, Abrir&& abrir,
                  std::int32_t p_lngMaxFilas, const QString& p_strCamposClave, bool p_booPares)
{
    return rt::trap(QStringLiteral("Consulta Base Datos"), false, [&] {
        const QStringList campos = camposClave(p_strCamposClave);
        ZRG_COL::VaciarColeccion(p_Col);
        if (!p_Dtb || !p_Col)
            rt::raise(rt::err::ObjectNotSet);
        auto rst = abrir();
        std::int32_t filas = 0;
        const QStringList claves = clavesCampos(*rst);
        while (!rst->eof()) {
            ++filas;
            auto fila = crearFila(*rst, claves, p_booPares);
            p_Col->add(fila, claveFila(*fila, campos));
            if (p_lngMaxFilas > 0 && filas >= p_lngMaxFilas)
                break;
            rst->moveNext();
        }
        rst->close();
        return true;
    });
}

}  // namespace

bool booConsultaBaseDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Col, const QString& p_strSQL,
                          std::int32_t p_lngMaxFilas, const QString& p_strCamposClave, bool p_booPares,
                          bool p_booSinOpciones)
{
    const int opciones = p_booSinOpciones ? 0 : dao::dbForwardOnly | dao::dbReadOnly;
    return booLeerFilas(p_Dtb, p_Col, [&] { return p_Dtb->openRecordset(p_strSQL, dao::dbOpenSnapshot, opciones); },
                        p_lngMaxFilas, p_strCamposClave, p_booPares);
}

bool booConsultaBaseDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Col, const QString& p_strSQL,
                          const dao::Parameters& p_Parametros)
{
    return booLeerFilas(p_Dtb, p_Col, [&] {
        auto consulta = p_Dtb->createQueryDef(p_strSQL);
        for (const auto& [nombre, valor] : p_Parametros)
            consulta->setParameter(nombre, valor);
        return consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    }, 0, {}, false);
}

bool booComprobarBaseDatos(const QString& p_strRuta, int p_intTipo, const QString& p_strNombre)
{
    return rt::trap(QStringLiteral("Comprobar Base de Datos"), false, [&] {
        auto dtb = dao::Engine::instance().openDatabase(win::resolvePath(p_strRuta), true, true);
        switch (p_intTipo) {
        case TIPO_TABLA:
            return booExisteTabla(dtb, p_strNombre);
        case TIPO_CONSULTA:
            return booExisteConsulta(dtb, p_strNombre);
        default:
            return false;
        }
    });
}

bool booExisteTabla(const dao::DatabasePtr& p_Dtb, const QString& p_strNombre)
{
    try {
        return p_Dtb && p_Dtb->tableExists(p_strNombre);
    } catch (const rt::Error&) {
        return false;
    }
}

bool booExisteConsulta(const dao::DatabasePtr& p_Dtb, const QString& p_strNombre)
{
    try {
        return p_Dtb && p_Dtb->queryExists(p_strNombre);
    } catch (const rt::Error&) {
        return false;
    }
}

bool booPreguntarRecuperarEjercicioAnterior()
{
    const QString texto =
        QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.") + rt::vbCrLf +
        QStringLiteral("¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?");
    return rt::MsgBox(texto, rt::vbYesNo | rt::vbQuestion, QStringLiteral("Orvanda")) == rt::vbYes;
}

void AvisarBaseDatosNoEjercicioAnterior()
{
    rt::MsgBox(QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"),
               rt::vbInformation, QStringLiteral("Orvandia"));
}

}  // namespace ZRG_BAS
