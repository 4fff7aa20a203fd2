#include "B_FUN_IMAGEN_Informe.h"
#include "CarpetaWindowsPrueba.h"
#include "ContenedorPrueba.h"
#include "DefinicionesXrpPrueba.h"
#include "FormatoZraPrueba.h"
#include "HostZraPrueba.h"
#include "ServidorFtpPrueba.h"
#include "TemporalPrueba.h"
#include "clsFTP.h"
#include "clsFicIMP.h"
#include "clsGesDocZRA.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace C = ContenedorPrueba;

class FicIMPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        B_FUN_IMAGEN::EstablecerLogActivo(true);
        dtb = dtbFormatoZra(dir.filePath("F.MDB"));
        gesDoc.setObjDTB(dtb);
        gesDoc.setStrBiblioteca(dir.filePath("BIBLIOTECA"));
        gesDoc.setObjInterfaz(host);
    }
    void TearDown() override { B_FUN_IMAGEN::EstablecerLogActivo(false); }
    QString escribir(const char* nombre, const QByteArray& datos)
    {
        const QString ruta = dir.filePath(QString::fromLatin1(nombre));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(datos);
        return ruta;
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    static rt::CollectionPtr lista(std::initializer_list<std::pair<const char*, const char*>> pares, const char* k1,
                                   const char* k2)
    {
        auto col = rt::Collection::create();
        for (const auto& [a, b] : pares) {
            auto item = rt::Collection::create();
            item->add(QString::fromUtf8(a), QString::fromLatin1(k1));
            item->add(QString::fromUtf8(b), QString::fromLatin1(k2));
            col->add(item, QString::fromUtf8(a).toUpper());
        }
        return col;
    }
    QStringList lineas() const
    {
        QStringList l;
        if (informe)
            for (const auto& v : *informe)
                l << rt::CStr(v);
        return l;
    }
    bool cargar(clsFicIMP& imp, const QString& ruta, bool& guardar)
    {
        EXPECT_TRUE(imp.booCargarFormato(dtb, informe, "FORMATO_ZRA"));
        return imp.booCargar(ruta, gesDoc, guardar, informe);
    }
    static QString variable(const clsFicIMP& imp, const char* nombre)
    {
        return rt::CStr(imp.colVariables->item(nombre).as<rt::Collection>()->item("VALOR"));
    }
    TemporalPrueba temporal;
    QTemporaryDir dir;
    dao::DatabasePtr dtb;
    std::shared_ptr<HostZraPrueba> host = std::make_shared<HostZraPrueba>();
    clsGesDocZRA gesDoc;
    rt::CollectionPtr informe;
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(FicIMPTest, AContainerReadsBackItsPicturesRecordsAndVariables)
{
    const QByteArray rim = "DOC: CODIGO_APLICACION='DA07'\r\nPAG: COD_PAGINA='HOJA1'\r\n   \r\nCAM: PX='1' PY='2' VALOR='x' TIPO='TXT'\r\n";
    QByteArray grande;
    for (int i = 0; i < 12000; ++i)
        grande += char(i % 256);
    auto imagenes = lista({{"HOJA1", ""}, {"HOJA2", ""}}, "CODIGO", "FICHERO");
    imagenes->item(1).as<rt::Collection>()->remove("FICHERO");
    imagenes->item(1).as<rt::Collection>()->add(escribir("hoja1.wmf", "uno\r\n"), "FICHERO");
    imagenes->item(2).as<rt::Collection>()->remove("FICHERO");
    imagenes->item(2).as<rt::Collection>()->add(escribir("hoja2.wmf", grande), "FICHERO");
    auto variables = lista({{"VERSION", "V0200"}, {" online ", " N "}, {"URL", "ftp://ana:secreta@ftp.ejemplo"}, {"PASSWORD", "secreta"}},
                           "NOMBRE", "VALOR");
    QString resultado;
    clsFicIMP escritor;
    ASSERT_TRUE(escritor.booCargarFormato(dtb, informe, "FORMATO_ZRA"));
    ASSERT_TRUE(escritor.booGenerarFichero(escribir("datos.rim", rim), 3, imagenes, variables, resultado, informe));
    EXPECT_TRUE(QFileInfo(resultado).fileName().startsWith("ZRA"));
    const QByteArray contenido = leer(resultado);
    EXPECT_TRUE(contenido.startsWith("DEFIMPWMF+RIM   \r\nCF100002000000010200000000300003\r\nCAWHOJA1"));
    EXPECT_FALSE(contenido.contains("secreta"));
    EXPECT_EQ(contenido.right(35).left(1), "Z");
    EXPECT_EQ(contenido.right(2), "\r\n");
    EXPECT_TRUE(contenido.contains("VR:online=N\r\nVR:URL=ftp://ana@ftp.ejemplo\r\nuno\r\n"));

    QStringList extraidos;
    {
        clsFicIMP lector;
        bool guardar = true;
        ASSERT_TRUE(cargar(lector, resultado, guardar)) << lineas().join("\n").toStdString();
        EXPECT_FALSE(guardar);
        ASSERT_EQ(lector.colRegsRIM->count(), 3);
        EXPECT_EQ(rt::CStr(lector.colRegsRIM->item(3)), "CAM: PX='1' PY='2' VALOR='x' TIPO='TXT'");
        ASSERT_EQ(lector.colArchivosWMF->count(), 2);
        for (int i = 1; i <= 2; ++i)
            extraidos << rt::CStr(lector.colArchivosWMF->item(i).as<rt::Collection>()->item("ARCHIVO"));
        EXPECT_EQ(leer(extraidos[0]), "uno\r\n");
        EXPECT_EQ(leer(extraidos[1]), grande);
        EXPECT_EQ(rt::CStr(lector.colArchivosWMF->item("hoja2").as<rt::Collection>()->item("LON_WMF")), "0000012000");
        EXPECT_EQ(lector.colVariables->count(), 3);
        EXPECT_EQ(variable(lector, "VERSION"), "V0200");
        EXPECT_EQ(variable(lector, "ONLINE"), "N");
        EXPECT_FALSE(lector.colVariables->contains("PASSWORD"));
    }
    // The pictures live as long as the reader.
    EXPECT_FALSE(QFile::exists(extraidos[0]));
    EXPECT_FALSE(QFile::exists(extraidos[1]));
    EXPECT_FALSE(lineas().join("\n").contains("secreta"));
    EXPECT_TRUE(lineas().contains("[INF]:[booGenerarFichero]:Grabar: 'VR:URL=ftp://ana@ftp.ejemplo'."));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(FicIMPTest, AnEmptyContainerGetsTheDefaultVariables)
{
    const QString rim = escribir("vacio.rim", "DOC: X='1'\r\n");
    QString resultado = escribir("existente.imp", QByteArray(5000, 'x'));
    clsFicIMP escritor;
    ASSERT_TRUE(escritor.booCargarFormato(dtb, informe, "FORMATO_ZRA"));
    ASSERT_TRUE(escritor.booGenerarFichero(rim, 1, rt::Collection::create(), nullptr, resultado, informe));
    EXPECT_EQ(leer(resultado).size(), 18 + 34 + 12 + 35);
    clsFicIMP lector;
    bool guardar = false;
    ASSERT_TRUE(cargar(lector, resultado, guardar));
    EXPECT_EQ(lector.colArchivosWMF->count(), 0);
    ASSERT_EQ(lector.colVariables->count(), 2);
    EXPECT_EQ(variable(lector, "VERSION"), "V0100");
    EXPECT_EQ(variable(lector, "ONLINE"), "S");
    // A count written unlike the records cannot be read back.
    ASSERT_TRUE(escritor.booGenerarFichero(rim, 2, rt::Collection::create(), nullptr, resultado, informe));
    EXPECT_FALSE(cargar(lector, resultado, guardar));
    EXPECT_TRUE(lineas().contains("[ERR]:[booCargarFichero_Formato1]:El número de registros RIM cargados 1 no es el esperado."));
    // A missing page-image file, and a value too wide for its field.
    EXPECT_FALSE(escritor.booGenerarFichero(dir.filePath("no.rim"), 1, rt::Collection::create(), nullptr, resultado, informe));
    EXPECT_TRUE(lineas().contains("[ERR]:[booGenerarFichero]:No se encuentra el archivo RIM '" + dir.filePath("no.rim") + "'."));
    EXPECT_FALSE(escritor.booGenerarFichero(rim, 1234567890, rt::Collection::create(), nullptr, resultado, informe));
}

TEST_F(FicIMPTest, DamagedContainersFailWithTheirLine)
{
    const QByteArray rim = "DOC: X='1'\r\nPAG: Y='2'\r\n";
    struct Caso {
        const char* nombre;
        QStringList cabecera;
        QByteArray cuerpo;
        QString linea;
    } casos[] = {
        {"sin cabecera de imagen", {C::def("IMP", "WMF+RIM"), C::cf1(2, rim.size(), 2, 1), C::caw("H1", 3), C::vr("A=1")},
         "abc" + rim, "[ERR]:[booCargarRegistro]:El tipo de registro: 'VR:' no es el esperado."},
        {"bytes de imagen", {C::def("IMP", "WMF+RIM"), C::cf1(1, rim.size(), 2, 0)}, "zzz" + rim,
         "[ERR]:[booCargarRegistro]:No se pudo identificar el registro."},
        {"imagen fuera del fichero", {C::def("IMP", "WMF+RIM"), C::cf1(1, rim.size(), 2, 0), C::caw("H1", 999999)},
         "abc" + rim, "[ERR]:[booCargarFichero_Formato1]:Error al extraer el metafile."},
        {"RIM fuera del fichero", {C::def("IMP", "WMF+RIM"), C::cf1(0, 99999, 2, 0)}, rim,
         "[ERR]:[booCargarFichero_Formato1]:Error al extraer los registros RIM."},
        {"subtipo cambiado", {C::def("IMP", "XML:RP"), C::cf1(0, rim.size(), 2, 0)}, rim,
         "[ERR]:[booCargar]:Tipo de fichero no tratable."},
        {"tipo en minúsculas", {C::def("imp", "wmf+rim"), C::cf1(0, rim.size(), 2, 0)}, rim,
         "[ERR]:[booCargar]:Tipo de fichero no tratable."},
        {"variable repetida", {C::def("IMP", "WMF+RIM"), C::cf1(0, rim.size(), 2, 2), C::vr("A=1"), C::vr("a=2")}, rim,
         "[ERR]:[booCargarFichero_Formato1]:Error añ cargar la variables"},
        {"cabecera corta", {C::def("XML", "XML:RP")}, "", "[ERR]:[booCargarRegistro]:Fin de fichero no esperado"},
    };
    for (const auto& c : casos) {
        informe.reset();
        const QString ruta = dir.filePath("caso.imp");
        C::escribir(ruta, c.cabecera, c.cuerpo, c.linea != "[ERR]:[booCargarRegistro]:Fin de fichero no esperado");
        clsFicIMP lector;
        bool guardar = false;
        EXPECT_FALSE(cargar(lector, ruta, guardar)) << c.nombre;
        EXPECT_TRUE(lineas().contains(c.linea)) << c.nombre << "\n" << lineas().join("\n").toStdString();
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(FicIMPTest, MarkAndVariablesOfTheFile)
{
    const QByteArray rim = "DOC: X='1'\r\n";
    const QString ruta = dir.filePath("marca.imp");
    C::escribir(ruta, {C::def("IMP", "WMF+RIM"), C::cf1(0, rim.size(), 1, 5), C::vr("NOEQ"), C::vr("=X"), C::vr("A="),
                       C::vr("VERSION="), C::vr("PASSWORD = secreta")},
                rim);
    clsFicIMP lector;
    bool guardar = false;
    ASSERT_TRUE(cargar(lector, ruta, guardar)) << lineas().join("\n").toStdString();
    EXPECT_EQ(variable(lector, "A"), "");
    EXPECT_EQ(variable(lector, "VERSION"), "V0100");
    EXPECT_EQ(variable(lector, "PASSWORD"), "secreta");
    EXPECT_EQ(lector.colVariables->count(), 4);
    EXPECT_FALSE(lineas().join("\n").contains("secreta"));
    EXPECT_TRUE(lineas().contains("[INF]:[booCargarRegistro]:Registro='VR:PASSWORD = ********'."));
    EXPECT_TRUE(lineas().contains("[INF]:[booCargarVariable]:- Valor: ********"));

    // One changed byte breaks the mark of a WMF+RIM container, after its DEF record.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() - 40);
    f.write("y");
    f.close();
    informe.reset();
    EXPECT_FALSE(cargar(lector, ruta, guardar));
    const QStringList l = lineas();
    EXPECT_TRUE(l.contains("[ERR]:[booCargar]:Error de comprobación MD5: La clave del fichero no coincide con su contenido."));
    EXPECT_LT(l.indexOf("[INF]:[booCargar]:Tipo de fichero: IMP"),
              l.indexOf("[ERR]:[booCargar]:Error de comprobación MD5: La clave del fichero no coincide con su contenido."));
}

TEST_F(FicIMPTest, AConvertedContainerWithoutAnFtpClientFails)
{
    const QByteArray xrp = "<FIELDS></FIELDS>";
    const QString ruta = dir.filePath("convertido.imp");
    C::escribir(ruta, {C::def("XML", "xml:rp"), C::cf2(xrp.size(), 1), C::vr("CODIGO=DA07")}, xrp, false);
    clsFicIMP lector;
    bool guardar = false;
    EXPECT_FALSE(cargar(lector, ruta, guardar));
    EXPECT_TRUE(guardar);
    const QStringList l = lineas();
    const int i = l.indexOf("[ERR]:[booGenerarArchivoRIM]:El objeto FTP no está creado.");
    ASSERT_GE(i, 0) << l.join("\n").toStdString();
    EXPECT_EQ(l.value(i + 1), "[ERR]:[booGenerarArchivoRIM]:No se pudo recuperar los archivos de definición.");
    EXPECT_TRUE(l.contains("[ERR]:[booCargar]:Error MD5: La clave del fichero no coincide con su contenido.") ||
                l.join("").contains("[ERR]:[booCargar]:Error MD5: "));
    EXPECT_FALSE(l.contains("[ERR]:[booCargar]:Error de comprobación MD5: La clave del fichero no coincide con su contenido."));
    // The field list's temporary file is gone.
    EXPECT_TRUE(QDir(temporal.ruta()).entryList({"ZRA*"}, QDir::Files).isEmpty());
}

TEST_F(FicIMPTest, AConvertedContainerFetchesItsDefinitionsAndBecomesRecords)
{
    CarpetaWindowsPrueba windows;
    QTemporaryDir servidor, tablas;
    EscribirDefinicionesXrp(tablas.path());
    QMap<QString, QByteArray> miembros;
    for (const char* t : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
        miembros[t] = HostZraPrueba::b64(leer(tablas.filePath(t)));
    HostZraPrueba::escribirArchivo(servidor.filePath("DA07/DA07_V0100.ZRL"), miembros);
    ServidorFtpPrueba ftp(servidor.path());
    auto cliente = std::make_shared<clsFTP>();
    cliente->setStrURL(ftp.direccion());
    cliente->setStrUsuario("usuario");
    cliente->setStrPassword("otra");
    gesDoc.setObjFTP(cliente);

    const QByteArray xrp = leer(tablas.filePath("DATOS.XRP"));
    const QString ruta = dir.filePath("convertido.imp");
    C::escribir(ruta, {C::def("XML", "XML:RP"), C::cf2(xrp.size(), 6), C::vr("CODIGO=DA07"), C::vr("MODELO=110"),
                       C::vr("ONLINE=N"), C::vr("URL=" + ftp.direccion()), C::vr("USUARIO=usuario"), C::vr("PASSWORD=clave")},
                xrp);
    clsFicIMP lector;
    bool guardar = false;
    boxes->answer(rt::vbOK);
    ASSERT_TRUE(cargar(lector, ruta, guardar)) << lineas().join("\n").toStdString();
    EXPECT_TRUE(guardar);
    ASSERT_EQ(lector.colRegsRIM->count(), 5);
    EXPECT_TRUE(rt::CStr(lector.colRegsRIM->item(1)).startsWith("DOC: CODIGO_APLICACION='DA07' VERSION_APLICACION='V0100'"));
    EXPECT_TRUE(lineas().contains("[INF]:[booCargarFichero_Formato2]:El fichero trae datos FTP."));
    EXPECT_TRUE(lineas().contains("[INF]:[booCargarFichero_Formato2]:Se han generado 5 registros RIM."));
    // The library came unpacked into its version folder, its tables decoded.
    EXPECT_EQ(leer(gesDoc.strBiblioteca() + "/DA07/V0100/DOCS.TXT"), QByteArray(TABLA_DOCS));
    EXPECT_FALSE(lineas().join("\n").contains("clave"));

    // The server data of a package are taken only for the program's own server.
    informe.reset();
    C::escribir(ruta, {C::def("XML", "XML:RP"), C::cf2(xrp.size(), 3), C::vr("CODIGO=DA07"), C::vr("MODELO=110"),
                       C::vr("URL=ftp://x:clave@otro.servidor")},
                xrp);
    cliente->setStrPassword("clave");
    ASSERT_TRUE(cargar(lector, ruta, guardar)) << lineas().join("\n").toStdString();
    EXPECT_EQ(lector.objFTP, cliente);
    EXPECT_TRUE(lineas().contains(
        "[ERR]:[booCargarFichero_Formato2]:El servidor FTP del fichero no es el del programa: ftp://x:********@otro.servidor"));
}

// An address without scheme, the form of the program's own server, loses its password
// in the saved container, and a container that brings one shows it nowhere in the log.
TEST_F(FicIMPTest, AnAddressWithoutSchemeKeepsItsPasswordOutOfFileAndLog)
{
    const QByteArray rim = "DOC: X='1'\r\n";
    auto variables = lista({{"URL", "ana:secreta@127.0.0.1:21"}}, "NOMBRE", "VALOR");
    QString resultado;
    clsFicIMP escritor;
    ASSERT_TRUE(escritor.booCargarFormato(dtb, informe, "FORMATO_ZRA"));
    ASSERT_TRUE(escritor.booGenerarFichero(escribir("datos.rim", rim), 1, rt::Collection::create(), variables, resultado,
                                           informe));
    const QByteArray contenido = leer(resultado);
    EXPECT_FALSE(contenido.contains("secreta"));
    EXPECT_TRUE(contenido.contains("VR:URL=ana@127.0.0.1:21\r\n"));

    const QString ruta = dir.filePath("url.imp");
    C::escribir(ruta, {C::def("IMP", "WMF+RIM"), C::cf1(0, rim.size(), 1, 1), C::vr("URL=ana:secreta@127.0.0.1:21")}, rim);
    clsFicIMP lector;
    bool guardar = false;
    ASSERT_TRUE(cargar(lector, ruta, guardar)) << lineas().join("\n").toStdString();
    EXPECT_EQ(variable(lector, "URL"), "ana:secreta@127.0.0.1:21");
    EXPECT_FALSE(lineas().join("\n").contains("secreta"));
    EXPECT_TRUE(lineas().contains("[INF]:[booCargarRegistro]:Registro='VR:URL=ana:********@127.0.0.1:21'."));
    EXPECT_TRUE(lineas().contains("[INF]:[booCargarVariable]:- Valor: ana:********@127.0.0.1:21"));
}

TEST_F(FicIMPTest, PasswordsAreMaskedInLogTexts)
{
    struct Caso {
        const char *texto, *oculto;
    } casos[] = {{"VR:PASSWORD=abc", "VR:PASSWORD=********"},
                 {"VR:password  =  a b", "VR:password  =  ********"},
                 {"ftp://u:p@h/x", "ftp://u:********@h/x"},
                 // The program's server addresses carry no scheme.
                 {"ana:secreta@127.0.0.1:21", "ana:********@127.0.0.1:21"},
                 {"VR:URL=ana:secreta@servidor", "VR:URL=ana:********@servidor"},
                 {"VR:URL=ana:se=cr:eta@servidor", "VR:URL=ana:********@servidor"},
                 {"programa: ana:x@h", "programa: ana:********@h"},
                 {"VR:CORREO=ana@servidor", "VR:CORREO=ana@servidor"},
                 {"VR:USUARIO=ana", "VR:USUARIO=ana"}};
    for (const auto& c : casos)
        EXPECT_EQ(clsFicIMP::strOcultarClave(c.texto), c.oculto);
}

}  // namespace
