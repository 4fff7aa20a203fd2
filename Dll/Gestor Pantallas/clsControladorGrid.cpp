#include "clsControladorGrid.h"

#include "FlexGrid.h"
#include "FormControls.h"
#include "FuncConversionYColecciones.h"
#include "IConsultasConexion.h"
#include "IRecuperadorDatos.h"
#include "Printer.h"
#include "ZRG_IMP.h"
#include "ZRG_STR.h"
#include "clsDefinicionObjeto.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
const QString TituloCarga = QStringLiteral("Cargar Grid");

template <class F>
void Ignorar(F&& p_Paso)
{
    try {
        p_Paso();
    } catch (const rt::Error&) {
    } catch (const std::exception&) {
    }
}

rt::CollectionPtr Elemento(std::initializer_list<std::pair<const char*, rt::Variant>> p_valores)
{
    auto elemento = rt::Collection::create();
    for (const auto& [clave, valor] : p_valores)
        elemento->add(valor, QString::fromUtf8(clave));
    return elemento;
}

template <class T>
T& Requerido(const std::shared_ptr<T>& p_Objeto)
{
    if (!p_Objeto)
        rt::raise(rt::err::ObjectNotSet);
    return *p_Objeto;
}

// The listing's alignment of a grid column alignment code.
int AlineacionListado(std::int32_t p_lngCodigo)
{
    if (p_lngCodigo >= 3 && p_lngCodigo <= 5)
        return ZRG_STR::ALINEAR_CENTRO;
    if (p_lngCodigo >= 6 && p_lngCodigo <= 8)
        return ZRG_STR::ALINEAR_DERECHA;
    return ZRG_STR::ALINEAR_IZQUIERDA;
}

// Shows the hourglass while the listing prints, then the default pointer and the
// application's title again, however the listing ends.
class EstadoListado {
public:
    EstadoListado() : m_strTitulo(rt::applicationTitle()) { rt::setMousePointer(rt::vbHourglass); }
    ~EstadoListado()
    {
        rt::setMousePointer(rt::vbDefault);
        rt::setApplicationTitle(m_strTitulo);
    }
    EstadoListado(const EstadoListado&) = delete;
    EstadoListado& operator=(const EstadoListado&) = delete;

private:
    QString m_strTitulo;
};
}  // namespace

void clsControladorGrid::ValoresSeleccion_ADD(const rt::Variant& p_varValor)
{
    Ignorar([&] { colValoresSeleccion->add(p_varValor); });
}

void clsControladorGrid::ValoresSeleccion_RESET() { colValoresSeleccion->clear(); }

void clsControladorGrid::AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion)
{
    Ignorar([&] {
        colColumnas->add(Elemento({{"COLUMNA", p_lngColumna}, {"ANCHO", p_lngAncho}, {"ALINEACION", p_lngAlineacion}}));
    });
}

void clsControladorGrid::Inicializar(const std::shared_ptr<clsGestorPantallas>& p_GestorPantallas,
                                     const std::shared_ptr<IConsultasConexion>& p_GestorConexionesSQL,
                                     const std::shared_ptr<IRecuperadorDatos>& p_GestorAlmacenamiento,
                                     const GestorObjetos& p_GestorObjetos, QWidget* p_Form,
                                     const QString& p_strConexion, const QString& p_strItem,
                                     const QString& p_strIdioma, forms::FlexGrid* p_Grid)
{
    rt::trapStep(QStringLiteral("Inicialización del Grid ..."), [&] {
        objGestorPantallas = p_GestorPantallas;
        objGestorConexionesSQL = p_GestorConexionesSQL;
        objGestorAlmacenamiento = p_GestorAlmacenamiento;
        objGestorObjetos = p_GestorObjetos;
        frmFormulario = p_Form;
        grdGrid = p_Grid;
        strConexion = p_strConexion;
        strItem = p_strItem;
        strIdioma = p_strIdioma;
        for (const rt::Variant& elemento : *colCondiciones) {
            const auto condicion = elemento.as<rt::Collection>();
            if (!condicion->contains(QStringLiteral("CAMPO")))
                condicion->add(Requerido(objGestorConexionesSQL)
                                   .strNombreCampoBas(strConexion, strItem,
                                                      rt::CStr(condicion->item(QStringLiteral("PROPIEDAD")))),
                               QStringLiteral("CAMPO"));
        }
        AplicarColumnas();
    });
}

