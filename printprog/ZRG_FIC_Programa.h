#pragma once
#include <QString>

// The print program's addition to the general file functions.
namespace ZRG_FIC {

// The folder that holds the path's last part: "/opt/prog/TARMEX" and "/opt/prog/TARMEX/"
// give "/opt/prog"; a path with no separator but its first character gives "". Splits
// at "/" and at "\".
QString strCarpetaPadre(const QString& p_strRuta);

}  // namespace ZRG_FIC
