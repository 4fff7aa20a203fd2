#pragma once
class QComboBox;

// A window's list of printers: the installed printers by device name, in the system's
// order, with the current printer's entry selected.
namespace ListaImpresoras {

enum class Comparacion {
    Exacta,      // the names exactly as they are
    SinFormato,  // trimmed and without regard to case
};

// Fills the list; no entry is selected when none names the current printer (or no
// printer is installed).
void Llenar(QComboBox* p_cboImpresoras, Comparacion p_Comparacion);

}  // namespace ListaImpresoras
