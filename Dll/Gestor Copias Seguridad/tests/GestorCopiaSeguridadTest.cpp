#include "CarpetaPrueba.h"
#include "ModComparacion.h"
#include "StormDcl.h"
#include "clsCompresorPkware.h"
#include "clsGestorCopiaSeguridad.h"
#include "daoLockFile.h"
#include "rtClock.h"
#include "rtMsgBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tag that fills the 40-column field after the header length. The save writes it, and
// RecuperarCabeceras compares it, so every manager here gets the same one.
const QString Clave = QStringLiteral("RALVO07W2008CLAV");

// The save dialog answered by script.
struct Guion {
    bool aceptar = true;
    QString archivo;
    // Filled by the dialog's setters, so a test can see after booSalvar what the manager handed
    // over.
    QString idioma, carpeta, defecto;
    int veces = 0;
};

// Holds no state of its own: answers come from the shared script and received values go back into
// it. The manager makes and drops its dialog inside booSalvar's work, so the test could not ask
// the dialog itself afterwards.
class DialogoGuion : public IDialogoGuardar {
public:
    // Keeps a reference, not a copy, so a change to the script after the manager was made still
    // reaches the dialog, and the script must outlive the dialog.
    explicit DialogoGuion(Guion& guion) : m_guion(guion) {}
    void setStrIdioma(const QString& s) override { m_guion.idioma = s; }
    void setStrPathDefecto(const QString& s) override { m_guion.carpeta = s; }
    void setStrArchivoDefecto(const QString& s) override { m_guion.defecto = s; }
    void Mostrar() override { ++m_guion.veces; }
    bool booAceptar() const override { return m_guion.aceptar; }
    // A refused dialog gives an empty name even when the script holds one, so a test can leave
    // archivo set and change only aceptar.
    QString strArchivoEscogido() const override { return m_guion.aceptar ? m_guion.archivo : QString(); }

private:
    Guion& m_guion;
};

// The PKWARE wrapper with one of its calls made to fail.
class CompresorAveriado : public ICompresor {
public:
    // When set, the real compressor is not called at all, so the call fails without writing a
    // destination file.
    bool fallarCompresion = false;
    // When set, the extraction still returns true but its output is one byte too long. The caller
    // can notice this only by comparing the extracted file with the source.
    bool alterarExtraccion = false;
    bool bPKWCompress(const QString& s, const QString& d) override
    {
        return !fallarCompresion && real.bPKWCompress(s, d);
    }
    bool bPKWExtract(const QString& s, const QString& d) override
    {
        // A true failure of the real extraction is passed on first; the alteration applies only to
        // output that was really made.
        if (!real.bPKWExtract(s, d))
            return false;
        if (alterarExtraccion) {
            QFile f(d);
            // Append keeps the extracted bytes and adds one after them: the five bytes of "datos"
            // become six.
            f.open(QIODevice::Append);
            f.write("x");
        }
        return true;
    }
    bool bPKWExtractExacto(const QString& s, const QString& d, qint64 n) override
    {
        // Neither flag touches this call; it goes straight to the real compressor.
        return real.bPKWExtractExacto(s, d, n);
    }
    clsCompresorPkware real;
};

// Gives each test its own work and archive folders, a script for the dialog and a recorder for
// message boxes. The gestor method ties them to a manager.
class GestorCopiaSeguridadTest : public CarpetaPrueba {
protected:
    GestorCopiaSeguridadTest()
    {
        // Both folders exist before a test body runs, so a test can write sources and choose a
        // target at once.
        for (const char* carpeta : {"trabajo", "copias"})
            QDir().mkpath(raiz.filePath(carpeta));
    }

    // With no name the path ends in "/", which is the form the manager gets as its folder.
    QString trabajo(const QString& nombre = {}) const { return raiz.filePath("trabajo/" + nombre); }
    QString copias(const QString& nombre = {}) const { return raiz.filePath("copias/" + nombre); }

