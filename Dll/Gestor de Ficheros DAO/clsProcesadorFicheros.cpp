#include "clsProcesadorFicheros.h"

#include "ClsCampo.h"
#include "ClsFormato.h"
#include "clsTabla.h"
#include "colConsultaDAO.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <algorithm>

namespace {

QString strColumna(const rt::CollectionPtr& p_colFila, const char* p_strColumna)
{
    const QString columna = QString::fromLatin1(p_strColumna);
    return p_colFila->contains(columna) ? rt::CStr(p_colFila->item(columna)) : QString();
}

}  // namespace

clsProcesadorFicheros::clsProcesadorFicheros()
    : m_strSeparador(QStringLiteral("|")), m_colFormatos(rt::Collection::create())
{
}

rt::Variant clsProcesadorFicheros::strNombreFormato(std::int16_t p_intFormato) const
{
    if (p_intFormato < 1 || p_intFormato > m_colFormatos->count())
        return {};
    return m_colFormatos->item(p_intFormato).as<ClsFormato>()->strNombre();
}

QString clsProcesadorFicheros::strCUR_FIC(rt::Currency p_curValor, std::int16_t p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool /*p_booConsigno*/) const
{
    try {
        if (p_intDecimal < 0)
            rt::raise(rt::err::InvalidCall);
        const bool negativo = p_curValor < rt::Currency();
        const std::int64_t diezMilesimas = (negativo ? -p_curValor : p_curValor).raw();
        const int exactos = std::min<int>(p_intDecimal, 4);
        std::int64_t escala = 1;
        for (int i = 0; i < exactos; ++i)
            escala *= 10;
        // Rounded half away from zero to the asked decimals; beyond four they are zeros.
        const std::int64_t paso = rt::Currency::Scale / escala;
        const std::int64_t redondeado = diezMilesimas / paso + (diezMilesimas % paso * 2 >= paso ? 1 : 0);
        QString decimales =
            exactos > 0 ? QString::number(redondeado % escala).rightJustified(exactos, u'0') : QString();
        decimales += QString(p_intDecimal - exactos, u'0');
        return (negativo ? QStringLiteral("-") : QString()) + QString::number(redondeado / escala) +
               p_strSeparadorDecimales + decimales;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("strCUR_FIC"));
        return {};
    }
}

QString clsProcesadorFicheros::strLNG_FIC(std::int32_t p_lngValor) const { return QString::number(p_lngValor); }

QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const
{
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const
{
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

void clsProcesadorFicheros::ListaTiposDeCampo(const rt::CollectionPtr& p_Col) const
{
    ClsCampo::ObtenerListaTipos(p_Col);
}

bool clsProcesadorFicheros::booFormatos_Cargar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaBD)
{
    return booFormatos_Cargar(
        [&](const QString& p_strSQL) { return ZRG_BAS::colConsultaDAO(p_Dtb, p_strSQL, 0, QString(), false, false); },
        p_strTablaBD);
}

bool clsProcesadorFicheros::booFormatos_Cargar(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD)
{
    m_colFormatos = rt::Collection::create();
    bool correcto = true;
    try {
        const QString sql = QStringLiteral("SELECT DISTINCT [TIPO_REG] FROM [") + p_strTablaBD +
                            QStringLiteral("] ORDER BY [TIPO_REG]");
        const auto tipos = p_Consulta(sql);
        if (!tipos) {
            rt::MsgBox(QStringLiteral("Error al recuperar los formatos de la tabla '") + p_strTablaBD +
                           QStringLiteral("'.") + rt::vbCrLf + sql,
                       rt::vbInformation);
            return false;
        }
        for (const auto& tipo : *tipos) {
            try {
                CargarFormato(p_Consulta, p_strTablaBD, strColumna(clsEntradaFormato::colColeccion(tipo), "TIPO_REG"),
                              correcto);
            } catch (const rt::Error& e) {
                rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Carga Formatos"));
                correcto = false;
            }
        }
        // Start positions only for a load in which nothing failed.
        for (int i = 1; correcto && i <= m_colFormatos->count(); ++i)
            correcto = m_colFormatos->item(i).as<ClsFormato>()->booAgregar_LngIni_Campos();
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Carga Formatos"));
        correcto = false;
    }
    return correcto;
}

void clsProcesadorFicheros::CargarFormato(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD,
                                          const QString& p_strTipoReg, bool& p_booCorrecto)
{
    const QString nombre = rt::UCase(rt::Trim(p_strTipoReg));
    if (nombre.isEmpty())
        return;
    if (m_colFormatos->contains(nombre)) {
        rt::MsgBox(QStringLiteral("Ya hay un formato con el mismo código"), rt::vbInformation,
                   QStringLiteral("Error del Formato"));
        return;
    }
    auto formato = std::make_shared<ClsFormato>();
    formato->setStrNombre(nombre);
    m_colFormatos->add(formato, nombre);

    const QString sql = QStringLiteral("SELECT * FROM [") + p_strTablaBD + QStringLiteral("] WHERE [TIPO_REG] = '") +
                        rt::Replace(p_strTipoReg, QStringLiteral("'"), QStringLiteral("''")) +
                        QStringLiteral("' ORDER BY [ORDEN]");
    const auto filas = p_Consulta(sql);
    if (!filas) {
        rt::MsgBox(QStringLiteral("Error al recuperar los campos del formato '") + nombre + QStringLiteral("'.") +
                       rt::vbCrLf + sql,
                   rt::vbInformation);
        p_booCorrecto = false;
        return;
    }
    // A group row opens a group that takes the rows after it until it has its fields.
    QString tablaAbierta;
    std::int16_t restantes = 0;
    for (const auto& elemento : *filas) {
        const auto fila = clsEntradaFormato::colColeccion(elemento);
        if (rt::UCase(rt::Trim(strColumna(fila, "CONTADOR"))) == u"TAB") {
            auto tabla = std::make_shared<clsTabla>();
            tabla->AsignarPropiedades(fila);
            formato->AgregarTabla(tabla);
            tablaAbierta = tabla->strNombre();
        } else if (!tablaAbierta.isEmpty()) {
            formato->AgregarCampoTabla(tablaAbierta, fila, nombre, p_strTablaBD, restantes);
            if (restantes == 0)
                tablaAbierta.clear();
        } else {
            formato->booAgregarCampo(fila, nombre, p_strTablaBD);
        }
    }
    if (!tablaAbierta.isEmpty()) {
        rt::MsgBox(QStringLiteral("No se cargó correctamente la tabla '") + tablaAbierta +
                       QStringLiteral("' del formato '") + nombre + QStringLiteral("'."),
                   rt::vbInformation);
        p_booCorrecto = false;
    }
}

QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos)
{
    return strMAC_FTO(p_strRegistro, p_Datos);
}

QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& p_strTipo)
{
    return strMAVAC_FTO(p_strTipo);
}

QString clsProcesadorFicheros::strMAVAC_FTO(const QString& p_strTipo)
{
    return strConstruir(p_strTipo, rt::Collection::create(), QStringLiteral("VAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos)
{
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAO"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos)
{
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos)
{
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("COL"), QStringLiteral("strCOL_FTO"));
}

QString clsProcesadorFicheros::strConstruir(const QString& p_strTipo, const rt::CollectionPtr& p_Datos,
                                            const QString& p_strMa, const QString& p_strTitulo)
{
    m_lngValoresRechazados = 0;
    const QString tipo = rt::UCase(rt::Trim(p_strTipo));
    try {
        if (p_strMa != u"VAC") {
            if (!p_Datos)
                rt::MsgBox(rt::Error(rt::err::ObjectRequired).description(), rt::vbInformation, p_strTitulo);
            if (!p_Datos || p_Datos->count() == 0) {
                rt::MsgBox(QStringLiteral("Intenta generar un registro del tipo '") + tipo +
                               QStringLiteral("' sin datos."),
                           rt::vbInformation, QStringLiteral("Generar Registro"));
                return {};
            }
        }
        std::shared_ptr<ClsFormato> formato;
        try {
            formato = m_colFormatos->item(tipo).as<ClsFormato>();
        } catch (const rt::Error& e) {
            rt::MsgBox(e.description(), rt::vbInformation, p_strTitulo);
            rt::MsgBox(QStringLiteral("No se encuentra el formato '") + tipo + QStringLiteral("'."), rt::vbInformation,
                       QStringLiteral("Generar registro"));
            return {};
        }
        const QString registro = formato->strConstruirRegistro(p_Datos, p_strMa, &m_lngValoresRechazados);
        return registro.size() == formato->lnglongitud() ? registro : QString();
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, p_strTitulo);
        return {};
    }
}
