// A second copy of the program for the network tests: one clsGestorRed driven by lines
// on standard input, each answered by one line on standard output.
//   inicializar <users folder>   -> 1/0, then the slot name on its own line
//   bd <network database>        -> ok
//   compartido | exclusivo       -> 1/0
//   bloquear <object> <value>    -> 1/0
//   desbloquear <object> <value> -> ok
//   fin                          -> ok, after the end of life
// The program folder is the first argument.
#include "clsGestorRed.h"

#include <QString>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    clsGestorRed red(QString::fromLocal8Bit(argv[1]));
    std::string linea;
    const auto responder = [](const std::string& texto) { std::cout << texto << std::endl; };
    const auto booleano = [&](bool valor) { responder(valor ? "1" : "0"); };
    while (std::getline(std::cin, linea)) {
        const QStringList partes = QString::fromStdString(linea).split(u' ');
        const QString orden = partes.value(0);
        if (orden == QLatin1String("inicializar")) {
            booleano(red.booInicializar(partes.value(1)));
            responder(red.strUsuario().toStdString());
        } else if (orden == QLatin1String("bd")) {
            red.strBD_RED = partes.value(1);
            responder("ok");
        } else if (orden == QLatin1String("compartido")) {
            booleano(red.booConectarAccesoCompartido());
        } else if (orden == QLatin1String("exclusivo")) {
            booleano(red.booConectarAccesoExclusivo());
        } else if (orden == QLatin1String("bloquear")) {
            booleano(red.booBloquear(partes.value(1), partes.value(2)));
        } else if (orden == QLatin1String("desbloquear")) {
            red.Desbloquear(partes.value(1), partes.value(2));
            responder("ok");
        } else if (orden == QLatin1String("fin")) {
            red.Finalizar();
            responder("ok");
        }
    }
    return 0;
}
