/*
 * Runs clsImpresosXML over small page-image files and compares the REG and SUBREG lines it writes
 * with the expected ones. Each test hands its records or a path to the fixture, which converts the
 * image into a second temporary file and returns that file's lines. The return value and
 * booSinRegistros stay in fixture members and message boxes go to a recorder, so a test reads them
 * after the call that produced them.
 */
#include "FormatoPrueba.h"
#include "clsFicheroXML.h"
#include "clsImpresosXML.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DOC = "DOC: APLICACION='ZRA' VERSION='1.0.0' COPIA='C'";
QString PAG(const QString& grupo) { return "PAG: NUM_HOJA='1' GRUPO='" + grupo + "'"; }
QString CAM(int n) { return QStringLiteral("CAM: PX='%1' PY='100' VALOR='v%1' TIPO='TXT'").arg(n); }

class ImpresosXML : public ::testing::Test {
protected:
    // The section lines that one page-image file of these records gives.
    QStringList Lineas(const QStringList& registros, std::int16_t posicion = 1, bool unRegPorPag = false)
    {
        const QString imagen = carpeta.filePath("imagen.txt");
        // An empty list must give a file of no bytes; joining and adding the line end would give
        // one blank line, which is a different case.
        prueba::Escribir(imagen, registros.isEmpty() ? QByteArray() : (registros.join("\r\n") + "\r\n").toLatin1());
        return LineasDe(imagen, posicion, unRegPorPag);
    }
    QStringList LineasDe(const QString& imagen, std::int16_t posicion, bool unRegPorPag)
    {
        const QString salida = carpeta.filePath("salida.txt");
        // Some tests convert more than once, so the previous output is removed; otherwise its
        // lines could be taken for the new result.
        QFile::remove(salida);
        clsFicheroXML fichero;
        fichero.AbrirFichero(salida);
        clsImpresosXML impresos(fichero);
        resultado = impresos.booAgregarInfoImpresos(imagen, posicion, unRegPorPag);
        sinRegistros = impresos.booSinRegistros();
        fichero.CerrarFichero();
        QStringList lineas = prueba::Texto(salida).split("\r\n");
        // The output ends in a line break, so split leaves an empty last piece; for an empty
        // output that piece is the sole one and the list becomes empty.
        lineas.removeLast();
        return lineas;
    }
    static QString S(int orden, const QString& linea)
    {
        return QStringLiteral("<SUBREG ORDEN='%1'>").arg(orden) + linea + "</SUBREG>";
    }

    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    bool resultado = false;
    bool sinRegistros = false;
};

TEST_F(ImpresosXML, PagesOfOneGroupShareTheirREG)
{
    // Groups are compared without outer blanks or case: ' a ' continues group A, yet its line is
    // copied as written.
    EXPECT_EQ(Lineas({DOC, PAG("A"), CAM(1), CAM(2), CAM(3), PAG(" a "), CAM(4), CAM(5)}, 2),
              QStringList({"<REG NAME='2'>", S(1, DOC), S(2, PAG("A")), S(3, CAM(1)), S(4, CAM(2)), S(5, CAM(3)),
                           S(6, PAG(" a ")), S(7, CAM(4)), S(8, CAM(5)), "</REG>"}));
    EXPECT_TRUE(resultado);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ImpresosXML, AChangeOfGroupOpensTheNextREGWithTheDOCLineAgain)
{
    // Group B moves on from REG 2 to REG 3, and ORDEN starts again at 1 with the DOC line.
    EXPECT_EQ(Lineas({DOC, PAG("A"), CAM(1), CAM(2), CAM(3), PAG("B"), CAM(4), CAM(5)}, 2),
              QStringList({"<REG NAME='2'>", S(1, DOC), S(2, PAG("A")), S(3, CAM(1)), S(4, CAM(2)), S(5, CAM(3)),
                           "</REG>", "<REG NAME='3'>", S(1, DOC), S(2, PAG("B")), S(3, CAM(4)), S(4, CAM(5)),
                           "</REG>"}));
}

