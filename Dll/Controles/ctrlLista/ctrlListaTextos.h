#pragma once
#include <QString>

// The list control's string table: texts 101 to 122 in Spanish, the same number plus 100
// in Basque. Another number gives an empty text.
namespace ctrlListaTextos {

QString LoadResString(int numero);

}  // namespace ctrlListaTextos
