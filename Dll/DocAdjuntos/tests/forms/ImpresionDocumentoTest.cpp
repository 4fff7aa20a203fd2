// An answer to a requirement printed with its long texts: the lines its lists cannot hold
// continue on the annex page, whose sheets the list's total field counts; the page-image
// file then goes to the virtual printer "PDF" and its text is read back.
#include "ImpresionPrueba.h"
#include "ClsProcesadorImpresion.h"
#include "TestApplication.h"
#include "clsPaginaImpresion.h"

namespace {

using namespace PRINCIPAL;
using namespace ImpresionPrueba;

// "Alegación número 1" .. n, one paragraph each.
QString Parrafos(const QString& strInicio, int n)
{
    // The counter is padded to three digits so that one paragraph's text is never part of
    // another's: "número 001" is not found inside "número 010", which the substring checks of the
    // tests rely on.
    QStringList parrafos;
    for (int i = 1; i <= n; ++i)
        parrafos << QStringLiteral("%1 número %2").arg(strInicio).arg(i, 3, 10, QChar(u'0'));
    // The separator goes between paragraphs only, so n paragraphs end without a trailing line
    // break that could count as one more line in a list.
    return parrafos.join("\r\n");
}

// Holds one answer in memory as the record m_registro. A test sets its two long texts with
// Textos() and then either calls Pdf(), which takes the whole way from print data to printed file,
// or calls MAC() and prints a single page itself to look at the annex rows.
class ImpresionDocumento : public EntornoImpresion {
protected:
    void SetUp() override
    {
        // The base goes first: it sets the temporary and PDF folders, the printers and the page
        // backgrounds before the session is opened.
        EntornoImpresion::SetUp();
        ASSERT_TRUE(booInicializarSesion(false, "REQ", "C"));
        m_registro = Registro("CONTESTACION");
        Asignar(m_registro, "CONTESTACION", "CONT_SECUENCIA", std::int32_t(1));
        Asignar(m_registro, "CONTESTACION", "CONT_EJERCICIO", std::int32_t(2008));
        Asignar(m_registro, "CONTESTACION", "CONT_PERIODO", "1");
        Asignar(m_registro, "CONTESTACION", "CONT_CON_NIF", "12345678Z");
        Asignar(m_registro, "CONTESTACION", "CONT_CON_NOM", QString::fromUtf8("IBAÑEZ GARCIA JOSU"));
        Asignar(m_registro, "CONTESTACION", "CONT_FIRMA_FEC", "Bilbao 15/10/2008");
    }
    // Replaces both texts in the same record. It has to run before MAC(), which builds a new
    // collection from the record at each call.
    void Textos(const QString& strAlegaciones, const QString& strDocumentacion)
    {
        Asignar(m_registro, "CONTESTACION", "CONT_CON_ALEG", strAlegaciones);
        Asignar(m_registro, "CONTESTACION", "CONT_CON_DOC", strDocumentacion);
    }
    rt::CollectionPtr MAC()
    {
        auto mac = rt::Collection::create();
        // A failure is recorded together with the message boxes shown, but the collection is still
        // returned, so the caller goes on with whatever it holds.
        EXPECT_TRUE(goObjetos->booObtenerMAC_IMP(m_registro, "CONTESTACION", mac, false, "C")) << m_cajas->prompts().join("|").toStdString();
        return mac;
    }
    // The document's pages printed in file mode and the file printed on "PDF".
    QString Pdf()
    {
        const auto copia = goImpresion->objProcesadorImpresion_ModoFichero("", "", true);
        EXPECT_TRUE(copia);
        // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
        // value. This check keeps the null pointer from being dereferenced below; the empty path
        // it returns then makes the caller's page count fail.
        if (!copia)
            return {};
        ImprimirPaginas(*copia, MAC(), QString::fromUtf8("Contestación a requerimiento"));
        // The document is finished before its file is handed to the printer, and the output path
        // is read only after that print.
        copia->FinalizarDocumento();
        EXPECT_TRUE(goImpresion->booImprimir_DocFichero(copia->strFicheroDOC(), "PDF", true));
        return printer::currentPrinter().outputFile();
    }
    rt::CollectionPtr m_registro;
};

TEST_F(ImpresionDocumento, ShortTextsPrintOnTheNormalPageAloneWithEmptySheetCounts)
{
    if (!HayPoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    Textos(QString::fromUtf8("Se presentó la declaración en plazo"), "Copia del justificante");
    const QString pdf = Pdf();
    // Paginas() gives -1 when no page count can be read, so a missing PDF also stops the test
    // here.
    ASSERT_EQ(Paginas(pdf), 1);
    const QString pagina = Texto(pdf, 1);
    // The long texts print in capitals and without accents ("presentó" becomes "PRESENTO"), while
    // the name keeps its Ñ and the signature its small letters.
    for (const char* esperado : {"SE PRESENTO LA DECLARACION EN PLAZO", "COPIA DEL JUSTIFICANTE", "12345678Z",
                                 "IBAÑEZ GARCIA JOSU", "Bilbao 15/10/2008"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
    // Only spaces may stand between the caption and the end of its line: without annex sheets the
    // count stays blank instead of showing 0.
    EXPECT_TRUE(pagina.contains(QRegularExpression("Alegaciones *\\n"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QRegularExpression(QString::fromUtf8("Documentación que se aporta *\\n"))));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ImpresionDocumento, LinesBeyondTheListContinueOnAsManyAnnexSheetsAsTheTotalCounts)
{
    if (!HayPoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    // 25 lines on the page, 50 on each annex sheet: 76 lines take two annex sheets; the
    // documentation's 12 lines run over by one onto its own annex page.
    Textos(Parrafos(QString::fromUtf8("Alegación"), 76), Parrafos(QString::fromUtf8("Documentación"), 13));
    const QString pdf = Pdf();
    Conservar(pdf, QStringLiteral("REQ_anexos"));
    // 76 - 25 = 51 lines are left for the allegations' annex, 50 + 1 over two sheets, and 13 - 12
    // = 1 for the documentation's: 1 + 2 + 1 = 4 pages.
    ASSERT_EQ(Paginas(pdf), 4);
    const QString normal = Texto(pdf, 1);
    EXPECT_TRUE(normal.contains(QString::fromUtf8("ALEGACION NUMERO 001")));
    EXPECT_TRUE(normal.contains(QString::fromUtf8("ALEGACION NUMERO 025")));
    // The last line that fits and the first that does not are checked as a pair, so a limit wrong
    // by one in either direction fails.
    EXPECT_FALSE(normal.contains(QString::fromUtf8("ALEGACION NUMERO 026")));
    EXPECT_TRUE(normal.contains(QString::fromUtf8("DOCUMENTACION NUMERO 012")));
    EXPECT_FALSE(normal.contains(QString::fromUtf8("DOCUMENTACION NUMERO 013")));
    // The sheet counts print beside the captions of their lists.
    EXPECT_TRUE(normal.contains(QRegularExpression("Alegaciones +2\\n"))) << normal.toStdString();
    EXPECT_TRUE(normal.contains(QRegularExpression(QString::fromUtf8("Documentación que se aporta +1\\n"))));
    const QString anexo1 = Texto(pdf, 2);
    EXPECT_TRUE(anexo1.contains("ALEGACION NUMERO 026"));
    EXPECT_TRUE(anexo1.contains("ALEGACION NUMERO 075"));
    EXPECT_TRUE(anexo1.contains("12345678Z"));
    // The sheets of one list are finished before the other's begin, and no sheet mixes the two.
    EXPECT_FALSE(anexo1.contains("DOCUMENTACION"));
    const QString anexo2 = Texto(pdf, 3);
    EXPECT_TRUE(anexo2.contains("ALEGACION NUMERO 076"));
    EXPECT_FALSE(anexo2.contains("ALEGACION NUMERO 075"));
    const QString documentacion = Texto(pdf, 4);
    EXPECT_TRUE(documentacion.contains("DOCUMENTACION NUMERO 013"));
    EXPECT_TRUE(documentacion.contains("12345678Z"));
    EXPECT_FALSE(documentacion.contains("ALEGACION"));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Calls the printing of the normal page directly, because the overflow rows it leaves in the annex
// collection cannot be seen from the finished PDF.
TEST_F(ImpresionDocumento, ListsRunningOverKeepTheirRowsUnderTheirAnnexPageAndBlankTextsAddNothing)
{
    const auto copia = goImpresion->objProcesadorImpresion_ModoFichero("", "", true);
    ASSERT_TRUE(copia);
    const auto pagina = copia->objPagina("REQ_01");
    ASSERT_TRUE(pagina);

    Textos("   ", "   ");
    auto anexos = rt::Collection::create();
    ImprimirPaginaNormal(*copia, pagina, MAC(), "REQ", anexos);
    // Texts of spaces alone must leave no entry at all, not even a page key with an empty list,
    // which could pass for an annex to print.
    EXPECT_EQ(anexos->count(), 0);

    // 26 lines overflow the allegations' list by one, 14 the documentation's (12) by two.
    Textos(Parrafos("Uno", 26), Parrafos("Dos", 14));
    ImprimirPaginaNormal(*copia, pagina, MAC(), "REQ", anexos);
    ASSERT_EQ(anexos->count(), 2);
    // The overflow is nested: annex page code, then list name, then rows counted from 1, then the
    // field's value under its key.
    const auto alegaciones = anexos->item("REQ_AN").as<rt::Collection>()->item("ALEGACIONES").as<rt::Collection>();
    ASSERT_EQ(alegaciones->count(), 1);
    // The first annex row carries on exactly where the page stopped: 25 lines fit, so it is number
    // 026.
    EXPECT_EQ(rt::CStr(alegaciones->item(1).as<rt::Collection>()->item("K_32")), QString::fromUtf8("UNO NUMERO 026"));
    // Both lists of the page share the page's one annex collection.
    const auto documentacion = anexos->item("REQ_AD").as<rt::Collection>();
    EXPECT_EQ(documentacion, anexos->item("REQ_AN").as<rt::Collection>());
    EXPECT_EQ(documentacion->item("DOCUMENTACION").as<rt::Collection>()->count(), 2);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ImpresionDocumento, ATextMissingFromThePrintDataLeavesItsListWithoutRows)
{
    const auto copia = goImpresion->objProcesadorImpresion_ModoFichero("", "", true);
    ASSERT_TRUE(copia);
    Textos(Parrafos("Uno", 30), "");
    auto mac = MAC();
    // The key is taken out of the finished print data, so the record still has its 30 lines. With
    // the key present, 30 - 25 = 5 rows would go to the annex.
    mac->remove("K_32");
    auto anexos = rt::Collection::create();
    ImprimirPaginaNormal(*copia, copia->objPagina("REQ_01"), mac, "REQ", anexos);
    EXPECT_EQ(anexos->count(), 0);
    // The missing value is reported in a single message box, and the call still returns normally.
    EXPECT_EQ(m_cajas->titles(), QStringList({QString::fromUtf8("Imprimir página normal")}));
}

}  // namespace
