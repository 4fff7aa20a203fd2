#pragma once
#include "clsTablaMensajes.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

// The message-table manager: texts by message group, code and language ("E" Basque,
// anything else Spanish) from one table of a database it opens itself, shared and
// read-only. A global and a local group are held in memory; texts of other groups are
// read one at a time and kept in a first-in first-out cache of 500 texts.
// No operation raises: each shows its box and returns False or "".
class clsGestorMensajes : public rt::Object {
public:
    // Names of the message table and its columns; may be changed before booInicializar.
    QString strCampoCas = QStringLiteral("TXT_CAS");
    QString strCampoEus = QStringLiteral("TXT_EUS");
    QString strCampoObjeto = QStringLiteral("OBJETO");
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strTabla = QStringLiteral("MENSAJES");

    ~clsGestorMensajes() override;

    // Opens the database at the path and loads the two groups; the cache is emptied
    // only when everything succeeded.
    bool booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                        const QString& p_strTablaLocal);
    // Replaces the local group by another one ("" is refused; the same group is kept).
    bool booCargarTablaMensajes(const QString& p_strNombre);
    // The text of a message, trimmed: from the global or local group when it is one of
    // them, else from the database through the cache; "" when there is none.
    QString strMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);
    // The text of a message of any group through the cache and the database, trimmed;
    // "" without a box when there is none.
    QString strMensajeInmediato(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);

private:
    static constexpr int TamanoCache = 500;

    bool booConectarServidor(const QString& p_strBaseDatos);
    void CerrarBaseDatos();
    bool booCargarTabla(const QString& p_strNombre, clsTablaMensajes& p_Tabla);
    dao::RecordsetPtr AbrirMensajes(const QString& p_strCondicion) const;
    QString strCondicionGrupo(const QString& p_strObjeto) const;
    static QString strClaveCache(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);
    QString strMensajeCache(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma) const;
    void AgregarMensajeCache(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma,
                             const QString& p_strMensaje);

    dao::DatabasePtr m_Dtb;
    clsTablaMensajes m_TablaGlobal;
    clsTablaMensajes m_TablaLocal;
    rt::CollectionPtr m_colCache = rt::Collection::create();
};
