#pragma once

// A tour of the program's windows for looking at them without a screen: with the
// environment variable KQ_CAPTURAS naming a folder, every window that comes up is saved
// there as a PNG picture named after it; the tour answers the first-run question with
// a local installation and accepts the welcome screen. It then opens the help-desk
// screen, switches the main window to Basque and back, runs the imports, backup, restore
// and the selection screen, and closes the program. With KQ_CAPTURAS_RECORRIDO set to
// "primeros-pasos" it takes a new user's first steps instead: three declarants typed into
// their form, a return of the last one entered and stored, then printed on "PDF".
namespace Capturas {

void Instalar();

}  // namespace Capturas
