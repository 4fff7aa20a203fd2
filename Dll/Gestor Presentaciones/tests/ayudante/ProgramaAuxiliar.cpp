// A stand-in for the print program in the filing library's tests: writes its arguments,
// one a line, to the file named by KQ_AYUDANTE_SALIDA; "salir-3" ends with code 3 and
// "romper" ends by a crash.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "romper") == 0)
        std::raise(SIGKILL);
    if (argc > 1 && std::strcmp(argv[1], "salir-3") == 0)
        return 3;
    const char* salida = std::getenv("KQ_AYUDANTE_SALIDA");
    if (!salida)
        return 1;
    std::FILE* fichero = std::fopen(salida, "wb");
    if (!fichero)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(fichero, i == 1 ? "%s" : "\n%s", argv[i]);
    std::fclose(fichero);
    return 0;
}
