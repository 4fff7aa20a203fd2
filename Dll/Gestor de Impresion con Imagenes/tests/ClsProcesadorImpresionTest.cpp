/*
 * Checks how the print processor loads its definitions and answers questions about them. Each test
 * builds a small database from the rows below, and most then start the processor on it with the
 * table names of that schema. Starting reads documents and pages; the fields of a page are read
 * when first asked for. The message boxes are recorded, since the processor reports its failures
 * there as well as through its results, and tests compare both.
 */
#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

// The rows are irregular on purpose: P3 comes before P2 although its order number is higher, two
// page codes hold the "NULL:" marker, document D2 is also written d2, and Q1 has an unknown
// orientation. The fields of P1 are out of page order and one belongs to a list; the field of P2
// has a type that does not exist.
QString definiciones()
{
    return QStringLiteral("INSERT INTO DOCS VALUES ('D1', 'Documento uno', 'Lehen agiria', 'NET, x');\n"
                          "INSERT INTO DOCS VALUES ('d2', 'Documento dos', 'Bigarren agiria', '');\n") +
           filaPagina("D1", "P1", 1, "NET=S, X=1") + filaPagina("D1", "P3", 3, "", "a", "h", "x") +
           filaPagina("D1", "P2", 2, "", "", "", "N") + filaPagina("D1", "NULL:P9", 4) +
           filaPagina("D2", "xx null: yy", 1) + filaPagina("d2", "Q1", 2, "", "", "X", "") +
           filaCampo("D1", "P1", 900, 500, 1, 5) + filaCampo("D1", "P1", 100, 500, 2, 5) +
           filaCampo("D1", "P1", 100, 300, 3, 5) + filaCampo("D1", "P1", 100, 800, 4, 5, "T", "I", "L1") +
           filaCampo("D1", "P2", 100, 800, 4, 5, "Z");
}

class ProcesadorTest : public ::testing::Test {
protected:
    // Starts the processor with defaults for what a test leaves out. Only a null picture folder is
    // replaced by the one of the definitions; any other value goes through as given.
    bool iniciar(const QString& idioma = "C", const QString& documento = "", const QString& wmf = {})
    {
        return pi.booIniciar(defs.dtb, idioma, documento, wmf.isNull() ? defs.carpetaWMF() : wmf, " kqm11007 ", 2, 10,
                             0, "DOCS", "PAGS", "CAMPOS", "LISTAS", "MENSAJES");
    }
    // Lists the keys in collection order; items count from 1.
    QStringList claves(const rt::CollectionPtr& col)
    {
        QStringList lista;
        for (int i = 1; i <= col->count(); ++i)
            lista << col->keyAt(i);
        return lista;
    }
    rt::ScopedMsgBoxRecorder boxes;
    DefinicionesPrueba defs{definiciones()};
    ClsProcesadorImpresion pi;
};

TEST_F(ProcesadorTest, AnEmptyDocumentCodeLoadsEveryDocumentWithItsPages)
{
    ASSERT_TRUE(iniciar());
    EXPECT_TRUE(boxes->calls().empty());
    EXPECT_EQ(claves(pi.colDocumentos()), QStringList({"D1", "D2"}));
    // The two pages marked "NULL:" are left out, and the rest follow their order number within
    // each document: P1, P2, P3, then Q1 of D2.
    EXPECT_EQ(claves(pi.colPaginas()), QStringList({"P1", "P2", "P3", "Q1"}));
    EXPECT_EQ(claves(pi.colPaginasNormales()), QStringList({"P1", "P2", "Q1"}));
    EXPECT_EQ(claves(pi.colPaginasAnexo()), QStringList({"P3"}));
    EXPECT_EQ(pi.lngNumPaginas(), 4);
    EXPECT_EQ(pi.strCodigoPagina(3), "P3");
    // A position past the last page gives an empty code, not an error.
    EXPECT_EQ(pi.strCodigoPagina(5), "");
    EXPECT_EQ(pi.strCodigoAplicacion(), "KQM11007");
    // The version joins the numbers 2 and 10, each filled to two digits.
    EXPECT_EQ(pi.strVersionAplicacion(), "V0210");
    EXPECT_FALSE(pi.booDesarrollo());
    EXPECT_EQ(pi.lngModo(), ClsProcesadorImpresion::MODO_NINGUNO);
    EXPECT_EQ(pi.objGesMensajes()->strMensaje("IMPRIMIR"), "&Imprimir");

    const auto p3 = pi.objPagina(" p3 ");
    ASSERT_TRUE(p3);
    EXPECT_EQ(p3->strOrientacion, "H");
    EXPECT_EQ(p3->lngOrientacion(), 2);
    EXPECT_TRUE(p3->booVital);
    EXPECT_EQ(p3->strAnexo, "A");
    EXPECT_EQ(p3->strFichero, "P3_C.PNG");
    // P2 has an empty orientation and Q1 the unknown "X"; both fall back to upright, code 1 or
    // "V".
    EXPECT_EQ(pi.objPagina("P2")->lngOrientacion(), 1);
    EXPECT_FALSE(pi.objPagina("P2")->booVital);
    EXPECT_EQ(pi.objPagina("Q1")->strOrientacion, "V");
    EXPECT_EQ(pi.strPaginaGrid(1), "P1\tHoja P1\tP1_C.PNG\tS\t");
}

