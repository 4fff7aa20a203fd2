#include "ZRG_STR.h"

#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

namespace ZRG_STR {

namespace {
void mostrarError(const rt::Error& error, const QString& operacion)
{
    rt::MsgBox(error.description(), rt::vbInformation,
               QStringLiteral("Funciones generales de cadenas de caracteres:") + operacion);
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
    while (DividirCadena(texto, separador, parte, texto)) {
        if (recortar) {
            parte = rt::Trim(parte);
            texto = rt::Trim(texto);
        }
        try {
            lista.add(parte, clave ? parte : QString());
        } catch (const rt::Error& error) {
            mostrarError(error, QStringLiteral("DescomponerCadena"));
            fallo = true;
        }
    }
    if (fallo)
        return;
    try {
        while (lista.count() < elementos)
            lista.add(QString(), QString());
    } catch (const rt::Error& error) {
        mostrarError(error, QStringLiteral("DescomponerCadena"));
    }
}

QString strJustificar(const QString& texto, int tipo, int alineacion, int ancho)
{
    const bool numerico = tipo == TIPO_NUMERICO;
    QString resultado = rt::Trim(texto);
    if (numerico && (resultado.startsWith(u'+') || resultado.startsWith(u'-')))
        resultado = rt::Trim(resultado.mid(1));
    try {
        if (resultado.length() > ancho)
            resultado = rt::Trim(numerico ? rt::Right(resultado, ancho) : rt::Left(resultado, ancho));
    } catch (const rt::Error& error) {
        mostrarError(error, QStringLiteral("strJustificar"));
    }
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
