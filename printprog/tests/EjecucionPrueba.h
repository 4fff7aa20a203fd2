#pragma once
// The fixture of the run tests: a parameter file and a data file in a temporary folder,
// the program database delivered with the build, and the errors file read back through
// its layout.
#include "ProgresoPrueba.h"
#include "daoDatabase.h"
#include "rtMsgBox.h"

#include <QLockFile>
#include <QStringList>
#include <ostream>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

// One record of the errors file, its fields trimmed.
struct RegistroError {
    int correlativo = 0;
    QString referencia;
    QString codigo;
    QString tipo;
    QString descripcion;
};

// The lines of the worked return of the data design; without R05 when asked.
QStringList DeclaracionEjemplo(bool conR05 = true);
// The same declaration with another reference in its R04 record.
QStringList DeclaracionConReferencia(const QString& referencia);

class EjecucionPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the data file from the lines with the line end between them (and after the
    // last, when asked), in cp1252 or in the OEM code page.
    void EscribirDatos(const QStringList& lineas, const QByteArray& fin = "\r\n", bool finalConFin = true,
                       bool oem = false);
    void EscribirDatosBrutos(const QByteArray& bytes);
    // Writes the parameter file; extra lines go to section Parametros.
    void EscribirParametros(const QStringList& extra = {});
    // Runs the whole program on the parameter file; the exit status.
    int Ejecutar();
    // Runs the built program as a process on the parameter file, offscreen; its exit
    // status (-1 when it did not end in time) and what it wrote to standard error. The
    // program leaves files beside itself (the barcode payload), so from its first run to
    // the end of the test no other test runs the same built program.
    int EjecutarPrograma(QString* salida = nullptr);
    std::vector<RegistroError> LeerErrores(const QString& fichero = {}) const;
    QStringList Codigos() const;

    QTemporaryDir dir;
    QString datos, errores, parametros, programa;
    dao::DatabasePtr base;
    std::shared_ptr<ProgresoPrueba> progreso = std::make_shared<ProgresoPrueba>();
    rt::ScopedMsgBoxRecorder cajas;
    bool resultado = false;

private:
    std::unique_ptr<QLockFile> m_Programa;
};
