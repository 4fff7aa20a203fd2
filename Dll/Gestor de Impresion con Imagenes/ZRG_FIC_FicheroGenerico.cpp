/*
 * Reads a separated text file in one pass and builds a collection of rows, or of groups of rows.
 * Each line is split into fields, given the header's names, tested against the filter, and then
 * added under its key to the result or to its group. An error raised on the way becomes a text in
 * colErrores, and the rows read so far are given up.
 */
#include "ZRG_FIC_FicheroGenerico.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_STR.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtStrings.h"

#include <QFile>

namespace ZRG_FIC {
namespace {

const QString OPERACION = QStringLiteral("colCargarFicheroGenerico");

QString strErrorEjecucion(const QString& strOperacion, const rt::Error& e)
{
    return QStringLiteral("Error de ejecución: ") + strOperacion + QStringLiteral(": ") + e.description();
}

QString strNormalizado(const rt::Variant& varValor) { return rt::UCase(rt::Trim(varValor.toString())); }

// The lines of the file: the text between CR LF pairs, the last one up to the end.
QStringList colLineas(const QString& strFichero)
{
    QFile fichero(win::resolvePath(rt::Trim(strFichero)));
    if (!fichero.open(QIODevice::ReadOnly))
        rt::raiseOpenError(fichero.fileName(), rt::OpenFor::Reading);
    const QByteArray bytes = fichero.readAll();
    if (fichero.error() != QFile::NoError)
        rt::raise(rt::err::DeviceIO);
    return rt::fromCp1252(bytes).split(QStringLiteral("\r\n"));
}

}  // namespace

rt::CollectionPtr colCargarFicheroGenerico(const QString& strFichero, const QString& strSeparador,
                                           const QString& strColumnaGrupo, bool booCabecera,
                                           const QString& strColumnaClave, bool booClaveCero,
                                           const QString& strColumnaFiltro, const QString& strValorFiltro,
                                           rt::Collection& colErrores)
{
    if (!booExisteFichero(strFichero)) {
        colErrores.add(OPERACION + QStringLiteral(": No se encuentra el archivo '") + strFichero + QStringLiteral("'."));
        return nullptr;
    }
    const QString strSep = strSeparador.isEmpty() ? QStringLiteral("|") : strSeparador.left(1);
    auto colResultado = rt::Collection::create();
    rt::CollectionPtr colCabecera;
    int intColumnas = 0;
    QString strUltimoGrupo;
    bool booHayGrupo = false;
    try {
        for (const QString& strLinea : colLineas(strFichero)) {
            // A file that ends with CR LF gives an empty last piece, and blank lines give others;
            // none of them counts as a record or as the header.
            if (strLinea.isEmpty())
                continue;
            auto colFila = rt::Collection::create();
            ZRG_STR::DescomponerCadena(strLinea, strSep, *colFila, intColumnas, true, false);
            if (booCabecera && !colCabecera) {
                colCabecera = colFila;
                intColumnas = colCabecera->count();
                continue;
            }
            if (booCabecera)
                IndexarValores(*colFila, *colCabecera, colErrores);

            if (!strColumnaFiltro.isEmpty() &&
                strNormalizado(colFila->item(strColumnaFiltro)) != rt::UCase(rt::Trim(strValorFiltro)))
                continue;

            QString strClaveFila;
            if (!strColumnaClave.isEmpty()) {
                QString strValor = strNormalizado(colFila->item(strColumnaClave));
                // With booClaveCero a value that reads as zero, such as 0 or 000, gets no K_ key.
                if (booClaveCero && rt::Val(strValor) == 0)
                    strValor.clear();
                if (!strValor.isEmpty())
                    strClaveFila = QStringLiteral("K_") + strValor;
            }

            if (strColumnaGrupo.isEmpty()) {
                colResultado->add(colFila, strClaveFila);
                continue;
            }
            // Without a header strColumnaGrupo is read as a position that counts from 1: "3"
            // groups by the third field.
            const rt::Variant& varGrupo = booCabecera ? colFila->item(strColumnaGrupo)
                                                      : colFila->item(static_cast<int>(rt::Val(strColumnaGrupo)));
            const QString strGrupo = QStringLiteral("K_") + strNormalizado(varGrupo);
            // A group is opened when the value differs from the previous row's, so the rows of a
            // group must stand together in the file: with the values A, B, A the third row would
            // ask for a second group under K_A.
            if (!booHayGrupo || strGrupo != strUltimoGrupo) {
                colResultado->add(rt::Collection::create(), strGrupo);
                strUltimoGrupo = strGrupo;
                booHayGrupo = true;
            }
            colResultado->object<rt::Collection>(strGrupo)->add(colFila, strClaveFila);
        }
    } catch (const rt::Error& e) {
        colErrores.add(strErrorEjecucion(OPERACION, e));
        return nullptr;
    }
    return colResultado;
}

// Named copies are added behind the original fields, which are then removed from the front: three
// fields become six items, and the last three stay. Fields beyond the header's last column get no
// copy and so disappear. A field that cannot be added is reported and the loop goes on.
void IndexarValores(rt::Collection& colFila, const rt::Collection& colCabecera, rt::Collection& colErrores)
{
    const int intCampos = colFila.count();
    for (int i = 1; i <= intCampos && i <= colCabecera.count(); ++i) {
        try {
            colFila.add(colFila.item(i), colCabecera.item(i).toString());
        } catch (const rt::Error& e) {
            colErrores.add(strErrorEjecucion(QStringLiteral("IndexarValores"), e));
        }
    }
    for (int i = 0; i < intCampos; ++i)
        colFila.remove(1);
}

}  // namespace ZRG_FIC
