// The import manager: initialisation from the definitions database, formats, code
// lists, settings and the entities it loads.
#include "F_IMPORTAR.h"
#include "ImportacionPrueba.h"
#include "TestApplication.h"
#include "clsArbolErrores.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesMSG.h"
#include "rtMsgBox.h"

#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using namespace prueba;

namespace {

// Positions count from 1, in the order in which the entities were loaded.
std::shared_ptr<clsEntidad> Entidad(const clsGesImportacion& g, int i)
{
    return g.colEntidades->item(i).as<clsEntidad>();
}

}  // namespace

TEST(clsGesImportacion, InitialisesMessagesAndEntitiesInTheLanguageAndGivesTheModelToTheTree)
{
    Carpeta carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        clsGesImportacion g;
        // The language is set before the initialisation because the entity texts are picked from
        // the Spanish or Basque columns while loading.
        g.strIdioma = idioma;
        g.strModelo = QStringLiteral("110");
        ASSERT_TRUE(g.booInicializar(carpeta.strBD()));
        // The test data marks its Basque texts with the prefix eu:, so one set of expectations
        // serves both languages. For C the prefix is empty.
        const QString eu = idioma == QLatin1String("E") ? QStringLiteral("eu:") : QString();
        EXPECT_EQ(g.objGestorMensajes->strTabla, QStringLiteral("IMPORTACION_MENSAJES"));
        EXPECT_EQ(g.objGestorMensajes->strMensaje(QStringLiteral("M_CAPTION")), eu + QStringLiteral("[M_CAPTION]"));
        ASSERT_EQ(g.colEntidades->count(), 2);
        const auto r = Entidad(g, 1);
        EXPECT_EQ(r->strNombre, QStringLiteral("RETENEDOR"));
        EXPECT_EQ(r->strDescripcionPlural, eu + QStringLiteral("Retenedores"));
        EXPECT_EQ(r->strMensajeRechazo, eu + QStringLiteral("Rechazado: RETENEDOR"));
        EXPECT_EQ(r->colFrases->count(), 4);
        EXPECT_EQ(r->colFrases->item(4).toString(), eu + QStringLiteral("Sustituir RETENEDOR"));
        EXPECT_EQ(r->strListaCodigo, QStringLiteral("LC"));
        EXPECT_EQ(r->strTipoRegistro, QStringLiteral("R"));
        EXPECT_TRUE(r->booComprobarExistencia());
        EXPECT_FALSE(Entidad(g, 2)->booComprobarExistencia());
        // The search trims the name and ignores case, so "  perceptor " finds the second entity.
        // An unknown name gives 0, which is free for that purpose because positions start at 1.
        EXPECT_EQ(g.lngNumeroEntidad(QStringLiteral("  perceptor ")), 2);
        EXPECT_EQ(g.lngNumeroEntidad(QStringLiteral("NADIE")), 0);
    }
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(u'|').toStdString();
}

TEST(clsGesImportacion, AMessageTableThatDoesNotLoadStopsBeforeTheEntities)
{
    Carpeta carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    clsGesImportacion g;
    g.strNombre = QStringLiteral("OTRO");
    EXPECT_FALSE(g.booInicializar(carpeta.strBD()));
    // An empty collection shows that the entity rows were not loaded once the messages had failed.
    EXPECT_EQ(g.colEntidades->count(), 0);
    clsGesImportacion sinBase;
    EXPECT_FALSE(sinBase.booInicializar(carpeta.ruta(QStringLiteral("NOEXISTE.MDB"))));
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->titles().last(), QStringLiteral("Inicializar"));
}

TEST(clsGesImportacion, AnEntityTableThatCannotBeReadFailsTheInitialisation)
{
    // The message table exists but has no rows, which is enough for the messages to pass, as the
    // empty table case of the next test also shows. What fails here is the absent entity table.
    Carpeta carpeta(QStringLiteral("CREATE TABLE IMPORTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);\n"));
    rt::ScopedMsgBoxRecorder cajas;
    clsGesImportacion g;
    EXPECT_FALSE(g.booInicializar(carpeta.strBD()));
    EXPECT_EQ(g.colEntidades->count(), 0);
    EXPECT_FALSE(cajas->calls().empty());

    // The loader is now called directly on an open database, not exclusive and read-only. The
    // recorder is cleared first so that the box checked below can come only from the loader.
    auto dtb = dao::Engine::instance().openDatabase(carpeta.strBD(), false, true);
    cajas->clear();
    EXPECT_FALSE(g.booCargarEntidades(dtb));
    EXPECT_FALSE(cajas->calls().empty());
}

