#pragma once
#include "IRecuperadorDatos.h"
#include "clsSGBD.h"
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <optional>

// The storage interface over one open database: connecting, action statements, rows
// into collections, code lists, stored parameter queries and the design check.
class clsInterfazAlmacDAO36 : public IRecuperadorDatos {
public:
    clsInterfazAlmacDAO36() = default;
    ~clsInterfazAlmacDAO36() override;
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database. Connecting again to the same file keeps this object, so that
    // whoever holds it works on the new connection.
    const dao::DatabasePtr& Dtb() const { return m_Dtb; }
    void setDtb(dao::DatabasePtr p_Dtb) { m_Dtb = std::move(p_Dtb); }

    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    bool booClaveDuplicada() const;
    bool booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    // Reads a code list and adds it to `p_Listas` under the upper-cased, trimmed name.
    bool booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo, bool p_booCodigoNumerico,
                         const QString& p_strCampoDesCas, const QString& p_strCampoDesEus,
                         const QString& p_strCampoOrden, const QString& p_strTabla, const rt::CollectionPtr& p_Listas,
                         bool p_booKeyOrden = false);
    bool booRecuperarDatosSQL(const QString& p_strSQL, const rt::CollectionPtr& p_Datos,
                              bool p_booIndexar = false) override;
    bool booObtenerDatosQuery(const QString& p_strNombreQuery, const rt::CollectionPtr& p_colParametrosQuery,
                              const rt::CollectionPtr& p_colResultado);
    // `p_Opciones` holds {"CAMPO", "TIPO", "VALOR"} items joined into the WHERE with " AND ".
    bool booRecuperarDatos(const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                           const rt::CollectionPtr& p_Opciones, const rt::CollectionPtr& p_CamposOrdenacion,
                           const rt::CollectionPtr& p_Datos) override;
    void CerrarBD();
    bool booValidarDiseñoBaseDatos(const rt::CollectionPtr& p_Diseño);
    // Row collection of the statement (keyed by upper-cased field names, untrimmed).
    bool booCargarColeccion(const rt::CollectionPtr& p_Col, const QString& p_strSQL, std::int32_t p_lngMaximo);

private:
    bool booCrearLista(const rt::CollectionPtr& p_Lista, const rt::CollectionPtr& p_Definicion,
                       bool p_booCodigoNumerico, bool p_booKeyOrden);
    // The WHERE text of the options ("" for none); nothing when an option cannot be used.
    std::optional<QString> strConstruirWhere(const rt::CollectionPtr& p_Opciones);

    clsSGBD m_SGBD;
    dao::DatabasePtr m_Dtb;
    dao::DatabasePtr m_DtbCerrada;  // the last one closed, taken up again by a connection to its file
};
