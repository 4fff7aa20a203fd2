#pragma once
#include "VentanaDocumento.h"

// The window of a rectification letter: its header, the contributor and a representative, the
// allegations and the documentation supplied.
class F_RECTIF : public VentanaDocumento {
    Q_OBJECT
public:
    explicit F_RECTIF(QWidget* p_Padre = nullptr);

protected:
    bool booMostrarSeccion(const QString& p_strDialogo) override;
};
