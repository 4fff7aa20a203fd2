#pragma once
#include "VentanaDocumento.h"

// The window of an appeal for reconsideration: the appellant and a representative with the bank
// account, the appealed act, the allegations, the documentation and the suspension request.
class F_RECURSO : public VentanaDocumento {
    Q_OBJECT
public:
    explicit F_RECURSO(QWidget* p_Padre = nullptr);

protected:
    bool booMostrarSeccion(const QString& p_strDialogo) override;
};