TEST_F(ImpresosXML, OneREGPerPageIsNumberedFromOne)
{
    // The position 5 passed here has no effect in this mode, and two pages of the same group still
    // get a REG each.
    EXPECT_EQ(Lineas({DOC, PAG("A"), CAM(1), PAG("A"), CAM(2)}, 5, true),
              QStringList({"<REG NAME='1'>", S(1, DOC), S(2, PAG("A")), S(3, CAM(1)), "</REG>", "<REG NAME='2'>",
                           S(1, DOC), S(2, PAG("A")), S(3, CAM(2)), "</REG>"}));
}

TEST_F(ImpresosXML, FilesWithoutPagesOrWithoutRecords)
{
    EXPECT_EQ(Lineas({DOC}), QStringList());
    EXPECT_TRUE(resultado);
    // With no records, or with CAM records alone, the call fails and booSinRegistros tells why,
    // with no box shown.
    for (const QStringList& registros : {QStringList(), QStringList({CAM(1), CAM(2)})}) {
        EXPECT_EQ(Lineas(registros), QStringList());
        EXPECT_FALSE(resultado);
        EXPECT_TRUE(sinRegistros);
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ImpresosXML, ABlankLineStopsTheCopyAndClosesTheREG)
{
    EXPECT_EQ(Lineas({DOC, PAG("A"), CAM(1), "", CAM(2)}),
              QStringList({"<REG NAME='1'>", S(1, DOC), S(2, PAG("A")), S(3, CAM(1)), "</REG>"}));
    EXPECT_FALSE(resultado);
    EXPECT_FALSE(sinRegistros);
    EXPECT_EQ(cajas->prompts(), QStringList({"Error al descomponer el registro ''."}));
}

TEST_F(ImpresosXML, APageBeforeTheDOCRecordOpensItsREGWithAnEmptyLine)
{
    // SUBREG 1 is kept for the DOC line, so the page has ORDEN 2 even when no DOC was read.
    EXPECT_EQ(Lineas({PAG("A"), CAM(1)}), QStringList({"<REG NAME='1'>", S(1, ""), S(2, PAG("A")), S(3, CAM(1)),
                                                       "</REG>"}));
    EXPECT_TRUE(resultado);
}

TEST_F(ImpresosXML, APageWithoutGroupOrValuesIsReported)
{
    // A missing GRUPO is reported but the conversion succeeds; a page without values makes it
    // fail.
    Lineas({DOC, "PAG: NUM_HOJA='1'", CAM(1)});
    EXPECT_TRUE(resultado);
    EXPECT_EQ(cajas->prompts(), QStringList({"No se encontró la propiedad 'GRUPO'."}));
    cajas->clear();
    Lineas({DOC, "PAG: sin valores", CAM(1)});
    EXPECT_FALSE(resultado);
    EXPECT_EQ(cajas->prompts(),
              QStringList({"Error en el fichero de impresos: No se pudieron obtener los valores ' sin valores'."}));
}

TEST_F(ImpresosXML, RecordsAreCopiedAsReadWithTheirMarkupEscaped)
{
    const QString cam = "CAM: PX='1' PY='2' VALOR='A&B <S.L.>' TIPO='TXT'";
    EXPECT_EQ(Lineas({DOC, PAG("A"), cam}).at(3), "<SUBREG ORDEN='3'>CAM: PX='1' PY='2' VALOR='A&amp;B &lt;S.L.&gt;' "
                                                  "TIPO='TXT'</SUBREG>");
}

TEST_F(ImpresosXML, AMissingFileIsReported)
{
    const QString ruta = carpeta.filePath("no_existe.txt");
    EXPECT_EQ(LineasDe(ruta, 1, false), QStringList());
    EXPECT_FALSE(resultado);
    EXPECT_EQ(cajas->prompts(), QStringList({"Error al agregar la generación de información de los impresos al fichero "
                                             "XML: No se encuentra '" + ruta + "'."}));
}

}  // namespace
