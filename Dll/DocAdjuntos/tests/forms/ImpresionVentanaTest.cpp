// The print of a document window, from what is stored: the options asked, the signature,
// the normal pages, then the annex pages that received overflow, one job per copy.
#include "EntornoDocumentos.h"
#include "ClsProcesadorImpresion.h"
#include "F_RECURSO.h"
#include "ImpresionPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "TestApplication.h"
#include "clsRecurso.h"

namespace {

using namespace PRINCIPAL;
using namespace ImpresionPrueba;

// Keeps a window open over one stored appeal and prints it on a recording printer. Printing reads
// the row back from the database, so the tests change what is printed with SQL or by pointing
// m_recurso at another number, without loading the window again.
class ImpresionVentana : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        ASSERT_TRUE(m_temporal.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temporal.path()));
        CopiarFondos(m_carpeta);
        ASSERT_TRUE(booInicializarSesion(false, "REP", "C"));
        Ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, CPO, MUNICIPIO, PROVINCIA) VALUES "
                 "('12345678Z', 'Etxeberria Ane', 'Kale Nagusia 1', '48001', 'Bilbao', 'Bizkaia')");
        Ejecutar("INSERT INTO RECURSO (SECUENCIA, ORGANO, CONCEPTO, EJERCICIO, PERIODO, NUM_ACTO, LIQ_ING_DEV, "
                 "PROV_APRE, EMBARGOS, VALORACION, COMPENSA, SANCION, OTROS, SUSPENSION, DEPOSITO, AVAL, FIANZA, "
                 "SEGURO, IMP_GARAN, REC_NIF, REC_NOMBRE, ALEGACION, DOCUMENTACION) VALUES (1, 'Ogasuna', "
                 "'Modelo 110', 2008, '2', 'L-2008-1', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
                 "0, '12345678Z', 'Etxeberria Ane', 'La liquidación no es correcta', 'Copia de la liquidación')");
        // The number is that of the row just inserted and is set before the window receives the
        // document.
        m_recurso.setLngSecuencia(1);
        m_recurso.setBooPrimeraVez(false);
        m_ventana.Inicializar(m_recurso, rt::Collection::create(), rt::Collection::create(), "C", "110/111");
        m_ventana.show();
    }
    void TearDown() override
    {
        // The factory is a global that outlives the test, so it is cleared here to keep the next
        // test from getting these options.
        gCrearOpcionesImpresion = nullptr;
        qunsetenv("TMPDIR");
        EntornoDocumentos::TearDown();
    }
    // Prints with these options; the printer that took the jobs.
    std::shared_ptr<printer::RecordingPrinter> Imprimir(const QString& p_strLocalidad, int p_intCopias)
    {
        // The values are captured by copy because the factory is called later, from inside the
        // click.
        gCrearOpcionesImpresion = [=] { return std::make_unique<OpcionesFijas>(p_strLocalidad, p_intCopias); };
        // The old printers go before the new ones are made. With the assignment alone, the new
        // object would be built while the old one still stood, and the old one destroyed after it.
        // Fresh printers also make the job count start at zero on each call.
        m_impresoras.reset();
        m_impresoras = std::make_unique<printer::ScopedRecordingPrinters>(QStringList{"IMPRESORA"});
        // The fixed options return at once from their modal call, so the printing is over when the
        // click returns and the printer can be examined.
        m_ventana.cmd_Click(m_ventana.intImprimir());
        return m_impresoras->printer("IMPRESORA");
    }
    // A page that was not printed gives an empty list, which the tests use to tell that an annex
    // page is absent. Texts are trimmed, so padding does not affect the comparisons.
    static QStringList Textos(const printer::RecordingPrinter& p_Impresora, int p_intPagina)
    {
        QStringList textos;
        for (const auto& texto : p_Impresora.texts())
            if (texto.page == p_intPagina)
                textos << texto.text.trimmed();
        return textos;
    }

    QTemporaryDir m_temporal;
    clsRecurso m_recurso;
    // Declared after m_recurso and therefore destroyed before it, as the window goes on using the
    // document after Inicializar.
    F_RECURSO m_ventana;
    std::unique_ptr<printer::ScopedRecordingPrinters> m_impresoras;
};