void clsControladorGrid::AplicarColumnas()
{
    for (const rt::Variant& elemento : *colColumnas) {
        rt::trapStep(QStringLiteral("Columnas del grid"), [&] {
            const auto& columna = *elemento.as<rt::Collection>();
            if (!grdGrid)
                rt::raise(rt::err::ObjectNotSet);
            const std::int32_t indice = columna.item(QStringLiteral("COLUMNA")).longValue() - 1;
            grdGrid->setColWidth(indice, columna.item(QStringLiteral("ANCHO")).longValue());
            grdGrid->setColAlignment(indice, columna.item(QStringLiteral("ALINEACION")).longValue());
        });
    }
}

std::int32_t clsControladorGrid::lngFilas() const { return Datos ? Datos->count() : 0; }

std::int32_t clsControladorGrid::lngFilaSeleccionada() const
{
    std::int32_t fila = 0;
    Ignorar([&] {
        if (grdGrid)
            fila = grdGrid->rowSel();
    });
    return fila;
}

void clsControladorGrid::AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                                              const rt::Variant& p_varValor, const QString& p_strCampo)
{
    Ignorar([&] {
        auto condicion = Elemento({{"PROPIEDAD", p_strCampoItem}, {"OPERADOR", p_strOperando}, {"VALOR", p_varValor}});
        if (!p_strCampo.isEmpty())
            condicion->add(p_strCampo, QStringLiteral("CAMPO"));
        colCondiciones->add(condicion);
    });
}

void clsControladorGrid::RemoveCondicionConsulta(const QString& p_strCampoItem)
{
    Ignorar([&] {
        for (int i = 1; i <= colCondiciones->count(); ++i) {
            const auto condicion = colCondiciones->item(i).as<rt::Collection>();
            if (rt::CStr(condicion->item(QStringLiteral("PROPIEDAD"))) == p_strCampoItem) {
                colCondiciones->remove(i);
                return;
            }
        }
    });
}

void clsControladorGrid::AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex)
{
    Ignorar([&] { colControlesDependientes->add(Elemento({{"NOMBRE", p_strNombre}, {"INDEX", p_intIndex}})); });
}

void clsControladorGrid::AddCampoSeleccion(std::int16_t p_intNumero)
{
    Ignorar([&] { colCamposSeleccion->add(p_intNumero); });
}

rt::CollectionPtr clsControladorGrid::JobData(const rt::CollectionPtr& p_Registro) const
{
    auto datos = rt::Collection::create();
    datos->add(p_Registro, strItem);
    return datos;
}

rt::Variant clsControladorGrid::CargarGrid(const rt::CollectionPtr& p_CamposOrden, bool p_booFilaTopRow)
{
    rt::trapStep(TituloCarga, [&] {
        Datos = rt::Collection::create();
        CargarLista(Datos, p_CamposOrden);
        if (!grdGrid)
            rt::raise(rt::err::ObjectNotSet);
        CargarFlexGrid(*grdGrid, Datos, objGestorObjetos, strItem, strIdioma);
        if (Datos->count() == 0) {
            HabilitarControlesDependientes(false);
            return;
        }
        const std::int32_t fila = lngBuscarFilaSeleccion(*colValoresSeleccion);
        if (fila > 0) {
            SeleccionarFilaGrid(*grdGrid, fila);
            if (p_booFilaTopRow)
                Ignorar([&] {
                    if (!grdGrid->rowIsVisible(fila))
                        grdGrid->setTopRow(fila);
                });
        }
        HabilitarControlesDependientes(true);
    });
    return {};
}

