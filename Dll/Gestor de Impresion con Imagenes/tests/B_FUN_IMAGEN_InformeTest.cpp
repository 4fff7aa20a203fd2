/*
 * Checks how report lines are collected and then saved. Before each test the fixture points the
 * program folder variable at a temporary folder and switches the log on; it undoes both
 * afterwards, because the variable and the log switch outlive a single test object. Lines gather
 * in a collection that the first addition creates. Saving writes them to an encoded .LOG file,
 * which the fixture decodes again so that a test can compare plain text.
 */
#include "B_FUN_IMAGEN_Informe.h"
#include "CarpetaWindowsPrueba.h"
#include "SpecialFolders.h"
#include "clsB64.h"
#include "rtCodePage.h"
#include "rtConvert.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InformeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv(win::ProgramDirVariable, QFile::encodeName(carpeta.path()));
        B_FUN_IMAGEN::EstablecerLogActivo(true);
    }
    void TearDown() override
    {
        B_FUN_IMAGEN::EstablecerLogActivo(false);
        qunsetenv(win::ProgramDirVariable);
    }
    // Decodes the .LOG into a .TXT beside it, with the codec first put in its Norvel mode, and
    // reads the bytes as CP1252.
    QString leerInforme(const QString& nombre)
    {
        clsB64 codec;
        codec.booInicializarModoNorvel();
        const QString claro = carpeta.filePath(nombre + ".TXT");
        EXPECT_TRUE(codec.booDecodificarFichero(carpeta.filePath(nombre + ".LOG"), claro));
        QFile f(claro);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return rt::fromCp1252(f.readAll());
    }
    CarpetaWindowsPrueba windows;
    QTemporaryDir carpeta;
};

TEST_F(InformeTest, LinesCarryTagOriginAndTheRunTimeMark)
{
    rt::CollectionPtr informe;
    B_FUN_IMAGEN::AgregarErrorInforme("Error al cargar", "booCargar", informe, true);
    ASSERT_TRUE(informe);
    // The tag comes out trimmed and in capitals: " inf " gives [INF].
    B_FUN_IMAGEN::AgregarLineaInforme("conectado", " inf ", "FTP", informe);
    auto textos = rt::Collection::create();
    textos->add(QStringLiteral("uno"));
    textos->add(QStringLiteral("dos"));
    B_FUN_IMAGEN::AgregarColeccionErroresInforme("Validar", textos, informe);
    // A null collection adds nothing, so the count stays at 4: one error, one information line and
    // the two texts.
    B_FUN_IMAGEN::AgregarColeccionErroresInforme("Validar", nullptr, informe);
    ASSERT_EQ(informe->count(), 4);
    EXPECT_EQ(rt::CStr(informe->item(1)), "[ERR]:[booCargar]:[EJEC]:Error al cargar");
    EXPECT_EQ(rt::CStr(informe->item(2)), "[INF]:[FTP]:conectado");
    EXPECT_EQ(rt::CStr(informe->item(4)), "[ERR]:[Validar]:dos");

    // With the log off, a null collection stays null and a filled one keeps its 4 lines.
    B_FUN_IMAGEN::EstablecerLogActivo(false);
    rt::CollectionPtr ninguno;
    B_FUN_IMAGEN::AgregarInfoInforme("nada", "X", ninguno);
    B_FUN_IMAGEN::AgregarInfoInforme("nada", "X", informe);
    EXPECT_EQ(ninguno, nullptr);
    EXPECT_EQ(informe->count(), 4);
}

TEST_F(InformeTest, ReportFileReadsBackThroughTheLibraryAlphabet)
{
    rt::CollectionPtr informe;
    B_FUN_IMAGEN::AgregarInfoInforme("Paquete cargado: ñ", "booCargar", informe);
    B_FUN_IMAGEN::AgregarErrorInforme("sin fichero", "FTP", informe, false);
    B_FUN_IMAGEN::GrabarInforme(informe, "ZRA-LOAD");
    EXPECT_EQ(leerInforme("ZRA-LOAD"), "[INF]:[booCargar]:Paquete cargado: ñ\r\n[ERR]:[FTP]:sin fichero\r\n");

    // A second report of the same name replaces the first; an empty one is an empty text.
    B_FUN_IMAGEN::GrabarInforme(nullptr, "ZRA-LOAD");
    EXPECT_EQ(leerInforme("ZRA-LOAD"), "");
    EXPECT_FALSE(B_FUN_IMAGEN::booModoDesarrollo());
}

}  // namespace
