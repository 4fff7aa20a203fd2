/*
 * Tests the print file functions by writing files to a temporary folder, indexing them, loading
 * their pages and comparing the results with exact texts and counts. The fixture supplies the
 * folder, the file path and a recorder that takes the message boxes, so a test can check which
 * errors were shown as well as what was returned. Pages come from pagina and whole files from
 * escribirFichero, while damaged input is written by hand with escribir. The remaining tests feed
 * records and property lists directly to the functions.
 */
#include "B_FUN_IMAGEN.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace B_FUN_IMAGEN;

namespace {

// Read without text translation, so CR LF stays as two characters and, with one byte per
// character, a position in the string equals the byte offset in the file. The SEEK checks depend
// on this.
QString leer(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return rt::fromCp1252(f.readAll());
}

void escribir(const QString& ruta, const QString& texto)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(rt::toCp1252(texto));
}

rt::CollectionPtr pagina(const QString& codigo, std::initializer_list<std::pair<const char*, const char*>> valores)
{
    auto p = colNuevaPagina();
    setStrPropiedadPagina(p, "COD_PAGINA", codigo);
    setStrPropiedadPagina(p, "PREIMPRESO_WMF", "C:\\Pics\\" + codigo + ".wmf");
    int y = 100;
    // y is raised before it is passed, so the fields stand at 200, 300, 400 and so on.
    for (const auto& [valor, tipo] : valores)
        AgregarCampo(p, 700, y += 100, QString::fromUtf8(valor), QString::fromLatin1(tipo));
    return p;
}

QString valor(const rt::CollectionPtr& lista, const char* nombre)
{
    return strPropiedadObjeto(lista, nombre);
}