void clsControladorGrid::HabilitarControlesDependientes(bool p_booHabilitar)
{
    for (const rt::Variant& elemento : *colControlesDependientes) {
        Ignorar([&] {
            const auto& control = *elemento.as<rt::Collection>();
            forms::findControl(frmFormulario, rt::CStr(control.item(QStringLiteral("NOMBRE"))),
                               control.item(QStringLiteral("INDEX")).integerValue())
                .setEnabled(p_booHabilitar);
        });
    }
}

std::int32_t clsControladorGrid::lngBuscarFilaSeleccion(const rt::Collection& p_Valores) const
{
    if (colCamposSeleccion->count() == 0 || p_Valores.count() != colCamposSeleccion->count())
        return -1;
    for (int r = 1; r <= Datos->count(); ++r) {
        // A pair that cannot be compared (a position the record lacks) does not match.
        bool coincide = false;
        Ignorar([&] {
            const auto& registro = *Datos->item(r).as<rt::Collection>();
            bool iguales = true;
            for (int j = 1; j <= colCamposSeleccion->count() && iguales; ++j) {
                const rt::Variant& valor = registro.item(colCamposSeleccion->item(j).integerValue());
                const rt::Variant& buscado = p_Valores.item(j);
                iguales = valor.type() == rt::VarType::String || buscado.type() == rt::VarType::String
                              ? valor == buscado
                              : rt::CDbl(valor) == rt::CDbl(buscado);
            }
            coincide = iguales;
        });
        if (coincide)
            return r;
    }
    return -1;
}

bool clsControladorGrid::CargarLista(const rt::CollectionPtr& p_Lista, const rt::CollectionPtr& p_CamposOrden)
{
    return rt::trap(QStringLiteral("Carga de una lista"), false, [&] {
        p_Lista->clear();
        const clsgestorObjetos& objetos = Requerido(objGestorObjetos);
        auto consulta = rt::Collection::create();
        objetos.booCrearObjeto(strItem, consulta);
        for (const rt::Variant& elemento : *colCondiciones) {
            const auto& condicion = *elemento.as<rt::Collection>();
            objetos.AsignarValor(strItem, rt::CStr(condicion.item(QStringLiteral("PROPIEDAD"))),
                                 condicion.item(QStringLiteral("VALOR")), consulta);
        }
        QString sql;
        if (!Requerido(objGestorConexionesSQL)
                 .booGenerarCONSULTA(strConexion, JobData(consulta), p_CamposOrden, colCondiciones, objGestorObjetos,
                                     sql))
            return false;
        auto filas = rt::Collection::create();
        if (!Requerido(objGestorAlmacenamiento).booRecuperarDatosSQL(sql, filas))
            return false;
        bool fallo = false;
        while (filas->count() > 0) {
            rt::trap(QStringLiteral("Carga de una lista"), false, [&] {
                auto registro = rt::Collection::create();
                objetos.booCrearObjeto(strItem, registro);
                objGestorConexionesSQL->booBAS_MEM(strConexion, filas->item(1).as<rt::Collection>(),
                                                   JobData(registro), objGestorObjetos);
                p_Lista->add(registro);
                return true;
            }, rt::vbInformation, &fallo);
            filas->remove(1);
            QCoreApplication::processEvents();
        }
        return !fallo;
    });
}

