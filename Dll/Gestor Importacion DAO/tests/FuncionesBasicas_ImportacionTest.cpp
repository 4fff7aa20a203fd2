#include "FuncionesBasicas_Importacion.h"

#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    QString entrada;
    bool asterisco;
    bool menorMayor;
    QString salida;
};

TEST(ConversionHost, ReduceCadaCaracterAlJuegoHostSinCambiarLaLongitud)
{
    rt::ScopedMsgBoxRecorder cajas;
    const Caso casos[] = {
        {"", true, true, ""},
        {QStringLiteral("Peña"), false, false, QStringLiteral("PEÑA")},
        {QStringLiteral("Müller & Co."), false, false, "MULLER & CO."},
        {"l'Hospitalet", false, false, "L HOSPITALET"},
        {"a<b>c*", true, true, "A(B)C "},
        {"a<b>c*", false, false, "A<B>C*"},
        {"a\tb\r\nc", true, true, "A B  C"},
        {QStringLiteral("€ß Ø÷§"), false, false, "EB 0/ "},
        {QStringLiteral("ñÑ¥Ð çÇ¢© £ ýÿ ® × øØ þ ð"), false, false, QStringLiteral("ÑÑÑÑ CCCC L YY R X 00 P O")},
        {"[x]^`{|}~\"", false, false, " X        "},
        {"09 AZ !#$%&()+,-./:;=?@\\_", false, false, "09 AZ !#$%&()+,-./:;=?@\\_"},
    };
    for (const auto& c : casos) {
        QString texto = c.entrada;
        EXPECT_TRUE(FuncionesBasicas::booConvertir_Cadena_HOST(texto, c.asterisco, c.menorMayor)) << c.entrada.toStdString();
        EXPECT_EQ(texto, c.salida) << c.entrada.toStdString();
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(ConversionHost, LaNormalizacionLlevaAmbasOpciones)
{
    QString texto = QStringLiteral("<domiciliación*>");
    EXPECT_TRUE(FuncionesBasicas::booNormalizarCadenaHost(texto));
    EXPECT_EQ(texto, QStringLiteral("(DOMICILIACION )"));
}

}  // namespace
