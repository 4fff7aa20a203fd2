#pragma once
#include <cstdint>

class QWidget;

// The window services of B_Utilidades_Comun: Enter acting as Tab in entry windows and
// the program's version in the main window's caption.
namespace B_Utilidades_Comun {

// Called from a form's key preview when the key is Enter (13): moves the focus on to
// the next control, as a Tab press would, and swallows the Enter (the code becomes 0).
void EnviarTecla_Tab(std::int16_t& KeyAscii);

// Appends the program's version (the application version "major.minor.revision") to
// the form's caption: " (v1.0)" for a release, " (Test v1.0.3)" when the revision is
// above 0. Each call appends it again.
void PonerVersionEnTitulo(QWidget* p_Form);

}  // namespace B_Utilidades_Comun
