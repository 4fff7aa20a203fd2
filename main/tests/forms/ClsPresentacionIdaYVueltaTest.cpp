// A job's data, parameter and marks files for two returns, written as the filing bridge
// writes them and read back as the print program reads them: the parameters through its
// parameter manager, the marks through its marks reader, and the data file split with the
// real layouts of the program database into the returns' values.
#include "ClsPresentacion.h"

#include "PruebaPresentacion.h"
#include "TempFiles.h"
#include "clsGestorMarImpQT.h"
#include "clsGestorMarImpRV.h"
#include "clsGestorParametros.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtStrings.h"

#include <QDir>
#include <QHash>

namespace {

// One return as read back: the value texts by counter (R records) and the signed value
// of each box (box records).
struct Leida {
    // A blank field is stored as an empty text, so contains() tells a record that was never
    // written from one with blank fields.
    QHash<std::int32_t, QString> campos;
    QHash<std::int32_t, rt::Currency> partidas;
};

// Rebuilds the returns from the flat list of lines. An R01 record starts a new return and the
// lines after it belong to that return until the next R01; lines before the first R01 are
// identified but dropped.
QList<Leida> leerFicheroDatos(const QStringList& lineas, clsProcesadorFicheros& formatos)
{
    QList<Leida> declaraciones;
    for (const QString& linea : lineas) {
        QString formato = formatos.strFormato(linea);
        EXPECT_FALSE(formato.isEmpty()) << linea.toStdString();
        if (formato == u"R01")
            declaraciones.append(Leida{});
        if (declaraciones.isEmpty())
            continue;
        Leida& actual = declaraciones.back();
        if (formato.startsWith(u'R')) {
            auto MAC = rt::Collection::create();
            EXPECT_TRUE(formatos.booFTO_MAC(linea, MAC, formato));
            // The collection counts from 1. Its keys carry two characters before the counter,
            // which mid(2) cuts off to leave the number.
            for (int i = 1; i <= MAC->count(); ++i)
                actual.campos.insert(MAC->keyAt(i).mid(2).toInt(), rt::Trim(rt::CStr(MAC->item(i))));
        } else {
            auto COL = rt::Collection::create();
            EXPECT_TRUE(formatos.booFTO_COL(linea, COL));
            // Field 2 is the box number, field 3 the sign and field 4 the digits. In
            // P00IM12+000000000100000 they are 12, plus and 100000.
            const auto campo = [&](int i) { return rt::Trim(rt::CStr(COL->item(i))); };
            const std::int32_t partida = campo(2).toInt();
            const bool negativo = campo(3) == u"-";
            // Amounts are written in hundredths while the raw Currency unit is a ten-thousandth,
            // hence the factor 100: 100000 becomes raw 10000000, that is 1000.00. P00N0 records
            // hold whole numbers. Any other layout fails the test, percentages included.
            rt::Currency valor;
            if (formato == u"P00IM")
                valor = rt::Currency::fromRaw(campo(4).toLongLong() * 100);
            else if (formato == u"P00N0")
                valor = rt::Currency::fromLong(campo(4).toLongLong());
            else
                ADD_FAILURE() << linea.toStdString();
            // A zero written with a minus sign still comes out as zero, so the sign of an empty
            // box does not matter here.
            actual.partidas.insert(partida, negativo ? -valor : valor);
        }
    }
    return declaraciones;
}

class IdaYVuelta : public PruebaPresentacion {};

// Two returns go into one data file, with a parameter file and a marks file for the same job, and
// each file is then read with the classes of the reading side. A change to a layout, a key name or
// a sign on just one side shows up here.
TEST_F(IdaYVuelta, LosFicherosDeUnTrabajoVuelvenALosValoresDeSusDeclaraciones)
{
    const QString temporal = datos(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporal));
    QStringList ficheros;
    for (int i = 0; i < 4; ++i)
        ficheros << win::createTempFile(temporal, QStringLiteral("ZRA"));
    const QString& fDatos = ficheros[0];
    const QString& fParametros = ficheros[1];
    const QString& fErrores = ficheros[2];
    const QString& fMarcas = ficheros[3];

    auto bdw = dao::Engine::instance().openDatabase(prog(QStringLiteral("RALVOW07.MDB")), false, false);
    clsGestorMarImpRV marcas;
    ASSERT_TRUE(marcas.booComprobarBD(bdw));
    // Marked with a leading space and in lower case, to show that the number is normalised before
    // it is stored.
    ASSERT_TRUE(marcas.booMarcar(QStringLiteral(" b20000001"), bdw));
    ASSERT_TRUE(marcas.booMarcar(QStringLiteral("12345678Z"), bdw));

    const rt::CollectionPtr declaraciones[] = {declaracionGarcia(), declaracionEtxeberria()};
    // Both calls name the same file: the second return is appended, and its position gives the
    // index used in the comparison below.
    for (const auto& trabajo : declaraciones)
        ASSERT_TRUE(m_presentacion.booCrearFichero(trabajo, fDatos));
    ClsPresentacion::OpcionesTrabajo opciones;
    opciones.strFicheroDatos = fDatos;
    opciones.strFicheroErrores = fErrores;
    opciones.strTipo = QStringLiteral("P");
    opciones.lngCopiasInteresado = 2;
    opciones.lngCopiasAdministracion = 1;
    opciones.strImpresora = QStringLiteral("PDF");
    ASSERT_TRUE(m_presentacion.booGrabarFicheroParametros(fParametros, opciones));
    // Runs after the parameters are written because it adds the path of the marks file to that
    // same parameter file, which is where the marks reader looks for it.
    ASSERT_TRUE(marcas.booGenerarFicheroMarcas(bdw, fMarcas, fParametros));
    bdw->close();
    EXPECT_TRUE(m_cajas->calls().empty());

