#pragma once
#include "rtCollection.h"

#include <QString>

// What a host may call on the import wizard's window, which it receives before the
// import: its message boxes, titled with the window's caption, and the test of whether
// a field of a layout gets a visible column in the preview grids.
class IVentanaImportacion {
public:
    virtual ~IVentanaImportacion() = default;

    // The answer code of the button pressed; 0 on any failure.
    virtual int lngMsgBox(const QString& p_strCaption, int p_lngParametros, const QString& p_strTitulo) = 0;
    // Yes (6) or No (7); 0 on any failure.
    virtual int MensajeSiNo(const QString& p_strMensaje) = 0;
    // p_colCampo: one field description list of the record layout processor.
    virtual bool booCampoMostrable(const rt::CollectionPtr& p_colCampo) = 0;
};
