#pragma once
#include <QString>

// The open dialog as the restore uses it: set the members and the filter, show it
// modally, then read whether the user accepted and the chosen file.
class IDialogoElegir {
public:
    virtual ~IDialogoElegir() = default;
    virtual void setStrIdioma(const QString& p_strIdioma) = 0;
    virtual void setStrPathDefecto(const QString& p_strPathDefecto) = 0;
    virtual void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus) = 0;
    virtual void Mostrar() = 0;
    virtual bool booAceptar() const = 0;
    virtual QString strArchivoEscogido() const = 0;
};
