#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class F_IMPORTAR;
class IAppImportacion;
class clsArbolErrores;
class clsGesMSG;

// The import wizard's entry point and shared state: the host sets its properties,
// initialises it from the database of the wizard's definitions (its message table and
// its entities), adds the import formats and any code lists, hands itself over as
// objAppImportacion and shows the window, which reads everything through this object.
class clsGesImportacion : public rt::Object, public std::enable_shared_from_this<clsGesImportacion> {
public:
    clsGesImportacion();
    ~clsGesImportacion() override;

    QString strIdioma = QStringLiteral("C");  // set before booInicializar
    QString strModelo;
    rt::CollectionPtr colFormatosImportacion = rt::Collection::create();  // clsFtoImportacion by name
    rt::CollectionPtr colEntidades = rt::Collection::create();            // clsEntidad by name
    std::shared_ptr<clsGesMSG> objGestorMensajes;
    QString strNombre = QStringLiteral("IMPORTACION");  // the message table is strNombre + "_MENSAJES"
    QString StrFicheroINI;
    QString StrTablaFormato;                          // kept for the host
    rt::CollectionPtr colListas = rt::Collection::create();  // kept for the host
    std::shared_ptr<clsArbolErrores> objArbolErrores;
    QString strNotaPaso2;
    bool BooHabilitarOpt0 = true;
    bool BooHabilitarButonLErrores = true;
    std::shared_ptr<IAppImportacion> objAppImportacion;

    bool booAgregarListaCOL(const rt::CollectionPtr& p_Lista, const QString& p_strNombre);
    bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre);
    bool booInicializar(const QString& p_strBDL);
    bool booAgregarFormato(const QString& p_strNombre, const QString& p_strBDL, const QString& p_strTablaFormato,
                           const QString& p_strDescripcion, bool p_booEditable,
                           const QString& p_strAvisoFormato = {});
    bool booCargarEntidades(const dao::DatabasePtr& p_Dtb);
    // Shows the wizard and returns when the user has closed it.
    void MostrarVentana();
    QString strParametroIni(const QString& p_strNombre);
    void setStrParametroIni(const QString& p_strNombre, const QString& p_strValor);
    // 1-based position of the entity of that name; 0 when there is none.
    std::int32_t lngNumeroEntidad(const QString& p_strNombre);
    // Asks through the open wizard window; 0 when none is open.
    int PreguntaSiNo(const QString& p_strMensaje);

    // The window while MostrarVentana runs, else nullptr.
    F_IMPORTAR* ventana() const;

private:
    QPointer<F_IMPORTAR> m_frmImportar;
};