    // Builds a manager ready to save. With no compressor given, the factory stays empty and the
    // manager uses its own; the layout test shows that its output equals that of
    // clsCompresorPkware.
    std::unique_ptr<clsGestorCopiaSeguridad> gestor(std::shared_ptr<CompresorAveriado> compresor = nullptr)
    {
        clsGestorCopiaSeguridad::FabricaCompresor fabrica;
        if (compresor)
            fabrica = [compresor] {
                // The factory must hand over a unique_ptr, while the test keeps the faulty
                // compressor to set its flags. This small forwarder solves it: the manager owns
                // the forwarder, and both sides share the object behind it through the shared_ptr.
                struct Vista : ICompresor {
                    std::shared_ptr<CompresorAveriado> c;
                    bool bPKWCompress(const QString& s, const QString& d) override { return c->bPKWCompress(s, d); }
                    bool bPKWExtract(const QString& s, const QString& d) override { return c->bPKWExtract(s, d); }
                    bool bPKWExtractExacto(const QString& s, const QString& d, qint64 n) override
                    {
                        return c->real.bPKWExtractExacto(s, d, n);
                    }
                };
                auto v = std::make_unique<Vista>();
                v->c = compresor;
                return std::unique_ptr<ICompresor>(std::move(v));
            };
        // The dialog factory captures the fixture and makes a new dialog at each call, all of them
        // writing into the same script.
        auto g = std::make_unique<clsGestorCopiaSeguridad>(fabrica, [this] { return std::make_unique<DialogoGuion>(guion); });
        g->strClave = Clave;
        g->strCarpetaTrabajo = trabajo();
        g->strCarpetaSeleccionArchivos = copias();
        g->strModelo = QStringLiteral("110");
        g->intEjercicio = 2008;
        return g;
    }

    bool salvar(clsGestorCopiaSeguridad& g, QString& fichero, bool& cancelado)
    {
        return g.booSalvar(fichero, cancelado);
    }

    Guion guion;
    // Being a member, it records boxes for the whole test, so a test can also assert that none was
    // shown.
    rt::ScopedMsgBoxRecorder cajas;
};

// Makes one fixed-width header field: short text is padded with blanks on the right, long text is
// cut. With a width of 15, "A.MDB" gets ten blanks, and a name of 16 characters loses its last
// one.
QByteArray campo(const QByteArray& texto, int ancho)
{
    return texto.leftJustified(ancho, ' ', true);
}

