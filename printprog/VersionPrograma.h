#pragma once
#include <QString>

// The print program's version numbers, from the application's version ("major.minor.revision",
// set by the program at start-up; 1.0.0 when unset). A revision above 0 marks a test build.
namespace VersionPrograma {

int intMayor();
int intMenor();
int intRevision();
// "V.1.0", "V.1.0.3" in a test build.
QString strVersionPuntos();

}  // namespace VersionPrograma
