#include "clsPaginaImpresion.h"

#include "ClsProcesadorImpresion.h"
#include "ZRG_FIC.h"
#include "ZRG_STR.h"
#include "colConsultaDAO.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;

namespace {
const QString MARCA = QStringLiteral("MARCA");
const QString VALOR = QStringLiteral("VALOR");
}  // namespace

std::int32_t clsPaginaImpresion::lngOrientacion() const
{
    return rt::UCase(rt::Trim(strOrientacion)) == u"H" ? 2 : 1;
}

bool clsPaginaImpresion::booAsignarPropiedades(const dao::DatabasePtr& p_Dtb,
                                               const clsDocumentoImpresion& p_objDocumento,
                                               const rt::CollectionPtr& p_colPropiedades,
                                               const QString& p_strTablaListas, const QString& p_strTablaCampos)
{
    m_colMarcas = Collection::create();
    m_colListasImpresion = Collection::create();
    strDocumento = p_objDocumento.strCodigo;
    bool booError = false;
    const auto leer = [&](const char* columna, auto&& asignar) {
        rt::trap(QStringLiteral("Asignar Propiedades"), false, [&] {
            if (!p_colPropiedades)
                rt::raise(rt::err::ObjectNotSet);
            asignar(rt::CStr(p_colPropiedades->item(QString::fromLatin1(columna))));
            return true;
        }, rt::vbInformation, &booError);
    };
    const auto codigo = [](const QString& texto) { return rt::UCase(rt::Trim(texto)); };
    leer("ID_PAGINA", [&](const QString& v) { strCodigo = codigo(v); });
    leer("DESCRIPCION", [&](const QString& v) { strDescripcion = rt::Trim(v); });
    leer("FICHERO", [&](const QString& v) { strFichero = codigo(v); });
    leer("VITAL", [&](const QString& v) { booVital = codigo(v) == u"S" || codigo(v) == u"X"; });
    leer("TAG", [&](const QString& v) { strTag = codigo(v); });
    leer("ORIENTACION", [&](const QString& v) { strOrientacion = codigo(v) == u"H" ? QStringLiteral("H") : QStringLiteral("V"); });
    leer("NUM_HOJA", [&](const QString& v) { strNumHoja = codigo(v); });
    leer("ANEXO", [&](const QString& v) { strAnexo = codigo(v); });
    leer("ESPECIAL", [&](const QString& v) { strEspecial = codigo(v); });
    QString strMarcas;
    leer("MARCAS", [&](const QString& v) { strMarcas = v; });
    if (!booError && !booAsignarMarcas(strMarcas, p_objDocumento))
        booError = true;
    if (!booError && !booCargarListas(p_Dtb, p_strTablaListas, p_strTablaCampos))
        booError = true;
    m_colCampos.reset();
    return !booError;
}

bool clsPaginaImpresion::booAsignarMarcas(const QString& p_strMarcas, const clsDocumentoImpresion& p_objDocumento)
{
    return rt::trap(QStringLiteral("booAsignarMarcas"), false, [&] {
        const QString strCabecera = QStringLiteral("Documento: '") + p_objDocumento.strCodigo + QStringLiteral("'.") +
                                    rt::vbCrLf + QStringLiteral("Página: '") + strCodigo + QStringLiteral("'.") +
                                    rt::vbCrLf;
        m_colMarcas->clear();
        if (const CollectionPtr& registradas = p_objDocumento.colMarcasRegistradas())
            for (const rt::Variant& nombre : *registradas)
                booAgregarMarca(rt::CStr(nombre), QString());
        Collection colPartes;
        ZRG_STR::DescomponerCadena(rt::UCase(rt::Trim(p_strMarcas)), QStringLiteral(","), colPartes, 0, true, false);
        for (const rt::Variant& item : colPartes) {
            const QString strParte = rt::CStr(item);
            Collection colNombreValor;
            ZRG_STR::DescomponerCadena(strParte, QStringLiteral("="), colNombreValor, 2, false, false);
            if (colNombreValor.count() != 2) {
                rt::MsgBox(strCabecera + QStringLiteral("Error de sintaxis en la marca: '") + strParte + QStringLiteral("'."),
                           rt::vbOKOnly);
                return false;
            }
            const QString strNombre = rt::UCase(rt::Trim(rt::CStr(colNombreValor.item(1))));
            const QString strValor = rt::UCase(rt::Trim(rt::CStr(colNombreValor.item(2))));
            if (!p_objDocumento.booMarcaRegistrada(strNombre)) {
                rt::MsgBox(strCabecera + QStringLiteral("Marca no registrada: ") + strParte + QStringLiteral("'."),
                           rt::vbOKOnly);
                return false;
            }
            setStrMarca(strNombre, strValor);
        }
        return true;
    });
}

bool clsPaginaImpresion::booAgregarMarca(const QString& p_strNombre, const QString& p_strValor)
{
    const QString strNombre = rt::UCase(rt::Trim(p_strNombre));
    if (m_colMarcas->contains(strNombre))
        return false;
    auto marca = Collection::create();
    marca->add(strNombre, MARCA);
    marca->add(rt::UCase(rt::Trim(p_strValor)), VALOR);
    m_colMarcas->add(marca, strNombre);
    return true;
}

