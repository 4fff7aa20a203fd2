/*
 * Runs the preview entry points of a print processor against a fake window installed through
 * F_PREVIEW::setFabrica. The fixture starts a processor on test definitions, takes a file-mode
 * copy of it and prints one page there, so that a file exists to be previewed. A window built by
 * the factory writes what it receives into the fixture's registro, which the test reads once the
 * preview call has returned. The tests cover the values handed to the window, the refusals that
 * open none, and the appending of a second print file.
 */
#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "IF_PREVIEW.h"
#include "RecordingPrinterDirectory.h"
#include "SalidaPrueba.h"
#include "TemporalPrueba.h"
#include "rtMsgBox.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A preview window that notes what it is given and closes after a number of looks.
struct VentanaFalsa : IF_PREVIEW {
    // Lives outside the window, so it can still be read after the window is destroyed. The
    // starting -1 and null differ from what a setter passes, which tells a setter that was never
    // called from one given 0.
    struct Registro {
        QStringList miembros;  // in the order they were set
        QString impresora, referencia, fichero;
        bool noValido = false;
        ClsProcesadorImpresion* pi = nullptr;
        std::int32_t tipo = -1;
        int miradas = 0;
        bool mostrada = false;
    };
    VentanaFalsa(Registro& r, int abierta, bool imprimir) : r(r), abierta(abierta), imprimir(imprimir) {}
    void setStrImpresora(const QString& v) override { r.miembros << "strImpresora"; r.impresora = v; }
    void setStrReferencia(const QString& v) override { r.miembros << "strReferencia"; r.referencia = v; }
    void setBooMostrarEjemplarNoValido(bool v) override { r.miembros << "booMostrarEjemplarNoValido"; r.noValido = v; }
    void setObjPI(ClsProcesadorImpresion* v) override { r.miembros << "objPI"; r.pi = v; }
    void setStrFichero(const QString& v) override { r.miembros << "strFichero"; r.fichero = v; }
    void setLngTipoPreview(std::int32_t v) override { r.miembros << "lngTipoPreview"; r.tipo = v; }
    void Show() override { r.mostrada = true; }
    // Counts although const, because r is a reference to a record that is not const. With abierta
    // = 2 looks 1 and 2 answer true and look 3 answers false, so a complete wait leaves miradas at
    // 3.
    bool booActivo() const override { return ++r.miradas <= abierta; }
    bool booImprimir() const override { return imprimir; }
    Registro& r;
    int abierta;
    bool imprimir;
};

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test body be skipped, so no test runs on a processor that
        // did not start.
        ASSERT_TRUE(pi.booIniciar(defs.dtb, "C", "D1", defs.carpetaWMF(), "KQM11007", 1, 0, 0, "DOCS", "PAGS",
                                  "CAMPOS", "LISTAS", "MENSAJES"));
        copia = pi.objProcesadorImpresion_ModoFichero("A", "ref", true);
        ASSERT_TRUE(copia);
        // Page P1 is printed once with no values; it is the one page the append test later adds
        // to.
        copia->COL_ImprimirAnexo(rt::Collection::create(), "P1");
        copia->FinalizarDocumento();
    }
    void TearDown() override
    {
        // The factory captures the fixture by pointer, so it has to go before the fixture is
        // destroyed.
        F_PREVIEW::setFabrica(nullptr);
        pi.DestruirCarpetasTemporales();
    }
    void fabrica(int abierta, bool imprimir)
    {
        F_PREVIEW::setFabrica([this, abierta, imprimir] {
            ++ventanas;
            return std::make_unique<VentanaFalsa>(registro, abierta, imprimir);
        });
    }
    // Declared first, so TMPDIR is redirected before the other members are built and given back
    // only after they are destroyed.
    TemporalPrueba tmp;
    rt::ScopedMsgBoxRecorder boxes;
    DefinicionesPrueba defs{QStringLiteral("INSERT INTO DOCS VALUES ('D1', 'Uno', 'Bat', '');\n") +
                            filaPagina("D1", "P1", 1)};
    ClsProcesadorImpresion pi;
    std::shared_ptr<ClsProcesadorImpresion> copia;
    VentanaFalsa::Registro registro;
    int ventanas = 0;
};

