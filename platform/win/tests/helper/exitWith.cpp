// Exits with the code of its first argument; with a second argument, first writes
// every further argument, one a line, into the file it names.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc > 2) {
        if (std::FILE* out = std::fopen(argv[2], "w")) {
            for (int i = 3; i < argc; ++i)
                std::fprintf(out, "%s\n", argv[i]);
            std::fclose(out);
        }
    }
    return argc > 1 ? std::atoi(argv[1]) : 0;
}
