#pragma once

// A tour of the program's windows for looking at them without a screen: with the
// environment variable KQ_CAPTURAS naming a folder, every window that comes up is saved
// there as a PNG picture named after it; the tour answers the first-run question with
// a local installation, accepts the welcome screen, opens the help-desk screen, switches
// the main window to Basque and back, and closes the program.
namespace Capturas {

void Instalar();

}  // namespace Capturas
