#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class IDeclaranteImportacion;
class clsInterfazAlmacDAO36;

// Brings declarants into the user database from another database: the previous year's
// user database of this program ("ANTERIOR", whole tables copied), or the database of
// the sibling form-190 ("190") or VAT ("IVA") program, from which the user ticks the
// declarants to take in. The source is looked for where its program is installed, as
// ZRA.INI of the Windows folder records it, and otherwise browsed for.
class ClsImportador {
public:
    ClsImportador();

    QString strTipo = QStringLiteral("ANTERIOR");
    QString strCodigoPrograma;
    QString strNombreBaseDatosAnterior;
    QString strBaseDestino;
    QString strConsultaRecuperacion;
    rt::CollectionPtr colConexionImportacion;
    std::shared_ptr<IDeclaranteImportacion> objDeclarante;
    QString strIdioma = QStringLiteral("C");

    // Where the installation records put the source database; "" when its program is
    // not recorded.
    QString strFicheroMdbAnterior() const;
    // Finds the source, then copies the previous year's declarants ("ANTERIOR") or reads
    // the chosen ones into p_Datos, one job data each. True when no step failed, also
    // when nothing was found, chosen or copied.
    bool booRecuperarDeclarantes(const rt::CollectionPtr& p_Datos);
    // Stores each job data of p_Datos as a new declarant, then fixes the provinces.
    bool booCargadeTablas(const rt::CollectionPtr& p_Datos);
    // Rewrites five province descriptions of the user database, once a source was found.
    bool booUpdateProvincias();
    // The rows of the source left out because the declarant entry would refuse them (a NIF
    // or a name empty or not text); the message that counts them, for the closing box.
    std::int32_t lngFilasOmitidas() const { return m_lngFilasOmitidas; }
    QString strMensajeFilasOmitidas() const;

private:
    QString strTipoNormalizado() const;
    QString strBuscarOrigen() const;
    bool booCopiarTablasAnteriores();
    void AvisarFilasOmitidas(const QString& p_strTitulo) const;
    bool booLeerElegidos(const std::shared_ptr<clsInterfazAlmacDAO36>& p_Origen, const rt::CollectionPtr& p_Datos);

    QString strBaseOrigen;
    std::int32_t m_lngFilasOmitidas = 0;
};