TEST(clsGesImportacion, EntityRowsLinkAssociatesAndStopAtTheFirstBadRow)
{
    // One case: the rows to insert, the expected result of the initialisation, how many entities
    // remain in the collection, and the prompts that must be among those shown. Other boxes are
    // allowed.
    struct Caso {
        const char* nombre;
        QStringList filas;
        bool resultado;
        int cargadas;
        QStringList cajas;
    };
    const auto fila = [](int o, const char* e, const char* asociada = "", const char* frase = "x") {
        return FilaEntidad(o, QString::fromLatin1(e), QString::fromLatin1(e), QStringLiteral("R"), QStringLiteral("P"),
                           QString::fromLatin1(frase), QString::fromLatin1(asociada));
    };
    // Names are compared without case, so row a clashes with A, the load stops with one entity and
    // C is not read. In the last case Z does not exist, yet both rows are loaded and B is still
    // linked. A names B before B's row has been read, so the links can be made only once the rows
    // are in.
    const std::vector<Caso> casos{
        {"empty table", {}, true, 0, {}},
        {"associated names trimmed, both linked", {fila(1, "A"), fila(2, "B"), fila(3, "C", " A , B ")}, true, 3, {}},
        {"duplicate name stops", {fila(1, "A"), fila(2, "a"), fila(3, "C")}, false, 1,
         {"Error al cargar la entidad 'A'"}},
        {"unknown associate fails after linking", {fila(1, "A", "Z, B"), fila(2, "B")}, false, 2, {}},
    };
    for (const Caso& caso : casos) {
        QString sql = QStringLiteral("CREATE TABLE IMPORTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);\n"
                                     "CREATE TABLE IMPORTACION_ENTIDADES (") +
                      ColumnasEntidades() + QStringLiteral(");\n") + caso.filas.join(QString());
        // Each case has its own folder and database, made from the SQL just put together, so rows
        // do not carry over.
        Carpeta carpeta(sql);
        rt::ScopedMsgBoxRecorder cajas;
        clsGesImportacion g;
        EXPECT_EQ(g.booInicializar(carpeta.strBD()), caso.resultado) << caso.nombre;
        EXPECT_EQ(g.colEntidades->count(), caso.cargadas) << caso.nombre;
        for (const QString& caja : caso.cajas)
            EXPECT_TRUE(cajas->prompts().contains(caja)) << caso.nombre << " " << cajas->prompts().join(u'|').toStdString();
        // The additional checks are chosen by the first word of the case's name. A case that is
        // renamed must keep that word, or its checks no longer run.
        if (QString::fromLatin1(caso.nombre).startsWith(QLatin1String("duplicate"))) {
            EXPECT_EQ(cajas->titles().first(), QStringLiteral("Cargar Entidades"));
        }
        if (QString::fromLatin1(caso.nombre).startsWith(QLatin1String("associated"))) {
            // The link is kept at both ends: C knows A and B as its associates, and A and B each
            // list C among their dependents.
            const auto c = Entidad(g, 3);
            EXPECT_TRUE(c->booEsEntidadAsociada(QStringLiteral("a")));
            EXPECT_TRUE(c->booEsEntidadAsociada(QStringLiteral("B")));
            EXPECT_TRUE(Entidad(g, 1)->colEntidadesDependientes->contains(QStringLiteral("C")));
            EXPECT_TRUE(Entidad(g, 2)->colEntidadesDependientes->contains(QStringLiteral("C")));
        }
        if (QString::fromLatin1(caso.nombre).startsWith(QLatin1String("unknown"))) {
            EXPECT_TRUE(cajas->titles().contains(QStringLiteral("Cargar Entidades")));
            // A's list was "Z, B". The missing Z makes the result false but does not prevent the
            // link to B that comes after it.
            EXPECT_TRUE(Entidad(g, 2)->colEntidadesDependientes->contains(QStringLiteral("A")));
        }
    }
}