TEST_F(ImpresionVentana, EveryCopyIsAJobOfItsOwnAndNoCopiesPrintNothing)
{
    // Zero copies is a valid answer: it gives no job and, as the check after the loop shows, no
    // message either.
    const struct {
        int copias;
        int trabajos;
    } casos[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const auto& caso : casos) {
        const auto impresora = Imprimir("Bilbao", caso.copias);
        EXPECT_EQ(impresora->documentsEnded(), caso.trabajos) << caso.copias;
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->titles().join("|").toStdString() << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ImpresionVentana, TheSignatureJoinsPlaceAndDateOrIsTheDateAlone)
{
    const auto conLugar = Imprimir("  Bilbao ", 1);
    // The list is searched for a whole text, not for a part of one, so the spaces around the place
    // must be gone and one space must join it to the date.
    EXPECT_TRUE(Textos(*conLugar, 1).contains("Bilbao 15/10/2008")) << Textos(*conLugar, 1).join("|").toStdString();
    const auto sinLugar = Imprimir("", 1);
    const QStringList textos = Textos(*sinLugar, 1);
    // For the same reason "Bilbao 15/10/2008" would not satisfy this check: without a place the
    // date has to stand alone.
    EXPECT_TRUE(textos.contains("15/10/2008")) << textos.join("|").toStdString();
    EXPECT_TRUE(textos.contains("12345678Z"));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->titles().join("|").toStdString() << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ImpresionVentana, AllegationsThatOverflowPrintTheirAnnexPageAfterTheNormalPage)
{
    const auto corta = Imprimir("Bilbao", 1);
    // The short text sets the baseline: with nothing running over there is no second page.
    EXPECT_TRUE(Textos(*corta, 2).isEmpty());

    QStringList parrafos;
    for (int i = 1; i <= 40; ++i)
        parrafos << QStringLiteral("Alegacion numero %1").arg(i, 2, 10, QChar(u'0'));
    // Each separator closes the SQL literal, appends a carriage return and line feed, and opens
    // the next literal, so the stored text has 40 paragraphs.
    Ejecutar("UPDATE RECURSO SET ALEGACION = '" + parrafos.join("' || char(13,10) || '") + "' WHERE SECUENCIA = 1");
    const auto larga = Imprimir("Bilbao", 1);
    EXPECT_EQ(larga->documentsEnded(), 1);
    EXPECT_TRUE(Textos(*larga, 1).contains("ALEGACION NUMERO 01"));
    EXPECT_FALSE(Textos(*larga, 1).contains("ALEGACION NUMERO 40"));
    EXPECT_TRUE(Textos(*larga, 2).contains("ALEGACION NUMERO 40")) << Textos(*larga, 2).join("|").toStdString();
    // The documentation fits: its annex page does not print.
    EXPECT_TRUE(Textos(*larga, 3).isEmpty());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->titles().join("|").toStdString() << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ImpresionVentana, ADocumentThatCannotBeReadBackPrintsNothingAndSaysSoOnce)
{
    // No row has this number, so reading the document back fails.
    m_recurso.setLngSecuencia(99);
    const auto impresora = Imprimir("Bilbao", 2);
    EXPECT_EQ(impresora->documentsEnded(), 0);
    EXPECT_TRUE(impresora->texts().empty());
    // Two copies were asked for, yet the title appears once: the failure is reported for the
    // print, not for each copy.
    EXPECT_EQ(m_cajas->titles(), QStringList({"Imprimir Documento"}));
}

TEST_F(ImpresionVentana, AnInvalidDocumentStopsBeforeTheOptions)
{
    // The window was loaded while the row was still valid, so the check made on printing has to
    // see the row as it is stored now.
    Ejecutar("UPDATE RECURSO SET ORGANO = '' WHERE SECUENCIA = 1");
    bool booPreguntado = false;
    // The factory only notes that it was called. It captures the local flag by reference, which
    // holds because the click ends before the test does.
    gCrearOpcionesImpresion = [&] {
        booPreguntado = true;
        return std::make_unique<OpcionesFijas>("Bilbao", 1);
    };
    m_ventana.cmd_Click(m_ventana.intImprimir());
    EXPECT_FALSE(booPreguntado);
    EXPECT_EQ(m_cajas->calls().size(), 1u);
}

TEST_F(ImpresionVentana, AMissingBackgroundIsReportedAndTheWindowStaysUsable)
{
    // The background is removed after SetUp copied it, so the session and the window open normally
    // and only the printing misses it.
    ASSERT_TRUE(QFile::remove(m_carpeta.filePath("_DA/_WMF/REP_01_C.PNG")));
    const auto impresora = Imprimir("Bilbao", 1);
    EXPECT_TRUE(m_cajas->prompts().join("|").contains("No se pudo localizar el preimpreso")) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(m_ventana.isVisible());
    // Emptied so that the last check covers only the messages of closing the window.
    m_cajas->clear();
    m_ventana.cmd_Click(m_ventana.intSalir());
    EXPECT_FALSE(m_ventana.isVisible());
    EXPECT_TRUE(m_cajas->calls().empty());
}

}  // namespace
