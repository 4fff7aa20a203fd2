#include "B_DOCZRA.h"
#include "B_FUN_IMAGEN.h"
#include "PaquetePrueba.h"
#include "ServidorFtpPrueba.h"

namespace {

class GesDocZRATest : public PaqueteTest {
protected:
    QStringList lineas(const QString& texto) const { return texto.split("\r\n", Qt::SkipEmptyParts); }
    // A package of the document saved by the document itself.
    QString guardado(const QStringList& registros)
    {
        const QString ruta = dir.filePath("guardado.zra");
        EXPECT_TRUE(documento(registros)->booGuardar(ruta, gesDoc));
        return ruta;
    }
    static QByteArray zrx(const QStringList& lineas) { return rt::toCp1252(lineas.join("\r\n") + "\r\n"); }
};

// A viewer that opens only the blank document and closes at the first look.
class VisorPrueba : public IF_DOC_ZRA {
public:
    explicit VisorPrueba(QStringList& llamadas) : m_llamadas(llamadas) {}
    void setObjGesDoc(clsGesDocZRA* gesDoc) override { m_llamadas << (gesDoc ? "gesDoc" : "sin gesDoc"); }
    bool booAbrirDocumento(const QString& archivo, bool mostrar) override
    {
        m_llamadas << "abrir " + QFileInfo(archivo).fileName() + (mostrar ? " mostrando" : "");
        return archivo.endsWith("blanco.zra");
    }
    void Show() override { m_llamadas << "show"; }
    bool booActivo() const override { return m_vueltas++ < 2; }

private:
    QStringList& m_llamadas;
    mutable int m_vueltas = 0;
};

TEST(BibliotecaTest, NamingRulesOfTheDefinitionLibraries)
{
    EXPECT_EQ(B_DOCZRA::strNombreFicheroBiblioteca(" da07 ", "v0100"), "DA07_V0100.ZRL");
    EXPECT_EQ(B_DOCZRA::strSubCarpetaFTPBiblioteca(" da07"), "DA07");
    EXPECT_EQ(B_DOCZRA::strCarpetaDocumentoBiblioteca("/bib", "DA07"), "/bib/DA07");
    EXPECT_EQ(B_DOCZRA::strCarpetaVersionBiblioteca("/bib", "DA07", "V0100"), "/bib/DA07/V0100");
    EXPECT_EQ(B_DOCZRA::strRutaFicheroBiblioteca("/bib", "da07", "v0100"), "/bib/da07/DA07_V0100.ZRL");
    for (const char* malo : {"", " ", ".", "..", "a/b", "a\\b", "C:", "a\nb"})
        EXPECT_FALSE(B_DOCZRA::booNombreCarpetaValido(malo)) << malo;
    EXPECT_TRUE(B_DOCZRA::booNombreCarpetaValido("V0100"));
}

TEST_F(GesDocZRATest, ASavedPackageLoadsBackIntoItsDocument)
{
    const QString ruta = guardado({REG_DOC, REG_PAG1, REG_CAM, REG_PAG2});
    rt::CollectionPtr documentos;
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos)) << informeGrabado("ZRA-LOAD").toStdString();
    ASSERT_EQ(documentos->count(), 1);
    auto doc = documentos->item(1).as<clsDocZRA>();
    EXPECT_EQ(doc->lngNumRegsRIM(), 4);
    EXPECT_EQ(doc->colPaginas()->count(), 2);
    EXPECT_EQ(doc->strVariableInternet("ONLINE"), "S");
    EXPECT_TRUE(host->llamadas.last().startsWith("ZIP DESCOMPRIMIR FIC_ZIP=" + ruta + " FICHERO=" + temporal.ruta()));
    // No temporary file is left, and the load log is there, empty while the switch is off.
    EXPECT_TRUE(QDir(temporal.ruta()).entryList({"ZR*"}, QDir::Files).isEmpty());
    EXPECT_EQ(informeGrabado("ZRA-LOAD"), "host: DESCOMPRIMIR\r\n");
}

