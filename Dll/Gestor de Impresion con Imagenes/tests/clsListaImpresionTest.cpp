#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "F_PROCESADOR_DOC.h"
#include "clsListaImpresion.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString filaLista(const char* pagina, const char* lista, int lineas, int salto, const char* orientacion,
                  const char* anexo, int sublistas, int saltoSublista, const char* tipo)
{
    return QStringLiteral("INSERT INTO LISTAS VALUES ('D1', '%1', '%2', 0, %3, %4, '%5', '%6', 700, 1600, 4, %7, %8, "
                          "'%9', '');\n")
        .arg(QString::fromUtf8(pagina), QString::fromUtf8(lista))
        .arg(lineas)
        .arg(salto)
        .arg(QString::fromUtf8(orientacion), QString::fromUtf8(anexo))
        .arg(sublistas)
        .arg(saltoSublista)
        .arg(QString::fromUtf8(tipo));
}

QString definiciones()
{
    QString filas = QStringLiteral("INSERT INTO DOCS VALUES ('D1', 'Uno', 'Bat', '');\n") + filaPagina("D1", "P1", 1) +
                    filaPagina("D1", "P2", 2, "", "A");
    filas += filaLista("P1", "SIMPLE5", 5, 200, "F", "P1", 1, 3000, "DETALLE");
    filas += filaLista("P1", "COLUMNAS", 3, 1000, " c ", "NULL:", 0, 0, "DETALLE");
    filas += filaLista("P1", "DETALLES", 2, 200, "", "P2", 2, 1000, "detalle");
    for (const char* lista : {"SIMPLE5", "COLUMNAS", "DETALLES"}) {
        filas += filaCampo("D1", "P1", 700, 1000, 1, 3, "TXT", "I", lista, "DETALLE");
        filas += filaCampo("D1", "P1", 1500, 1000, 2, 4, "TXT", "D", lista, "DETALLE");
        filas += filaCampo("D1", "P1", 1500, 2500, 9, 5, "TXT", "D", lista, "TOTAL");
    }
    return filas;
}

rt::CollectionPtr elemento(const QString& a, const QString& b)
{
    auto e = rt::Collection::create();
    e->add(a, "K_1");
    e->add(b, "K_2");
    return e;
}

rt::CollectionPtr datos(int elementos, const QString& total = "T")
{
    auto filas = rt::Collection::create();
    for (int i = 1; i <= elementos; ++i)
        filas->add(elemento(QString::number(i), "v" + QString::number(i)));
    auto totales = rt::Collection::create();
    totales->add(total, "K_9");
    auto entrada = rt::Collection::create();
    entrada->add(filas, "DATOS");
    entrada->add(totales, "TOTALES");
    return entrada;
}

class ListaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pi.booIniciar(defs.dtb, "C", "D1", defs.carpetaWMF(), "DA07", 1, 0, 0, "DOCS", "PAGS", "CAMPOS",
                                  "LISTAS", "MENSAJES"));
        ASSERT_TRUE(boxes->calls().empty()) << boxes->calls()[0].prompt.toStdString();
        QDir(defs.carpeta()).mkpath("P1");
        escritor = std::make_shared<F_PROCESADOR_DOC>();
        ASSERT_TRUE(escritor->booIniciarDOC(defs.carpeta() + "/P1", "", "", 2, &pi));
        pi.EstablecerModo(ClsProcesadorImpresion::MODO_FICHERO, escritor);
    }
    clsListaImpresionPtr lista(const char* id) { return pi.objPagina("P1")->objListaImpresion(id); }
    // The CAM lines written, as "x,y=value".
    QStringList valores()
    {
        escritor->FinDocumento();
        QFile f(escritor->strFicheroDOC());
        f.open(QIODevice::ReadOnly);
        QStringList resultado;
        for (const QString& linea : rt::fromCp1252(f.readAll()).split("\r\n")) {
            const QRegularExpression cam("^CAM: PX='(-?\\d+)' PY='(-?\\d+)' VALOR='(.*)' TIPO='TXT'$");
            const auto m = cam.match(linea);
            if (m.hasMatch())
                resultado << m.captured(1) + "," + m.captured(2) + "=" + m.captured(3);
        }
        return resultado;
    }
    rt::ScopedMsgBoxRecorder boxes;
    DefinicionesPrueba defs{definiciones()};
    ClsProcesadorImpresion pi;
    std::shared_ptr<F_PROCESADOR_DOC> escritor;
};

