#pragma once
#include "Control.h"
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>
#include <memory>

class QWidget;
class F_INICIO;
class IRecuperadorDatos;
class clsFormato;
class clsgestorObjetos;

// The screen manager: reads the screen tables once through the storage interface
// (INTERFACES_PAN bindings, DEFINICIONES_PAN captions, INTERFACES_PAN_FORMATOS formats),
// keeps one screen interface and one screen definition per screen, keyed by the screen
// (window) name, and offers per-screen services on the bound controls of a window.
class clsGestorPantallas {
public:
    clsGestorPantallas();

    rt::CollectionPtr Interfaces = rt::Collection::create();
    rt::CollectionPtr Interfaces_Campos;
    rt::CollectionPtr Interfaces_CamposOrdenacion;
    rt::CollectionPtr Interfaces_Tablas;
    rt::CollectionPtr Definiciones = rt::Collection::create();
    rt::CollectionPtr Definiciones_Campos;
    rt::CollectionPtr Definiciones_CamposOrdenacion;
    rt::CollectionPtr Definiciones_Tablas;
    rt::CollectionPtr Formatos = rt::Collection::create();
    rt::CollectionPtr Formatos_Campos;
    rt::CollectionPtr Formatos_CamposOrdenacion;
    rt::CollectionPtr Formatos_Tablas;

    // Formats, then screen interfaces, then screen definitions; True when all three loaded.
    bool booCargarGestorPantallas(const std::shared_ptr<IRecuperadorDatos>& p_InterfazAlmacenamiento);
    // A new splash window, not yet shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form);
    // The modal pick list over a code list; True with the chosen code and description
    // when the user accepted a row, else False with both empty.
    bool booDesplegarListaDescripciones(const rt::CollectionPtr& p_Lista, const QString& p_strIdioma,
                                        QString& p_strCodigo, QString& p_strDescripcion, const QString& p_strTitulo,
                                        std::int32_t p_lngAncho, std::int32_t p_lngAlto, bool p_booOrdenable,
                                        const QString& p_strCaptionOption1, const QString& p_strCaptionOption2);
    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                 const QString& p_strInterfaz);
    void Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                   const QString& p_strInterfaz);
    // Disabled, painted light yellow where the control can be, and out of the tab order.
    void DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strInterfaz);
    void Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                const QString& p_strInterfaz);
    void EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::Variant& p_strValor,
                     QWidget* p_Form, const QString& p_strInterfaz);
    bool booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, forms::Control& p_Control);
    // Gives the window's controls the language, then sets the screen's bound controls up.
    void InicializarInterfaz(QWidget* p_Form, const std::shared_ptr<const clsgestorObjetos>& p_GestorObjetos,
                             const QString& p_strInterfaz, const QString& p_strIdioma);
    // Object and property trimmed and upper-cased, joined by "_".
    QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // True for a blank name or a loaded format.
    bool booExisteFormato(const QString& p_strFormato) const;
    void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const;

    // The colour of a disabled typed text box: red 255, green 255, blue 192.
    static constexpr std::int32_t ColorDeshabilitado = 12648447;

private:
    using Cargador = bool (clsGestorPantallas::*)(const rt::CollectionPtr& p_Fila);

    bool booCargar(IRecuperadorDatos& p_Almacen, const rt::CollectionPtr& p_Destino, const rt::CollectionPtr& p_Campos,
                   const rt::CollectionPtr& p_Tablas, const rt::CollectionPtr& p_Orden, const QString& p_strTitulo,
                   Cargador p_Cargador);
    bool booCargarFormatos(IRecuperadorDatos& p_Almacen);
    bool booCargarInterfaces(IRecuperadorDatos& p_Almacen);
    bool booCargarDefiniciones(IRecuperadorDatos& p_Almacen);
    bool booCargarFormato(const rt::CollectionPtr& p_Fila);
    bool booCargarInterfaz(const rt::CollectionPtr& p_Fila);
    bool booCargarDefinicion(const rt::CollectionPtr& p_Fila);
    bool booAgregarElemento(const rt::CollectionPtr& p_Coleccion, const rt::ObjectPtr& p_Elemento,
                            const QString& p_strKey);
    void AsignarIdiomaControles(QWidget* p_Form, const QString& p_strIdioma);
    // Runs one step on the bound control, ignoring whatever the control itself refuses.
    template <class F>
    void ConControl(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                    const QString& p_strInterfaz, F&& p_Paso);

    rt::CollectionPtr m_Opciones = rt::Collection::create();
};
