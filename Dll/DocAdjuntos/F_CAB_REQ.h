#pragma once
#include "F_CABECERA.h"
#include "clsRequerimiento.h"

// The header of the answer to a requirement: organ, requirement number, concept,
// exercise and period of "CONTESTACION", stored through "CABECERA_REQUERIMIENTO".
class F_CAB_REQ : public F_CABECERA {
    Q_OBJECT
public:
    explicit F_CAB_REQ(QWidget* p_Padre = nullptr);

    void Inicializar(clsRequerimiento& p_objRequerimiento, const QString& p_strIdioma, const QString& p_strModelo,
                     bool p_booAlta)
    {
        F_CABECERA::Inicializar(p_objRequerimiento, p_strIdioma, p_strModelo, p_booAlta);
    }

private:
    clsRequerimiento m_objPropio;
};
