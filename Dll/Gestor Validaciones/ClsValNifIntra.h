#pragma once
#include <QString>

// Checks the form of an intra-community VAT number of another member state of the
// European Union: the number, without its country prefix, must have a length allowed
// for its country and, for the countries whose numbers are all digits, be all digits.
// No control digit is computed. Spain is not one of the countries accepted.
class ClsValNifIntra {
public:
    ClsValNifIntra() = default;

    // True when the trimmed number fits the row of the trimmed country code.
    bool booValidarNifIntracomunitario() const;
    void setStrCodPais(const QString& p_strCodPais) { m_strCodPais = p_strCodPais; }
    const QString& strCodPais() const { return m_strCodPais; }
    void setStrNifIntraComunitario(const QString& p_strNif) { m_strNifIntraComunitario = p_strNif; }
    const QString& strNifIntraComunitario() const { return m_strNifIntraComunitario; }

private:
    QString m_strCodPais = QStringLiteral("DK");
    QString m_strNifIntraComunitario;
};
