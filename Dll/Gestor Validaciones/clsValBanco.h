#pragma once
#include <QString>

// Checks the two control digits of a Spanish bank account code (CCC): bank code (4),
// branch code (4), control digits (2) and account number (10). A part that reads as
// a number is kept as that whole number with zeros in front up to its width; any
// other text is kept as given. Setting a part tests nothing; no message is shown.
class clsValBanco {
public:
    clsValBanco() = default;

    void setStrEntidad(const QString& p_strEntidad);
    void setStrSucursal(const QString& p_strSucursal);
    void setStrDC(const QString& p_strDC);
    void setStrCuenta(const QString& p_strCuenta);
    const QString& strEntidad() const { return m_strEntidad; }
    const QString& strSucursal() const { return m_strSucursal; }
    const QString& strDC() const { return m_strDC; }
    const QString& strCuenta() const { return m_strCuenta; }
    // True when the stored control digits are those the other three parts call for;
    // always False for a bank code or account number that reads as 0.
    bool booValidar() const;

private:
    QString m_strEntidad = QStringLiteral("0000");
    QString m_strSucursal = QStringLiteral("0000");
    QString m_strDC = QStringLiteral("00");
    QString m_strCuenta = QStringLiteral("0000000000");
};
