// The print definitions of the program database: documents 110 and 111 load whole.
#include "ClsProcesadorImpresion.h"
#include "colConsultaDAO.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Opens the program database for each test and records the boxes, so that a definition which loads
// with a complaint fails the test as well. The picture folder is an empty temporary one: the
// processor wants it to exist, and these tests look only at definitions.
class DefinicionesRealesTest : public ::testing::Test {
protected:
    void SetUp() override { dtb = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true); }
    // Starts a processor on one document with the program's own table names. The processor comes
    // from the caller, so one test can load several without mixing their pages.
    bool iniciar(ClsProcesadorImpresion& pi, const QString& documento, const QString& idioma = "C")
    {
        return pi.booIniciar(dtb, idioma, documento, wmf.path(), "KQM11007", 1, 0, 0, "QT_DEFIMP_DOCUMENTOS",
                             "QT_DEFIMP_PAGINAS", "QT_DEFIMP_CAMPOS", "QT_DEFIMP_LISTAS", "QT_MENSAJES_PROIMP");
    }
    rt::ScopedMsgBoxRecorder boxes;
    QTemporaryDir wmf;
    dao::DatabasePtr dtb;
};

TEST_F(DefinicionesRealesTest, BothDocumentsLoadEveryPageListAndField)
{
    for (const char* documento : {"110", "111"}) {
        for (const char* idioma : {"C", "E"}) {
            // A new processor for each document and language, so nothing loaded in one pass can
            // hide a gap in the next.
            ClsProcesadorImpresion pi;
            ASSERT_TRUE(iniciar(pi, documento, idioma)) << documento;
            ASSERT_EQ(pi.lngNumPaginas(), 6) << documento;
            for (int i = 1; i <= pi.lngNumPaginas(); ++i) {
                const QString pagina = pi.strCodigoPagina(i);
                // Fields load only when asked for, so each page is asked here; null means that its
                // load failed.
                ASSERT_TRUE(pi.colCamposPagina(pagina)) << pagina.toStdString();
                for (const rt::Variant& lista : *pi.objPagina(pagina)->colListas())
                    EXPECT_TRUE(lista.as<clsListaImpresion>()->colCampos());
                // The print program reads the NET mark of every page: a page without it shows a box.
                EXPECT_FALSE(pi.objPagina(pagina)->strMarca("NET").isEmpty()) << pagina.toStdString();
            }
            // The special codes are compared as a list in page order, which fixes both the codes
            // and the places of the pages that carry them.
            QStringList especiales;
            for (int i = 1; i <= pi.lngNumPaginas(); ++i)
                especiales << pi.objPagina(pi.strCodigoPagina(i))->strEspecial;
            EXPECT_EQ(especiales, QStringList({"", "", "I", "C", "L", ""})) << documento;
            EXPECT_EQ(pi.colPaginasAnexo()->count(), 1);
            // Page codes are the document number plus a suffix, so the same checks serve both:
            // "110A" and "111A".
            EXPECT_EQ(pi.objPagina(QString(documento) + "A")->strMarca("NET"), "N");
            EXPECT_EQ(pi.objPagina(QString(documento) + "I")->strMarca("NET"), "S");
            EXPECT_EQ(pi.objPagina(QString(documento) + "HL")->strEspecial, "L");
        }
    }
    // The first box's text is read only when the check fails, and then there is at least one box;
    // with none, calls()[0] is never evaluated.
    EXPECT_TRUE(boxes->calls().empty()) << boxes->calls()[0].prompt.toStdString();
}

