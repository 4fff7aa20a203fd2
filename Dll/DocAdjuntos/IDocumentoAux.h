#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The members of a document object (requirement answer, rectification letter, appeal)
// that the environment's long-text and stored-document services and the persons dialog
// call on whichever of the three documents they are handed.
class IDocumentoAux {
public:
    virtual ~IDocumentoAux() = default;

    virtual bool booNuevo(const rt::CollectionPtr& p_Datos) = 0;
    virtual bool booBAS_MEM(const rt::CollectionPtr& p_Datos) = 0;
    virtual bool booMEM_BAS(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma,
                            const QString& p_strConexion, bool p_booAlta, bool p_booPersona) = 0;
    virtual bool booValidar(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma, QString& p_strCampo,
                            const QString& p_strForm) = 0;
    virtual bool booPrimeraVez() const = 0;
    virtual void setBooPrimeraVez(bool p_booPrimeraVez) = 0;
    virtual std::int32_t lngSecuencia() const = 0;
    virtual void setLngSecuencia(std::int32_t p_lngSecuencia) = 0;
};
