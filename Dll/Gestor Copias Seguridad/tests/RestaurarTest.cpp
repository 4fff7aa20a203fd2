#include "CarpetaPrueba.h"
#include "clsGestorCopiaSeguridad.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

const QString Clave = QStringLiteral("RALVO07W2008CLAV");

// The save dialog: always the same archive.
class Guardar : public IDialogoGuardar {
public:
    explicit Guardar(QString archivo) : m_archivo(std::move(archivo)) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString&) override {}
    void setStrArchivoDefecto(const QString&) override {}
    void Mostrar() override {}
    bool booAceptar() const override { return true; }
    QString strArchivoEscogido() const override { return m_archivo; }

private:
    QString m_archivo;
};

// The open dialog and the contents report answered by script; what they were given.
struct Guion {
    bool elegir = true;
    QString archivo;
    QString idioma, carpeta;
    QStringList extension;
    bool aceptarInforme = true;
    int informes = 0;
    QStringList consultas;
    QString bdl, configuracion, rutaCs, idiomaInforme;
    QByteArray bde;  // the database the report was to read, as it was then
};

class Elegir : public IDialogoElegir {
public:
    explicit Elegir(Guion& g) : m_g(g) {}
    void setStrIdioma(const QString& s) override { m_g.idioma = s; }
    void setStrPathDefecto(const QString& s) override { m_g.carpeta = s; }
    void AddExtension(const QString& a, const QString& b, const QString& c) override { m_g.extension = {a, b, c}; }
    void Mostrar() override {}
    bool booAceptar() const override { return m_g.elegir; }
    QString strArchivoEscogido() const override { return m_g.elegir ? m_g.archivo : QString(); }

private:
    Guion& m_g;
};

class Informe : public IInformeCopia {
public:
    explicit Informe(Guion& g) : m_g(g) {}
    bool booAgregarConsultas(const QString& n) override
    {
        m_g.consultas << n;
        return true;
    }
    void MostrarFormularioInforme() override
    {
        ++m_g.informes;
        m_g.bdl = strBDL;
        m_g.configuracion = strConfiguracion;
        m_g.rutaCs = strRutaCs;
        m_g.idiomaInforme = strIdioma;
        QFile f(strBDE);
        f.open(QIODevice::ReadOnly);
        m_g.bde = f.readAll();
        booAceptar = m_g.aceptarInforme;
    }

private:
    Guion& m_g;
};

class RestaurarTest : public CarpetaPrueba {
protected:
    QString trabajo(const QString& n = {}) const { return ruta("trabajo/" + n); }
    QString copias(const QString& n = {}) const { return ruta("copias/" + n); }
    QStringList numeradas() const { return QDir(trabajo("_bak")).entryList(QDir::Files); }

    // A user database with its version, the people given and the summary query.
    static QByteArray baseDatos(const QString& fichero, const QStringList& nifs, int version = 1, bool resumen = true)
    {
        QFile::remove(fichero);
        QDir().mkpath(QFileInfo(fichero).path());
        QString sql = QStringLiteral("CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (%1);"
                                     "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);")
                          .arg(version);
        if (resumen)
            sql += "CREATE VIEW RESUMEN_DECLARANTES AS SELECT NIF, NOMBRE FROM PERSONAS;";
        for (const QString& nif : nifs)
            sql += QStringLiteral("INSERT INTO PERSONAS VALUES ('%1', 'NOMBRE %1');").arg(nif);
        dao::Engine::instance().createDatabase(fichero, sql);
        return leer(fichero);
    }

    // An archive of the work-folder files given.
    QString salvar(const QStringList& ficheros, const QString& nombre = "copia.ZRA")
    {
        clsGestorCopiaSeguridad g({}, [this, nombre] { return std::make_unique<Guardar>(copias(nombre)); });
        g.strClave = Clave;
        g.strCarpetaTrabajo = trabajo();
        for (const QString& f : ficheros)
            g.booAgregarFichero(QString(), f);
        QDir().mkpath(copias());
        QString archivo;
        bool cancelado = false;
        EXPECT_TRUE(g.booSalvar(archivo, cancelado));
        guion.archivo = archivo;
        return archivo;
    }

    // The manager set up as the main program sets it up for a restore.
    std::unique_ptr<clsGestorCopiaSeguridad> gestor(const QStringList& ficheros = {"RALVOW07.MDB"})
    {
        auto g = std::make_unique<clsGestorCopiaSeguridad>(
            clsGestorCopiaSeguridad::FabricaCompresor{}, clsGestorCopiaSeguridad::FabricaDialogoGuardar{},
            [this] { return std::make_unique<Elegir>(guion); }, [this] { return std::make_unique<Informe>(guion); });
        g->strClave = Clave;
        g->strCarpetaTrabajo = trabajo();
        g->strCarpetaSeleccionArchivos = copias();
        g->strBDLectura = QStringLiteral("/programa/RALVOR07.MDB");
        g->strFIni = QStringLiteral("/programa/RALVO_2007.INI");
        g->colConsultas->add(QStringLiteral("RESUMEN_DECLARANTES"));
        for (const QString& f : ficheros)
            g->booAgregarFichero(QString(), f);
        return g;
    }

