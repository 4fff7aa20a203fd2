#include "B_FUN_IMAGEN.h"
#include "PaquetePrueba.h"

namespace {

using DocZRATest = PaqueteTest;

QString campo(const clsDocZRA& doc, int pagina, int n, const char* propiedad)
{
    const auto campos = doc.colPaginas()->item(pagina).as<rt::Collection>()->item("CAMPOS").as<rt::Collection>();
    return B_FUN_IMAGEN::strPropiedadObjeto(campos->item(n).as<rt::Collection>(), propiedad);
}

int numCampos(const clsDocZRA& doc, int pagina)
{
    return doc.colPaginas()->item(pagina).as<rt::Collection>()->item("CAMPOS").as<rt::Collection>()->count();
}

TEST_F(DocZRATest, RecordsBecomeHeaderPagesAndFields)
{
    auto doc = documento({REG_CAM, "DOC: CODIGO_APLICACION='VIEJO'", REG_DOC, REG_PAG1, REG_CAM, "XYZ: algo", REG_PAG2});
    EXPECT_FALSE(doc->booAgregarRegistroImpresion("sin tipo"));
    EXPECT_FALSE(doc->booAgregarRegistroImpresion(":resto"));
    EXPECT_EQ(doc->lngNumRegsRIM(), 7);
    EXPECT_EQ(doc->strCodigoDocumento(), "DA07");
    EXPECT_EQ(doc->strVersionDocumento(), "V0100");
    ASSERT_EQ(doc->colPaginas()->count(), 2);
    EXPECT_EQ(numCampos(*doc, 1), 1);
    EXPECT_EQ(numCampos(*doc, 2), 0);
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadPagina(doc->colPaginas()->item(1).as<rt::Collection>(), "PREIMPRESO_WMF"),
              "HOJA1.WMF");
    // The records are written back as they came, the full path included.
    QString rim;
    rt::CollectionPtr informe;
    ASSERT_TRUE(doc->booGenerarFicheroRIM(rim, informe));
    EXPECT_TRUE(QFileInfo(rim).fileName().startsWith("ZRA"));
    EXPECT_EQ(leer(rim), QByteArray(REG_CAM) + "\r\nDOC: CODIGO_APLICACION='VIEJO'\r\n" + REG_DOC + "\r\n" + REG_PAG1 + "\r\n" +
                             REG_CAM + "\r\nXYZ: algo\r\n" + REG_PAG2 + "\r\n");
    ASSERT_TRUE(documento({})->booGenerarFicheroRIM(rim, informe));
    EXPECT_EQ(leer(rim), "");
    EXPECT_EQ(doc->strVariableInternet(" version "), "V0100");
    EXPECT_EQ(doc->strVariableInternet("BORRADOR"), "");
    EXPECT_EQ(documento({})->strCodigoDocumento(), "");
}

TEST_F(DocZRATest, DraftPackagesStampEveryPage)
{
    struct Caso {
        const char *borrador, *idioma;
        int campos;
        const char* texto;
    } casos[] = {
        {"S", "E", 3, "Paperan Aurkezteko Kopia Baliogaea"},
        {"S", "e", 3, "Copia no válida para presentación en papel"},
        {"S", "", 3, "Copia no válida para presentación en papel"},
        {"s", "E", 1, nullptr},
        {" S", "E", 1, nullptr},
    };
    for (const auto& c : casos) {
        auto doc = documento({REG_DOC, REG_PAG1, REG_CAM}, variables({{"BORRADOR", c.borrador}, {"IDIOMA", c.idioma}}));
        ASSERT_EQ(numCampos(*doc, 1), c.campos) << c.borrador;
        if (!c.texto)
            continue;
        EXPECT_EQ(campo(*doc, 1, 1, "TIPO"), "TXT");
        EXPECT_EQ(campo(*doc, 1, 1, "PX"), "10");
        EXPECT_EQ(campo(*doc, 1, 2, "TIPO"), "MBO");
        EXPECT_EQ(campo(*doc, 1, 2, "PY"), "14400");
        EXPECT_EQ(campo(*doc, 1, 2, "VALOR"), c.texto);
        EXPECT_EQ(campo(*doc, 1, 3, "VALOR"), "12345678Z");
    }
}

TEST_F(DocZRATest, BackgroundsAreListedOncePerPageCode)
{
    auto doc = documento({REG_DOC, REG_PAG1, REG_CAM, REG_PAG1, REG_PAG2});
    auto lista = doc->colPreimpresosWMF(biblioteca());
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->keyAt(1), "HOJA1");
    EXPECT_TRUE(rt::CStr(lista->item("HOJA2").as<rt::Collection>()->item("FICHERO")).endsWith("/DA07/V0100/HOJA2.WMF"));
    QFile::remove(biblioteca() + "/DA07/V0100/HOJA1.WMF");
    EXPECT_FALSE(doc->colPreimpresosWMF(biblioteca()));
    // Each page of the missing code is looked up, and shown, in its turn.
    EXPECT_EQ(boxes->prompts(), QStringList(2, "No se pudo recuperar el preimpreso de la página 'HOJA1'."));
}

TEST_F(DocZRATest, SavingGoesThroughTheHostAndLeavesTheSaveLog)
{
    auto doc = documento({REG_DOC, REG_PAG1, REG_CAM}, variables({{"BORRADOR", "N"}}));
    const QString paquete = dir.filePath("salida.zra");
    ASSERT_TRUE(doc->booGuardar(paquete, gesDoc));
    ASSERT_EQ(host->llamadas.size(), 1);
    EXPECT_TRUE(host->llamadas[0].startsWith("ZIP COMPRIMIR FICHERO=" + temporal.ruta()));
    EXPECT_TRUE(host->llamadas[0].contains(" FIC_ZIP=" + dir.filePath(".salida.zra.~zra")));
    EXPECT_TRUE(QFile::exists(paquete));
    EXPECT_FALSE(QFile::exists(dir.filePath(".salida.zra.~zra")));
    EXPECT_TRUE(QFile::exists(programa.filePath("ZRA-SAVE.LOG")));
    // With the switch off only the host's own line is there.
    EXPECT_EQ(informeGrabado("ZRA-SAVE"), "host: COMPRIMIR\r\n");
    // Only the temporary files of the caller remain.
    EXPECT_TRUE(QDir(temporal.ruta()).entryList({"ZR*"}, QDir::Files).isEmpty());

    // A host that fails keeps the earlier package whole; its lines go to the log.
    B_FUN_IMAGEN::EstablecerLogActivo(true);
    const QByteArray anterior = leer(paquete);
    host->resultado = false;
    EXPECT_FALSE(doc->booGuardar(paquete, gesDoc));
    EXPECT_EQ(leer(paquete), anterior);
    const QString log = informeGrabado("ZRA-SAVE");
    EXPECT_TRUE(log.contains("[INF]:[booGuardar]:Compresion\r\nhost: COMPRIMIR\r\n[ERR]:[booGuardar]:Error al comprimir\r\n"))
        << log.toStdString();
    host->resultado = rt::Variant(rt::NullValue{});
    EXPECT_TRUE(doc->booGuardar(paquete, gesDoc));
    // A background missing from the library fails before the host is asked.
    host->llamadas.clear();
    QFile::remove(biblioteca() + "/DA07/V0100/HOJA1.WMF");
    EXPECT_FALSE(doc->booGuardar(paquete, gesDoc));
    EXPECT_TRUE(host->llamadas.isEmpty());
    EXPECT_TRUE(informeGrabado("ZRA-SAVE").contains("[ERR]:[booGuardar]:Error al obtener los preimpresos"));
}

}  // namespace
