// The record checks of one declaration and the lookup of a record field, on the layouts
// and messages delivered with the program database.
#include "ClsGestorErrores.h"
#include "EjecucionPrueba.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsProcesadorFicheros.h"
#include "clsQT110.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets up just what the record checks use: layouts, messages, parameters and error records. It is
// independent of clsQT110Prueba and builds no job data.
class RegistrosDeclaracion : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
        ASSERT_TRUE(ficheros->booFormatos_Cargar(base, "QT_FORMATO_ENTRADA"));
        ASSERT_TRUE(mensajes->booCargarMensajes(base, "QT_MENSAJES"));
        ASSERT_TRUE(parametros->booCargarConfiguracion(base, "QT_PARAMETROS"));
        bool aceptado = false;
        // The file does not exist in the new temporary directory; loading must succeed all the
        // same, and the tests run on the configuration read from the database.
        ASSERT_TRUE(parametros->booCargar_FicParametros(dir.filePath("no-hay.ini"), aceptado, false));
        declaracion.clsProcesadorFicheros = ficheros;
        declaracion.clsGestorMensajes = mensajes;
        declaracion.clsGestorParametros = parametros;
        declaracion.clsGestorErrores = std::make_shared<ClsGestorErrores>();
        // Errores expects this same number, as "7", in each record.
        declaracion.setIntNumeroDeclaracionProceso(7);
    }
    // Turns the lines into upper case, which the function of the same name in clsQT110Prueba does
    // not do.
    rt::CollectionPtr Registros(const QStringList& lineas)
    {
        auto col = rt::Collection::create();
        for (const QString& l : lineas)
            col->add(l.toUpper());
        return col;
    }
    // Code and description of each error record written, checking number and reference.
    std::vector<std::pair<QString, QString>> Errores()
    {
        std::vector<std::pair<QString, QString>> lista;
        for (int i = 1; i <= errores->count(); ++i) {
            const auto e = errores->item(i).as<rt::Collection>();
            EXPECT_EQ(e->item("CORRELATIVO").toString(), "7");
            EXPECT_EQ(e->item("REFERENCIA").toString(), "REF");
            EXPECT_EQ(e->item("TIPO").toString(), "GRV");
            lista.emplace_back(e->item("CODIGO").toString(), e->item("DESCRIPCION").toString());
        }
        return lista;
    }

    dao::DatabasePtr base;
    std::shared_ptr<clsProcesadorFicheros> ficheros = std::make_shared<clsProcesadorFicheros>();
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> mensajes =
        std::make_shared<KQM07_PrintParams::clsGestorMensajes>();
    std::shared_ptr<clsGestorParametros> parametros = std::make_shared<clsGestorParametros>();
    clsQT110 declaracion;
    rt::CollectionPtr errores = rt::Collection::create();
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir dir;
};

// Expected texts of the condition errors. A description is R125 followed directly by the text of
// the broken condition, all under code 125.
const QString R125 = QStringLiteral("Error en los datos de la declaración:");
const QString R124 = QStringLiteral("La declaración debe tener un único registro R05");
const QString R051 = QStringLiteral("El primer registro de la declaración no es R01");

TEST_F(RegistrosDeclaracion, UnaDeclaracionSanaPasaAmbasComprobacionesSinErrores)
{
    const auto registros = Registros(DeclaracionEjemplo());
    EXPECT_TRUE(declaracion.booComprobarFormatoRegistros(registros, errores, "REF"));
    EXPECT_TRUE(declaracion.booComprobarCondicionesRegistros(registros, errores, "REF"));
    EXPECT_EQ(errores->count(), 0);
    // The checks must neither add nor remove records from the collection they are given.
    EXPECT_EQ(registros->count(), DeclaracionEjemplo().size());
    EXPECT_TRUE(cajas->calls().empty()) << (cajas->titles().join(" | ") + " / " + cajas->prompts().join(" | ")).toStdString();
}

