/*
 * Checks the conversion of text to the host character set from three sides: chosen strings, the
 * 256 Windows-1252 codes under the four combinations of its two options, and characters outside
 * that code page. The conversion rewrites the string it is given, so the tests pass a copy and
 * compare that afterwards. The exhaustive test takes its expected codes from intEsperado, which
 * states the rules a second time; a change to the mapping has to be made there too.
 */
#include "FuncionesBasicas_Importacion.h"

#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The two flags go to the conversion as they stand: asterisco turns * into a blank, menorMayor
// turns < and > into round brackets.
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

// The host code the conversion must give for each Windows-1252 code, written out from the
// character tables of the conversion: every code below 128 that stays, the groups of
// accented and special letters above it, and a blank for everything else.
int intEsperado(int codigo, bool asterisco, bool menorMayor)
{
    // Built on the first call and kept for the later ones. The keys are cp1252 bytes, not Unicode
    // values: the euro sign is looked up as 0x80.
    static const std::map<int, int> altos = [] {
        std::map<int, int> m;
        const std::pair<const char*, char> grupos[] = {
            {"\u20AC\u00C8\u00C9\u00CA\u00CB\u00E8\u00E9\u00EA\u00EB", 'E'},
            {"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6", 'A'},
            {"\u00CC\u00CD\u00CE\u00CF\u00EC\u00ED\u00EE\u00EF", 'I'},
            {"\u00D2\u00D3\u00D4\u00D5\u00D6\u00F2\u00F3\u00F4\u00F5\u00F6\u00F0", 'O'},
            {"\u00D9\u00DA\u00DB\u00DC\u00F9\u00FA\u00FB\u00FC", 'U'},
            {"\u00A2\u00C7\u00E7\u00A9", 'C'},
            {"\u00A3", 'L'},
            {"\u00DD\u00FD\u00FF", 'Y'},
            {"\u00AE", 'R'},
            {"\u00D7", 'X'},
            {"\u00D8\u00F8", '0'},
            {"\u00DE\u00FE", 'P'},
            {"\u00DF", 'B'},
            {"\u00F7", '/'},
        };
        for (const auto& [letras, host] : grupos)
            for (const char c : rt::toCp1252(QString::fromUtf8(letras)))
                m[static_cast<unsigned char>(c)] = host;
        // Stored as the int 0xD1, because through the char of the groups above it would turn
        // negative where char is signed and never equal the unsigned byte it is compared with.
        for (const char c : rt::toCp1252(QStringLiteral("\u00D1\u00F1\u00A5\u00D0")))
            m[static_cast<unsigned char>(c)] = 0xD1;
        return m;
    }();
    if (codigo >= 128)
        return altos.count(codigo) ? altos.at(codigo) : ' ';
    // The list ends in a blank, so a space stays. Code 0 is not found, as the array's size leaves
    // out the terminator.
    const QByteArray quedan("!#$%&()+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\_ ");
    if (quedan.contains(static_cast<char>(codigo)))
        return codigo;
    if (codigo >= 'a' && codigo <= 'z')
        return codigo - 32;
    if (codigo == '*')
        return asterisco ? ' ' : '*';
    if (codigo == '<')
        return menorMayor ? '(' : '<';
    if (codigo == '>')
        return menorMayor ? ')' : '>';
    // Control codes, both quotes, square brackets, braces and the like end here.
    return ' ';
}

TEST(ConversionHost, CadaUnoDeLos256CodigosConYSinOpciones)
{
    rt::ScopedMsgBoxRecorder cajas;
    QByteArray todos;
    for (int codigo = 0; codigo < 256; ++codigo)
        todos.append(static_cast<char>(codigo));
    for (const bool asterisco : {false, true}) {
        for (const bool menorMayor : {false, true}) {
            QString texto = rt::fromCp1252(todos);
            // Position stands for code in the comparison below, so the length must be 256 before
            // and after.
            ASSERT_EQ(texto.size(), 256);
            EXPECT_TRUE(FuncionesBasicas::booConvertir_Cadena_HOST(texto, asterisco, menorMayor));
            ASSERT_EQ(texto.size(), 256);
            const QByteArray resultado = rt::toCp1252(texto);
            for (int codigo = 0; codigo < 256; ++codigo)
                EXPECT_EQ(static_cast<unsigned char>(resultado.at(codigo)), intEsperado(codigo, asterisco, menorMayor))
                    << "code " << codigo << " asterisk " << asterisco << " angle " << menorMayor;
        }
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(ConversionHost, UnCaracterFueraDeWindows1252QuedaComoInterrogacion)
{
    // The omega is one UTF-16 unit and the emoji two, so three question marks stand between A and
    // B and the size stays 5.
    QString texto = QString::fromUtf8("a\u03A9\U0001F600b");
    const qsizetype longitud = texto.size();
    EXPECT_TRUE(FuncionesBasicas::booNormalizarCadenaHost(texto));
    EXPECT_EQ(texto.size(), longitud);
    EXPECT_EQ(texto, QStringLiteral("A???B"));
}

}  // namespace