TEST_F(DefinicionesRealesTest, TheInternetListingAndItsAnnex)
{
    ClsProcesadorImpresion pi;
    ASSERT_TRUE(iniciar(pi, "110"));
    const auto lista = pi.objPagina("110HL")->objListaImpresion("LISTADO_INTERNET");
    ASSERT_TRUE(lista);
    // The list holds 30 lines on its own page and names 110HA as the page for more, with 35 lines
    // there. The list of the same name on 110HA must agree: it is external and has 35 lines.
    EXPECT_EQ(lista->lngCapacidad(), 30);
    EXPECT_EQ(lista->strID_PaginaAnexo, "110HA");
    EXPECT_EQ(lista->lngAdi_NumLineas, 35);
    EXPECT_EQ(lista->colCampos()->count(), 6);
    const auto anexo = pi.objPagina("110HA")->objListaImpresion("LISTADO_INTERNET");
    ASSERT_TRUE(anexo);
    EXPECT_TRUE(anexo->booExterna());
    EXPECT_EQ(anexo->lngLineas, 35);
    const auto primero = anexo->colCampos()->item(1).as<clsCampoImpresion>();
    EXPECT_EQ(std::pair(primero->lngPx, primero->lngPy), std::pair(700, 1600));
    EXPECT_EQ(primero->lngContador, 323);
    // The 5 loose fields of the page do not include the 6 of the list.
    EXPECT_EQ(pi.colCamposPagina("110HL")->count(), 5);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(DefinicionesRealesTest, EveryFieldCounterIsAPrintObjectCounter)
{
    // The query returns the counters that fields use and QT_OBJETOS lacks, so the good result is
    // an empty collection. Null is a failed query and is checked apart, or it could pass for an
    // empty one.
    const auto sueltos = ZRG_BAS::colConsultaDAO(
        dtb, "SELECT DISTINCT CONTADORPARTIDA FROM QT_DEFIMP_CAMPOS WHERE CONTADORPARTIDA NOT IN "
             "(SELECT CONTADOR FROM QT_OBJETOS)");
    ASSERT_TRUE(sueltos);
    EXPECT_EQ(sueltos->count(), 0);
}

// On every page each field has a place of its own on its line, inside the sheet, as wide
// as its length in characters of the 8-point fixed-pitch font the forms print in: a long
// file name on the Internet listing ran into the number of returns beside it.
TEST_F(DefinicionesRealesTest, NoTwoFieldsOfAPageShareTheirPlace)
{
    // Widths in twips: a character takes 96 (4.8 points), so a field of 10 characters at x 700
    // ends at 1660. From x 0 the sheet has room for 124 characters, 11904 of its 11906.
    constexpr int Caracter = 96, Ancho = 11906;
    struct Campo {
        int contador, desde, hasta;
    };
    // Fields are grouped by document, page and exact PY; two fields whose PY differs by even one
    // twip are not compared.
    std::map<std::tuple<QString, QString, int>, std::vector<Campo>> lineas;
    auto rs = dtb->openRecordset("SELECT ID_DOCUMENTO, ID_PAGINA, PX, PY, CONTADORPARTIDA, NUM FROM QT_DEFIMP_CAMPOS");
    // The field numbers follow the SELECT list (2 is PX, 3 is PY, 5 is NUM), so a change to one
    // must be made in the other. List fields are read too, at the position of their definition.
    for (; !rs->eof(); rs->moveNext()) {
        const int px = int(rs->field(2).value().toLong());
        const int num = int(rs->field(5).value().toLong());
        lineas[{rs->field(0).text(), rs->field(1).text(), int(rs->field(3).value().toLong())}].push_back(
            {int(rs->field(4).value().toLong()), px, px + num * Caracter});
    }
    // Without this check an empty table would pass, as the loops below would have nothing to
    // compare.
    ASSERT_FALSE(lineas.empty());
    for (auto& [linea, campos] : lineas) {
        const auto& [documento, pagina, py] = linea;
        // Sorted by left edge, it is enough to compare each field with the one before it: if no
        // neighbours overlap, no other pair on the line does. A field may end exactly where the
        // next begins.
        std::sort(campos.begin(), campos.end(), [](const Campo& a, const Campo& b) { return a.desde < b.desde; });
        for (size_t i = 0; i < campos.size(); ++i) {
            EXPECT_LE(campos[i].hasta, Ancho) << pagina.toStdString() << " " << campos[i].contador;
            if (i > 0)
                EXPECT_LE(campos[i - 1].hasta, campos[i].desde)
                    << pagina.toStdString() << " y=" << py << ": " << campos[i - 1].contador << " runs into "
                    << campos[i].contador;
        }
    }
}

}  // namespace
