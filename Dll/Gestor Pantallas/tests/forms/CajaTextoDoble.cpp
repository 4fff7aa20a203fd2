/*
 * Builds the double, setting the object name and index property only when given.
 */
#include "CajaTextoDoble.h"

#include "Control.h"

CajaTextoDoble::CajaTextoDoble(QWidget* p_Padre, const char* p_strNombre, int p_intIndice) : QLineEdit(p_Padre)
{
    if (p_strNombre)
        setObjectName(QLatin1String(p_strNombre));
    if (p_intIndice >= 0)
        setProperty(forms::IndexProperty, p_intIndice);
}
