#pragma once
#include <QString>

// The external-wrappers library's own string function.
namespace ZRG_STR {

// True when every character is a digit 0 to 9 (an empty text too); texts of more than
// 32767 characters are an error.
bool booTodoDigitos(const QString& strTexto);

}  // namespace ZRG_STR
