#include "ZRG_STR.h"

#include "rtMsgBox.h"

#include <gtest/gtest.h>

using namespace ZRG_STR;

namespace {

QStringList textos(const rt::Collection& lista)
{
    QStringList partes;
    for (const rt::Variant& parte : lista)
        partes << parte.stringValue();
    return partes;
}

struct Division {
    QString texto, separador;
    bool recortar;
    QString cabeza, resto;
    bool resultado;
};

}  // namespace

TEST(ZRG_STR, DividirCadenaSplitsAtTheFirstSeparatorCharacter)
{
    const Division casos[] = {
        {"abc", "|", false, "abc", "", true},
        {"", "|", false, "", "", false},
        {"|abc", "|", false, "", "abc", true},
        {"abc|", "|", false, "abc", "", true},
        {"a|b|c", "|", false, "a", "b|c", true},
        {"a;b;;c", ";;", false, "a", "b;;c", true},
        {"a|b", "", false, "a", "b", true},
        {" a | b ", "|", true, "a", "b", true},
        {" a | b ", "|", false, " a ", " b ", true},
    };
    for (const auto& caso : casos) {
        QString cabeza = "x", resto = "y";
        EXPECT_EQ(DividirCadena(caso.texto, caso.separador, cabeza, resto, caso.recortar), caso.resultado)
            << caso.texto.toStdString();
        EXPECT_EQ(cabeza, caso.cabeza) << caso.texto.toStdString();
        EXPECT_EQ(resto, caso.resto) << caso.texto.toStdString();
    }
}

TEST(ZRG_STR, DividirCadenaMayWriteTheRestIntoTheText)
{
    QString texto = "uno|dos|tres", cabeza;
    EXPECT_TRUE(DividirCadena(texto, "|", cabeza, texto));
    EXPECT_EQ(cabeza, "uno");
    EXPECT_EQ(texto, "dos|tres");
}

TEST(ZRG_STR, DescomponerCadenaKeepsInnerEmptiesAndPads)
{
    struct Caso {
        QString texto;
        int elementos;
        bool recortar;
        QStringList partes;
    };
    const Caso casos[] = {
        {"a|b", 4, false, {"a", "b", "", ""}},
        {"a||b", 0, false, {"a", "", "b"}},
        {"a|", 0, false, {"a"}},
        {"|a", 0, false, {"", "a"}},
        {"", 0, false, {}},
        {"", 2, false, {"", ""}},
        {"a|  ", 0, false, {"a", "  "}},
        {"a|  ", 0, true, {"a"}},
        {" a | b |c", 0, true, {"a", "b", "c"}},
        {"a|b|c", 2, false, {"a", "b", "c"}},
    };
    rt::ScopedMsgBoxRecorder cajas;
    for (const auto& caso : casos) {
        rt::Collection lista;
        lista.add(QString("antiguo"));
        DescomponerCadena(caso.texto, "|", lista, caso.elementos, caso.recortar, false);
        EXPECT_EQ(textos(lista), caso.partes) << caso.texto.toStdString();
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(ZRG_STR, DescomponerCadenaWithKeysReportsADuplicateAndLeavesItOut)
{
    rt::ScopedMsgBoxRecorder cajas;
    rt::Collection lista;
    DescomponerCadena("x|X|y", "|", lista, 5, false, true);
    EXPECT_EQ(textos(lista), (QStringList{"x", "y"}));
    EXPECT_EQ(lista.item("Y").stringValue(), "y");
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Esta clave ya está asociada con un elemento de esta colección");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(cajas->calls()[0].title, "Funciones generales de cadenas de caracteres:DescomponerCadena");
}

TEST(ZRG_STR, DescomponerCadenaWithKeysPadsWhenNoPartWasRefused)
{
    rt::ScopedMsgBoxRecorder cajas;
    rt::Collection lista;
    DescomponerCadena("a||b", "|", lista, 5, false, true);
    EXPECT_EQ(textos(lista), (QStringList{"a", "", "b", "", ""}));
    EXPECT_TRUE(lista.contains("A"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(ZRG_STR, StrJustificarFillsCutsAndAligns)
{
    struct Caso {
        QString texto;
        int tipo, alineacion, ancho;
        QString resultado;
    };
    const Caso casos[] = {
        {"abc", TIPO_TEXTO, ALINEAR_DERECHA, 5, "  abc"},
        {"abc", TIPO_TEXTO, ALINEAR_IZQUIERDA, 5, "abc  "},
        {"abc", TIPO_TEXTO, 13, 5, "abc"},
        {"abc", TIPO_TEXTO, ALINEAR_CENTRO, 6, " abc  "},
        {"abc", TIPO_TEXTO, ALINEAR_CENTRO, 5, " abc "},
        {"abcdef", TIPO_TEXTO, ALINEAR_DERECHA, 3, "abc"},
        {"ab cdef", TIPO_TEXTO, ALINEAR_IZQUIERDA, 3, "ab "},
        {"-12", TIPO_NUMERICO, ALINEAR_DERECHA, 5, "00012"},
        {"+ 7", TIPO_NUMERICO, ALINEAR_DERECHA, 3, "007"},
        {"123456", TIPO_NUMERICO, ALINEAR_DERECHA, 4, "3456"},
        {"-12", 0, ALINEAR_DERECHA, 5, "  -12"},
        {"   ", TIPO_TEXTO, ALINEAR_DERECHA, 3, "   "},
        {"   ", TIPO_NUMERICO, ALINEAR_IZQUIERDA, 3, "000"},
        {"abc", TIPO_TEXTO, ALINEAR_DERECHA, 0, ""},
        {"  abc  ", TIPO_TEXTO, ALINEAR_IZQUIERDA, 3, "abc"},
    };
    rt::ScopedMsgBoxRecorder cajas;
    for (const auto& caso : casos)
        EXPECT_EQ(strJustificar(caso.texto, caso.tipo, caso.alineacion, caso.ancho), caso.resultado)
            << caso.texto.toStdString() << " " << caso.tipo << " " << caso.alineacion << " " << caso.ancho;
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(varJustificar("ab", ALINEAR_DERECHA, 4), rt::Variant(QString("  ab")));
}

TEST(ZRG_STR, StrJustificarReportsANegativeWidthAndKeepsTheText)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(varJustificar(" abc ", ALINEAR_DERECHA, -1), rt::Variant(QString("abc")));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Funciones generales de cadenas de caracteres:strJustificar");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST(ZRG_STR, StrBurcarCaracterDesdeElFinal)
{
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("C:\\a\\b.txt", "\\"), 5);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("a.b.c", ".x"), 4);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("abc", ""), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("abc", "x"), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("", "x"), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("Abc", "a"), 0);
    EXPECT_EQ(strBurcarCaracterDesdeElFinal("/x", "/"), 1);
}