TEST_F(GesDocZRATest, PicturesOfThePackageArePlacedInTheLibrary)
{
    const QString ruta = guardado({REG_DOC, REG_PAG1, REG_PAG2});
    const QString hoja1 = biblioteca() + "/DA07/V0100/HOJA1.WMF";
    const QString hoja2 = biblioteca() + "/DA07/V0100/HOJA2.WMF";
    escribir(hoja1, "<svg>HOJA 1</svg>");  // same length: kept
    escribir(hoja2, "otra longitud");       // another length: replaced
    rt::CollectionPtr documentos;
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos));
    EXPECT_EQ(leer(hoja1), "<svg>HOJA 1</svg>");
    EXPECT_EQ(leer(hoja2), "<svg>hoja 2</svg>");
    // Into an empty library the pictures come out of the package.
    QDir(biblioteca()).removeRecursively();
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos));
    EXPECT_EQ(leer(hoja1), "<svg>hoja 1</svg>");

    // Without an FTP client every load fails, though every picture is present.
    B_FUN_IMAGEN::EstablecerLogActivo(true);
    gesDoc.setObjFTP(nullptr);
    EXPECT_FALSE(gesDoc.booCargar(ruta, documentos));
    EXPECT_EQ(documentos->count(), 1);
    const QString log = informeGrabado("ZRA-LOAD");
    EXPECT_TRUE(log.contains("[ERR]:[booLocalizarPreimpresos]:")) << log.toStdString();
    EXPECT_TRUE(log.contains("[ERR]:[booCargar]:Error al cargar\r\n"));
}

TEST_F(GesDocZRATest, AContainerWithoutAPageOfItsPicturesStillLoads)
{
    // A container written without its picture list, wrapped as a package by hand.
    QString rim = dir.filePath("rim.txt");
    escribir(rim, QByteArray(REG_DOC) + "\r\n" + REG_PAG1 + "\r\n");
    clsFicIMP contenedor;
    rt::CollectionPtr informe;
    ASSERT_TRUE(contenedor.booCargarFormato(gesDoc.objDTB(), informe, "FORMATO_ZRA"));
    QString imp = dir.filePath("sin_imagenes.imp");
    ASSERT_TRUE(contenedor.booGenerarFichero(rim, 2, rt::Collection::create(), nullptr, imp, informe));
    const QString ruta = dir.filePath("sin_imagenes");
    paquete(ruta, leer(imp));
    B_FUN_IMAGEN::EstablecerLogActivo(true);
    rt::CollectionPtr documentos;
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos));
    EXPECT_TRUE(informeGrabado("ZRA-LOAD").contains(
        "[ERR]:[booCargarDeColeccionZRA]:El archivo no contiene el preimpreso de la página 'HOJA1'.\r\n"));
    // A damaged inner file is refused without losing anything.
    paquete(ruta, "no es un contenedor");
    EXPECT_FALSE(gesDoc.booCargar(ruta, documentos));
    EXPECT_EQ(documentos->count(), 0);
    EXPECT_TRUE(informeGrabado("ZRA-LOAD").contains("[ERR]:[booCargarDeFicheroZRA]:Error al cargar "));
}

