#include "clsListaImpresion.h"

#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "clsPaginaImpresion.h"
#include "colConsultaDAO.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

using rt::Collection;
using rt::CollectionPtr;

namespace {

const QString SIMPLE = QStringLiteral("SIMPLE");
const QString DETALLE = QStringLiteral("DETALLE");
const QString TOTAL = QStringLiteral("TOTAL");
const QString DATOS = QStringLiteral("DATOS");
const QString TOTALES = QStringLiteral("TOTALES");

QString strTexto(const Collection& p_colFila, const char* p_strColumna)
{
    return rt::UCase(rt::Trim(rt::CStr(p_colFila.item(QString::fromLatin1(p_strColumna)))));
}

std::int32_t lngNumero(const Collection& p_colFila, const char* p_strColumna)
{
    return rt::CLng(rt::Val(rt::CStr(p_colFila.item(QString::fromLatin1(p_strColumna)))));
}

void Avisar(const QString& p_strTexto)
{
    rt::MsgBox(p_strTexto, rt::vbInformation);
}

CollectionPtr colMiembro(const Collection& p_colDatos, const QString& p_strClave)
{
    return p_colDatos.object<Collection>(p_strClave);
}

}  // namespace

std::int32_t clsListaImpresion::lngCapacidad() const
{
    const std::int64_t capacidad = (static_cast<std::int64_t>(lngSublista_Numero) + 1) * lngLineas;
    if (capacidad < std::numeric_limits<std::int32_t>::min() || capacidad > std::numeric_limits<std::int32_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int32_t>(capacidad);
}

rt::CollectionPtr clsListaImpresion::colCampos() const
{
    if (!m_colCampos)
        Avisar(QStringLiteral("No se ha cargado la colección de campos de la lista '") + strID_Lista +
               QStringLiteral("' de la página '") + strID_Pagina + QStringLiteral("'."));
    return m_colCampos;
}

QString clsListaImpresion::strDeLaPagina() const
{
    return QStringLiteral("La tabla '") + strID_Lista + QStringLiteral("' de la página '") + strID_PaginaDefinicion +
           u'\'';
}

bool clsListaImpresion::booCargar(const clsPaginaImpresion& p_Pagina, const rt::CollectionPtr& p_colPropiedades,
                                  const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos)
{
    m_colCampos.reset();
    bool booError = false;
    const auto paso = [&](auto&& accion) {
        rt::trap(QStringLiteral("booCargar"), false, [&] {
            if (!p_colPropiedades)
                rt::raise(rt::err::ObjectNotSet);
            accion(*p_colPropiedades);
            return true;
        }, rt::vbInformation, &booError);
    };
    paso([&](const Collection&) {
        strID_Documento = rt::UCase(rt::Trim(p_Pagina.strDocumento));
        strID_Pagina = rt::UCase(rt::Trim(p_Pagina.strCodigo));
    });
    paso([&](const Collection& fila) { strID_Lista = strTexto(fila, "ID_LISTA"); });
    paso([&](const Collection& fila) { strID_PaginaDefinicion = strTexto(fila, "ID_PAGINA"); });
    paso([&](const Collection& fila) { lngContador = lngNumero(fila, "CONTADOR"); });
    paso([&](const Collection& fila) { lngLineas = lngNumero(fila, "NUM_LINEAS"); });
    paso([&](const Collection& fila) { lngSalto = lngNumero(fila, "SALTO"); });
    paso([&](const Collection& fila) {
        strOrientacion = strTexto(fila, "ORIENTACION") == u"C" ? QStringLiteral("C") : QStringLiteral("F");
    });
    paso([&](const Collection& fila) {
        strID_PaginaAnexo = strTexto(fila, "ID_PAGINA_ADICIONAL");
        if (B_FUN_IMAGEN::booEsNulo(strID_PaginaAnexo) || strID_PaginaAnexo == strID_Pagina)
            strID_PaginaAnexo.clear();
    });
    paso([&](const Collection& fila) { lngAdi_Px = lngNumero(fila, "ADI_PX"); });
    paso([&](const Collection& fila) { lngAdi_Py = lngNumero(fila, "ADI_PY"); });
    paso([&](const Collection& fila) { lngAdi_NumLineas = lngNumero(fila, "ADI_NUM_LINEAS"); });
    paso([&](const Collection&) {
        if (booExterna())
            lngLineas = lngAdi_NumLineas;
    });
    paso([&](const Collection& fila) {
        lngSublista_Numero = lngNumero(fila, "SUBL_NUMERO");
        strSublista_Tipo = SIMPLE;
        if (lngSublista_Numero > 0) {
            lngSublista_Salto = lngNumero(fila, "SUBL_SALTO");
            strSublista_Tipo = strTexto(fila, "SUBL_TIPO");
        }
    });
    if (strSublista_Tipo != DETALLE && strSublista_Tipo != SIMPLE)
        rt::MsgBox(QStringLiteral("Error al cargar el subtipo de lista: '") + strSublista_Tipo + QStringLiteral("'."),
                   rt::vbOKOnly);
    paso([&](const Collection& fila) { strCampoLibre = strTexto(fila, "CAMPO_LIBRE"); });
    if (booError)
        return false;
    return booCargarCampos(p_Dtb, p_strTablaCampos);
}

bool clsListaImpresion::booCargarCampos(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos)
{
    return rt::trap(QStringLiteral("booCargarCampos"), false, [&] {
        m_colCampos = Collection::create();
        const bool booCargados = booNuevaVersion() ? booCargarCamposNuevaVersion(p_Dtb, p_strTablaCampos)
                                                   : booCargarCamposVersionAnterior(p_Dtb, p_strTablaCampos);
        if (!booCargados)
            return false;
        if (m_colCampos->count() == 0) {
            Avisar(strDeLaPagina() + QStringLiteral(" no tiene campos asociados."));
            return false;
        }
        return true;
    });
}

bool clsListaImpresion::booCargarCamposNuevaVersion(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos)
{
    const QString strOrden = strOrientacion == u"C" ? QStringLiteral("PY") : QStringLiteral("PX");
    const CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(
        p_Dtb,
        QStringLiteral("SELECT * FROM [") + p_strTablaCampos +
            QStringLiteral("] WHERE LST_ID = :lista AND ID_DOCUMENTO = :documento AND ID_PAGINA = :pagina ORDER BY ") +
            strOrden + QStringLiteral(", rowid"),
        {{QStringLiteral("lista"), strID_Lista},
         {QStringLiteral("documento"), strID_Documento},
         {QStringLiteral("pagina"), strID_PaginaDefinicion}});
    if (!colFilas) {
        Avisar(strDeLaPagina() + QStringLiteral(" no tiene campos asociados."));
        return false;
    }
    booAgregarCampos(*colFilas, booExterna());
    if (booExterna())
        DesplazarCamposAnexo();
    return true;
}

bool clsListaImpresion::booCargarCamposVersionAnterior(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaCampos)
{
    const CollectionPtr colGuia = ZRG_BAS::colConsultaDAO(
        p_Dtb,
        QStringLiteral("SELECT PY FROM [") + p_strTablaCampos +
            QStringLiteral("] WHERE CONTADORPARTIDA = :contador AND ID_DOCUMENTO = :documento"
                           " AND ID_PAGINA = :pagina AND TABLA = 'S'"),
        {{QStringLiteral("contador"), lngContador},
         {QStringLiteral("documento"), strID_Documento},
         {QStringLiteral("pagina"), strID_Pagina}});
    if (!colGuia) {
        Avisar(strDeLaPagina() + QStringLiteral(": No se pudo recuperar el campo guía."));
        return false;
    }
    if (colGuia->count() != 1) {
        Avisar(strDeLaPagina() + QStringLiteral(": Hay varios campos tipo tabla con el mismo contador: ") +
               QString::number(lngContador));
        return false;
    }
    const std::int32_t lngPyGuia = lngNumero(*colGuia->item(1).as<Collection>(), "PY");
    const CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(
        p_Dtb,
        QStringLiteral("SELECT * FROM [") + p_strTablaCampos +
            QStringLiteral("] WHERE ID_DOCUMENTO = :documento AND ID_PAGINA = :pagina AND PY = :py"
                           " AND TABLA = 'S' ORDER BY PX, rowid"),
        {{QStringLiteral("documento"), strID_Documento},
         {QStringLiteral("pagina"), strID_Pagina},
         {QStringLiteral("py"), lngPyGuia}});
    if (!colFilas) {
        Avisar(QStringLiteral("No se pudo recuperar los campos de la tabla '") + strID_Lista +
               QStringLiteral("' de la página '") + strID_PaginaDefinicion + QStringLiteral("'."));
        return false;
    }
    booAgregarCampos(*colFilas, false);
    return true;
}

bool clsListaImpresion::booAgregarCampos(const rt::Collection& p_colFilas, bool p_booSoloDetalle)
{
    for (const rt::Variant& fila : p_colFilas) {
        const CollectionPtr colFila = fila.as<Collection>();
        if (p_booSoloDetalle && strTexto(*colFila, "LST_TIPO") != DETALLE)
            continue;
        auto campo = std::make_shared<clsCampoImpresion>();
        if (campo->booAsignarPropiedades(colFila, false))
            m_colCampos->add(campo);
    }
    return true;
}

void clsListaImpresion::DesplazarCamposAnexo()
{
    if (m_colCampos->count() == 0)
        return;
    const auto primero = m_colCampos->item(1).as<clsCampoImpresion>();
    const std::int32_t lngDx = lngAdi_Px - primero->lngPx;
    const std::int32_t lngDy = lngAdi_Py - primero->lngPy;
    for (const rt::Variant& item : *m_colCampos) {
        const auto campo = item.as<clsCampoImpresion>();
        campo->lngPx += lngDx;
        campo->lngPy += lngDy;
    }
}

bool clsListaImpresion::booComprobarParametros(const rt::CollectionPtr& p_colDatos) const
{
    try {
        if (!p_colDatos)
            return false;
        const QString strDeLista = QStringLiteral("para imprimir la Lista '") + strID_Lista +
                                   QStringLiteral("' de la página '") + strID_Pagina + QStringLiteral("'.");
        if (strSublista_Tipo != DETALLE) {
            bool booCorrecto = true;
            for (const QString& miembro : {DATOS, TOTALES}) {
                if (!colMiembro(*p_colDatos, miembro)) {
                    Avisar(QStringLiteral("No se pasó la colección '") + miembro + QStringLiteral("' ") + strDeLista);
                    booCorrecto = false;
                }
            }
            return booCorrecto;
        }
        for (int n = 1; n <= p_colDatos->count(); ++n) {
            const CollectionPtr colSublista = p_colDatos->item(n).as<Collection>();
            bool booCorrecto = true;
            for (const QString& miembro : {DATOS, TOTALES}) {
                if (!colSublista || !colMiembro(*colSublista, miembro)) {
                    Avisar(QStringLiteral("No se pasó la colección '") + miembro + QStringLiteral("' en la sublista '") +
                           QString::number(n) + u'\'' + strDeLista);
                    booCorrecto = false;
                }
            }
            if (!booCorrecto)
                return false;
        }
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

bool clsListaImpresion::booImprimir(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDatos,
                                    bool p_booRecuperarDatosPorContador)
{
    if (!booComprobarParametros(p_colDatos))
        return false;
    bool booError = false;
    rt::trap(QStringLiteral("booImprimir"), false, [&] {
        const bool booDetalle = strSublista_Tipo == DETALLE;
        if (strSublista_Tipo == SIMPLE) {
            const int intElementos = colMiembro(*p_colDatos, DATOS)->count();
            if (intElementos > lngCapacidad())
                Avisar(QStringLiteral("Página: ") + strID_Pagina + rt::vbCrLf + QStringLiteral("Lista: ") + strID_Lista +
                       rt::vbCrLf + QStringLiteral("Tamaño (núm.elementos): ") + QString::number(lngCapacidad()) +
                       rt::vbCrLf + QStringLiteral("Elementos solicitados para imprimir: ") +
                       QString::number(intElementos) + rt::vbCrLf + QStringLiteral("Aviso: ") +
                       QStringLiteral("Solo se imprimirán los ") + QString::number(lngCapacidad()) +
                       QStringLiteral(" primeros elementos."));
        }
        for (std::int32_t s = 0; s <= lngSublista_Numero; ++s) {
            CollectionPtr colSublista = p_colDatos;
            if (booDetalle) {
                if (p_colDatos->count() < s + 1)
                    break;
                colSublista = p_colDatos->item(s + 1).as<Collection>();
            }
            const CollectionPtr colElementos = colMiembro(*colSublista, DATOS);
            const CollectionPtr colTotales = colMiembro(*colSublista, TOTALES);
            bool booImpreso = false;
            for (std::int32_t n = 1; n <= lngLineas; ++n) {
                const std::int64_t indice = booDetalle ? n : static_cast<std::int64_t>(s) * lngLineas + n;
                if (colElementos->count() < indice)
                    break;
                booImpreso = true;
                const CollectionPtr colElemento = colElementos->item(static_cast<int>(indice)).as<Collection>();
                if (!booImprimirElementoLista(p_objPi, colElemento, s, n, p_booRecuperarDatosPorContador, DETALLE))
                    booError = true;
            }
            if (booImpreso &&
                !booImprimirElementoLista(p_objPi, colTotales, s, 0, p_booRecuperarDatosPorContador, TOTAL))
                booError = true;
        }
        return true;
    }, rt::vbInformation, &booError);
    return !booError;
}

bool clsListaImpresion::booImprimirElementoLista(ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDatos,
                                                 std::int32_t p_lngSubLista, std::int32_t p_lngNumElemento,
                                                 bool p_booRecuperarDatosPorContador, const QString& p_strTipoElemento)
{
    const QString strContexto = QStringLiteral("Documento: ") + strID_Documento + rt::vbCrLf +
                                QStringLiteral("Página: ") + strID_Pagina + rt::vbCrLf + QStringLiteral("Lista: ") +
                                strID_Lista + rt::vbCrLf + QStringLiteral("Fila/Columna: ") +
                                QString::number(p_lngNumElemento);
    const auto fallo = [&](const QString& p_strTexto) {
        Avisar(p_strTexto + rt::vbCrLf + strContexto);
        return false;
    };
    if (!p_colDatos)
        return fallo(QStringLiteral("La colección de datos de impresión es nula."));
    if (!m_colCampos)
        return fallo(QStringLiteral("La colección de campos de la lista es nula."));
    if (m_colCampos->count() == 0)
        return fallo(QStringLiteral("La colección de campos de la lista está vacía."));
    const QString titulo = QStringLiteral("booImprimirElementoLista");
    for (int i = 1; i <= m_colCampos->count(); ++i) {
        const auto campo = m_colCampos->item(i).as<clsCampoImpresion>();
        if (campo->strLST_Tipo != p_strTipoElemento)
            continue;
        QString strValor;
        if (p_booRecuperarDatosPorContador) {
            const QString strContador = QString::number(campo->lngContador);
            bool booNoEncontrado = false;
            strValor = rt::trap(titulo, QString(), [&] {
                return rt::CStr(p_colDatos->item(QStringLiteral("K_") + strContador));
            }, rt::vbInformation, &booNoEncontrado);
            if (booNoEncontrado) {
                Avisar(QStringLiteral("No se encontró el valor impresión de ...") + rt::vbCrLf + strContexto +
                       rt::vbCrLf + QStringLiteral("Contador: ") + strContador);
                return false;
            }
        } else if (i <= p_colDatos->count()) {
            strValor = rt::CStr(p_colDatos->item(i));
        }
        campo->ImprimirCampoListaImpresion(p_objPi, *this, p_lngSubLista, p_lngNumElemento, strValor, false, nullptr);
    }
    return true;
}