    // The parameters, by the print program's internal names.
    clsGestorParametros parametros;
    // The table supplies the internal names, so the number of copies written as COPIASINTERESADO
    // is asked for as COP_INT.
    ASSERT_TRUE(parametros.booCargarConfiguracion(RALVO_MAIN::gobjBDLectura->Dtb(), QStringLiteral("QT_PARAMETROS")));
    bool aceptado = false;
    ASSERT_TRUE(parametros.booCargar_FicParametros(fParametros, aceptado, false));
    QString error;
    EXPECT_TRUE(parametros.booValidarParametros(error)) << error.toStdString();
    EXPECT_EQ(parametros.strParametro(QStringLiteral("F_DATOS")), fDatos);
    EXPECT_EQ(parametros.strParametro(QStringLiteral("F_ERRORES")), fErrores);
    // A job of type P has no internet file, so the parameter comes back empty.
    EXPECT_EQ(parametros.strParametro(QStringLiteral("F_INTERNET")), QString());
    EXPECT_EQ(parametros.lngParametro(QStringLiteral("COP_INT")), 2);
    EXPECT_EQ(parametros.lngParametro(QStringLiteral("COP_ADM")), 1);
    EXPECT_EQ(parametros.strParametro(QStringLiteral("IMPRESORA")), "PDF");
    EXPECT_EQ(parametros.strParametro(QStringLiteral("IDIOMA")), "C");
    EXPECT_EQ(parametros.strParametro(QStringLiteral("TIPO_ORIGEN")), "I");
    EXPECT_NE(parametros.strParametro(QStringLiteral("PREVISUALIZAR")), "X");
    EXPECT_TRUE(parametros.BooZra());

    // The marks, through the print program's reader.
    clsGestorMarImpQT lector;
    ASSERT_TRUE(lector.booCargarFicheroMarcas(fParametros));
    EXPECT_TRUE(lector.booMarcado(QStringLiteral("B20000001")));
    EXPECT_TRUE(lector.booMarcado(QStringLiteral("12345678Z")));
    // A number without its letter is a different key: the match is on the whole text.
    EXPECT_FALSE(lector.booMarcado(QStringLiteral("12345678")));
    // Listed in sorted order, not in the order of marking.
    EXPECT_EQ(lineas(fMarcas), (QStringList{"12345678Z", "B20000001"}));

    // The data file, split by the layouts of the program database as built.
    auto bdl = dao::Engine::instance().openDatabase(QStringLiteral(KQ_CARPETA_PROGRAMA "/RALVOR07.MDB"), false, true);
    clsProcesadorFicheros formatos;
    ASSERT_TRUE(formatos.booFormatos_Cargar(bdl, QStringLiteral("QT_FORMATO_ENTRADA")));
    const QList<Leida> leidas = leerFicheroDatos(lineas(fDatos), formatos);
    ASSERT_EQ(leidas.size(), 2);

    const auto& objetos = RALVO_MAIN::gobjGestorObjetos;
    // Walks the properties of the three objects and looks each one up by its box number or,
    // failing that, by its counter. Properties with neither are not in the file and are skipped.
    for (int n = 0; n < 2; ++n) {
        int comprobados = 0;
        for (const QString objeto : {"DEC110", "DECLARANTE", "OTROS"}) {
            const auto registro = declaraciones[n]->item(objeto).as<rt::Collection>();
            auto propiedades = rt::Collection::create();
            objetos->ObtenerListaPropiedades(objeto, propiedades);
            for (const rt::Variant& nombre : *propiedades) {
                const QString propiedad = rt::CStr(nombre);
                const rt::Variant esperado = registro->item(propiedad);
                const std::int32_t partida = objetos->lngPartida(objeto, propiedad);
                const std::int32_t contador = objetos->lngContador(objeto, propiedad);
                const std::string donde = QStringLiteral("%1 %2.%3").arg(n).arg(objeto, propiedad).toStdString();
                if (partida > 0) {
                    // value() gives a default Currency for a box without a record. That is needed
                    // because amounts of zero are not written.
                    EXPECT_EQ(leidas[n].partidas.value(partida), rt::CCur(esperado)) << donde;
                    ++comprobados;
                } else if (contador != 0) {
                    const QString leido = leidas[n].campos.value(contador);
                    // Texts are compared trimmed, since the file pads them to a fixed width. Other
                    // types are compared as numbers, with a blank field read as 0.
                    if (esperado.type() == rt::VarType::String)
                        EXPECT_EQ(leido, rt::Trim(esperado.toString())) << donde;
                    else
                        EXPECT_EQ(rt::CLng(leido.isEmpty() ? QStringLiteral("0") : leido), rt::CLng(esperado)) << donde;
                    ++comprobados;
                }
            }
        }
        // Proves that the loops really compared something: 75 properties for each return. The sum
        // changes when a property with a box or a counter is added to these objects or removed.
        EXPECT_EQ(comprobados, 42 + 7 + 20 + 6) << n;
    }
    EXPECT_EQ(leidas[0].campos.value(206), QString::fromUtf8("Domiciliación bancaria: 0021-0005-07-0001234567"));
    // The second return has no record holding this counter at all, which is stricter than a blank
    // value.
    EXPECT_FALSE(leidas[1].campos.contains(17));
    bdl->close();
}

}  // namespace
