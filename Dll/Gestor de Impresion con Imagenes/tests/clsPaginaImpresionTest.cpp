#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "clsDocumentoImpresion.h"
#include "clsPaginaImpresion.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

clsDocumentoImpresion documento(const char* marcas)
{
    clsDocumentoImpresion doc;
    EXPECT_TRUE(doc.booAsignarPopiedades(filaDefinicion({{"ID_DOCUMENTO", " d1 "}, {"DESCRIPCION", " Uno "}, {"MARCAS", marcas}})));
    return doc;
}

rt::CollectionPtr filaPagina(const char* codigo, const char* marcas)
{
    return filaDefinicion({{"ID_PAGINA", codigo}, {"DESCRIPCION", "Hoja"}, {"FICHERO", "h.png"}, {"TAG", ""}, {"NUM_HOJA", "1"},
                 {"ANEXO", ""}, {"ESPECIAL", ""}, {"VITAL", ""}, {"ORIENTACION", ""}, {"MARCAS", marcas}});
}

class PaginaTest : public ::testing::Test {
protected:
    rt::ScopedMsgBoxRecorder boxes;
    DefinicionesPrueba defs{
        "INSERT INTO LISTAS VALUES ('D1', 'P2', 'L5', 5, 3, 200, 'F', 'P3', 0, 0, 4, 0, 0, '', '');\n"
        "INSERT INTO LISTAS VALUES ('D1', 'P2', 'L0', 0, 3, 200, 'F', 'p3', 700, 1600, 4, 0, 0, '', '');\n"
        "INSERT INTO LISTAS VALUES ('D1', 'P2', 'LN', NULL, 3, 200, 'F', 'P3', 700, 1600, 4, 0, 0, '', '');\n"
        "INSERT INTO LISTAS VALUES ('D9', 'P2', 'OTRO', 0, 3, 200, 'F', 'P3', 0, 0, 4, 0, 0, '', '');\n" +
        ::filaCampo("D1", "P2", 500, 900, 5, 4, "T", "I", "", "", "S") +
        ::filaCampo("D1", "P2", 900, 900, 6, 4, "T", "I", "", "", "S") +
        ::filaCampo("D1", "P2", 900, 2000, 7, 4, "T", "I", "L0", "DETALLE") +
        ::filaCampo("D1", "P2", 600, 2120, 8, 4, "T", "I", "L0", "DETALLE") +
        ::filaCampo("D1", "P2", 600, 3000, 9, 4, "T", "I", "L0", "TOTAL") +
        ::filaCampo("D1", "P2", 600, 2000, 10, 4, "T", "I", "LN", "DETALLE")};
};

TEST_F(PaginaTest, MarksTakeTheRegisteredNamesAndThePageValues)
{
    clsPaginaImpresion pagina;
    ASSERT_TRUE(pagina.booAsignarPropiedades(defs.dtb, documento("NET,X,IMP"), filaPagina(" p1 ", "net=s, X = 1"),
                                             "LISTAS", "CAMPOS"));
    EXPECT_EQ(pagina.strDocumento, "D1");
    EXPECT_EQ(pagina.strCodigo, "P1");
    EXPECT_EQ(pagina.strMarca(" net "), "S");
    EXPECT_EQ(pagina.strMarca("X"), "1");
    EXPECT_EQ(pagina.strMarca("IMP"), "");
    pagina.setStrMarca("IMP", "abc");
    EXPECT_EQ(pagina.strMarca("imp"), "abc");
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(pagina.strMarca("OTRA"), "");
    pagina.setStrMarca("OTRA", "1");
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt, "No se encuentra la marca 'OTRA' en la página 'P1'.");

    clsPaginaImpresion vacia;
    ASSERT_TRUE(vacia.booAsignarPropiedades(defs.dtb, documento("A,B"), filaPagina("P1", ""), "LISTAS", "CAMPOS"));
    EXPECT_EQ(vacia.strMarca("A"), "");
    EXPECT_EQ(vacia.strMarca("B"), "");
    clsPaginaImpresion sinValor;
    ASSERT_TRUE(sinValor.booAsignarPropiedades(defs.dtb, documento("NET"), filaPagina("P1", "NET"), "LISTAS", "CAMPOS"));
    EXPECT_EQ(sinValor.strMarca("NET"), "");
}

