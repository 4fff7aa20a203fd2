// The Internet batch: its check of models, exercises, periods and NIFs, the control
// values, the builder's limits as error records, and the path shortening of the sheet.
#include "clsQT110Prueba.h"

#include "FuncionesBasicas_Programa.h"
#include "clsGestor_XML.h"
#include "rtConvert.h"

namespace {

// The four values that a case varies from one declaration to another; Lote gives the rest of the
// XMLIMP values the same content in each row.
struct Dato {
    const char* modelo;
    std::int32_t ejercicio;
    const char* periodo;
    const char* nif;
};

class LoteInternet : public clsQT110Prueba {
protected:
    // Each row becomes a complete job data from Nueva with its XMLIMP record overwritten, so the
    // remaining records stay at their defaults. The values go through AsignarValor and its result
    // is expected to be true, so a value the object manager refuses shows up here and not as a
    // puzzling result of the batch check.
    rt::CollectionPtr Lote(const std::vector<Dato>& datos)
    {
        const auto lote = rt::Collection::create();
        for (const Dato& dato : datos) {
            const auto declaracion = Nueva();
            const auto xml = declaracion->item("XMLIMP").as<rt::Collection>();
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_MODELO", QString(dato.modelo), xml));
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_EJERCICIO", dato.ejercicio, xml));
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_PERIODO", QString(dato.periodo), xml));
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_NIF", QString(dato.nif), xml));
            // Period code, origin and version are equal throughout the batch, so they cannot cause
            // an error of their own. The version comes back in the test as the fifth control
            // value.
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_COD_PERIODO", QString("3T"), xml));
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_ORIGEN", QString("ZRA"), xml));
            EXPECT_TRUE(objetos->AsignarValor("XMLIMP", "XML_VERSIONORIGEN", QString("V0100"), xml));
            lote->add(declaracion);
        }
        return lote;
    }
    // The expected wording is read from the loaded message table, so the cases spell out just the
    // code and what the check appends to the message.
    QString Texto(const char* codigo) { return mensajes->strMensaje(codigo, "GRV", "C"); }
};

// The order of the expected records counts, because they are compared by position. A repeated NIF
// is found without regard to case or outer blanks, yet it is quoted as received: " 12345678z "
// after the arrow gives two blanks before the number. When year and period both differ, 108 is
// expected alone; 109 appears when the years agree.
TEST_F(LoteInternet, ComprobacionDelLote)
{
    // A valid row that opens the cases, apart from the one of models 112 and 113, so that the
    // second row carries the difference under test.
    const Dato a{"110", 2008, "3T", "12345678Z"};
    const struct {
        const char* caso;
        std::vector<Dato> lote;
        std::vector<std::pair<QString, QString>> errores;  // code/type and the text's end
    } casos[] = {
        {"una declaración", {a}, {}},
        {"NIF repetido en mayúsculas y blancos", {a, {"110", 2008, "3T", " 12345678z "}},
         {{"110/GRV", " ->  12345678z "}}},
        {"modelos 110 y 111", {a, {"111", 2008, "3T", "B1"}}, {{"200/GRV", ""}}},
        {"modelo 112 y luego 113",
         {{"112", 2008, "3T", "A1"}, {"113", 2008, "3T", "B1"}},
         {{"005/GRV", ""}, {"005/GRV", "112"}, {"200/GRV", ""}}},
        {"periodos distintos", {a, {"110", 2008, "2T", "B1"}}, {{"109/GRV", ""}}},
        {"NIF repetido y periodo y ejercicio distintos", {a, {"110", 2007, "2T", "12345678Z"}},
         {{"110/GRV", " -> 12345678Z"}, {"108/GRV", ""}}},
        {"ejercicios distintos", {a, {"110", 2007, "3T", "B1"}}, {{"108/GRV", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        errores->clear();
        const auto control = rt::Collection::create();
        // An entry left from before tells the two outcomes apart: a good batch must replace it,
        // leaving five entries and not six, and a failed batch must leave the collection with its
        // single entry.
        control->add(QString("viejo"));
        // The fixture starts this number at 3. The error records take their CORRELATIVO from it,
        // and it is expected as 0 below.
        d.setIntNumeroDeclaracionProceso(0);
        EXPECT_EQ(d.booValidarModeloEjercicioPeriodoXML(Lote(c.lote), errores, control), c.errores.empty());
        const auto lista = Errores();
        // Has to stop the test on a difference, since the loop indexes the expected list with the
        // positions of the list obtained.
        ASSERT_EQ(lista.size(), c.errores.size());
        for (std::size_t i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(lista[i].first, c.errores[i].first);
            // The first three characters are the message code: "110/GRV" gives "110".
            const QString codigo = c.errores[i].first.left(3);
            EXPECT_EQ(lista[i].second, Texto(codigo.toLatin1()) + c.errores[i].second);
            // Collections count from 1 and the vectors from 0, hence the shift.
            const auto registro = errores->item(int(i) + 1).as<rt::Collection>();
            EXPECT_EQ(rt::CInt(registro->item("CORRELATIVO")), 0);
            // Eleven dashes stand where a declaration's reference would go; the records of the
            // builder's limits, tested further down, carry ten.
            EXPECT_EQ(registro->item("REFERENCIA").toString(), "-----------");
        }
        if (c.errores.empty()) {
            ASSERT_EQ(control->count(), 5);
            // The keys are checked by position as well as by name, because the values are read by
            // index just below.
            const QStringList claves{"K_301", "K_302", "K_303", "K_304", "K_305"};
            for (int i = 1; i <= 5; ++i)
                EXPECT_EQ(control->keyAt(i), claves[i - 1]);
            EXPECT_EQ(control->item(1).toString(), "110");
            EXPECT_EQ(control->item(2).longValue(), 2008);
            EXPECT_EQ(control->item(5).toString(), "V0100");
        } else {
            EXPECT_EQ(control->count(), 1) << "no control values on a failed batch";
        }
    }
}

// An empty batch, or job data without its records, fails with a box instead of crashing.
TEST_F(LoteInternet, UnLoteVacioFallaSinRomperse)
{
    const auto control = rt::Collection::create();
    EXPECT_FALSE(d.booValidarModeloEjercicioPeriodoXML(rt::Collection::create(), errores, control));
    EXPECT_EQ(control->count(), 0);
    EXPECT_FALSE(cajas->calls().empty());
    // A batch of one entry that lacks the XMLIMP record, which is a different way to fail from a
    // batch with no entries.
    const auto vacio = rt::Collection::create();
    vacio->add(rt::Collection::create());
    EXPECT_FALSE(d.booValidarModeloEjercicioPeriodoXML(vacio, errores, control));
}

// Each case breaks one limit and leaves the others wide. Two declarations against a maximum of 1
// give 163, a maximum size of 10 gives 106, and one declaration accumulated when two are expected
// gives 107.
TEST_F(LoteInternet, LosLimitesDelConstructorSonRegistrosDeError)
{
    const struct {
        const char* caso;
        int maxDeclaraciones, maxTamaño, declaraciones, esperadas;
        const char* codigo;
        bool borrado;  // the builder removes what it wrote
    } casos[] = {
        {"más declaraciones que el máximo", 1, 2000000, 2, 2, "163", true},
        {"fichero mayor que el máximo", 10, 10, 1, 1, "106", true},
        {"número esperado distinto", 10, 2000000, 1, 2, "107", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new builder for each case, so that declarations accumulated in the previous one do not
        // count towards this one's limits.
        auto xml = std::make_shared<clsGestor_XML>();
        ASSERT_TRUE(xml->booCargarFormato(base, "QT_FORMATO_XML"));
        xml->setLngMaxDeclaraciones(c.maxDeclaraciones);
        xml->setLngMaxTamaño(c.maxTamaño);
        xml->setStrZRANET(dir.filePath("ZRANET.TXT"));
        d.clsGestorXML = xml;
        errores->clear();
        for (int i = 0; i < c.declaraciones; ++i) {
            // The barcode record travels under the key "1", the same key from which the PDF tests
            // read it after booObtenerFicheroPDF.
            const auto pdfs = rt::Collection::create();
            pdfs->add(QString("PDF110"), "1");
            QString fichero;
            Acumular(Nueva(), pdfs, fichero);
            EXPECT_TRUE(fichero.contains("ZRI")) << fichero.toStdString();
        }
        // Five values in the order in which the batch check leaves them, here without keys and
        // with the year as text.
        const auto control = rt::Collection::create();
        for (const char* v : {"110", "2008", "3T", "ZRA", "V0100"})
            control->add(QString(v));
        // This is the number of declarations the builder's total is compared with, and it returns
        // as the CORRELATIVO of the error record. In the first two cases it equals the number
        // accumulated, so 107 stays out of the way.
        d.setIntNumeroDeclaracionProceso(std::int16_t(c.esperadas));
        // The code forms part of the name, as in lote163.110, so a file left by one case cannot
        // affect the existence check of another.
        const QString destino = dir.filePath(QString("lote%1.110").arg(c.codigo));
        EXPECT_FALSE(d.booGenerarFicheroInternet(destino, rt::Collection::create(), errores, control));
        const auto lista = Errores();
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0].first, QString(c.codigo) + "/GRV");
        const auto registro = errores->item(1).as<rt::Collection>();
        EXPECT_EQ(rt::CInt(registro->item("CORRELATIVO")), c.esperadas);
        EXPECT_EQ(registro->item("REFERENCIA").toString(), "----------");
        if (c.borrado)
            EXPECT_FALSE(QFile::exists(destino));
    }
}

// The root and three dots are kept in front and the rest of the width is filled from the end of
// the path. With width 30, "C:\..." takes 6 and the last 24 characters follow. If prefix and file
// name do not fit together, the name goes alone (6 + 20 exceeds 25), and if the name does not fit
// either, the width is filled with # signs.
TEST(AjustarRuta, CortaLaRutaAlAncho)
{
    const QString nombre20 = QString(16, u'n') + ".110";
    const QString ruta38 = "C:\\carpeta\\otras1\\" + nombre20;
    // The 24 and 34 characters expected in the table depend on these lengths, so they are
    // confirmed before use.
    ASSERT_EQ(ruta38.size(), 38);
    const QString ruta50 = "C:\\" + QString(21, u'c') + "\\" + QString(25, u'f');
    ASSERT_EQ(ruta50.size(), 50);
    const QString ruta30 = "C:\\" + QString(27, u'x');
    // Here the prefix is "/..." with 4 characters: the 8 of lote.110 just fit in 12, while at 11
    // the name is left alone.
    const QString linux = "/home/usuario/declaraciones/lote.110";
    const struct {
        QString ruta;
        int ancho;
        QString resultado;
    } casos[] = {
        {ruta38, 30, "C:\\..." + ruta38.right(24)},
        {ruta38, 25, nombre20},
        {ruta38, 20, nombre20},
        {ruta38, 15, QString(15, u'#')},
        {ruta30, 30, ruta30},
        {ruta50, 40, "C:\\..." + ruta50.right(34)},
        {linux, 20, "/...aciones/lote.110"},
        {linux, 12, "/...lote.110"},
        {linux, 11, "lote.110"},
        {"lote.110", 4, "####"},
    };
    for (const auto& c : casos) {
        const QString r = FuncionesBasicas::strAjustarRuta(c.ruta, c.ancho);
        EXPECT_EQ(r, c.resultado) << c.ruta.toStdString() << " " << c.ancho;
        // Whatever form the result takes, it must not exceed the width of the field.
        EXPECT_LE(r.size(), c.ancho);
    }
}

}  // namespace