// Two faulty lines are used: one in the middle that matches no layout and one at the end with
// several faults. Errors from the second prove that checking went on after the first.
TEST_F(RegistrosDeclaracion, CadaTextoDelVerificadorEsUnError050YSeSiguenVerificandoLosDemas)
{
    QStringList lineas = DeclaracionEjemplo();
    lineas.insert(2, "XYZ SIN FORMATO");
    lineas << "P00IMAB+00000000010000X";
    const auto registros = Registros(lineas);
    auto textos = rt::Collection::create();
    // The verifier itself supplies the expected texts for the last line, so the test fixes how
    // they are passed on and not their wording.
    ficheros->booVerificarRegistro("P00IMAB+00000000010000X", textos, true);
    // At least two texts are needed to show that each becomes a record of its own and that they
    // are not merged.
    ASSERT_GE(textos->count(), 2);
    EXPECT_FALSE(declaracion.booComprobarFormatoRegistros(registros, errores, "REF"));
    const auto lista = Errores();
    // One record for the line without a layout and one for each text of the last line.
    ASSERT_EQ(int(lista.size()), 1 + textos->count());
    EXPECT_EQ(lista[0], std::make_pair(QString("050"), QString("El registro no pertenece a ninguno de los formatos posibles.")));
    // Starting at 1 suits both sides: the texts count from 1, and position 0 of the list is the
    // error of the line without a layout.
    for (int i = 1; i <= textos->count(); ++i)
        EXPECT_EQ(lista[i].second, textos->item(i).toString());
}

TEST_F(RegistrosDeclaracion, LasCondicionesSonR01PrimeroYUnSoloR05)
{
    // The example has R01 at index 0 and R05 at index 4, and the variants below depend on that.
    // Inserting at 5 puts the second R05 right behind the first.
    const QStringList sana = DeclaracionEjemplo();
    QStringList dosR05 = sana;
    dosR05.insert(5, sana[4]);
    QStringList sinR05 = sana;
    sinR05.removeAt(4);
    QStringList sinR01 = sana.mid(1);
    // Breaks both conditions at once. Two records are expected, the one for R01 first, so the
    // check does not stop at the first fault.
    QStringList sinNinguno = sinR05.mid(1);
    const struct {
        QStringList lineas;
        std::vector<QString> descripciones;
    } casos[] = {
        {dosR05, {R125 + R124}},
        {sinR05, {R125 + R124}},
        {sinR01, {R125 + R051}},
        {sinNinguno, {R125 + R051, R125 + R124}},
    };
    for (const auto& c : casos) {
        // The collection is shared by the cases, and leftovers would be taken for errors of the
        // next one.
        errores->clear();
        EXPECT_FALSE(declaracion.booComprobarCondicionesRegistros(Registros(c.lineas), errores, "REF"));
        std::vector<QString> descripciones;
        for (const auto& [codigo, texto] : Errores()) {
            EXPECT_EQ(codigo, "125");
            descripciones.push_back(texto);
        }
        EXPECT_EQ(descripciones, c.descripciones);
    }
}

// The field comes back in its full width of 10, so "ABC" is followed by 7 blanks and a reference
// left blank gives 10 blanks. An empty text means that no record of that type was found; "r04"
// finds none, as the type is compared with its case.
TEST_F(RegistrosDeclaracion, LaReferenciaEsElCampoDelPrimerRegistroDeSuTipoConSusBlancos)
{
    EXPECT_EQ(declaracion.strReferenciaDeclaracion(Registros(DeclaracionConReferencia("ABC")), "R04", "REFERENCIA"),
              "ABC       ");
    EXPECT_EQ(declaracion.strReferenciaDeclaracion(Registros(DeclaracionEjemplo()), "R04", "REFERENCIA"),
              QString(10, u' '));
    // Two declarations in a row, each with its R04, to show that the first match wins.
    QStringList dos = DeclaracionConReferencia("PRIMERA");
    dos << DeclaracionConReferencia("SEGUNDA");
    EXPECT_EQ(declaracion.strReferenciaDeclaracion(Registros(dos), "R04", "REFERENCIA"), "PRIMERA   ");
    EXPECT_EQ(declaracion.strReferenciaDeclaracion(Registros(DeclaracionEjemplo()), "R09", "REFERENCIA"), "");
    EXPECT_EQ(declaracion.strReferenciaDeclaracion(Registros(DeclaracionEjemplo()), "r04", "REFERENCIA"), "");
}

}  // namespace
