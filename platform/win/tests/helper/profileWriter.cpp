// Writes INI keys, reads an INI file or holds a half-written file, for the tests that
// run several processes on one file. Modes:
//   write <file> <section> <key> <count> <id>  writes <key> (a "#" in it becomes the
//       write's number) = "<id>-<number>" <count> times; prints "key=value" for each
//       write reported done, and checks the file after each one
//   read <file> <stop file>  reads the file again and again until the stop file
//       exists; prints "snapshots <n>"
//   hold <file>  starts writing the file through a temporary, prints "ready" and waits
//       to be killed
// Exits with 0, or 2 for a file that does not parse or lost keys, 3 for a failed write.
#include "AtomicFile.h"
#include "IniProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

// The number of keys in the file, or -1 when it is not whole: every line ends with
// CR LF and is a section header or a "key=value" line.
int keysInFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return 0;
    if (!bytes.endsWith("\r\n"))
        return -1;
    static const QRegularExpression header(QStringLiteral("^\\[[^\\]]+\\]$"));
    static const QRegularExpression key(QStringLiteral("^[^=\\[]+=[^=]*$"));
    int keys = 0;
    for (const QString& line : QString::fromLatin1(bytes.chopped(2)).split(QStringLiteral("\r\n"))) {
        if (key.match(line).hasMatch())
            ++keys;
        else if (!header.match(line).hasMatch())
            return -1;
    }
    return keys;
}

int writeKeys(const QStringList& arguments)
{
    const QString& file = arguments[0];
    const QString& section = arguments[1];
    const int count = arguments[3].toInt();
    for (int i = 0; i < count; ++i) {
        const QString key = QString(arguments[2]).replace(u'#', QString::number(i));
        const QString value = arguments[4] + u'-' + QString::number(i);
        if (!win::writePrivateProfileString(section, key, value, file)) {
            std::printf("failed %s\n", qPrintable(key));
            return 3;
        }
        std::printf("%s=%s\n", qPrintable(key), qPrintable(value));
        std::fflush(stdout);
        if (keysInFile(file) < 1) {
            std::printf("bad file after %s\n", qPrintable(key));
            return 2;
        }
    }
    return 0;
}

// Neither a plain read of the file nor a read through the profile ever sees fewer
// keys than a read before it.
int readFile(const QStringList& arguments)
{
    const QString& file = arguments[0];
    int seen = 0;
    int listed = 0;
    int snapshots = 0;
    while (!QFileInfo::exists(arguments[1])) {
        const int keys = keysInFile(file);
        const int names = static_cast<int>(win::getPrivateProfileKeyNames(QStringLiteral("Claves"), file).size());
        if (keys < seen || names < listed) {
            std::printf("bad snapshot: %d keys after %d, %d names after %d\n", keys, seen, names, listed);
            return 2;
        }
        seen = keys;
        listed = names;
        ++snapshots;
    }
    std::printf("snapshots %d\n", snapshots);
    return 0;
}

int hold(const QString& path)
{
    win::AtomicFile file(path);
    if (!file.open() || !file.write("parcial"))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    ::pause();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == QLatin1String("write") && arguments.size() == 5)
        return writeKeys(arguments);
    if (mode == QLatin1String("read") && arguments.size() == 2)
        return readFile(arguments);
    if (mode == QLatin1String("hold") && arguments.size() == 1)
        return hold(arguments[0]);
    return 1;
}
