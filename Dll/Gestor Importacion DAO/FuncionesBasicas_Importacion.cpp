/*
 * Reduces a text to the capitals, digits and marks of the host character set, one character for
 * one. The text goes to Windows-1252 bytes, each byte is mapped on its own, and the result
 * replaces the caller's text once all bytes are done. Codes from 128 up are folded to a base
 * letter or mark, the lower ones are filtered and capitalised. Both entry points report failure
 * through their result.
 */
#include "FuncionesBasicas_Importacion.h"

#include "rtCodePage.h"
#include "rtError.h"
#include "rtTrap.h"

namespace {

constexpr int Blanco = 32;

// The host code of a Windows-1252 code from 128 up.
int intCodigoAlto(int c)
{
    const auto entre = [c](int desde, int hasta) { return c >= desde && c <= hasta; };
    if (c == 128)
        return 'E';
    if (c == 209 || c == 241 || c == 165 || c == 208)
        return 209;
    if (entre(192, 198) || entre(224, 230))
        return 'A';
    if (entre(200, 203) || entre(232, 235))
        return 'E';
    if (entre(204, 207) || entre(236, 239))
        return 'I';
    if (entre(210, 214) || entre(242, 246))
        return 'O';
    if (entre(217, 220) || entre(249, 252))
        return 'U';
    if (c == 162 || c == 199 || c == 231 || c == 169)
        return 'C';
    if (c == 163)
        return 'L';
    if (c == 221 || c == 253 || c == 255)
        return 'Y';
    if (c == 174)
        return 'R';
    if (c == 215)
        return 'X';
    if (c == 216 || c == 248)
        return '0';
    if (c == 222 || c == 254)
        return 'P';
    if (c == 223)
        return 'B';
    if (c == 240)
        return 'O';
    if (c == 247)
        return '/';
    // Signs with no counterpart above become a blank, not nothing, so that later characters keep
    // their positions.
    return Blanco;
}

// With both options on, the text "añ*<b" gives "AÑ (B": the letters are capitalised, the asterisk
// turns blank and the bracket turns round.
int intCodigoHost(int c, bool p_booAsterisco, bool p_booMenorMayor)
{
    if (c >= 128)
        return intCodigoAlto(c);
    if (c < 32 || c == 34 || c == 39 || c == 91 || c == 93 || c == 94 || c == 96 || c >= 123)
        return Blanco;
    if (c == '*' && p_booAsterisco)
        return Blanco;
    if (c == '<' && p_booMenorMayor)
        return '(';
    if (c == '>' && p_booMenorMayor)
        return ')';
    if (c >= 'a' && c <= 'z')
        return c - 32;
    return c;
}

}  // namespace

namespace FuncionesBasicas {

bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booAsterisco, bool p_booMenorMayor)
{
    const qsizetype longitud = p_strCadena.size();
    bool booFallo = false;
    // Each character has a byte of its own in the Windows character set (those it lacks
    // are "?"), so the text is converted whole, byte by byte.
    rt::trap(QStringLiteral("booConvertir_Cadena_HOST"), false, [&] {
        QByteArray codigos = rt::toCp1252(p_strCadena);
        // Positions would shift if the byte count differed from the length; raising here leaves
        // the caller's text untouched, as it is assigned further down.
        if (codigos.size() != longitud)
            rt::raise(rt::err::InvalidCall);
        // The cast to unsigned matters: where char is signed, "Ñ" would arrive as -47 and end as a
        // blank.
        for (char& codigo : codigos)
            codigo = static_cast<char>(intCodigoHost(static_cast<unsigned char>(codigo), p_booAsterisco, p_booMenorMayor));
        p_strCadena = rt::fromCp1252(codigos);
        return true;
    }, rt::vbInformation, &booFallo);
    return !booFallo && p_strCadena.size() == longitud;
}

bool booNormalizarCadenaHost(QString& p_strCadena)
{
    try {
        return booConvertir_Cadena_HOST(p_strCadena, true, true);
    } catch (...) {
        return false;
    }
}

}  // namespace FuncionesBasicas
