// Builds one database file from its SQL text files: makedb <output> <schema.sql> [<rows.sql>...]
// The files run in the order given, as one transaction; the output is replaced only when
// every file ran.
#include "daoEngine.h"
#include "rtError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "makedb: %s\n", message.toUtf8().constData());
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2)
        return fail(QStringLiteral("usage: makedb <output> <schema.sql> [<rows.sql>...]"));
    const QString output = arguments.first();
    QString script;
    for (const QString& name : arguments.mid(1)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read ") + name);
        script += QStringLiteral("-- ") + name + u'\n' + QString::fromUtf8(file.readAll()) + u'\n';
    }
    const QString temporary = output + QStringLiteral(".tmp");
    QFile::remove(temporary);
    try {
        dao::Engine::instance().createDatabase(temporary, script);
    } catch (const rt::Error& e) {
        return fail(output + QStringLiteral(": ") + e.description());
    }
    QFile::remove(output);
    if (!QFile::rename(temporary, output))
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
