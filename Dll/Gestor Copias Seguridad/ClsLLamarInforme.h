#pragma once
#include "IInformeCopia.h"
#include "rtCollection.h"

// Opens the contents report of a backup with the members set here and waits until the
// user closes it; the answer is then in booAceptar.
class ClsLLamarInforme : public IInformeCopia {
public:
    ClsLLamarInforme();

    // The report every new backup manager shows.
    static void Registrar();

    // Registers a query name under itself; a name already registered is refused.
    bool booAgregarConsultas(const QString& p_strNombreConsultas) override;
    void MostrarFormularioInforme() override;

private:
    rt::CollectionPtr m_colConsultas;
};