TEST_F(PreviewTest, TheReturnPreviewWaitsForTheWindowAndTellsWhetherToPrint)
{
    for (const bool imprimir : {true, false}) {
        // Without the reset the second round would add its setter names and looks to those of the
        // first.
        registro = {};
        fabrica(2, imprimir);
        // Starts at the opposite of the expected answer, so the check proves that the call wrote
        // to it.
        bool solicitada = !imprimir;
        copia->Preview_ModoDeclaracion(" ref 7 ", "C", "Laser", solicitada);
        EXPECT_EQ(solicitada, imprimir);
        EXPECT_TRUE(registro.mostrada);
        EXPECT_EQ(registro.miradas, 3);
        EXPECT_EQ(registro.miembros, QStringList({"strImpresora", "strReferencia", "booMostrarEjemplarNoValido", "objPI",
                                                  "strFichero", "lngTipoPreview"}));
        EXPECT_EQ(registro.impresora, "Laser");
        // The reference arrives trimmed and in upper case: " ref 7 " becomes "REF 7".
        EXPECT_EQ(registro.referencia, "REF 7");
        EXPECT_TRUE(registro.noValido);
        EXPECT_EQ(registro.pi, copia.get());
        EXPECT_EQ(registro.fichero, copia->strFicheroDOC());
        EXPECT_EQ(registro.tipo, 2);
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(PreviewTest, TheEntryPointsByKind)
{
    // With 0 the first look already finds the window closed, so the calls return without a wait.
    fabrica(0, true);
    copia->Preview_ModoBorrador("b1", "E", "");
    EXPECT_EQ(registro.tipo, 1);
    EXPECT_TRUE(registro.noValido);
    EXPECT_EQ(registro.referencia, "B1");
    bool solicitada = false;
    copia->Preview_ModoLibre("C", "", solicitada);
    EXPECT_TRUE(solicitada);
    EXPECT_EQ(registro.tipo, 0);
    EXPECT_FALSE(registro.noValido);
    // The record is not reset between the two calls, so the empty text shows that "B1" was
    // overwritten.
    EXPECT_EQ(registro.referencia, "");
}

TEST_F(PreviewTest, NoWindowWithoutAFileOrOutsideFileMode)
{
    fabrica(0, true);
    bool solicitada = true;
    // The starting processor is used here, not its copy: the answer is set to false without a box.
    pi.Preview_ModoLibre("C", "", solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_TRUE(boxes->calls().empty());

    printer::ScopedRecordingPrinters impresoras({"Laser"});
    const auto impresion = pi.objProcesadorImpresion_ModoImpresion("Laser");
    ASSERT_TRUE(impresion);
    impresion->Preview_ModoDeclaracion("", "C", "", solicitada);
    EXPECT_EQ(boxes->prompts(), QStringList{"La función de previsualización solo está disponible en modo FICHERO"});

    boxes->clear();
    // The copy did print its file, so the refusal depends on the file being there at the time of
    // the call.
    ASSERT_TRUE(QFile::remove(copia->strFicheroDOC()));
    copia->Preview_ModoDeclaracion("", "C", "", solicitada);
    EXPECT_EQ(boxes->prompts(), QStringList{"Antes de previsualizar debe realizar la impresión a fichero."});
    // Covers all three calls above, since the counter is never reset.
    EXPECT_EQ(ventanas, 0);
    EXPECT_FALSE(solicitada);
}

TEST_F(PreviewTest, AnotherFileIsAppendedWithoutItsDocRecord)
{
    const auto otra = pi.objProcesadorImpresion_ModoFichero("A", "", true);
    // Two pages here and one in the copy give the three pages expected after the append.
    for (int i = 0; i < 2; ++i)
        otra->COL_ImprimirAnexo(rt::Collection::create(), "P1");
    otra->FinalizarDocumento();
    EXPECT_TRUE(copia->booAgregarFicheroImpresion(otra->strFicheroDOC()));
    EXPECT_EQ(paginasEscritas(copia->strFicheroDOC()).size(), 3u);
    QFile f(copia->strFicheroDOC());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The added pages come in under the target's own DOC record; a plain joining of both files
    // would give two.
    EXPECT_EQ(f.readAll().count("DOC:"), 1);
    EXPECT_TRUE(boxes->calls().empty());
}

}  // namespace
