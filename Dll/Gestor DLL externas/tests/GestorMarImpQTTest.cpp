/*
 * Checks the set of import marks that is loaded from a text file named in a parameter file.
 * parametros writes the parameter file, booCargarFicheroMarcas follows it to the marks, and
 * booMarcado answers for single identifiers. A load replaces the earlier contents even when it
 * fails, and having no marks file named counts as success with an empty set.
 */
#include "EntornoPrueba.h"
#include "clsGestorMarImpQT.h"

namespace {

class GestorMarImpQTTest : public EntornoPrueba {
protected:
    QString parametros(const QString& marcas)
    {
        const QString fichero = ruta("param.ini");
        win::writePrivateProfileString(QStringLiteral("ZRA"), QStringLiteral("FicheroMarcasImportacion"), marcas,
                                       fichero);
        return fichero;
    }
    clsGestorMarImpQT gestor;
};

TEST_F(GestorMarImpQTTest, LinesAreTrimmedUpperCasedAndKeptOnce)
{
    // Six lines leave three marks, ABC, X-1 and DEF: blank lines are dropped, and the last line
    // counts although it has no line end.
    escribir(ruta("marcas.txt"), "  abc  \r\nABC\r\n\r\n   \r\nx-1\r\nDef");
    ASSERT_TRUE(gestor.booCargarFicheroMarcas(parametros(ruta("marcas.txt"))));
    struct Caso {
        const char* id;
        bool marcado;
    } casos[] = {{"abc", true}, {" Abc ", true}, {"ABC", true}, {"X-1", true}, {"def", true},
                 {"", false},   {"ab", false},   {"   ", false}};
    // The identifier asked for is trimmed and compared without regard to case as well, so " Abc "
    // finds ABC, while the partial "ab" finds nothing.
    for (const Caso& caso : casos)
        EXPECT_EQ(gestor.booMarcado(QString::fromLatin1(caso.id)), caso.marcado) << caso.id;
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorMarImpQTTest, NoMarksFileNamedGivesAnEmptySet)
{
    gestor.AgregarIdentificador(QStringLiteral("antes"));
    // The key is present but under another section, which must count as not named.
    escribir(ruta("otro.ini"), "[OTRA]\r\nFicheroMarcasImportacion=x\r\n");
    EXPECT_TRUE(gestor.booCargarFicheroMarcas(ruta("otro.ini")));
    EXPECT_FALSE(gestor.booMarcado(QStringLiteral("antes")));
    EXPECT_TRUE(gestor.booCargarFicheroMarcas(QString()));
    EXPECT_TRUE(gestor.booCargarFicheroMarcas(ruta("no-existe.ini")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorMarImpQTTest, MissingMarksFileShowsItsBox)
{
    // A mark added beforehand shows that the set is emptied although the load fails.
    gestor.AgregarIdentificador(QStringLiteral("antes"));
    const QString marcas = ruta("falta.txt");
    EXPECT_FALSE(gestor.booCargarFicheroMarcas(parametros(marcas)));
    EXPECT_FALSE(gestor.booMarcado(QStringLiteral("antes")));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se puede acceder al fichero '" + marcas + "'.");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST_F(GestorMarImpQTTest, EmptyIdentifierIsNeverAdded)
{
    gestor.AgregarIdentificador(QStringLiteral("   "));
    EXPECT_FALSE(gestor.booMarcado(QString()));
    gestor.AgregarIdentificador(QStringLiteral(" id "));
    gestor.AgregarIdentificador(QStringLiteral("ID"));
    EXPECT_TRUE(gestor.booMarcado(QStringLiteral("id")));
}

}  // namespace