    void sinRestos()
    {
        EXPECT_FALSE(QFileInfo::exists(trabajo("_TmpCs")));
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(' ').toStdString();
    }

    Guion guion;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(RestaurarTest, AcceptedReportReplacesTheDatabaseAndLeavesNumberedCopies)
{
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H", "22222222J"});
    salvar({"RALVOW07.MDB"});
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
        auto g = gestor();
        bool cancelado = true;
        ASSERT_TRUE(g->booRestaurar(cancelado, false));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
        // The numbered copy holds the database taken from the archive.
        const QString copia = trabajo(QStringLiteral("_bak/RALVOW07%1.BAK").arg(vez));
        EXPECT_EQ(g->strFicheroBAK, copia);
        EXPECT_EQ(leer(copia), guardada);
        EXPECT_EQ(numeradas().size(), vez);
        sinRestos();
    }
    EXPECT_EQ(guion.idioma, "C");
    EXPECT_EQ(guion.carpeta, copias());
    EXPECT_EQ(guion.extension, (QStringList{"*.ZRA", "Copia de seguridad", "Segurtasun  kopia"}));
    EXPECT_EQ(guion.informes, 2);
    EXPECT_EQ(guion.consultas, (QStringList{"RESUMEN_DECLARANTES", "RESUMEN_DECLARANTES"}));
    EXPECT_EQ(guion.bdl, "/programa/RALVOR07.MDB");
    EXPECT_EQ(guion.configuracion, "/programa/RALVO_2007.INI");
    EXPECT_EQ(guion.rutaCs, copias("copia.ZRA"));
    EXPECT_EQ(guion.bde, guardada);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join('\n').toStdString();
}

TEST_F(RestaurarTest, CancelOrRefusalLeavesTheDatabase)
{
    baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"RALVOW07.MDB"});
    const QByteArray actual = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    struct Caso {
        const char* nombre;
        bool elegir, aceptar;
        int informes, copias;
    } casos[] = {{"dialog cancelled", false, true, 0, 0}, {"report refused", true, false, 1, 1}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        guion.elegir = caso.elegir;
        guion.aceptarInforme = caso.aceptar;
        guion.informes = 0;
        auto g = gestor();
        bool cancelado = false;
        EXPECT_TRUE(g->booRestaurar(cancelado, true));
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), actual);
        EXPECT_EQ(guion.informes, caso.informes);
        EXPECT_EQ(numeradas().size(), caso.copias);
        sinRestos();
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RestaurarTest, FilesLeftInTheStagingFolderAreDeletedFirst)
{
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"RALVOW07.MDB"});
    baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    // Left there, it would have been copied to a numbered copy of its own.
    escribir(trabajo("_TmpCs/RALVOW07.MDB"), "de otra vez");
    escribir(trabajo("_TmpCs/resto/viejo.txt"), "x");
    bool cancelado = false;
    ASSERT_TRUE(gestor()->booRestaurar(cancelado, false));
    EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
    EXPECT_EQ(numeradas(), QStringList{"RALVOW071.BAK"});
    sinRestos();
}

TEST_F(RestaurarTest, DatabaseWithoutTheSummaryQuery)
{
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"}, 1, false);
    salvar({"RALVOW07.MDB"});
    const QByteArray actual = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    for (const char* idioma : {"C", "E"}) {
        cajas->clear();
        auto g = gestor();
        g->strIdioma = QString::fromLatin1(idioma);
        bool cancelado = false;
        EXPECT_TRUE(g->booRestaurar(cancelado, false));
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), actual);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->prompts()[0],
                  QString::fromLatin1(idioma) == "C"
                      ? "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"
                      : "Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia");
        EXPECT_EQ(cajas->titles()[0], "ZRA");
        sinRestos();
    }
    // Without registered queries it is restored with no report.
    cajas->clear();
    auto g = gestor();
    g->colConsultas = rt::Collection::create();
    bool cancelado = true;
    EXPECT_TRUE(g->booRestaurar(cancelado, false));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
    EXPECT_EQ(guion.informes, 0);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(RestaurarTest, SeveralMembersGetNoReportAndOnlyTheLastReplacesItsFile)
{
    escribir(trabajo("OTRO.TXT"), "otro guardado");
    const QByteArray guardada = baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"OTRO.TXT", "RALVOW07.MDB"});
    escribir(trabajo("OTRO.TXT"), "otro cambiado");
    baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
    bool cancelado = true;
    ASSERT_TRUE(gestor({"OTRO.TXT", "RALVOW07.MDB"})->booRestaurar(cancelado, false));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), guardada);
    EXPECT_EQ(leer(trabajo("OTRO.TXT")), "otro cambiado");
    EXPECT_EQ(guion.informes, 0);
    EXPECT_TRUE(numeradas().isEmpty());
    sinRestos();
}