TEST(clsGesImportacion, ARowWithoutAColumnOfTheLanguageFailsItsEntity)
{
    // Only the Spanish columns: Spanish loads, Basque fails at the first row.
    QString columnas = ColumnasEntidades(false);
    // Removes each Basque column together with the comma before it: ", DES_EUS TEXT" goes and ",
    // DES_CAS TEXT" stays.
    columnas.replace(QRegularExpression(QStringLiteral(", [A-Z0-9_]+_EUS TEXT")), QString());
    // The insert names its columns because the shortened table no longer matches a full row, and a
    // Basque column named here would make the statement fail.
    const QString sql = QStringLiteral("CREATE TABLE IMPORTACION_ENTIDADES (") + columnas +
                        QStringLiteral(");\nINSERT INTO IMPORTACION_ENTIDADES (ORDEN, ENTIDAD, PADRE, LISTA_CODIGO, "
                                       "LISTA_CAMPO, TIPO_REGISTRO, DES_CAS, DES_PLURAL_CAS, LISTA_MSG_CAS, RECHAZO_CAS, "
                                       "FRASE1_CAS, FRASE2_CAS, FRASE3_CAS, FRASE4_CAS) VALUES (1, 'A', 'A', '', '', "
                                       "'R', 'a', 'as', '', '', '-', '', '', '');\n");
    Carpeta carpeta(sql);
    // This database has no message table, so booInicializar could not get as far as the entities.
    // The loader is called directly, and both managers share the one open database.
    auto dtb = dao::Engine::instance().openDatabase(carpeta.strBD(), false, true);
    rt::ScopedMsgBoxRecorder cajas;
    clsGesImportacion cas;
    EXPECT_TRUE(cas.booCargarEntidades(dtb));
    EXPECT_EQ(cas.colEntidades->count(), 1);
    EXPECT_TRUE(cajas->calls().empty());
    clsGesImportacion eus;
    eus.strIdioma = QStringLiteral("E");
    EXPECT_FALSE(eus.booCargarEntidades(dtb));
    // The entity is not kept half filled: a missing column leaves the collection empty. The
    // entity's own box comes under Cargar Entidad, and the last prompt names the row that failed.
    EXPECT_EQ(eus.colEntidades->count(), 0);
    EXPECT_TRUE(cajas->titles().contains(QStringLiteral("Cargar Entidad")));
    EXPECT_EQ(cajas->prompts().last(), QStringLiteral("Error al cargar la entidad 'A'"));
}

TEST(clsGesImportacion, FormatsOwnTheirLayoutsAndADuplicateNameFails)
{
    Carpeta carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    clsGesImportacion g;
    // The name is trimmed and put in upper case before it is stored, so " uno " is found as UNO.
    ASSERT_TRUE(g.booAgregarFormato(QStringLiteral(" uno "), carpeta.strBD(), QStringLiteral("FTO_PRUEBA"),
                                    QStringLiteral("Primero"), true, QStringLiteral("nota")));
    const auto f = g.colFormatosImportacion->item(QStringLiteral("UNO")).as<clsFtoImportacion>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->strNombre, QStringLiteral("UNO"));
    EXPECT_EQ(f->strFichero, QStringLiteral("FTO_PRUEBA"));
    EXPECT_TRUE(f->booEditable);
    EXPECT_EQ(f->strNotaAviso, QStringLiteral("nota"));
    // The format already carries its loaded layouts: a line that begins with R is matched to
    // layout R.
    EXPECT_EQ(f->objGesFicheros->strFormato(QStringLiteral("RX")), QStringLiteral("R"));
    EXPECT_TRUE(cajas->calls().empty());

    EXPECT_FALSE(g.booAgregarFormato(QStringLiteral("Uno"), carpeta.strBD(), QStringLiteral("FTO_PRUEBA"),
                                     QStringLiteral("Segundo"), false));
    // Uno equals the stored UNO once normalised. Two boxes appear, and the last one gives the
    // description, the name as the caller typed it and the layout table. The first format stays as
    // the only one.
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->titles().first(), QStringLiteral("Agregar Formato"));
    EXPECT_EQ(cajas->prompts().last(), QStringLiteral("Error al agregar el formato 'Segundo' - Uno.->FTO_PRUEBA"));
    EXPECT_EQ(g.colFormatosImportacion->count(), 1);

    // Layouts that do not load: the processor's box, no format, and the failure told.
    cajas->clear();
    EXPECT_FALSE(g.booAgregarFormato(QStringLiteral("DOS"), carpeta.strBD(), QStringLiteral("NO_HAY"),
                                     QStringLiteral("Sin tabla"), false));
    EXPECT_EQ(g.colFormatosImportacion->count(), 1);
    EXPECT_FALSE(cajas->calls().empty());
    EXPECT_FALSE(cajas->prompts().last().startsWith(QStringLiteral("Error al agregar el formato")));
}

