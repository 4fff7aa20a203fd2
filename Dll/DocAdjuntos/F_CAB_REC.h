#pragma once
#include "F_CABECERA.h"
#include "clsRectificacion.h"

// The header of the rectification letter: organ, concept, exercise and period of
// "RECTIFICACION", stored through "CABECERA_RECTIFICACION"; the stored values are shown
// only when the whole letter loaded.
class F_CAB_REC : public F_CABECERA {
    Q_OBJECT
public:
    explicit F_CAB_REC(QWidget* p_Padre = nullptr);

    void Inicializar(clsRectificacion& p_objRectificacion, const QString& p_strIdioma, const QString& p_strModelo,
                     bool p_booAlta)
    {
        F_CABECERA::Inicializar(p_objRectificacion, p_strIdioma, p_strModelo, p_booAlta);
    }

private:
    clsRectificacion m_objPropio;
};