TEST_F(PaginaTest, BadMarksFailTheLoad)
{
    const QString cabecera = QStringLiteral("Documento: 'D1'.\r\nPágina: 'P1'.\r\n");
    struct Caso {
        const char* marcas;
        QString mensaje;
    };
    for (const Caso& c : {Caso{"NET=S=T", cabecera + "Error de sintaxis en la marca: 'NET=S=T'."},
                          Caso{"NET=S,OTRA=1", cabecera + "Marca no registrada: OTRA=1'."}}) {
        clsPaginaImpresion pagina;
        const size_t antes = boxes->calls().size();
        EXPECT_FALSE(pagina.booAsignarPropiedades(defs.dtb, documento("NET"), filaPagina("P1", c.marcas), "LISTAS",
                                                  "CAMPOS"));
        ASSERT_EQ(boxes->calls().size(), antes + 1);
        EXPECT_EQ(boxes->calls().back().prompt, c.mensaje);
        EXPECT_EQ(boxes->calls().back().icon(), 0);
    }
}

TEST_F(PaginaTest, AnnexPageTakesTheNewVersionListsThatOverflowOntoIt)
{
    const clsDocumentoImpresion doc = documento("");
    clsPaginaImpresion p2, p3;
    ASSERT_TRUE(p2.booAsignarPropiedades(defs.dtb, doc, filaPagina("P2", ""), "LISTAS", "CAMPOS"));
    ASSERT_TRUE(p3.booAsignarPropiedades(defs.dtb, doc, filaPagina("P3", ""), "LISTAS", "CAMPOS"));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->calls()[0].prompt.toStdString();
    EXPECT_EQ(p2.colListas()->count(), 3);
    EXPECT_EQ(p3.colListas()->count(), 2);
    EXPECT_TRUE(p3.colListas()->contains("K_L0"));
    EXPECT_TRUE(p3.colListas()->contains("K_LN"));
    EXPECT_FALSE(p3.colListas()->contains("K_L5"));

    // The old-version list takes the guide's line; the new one its own fields.
    const auto l5 = p2.objListaImpresion(" l5 ");
    ASSERT_TRUE(l5);
    EXPECT_FALSE(l5->booNuevaVersion());
    EXPECT_EQ(l5->colCampos()->count(), 2);
    const auto l0 = p2.objListaImpresion("L0");
    EXPECT_TRUE(l0->booNuevaVersion());
    EXPECT_FALSE(l0->booExterna());
    EXPECT_EQ(l0->strID_PaginaAnexo, "P3");
    EXPECT_EQ(l0->colCampos()->count(), 3);
    EXPECT_EQ(l0->lngLineas, 3);

    // On its annex page the list keeps its element fields, moved as a group.
    const auto externa = p3.objListaImpresion("L0");
    EXPECT_TRUE(externa->booExterna());
    EXPECT_EQ(externa->lngLineas, 4);
    const auto campos = externa->colCampos();
    ASSERT_EQ(campos->count(), 2);
    const auto primero = campos->item(1).as<clsCampoImpresion>();
    const auto segundo = campos->item(2).as<clsCampoImpresion>();
    EXPECT_EQ(std::pair(primero->lngPx, primero->lngPy), std::pair(700, 1600));
    EXPECT_EQ(std::pair(segundo->lngPx, segundo->lngPy), std::pair(1000, 1480));

    EXPECT_EQ(p3.objListaImpresion("NADA"), nullptr);
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "objListaImpresion");
    EXPECT_EQ(boxes->calls()[1].prompt, "No se encuentra la lista de impresión 'NADA' en la página 'P3'.");
}

TEST(clsDocumentoImpresionTest, RegisteredMarks)
{
    rt::ScopedMsgBoxRecorder boxes;
    clsDocumentoImpresion antes;
    EXPECT_EQ(antes.colMarcasRegistradas(), nullptr);
    EXPECT_FALSE(antes.booMarcaRegistrada("NET"));
    EXPECT_TRUE(antes.booMarcaRegistrada("  "));

    const clsDocumentoImpresion doc = documento("net , imp");
    EXPECT_EQ(doc.strCodigo, "D1");
    EXPECT_EQ(doc.strDescripcion, "Uno");
    EXPECT_EQ(doc.colMarcasRegistradas()->count(), 2);
    EXPECT_TRUE(doc.booMarcaRegistrada("Net "));
    EXPECT_TRUE(doc.booMarcaRegistrada("IMP"));
    EXPECT_FALSE(doc.booMarcaRegistrada("NE"));
    EXPECT_TRUE(doc.booMarcaRegistrada(""));

    const clsDocumentoImpresion vacio = documento("");
    EXPECT_EQ(vacio.colMarcasRegistradas()->count(), 0);
    EXPECT_FALSE(vacio.booMarcaRegistrada("NET"));
    EXPECT_TRUE(boxes->calls().empty());

    clsDocumentoImpresion doble;
    EXPECT_TRUE(doble.booAsignarPopiedades(filaDefinicion({{"ID_DOCUMENTO", "D"}, {"DESCRIPCION", ""}, {"MARCAS", "NET,NET"}})));
    EXPECT_EQ(doble.colMarcasRegistradas()->count(), 1);
    EXPECT_EQ(boxes->calls().size(), 1u);
}

}  // namespace