// Code and version of a package name one folder each, and of a background path only its
// file name counts: a package that would place its picture outside the library fails and
// writes nothing there.
TEST_F(GesDocZRATest, APackageCannotPlaceItsPictureOutsideTheLibrary)
{
    struct Caso {
        const char *codigo, *version, *fondo, *fuera;
        bool booCarga;
    } casos[] = {{"..", "..", "X.WMF", "../X.WMF", false},
                 {"..", "V0100", "X.WMF", "V0100/X.WMF", false},
                 {"DA07", "..", "X.WMF", "BIBLIOTECA/X.WMF", false},
                 {"DA07", "V0100", "../../X.WMF", "X.WMF", true}};
    escribir(dir.filePath("imagen.wmf"), "<svg>intrusa</svg>");
    for (const auto& c : casos) {
        const QString rim = dir.filePath("rim.txt");
        escribir(rim, QStringLiteral("DOC: CODIGO_APLICACION='%1' VERSION_APLICACION='%2'\r\n"
                                     "PAG: COD_PAGINA='HOJA1' PREIMPRESO_WMF='%3'\r\n")
                          .arg(c.codigo, c.version, c.fondo)
                          .toLatin1());
        auto imagenes = rt::Collection::create();
        auto imagen = rt::Collection::create();
        imagen->add(QStringLiteral("HOJA1"), "CODIGO");
        imagen->add(dir.filePath("imagen.wmf"), "FICHERO");
        imagenes->add(imagen, "HOJA1");
        clsFicIMP contenedor;
        rt::CollectionPtr informe;
        ASSERT_TRUE(contenedor.booCargarFormato(gesDoc.objDTB(), informe, "FORMATO_ZRA"));
        QString imp = dir.filePath("intruso.imp");
        ASSERT_TRUE(contenedor.booGenerarFichero(rim, 2, imagenes, nullptr, imp, informe));
        const QString ruta = dir.filePath("intruso.zra");
        paquete(ruta, leer(imp));
        rt::CollectionPtr documentos;
        EXPECT_EQ(gesDoc.booCargar(ruta, documentos), c.booCarga) << c.codigo << " " << c.version << " " << c.fondo;
        EXPECT_FALSE(QFile::exists(dir.filePath(c.fuera))) << c.fuera;
    }
    EXPECT_EQ(leer(biblioteca() + "/DA07/V0100/X.WMF"), "<svg>intrusa</svg>");
}

TEST_F(GesDocZRATest, ZrxTextsHoldOneDocumentPerReg)
{
    const QByteArray texto = zrx({"<R0>", "<VARIABLE NAME='BORRADOR'>S</VARIABLE>", "<IMPRESOS>",
                                  "<SUBREG ORDEN='1'>" + QString(REG_DOC) + "</SUBREG>", "  <reg NAME='1'>",
                                  "<SUBREG ORDEN='1'>" + QString(REG_DOC) + "</SUBREG>",
                                  "<SUBREG ORDEN='2'>" + QString(REG_PAG1) + "</SUBREG>", "<SUBREG ORDEN='3'>x</SUBREG>",
                                  "</REG>", "<REG NAME='2'>", "<SUBREG>" + QString(REG_DOC) + "</SUBREG>",
                                  "<SUBREG>" + QString(REG_PAG2) + "</SUBREG>", "</REG>",
                                  "</IMPRESOS>"});
    for (const char* nombre : {"doc.zrx", "DOC.ZRX"}) {
        const QString ruta = dir.filePath(nombre);
        paquete(ruta, texto);
        rt::CollectionPtr documentos;
        ASSERT_TRUE(gesDoc.booCargar(ruta, documentos)) << nombre;
        ASSERT_EQ(documentos->count(), 2);
        auto primero = documentos->item(1).as<clsDocZRA>();
        EXPECT_EQ(primero->lngNumRegsRIM(), 2);
        EXPECT_EQ(primero->colPaginas()->count(), 1);
        EXPECT_EQ(primero->strVariableInternet("BORRADOR"), "");
        EXPECT_EQ(documentos->item(2).as<clsDocZRA>()->lngNumRegsRIM(), 2);
    }
    // The same text under another extension is read as a container, and refused.
    const QString ruta = dir.filePath("doc.zra");
    paquete(ruta, texto);
    rt::CollectionPtr documentos;
    EXPECT_FALSE(gesDoc.booCargar(ruta, documentos));
}

