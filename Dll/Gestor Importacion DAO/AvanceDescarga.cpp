/*
 * Sets the texts, range and automatic advance before showing the window, so it appears fully
 * configured; the caller owns the window and must unload it afterwards.
 */
#include "AvanceDescarga.h"

#include "F_AVANCE.h"

namespace AvanceDescarga {

void Mostrar(F_AVANCE& p_frmAvance, const QString& p_strTitulo, const QString& p_strCancelar)
{
    p_frmAvance.strTitulo(p_strTitulo);
    p_frmAvance.strCancelar(p_strCancelar);
    p_frmAvance.booHabilitarCancelar = false;
    p_frmAvance.lngMinimo = 1;
    p_frmAvance.lngMaximo = 100;
    p_frmAvance.lngIncremento = 1;
    p_frmAvance.booAutoIncremento = true;
    p_frmAvance.booAutoReverse = true;
    p_frmAvance.Show();
}

}  // namespace AvanceDescarga
