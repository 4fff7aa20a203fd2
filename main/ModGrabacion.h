#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <initializer_list>
#include <utility>

// What the declarant and return classes share to store their records in the user
// database through the program-wide SQL builder and storage interface.
class clsGesVal110;
class clsListaErrores;
class clsgestorObjetos;

namespace ModGrabacion {

enum class Sentencia { Insert, Update, Delete };

// The program-wide object manager; error 91 when there is none.
const clsgestorObjetos& objetos();
// Empties the record and fills it with every property of the object at its default.
void CrearRegistro(const QString& p_strObjeto, const rt::CollectionPtr& p_Datos);
// Runs form rules in the language into a fresh error list; when they fail, the first
// error is shown in a box titled "Orvanda" and its property written to `p_strProp`.
bool booValidarReglas(
    const std::function<bool(clsGesVal110&, const std::shared_ptr<clsListaErrores>&)>& p_Reglas,
    QString& p_strProp, const QString& p_strIdioma);
// The collection a value holds; error 424 when it holds none.
rt::CollectionPtr coleccion(const rt::Variant& p_Valor);
// The record that a job data holds under the object's name.
rt::CollectionPtr registro(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto);
// A job data that holds each record under its object name.
rt::CollectionPtr colDatos(std::initializer_list<std::pair<const char*, rt::CollectionPtr>> p_Registros);
// Appends to `p_colSQL` the statements of that kind of the connection over `p_Datos`.
bool booGenerar(Sentencia p_Sentencia, const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                const rt::CollectionPtr& p_colSQL);
// Runs statement `p_lngPosicion` of the list on the user database (the storage's
// box as the two flags say).
bool booEjecutar(const rt::CollectionPtr& p_colSQL, int p_lngPosicion, bool p_booMensajeError,
                 bool p_booMensajeSiDuplicado);
// The open user database; error 91 when there is none.
dao::DatabasePtr dtbEscritura();
// Whether table DECLARANTES of the user database has a row with the NIF (bound as a value).
bool booExisteDeclarante(const QString& p_strNif);
// Rows that the last statement run on the user database changed.
std::int32_t lngFilasAfectadas();
// The message of the program's message table in an information box titled "Orvanda".
void MostrarMensaje(const QString& p_strGrupo, std::int32_t p_lngCodigo, const QString& p_strIdioma);

}  // namespace ModGrabacion
