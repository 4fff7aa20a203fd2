/*
 * Splits texts at a one-character separator and fits them to a fixed width. DescomponerCadena
 * calls DividirCadena in a loop, feeding the rest back in as the next text until nothing is left.
 */
#include "ZRG_STR.h"

#include "rtStrings.h"
#include "rtTrap.h"

namespace ZRG_STR {

namespace {
// The title of an operation's error box.
QString titulo(const char* operacion)
{
    return QStringLiteral("Funciones generales de cadenas de caracteres:") + QLatin1String(operacion);
}
}  // namespace

bool DividirCadena(QString texto, QString separador, QString& cabeza, QString& resto, bool recortar)
{
    separador = separador.isEmpty() ? QStringLiteral("|") : separador.left(1);
    const qsizetype posicion = texto.indexOf(separador);
    if (posicion >= 0) {
        cabeza = texto.left(posicion);
        resto = texto.mid(posicion + 1);
    } else {
        cabeza = texto;
        resto.clear();
    }
    if (recortar) {
        cabeza = rt::Trim(cabeza);
        resto = rt::Trim(resto);
    }
    return !texto.isEmpty();
}

void DescomponerCadena(QString texto, const QString& separador, rt::Collection& lista, int elementos,
                       bool recortar, bool clave)
{
    lista.clear();
    bool fallo = false;
    QString parte;
    // texto can be both input and rest because DividirCadena takes its text by value. "A||B" gives
    // "A", "" and "B", but "A|" gives just "A", since an empty rest ends the loop.
    while (DividirCadena(texto, separador, parte, texto)) {
        if (recortar) {
            parte = rt::Trim(parte);
            texto = rt::Trim(texto);
        }
        // With clave set, a repeated part cannot be added because its key is taken. The remaining
        // parts still go in, but the padding below is skipped.
        fallo |= !rt::trapStep(titulo("DescomponerCadena"), [&] { lista.add(parte, clave ? parte : QString()); });
    }
    if (fallo)
        return;
    rt::trapStep(titulo("DescomponerCadena"), [&] {
        while (lista.count() < elementos)
            lista.add(QString(), QString());
    });
}

QString strJustificar(const QString& texto, int tipo, int alineacion, int ancho)
{
    const bool numerico = tipo == TIPO_NUMERICO;
    QString resultado = rt::Trim(texto);
    // The sign is dropped, not moved: "-12" aligned right in 5 gives "00012".
    if (numerico && (resultado.startsWith(u'+') || resultado.startsWith(u'-')))
        resultado = rt::Trim(resultado.mid(1));
    rt::trapStep(titulo("strJustificar"), [&] {
        // Numbers lose their leading digits and texts their last characters: in width 3, "12345"
        // gives "345" and "ABCDE" gives "ABC".
        if (resultado.length() > ancho)
            resultado = rt::Trim(numerico ? rt::Right(resultado, ancho) : rt::Left(resultado, ancho));
    });
    const int hueco = ancho - static_cast<int>(resultado.length());
    if (hueco <= 0)
        return resultado;
    const QChar relleno = numerico ? u'0' : u' ';
    switch (alineacion) {
    case ALINEAR_DERECHA:
        return rt::String(hueco, relleno) + resultado;
    case ALINEAR_IZQUIERDA:
        return resultado + rt::String(hueco, relleno);
    case ALINEAR_CENTRO:
        // An odd gap leaves the extra character after the text: "AB" in 5 gets one before and two
        // after.
        return rt::String(hueco / 2, relleno) + resultado + rt::String(hueco - hueco / 2, relleno);
    default:
        return resultado;
    }
}

rt::Variant varJustificar(const QString& texto, int alineacion, int ancho)
{
    return strJustificar(texto, TIPO_TEXTO, alineacion, ancho);
}

int strBurcarCaracterDesdeElFinal(const QString& texto, const QString& caracter)
{
    if (caracter.isEmpty())
        return 0;
    return static_cast<int>(texto.lastIndexOf(caracter.at(0))) + 1;
}

}  // namespace ZRG_STR
