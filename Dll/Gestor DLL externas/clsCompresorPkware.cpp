/*
 * Passes each call on to the dcl codec with both paths resolved, and reduces its result code to
 * true or false. The trap around each call makes a raised error count as a failure too.
 */
#include "clsCompresorPkware.h"

#include "DclCodec.h"
#include "FilePaths.h"
#include "rtTrap.h"

namespace {

constexpr int TamanoDiccionario = 4096;

}  // namespace

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny)
{
    return rt::trap(QString(), false, [&] {
        return dcl::explodeFile(win::resolvePath(sSource), win::resolvePath(sDestiny)) == dcl::Ok;
    }, rt::vbOKOnly);
}

bool clsCompresorPkware::bPKWExtractExacto(const QString& sSource, const QString& sDestiny, qint64 lngTamano)
{
    // A negative length is refused before the codec is called; 0 is accepted and asks for an empty
    // file.
    return lngTamano >= 0 && rt::trap(QString(), false, [&] {
        return dcl::explodeFile(win::resolvePath(sSource), win::resolvePath(sDestiny), lngTamano) == dcl::Ok;
    }, rt::vbOKOnly);
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny)
{
    return rt::trap(QString(), false, [&] {
        return dcl::implodeFile(win::resolvePath(sSource), win::resolvePath(sDestiny), dcl::Literals::Ascii,
                                TamanoDiccionario) == dcl::Ok;
    }, rt::vbOKOnly);
}
