// The error tree's listing: wrapping, pages, header and printer choice, on recording printers.
#include "ListadoArbolErrores.h"

#include "RecordingPrinterDirectory.h"
#include "rtClock.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <gtest/gtest.h>

using ListadoArbolErrores::ComponerListado;
using ListadoArbolErrores::Nodo;

namespace {

// "palabra palabra ..." of exactly n characters.
QString palabras(int n)
{
    QString s;
    while (s.size() < n)
        s += QStringLiteral("palabra ");
    s.truncate(n);
    // A closing blank would be lost to trimming or taken as a cut point, so it becomes an x: 200
    // characters are exactly 25 times "palabra " and end in "palabrax", while 110 end in "palabr"
    // and need no change.
    if (s.endsWith(u' '))
        s[s.size() - 1] = u'x';
    return s;
}

// Pages count from 1; page 0 asks for the texts of the whole job.
QStringList textos(const printer::RecordingPrinter& impresora, int pagina = 0)
{
    QStringList lista;
    for (const auto& t : impresora.texts()) {
        if (pagina == 0 || t.page == pagina)
            lista << t.text;
    }
    return lista;
}

// One wrapping case: the nodes with their depths, and the exact lines expected, trailing blanks
// included.
struct Envoltura {
    const char* caso;
    std::vector<Nodo> nodos;
    QStringList esperado;
};

class Wrap : public ::testing::TestWithParam<Envoltura> {
protected:
    // Records message boxes during each case, so the test can check that composing a list raises
    // none.
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_P(Wrap, FollowsTheCutAndIndentRules)
{
    const QStringList lineas = ComponerListado(GetParam().nodos);
    EXPECT_EQ(lineas, GetParam().esperado) << lineas.join("|\n").toStdString();
    for (const QString& linea : lineas)
        EXPECT_LE(linea.size(), ListadoArbolErrores::AnchoLinea);
    EXPECT_TRUE(boxes->calls().empty());
}

const QString l110 = palabras(110);
// One character over the width. Its last blank within the first 110 is at 105, so the lines are
// 105 characters, closing blank included, and the remaining 6.
const QString l111 = QStringLiteral("x") + palabras(110);
// A field and a colon, then a long description: continuations start after "NIF: ".
const QString error = QStringLiteral("NIF: ") + palabras(200);
// With no blank to cut at, depth 0 gives 110 and 20 characters. At depth 1 the only blanks are the
// two of the indent, so the first line holds just those and the text follows as 108 and 22.
const QString sinBlancos = QString(130, u'z');
// The colon is at position 104 and the last usable blank at 105. The remaining 30 characters are
// expected without any indent, so this colon sets none.
const QString dosPuntosTarde = QString(103, u'a') + QStringLiteral(": ") + palabras(30);

// The last case goes from depth 2 back to 0 between S and G2, the one place where a blank line is
// expected; going deeper or staying level adds none. The case names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Wrap,
    ::testing::Values(
        Envoltura{"Fits110", {{l110, 0}}, {l110}},
        Envoltura{"Wraps111AtTheLastBlankWithoutIndentAtDepth0",
                  {{l111, 0}},
                  {l111.left(rt::InStrRev(l111.left(110), " ")), l111.mid(rt::InStrRev(l111.left(110), " "))}},
        Envoltura{"AColonSetsTheContinuationIndent",
                  {{error, 1}},
                  [] {
                      const QString linea = QStringLiteral("  ") + error;  // colon at 6: k = 7
                      // Of the 207 characters, the last blank within 110 is at 103, which leaves
                      // 104 for the continuations.
                      const int corte = rt::InStrRev(linea.left(110), " ");
                      QStringList l{linea.left(corte)};
                      QString resto = linea.mid(corte);
                      // Continuations have 110 - 7 = 103 characters for text, and a rest of
                      // exactly 103 is still cut. Here 104 characters are cut at the blank at 96,
                      // and "palabrax" is left for the last line.
                      while (resto.size() >= 103) {
                          const int c = rt::InStrRev(resto.left(103), " ");
                          l << rt::Space(7) + rt::Trim(resto.left(c));
                          resto = resto.mid(c);
                      }
                      l << rt::Space(7) + rt::Trim(resto);
                      return l;
                  }()},
        Envoltura{"NoBlankInThe110CutsHard",
                  {{sinBlancos, 0}},
                  {sinBlancos.left(110), sinBlancos.mid(110)}},
        Envoltura{"OnlyTheIndentBlanksMakeTheFirstLine",
                  {{sinBlancos, 1}},
                  {QStringLiteral("  "), QStringLiteral("  ") + sinBlancos.left(108), QStringLiteral("  ") + sinBlancos.mid(108)}},
        Envoltura{"AColonAt104IsTooFarRight",
                  {{dosPuntosTarde, 0}},
                  {dosPuntosTarde.left(105), dosPuntosTarde.mid(105)}},
        Envoltura{"ABlankLineOnlyWhereTheDepthFalls",
                  {{"G1", 0}, {"e1", 1}, {"e2", 1}, {"S", 2}, {"G2", 0}, {"e3", 1}},
                  {"G1", "  e1", "  e2", "    S", " ", "G2", "  e3"}}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(Listado, ADeepNodeWithoutColonEndsWithNarrowContinuations)
{
    // 60 levels: the indent alone is 120 characters.
    const QStringList lineas = ComponerListado({{palabras(60), 60}});
    ASSERT_GT(lineas.size(), 2);
    // Starts at 1 because only continuations carry the limited indent.
    for (int i = 1; i < lineas.size(); ++i) {
        EXPECT_TRUE(lineas[i].startsWith(rt::Space(ListadoArbolErrores::MaximaSangria)));
        EXPECT_LE(lineas[i].size(), ListadoArbolErrores::AnchoLinea);
    }
    // Blanks are removed on both sides, as cutting and indenting move them; what is checked is
    // that no letter is lost or repeated.
    EXPECT_EQ(rt::Trim(lineas.join("")).remove(u' '), palabras(60).remove(u' '));
}

TEST(Listado, ATextOfExactlyTheWidthIsStillCutAtItsLastBlank)
{
    QStringList trozos;
    // The text is as long as the width, 8, yet it is cut after its blank at 4. Without a blank the
    // cut position is the width itself, as the check with 5 shows.
    ListadoArbolErrores::SepararEnTrozos(QStringLiteral("abc defg"), 8, trozos);
    EXPECT_EQ(trozos, QStringList({"abc ", "defg"}));
    EXPECT_EQ(ListadoArbolErrores::lngCalcularPosicionCorte(QStringLiteral("abcdefgh"), 5), 5);
}

TEST(Listado, AtMost5000NodesAreListedThenTheTruncationLine)
{
    // Nodes of equal depth bring no blank lines and the text is short, so lines and nodes match
    // one to one. Two nodes too many still add a single truncation line.
    std::vector<Nodo> nodos(5000, Nodo{QStringLiteral("G"), 0});
    EXPECT_EQ(ComponerListado(nodos).size(), 5000);
    nodos.push_back({QStringLiteral("sobra"), 0});
    nodos.push_back({QStringLiteral("sobra"), 0});
    const QStringList lineas = ComponerListado(nodos);
    ASSERT_EQ(lineas.size(), 5001);
    EXPECT_EQ(lineas.last(), ListadoArbolErrores::LineaTruncado);
    EXPECT_EQ(lineas.last().size(), 71);
}

struct Cabecera {
    const char* caso;
    const char* idioma;
    const char* modelo;
    QStringList etiquetas;  // date, time, page, model, right-aligned in six
};

class Header : public ::testing::TestWithParam<Cabecera> {};

TEST_P(Header, IsPrintedWholeOnEachPage)
{
    printer::ScopedRecordingPrinter impresora;
    // A fixed clock with one-digit day, month, hour, minute and second shows that each is padded
    // to two digits.
    rt::ScopedClock reloj(QDateTime(QDate(2008, 3, 7), QTime(9, 5, 3)));
    const QString titulo = QStringLiteral("  Lista de errores  ");
    ListadoArbolErrores::ImprimirListado({"una línea"}, titulo, GetParam().modelo, GetParam().idioma, 8);
    const QStringList& e = GetParam().etiquetas;
    const QString raya(125, u'_');
    // The title row reaches the same column in parts, 5 + 70 + 15 = 90, so the four labels stand
    // under each other. The title is trimmed before it is padded to 70.
    const QString margen = rt::Space(90);
    const QStringList esperado = {
        raya,
        rt::Space(125),
        margen + e[0] + " 07/03/2008",
        rt::Space(5) + QStringLiteral("Lista de errores").leftJustified(70) + rt::Space(15) + e[1] + " 09:05:03",
        margen + e[2] + " 1/1",
        margen + e[3] + " " + rt::Trim(GetParam().modelo),
        raya,
        rt::Space(125),
        "una línea",
    };
    EXPECT_EQ(textos(*impresora), esperado);
    for (const auto& t : impresora->texts()) {
        EXPECT_EQ(t.fontName, "Courier New");
        EXPECT_EQ(t.fontSize, 8);
        EXPECT_FALSE(t.bold);
    }
    EXPECT_EQ(impresora->documentsEnded(), 1);
}

// Only C, trimmed and in either case, gives Spanish labels; "CAS" already gives Basque ones. An
// empty model leaves its label followed by one blank.
INSTANTIATE_TEST_SUITE_P(
    Table, Header,
    ::testing::Values(Cabecera{"Spanish", "C", " 110 ", {" Fecha", "  Hora", QString::fromUtf8("Página"), "Modelo"}},
                      Cabecera{"SpanishInAnyCaseWithAnEmptyModel", " c ", "", {" Fecha", "  Hora", QString::fromUtf8("Página"), "Modelo"}},
                      Cabecera{"Basque", "E", "111", {"  Data", " Ordua", " Orria", "Eredua"}},
                      Cabecera{"BasqueForAnyOtherLanguage", "CAS", "111", {"  Data", " Ordua", " Orria", "Eredua"}}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(Listado, PagesHold78LinesUnderTheirHeader)
{
    // A full page, one line more, and two full pages plus one line: (n + 77) / 78 rounds up to 1,
    // 2 and 3 pages.
    for (int n : {78, 79, 157}) {
        printer::ScopedRecordingPrinter impresora;
        QStringList lineas;
        for (int i = 1; i <= n; ++i)
            lineas << QStringLiteral("línea %1").arg(i);
        ListadoArbolErrores::ImprimirListado(lineas, "T", "110", "C", 8);
        const int paginas = (n + 77) / 78;
        EXPECT_EQ(impresora->calls().count("newPage"), paginas - 1) << n;
        for (int p = 1; p <= paginas; ++p) {
            const QStringList pagina = textos(*impresora, p);
            // Eight header texts come before the lines, so page 3 of 157 lines has 9 texts. The
            // assertion also guards the indexes 4 and 8 used below.
            ASSERT_EQ(pagina.size(), 8 + std::min(78, n - 78 * (p - 1))) << n << " " << p;
            EXPECT_EQ(rt::Trim(pagina[4]), QString::fromUtf8("Página %1/%2").arg(p).arg(paginas));
            EXPECT_EQ(pagina[8], QStringLiteral("línea %1").arg(78 * (p - 1) + 1));
        }
    }
}

TEST(Listado, NoLinesPrintNothingAndSendNoJob)
{
    printer::ScopedRecordingPrinter impresora;
    ListadoArbolErrores::ImprimirListado({}, "T", "110", "C", 8);
    // Not even the header is drawn for an empty list, since the printer receives no call at all.
    EXPECT_TRUE(impresora->calls().isEmpty());
    EXPECT_EQ(impresora->documentsEnded(), 0);
}

TEST(Listado, TheLastPrinterOfAnEqualNameWinsAndStaysCurrent)
{
    // "Oficina" and " oficina " both match once trimmed and compared without case, and the later
    // one is expected. An empty or unknown name then leaves that choice in place.
    printer::ScopedRecordingPrinters impresoras({"Laser", "Oficina", " oficina ", "PDF"});
    ListadoArbolErrores::SeleccionarImpresora(QStringLiteral("OFICINA"));
    EXPECT_EQ(&printer::currentPrinter(), impresoras.printer(" oficina ").get());
    ListadoArbolErrores::SeleccionarImpresora(QString());
    EXPECT_EQ(&printer::currentPrinter(), impresoras.printer(" oficina ").get());
    ListadoArbolErrores::SeleccionarImpresora(QStringLiteral("Otra"));
    EXPECT_EQ(&printer::currentPrinter(), impresoras.printer(" oficina ").get());
}

}  // namespace