rt::Variant clsControladorGrid::CargarFlexGrid(forms::FlexGrid& p_Grid, const rt::CollectionPtr& p_Datos,
                                               const GestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                               const QString& p_strIdioma)
{
    // Each step on its own: a failing one is reported and the next still runs.
    auto paso = [](auto&& p_Paso) { rt::trapStep(TituloCarga, p_Paso); };
    paso([&] {
        while (p_Grid.rows() > p_Grid.fixedRows() + 1)
            p_Grid.removeItem(1);
    });
    auto propiedades = rt::Collection::create();
    paso([&] { Requerido(p_GestorObjetos).ObtenerListaPropiedades(p_strObjeto, propiedades); });
    std::shared_ptr<clsInterfazPantalla> interfaz;
    paso([&] { interfaz = Requerido(objGestorPantallas).Interfaces->item(strItem).as<clsInterfazPantalla>(); });
    const int registros = p_Datos ? p_Datos->count() : 0;
    for (int i = 1; i <= registros; ++i) {
        paso([&] {
            const QString linea = Requerido(interfaz).strMEM_GRID(
                JobData(p_Datos->item(i).as<rt::Collection>()), p_GestorObjetos, objGestorPantallas.get(),
                p_strIdioma);
            p_Grid.addItem(linea, i);
        });
        QCoreApplication::processEvents();
    }
    paso([&] {
        const auto definicion = Requerido(p_GestorObjetos).Objetos->item(p_strObjeto).as<clsDefinicionObjeto>();
        for (int c = 1; c <= propiedades->count(); ++c)
            p_Grid.setTextMatrix(0, c - 1, Requerido(definicion).strDescripcion(rt::CStr(propiedades->item(c)),
                                                                             p_strIdioma));
    });
    paso([&] {
        if (p_Grid.rows() > p_Grid.fixedRows() + 1)
            p_Grid.removeItem(p_Grid.rows() - 1);
    });
    if (registros == 0)
        paso([&] {
            for (int c = 0; c < p_Grid.cols(); ++c)
                p_Grid.setTextMatrix(1, c, QString());
        });
    SeleccionarFilaGrid(p_Grid, 1);
    return {};
}

void clsControladorGrid::SeleccionarFilaGrid(forms::FlexGrid& p_Grid, std::int32_t p_lngNum)
{
    Ignorar([&] {
        const std::int32_t fila = p_lngNum + p_Grid.fixedRows() - 1;
        p_Grid.setCol(0);
        p_Grid.setRow(fila);
        p_Grid.setColSel(p_Grid.cols() - 1);
        p_Grid.setRowSel(fila);
    });
}

