#pragma once
#include <QString>

class F_AVANCE;

// The progress window the wizard shows while it releases its data: a bar from 1 to 100
// advancing by itself and starting over when full, its cancel button disabled.
namespace AvanceDescarga {

void Mostrar(F_AVANCE& p_frmAvance, const QString& p_strTitulo, const QString& p_strCancelar);

}  // namespace AvanceDescarga