TEST(clsGesImportacion, CodeListsKeepTheCallersCollectionAndRefuseADuplicateName)
{
    Carpeta carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    clsGesImportacion g;
    auto lista = rt::Collection::create();
    ASSERT_TRUE(g.booAgregarListaCOL(lista, QStringLiteral(" provincias ")));
    // The comparison is between pointers: the manager holds the caller's own collection and not a
    // copy, so what the caller adds later shows in the list too.
    EXPECT_EQ(g.colListas->item(QStringLiteral("PROVINCIAS")).as<rt::Collection>(), lista);
    EXPECT_FALSE(g.booAgregarListaCOL(rt::Collection::create(), QStringLiteral("Provincias")));
    // The prompt repeats the name as typed, although the clash was found on its upper case form.
    EXPECT_EQ(cajas->prompts().last(), QStringLiteral("Error al agregar la lista 'Provincias'"));
    EXPECT_EQ(cajas->titles().first(), QStringLiteral("Agregar Lista COL"));

    cajas->clear();
    ASSERT_TRUE(g.booAgregarListaSQL(QStringLiteral("SELECT CODIGO, DES_CAS FROM IMPORTACION_MENSAJES WHERE CODIGO "
                                                    "LIKE 'M_MSG_PASO_0%' ORDER BY CODIGO"),
                                     carpeta.strBD(), QStringLiteral("pasos")));
    // Each row of the query becomes a collection of its own, with the fields reached by column
    // name. Rows keep the order of the query and count from 1, so item 1 is the lowest matching
    // code.
    const auto pasos = g.colListas->item(QStringLiteral("PASOS")).as<rt::Collection>();
    ASSERT_EQ(pasos->count(), 2);
    EXPECT_EQ(pasos->item(1).as<rt::Collection>()->item(QStringLiteral("DES_CAS")).toString(),
              QStringLiteral("[M_MSG_PASO_0_EXPLICACION]"));
    EXPECT_FALSE(g.booAgregarListaSQL(QStringLiteral("SELECT * FROM NO_HAY"), carpeta.strBD(), QStringLiteral("MAL")));
    // A query that fails leaves no empty list behind under its name.
    EXPECT_FALSE(g.colListas->contains(QStringLiteral("MAL")));
    EXPECT_FALSE(cajas->calls().empty());
}

TEST(clsGesImportacion, SettingsLiveInTheLibrarysFolderAndAbsentKeysReadEmpty)
{
    // The folder is created before the manager, whose settings file is then expected inside it.
    Carpeta carpeta;
    clsGesImportacion g;
    EXPECT_EQ(g.StrFicheroINI, carpeta.ruta(QStringLiteral("Gestor Importaciones.INI")));
    EXPECT_EQ(g.strParametroIni(QStringLiteral("Fichero")), QString());
    // Keys are read without regard to case: what is stored as Propia comes back for propia. A key
    // that was never written reads as an empty text and not as an error.
    g.setStrParametroIni(QStringLiteral("Propia"), QStringLiteral("valor"));
    EXPECT_EQ(g.strParametroIni(QStringLiteral("propia")), QStringLiteral("valor"));
    EXPECT_EQ(g.strParametroIni(QStringLiteral("Otra")), QString());
}

TEST(clsGesImportacion, QuestionsGoThroughTheOpenWindowOnly)
{
    Carpeta carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    auto anfitrion = std::make_shared<Anfitrion>();
    auto g = Gestor(carpeta, anfitrion);
    // With no window open the question is not shown, and the result is 0, which matches neither
    // the yes nor the no button. Callers have to allow for this third value.
    EXPECT_EQ(g->PreguntaSiNo(QStringLiteral("¿Seguro?")), 0);
    EXPECT_TRUE(cajas->calls().empty());
    // Minus one is no possible answer, so it would reveal that the callback below did not run.
    int respuesta = -1;
    // Queued before MostrarVentana, which blocks until the window is closed. The callback runs
    // inside that wait, when a window exists to ask through, and it must close the window itself
    // or the test would not go on.
    QTimer::singleShot(0, [&] {
        // The reply is given to the recorder before the question is put, as no user is there to
        // press a button.
        cajas->answer(rt::vbNo);
        respuesta = g->PreguntaSiNo(QStringLiteral("¿Seguro?"));
        g->ventana()->close();
    });
    g->MostrarVentana();
    EXPECT_EQ(respuesta, rt::vbNo);
    EXPECT_EQ(g->ventana(), nullptr);
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->calls().front().prompt, QStringLiteral("¿Seguro?"));
    EXPECT_EQ(cajas->calls().front().style, rt::vbQuestion | rt::vbYesNo);
    // The box takes its title from the caption message, not from the caller.
    EXPECT_EQ(cajas->calls().front().title, QStringLiteral("[M_CAPTION]"));
}