TEST_F(ListaTest, GeometryFromTheDefinitionRow)
{
    const auto simple = lista("SIMPLE5");
    EXPECT_EQ(simple->lngCapacidad(), 10);
    EXPECT_EQ(simple->strSublista_Tipo, "DETALLE");
    EXPECT_EQ(simple->lngSublista_Salto, 3000);
    EXPECT_EQ(simple->strID_PaginaAnexo, "");
    EXPECT_EQ(simple->lngIncrementoY(), 200);
    EXPECT_EQ(simple->lngIncrementoX(), 0);
    const auto columnas = lista("COLUMNAS");
    EXPECT_EQ(columnas->strOrientacion, "C");
    EXPECT_EQ(columnas->lngIncrementoX(), 1000);
    EXPECT_EQ(columnas->lngIncrementoY(), 0);
    EXPECT_EQ(columnas->strSublista_Tipo, "SIMPLE");  // no sublists: the row's subtype is not read
    EXPECT_EQ(columnas->lngCapacidad(), 3);
    EXPECT_EQ(columnas->strID_PaginaAnexo, "");
    const auto detalles = lista("DETALLES");
    EXPECT_EQ(detalles->strOrientacion, "F");
    EXPECT_EQ(detalles->strID_PaginaAnexo, "P2");
    EXPECT_EQ(detalles->lngCapacidad(), 6);
    EXPECT_TRUE(boxes->calls().empty());
    // The annex page holds the lists that name it, external and shifted.
    EXPECT_TRUE(pi.objPagina("P2")->objListaImpresion("DETALLES")->booExterna());

    auto fila = rt::Collection::create();
    for (const auto& [columna, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ID_LISTA", "SIMPLE5"}, {"ID_PAGINA", "P1"}, {"CONTADOR", ""}, {"NUM_LINEAS", "10"}, {"SALTO", "200"},
             {"ORIENTACION", ""}, {"ID_PAGINA_ADICIONAL", "P1"}, {"ADI_PX", ""}, {"ADI_PY", ""},
             {"ADI_NUM_LINEAS", ""}, {"SUBL_NUMERO", "2"}, {"SUBL_SALTO", "50"}, {"SUBL_TIPO", " otro "},
             {"CAMPO_LIBRE", " libre "}})
        fila->add(QString::fromUtf8(valor), QString::fromLatin1(columna));
    clsListaImpresion otra;
    EXPECT_TRUE(otra.booCargar(*pi.objPagina("P1"), fila, defs.dtb, "CAMPOS"));
    EXPECT_EQ(otra.lngCapacidad(), 30);
    // A capacity beyond 32 bits is an overflow error, not a wrapped number.
    clsListaImpresion enorme;
    enorme.lngLineas = 100000;
    enorme.lngSublista_Numero = 100000;
    EXPECT_THROW(enorme.lngCapacidad(), rt::Error);
    EXPECT_EQ(otra.strCampoLibre, "LIBRE");
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Error al cargar el subtipo de lista: 'OTRO'.");
    EXPECT_EQ(otra.colCampos()->count(), 3);
}

