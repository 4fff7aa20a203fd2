#pragma once
#include "VentanaDocumento.h"

// The window of an answer to a requirement: its header, the contributor and a representative,
// the allegations and the documentation supplied.
class F_REQUER : public VentanaDocumento {
    Q_OBJECT
public:
    explicit F_REQUER(QWidget* p_Padre = nullptr);

protected:
    bool booMostrarSeccion(const QString& p_strDialogo) override;
};
