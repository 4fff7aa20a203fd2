#pragma once
#include "rtCollection.h"
#include "rtVariant.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
class IConsultasConexion;
namespace forms {
class FlexGrid;
}
class IRecuperadorDatos;
class clsGestorPantallas;
class clsgestorObjetos;

// Binds a flexible grid to a named SQL connection: loads the item records that satisfy the
// conditions, in the given order, shows one per grid row under a header of the item's
// property descriptions (the item's screen interface gives the cells), reselects a row by
// key values, enables the window's dependent controls while there are rows, and prints
// the grid as a fixed-pitch text listing.
class clsControladorGrid {
public:
    using GestorObjetos = std::shared_ptr<const clsgestorObjetos>;

    // The records of the last load, in the order of the query's result.
    rt::CollectionPtr Datos = rt::Collection::create();
    QString strIdioma = QStringLiteral("C");

    void ValoresSeleccion_ADD(const rt::Variant& p_varValor);
    void ValoresSeleccion_RESET();
    void AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion);
    void Inicializar(const std::shared_ptr<clsGestorPantallas>& p_GestorPantallas,
                     const std::shared_ptr<IConsultasConexion>& p_GestorConexionesSQL,
                     const std::shared_ptr<IRecuperadorDatos>& p_GestorAlmacenamiento,
                     const GestorObjetos& p_GestorObjetos, QWidget* p_Form, const QString& p_strConexion,
                     const QString& p_strItem, const QString& p_strIdioma, forms::FlexGrid* p_Grid);
    std::int32_t lngFilas() const;
    std::int32_t lngFilaSeleccionada() const;
    void AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                              const rt::Variant& p_varValor, const QString& p_strCampo = QString());
    void RemoveCondicionConsulta(const QString& p_strCampoItem);
    void AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex);
    void AddCampoSeleccion(std::int16_t p_intNumero);
    rt::Variant CargarGrid(const rt::CollectionPtr& p_CamposOrden, bool p_booFilaTopRow = false);
    rt::Variant CargarFlexGrid(forms::FlexGrid& p_Grid, const rt::CollectionPtr& p_Datos,
                               const GestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                               const QString& p_strIdioma);
    rt::Variant ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, forms::FlexGrid& p_Grid,
                                 const rt::CollectionPtr& p_Datos, const GestorObjetos& p_GestorObjetos,
                                 const QString& p_strObjeto, const QString& p_strIdioma,
                                 const rt::CollectionPtr& p_colTotales, bool p_booHorizontal,
                                 std::int32_t p_lngTama = 7);
    void SeleccionarFilaGrid(forms::FlexGrid& p_Grid, std::int32_t p_lngNum);

    // The lines of the listing, each with its bold flag, as ImprimirFlexGrid prints them.
    struct LineaListado {
        bool booNegrita;
        QString strTexto;
    };
    std::vector<LineaListado> LineasListado(const QString& p_strTitulo, const QString& p_strTitulo2,
                                            const forms::FlexGrid& p_Grid, const rt::CollectionPtr& p_Datos,
                                            const GestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                            const QString& p_strIdioma, const rt::CollectionPtr& p_colTotales);

private:
    void AplicarColumnas();
    void HabilitarControlesDependientes(bool p_booHabilitar);
    std::int32_t lngBuscarFilaSeleccion(const rt::Collection& p_Valores) const;
    bool CargarLista(const rt::CollectionPtr& p_Lista, const rt::CollectionPtr& p_CamposOrden);
    rt::CollectionPtr JobData(const rt::CollectionPtr& p_Registro) const;

    rt::CollectionPtr colColumnas = rt::Collection::create();
    rt::CollectionPtr colCondiciones = rt::Collection::create();
    rt::CollectionPtr colControlesDependientes = rt::Collection::create();
    rt::CollectionPtr colCamposSeleccion = rt::Collection::create();
    rt::CollectionPtr colValoresSeleccion = rt::Collection::create();
    std::shared_ptr<clsGestorPantallas> objGestorPantallas;
    std::shared_ptr<IConsultasConexion> objGestorConexionesSQL;
    std::shared_ptr<IRecuperadorDatos> objGestorAlmacenamiento;
    GestorObjetos objGestorObjetos;
    QPointer<QWidget> frmFormulario;
    QPointer<forms::FlexGrid> grdGrid;
    QString strConexion;
    QString strItem;
};
