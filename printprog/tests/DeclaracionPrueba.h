#pragma once
// The fixture of the declaration tests: a small print-program object table and message
// table, the services the checks use, and a clean declaration that passes every check.
#include "ClsGestorErrores.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsDeclaracion110.h"
#include "clsGestorParametros.h"
#include "clsgestorObjetos.h"
#include "daoDatabase.h"
#include "rtMsgBox.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// One finding as the checks wrote it.
struct Hallazgo {
    QString codigo;
    QString tipo;
    QString texto;
    bool operator==(const Hallazgo&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Hallazgo& h);

// The texts of the fixture's messages: "Mensaje <code>:" in Spanish, "Mezua <code>:" in Basque.
QString Mensaje(const char* codigo);

class DeclaracionPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    // Loads the object, message and parameter tables of the database.
    void Cargar(const dao::DatabasePtr& base, const QString& tablaObjetos = "QT_OBJETOS");
    // A new job data holding the four records of the clean declaration.
    rt::CollectionPtr NuevaDeclaracion();
    void Asignar(const char* objeto, const char* propiedad, const rt::Variant& valor);
    rt::Variant Valor(const char* objeto, const char* propiedad) const;
    // Runs booValidar on a new declaration object, as the batch program does.
    bool Validar();
    std::vector<Hallazgo> Hallazgos() const;
    std::vector<QString> Codigos() const;
    void Idioma(const char* idioma) { parametros->setStrParametro("IDIOMA", idioma); }
    void Internet(const char* fichero) { parametros->setStrParametro("F_INTERNET", fichero); }

    QTemporaryDir dir;
    dao::DatabasePtr base;
    std::shared_ptr<clsgestorObjetos> objetos;
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> mensajes;
    std::shared_ptr<clsGestorParametros> parametros;
    std::shared_ptr<ClsGestorErrores> errores;
    rt::CollectionPtr declaracion;
    rt::CollectionPtr lista = rt::Collection::create();
    rt::ScopedMsgBoxRecorder cajas;
};