TEST_F(RestaurarTest, ConverterCarriesTheRowsIntoANewerDesign)
{
    baseDatos(trabajo("RALVOW07.MDB"), {"11111111H", "22222222J"}, 1);
    salvar({"RALVOW07.MDB"});
    baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"}, 2);
    auto g = gestor();
    g->objConversorBD->booAgregarTabla("T_VERSION", false);
    g->objConversorBD->booAgregarTabla("PERSONAS", true);
    bool cancelado = true;
    ASSERT_TRUE(g->booRestaurar(cancelado, true));
    auto dtb = dao::Engine::instance().openDatabase(trabajo("RALVOW07.MDB"), false, true);
    EXPECT_EQ(dtb->openRecordset("SELECT group_concat(NIF) FROM PERSONAS")->field(0).text(), "11111111H,22222222J");
    EXPECT_EQ(dtb->openRecordset("SELECT NUMERO FROM T_VERSION")->field(0).text(), "2");
    EXPECT_TRUE(cajas->calls().empty());
    sinRestos();
}

TEST_F(RestaurarTest, BadArchivesLeaveTheDatabaseAsItWas)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        bool resultado, cancelado;
        QStringList cajas;
    };
    const Caso casos[] = {
        {"header only", [&] { salvar({}); }, false, false,
         {"No se pudo completar la restauración ya que no se encontró el archivo temporal de la copia: ''."}},
        {"another tag",
         [&] {
             salvar({"RALVOW07.MDB"});
             QFile f(guion.archivo);
             f.open(QIODevice::ReadWrite);
             f.seek(10);
             f.write("OTRACLAVE       ");
         },
         false, false, {"La clave no coincide con la de esta copia de seguridad (" + Clave + ")"}},
        {"a file the program does not expect",
         [&] {
             escribir(trabajo("OTRO.MDB"), "x");
             salvar({"OTRO.MDB"});
         },
         false, false,
         {"La copia de seguridad contiene el fichero 'OTRO.MDB', que no es de este programa. No se restaurará."}},
        {"damaged member",
         [&] {
             salvar({"RALVOW07.MDB"});
             QFile f(guion.archivo);
             f.open(QIODevice::ReadWrite);
             f.seek(185);
             f.write("\x07");
         },
         true, true, {"No se ha podido descomprimir el fichero"}},
        {"a file of the original program",
         [&] {
             const QByteArray actual = leer(trabajo("RALVOW07.MDB"));
             escribir(trabajo("RALVOW07.MDB"), QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + QByteArray(4000, '\0'));
             salvar({"RALVOW07.MDB"});
             escribir(trabajo("RALVOW07.MDB"), actual);
         },
         true, true,
         {"", "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QByteArray actual = baseDatos(trabajo("RALVOW07.MDB"), {"33333333P"});
        caso.preparar();
        cajas->clear();
        bool cancelado = !caso.cancelado;
        EXPECT_EQ(gestor()->booRestaurar(cancelado, true), caso.resultado);
        EXPECT_EQ(cancelado, caso.cancelado);
        EXPECT_EQ(leer(trabajo("RALVOW07.MDB")), actual);
        ASSERT_EQ(cajas->prompts().size(), caso.cajas.size()) << cajas->prompts().join('\n').toStdString();
        for (int i = 0; i < caso.cajas.size(); ++i)
            if (!caso.cajas[i].isEmpty())
                EXPECT_EQ(cajas->prompts()[i], caso.cajas[i]);
        EXPECT_EQ(guion.informes, 0);
        sinRestos();
    }
    EXPECT_EQ(cajas->titles().first(), "Comprobar Base de Datos");
}

TEST_F(RestaurarTest, MissingCurrentDatabase)
{
    baseDatos(trabajo("RALVOW07.MDB"), {"11111111H"});
    salvar({"RALVOW07.MDB"});
    QFile::remove(trabajo("RALVOW07.MDB"));
    bool cancelado = false;
    EXPECT_FALSE(gestor()->booRestaurar(cancelado, true));
    EXPECT_EQ(cajas->prompts(), QStringList{"No se pudo encontrar la base de datos del programa."});
    EXPECT_FALSE(QFileInfo::exists(trabajo("RALVOW07.MDB")));
    sinRestos();
}

}  // namespace
