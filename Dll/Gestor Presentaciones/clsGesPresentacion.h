#pragma once
#include "IGrabarDatosBanco.h"
#include "IPresentacion.h"
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;
class clsArbolErrores;
class clsGesMSG;
class F_AVANCE;
class F_AVISOFORMAPAGO;
class F_CAMBIARFP;
class F_IMPRESORA;
class F_SELECCION;
namespace KQ07_Filing {
class frmProgreso;
}

// The filing manager: lists the returns of the user database on the selection screen,
// with the columns, filters and sort order of its configuration tables, hands the
// returns picked to the caller's filing bridge, and shows the dialogs of a print or
// filing job for that bridge. Created by std::make_shared (its columns and combos refer
// back to it).
//
// A list row (an item of colDeclaraciones) is a collection of texts keyed by the field
// names of the list query in upper case, Null as "", amounts of "IMPORTE" columns in
// their screen form, in the order of the query.
class clsGesPresentacion : public rt::Object, public std::enable_shared_from_this<clsGesPresentacion> {
public:
    clsGesPresentacion();
    ~clsGesPresentacion() override;

    // Prefix of the three configuration tables and of the personal INI sections.
    QString strNombre = QStringLiteral("PRESENTACION");
    QString strIdioma = QStringLiteral("C");  // "C" Spanish, "E" Basque
    QString strCaption;                        // caption of the selection screen
    QString strBD;                             // path of the user database
    dao::DatabasePtr dtbW;                     // the user database while configured
    QString strConsulta;                       // table or query the list shows
    bool booExclusivo = false;
    QString strFicConfiguracion;               // INI file of the personal list settings
    std::shared_ptr<IPresentacion> objPresentacion;
    bool booHabilitarFormaPago = false;
    bool booHabilitarInternet = true;
    std::shared_ptr<IGrabarDatosBanco> objGrabDatosBanco;
    QString strModelo;
    rt::CollectionPtr colCampos = rt::Collection::create();         // clsCampoConsulta by strNombre
    rt::CollectionPtr colCombos = rt::Collection::create();         // clsComboConsulta by strNombre
    rt::CollectionPtr colDeclaraciones = rt::Collection::create();  // list rows, unkeyed
    rt::CollectionPtr colOrden = rt::Collection::create();          // sort columns, first key first
    std::shared_ptr<F_IMPRESORA> frmImpresora;
    std::shared_ptr<F_AVANCE> frmAvance;
    std::shared_ptr<F_SELECCION> frmSeleccion;
    std::shared_ptr<F_AVISOFORMAPAGO> frmAvisoCartaPago;
    std::shared_ptr<F_CAMBIARFP> frmCambiarFP;
    std::shared_ptr<KQ07_Filing::frmProgreso> frmProgreso;
    std::shared_ptr<clsGesMSG> objGestorMensajes;
    std::shared_ptr<clsArbolErrores> objArbolErrores;

    void Cerrar();
    bool booCargarConfiguracion(const QString& p_strBDL);
    QString strSQL_SELECT();
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();
    bool booCargarDeclaraciones();
    // Shows the selection screen modeless and waits, letting events run, until it closes.
    bool booMostrarPantallaSeleccion();
    QString strListaOrdenacion() const;
    bool booComprobarCampoComun(const QString& p_strCampo, const rt::CollectionPtr& p_colDeclaraciones);
    void MostrarFormularioAvance();
    void MostrarFormularioImpresion();
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    void MostrarFormularioCambiarFP();
    void MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    void MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje);
    // Starts the print program with its arguments (no shell) and waits until it ends,
    // processing the program's events meanwhile; False when it cannot be started or ends
    // by a crash. The exit code goes to p_lngCodigoSalida when given.
    bool booLlamarModuloImpresion(const QString& p_strPrograma, const QStringList& p_colArgumentos,
                                  std::int32_t* p_lngCodigoSalida = nullptr);
    // Shows the text file (the print program's errors file) in a new viewer, modally.
    void booMostrarFichero(const QString& p_strFichero);
    rt::Variant booActivarFormularioSeleccion();
    QString strNombreFicheroInternet(std::int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                     std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                     const QString& p_strNif, const QString& p_strModelo, const QString& p_strRuta);
    void ActivarFormularioSeleccion();
    bool booMostrarConexionZerbinet();
    void MostrarFormularioProgreso();
    // The list is printed by the selection screen; this one does nothing.
    void ImprimirLista();

private:
    template <class Clase>
    bool booCargarDefiniciones(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla, const QString& p_strTitulo,
                               const rt::CollectionPtr& p_colDestino);
    bool booCargarCampos(const dao::DatabasePtr& p_Dtb);
    bool booCargarCombos(const dao::DatabasePtr& p_Dtb);
    void CargarOrdenacionInicial();
    QString strListaCampos(const rt::CollectionPtr& p_colCampos, bool& p_booFallo) const;
    QString strClausulaWhere(bool& p_booFallo) const;
    // The text of a code in the manager's language; "" once the manager is closed.
    QString strTexto(const QString& p_strCodigo) const;

    // The on-line service window's texts, read with the configuration.
    QString m_strZerbinetPregunta;
    QString m_strZerbinetCheck;
    QString m_strZerbinetAviso;
    // The personal settings are saved only by a manager that read them, so that a
    // failed load never overwrites the user's sort order and filters.
    bool m_booConfiguracionPersonalLeida = false;
};
