// Not a test: times building a zipped filing file of 101 declarations of the program
// database's format, each with a two-page page-image file.
#include "clsGestor_XML.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Serves as the builder's limit, the number of declarations added and the count passed to
// booGenerarFichero, so the three stay equal.
constexpr int Declaraciones = 101;

// Writes one page-image file and returns its path, or an empty string when it cannot be created.
// Each file has 123 lines: one DOC line, then two pages of one PAG and 60 CAM lines. The QFile
// closes on return, so the content is written out before the path is used.
QString PaginaImagen(const QString& carpeta, int declaracion)
{
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("ZRI%1.tmp").arg(declaracion));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("DOC: APLICACION='ZRA' VERSION='1.0.0' COPIA='C'\r\n");
    for (int pagina = 1; pagina <= 2; ++pagina) {
        f.write(QStringLiteral("PAG: NUM_HOJA='%1' GRUPO='110'\r\n").arg(pagina).toLatin1());
        for (int campo = 1; campo <= 60; ++campo)
            f.write(QStringLiteral("CAM: PX='%1' PY='%2' VALOR='%3' TIPO='TXT'\r\n")
                        .arg(campo * 100)
                        .arg(pagina * 200)
                        .arg(campo * 1234567)
                        .toLatin1());
    }
    return ruta;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    // Qt takes its temporary folder from this variable on Unix. Set before the builder exists, it
    // sends files created there to `carpeta`, which is deleted at the end.
    qputenv("TMPDIR", carpeta.path().toUtf8());
    // Replaced before the builder runs, since its file classes report errors through message
    // boxes.
    rt::setMsgBoxBackend(std::make_shared<rt::BatchMsgBox>());

    // One collection of 400 values, K_1 to K_400, is shared by all declarations and prepared
    // before the clock starts.
    auto datos = rt::Collection::create();
    for (int contador = 1; contador <= 400; ++contador)
        datos->add(QStringLiteral("VALOR %1").arg(contador), QStringLiteral("K_%1").arg(contador));
    QElapsedTimer reloj;
    // The measured time includes loading the format and writing the page-image files, not just
    // generating the result.
    reloj.start();
    clsGestor_XML gestor;
    gestor.setStrZRANET(QDir(carpeta.path()).filePath(QStringLiteral("ZRANET.TXT")));
    gestor.setLngMaxDeclaraciones(Declaraciones);
    gestor.setLngMaxTamaño(2000000);
    // PROGRAM_DB must be defined by the build as a string literal. A format that fails to load
    // ends the run with code 1 and no report.
    if (!gestor.booCargarFormato(dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true),
                                 QStringLiteral("QT_FORMATO_XML")))
        return 1;
    for (int i = 1; i <= Declaraciones; ++i) {
        auto pdf = rt::Collection::create();
        pdf->add(QStringLiteral("PDF110").leftJustified(600, u'0'));
        gestor.AddDeclaracion(datos, rt::Collection::create(), pdf, false, PaginaImagen(carpeta.path(), i));
    }
    const QString destino = QDir(carpeta.path()).filePath(QStringLiteral("BENCH.110"));
    const bool correcto = gestor.booGenerarFichero(destino, datos, false, Declaraciones, true);
    std::printf("%d declarations: %s in %lld ms, %lld bytes zipped, %lld bytes uncompressed\n", Declaraciones,
                correcto ? "built" : "FAILED", static_cast<long long>(reloj.elapsed()),
                static_cast<long long>(QFileInfo(destino).size()),
                static_cast<long long>(QFileInfo(gestor.strZRANET()).size()));
    return correcto ? 0 : 1;
}