std::vector<clsControladorGrid::LineaListado> clsControladorGrid::LineasListado(
    const QString& p_strTitulo, const QString& p_strTitulo2, const forms::FlexGrid& p_Grid, const rt::CollectionPtr& p_Datos,
    const GestorObjetos& p_GestorObjetos, const QString& p_strObjeto, const QString& p_strIdioma,
    const rt::CollectionPtr& p_colTotales)
{
    const clsgestorObjetos& objetos = Requerido(p_GestorObjetos);
    auto propiedades = rt::Collection::create();
    objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    const int n = propiedades->count();
    std::vector<int> anchos(n);
    std::vector<rt::Currency> totales(n);
    std::vector<bool> conTotal(n, false);
    QStringList cabecera;
    const auto definicion = objetos.Objetos->item(p_strObjeto).as<clsDefinicionObjeto>();
    for (int c = 0; c < n; ++c) {
        const QString propiedad = rt::CStr(propiedades->item(c + 1));
        anchos[c] = objetos.lngNumero(p_strObjeto, propiedad);
        cabecera << Requerido(definicion).strDescripcion(propiedad, p_strIdioma);
        if (p_colTotales)
            for (const rt::Variant& total : *p_colTotales)
                conTotal[c] = conTotal[c] || rt::UCase(rt::Trim(rt::CStr(total))) == rt::UCase(rt::Trim(propiedad));
    }

    const auto interfaz = Requerido(objGestorPantallas).Interfaces->item(strItem).as<clsInterfazPantalla>();
    std::vector<QStringList> filas;
    const int registros = p_Datos ? p_Datos->count() : 0;
    for (int k = 1; k <= registros; ++k) {
        auto textos = rt::Collection::create();
        Requerido(interfaz).MEM_LIST(JobData(p_Datos->item(k).as<rt::Collection>()), p_GestorObjetos,
                                     objGestorPantallas.get(), p_strIdioma, textos);
        QStringList fila;
        for (int c = 0; c < n; ++c) {
            const QString texto = c < textos->count() ? rt::CStr(textos->item(c + 1)) : QString();
            fila << texto;
            anchos[c] = std::max<int>(anchos[c], texto.length());
            if (conTotal[c])
                totales[c] += FuncConversionYColecciones::curCurrencyPAN_MEM(texto, 2);
        }
        filas.push_back(fila);
    }
    const bool imprimirTotales = registros > 0 && p_colTotales && p_colTotales->count() > 0;
    QStringList textosTotales;
    for (int c = 0; c < n; ++c) {
        textosTotales << FuncConversionYColecciones::strCurrencyMEM_PAN(totales[c], true, 2, false);
        // A total is never cut: its column is wide enough for it.
        if (imprimirTotales)
            anchos[c] = std::max<int>(anchos[c], textosTotales[c].length());
    }

    auto columnas = [&](const QStringList& p_textos, bool p_booTotales) {
        QString linea;
        for (int c = 0; c < n; ++c) {
            if (p_Grid.colWidth(c) <= 0)
                continue;
            const int alineacion = p_booTotales ? ZRG_STR::ALINEAR_DERECHA : AlineacionListado(p_Grid.colAlignment(c));
            linea += QLatin1Char(' ') + ZRG_STR::strJustificar(p_textos.value(c), ZRG_STR::TIPO_TEXTO, alineacion,
                                                               anchos[c]);
        }
        return linea;
    };
    const QString textoCabecera = columnas(cabecera, false);
    const QString regla(textoCabecera.length() + 10, QLatin1Char('-'));
    const QString margen(5, QLatin1Char(' '));
    auto titulo = [&](const QString& p_strTexto) {
        return ZRG_STR::strJustificar(rt::UCase(rt::Trim(p_strTexto)), ZRG_STR::TIPO_TEXTO, ZRG_STR::ALINEAR_CENTRO,
                                      regla.length());
    };

    std::vector<LineaListado> lineas{{true, regla}};
    if (!p_strTitulo.isEmpty()) {
        lineas.push_back({true, QString()});
        lineas.push_back({true, titulo(p_strTitulo)});
        if (!p_strTitulo2.isEmpty()) {
            lineas.push_back({true, QString()});
            lineas.push_back({true, titulo(p_strTitulo2)});
        }
        lineas.push_back({true, QString()});
    }
    lineas.push_back({true, margen + textoCabecera});
    lineas.push_back({true, regla});
    lineas.push_back({true, QString()});
    for (int k = 0; k < registros; ++k)
        lineas.push_back({false, ZRG_STR::strJustificar(QString::number(k + 1), ZRG_STR::TIPO_TEXTO,
                                                        ZRG_STR::ALINEAR_DERECHA, 4) +
                                     QLatin1Char('.') + columnas(filas[k], false)});
    if (imprimirTotales) {
        lineas.push_back({true, QString()});
        lineas.push_back({true, regla});
        lineas.push_back({true, margen + columnas(textosTotales, true)});
        lineas.push_back({true, regla});
    }
    return lineas;
}

rt::Variant clsControladorGrid::ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                                 forms::FlexGrid& p_Grid, const rt::CollectionPtr& p_Datos,
                                                 const GestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                                 const QString& p_strIdioma, const rt::CollectionPtr& p_colTotales,
                                                 bool p_booHorizontal, std::int32_t p_lngTama)
{
    const EstadoListado estado;
    rt::trapStep(TituloCarga, [&] {
        if (!rt::Trim(p_strTitulo).isEmpty())
            rt::setApplicationTitle(p_strTitulo);
        else if (!rt::Trim(p_strTitulo2).isEmpty())
            rt::setApplicationTitle(p_strTitulo2);
        printer::currentPrinter().setOrientation(p_booHorizontal ? printer::Landscape : printer::Portrait);
        for (const LineaListado& linea : LineasListado(p_strTitulo, p_strTitulo2, p_Grid, p_Datos, p_GestorObjetos,
                                                       p_strObjeto, p_strIdioma, p_colTotales))
            ZRG_IMP::ImprimirCadena(linea.booNegrita, linea.strTexto, p_lngTama);
        printer::currentPrinter().endDoc();
    });
    return {};
}