rt::CollectionPtr clsPaginaImpresion::colMarca(const QString& p_strNombre) const
{
    const QString strNombre = rt::UCase(rt::Trim(p_strNombre));
    const CollectionPtr marca = m_colMarcas ? m_colMarcas->object<Collection>(strNombre) : nullptr;
    if (!marca)
        rt::MsgBox(QStringLiteral("No se encuentra la marca '") + strNombre + QStringLiteral("' en la página '") +
                       strCodigo + QStringLiteral("'."),
                   rt::vbOKOnly);
    return marca;
}

QString clsPaginaImpresion::strMarca(const QString& p_strNombre) const
{
    const CollectionPtr marca = colMarca(p_strNombre);
    return marca ? rt::CStr(marca->item(VALOR)) : QString();
}

void clsPaginaImpresion::setStrMarca(const QString& p_strNombre, const QString& p_strValor)
{
    if (const CollectionPtr marca = colMarca(p_strNombre)) {
        marca->remove(VALOR);
        marca->add(p_strValor, VALOR);
    }
}

bool clsPaginaImpresion::booCargarListas(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaListas,
                                         const QString& p_strTablaCampos)
{
    return rt::trap(QStringLiteral("booCargarListas"), false, [&] {
        m_colListasImpresion = Collection::create();
        // The lists defined on the page and the new-version lists that overflow onto it as
        // their annex page, in the order of the table.
        const CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(
            p_Dtb,
            QStringLiteral("SELECT * FROM [") + p_strTablaListas +
                QStringLiteral("] WHERE ID_DOCUMENTO = :documento AND (ID_PAGINA = :pagina"
                               " OR (ID_PAGINA_ADICIONAL = :pagina AND (CONTADOR IS NULL OR CONTADOR = 0)))"
                               " ORDER BY rowid"),
            {{QStringLiteral("documento"), strDocumento}, {QStringLiteral("pagina"), strCodigo}});
        if (!colFilas) {
            rt::MsgBox(QStringLiteral("Error al cargar la información de impresión de listas de la tabla '") +
                           p_strTablaListas + QStringLiteral("'."),
                       rt::vbInformation);
            return false;
        }
        for (const rt::Variant& fila : *colFilas) {
            auto lista = std::make_shared<clsListaImpresion>();
            if (!lista->booCargar(*this, fila.as<Collection>(), p_Dtb, p_strTablaCampos))
                return false;
            m_colListasImpresion->add(lista, QStringLiteral("K_") + lista->strID_Lista);
        }
        return true;
    });
}

clsListaImpresionPtr clsPaginaImpresion::objListaImpresion(const QString& p_strCodigo) const
{
    bool booFallo = false;
    const auto lista = rt::trap(QStringLiteral("objListaImpresion"), clsListaImpresionPtr(), [&] {
        return m_colListasImpresion->item(QStringLiteral("K_") + rt::UCase(rt::Trim(p_strCodigo)))
            .as<clsListaImpresion>();
    }, rt::vbInformation, &booFallo);
    if (booFallo)
        rt::MsgBox(QStringLiteral("No se encuentra la lista de impresión '") + p_strCodigo +
                       QStringLiteral("' en la página '") + strCodigo + QStringLiteral("'."),
                   rt::vbInformation);
    return lista;
}

QString clsPaginaImpresion::strPropiedadesGrid() const
{
    return QStringList{strCodigo, strDescripcion, strFichero, booVital ? QStringLiteral("S") : QStringLiteral("N"), strTag}
        .join(u'\t');
}

QString clsPaginaImpresion::strPropiedadesCampos(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngNum)
{
    try {
        const CollectionPtr campos = colCampos(p_objPi);
        if (!campos || p_lngNum < 1 || p_lngNum > campos->count())
            return {};
        return campos->item(p_lngNum).as<clsCampoImpresion>()->strPropiedadesGrid();
    } catch (const rt::Error&) {
        return {};
    }
}

rt::CollectionPtr clsPaginaImpresion::colCampos(ClsProcesadorImpresion& p_objPi)
{
    if (m_colCampos)
        return m_colCampos;
    const bool booCargados = rt::trap(QStringLiteral("colCampos"), false, [&] {
        const CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(
            p_objPi.Dtb(),
            QStringLiteral("SELECT PX,PY,CONTADORPARTIDA,NUM,TIPO,ALINEACION,VITAL,TABLA,TAG,LST_ID,LST_VITAL,LST_TIPO "
                           " FROM [") +
                p_objPi.strTablaCampos() + QStringLiteral("]  WHERE ID_PAGINA = :pagina ORDER BY PY,PX"),
            {{QStringLiteral("pagina"), strCodigo}});
        if (!colFilas)
            return false;
        auto campos = Collection::create();
        for (const rt::Variant& fila : *colFilas) {
            auto campo = std::make_shared<clsCampoImpresion>();
            if (!campo->booAsignarPropiedades(fila.as<Collection>(), false))
                return false;
            if (!campo->booListaNueva())
                campos->add(campo);
        }
        m_colCampos = campos;
        return true;
    });
    if (!booCargados)
        m_colCampos.reset();
    return m_colCampos;
}

QString clsPaginaImpresion::strFicheroPreimpreso(const ClsProcesadorImpresion& p_objPi) const
{
    return ZRG_FIC::strComponerRuta(p_objPi.strCarpetaWMF(), strFichero);
}