TEST_F(GesDocZRATest, AMissingPictureFetchesAndUnpacksTheLibrary)
{
    QTemporaryDir servidor;
    HostZraPrueba::escribirArchivo(servidor.filePath("DA07/DA07_V0100.ZRL"),
                                   {{"HOJA1.WMF", HostZraPrueba::b64("<svg>de la biblioteca</svg>")}});
    ServidorFtpPrueba ftp(servidor.path());
    auto cliente = std::make_shared<clsFTP>();
    cliente->setStrURL(ftp.direccion());
    cliente->setStrUsuario("usuario");
    cliente->setStrPassword("clave");
    gesDoc.setObjFTP(cliente);
    const QString version = biblioteca() + "/DA07/V0100";
    QFile::remove(version + "/HOJA1.WMF");
    const QString ruta = dir.filePath("paquete.zrx");
    paquete(ruta, zrx({"<IMPRESOS>", "<REG>", "<SUBREG>" + QString(REG_DOC) + "</SUBREG>",
                       "<SUBREG>" + QString(REG_PAG1) + "</SUBREG>", "<SUBREG>" + QString(REG_PAG2) + "</SUBREG>"}));
    rt::CollectionPtr documentos;
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos)) << informeGrabado("ZRA-LOAD").toStdString();
    EXPECT_EQ(leer(version + "/HOJA1.WMF"), "<svg>de la biblioteca</svg>");
    // A plain picture already in the version folder is not decoded again.
    EXPECT_EQ(leer(version + "/HOJA2.WMF"), "<svg>hoja 2</svg>");
    EXPECT_TRUE(QFile::exists(biblioteca() + "/DA07/DA07_V0100.ZRL"));
}

TEST_F(GesDocZRATest, UnpackingALibraryDecodesItsMembers)
{
    const QString archivo = dir.filePath("LIB.ZRL");
    const QString carpeta = dir.filePath("VERSION");
    escribir(carpeta + "/PREVIO.WMF", "plano");
    HostZraPrueba::escribirArchivo(archivo, {{"A.TXT", HostZraPrueba::b64("uno")}, {"B.TXT", "x"}, {"C.TXT", HostZraPrueba::b64("tres")}});
    B_FUN_IMAGEN::EstablecerLogActivo(true);
    rt::CollectionPtr errores;
    EXPECT_FALSE(gesDoc.booDescomprimirCarpeta(archivo, carpeta, errores));
    ASSERT_TRUE(errores);
    QStringList l;
    for (const auto& v : *errores)
        l << rt::CStr(v);
    EXPECT_EQ(l, (QStringList{"host: DESCOMPRIMIR_CARPETA", "[ERR]:[booDescomprimirCarpeta]:Error al decodificar B64",
                              "[ERR]:[booDescomprimirCarpeta]:Error al decodificar archivos."}));
    EXPECT_EQ(leer(carpeta + "/A.TXT"), "uno");
    EXPECT_FALSE(QFile::exists(carpeta + "/B.TXT"));
    EXPECT_EQ(leer(carpeta + "/PREVIO.WMF"), "plano");

    errores.reset();
    host->resultado = false;
    EXPECT_FALSE(gesDoc.booDescomprimirCarpeta(archivo, carpeta, errores));
    EXPECT_EQ(rt::CStr(errores->item(2)), "[ERR]:[booDescomprimirCarpeta]:Error al descomprimir los archivos.");
    rt::CollectionPtr documentos;
    EXPECT_FALSE(gesDoc.booCargar(archivo, documentos));
}

TEST_F(GesDocZRATest, PreviewSwitchesTheLogAndWaitsForTheViewer)
{
    const QString ruta = guardado({REG_DOC, REG_PAG1});
    rt::CollectionPtr documentos;
    gesDoc.setBooLogActivo(true);
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos));
    EXPECT_FALSE(informeGrabado("ZRA-LOAD").contains("[INF]"));

    QStringList llamadas;
    F_DOC_ZRA_Fabrica::setFabrica([&] { return std::make_unique<VisorPrueba>(llamadas); });
    gesDoc.PrevisualizarDocumento(dir.filePath("no.zra"), dir.filePath("blanco.zra"));
    F_DOC_ZRA_Fabrica::setFabrica(nullptr);
    EXPECT_EQ(llamadas, (QStringList{"gesDoc", "abrir no.zra", "abrir blanco.zra", "show"}));
    ASSERT_TRUE(gesDoc.booCargar(ruta, documentos));
    EXPECT_TRUE(informeGrabado("ZRA-LOAD").contains("[INF]:[booCargar]:Carga ZRA\r\n"));
    // Without a viewer the box of the operation is shown.
    gesDoc.PrevisualizarDocumento(ruta, ruta);
    EXPECT_EQ(boxes->titles(), QStringList{"PrevisualizarDocumento"});
}

}  // namespace
