#pragma once
#include <QFile>
#include <QString>

// A text file of the filing-file builder, opened for appending: every line goes to its
// end in Windows-1252, followed by CR LF unless asked otherwise. Opening, writing and
// closing show their errors in their own boxes; `booError` then tells the builder that
// the file is incomplete.
class clsFicheroXML {
public:
    clsFicheroXML() = default;
    clsFicheroXML(const clsFicheroXML&) = delete;
    clsFicheroXML& operator=(const clsFicheroXML&) = delete;
    ~clsFicheroXML();

    void AbrirFichero(const QString& p_strRuta);
    void EscribirLinea(const QString& p_strTexto, bool p_booSaltoLinea = true);
    void CerrarFichero();
    bool booError() const { return m_booError; }

private:
    QFile m_fichero;
    bool m_booError = false;
};