TEST_F(ProcesadorTest, ADocumentCodeAndTheLanguageChooseRowsAndColumns)
{
    struct Caso {
        const char* idioma;
        const char* descripcion;
        const char* fichero;
    };
    // The language is trimmed, and "EUS" and "e" both choose the _EUS columns. An unknown code
    // such as "X" falls back to the _CAS columns, the same as "C".
    for (const Caso& c : {Caso{"EUS", "Orria P1", "P1_E.PNG"}, Caso{" e ", "Orria P1", "P1_E.PNG"},
                          Caso{"X", "Hoja P1", "P1_C.PNG"}, Caso{"C", "Hoja P1", "P1_C.PNG"}}) {
        ClsProcesadorImpresion otro;
        ASSERT_TRUE(otro.booIniciar(defs.dtb, c.idioma, " d1 ", defs.carpetaWMF(), "DA07", 1, 0, 1, "DOCS", "PAGS",
                                    "CAMPOS", "LISTAS", "MENSAJES"));
        EXPECT_EQ(claves(otro.colPaginas()), QStringList({"P1", "P2", "P3"})) << c.idioma;
        EXPECT_EQ(otro.objPagina("P1")->strDescripcion, c.descripcion) << c.idioma;
        EXPECT_EQ(otro.objPagina("P1")->strFichero, c.fichero) << c.idioma;
        EXPECT_TRUE(otro.booDesarrollo());
    }
    // A code from outside reaches the query only as a value.
    ClsProcesadorImpresion ajeno;
    EXPECT_TRUE(ajeno.booIniciar(defs.dtb, "C", "D1' OR '1'='1", defs.carpetaWMF(), "DA07", 1, 0, 0, "DOCS", "PAGS",
                                 "CAMPOS", "LISTAS", "MENSAJES"));
    // A code that matches no document is not a failure: the start succeeds with no pages and no
    // box.
    EXPECT_EQ(ajeno.lngNumPaginas(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ProcesadorTest, TheNoPageMarker)
{
    struct Caso {
        const char* valor;
        bool nulo;
    };
    // The marker counts anywhere in the text and in any case, but the colon is part of it: "P9
    // null: " is one, "NULL" is not.
    for (const Caso& c : {Caso{"NULL:", true}, Caso{" null:", true}, Caso{"P9 null: ", true}, Caso{"NULL", false},
                          Caso{"NUL:", false}, Caso{"", false}})
        EXPECT_EQ(B_FUN_IMAGEN::booEsNulo(c.valor), c.nulo) << c.valor;
}

TEST_F(ProcesadorTest, SettingsKeepTheirRules)
{
    EXPECT_EQ(pi.strTipoLetra(), "COURIER NEW");
    EXPECT_EQ(pi.dblTamañoLetra(), 8.0);
    EXPECT_EQ(pi.lngOrientacion(), 1);
    pi.setLngOrientacion(2);
    // A wrong orientation is refused with a box and the last good value, 2, stays.
    pi.setLngOrientacion(3);
    EXPECT_EQ(pi.lngOrientacion(), 2);
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Código de orientación de página incorrecto: 3");
    // A blank name gives COURIER, which is not the COURIER NEW that a new processor starts with.
    pi.TipoLetra("   ");
    EXPECT_EQ(pi.strTipoLetra(), "COURIER");
    pi.TipoLetra(" Arial ");
    EXPECT_EQ(pi.strTipoLetra(), "Arial");
    // The size takes a decimal comma. Text that is not a number leaves the size alone, while an
    // empty text sets it to 0.
    pi.TamañoLetra("10,5");
    EXPECT_EQ(pi.dblTamañoLetra(), 10.5);
    pi.TamañoLetra("grande");
    EXPECT_EQ(pi.dblTamañoLetra(), 10.5);
    pi.TamañoLetra("");
    EXPECT_EQ(pi.dblTamañoLetra(), 0.0);
    pi.setStrImpresora("  PDF ");
    EXPECT_EQ(pi.strImpresora(), "PDF");
}

TEST_F(ProcesadorTest, AMissingPictureFolderFailsTheStart)
{
    // The result is false although the pages are there, so a failed start does not mean an empty
    // processor.
    EXPECT_FALSE(iniciar("C", "", defs.carpeta() + "/NO_EXISTE"));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "No se encuentra la carpeta '" + defs.carpeta() + "/NO_EXISTE'.");
    // The definitions loaded all the same.
    EXPECT_EQ(pi.lngNumPaginas(), 4);
}

TEST_F(ProcesadorTest, AMissingTableFailsWithTheDatabaseName)
{
    EXPECT_FALSE(pi.booIniciar(defs.dtb, "C", "", defs.carpetaWMF(), "X", 1, 0, 0, "NO_DOCS", "PAGS", "CAMPOS",
                               "LISTAS", "MENSAJES"));
    ASSERT_FALSE(boxes->calls().empty());
    // Only the last box is compared, because others may come before it with the cause.
    EXPECT_EQ(boxes->calls().back().prompt,
              "Error en la carga de la definición de los impresos de '" + defs.ruta() + "'.");
}

TEST_F(ProcesadorTest, FieldsLoadOnFirstUseInPageOrderWithoutListFields)
{
    ASSERT_TRUE(iniciar());
    const auto campos = pi.colCamposPagina("p1");
    ASSERT_TRUE(campos);
    ASSERT_EQ(campos->count(), 3);
    QStringList orden;
    for (int i = 1; i <= 3; ++i)
        orden << QString::number(campos->item(i).as<clsCampoImpresion>()->lngContador);
    EXPECT_EQ(orden, QStringList({"3", "2", "1"}));
    // The second call returns the same collection, not a new reading.
    EXPECT_EQ(pi.colCamposPagina("P1"), campos);
    EXPECT_EQ(pi.lngNumCampos("P1"), 3);
    EXPECT_EQ(pi.strCamposGrid(pi, "P1", 1), "\t100\t300\t3\tS");
    EXPECT_EQ(pi.strCamposGrid(pi, "P1", 0), "");
    EXPECT_EQ(pi.strCamposGrid(pi, "P1", 4), "");
    EXPECT_TRUE(boxes->calls().empty());

    // A TIPO outside the table: no fields, and the next call reads them again.
    EXPECT_EQ(pi.colCamposPagina("P2"), nullptr);
    EXPECT_EQ(pi.colCamposPagina("P2"), nullptr);
    // Counts the boxes about type Z. Two of them, one for each call on P2, show that a failed load
    // is not kept as a result.
    int tipo = 0;
    for (const auto& b : boxes->calls())
        tipo += b.prompt.contains("Valor incorrecto 'Z'");
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(boxes->calls().back().prompt, "No se pudo recuperar la lista de campos de la página 'P2'.");

    // An unknown page gives null and a box, so callers must test the pointer before using it.
    EXPECT_EQ(pi.objPagina("ZZ"), nullptr);
    EXPECT_EQ(boxes->calls().back().prompt, "No se pudo recuperar la página 'ZZ'.");
}

}  // namespace
