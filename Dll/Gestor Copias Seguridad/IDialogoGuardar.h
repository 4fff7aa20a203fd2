#pragma once
#include <QString>

// The save dialog as the backup manager uses it: set the members, show it modally,
// then read whether the user accepted and the chosen archive path.
class IDialogoGuardar {
public:
    virtual ~IDialogoGuardar() = default;
    virtual void setStrIdioma(const QString& p_strIdioma) = 0;
    virtual void setStrPathDefecto(const QString& p_strPathDefecto) = 0;
    virtual void setStrArchivoDefecto(const QString& p_strArchivoDefecto) = 0;
    virtual void Mostrar() = 0;
    virtual bool booAceptar() const = 0;
    virtual QString strArchivoEscogido() const = 0;
};
