// The copies of the worked return through the whole run: print jobs, pages, copy labels,
// the barcode and the preview decisions.
#include "ImpresionPrueba.h"

#include "clsMain.h"

namespace {

const QString ADM = QStringLiteral("Ejemplar para la Administración");
const QString INT = QStringLiteral("Ejemplar para el interesado");

using Copias = ImpresionPrueba;

TEST_F(Copias, TrabajosEjemplaresYCodigoDeBarrasSegunLasOpciones)
{
    const struct {
        const char* caso;
        QStringList parametros;
        int declaraciones;
        bool previewImprime;
        int previews;
        std::vector<QStringList> trabajos;  // the copy labels of each job
        int resultado = clsMain::Correcto;
        const char* cierre = "098";  // the record that ends each declaration
    } casos[] = {
        {"cuatro trabajos", {"COPIASADMINISTRACION=2", "COPIASINTERESADO=3", "SOLO_UN_DOC=N"}, 1, true, 0,
         {{ADM}, {INT}, {INT}, {INT}}},
        {"un solo trabajo", {"COPIASADMINISTRACION=2", "COPIASINTERESADO=3", "SOLO_UN_DOC=X"}, 1, true, 0,
         {{ADM, INT, INT, INT}}},
        {"solo la administración", {"COPIASADMINISTRACION=1", "COPIASINTERESADO=0", "SOLO_UN_DOC=X"}, 1, true, 0,
         {{ADM}}},
        {"sin administración no hay preview",
         {"COPIASADMINISTRACION=0", "COPIASINTERESADO=2", "SOLO_UN_DOC=N", "PREVISUALIZAR=X"}, 1, false, 0,
         {{INT}, {INT}}},
        {"preview que imprime", {"COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=N", "PREVISUALIZAR=X"},
         1, true, 1, {{ADM}, {INT}}},
        // Nothing printed is not told as printed: the declaration ends in 097, the run in
        // its own exit status, so that the main program stamps nothing.
        {"preview cerrada sin imprimir",
         {"COPIASADMINISTRACION=1", "COPIASINTERESADO=2", "SOLO_UN_DOC=X", "PREVISUALIZAR=X"}, 1, false, 1, {},
         clsMain::SinImprimir, "097"},
        {"preview cerrada sin imprimir, un trabajo por ejemplar",
         {"COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=N", "PREVISUALIZAR=X"}, 1, false, 1, {},
         clsMain::SinImprimir, "097"},
        {"varias declaraciones sin preview",
         {"COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=X", "PREVISUALIZAR=X"}, 2, false, 0,
         {{ADM, INT}, {ADM, INT}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto laser = std::make_unique<printer::ScopedRecordingPrinters>(QStringList{"LASER"});
        preview = {};
        preview.imprimir = c.previewImprime;
        QStringList lineas;
        for (int i = 0; i < c.declaraciones; ++i)
            lineas << DeclaracionEjemplo();
        EscribirDatos(lineas);
        EscribirParametros(QStringList{"IMPRESORA=LASER"} + c.parametros);
        EXPECT_EQ(Ejecutar(), c.resultado) << Codigos().join(",").toStdString();
        EXPECT_EQ(Codigos().last(), "209");
        EXPECT_EQ(Codigos().count(c.cierre), c.declaraciones) << Codigos().join(",").toStdString();
        EXPECT_EQ(preview.mostradas, c.previews);
        const auto trabajos = Trabajos(*laser->printer("LASER"), true);
        ASSERT_EQ(trabajos.size(), c.trabajos.size());
        EXPECT_EQ(laser->printer("LASER")->documentsEnded(), int(c.trabajos.size()));
        for (std::size_t t = 0; t < trabajos.size(); ++t) {
            EXPECT_EQ(trabajos[t].ejemplares, c.trabajos[t]) << t;
            EXPECT_EQ(trabajos[t].paginas, c.trabajos[t].size()) << t;
            // The barcode goes on the administration copy only.
            EXPECT_EQ(trabajos[t].codigosBarras, int(c.trabajos[t].count(ADM))) << t;
        }
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
    }
}

// A preview closed without asking to print, on the printer "PDF": no document reaches it,
// and the errors file tells, in the run's language and without a box, that the declaration
// was not printed; asked to print, the declaration is printed and processed as always.
TEST_F(Copias, UnaPreviewCerradaSinImprimirNoDaLaDeclaracionPorImpresa)
{
    const struct {
        const char* idioma;
        bool imprimir;
        int resultado;
        QString cierre;
    } casos[] = {
        {"C", false, clsMain::SinImprimir,
         QString::fromUtf8("Declaración no impresa: se ha cerrado la previsualización sin obtenerla.")},
        {"E", false, clsMain::SinImprimir, "Aitorpena ez da inprimatu: aurreikuspena itxi da aitorpena lortu gabe."},
        {"C", true, clsMain::Correcto, QString::fromUtf8("Declaración procesada correctamente.")},
    };
    EscribirDatos(DeclaracionEjemplo());
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.imprimir ? " imprime" : " no imprime"));
        const printer::ScopedRecordingPrinters pdf(QStringList{"PDF"});
        preview = {};
        preview.imprimir = c.imprimir;
        cajas->clear();
        EscribirParametros({QString("IDIOMA=") + c.idioma, "IMPRESORA=PDF", "PREVISUALIZAR=X",
                            "COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=X"});
        EXPECT_EQ(Ejecutar(), c.resultado);
        EXPECT_EQ(preview.mostradas, 1);
        const auto registros = LeerErrores();
        ASSERT_EQ(registros.size(), 3u) << Codigos().join(",").toStdString();
        EXPECT_EQ(registros[1].correlativo, 1);
        EXPECT_EQ(registros[1].codigo, c.imprimir ? "098" : "097");
        EXPECT_EQ(registros[1].tipo, "MEN");
        EXPECT_EQ(registros[1].descripcion, c.cierre);
        EXPECT_EQ(registros[2].codigo, "209");
        EXPECT_EQ(pdf.printer("PDF")->documentsEnded(), c.imprimir ? 1 : 0);
        if (!c.imprimir)
            EXPECT_EQ(pdf.printer("PDF")->calls(), QStringList());
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
    }
}