// Pins the archive format byte by byte for no, one and two members, then reads the same archive
// back. Any change of a column width, the order of fields or the line ends fails here.
TEST_F(GestorCopiaSeguridadTest, ByteLayoutOfZeroOneAndTwoMembers)
{
    // The header carries the date and time of the save, so the clock is fixed to make them
    // predictable: "21/12/2008" and "17:05:09".
    rt::ScopedClock reloj(QDateTime(QDate(2008, 12, 21), QTime(17, 5, 9)));
    escribir(trabajo("RALVOW07.MDB"), QByteArray("base de datos ").repeated(50));
    escribir(trabajo("OTRO.TXT"), "otro fichero");
    const QList<QStringList> listas = {{}, {"RALVOW07.MDB"}, {"RALVOW07.MDB", "OTRO.TXT"}};
    for (const QStringList& ficheros : listas) {
        SCOPED_TRACE(ficheros.size());
        auto g = gestor();
        QList<QByteArray> miembros;
        for (const QString& f : ficheros) {
            g->booAgregarFichero(QString(), f);
            // The expected member is made with the compressor directly. Removing the earlier
            // output first makes sure that the bytes read belong to this file alone.
            QFile::remove(trabajo("m.dcl"));
            clsCompresorPkware().bPKWCompress(trabajo(f), trabajo("m.dcl"));
            miembros << leer(trabajo("m.dcl"));
        }
        QFile::remove(trabajo("m.dcl"));
        guion.archivo = copias(QStringLiteral("copia%1.ZRA").arg(ficheros.size()));
        QString fichero;
        // Starts at the opposite of the expected value, so the check below proves that booSalvar
        // sets it.
        bool cancelado = true;
        ASSERT_TRUE(salvar(*g, fichero, cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(fichero, guion.archivo);

        // The fixed line takes 10 + 40 + 12 + 10 + 40 + 6 columns and a line end of 2, which is
        // 120. Each member line takes 30 + 15 + 9 + 9 + 2, which is 65. So the data starts at 120,
        // 185 or 250 for no, one or two members.
        const int cabecera = 120 + 65 * int(ficheros.size());
        QByteArray esperado = campo(QByteArray::number(cabecera), 10) + campo(Clave.toLatin1(), 40) +
                              campo("21/12/2008", 12) + campo("17:05:09", 10) + campo("Comentario", 40) +
                              campo(QByteArray::number(ficheros.size()), 6) + "\r\n";
        for (int i = 0; i < ficheros.size(); ++i)
            esperado += campo("", 30) + campo(ficheros[i].toLatin1(), 15) +
                        campo(QByteArray::number(miembros[i].size()), 9) +
                        campo(QByteArray::number(QFileInfo(trabajo(ficheros[i])).size()), 9) + "\r\n";
        // Checks the expectation itself before it is used: the length stated in the first field
        // must equal the bytes built.
        ASSERT_EQ(esperado.size(), cabecera);
        for (const QByteArray& m : miembros)
            esperado += m;
        EXPECT_EQ(leer(fichero), esperado);

        ASSERT_TRUE(g->RecuperarCabeceras(fichero));
        QList<QByteArray> leidos;
        QStringList rutas;
        bool cancelar = false;
        QString ultimo;
        // The step gets each member still compressed. The file is read inside the step, because
        // the manager's temporaries are gone once the work is over.
        ASSERT_TRUE(g->RecomponerFicheros(fichero, false, cancelar, trabajo(), ultimo,
                                          [&](const QString& ruta, const QString& comprimido, bool&) {
                                              rutas << ruta;
                                              leidos << leer(comprimido);
                                              return true;
                                          }));
        EXPECT_EQ(leidos, miembros);
        // The last path is that of the final member in the destination folder, and stays empty for
        // an archive with no members.
        EXPECT_EQ(ultimo, ficheros.isEmpty() ? QString() : trabajo(ficheros.last()));
    }
    EXPECT_TRUE(temporales().isEmpty());
    EXPECT_TRUE(cajas->calls().empty());
}

// Cancelling the dialog is not a failure: booSalvar returns true and tells it through cancelado.
// The default name is joined from a fixed text, the model and the year, here 110 and 2008, and has
// no extension.
TEST_F(GestorCopiaSeguridadTest, DialogGetsTheLanguageFolderAndDefaultName)
{
    guion.aceptar = false;
    auto g = gestor();
    g->strIdioma = QStringLiteral("E");
    QString fichero;
    bool cancelado = false;
    EXPECT_TRUE(salvar(*g, fichero, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(guion.idioma, "E");
    EXPECT_EQ(guion.carpeta, copias());
    EXPECT_EQ(guion.defecto, "Copia Seguridad 110 2008");
    EXPECT_TRUE(QDir(copias()).isEmpty());
    EXPECT_TRUE(temporales().isEmpty());
}

// Answering no to the overwrite question has the same outcome as cancelling the dialog: true,
// cancelado set, the old archive untouched. It runs once in each language because the question has
// two texts.
TEST_F(GestorCopiaSeguridadTest, OverwriteQuestionNoKeepsTheFile)
{
    escribir(trabajo("RALVOW07.MDB"), "datos");
    escribir(copias("vieja.ZRA"), "copia anterior");
    guion.archivo = copias("vieja.ZRA");
    for (const char* idioma : {"C", "E"}) {
        cajas->clear();
        // The answer has to be waiting before booSalvar is called, as the question comes up in the
        // middle of that call.
        cajas->answer(rt::vbNo);
        auto g = gestor();
        g->strIdioma = QString::fromLatin1(idioma);
        g->booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
        QString fichero;
        bool cancelado = false;
        EXPECT_TRUE(salvar(*g, fichero, cancelado));
        EXPECT_TRUE(cancelado);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].prompt, QString::fromLatin1(idioma) == "C"
                                                ? "El Fichero ya existe ¿Desea sobreescribirlo?"
                                                : "Fitxategi hau badago. Gainean idatzi nahi duzu?");
        EXPECT_EQ(cajas->calls()[0].title, "Orvanda");
        EXPECT_EQ(leer(copias("vieja.ZRA")), "copia anterior");
    }
}

// Overwriting is agreed to and the save then fails, so the earlier archive must survive until the
// new one is complete and verified. False with cancelado false is what tells a failure from a
// cancelled save.
TEST_F(GestorCopiaSeguridadTest, FailedCompressionOrVerificationKeepsTheEarlierArchive)
{
    escribir(trabajo("RALVOW07.MDB"), "datos");
    escribir(copias("vieja.ZRA"), "copia anterior");
    guion.archivo = copias("vieja.ZRA");
    struct Caso {
        const char* nombre;
        bool fallarCompresion, alterarExtraccion;
        QString ficheroEsperado;
        // The number of entries is the number of boxes expected. A failed compression adds its own
        // box after the overwrite question; a failed verification adds none.
        QStringList cajas;
    } casos[] = {
        {"compression", true, false, copias("vieja.ZRA"), {"¿", "No se ha podido comprimir el fichero"}},
        {"verification", false, true, copias("vieja.ZRA"), {"¿"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        cajas->clear();
        cajas->answer(rt::vbYes);
        auto compresor = std::make_shared<CompresorAveriado>();
        compresor->fallarCompresion = caso.fallarCompresion;
        compresor->alterarExtraccion = caso.alterarExtraccion;
        auto g = gestor(compresor);
        g->booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
        QString fichero;
        bool cancelado = false;
        EXPECT_FALSE(salvar(*g, fichero, cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(fichero, caso.ficheroEsperado);
        EXPECT_EQ(leer(copias("vieja.ZRA")), "copia anterior");
        // Also shows that no half-made archive was left beside the old one under another visible
        // name.
        EXPECT_EQ(QDir(copias()).entryList(QDir::Files), QStringList{"vieja.ZRA"});
        EXPECT_TRUE(temporales().isEmpty());
        ASSERT_EQ(cajas->prompts().size(), caso.cajas.size());
        EXPECT_TRUE(cajas->prompts()[0].contains(caso.cajas[0]));
    }
}

// The name field has 15 columns, so a name of 16 characters cannot be read back as it was. The
// save must then fail and leave no archive, rather than keep one whose member has a shortened
// name.
TEST_F(GestorCopiaSeguridadTest, NameOfMoreThanFifteenCharactersFailsTheVerification)
{
    escribir(trabajo("NOMBRE_DE_15_CA"), "quince");
    escribir(trabajo("NOMBRE_DE_16_CAR"), "dieciseis");
    for (const char* nombre : {"NOMBRE_DE_15_CA", "NOMBRE_DE_16_CAR"}) {
        auto g = gestor();
        g->booAgregarFichero(QString(), QString::fromLatin1(nombre));
        guion.archivo = copias(QString::fromLatin1(nombre) + ".ZRA");
        QString fichero;
        bool cancelado = false;
        const bool cabe = QByteArray(nombre).size() <= 15;
        EXPECT_EQ(salvar(*g, fichero, cancelado), cabe) << nombre;
        EXPECT_EQ(fichero, guion.archivo);
        EXPECT_EQ(QFile::exists(guion.archivo), cabe);
    }
    EXPECT_TRUE(temporales().isEmpty());
}

// Three blanks count as no name. The path starts as "x" to show that the call empties it and does
// not just leave it alone.
TEST_F(GestorCopiaSeguridadTest, EmptyChosenNameFailsWithAnEmptyPath)
{
    guion.archivo = QStringLiteral("   ");
    auto g = gestor();
    QString fichero = QStringLiteral("x");
    bool cancelado = false;
    EXPECT_FALSE(salvar(*g, fichero, cancelado));
    EXPECT_EQ(fichero, "");
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(GestorCopiaSeguridadTest, DatabaseInUseIsNotCopied)
{
    escribir(trabajo("RALVOW07.MDB"), "datos");
    // Stands for a program that has the database open. The lock is held by this object until the
    // end of the test, and so during the whole save.
    dao::LockFile conexion(dao::LockFile::pathFor(trabajo("RALVOW07.MDB")));
    ASSERT_TRUE(conexion.lockShared());
    auto g = gestor();
    g->booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    guion.archivo = copias("copia.ZRA");
    QString fichero;
    bool cancelado = false;
    EXPECT_FALSE(salvar(*g, fichero, cancelado));
    EXPECT_FALSE(QFile::exists(copias("copia.ZRA")));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Salvar fichero");
}

// Writes archives field by field, so that single fields can hold values the save would not
// produce, and reads them without decompressing anything.
class ArchivoLeidoTest : public GestorCopiaSeguridadTest {
protected:
    // An archive header and data written by hand.
    QString archivo(const QByteArray& clave, const QList<QByteArray>& lineas, const QByteArray& datos,
                    int cabecera = -1)
    {
        // A negative header length means the right one is worked out, such as 185 for one member.
        // Another value is written as given, which lets a test state a false length.
        QByteArray texto = campo(QByteArray::number(cabecera < 0 ? 120 + 65 * lineas.size() : cabecera), 10) +
                           campo(clave, 40) + campo("21/12/2008", 12) + campo("17:05:09", 10) + campo("Comentario", 40) +
                           campo(QByteArray::number(lineas.size()), 6) + "\r\n";
        for (const QByteArray& l : lineas)
            texto += l + "\r\n";
        const QString ruta = copias("hecha.ZRA");
        escribir(ruta, texto + datos);
        return ruta;
    }
    static QByteArray miembro(const QByteArray& sub, const QByteArray& nombre, const QByteArray& tam)
    {
        // Both sizes get the same text. That is enough here, since the step of leerTodo never
        // inflates the member: plain "abc" with size 3 will do as data.
        return campo(sub, 30) + campo(nombre, 15) + campo(tam, 9) + campo(tam, 9);
    }
    // Reads the archive and hands its members to a step that would restore them.
    bool leerTodo(const QString& ruta, int& pasos)
    {
        // RecuperarCabeceras must come before RecomponerFicheros on the same manager, as the
        // second works from what the first read. If the headers are refused, the second is not
        // called and pasos stays 0.
        auto g = gestor();
        pasos = 0;
        if (!g->RecuperarCabeceras(ruta))
            return false;
        bool cancelado = false;
        QString ultimo;
        return g->RecomponerFicheros(ruta, false, cancelado, raiz.filePath("staging"), ultimo,
                                     [&](const QString&, const QString&, bool&) { return ++pasos, true; });
    }
};

// One tag differs in case, the other has leading blanks; the padding of the field adds trailing
// blanks to both. All of these must count as equal.
TEST_F(ArchivoLeidoTest, TagIsComparedIgnoringCaseAndBlanks)
{
    for (const QByteArray& clave : {QByteArray("ralvo07w2008clav"), QByteArray("  RALVO07W2008CLAV")}) {
        int pasos = 0;
        EXPECT_TRUE(leerTodo(archivo(clave, {miembro("", "A.MDB", "3")}, "abc"), pasos)) << clave.constData();
        EXPECT_EQ(pasos, 1);
    }
    EXPECT_TRUE(cajas->calls().empty());
}

// The box shows the tag the program expects, not the one found in the archive. The language " c "
// checks that blanks and case are ignored there too.
TEST_F(ArchivoLeidoTest, WrongTagNamesTheExpectedOne)
{
    const QString ruta = archivo("OTRACLAVE", {miembro("", "A.MDB", "3")}, "abc");
    struct Caso {
        const char* idioma;
        QString texto, titulo;
    } casos[] = {
        {" c ", "La clave no coincide con la de esta copia de seguridad (" + Clave + ")", "Restaurar copia de seguridad"},
        {"E", "(" + Clave + ")tan agertzen den gakoa ez dator bat sartutakoarekin", "Segurtasun kopia berreskuratu"},
    };
    for (const Caso& caso : casos) {
        cajas->clear();
        auto g = gestor();
        g->strIdioma = QString::fromLatin1(caso.idioma);
        EXPECT_FALSE(g->RecuperarCabeceras(ruta));
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].prompt, caso.texto);
        EXPECT_EQ(cajas->calls()[0].title, caso.titulo);
    }
}

// The expected title tells which step must refuse: bad names are stopped while the headers are
// read, bad sizes when the members are about to be taken out. In "second size beyond" the first
// member uses all 3 data bytes, so the second passes the end by 1; pasos at 0 shows that all sizes
// are checked before the first member is handed on.
TEST_F(ArchivoLeidoTest, CraftedHeadersAreRefusedBeforeAnyMemberIsHandedOn)
{
    struct Caso {
        const char* nombre;
        QList<QByteArray> lineas;
        QByteArray datos;
        int cabecera;
        const char* titulo;
    } casos[] = {
        {"sub-folder", {miembro("..", "A.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"sub-folder named", {miembro("datos", "A.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"parent in name", {miembro("", "..", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"dots in name", {miembro("", "..A.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"slash", {miembro("", "x/A.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"backslash", {miembro("", "x\\A.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"absolute", {miembro("", "/etc/passwd", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"drive", {miembro("", "C:A.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"control character", {miembro("", "A\x01.MDB", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"blank name", {miembro("", "   ", "3")}, "abc", -1, "Recuperar cabeceras"},
        {"size beyond the file", {miembro("", "A.MDB", "999999999")}, "abc", -1, "Recomponer ficheros"},
        {"second size beyond", {miembro("", "A.MDB", "3"), miembro("", "B.MDB", "1")}, "abc", -1,
         "Recomponer ficheros"},
        {"negative size", {miembro("", "A.MDB", "-3")}, "abc", -1, "Recomponer ficheros"},
        {"size not a number", {miembro("", "A.MDB", "tres")}, "abc", -1, "Recomponer ficheros"},
        {"header length beyond", {miembro("", "A.MDB", "3")}, "abc", 5000, "Recomponer ficheros"},
        {"missing member line", {}, "", -1, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        cajas->clear();
        QString ruta = archivo(Clave.toLatin1(), caso.lineas, caso.datos, caso.cabecera);
        if (!caso.titulo) {  // a count of one with no member line after it
            QByteArray bytes = leer(ruta);
            // The count field starts at 10 + 40 + 12 + 10 + 40 = 112 and has 6 columns. The header
            // now promises one member, but the file ends after its 120 bytes.
            bytes.replace(112, 6, campo("1", 6));
            escribir(ruta, bytes);
        }
        int pasos = 0;
        EXPECT_FALSE(leerTodo(ruta, pasos));
        EXPECT_EQ(pasos, 0);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].title, caso.titulo ? caso.titulo : "Recuperar cabeceras");
        // A refusal has to come before the destination folder is even created.
        EXPECT_FALSE(QDir(raiz.filePath("staging")).exists());
    }
    EXPECT_TRUE(temporales().isEmpty());
}

// A negative count, one that is too large and one that is no number all have to fail in the header
// step, before any member line is looked for.
TEST_F(ArchivoLeidoTest, CountOutOfRangeIsRefused)
{
    for (const QByteArray& cuenta : {QByteArray("-1"), QByteArray("40000"), QByteArray("uno")}) {
        cajas->clear();
        QByteArray bytes = leer(archivo(Clave.toLatin1(), {}, ""));
        bytes.replace(112, 6, campo(cuenta, 6));
        escribir(copias("hecha.ZRA"), bytes);
        EXPECT_FALSE(gestor()->RecuperarCabeceras(copias("hecha.ZRA"))) << cuenta.constData();
        EXPECT_EQ(cajas->titles(), QStringList{"Recuperar cabeceras"});
    }
}

// Covers the edges of a comparison done in blocks. Going by the case names, 10,000 bytes are two
// full blocks, so 10,001 need a third of a single byte, where a wrong loop end would miss a
// difference.
TEST(ModComparacion, BlocksAndBoundaries)
{
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir dir;
    // Opening with WriteOnly empties the file, so a short case keeps no bytes of a longer one
    // before it. The file is closed when the lambda returns, and so both files are complete before
    // the comparison reads them.
    auto escribir = [&](const char* nombre, const QByteArray& datos) {
        QFile f(dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        return f.fileName();
    };
    const QByteArray diez(10000, 'a');
    QByteArray diezOtro = diez;
    // The last index of the 10,000 bytes, so the difference is found only if the final block is
    // compared to its end.
    diezOtro[9999] = 'b';
    QByteArray onceOtro = diez + "c";
    struct Caso {
        const char* nombre;
        QByteArray a, b;
        bool igual;
        const char* resultado;
        const char* detalle;
    } casos[] = {
        {"two full blocks", diez, diez, true, "Iguales", ""},
        {"last byte of the second block", diez, diezOtro, false, "Diferentes", "Contenido diferente"},
        {"three blocks, last of one byte", diez + "c", diez + "c", true, "Iguales", ""},
        {"differs in the one-byte block", diez + "c", diez + "d", false, "Diferentes", "Contenido diferente"},
        {"sizes", diez, onceOtro, false, "Diferentes", "Tamaño diferente"},
        {"empty files", {}, {}, true, "Iguales", ""},
    };
    for (const Caso& caso : casos) {
        QString resultado, detalle;
        EXPECT_EQ(ModComparacion::CompararFicheros(escribir("a", caso.a), escribir("b", caso.b), resultado, detalle),
                  caso.igual)
            << caso.nombre;
        EXPECT_EQ(resultado, caso.resultado) << caso.nombre;
        EXPECT_EQ(detalle, caso.detalle) << caso.nombre;
    }
    QString resultado, detalle;
    // A missing file is reported through the result and detail texts and not in a message box.
    // File "a" is still there from the loop, so the one named must be "falta".
    EXPECT_FALSE(ModComparacion::CompararFicheros(dir.filePath("falta"), dir.filePath("a"), resultado, detalle));
    EXPECT_EQ(resultado, "Error");
    EXPECT_EQ(detalle, "No se encuentra " + dir.filePath("falta"));
    EXPECT_TRUE(cajas->calls().empty());
}

// Saves the delivered database and unpacks the member with StormLib instead of the project's
// compressor, so that an error made alike in packing and unpacking cannot go unseen.
TEST_F(GestorCopiaSeguridadTest, UserDatabaseSavedVerifiedAndExplodedByStormLib)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_RALVOW07), trabajo("RALVOW07.MDB")));
    auto g = gestor();
    g->booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    guion.archivo = copias("Copia Seguridad 110 2008.ZRA");
    QString fichero;
    bool cancelado = false;
    ASSERT_TRUE(salvar(*g, fichero, cancelado));
    const QByteArray archivo = leer(fichero);
    const int cabecera = archivo.left(10).trimmed().toInt();
    ASSERT_EQ(cabecera, 185);
    // The name follows the 120 bytes of the fixed line and the 30 blank columns of the sub-folder:
    // 150.
    EXPECT_EQ(archivo.mid(150, 15), campo("RALVOW07.MDB", 15));
    QByteArray explotado;
    // With a single member, everything after the header is its compressed data. A result of 0
    // means success.
    ASSERT_EQ(storm::explode(archivo.mid(cabecera), explotado), 0u);
    EXPECT_EQ(explotado, leer(trabajo("RALVOW07.MDB")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorCopiaSeguridadTest, PartialArchiveOfAKilledSaveIsRemovedAtTheNextSave)
{
    // A save killed while it wrote left its temporary beside its target; it ends in ".tmp",
    // so no restore lists it as an archive, and the next save in that folder, or the next
    // start of the program in the working folder, removes it.
    escribir(trabajo("RALVOW07.MDB"), "datos");
    // Names begin with a dot, so a listing shows them only with the Hidden flag. The second
    // belongs to an archive other than the one being saved, and must go as well.
    const QStringList restos{".Copia Seguridad 110 2008.ZRA.~a1B2c3.tmp", ".otra.ZRA.~Zz9Yy8.tmp"};
    for (const QString& resto : restos) {
        escribir(copias(resto), "ZRA a medias");
        escribir(trabajo(resto), "ZRA a medias");
    }
    escribir(copias("otra.ZRA"), "una copia");
    guion.archivo = copias("nueva.ZRA");
    auto g = gestor();
    g->booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    QString fichero;
    bool cancelado = true;
    ASSERT_TRUE(salvar(*g, fichero, cancelado));
    EXPECT_EQ(QDir(copias()).entryList(QDir::Files | QDir::Hidden), (QStringList{"nueva.ZRA", "otra.ZRA"}));
    // The save is checked for the archive folder only; the work folder is tidied by this static
    // call, which needs no manager. The database beside the leftovers must stay.
    clsGestorCopiaSeguridad::LimpiarRestos(trabajo());
    EXPECT_EQ(QDir(trabajo()).entryList(QDir::Files | QDir::Hidden), QStringList{"RALVOW07.MDB"});
}

}  // namespace