TEST_F(ListaTest, SimpleRowListRunsOnIntoTheNextSublist)
{
    // SIMPLE5 carries subtype DETALLE with one further sublist; make it SIMPLE for this case.
    const auto simple = lista("SIMPLE5");
    simple->strSublista_Tipo = "SIMPLE";
    ASSERT_TRUE(simple->booImprimir(pi, datos(7), true));
    EXPECT_EQ(valores(), QStringList({"700,1000=1  ", "1500,1000=  v1", "700,1200=2  ", "1500,1200=  v2",
                                      "700,1400=3  ", "1500,1400=  v3", "700,1600=4  ", "1500,1600=  v4",
                                      "700,1800=5  ", "1500,1800=  v5", "1500,2500=    T", "700,4000=6  ",
                                      "1500,4000=  v6", "700,4200=7  ", "1500,4200=  v7", "1500,5500=    T"}));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ListaTest, ColumnListWarnsAboutCapacityAndStepsAcross)
{
    const auto columnas = lista("COLUMNAS");
    ASSERT_TRUE(columnas->booImprimir(pi, datos(4), true));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt,
              "Página: P1\r\nLista: COLUMNAS\r\nTamaño (núm.elementos): 3\r\nElementos solicitados para imprimir: "
              "4\r\nAviso: Solo se imprimirán los 3 primeros elementos.");
    EXPECT_EQ(valores(), QStringList({"700,1000=1  ", "1500,1000=  v1", "1700,1000=2  ", "2500,1000=  v2",
                                      "2700,1000=3  ", "3500,1000=  v3", "1500,2500=    T"}));
}

TEST_F(ListaTest, DetailListPrintsOneEntryPerSublist)
{
    auto entradas = rt::Collection::create();
    entradas->add(datos(3, "A"));
    entradas->add(datos(0, "B"));
    ASSERT_TRUE(lista("DETALLES")->booImprimir(pi, entradas, true));
    EXPECT_EQ(valores(), QStringList({"700,1000=1  ", "1500,1000=  v1", "700,1200=2  ", "1500,1200=  v2",
                                      "1500,2500=    A"}));

    auto incompleta = rt::Collection::create();
    incompleta->add(rt::Collection::create());
    EXPECT_FALSE(lista("DETALLES")->booImprimir(pi, incompleta, true));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].prompt,
              "No se pasó la colección 'DATOS' en la sublista '1'para imprimir la Lista 'DETALLES' de la página 'P1'.");
}

TEST_F(ListaTest, AMissingValueStopsOnlyItsElement)
{
    auto entrada = datos(3);
    entrada->item("DATOS").as<rt::Collection>()->item(2).as<rt::Collection>()->remove("K_1");
    const auto otro = lista("SIMPLE5");
    otro->strSublista_Tipo = "OTRO";  // an unknown subtype prints as SIMPLE
    EXPECT_FALSE(otro->booImprimir(pi, entrada, true));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "booImprimirElementoLista");
    EXPECT_EQ(boxes->calls()[1].prompt,
              "No se encontró el valor impresión de ...\r\nDocumento: D1\r\nPágina: P1\r\nLista: SIMPLE5\r\n"
              "Fila/Columna: 2\r\nContador: 1");
    EXPECT_EQ(valores(), QStringList({"700,1000=1  ", "1500,1000=  v1", "700,1400=3  ", "1500,1400=  v3",
                                      "1500,2500=    T"}));

    // By position, value n goes to the n-th field of the list.
    auto porPosicion = rt::Collection::create();
    porPosicion->add(QStringLiteral("x"));
    EXPECT_TRUE(otro->booImprimirElementoLista(pi, porPosicion, 0, 1, false, "DETALLE"));
    EXPECT_FALSE(otro->booImprimirElementoLista(pi, nullptr, 0, 0, false, "TOTAL"));
    EXPECT_TRUE(boxes->calls().back().prompt.startsWith("La colección de datos de impresión es nula.\r\n"));
    EXPECT_TRUE(boxes->calls().back().prompt.endsWith("Fila/Columna: 0"));
}

TEST_F(ListaTest, DataWithoutItsCollectionsIsRefused)
{
    auto sinTotales = rt::Collection::create();
    sinTotales->add(rt::Collection::create(), "DATOS");
    EXPECT_FALSE(lista("COLUMNAS")->booImprimir(pi, sinTotales, true));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt,
              "No se pasó la colección 'TOTALES' para imprimir la Lista 'COLUMNAS' de la página 'P1'.");
}

}  // namespace
