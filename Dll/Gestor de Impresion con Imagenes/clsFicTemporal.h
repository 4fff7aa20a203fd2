#pragma once
#include <QString>

// Temporary files with unique names in the temporary folder. Holds no state.
class clsFicTemporal {
public:
    // The temporary folder with its trailing separator, case kept.
    QString strGetTempPath() const;
    // Creates a new empty file in the temporary folder whose name begins with "ZRA"
    // and returns its full path; "" when none could be created. The file stays until
    // its user deletes it.
    QString strCrear() const;
    // The same in the folder given.
    QString strCrear(const QString& strCarpeta) const;
};