class FicheroImagenTest : public ::testing::Test {
protected:
    QString escribirFichero(std::initializer_list<rt::CollectionPtr> paginas)
    {
        auto doc = colPropiedadesDOC();
        setStrPropiedadObjeto(doc, "CODIGO_APLICACION", "KQM11007");
        setStrPropiedadObjeto(doc, "VERSION_APLICACION", "V0100");
        FicheroImagen fichero;
        EXPECT_TRUE(booIniciarFicheroDOC(fichero, ruta, doc));
        for (const auto& p : paginas)
            EXPECT_TRUE(booAgregarPagina(fichero, p));
        // Closed before reading back, so that buffered output is in the file.
        fichero->close();
        return leer(ruta);
    }
    // Must be declared before ruta, whose initialiser uses it; members are initialised in order of
    // declaration.
    QTemporaryDir dir;
    QString ruta = dir.filePath("KQM11007.TXT");
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(FicheroImagenTest, GoldenRoundTripThroughWriterIndexAndLoader)
{
    const QString texto = escribirFichero({pagina("HOJA1", {{"TALLERES \"EL PUENTE\" S.L.", "TXT"}, {"O'Neil\r\nx", "NUM"}, {"a=b: #1", "TXT"}}),
                                           pagina("HOJA2", {})});
    // NUM_CAMPOS comes from the number of fields on the page. The apostrophe, CR and LF in a value
    // each become a space, so O'Neil CR LF x is written with two spaces before the x, while double
    // quotes, '=', ':' and '#' pass unchanged.
    EXPECT_EQ(texto,
              "DOC: CODIGO_APLICACION='KQM11007' VERSION_APLICACION='V0100' VERSION_LIBRERIA='' TIPO_EJEMPLAR='' "
              "REFERENCIA='' FECHA='' HORA=''\r\n"
              "PAG: COD_PAGINA='HOJA1' PREIMPRESO_WMF='C:\\Pics\\HOJA1.wmf' NUM_CAMPOS='3' NUM_HOJA='' DESCRIPCION='' "
              "GRUPO='' ID_CONTENIDO='' ORIENTACION='' ESPECIAL=''\r\n"
              "CAM: PX='700' PY='200' VALOR='TALLERES \"EL PUENTE\" S.L.' TIPO='TXT'\r\n"
              "CAM: PX='700' PY='300' VALOR='O Neil  x' TIPO='NUM'\r\n"
              "CAM: PX='700' PY='400' VALOR='a=b: #1' TIPO='TXT'\r\n"
              "PAG: COD_PAGINA='HOJA2' PREIMPRESO_WMF='C:\\Pics\\HOJA2.wmf' NUM_CAMPOS='0' NUM_HOJA='' DESCRIPCION='' "
              "GRUPO='' ID_CONTENIDO='' ORIENTACION='' ESPECIAL=''\r\n");

    rt::CollectionPtr doc;
    const auto indice = colCargarIndicePaginas(ruta, doc);
    ASSERT_TRUE(indice && doc);
    // The property is stored in upper case and found by its lower-case name.
    EXPECT_EQ(valor(doc, "codigo_aplicacion"), "KQM11007");
    ASSERT_EQ(indice->count(), 2);
    const auto entrada1 = indice->item(1).as<rt::Collection>();
    const auto entrada2 = indice->item(2).as<rt::Collection>();
    // SEEK counts from 1 and indexOf from 0, hence the + 1.
    EXPECT_EQ(valor(entrada1, "SEEK").toInt(), texto.indexOf("PAG:") + 1);
    EXPECT_EQ(valor(entrada2, "SEEK").toInt(), texto.lastIndexOf("PAG:") + 1);

    const auto p1 = colCargarPagina_PorIndice(ruta, entrada1);
    ASSERT_TRUE(p1);
    const auto campos = p1->item("CAMPOS").as<rt::Collection>();
    ASSERT_EQ(campos->count(), 3);
    EXPECT_EQ(valor(campos->item(1).as<rt::Collection>(), "VALOR"), "TALLERES \"EL PUENTE\" S.L.");
    EXPECT_EQ(valor(campos->item(1).as<rt::Collection>(), "TIPO"), "TXT");
    // The replaced characters do not come back on loading.
    EXPECT_EQ(valor(campos->item(2).as<rt::Collection>(), "VALOR"), "O Neil  x");
    EXPECT_EQ(valor(campos->item(3).as<rt::Collection>(), "PY"), "400");
    EXPECT_EQ(strPropiedadPagina(p1, "COD_PAGINA"), "HOJA1");

    const auto p2 = colCargarPagina_PorIndice(ruta, entrada2);
    ASSERT_TRUE(p2);
    // A page without fields has an empty list, not a missing one.
    EXPECT_EQ(p2->item("CAMPOS").as<rt::Collection>()->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(FicheroImagenTest, LoadingStopsAtTheNextPageAndChecksTheCount)
{
    // The blank line, the line without a colon, the one with nothing before its colon and the
    // unknown OTRO record must all be passed over. The first page record has lower-case names,
    // blanks around '=' and double quotes, and must still be understood.
    escribir(ruta, "DOC: CODIGO_APLICACION='DA07'\r\n"
                   "\r\n"
                   "sin dos puntos\r\n"
                   ":PAG\r\n"
                   "pag: num_campos = '2' ESPECIAL=\"\"\r\n"
                   "OTRO: X='1'\r\n"
                   "CAM: VALOR='a'\r\n"
                   "CAM: VALOR=\"b\"\r\n"
                   "PAG: NUM_CAMPOS='3' ESPECIAL='NOIMPRIMIBLE'\r\n"
                   "CAM: VALOR='c'\r\n"
                   "CAM: VALOR='d'\r\n"
                   "PAG: NUM_CAMPOS='0' ESPECIAL=' NOIMPRIMIBLE '\r\n");
    rt::CollectionPtr doc;
    const auto indice = colCargarIndicePaginas(ruta, doc);
    ASSERT_TRUE(indice);
    ASSERT_EQ(indice->count(), 2);  // the exact NOIMPRIMIBLE page is left out
    // The second entry is the third page of the file: the blanks around its value keep it from
    // matching the exact word.
    EXPECT_EQ(strPropiedadObjeto(indice->item(2).as<rt::Collection>(), "ESPECIAL"), " NOIMPRIMIBLE ");

    // One open file serves all the calls below, so each load goes on where the previous one
    // stopped.
    auto fichero = std::make_shared<QFile>(ruta);
    ASSERT_TRUE(fichero->open(QIODevice::ReadOnly));
    const auto primera = colCargarPagina(fichero);
    ASSERT_TRUE(primera);
    EXPECT_EQ(primera->item("CAMPOS").as<rt::Collection>()->count(), 2);
    EXPECT_TRUE(boxes->calls().empty());
    // The second page announces 3 fields and has 2, so it is refused with a box. Loading in
    // sequence does not leave out the NOIMPRIMIBLE page as the index does.
    EXPECT_EQ(colCargarPagina(fichero), nullptr);
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Error al cargar la página, se esperaba cargar 3, pero se cargaron 2.");
    // The failed load stopped at the next page record without using it up, so the third page can
    // still be read.
    const auto tercera = colCargarPagina(fichero);
    ASSERT_TRUE(tercera);
    EXPECT_EQ(strPropiedadPagina(tercera, "ESPECIAL"), " NOIMPRIMIBLE ");
    // At the end of the file there is no page left, which gives nullptr and a box as well.
    EXPECT_EQ(colCargarPagina(fichero), nullptr);
    EXPECT_EQ(boxes->calls().back().title, "colCargarPagina");
}

TEST_F(FicheroImagenTest, OnlyADocRecordAndDamagedFiles)
{
    escribir(ruta, "DOC: CODIGO_APLICACION='A'\r\nDOC: CODIGO_APLICACION='B'\r\n");
    rt::CollectionPtr doc;
    const auto indice = colCargarIndicePaginas(ruta, doc);
    ASSERT_TRUE(indice);
    // No pages means an empty index, not a failure; of two DOC records the later one counts.
    EXPECT_EQ(indice->count(), 0);
    EXPECT_EQ(valor(doc, "CODIGO_APLICACION"), "B");

    // The second page record has no ESPECIAL and the file has no DOC record. The whole index is
    // given up, and doc, which still held the previous header, comes back null.
    escribir(ruta, "PAG: NUM_CAMPOS='0' ESPECIAL=''\r\nPAG: NUM_CAMPOS='0'\r\n");
    EXPECT_EQ(colCargarIndicePaginas(ruta, doc), nullptr);
    EXPECT_EQ(doc, nullptr);
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "colCargarIndicePaginas");

    EXPECT_EQ(colCargarIndicePaginas(dir.filePath("NO_EXISTE.TXT"), doc), nullptr);
    EXPECT_EQ(boxes->calls().size(), 2u);

    // A record property given twice keeps its first value.
    const auto lista = colObtenerValoresRegistro(" A='1' a='2' B='sin cerrar");
    // a repeats A because names are compared without regard to case, and B has no closing quote,
    // so one property remains.
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->count(), 1);
    EXPECT_EQ(valor(lista, "A"), "1");
    // The last box belongs to the repeated name; the unclosed value adds none after it.
    EXPECT_EQ(boxes->calls().back().title, "AgregarPropiedad");
}

TEST(FicheroImagen, RecordPropertiesAsTheyAreRead)
{
    // Each property as its key, name, description and value.
    const auto leer = [](const char* resto) {
        QStringList propiedades;
        const auto lista = colObtenerValoresRegistro(QString::fromUtf8(resto));
        for (int i = 1; i <= lista->count(); ++i) {
            const auto p = lista->item(i).as<rt::Collection>();
            propiedades << lista->keyAt(i) + u'|' + p->item("PROPIEDAD").toString() + u'|' +
                               p->item("DESCRIPCION_PROPIEDAD").toString() + u'|' + p->item("VALOR").toString();
        }
        return propiedades;
    };
    // Either quote can enclose a value and the other may then stand inside it. Keys are trimmed
    // and upper-cased, but names keep their blanks: " a = 'x=y'" gives key A and name "A ".
    // Without '=' the name also keeps its case, as in " sin". Several '=' before the value are
    // dropped and the pieces joined, so A=b=c gives ABC, and a last name without a value is
    // ignored.
    const struct {
        const char* resto;
        QStringList propiedades;
    } casos[] = {
        {" PX='700' PY=\"1'2\" v='\"'", {"PX|PX|PX|700", "PY|PY|PY|1'2", "V|V|V|\""}},
        {" a = 'x=y'", {"A|A |A |x=y"}},
        {" sin'v'", {"SIN| sin| sin|v"}},
        {"A=''B='2'", {"A|A|A|", "B|B|B|2"}},
        {"A=b=c='1'", {"ABC|ABC|ABC|1"}},
        {"A='1' B", {"A|A|A|1"}},
        {"", {}},
    };
    rt::ScopedMsgBoxRecorder boxes;
    for (const auto& c : casos)
        EXPECT_EQ(leer(c.resto), c.propiedades) << c.resto;
    EXPECT_TRUE(boxes->calls().empty());
    // An empty value reads as no text at all.
    EXPECT_TRUE(colObtenerValoresRegistro("A=''")->item(1).as<rt::Collection>()->item("VALOR").toString().isNull());
}

TEST(FicheroImagen, ADamagedPropertyListGivesTheErrorOfItsValueFirst)
{
    // Each list lacks its name or holds a value that is no text; the value is read first.
    const auto propiedad = [](std::optional<rt::Variant> nombre, const rt::Variant& valor) {
        auto p = rt::Collection::create();
        // With nullopt the name entry is missing altogether, which is a different case from a name
        // that is Null.
        if (nombre)
            p->add(*nombre, "PROPIEDAD");
        p->add(QString("d"), "DESCRIPCION_PROPIEDAD");
        p->add(valor, "VALOR");
        auto lista = rt::Collection::create();
        lista->add(rt::Variant(p));
        return lista;
    };
    // In the second case both entries are bad. Reading the name first would give the Null message,
    // so the type mismatch proves the order.
    const struct {
        rt::CollectionPtr lista;
        const char* mensaje;
    } casos[] = {
        {propiedad(std::nullopt, rt::Variant(rt::Null)), "Uso no válido de Null"},
        {propiedad(rt::Variant(rt::Null), rt::Variant(rt::Collection::create())), "No coinciden los tipos"},
    };
    for (const auto& c : casos) {
        // A new recorder for each case, so the count of one box starts from zero.
        rt::ScopedMsgBoxRecorder boxes;
        QStringList salida;
        EXPECT_FALSE(booGenerarRegistro({}, "CAM", c.lista, &salida));
        ASSERT_EQ(boxes->calls().size(), 1u);
        EXPECT_TRUE(boxes->prompts().front().contains(QString::fromUtf8(c.mensaje))) << boxes->prompts().front().toStdString();
    }
}

TEST_F(FicheroImagenTest, SplittingRecordLines)
{
    struct Caso {
        const char* linea;
        bool registro;
        const char* tipo;
        const char* resto;
    };
    // The type is trimmed and upper-cased, the rest is kept as it stands with its leading blank. A
    // line needs a colon with something before it to be a record.
    for (const Caso& c : {Caso{" pag : X='1'", true, "PAG", " X='1'"}, Caso{"CAM:", true, "CAM", ""},
                          Caso{":PAG", false, "", ""}, Caso{"", false, "", ""}, Caso{"PAG", false, "", ""}}) {
        // Filled beforehand to show that both outputs are emptied when the line is refused.
        QString tipo = "x", resto = "x";
        EXPECT_EQ(booDescomponerRegistroImpresion(c.linea, tipo, resto), c.registro) << c.linea;
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(resto, c.resto);
    }
    // Asking for an unknown property gives an empty text and a box, not an exception.
    EXPECT_EQ(valor(colPropiedadesPAG(), "nada"), "");
    EXPECT_EQ(boxes->calls().back().prompt, "No se encontró la propiedad 'nada'.");
}

TEST_F(FicheroImagenTest, AppendingKeepsOneDocRecord)
{
    escribirFichero({pagina("A1", {{"1", "TXT"}}), pagina("A2", {})});
    const QString otro = dir.filePath("OTRO.TXT");
    // The copy has to be made first, because the next escribirFichero starts the same path afresh.
    QFile::copy(ruta, otro);
    escribirFichero({pagina("B1", {{"2", "TXT"}})});
    ASSERT_TRUE(booAgregarFicImpresion(otro, ruta));
    const QString texto = leer(ruta);
    EXPECT_EQ(texto.count("DOC:"), 1);
    // One page of B1 plus the two copied ones; the DOC record of the appended file is left out.
    EXPECT_EQ(texto.count("PAG:"), 3);
    rt::CollectionPtr doc;
    const auto indice = colCargarIndicePaginas(ruta, doc);
    ASSERT_EQ(indice->count(), 3);
    // Appended pages follow the existing ones in their own order: B1, A1, A2.
    EXPECT_EQ(valor(indice->item(3).as<rt::Collection>(), "COD_PAGINA"), "A2");
    EXPECT_FALSE(booAgregarFicImpresion(dir.filePath("NO_EXISTE"), ruta));
}

TEST_F(FicheroImagenTest, BackgroundLookUp)
{
    auto doc = colPropiedadesDOC();
    setStrPropiedadObjeto(doc, "CODIGO_APLICACION", " da07");
    setStrPropiedadObjeto(doc, "VERSION_APLICACION", "V0100");
    auto p = pagina("Hoja1", {});
    // Application code, version and page code form the path; " da07" loses its blank and, like
    // Hoja1, is upper-cased.
    EXPECT_EQ(strSubRutaFicheroImagen(doc, p), "DA07/V0100/HOJA1.WMF");

    QString encontrada;
    // Neither the path stored in the page nor the folder has the file yet. A missing background is
    // reported by the result alone, as the empty box list at the end confirms.
    EXPECT_FALSE(booObtenerPreimpreso(doc, p, dir.path(), encontrada, false));
    QDir(dir.path()).mkpath("DA07/V0100");
    escribir(dir.filePath("DA07/V0100/HOJA1.WMF"), "x");
    ASSERT_TRUE(booObtenerPreimpreso(doc, p, dir.path(), encontrada, false));
    EXPECT_EQ(encontrada, dir.filePath("DA07/V0100/HOJA1.WMF"));

    QDir(dir.path()).mkpath("otra");
    const QString guardada = dir.filePath("otra/Hoja1.wmf");
    escribir(guardada, "x");
    setStrPropiedadPagina(p, "PREIMPRESO_WMF", guardada);
    // With the last argument false, a stored path that exists goes before the file in the folder;
    // with true the stored path is passed over, although its file is there.
    ASSERT_TRUE(booObtenerPreimpreso(doc, p, dir.path(), encontrada, false));
    EXPECT_EQ(encontrada, guardada);
    ASSERT_TRUE(booObtenerPreimpreso(doc, p, dir.path(), encontrada, true));
    EXPECT_EQ(encontrada, dir.filePath("DA07/V0100/HOJA1.WMF"));
    EXPECT_TRUE(boxes->calls().empty());
}

// Not a timed test: it reports how long indexing and loading 1,000 pages take.
TEST_F(FicheroImagenTest, BenchmarkThousandPages)
{
    auto doc = colPropiedadesDOC();
    FicheroImagen fichero;
    ASSERT_TRUE(booIniciarFicheroDOC(fichero, ruta, doc));
    // The same page object is appended each time, so the file holds 1,000 equal pages of four
    // fields.
    const auto p = pagina("HOJA", {{"uno", "TXT"}, {"dos", "TXT"}, {"tres", "NUM"}, {"cuatro", "IMP"}});
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(booAgregarPagina(fichero, p));
    fichero->close();
    QElapsedTimer reloj;
    reloj.start();
    rt::CollectionPtr cabecera;
    const auto indice = colCargarIndicePaginas(ruta, cabecera);
    ASSERT_EQ(indice->count(), 1000);
    // restart returns the time so far and begins again from zero, so the page loads are measured
    // apart from the index.
    const qint64 msIndice = reloj.restart();
    for (int i = 1; i <= 1000; ++i)
        ASSERT_TRUE(colCargarPagina_PorIndice(ruta, indice->item(i).as<rt::Collection>()));
    std::cout << "index: " << msIndice << " ms, 1000 page loads: " << reloj.elapsed() << " ms\n";
}

}  // namespace

TEST(FicheroImagen, AFieldOnAPageWithoutAFieldListGivesItsBox)
{
    auto pagina = rt::Collection::create();
    // A text stands where the field list should be, so adding a field must fail with exactly one
    // box and leave the entry as it was.
    pagina->add(QString("no es una lista"), "CAMPOS");
    rt::ScopedMsgBoxRecorder boxes;
    AgregarCampo(pagina, 700, 100, QStringLiteral("1"), QStringLiteral("TXT"));
    EXPECT_EQ(boxes->titles(), QStringList{"AgregarCampo"});
    EXPECT_EQ(pagina->item("CAMPOS").toString(), "no es una lista");
}
