#pragma once
#include "IDialogoGuardar.h"

#include <QString>
#include <utility>

// The save dialog of tests and benchmarks: accepted at once, always on the same archive.
class DialogoGuardarFijo : public IDialogoGuardar {
public:
    explicit DialogoGuardarFijo(QString archivo) : m_archivo(std::move(archivo)) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString&) override {}
    void setStrArchivoDefecto(const QString&) override {}
    void Mostrar() override {}
    bool booAceptar() const override { return true; }
    QString strArchivoEscogido() const override { return m_archivo; }

private:
    QString m_archivo;
};
