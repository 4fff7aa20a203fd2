#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsGestorConexSQL;
class clsGestorErrores;
class clsGestorMensajes;
class clsGestorPantallas;
class clsGestorRed;
class clsGesVal110;
class clsInterfazAlmacDAO36;
class clsListaErrores;
class clsProcesadorFicheros;
class clsgestorObjetos;

// The main program's entry point, its program-wide objects and the routines that its
// windows and classes share. Every window of the program borrows these objects; the
// start-up creates one of each and the release routine drops them all, except the
// network interface, whose end of life comes when the program ends.
namespace RALVO_MAIN {

inline std::shared_ptr<clsGestorPantallas> gobjGestorPantallas;
inline std::shared_ptr<clsgestorObjetos> gobjGestorObjetos;
inline std::shared_ptr<clsGestorConexSQL> gobjGestorConexSQL;
inline std::shared_ptr<clsInterfazAlmacDAO36> gobjBDLectura;
inline std::shared_ptr<clsInterfazAlmacDAO36> gobjBDEscritura;
inline rt::CollectionPtr gcolListas;
inline std::shared_ptr<clsGesVal110> gobjGesVal110;
inline std::shared_ptr<clsGestorErrores> gobjGestorErrores;
inline std::shared_ptr<clsGestorMensajes> gobjGestorMensajes;
inline std::shared_ptr<clsProcesadorFicheros> gobjProcesadorFicheros;
inline std::shared_ptr<clsGestorRed> gobjGestorRed;
inline QString gstrCarpetaTrabajo;
inline QString gstrFicheroINI;

// The start-up: installation, automatic backup, network interface, databases and
// managers, then the main window. On failure one box, the objects released, no window.
void Main();
void LiberarObjetosGlobales();
bool booCargarListas();
bool booCompletarInstalacion();
// The network interface's end of life: this copy's locks, connection and user slot.
void FinalizarGestorRed();

QString strObtenerMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);
bool booExisteDeclaracion(const QString& p_strNif, std::int32_t p_intEjercicio, const QString& p_strPeriodo,
                          std::int32_t p_lngContador, bool p_booMismoContador);
QString strFormatearCodigoPostal(const QString& p_strCodigoPostal);
void MostrarPrimerError(const std::shared_ptr<clsListaErrores>& p_objListaErrores, const QString& p_strIdioma,
                        const QString& p_strTitulo, QString& p_strCampo);
bool booObtenerColeccion(const std::shared_ptr<clsListaErrores>& p_objListaErrores, const QString& p_strIdioma,
                         const rt::CollectionPtr& p_colResultado);
std::int32_t intBuscarClaveError(const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                 const QString& p_strObjeto, const QString& p_strCampo, std::int32_t p_lngCodigo);
// Reads the record that the key values in the job data name (records keyed by object
// name) into it; False without a message when there is no such record.
bool booRecuperarDatosConexion(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                               const std::shared_ptr<clsGestorConexSQL>& p_GestorConexSQL,
                               const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                               const std::shared_ptr<clsInterfazAlmacDAO36>& p_Almacen = nullptr);

}  // namespace RALVO_MAIN