TEST_F(Copias, LaPreviewRecibeLaReferenciaYLaImpresora)
{
    EscribirDatos(DeclaracionConReferencia("MIREF"));
    EscribirParametros({"IMPRESORA=LASER", "PREVISUALIZAR=X", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1"});
    EXPECT_EQ(Ejecutar(), clsMain::Correcto);
    EXPECT_EQ(preview.mostradas, 1);
    EXPECT_EQ(rt::Trim(preview.referencia), "MIREF");
    EXPECT_EQ(preview.impresora, "LASER");
}

// An engine that cannot start (the page backgrounds are missing) fails the declaration
// after its box; the run ends in 210 and its exit status says so.
TEST_F(Copias, UnaImpresionFallidaFallaLaDeclaracionYElResultado)
{
    ASSERT_TRUE(QDir(programa + "/_WMF").removeRecursively());
    EscribirDatos(DeclaracionEjemplo());
    EscribirParametros({"IMPRESORA=LASER"});
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    const QStringList codigos = Codigos();
    ASSERT_GE(codigos.size(), 3);
    EXPECT_EQ(codigos.mid(codigos.size() - 2), QStringList({"099", "210"}));
    EXPECT_TRUE(cajas->prompts().join(" ").contains("_WMF")) << cajas->prompts().join(" | ").toStdString();
    EXPECT_EQ(Laser()->documentsEnded(), 0);
}

// A printer chosen for the job that is no longer installed (a queue removed since the
// options were accepted): the declaration fails with its box, and no copy goes to the
// current printer in its place.
TEST_F(Copias, UnaImpresoraQueYaNoEstaFallaLaDeclaracionSinImprimirEnOtra)
{
    const auto instaladas = std::make_unique<printer::ScopedRecordingPrinters>(QStringList{"LASER", "PDF"});
    EscribirDatos(DeclaracionEjemplo());
    EscribirParametros({"IMPRESORA=OFICINA", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1"});
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    const QStringList codigos = Codigos();
    ASSERT_GE(codigos.size(), 2);
    EXPECT_EQ(codigos.mid(codigos.size() - 2), QStringList({"099", "210"}));
    EXPECT_EQ(cajas->prompts(), QStringList{QString::fromUtf8("La impresora 'OFICINA' no está instalada.")});
    EXPECT_EQ(cajas->calls().front().title, QString::fromUtf8("Imprimir Declaración"));
    for (const char* nombre : {"LASER", "PDF"})
        EXPECT_EQ(instaladas->printer(nombre)->documentsEnded(), 0) << nombre;
}

// A Basque run tells the printer's failures in Basque: a chosen printer that is not
// installed, and a document that the print server does not take.
TEST_F(Copias, LosFallosDeLaImpresoraSeDicenEnElIdiomaDeLaEjecucion)
{
    EscribirDatos(DeclaracionEjemplo());
    EscribirParametros({"IDIOMA=E", "IMPRESORA=OFICINA", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1"});
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    EXPECT_EQ(cajas->prompts(), QStringList{"'OFICINA' inprimagailua ez dago instalatuta."});
    EXPECT_EQ(Laser()->documentsEnded(), 0);

    cajas->clear();
    Laser()->refuseDocuments("client-error-not-found");
    EscribirParametros({"IDIOMA=E", "IMPRESORA=LASER", "COPIASADMINISTRACION=0", "COPIASINTERESADO=1", "SOLO_UN_DOC=N"});
    Ejecutar();
    EXPECT_TRUE(cajas->prompts().contains(
        "'LASER' inprimagailua: inprimatze-zerbitzariak ez du agiria onartu (client-error-not-found)."))
        << cajas->prompts().join(" | ").toStdString();
    EXPECT_TRUE(cajas->prompts().filter(QString::fromUtf8("no ha aceptado")).isEmpty());
}

// The run's engine serves every declaration, and each declaration leaves no temporary
// folder of its copies behind; an engine that does not start is tried again, with its box,
// by every declaration.
TEST_F(Copias, ElMotorSirveATodaLaEjecucionYUnArranqueFallidoSeReintenta)
{
    EscribirDatos(DeclaracionEjemplo() + DeclaracionEjemplo() + DeclaracionEjemplo());
    EscribirParametros({"IMPRESORA=LASER", "COPIASADMINISTRACION=1", "COPIASINTERESADO=1", "SOLO_UN_DOC=X"});
    EXPECT_EQ(Ejecutar(), clsMain::Correcto) << Codigos().join(",").toStdString();
    EXPECT_EQ(Laser()->documentsEnded(), 3);
    EXPECT_EQ(QDir(dir.filePath("tmp/ZRA")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    ASSERT_TRUE(QDir(programa + "/_WMF").removeRecursively());
    cajas->clear();
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    EXPECT_EQ(Codigos().count("099"), 3);
    EXPECT_EQ(cajas->prompts().filter("_WMF").size(), 3) << cajas->prompts().join(" | ").toStdString();
}

}  // namespace
