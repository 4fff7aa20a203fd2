/*
 * Carries the steps that saving a record shares: it empties and recreates records, runs validation
 * rules, generates the INSERT, UPDATE or DELETE text and executes it on the write database. The
 * functions keep no state of their own and work through the shared managers in RALVO_MAIN, which
 * must be set beforehand; a manager they check and find missing raises ObjectNotSet. Records
 * travel as collections keyed by object name, which colDatos builds and registro reads.
 */
#include "ModGrabacion.h"

#include "RALVO_MAIN.h"
#include "clsGesVal110.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "daoQueryDef.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"

namespace ModGrabacion {

const clsgestorObjetos& objetos()
{
    if (!RALVO_MAIN::gobjGestorObjetos)
        rt::raise(rt::err::ObjectNotSet);
    return *RALVO_MAIN::gobjGestorObjetos;
}

// Empties the caller's collection in place, so every holder of the pointer sees the fresh record.
// Item 1 is removed until the count is zero: three items take three passes.
void CrearRegistro(const QString& p_strObjeto, const rt::CollectionPtr& p_Datos)
{
    if (!p_Datos)
        rt::raise(rt::err::ObjectNotSet);
    while (p_Datos->count() > 0)
        p_Datos->remove(1);
    objetos().booCrearObjeto(p_strObjeto, p_Datos);
}

bool booValidarReglas(
    const std::function<bool(clsGesVal110&, const std::shared_ptr<clsListaErrores>&)>& p_Reglas,
    QString& p_strProp, const QString& p_strIdioma)
{
    if (!RALVO_MAIN::gobjGestorErrores || !RALVO_MAIN::gobjGesVal110)
        rt::raise(rt::err::ObjectNotSet);
    const auto lista = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
    // The validator is shared, so the language must be set before the rules run, and it stays set
    // afterwards.
    RALVO_MAIN::gobjGesVal110->strIdioma = p_strIdioma;
    if (p_Reglas(*RALVO_MAIN::gobjGesVal110, lista))
        return true;
    RALVO_MAIN::MostrarPrimerError(lista, p_strIdioma, QStringLiteral("Orvanda"), p_strProp);
    return false;
}

// A value that holds no collection raises ObjectRequired here, so callers can use the result
// without a null check.
rt::CollectionPtr coleccion(const rt::Variant& p_Valor)
{
    auto col = p_Valor.as<rt::Collection>();
    if (!col)
        rt::raise(rt::err::ObjectRequired);
    return col;
}

rt::CollectionPtr registro(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto)
{
    return coleccion(coleccion(p_Datos)->item(p_strObjeto));
}

rt::CollectionPtr colDatos(std::initializer_list<std::pair<const char*, rt::CollectionPtr>> p_Registros)
{
    auto datos = rt::Collection::create();
    for (const auto& [objeto, registro] : p_Registros)
        datos->add(registro, QString::fromLatin1(objeto));
    return datos;
}

bool booGenerar(Sentencia p_Sentencia, const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                const rt::CollectionPtr& p_colSQL)
{
    const auto& conexiones = RALVO_MAIN::gobjGestorConexSQL;
    if (!conexiones)
        rt::raise(rt::err::ObjectNotSet);
    // Each case returns, so the false below is reached only by a value outside the three.
    switch (p_Sentencia) {
    case Sentencia::Insert:
        return conexiones->booGenerarINSERT(p_strConexion, p_Datos, RALVO_MAIN::gobjGestorObjetos, p_colSQL);
    case Sentencia::Update:
        return conexiones->booGenerarUPDATE(p_strConexion, p_Datos, RALVO_MAIN::gobjGestorObjetos, p_colSQL);
    case Sentencia::Delete:
        return conexiones->booGenerarDELETE(p_strConexion, p_Datos, RALVO_MAIN::gobjGestorObjetos, p_colSQL);
    }
    return false;
}

dao::DatabasePtr dtbEscritura()
{
    if (!RALVO_MAIN::gobjBDEscritura || !RALVO_MAIN::gobjBDEscritura->Dtb())
        rt::raise(rt::err::ObjectNotSet);
    return RALVO_MAIN::gobjBDEscritura->Dtb();
}

bool booEjecutar(const rt::CollectionPtr& p_colSQL, int p_lngPosicion, bool p_booMensajeError,
                 bool p_booMensajeSiDuplicado)
{
    // Called only for its check: it raises before the pointer is dereferenced below.
    dtbEscritura();
    return RALVO_MAIN::gobjBDEscritura->booEjecutarSQL(rt::CStr(p_colSQL->item(p_lngPosicion)), p_booMensajeError,
                                                       p_booMensajeSiDuplicado);
}

// The NIF is bound as a parameter, so a quote in it cannot alter the statement.
bool booExisteDeclarante(const QString& p_strNif)
{
    auto consulta = dtbEscritura()->createQueryDef(QStringLiteral("SELECT NIF FROM DECLARANTES WHERE NIF = :nif"));
    consulta->setParameter(QStringLiteral("nif"), p_strNif);
    return !consulta->openRecordset()->eof();
}

// Read it straight after booEjecutar, before another statement on the same database replaces the
// count.
std::int32_t lngFilasAfectadas() { return dtbEscritura()->recordsAffected(); }

void MostrarMensaje(const QString& p_strGrupo, std::int32_t p_lngCodigo, const QString& p_strIdioma)
{
    rt::MsgBox(RALVO_MAIN::strObtenerMensaje(p_strGrupo, p_lngCodigo, p_strIdioma), rt::vbInformation,
               QStringLiteral("Orvanda"));
}

}  // namespace ModGrabacion
