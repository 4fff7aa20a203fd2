#pragma once
#include <QString>

// The contents report as the restore uses it: the launcher's members, the registered
// queries, then the report shown and waited for, and the user's answer.
class IInformeCopia {
public:
    virtual ~IInformeCopia() = default;

    QString strIdioma = QStringLiteral("C");
    bool booAceptar = false;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    QString strRutaCs;

    virtual bool booAgregarConsultas(const QString& p_strNombreConsultas) = 0;
    virtual void MostrarFormularioInforme() = 0;
};
