/*
 * Checks the files that ClsPresentacion writes for a print or internet job, and how it judges the
 * errors file that comes back. The tests build returns through the fixture, have them written into
 * a temporary folder and compare the result with texts typed by hand, so that a change in width,
 * sign or order is noticed. They share the global object manager and program database in
 * RALVO_MAIN, which some tests replace or drop. Most tests also check the recorded message boxes,
 * because a failure has to be reported once and a success has to stay silent.
 */
#include "ClsPresentacion.h"

#include "ClsGestorErrores.h"
#include "PruebaPresentacion.h"
#include "SpecialFolders.h"
#include "TempFiles.h"
#include "clsGestorMarImpRV.h"
#include "daoEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Pads with blanks on the right and never cuts: a text longer than the width would come back whole
// and make the expected line too long.
QString relleno(const QString& texto, int ancho) { return texto.leftJustified(ancho, u' '); }

// The box records of a return, in the order of DEC110's properties.
QStringList partidas(const QStringList& lineas)
{
    // The file order is kept, so comparing two lists also checks the sequence of the boxes.
    QStringList lista;
    for (const QString& linea : lineas)
        if (linea.startsWith(u'P'))
            lista << linea;
    return lista;
}

class DatosDeclaracion : public PruebaPresentacion {};

TEST_F(DatosDeclaracion, ConDatosBancariosLosRegistrosR01aR06YLasPartidas)
{
    const QString fichero = datos(QStringLiteral("ZRADAT.TXT"));
    ASSERT_TRUE(m_presentacion.booCrearFichero(declaracionGarcia(), fichero));
    const QStringList l = lineas(fichero);
    // Six R records and nineteen box records: box 1, the ten boxes 2 to 11, and eight more.
    ASSERT_EQ(l.size(), 6 + 19);
    EXPECT_EQ(l[0], "R0111020083T CNNN");
    // Adjacent literals join into one text; each literal or padded piece is one field, so the
    // widths can be read off the expected lines.
    EXPECT_EQ(l[1], "R02" "12345678Z" + relleno("GARCIA LOPEZ JUAN", 60) + "1" "6471   " "943000000");
    // The same bank data appear in two forms. The fields hold the plain numbers padded with
    // blanks, and the footer text fills them with zeros: 21, 5, 7 and 1234567 become
    // 0021-0005-07-0001234567.
    EXPECT_EQ(l[2], "R03" "21  " "5   " "7 " "1234567   " +
                        relleno(QString::fromUtf8("Domiciliación bancaria: 0021-0005-07-0001234567"), 70));
    EXPECT_EQ(l[3], "R04" + QString(10, u' ') + relleno("DONOSTIA", 30) + "15" + relleno("Octubre", 10) + "2008");
    EXPECT_EQ(l[4], "R05" "CL" + relleno("NAGUSIA", 40) + "12   " "  " "  " "3 " "IZ");
    EXPECT_EQ(l[5], "R06" "20001" + relleno("DONOSTIA", 30) + relleno("GIPUZKOA", 25) + "20");

    // Whole numbers have 14 digits and amounts 15, the last two of them decimals. A whole number
    // of zero is still written, with a minus sign, which is why boxes 2 to 11 and 50 appear.
    QStringList esperadas{"P00N001+00000000000003"};
    for (int casilla = 2; casilla <= 11; ++casilla)
        esperadas << QStringLiteral("P00N0%1-00000000000000").arg(casilla, 2, 10, QLatin1Char('0'));
    // Box 39 is box 36 plus the negative box 38: 15000 - 1234 = 13766, that is 137.66.
    esperadas << "P00IM12+000000000100000" << "P00IM23+000000000015000" << "P00N034+00000000000003"
              << "P00IM35+000000000100000" << "P00IM36+000000000015000" << "P00IM38-000000000001234"
              << "P00IM39+000000000013766" << "P00N050-00000000000000";
    EXPECT_EQ(partidas(l), esperadas);
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(DatosDeclaracion, SinEntidadNiR03NiPieYUnaCuentaLargaQuedaEntera)
{
    const QString fichero = datos(QStringLiteral("sin_banco.txt"));
    // A bank code of blanks counts as no bank data. The return is kept in a variable because
    // booCrearFichero fills in its footer, which is read afterwards.
    const auto sinBanco = declaracionGarcia(QStringLiteral("   "));
    ASSERT_TRUE(m_presentacion.booCrearFichero(sinBanco, fichero));
    QStringList tipos;
    for (const QString& linea : lineas(fichero))
        if (linea.startsWith(u'R'))
            tipos << linea.left(3);
    EXPECT_EQ(tipos, (QStringList{"R01", "R02", "R04", "R05", "R06"}));
    EXPECT_EQ(rt::CStr(sinBanco->item("OTROS").as<rt::Collection>()->item("PIE_PAG")), QString());

    // The footer text is built while the file is written, so the language has to be set before
    // that call.
    m_presentacion.strIdioma = QStringLiteral("E");
    // Twelve digits are more than the ten the footer normally shows; they must be neither cut nor
    // padded.
    const auto larga = declaracionGarcia(QStringLiteral("21"), QStringLiteral("123456789012"));
    ASSERT_TRUE(m_presentacion.booCrearFichero(larga, datos(QStringLiteral("larga.txt"))));
    EXPECT_EQ(rt::CStr(larga->item("OTROS").as<rt::Collection>()->item("PIE_PAG")),
              "Banku-helbideratzea: 0021-0005-07-123456789012");
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(DatosDeclaracion, DosDeclaracionesSeAnadenUnaTrasOtra)
{
    const QString fichero = datos(QStringLiteral("dos.txt"));
    ASSERT_TRUE(m_presentacion.booCrearFichero(declaracionGarcia(), fichero));
    // The line count of the first return is also the index of the first line of the second one,
    // once that has been appended.
    const int primera = lineas(fichero).size();
    ASSERT_TRUE(m_presentacion.booCrearFichero(declaracionEtxeberria(), fichero));
    const QStringList l = lineas(fichero);
    ASSERT_GT(l.size(), primera);
    EXPECT_TRUE(l[primera].startsWith("R011112008")) << l[primera].toStdString();
    EXPECT_TRUE(l[primera - 1].startsWith("P00"));
    // Anchored to the start of the line, so that the same characters inside a field are not
    // counted.
    EXPECT_EQ(l.filter(QRegularExpression("^R01")).size(), 2);
}

TEST_F(DatosDeclaracion, UnValorRechazadoNoEscribeLaDeclaracionYNombraAlDeclarante)
{
    // The first value is negative in a box that does not take it, and the second is a year of five
    // digits. The messages differ: a bad box is named by its number, a bad field by its record.
    const struct {
        const char* propiedad;
        rt::Variant valor;
        const char* mensaje;
    } casos[] = {
        {"PARTIDA05", std::int32_t(-3),
         "No se escribe la declaración de 12345678Z GARCIA LOPEZ JUAN: el valor de la casilla 5 no es válido."},
        {"EJERCICIO", std::int32_t(20080),
         "No se escribe la declaración de 12345678Z GARCIA LOPEZ JUAN: un valor del registro R01 no es válido."},
    };
    for (const auto& caso : casos) {
        m_cajas->clear();
        const QString fichero = datos(QStringLiteral("rechazo.txt"));
        // Writing appends to an existing file, so an old one would hide whether this call created
        // anything.
        QFile::remove(fichero);
        const auto trabajo = declaracionGarcia();
        // The object accepts the bad value; it is refused only when the return is written.
        ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->AsignarValor(
            "DEC110", caso.propiedad, caso.valor, trabajo->item("DEC110").as<rt::Collection>()));
        EXPECT_FALSE(m_presentacion.booCrearFichero(trabajo, fichero)) << caso.propiedad;
        // All records have to be checked before the file is opened, otherwise half a return would
        // stay on disk.
        EXPECT_FALSE(QFile::exists(fichero)) << caso.propiedad;
        ASSERT_FALSE(m_cajas->calls().empty());
        // Only the last box is compared, so other boxes may come before it.
        EXPECT_EQ(m_cajas->prompts().back(), QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(m_cajas->titles().back(), "Crear Fichero");
    }
}

TEST_F(DatosDeclaracion, UnFicheroQueNoSePuedeAbrirLoDiceYFalla)
{
    EXPECT_FALSE(m_presentacion.booCrearFichero(declaracionGarcia(), datos(QStringLiteral("no/hay/carpeta.txt"))));
    EXPECT_EQ(m_cajas->titles(), QStringList{"Guardar Registros"});

    // A disk that is full takes the lines into the file's buffer and refuses them there.
    m_cajas->clear();
    // This device exists on Linux: it opens normally and refuses every write for lack of space.
    EXPECT_FALSE(m_presentacion.booCrearFichero(declaracionGarcia(), QStringLiteral("/dev/full")));
    EXPECT_EQ(m_cajas->titles(), QStringList{"Guardar Registros"});
}

// Box records for every kind of box, through a definition of boxes of each data type.
TEST_F(DatosDeclaracion, PartidasDeCadaTipo)
{
    const QString bd = datos(QStringLiteral("cajas.mdb"));
    QString sql = QStringLiteral(
        "CREATE TABLE OBJETOS (OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, TIPO_DATO TEXT, NUM INTEGER,"
        " LON_EXT INTEGER, LON_SAL INTEGER, CONTADOR INTEGER, CONTADOR_ALTERNATIVO INTEGER, PARTIDA INTEGER,"
        " SUBPARTIDA TEXT, DECIMALES INTEGER, TIPO_EXT TEXT, TIPO_SAL TEXT, MODALIDAD TEXT, TAG TEXT,"
        " OBLIGATORIO TEXT, ADMITE_NEG TEXT, DES_CAS TEXT, DES_EUS TEXT, VAL_DEF TEXT, VAR_XML TEXT);");
    // Name, type, data type and box number of each property. T1 has a box number but holds text,
    // and SIN holds an amount but has box number 0, so neither may give a record.
    const std::tuple<const char*, const char*, const char*, int> filas[] = {
        {"NIF", "STR", "TEXTO", 0},        {"NOMBRE", "STR", "TEXTO", 0},   {"I0", "CUR", "IMPORTE", 1},
        {"I1", "CUR", "IMPORTE", 2},       {"I2", "CUR", "IMPORTE", 3},     {"N0", "LNG", "ENTERO", 4},
        {"N1", "LNG", "ENTERO", 5},        {"P0", "CUR", "PORCENTAJE", 6},  {"P1", "CUR", "PORCENTAJE", 7},
        {"P2", "CUR", "PORCENTAJE", 8},    {"T1", "STR", "TEXTO", 9},       {"SIN", "CUR", "IMPORTE", 0},
    };
    int orden = 0;
    // The first arg() fills both places marked %1, so the order also serves as the counter. The
    // next call fills the three texts at once and the last one the box number. The S near the end
    // allows negative values, which I1 and P2 need.
    for (const auto& [campo, tipo, tipoDato, partida] : filas)
        sql += QStringLiteral("INSERT INTO OBJETOS VALUES ('CAJAS', %1, '%2', '%3', '%4', 10, 0, 0, %1, 0, %5, '', 2,"
                              " '', '', '', '', '', 'S', '', '', '', '');")
                   .arg(++orden)
                   .arg(campo, tipo, tipoDato)
                   .arg(partida);
    dao::Engine::instance().createDatabase(bd, sql);
    const auto dtb = dao::Engine::instance().openDatabase(bd, false, true);
    // booRecuperarPartidas looks up properties through this global manager, so it has to be
    // replaced and loaded before the object is created and filled.
    RALVO_MAIN::gobjGestorObjetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->booCargarGestorObjetos(dtb, QStringLiteral("OBJETOS")));

    auto cajas = rt::Collection::create();
    ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->booCrearObjeto(QStringLiteral("CAJAS"), cajas));
    // cur() takes hundredths: 1250 is 12.50 and -300 is -3.00.
    const std::pair<const char*, rt::Variant> valores[] = {
        {"I0", cur(0)}, {"I1", cur(-1234)}, {"I2", cur(100000)}, {"N0", std::int32_t(0)}, {"N1", std::int32_t(3)},
        {"P0", cur(0)}, {"P1", cur(1250)},  {"P2", cur(-300)},   {"T1", "X"},           {"SIN", cur(500)},
    };
    for (const auto& [campo, valor] : valores)
        ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->AsignarValor("CAJAS", campo, valor, cajas));
    auto trabajo = rt::Collection::create();
    trabajo->add(cajas, QStringLiteral("CAJAS"));
    auto registros = rt::Collection::create();
    ASSERT_TRUE(m_presentacion.booRecuperarPartidas(QStringLiteral("CAJAS"), trabajo, registros));
    QStringList textos;
    for (const rt::Variant& r : *registros)
        textos << rt::CStr(r);
    // Zero amounts and zero percentages give no record, so I0 and P0 are missing, while the whole
    // number N0 is written as zero with a minus sign. Percentages keep a decimal point and two
    // digits before it: -3.00 becomes -03.00.
    EXPECT_EQ(textos, (QStringList{"P00IM02-000000000001234", "P00IM03+000000000100000", "P00N004-00000000000000",
                                   "P00N005+00000000000003", "P00P207+12.50", "P00P208-03.00"}));
    EXPECT_TRUE(m_cajas->calls().empty());
    dtb->close();
}

// ---------------------------------------------------------------- the parameter file

class FicheroParametros : public PruebaPresentacion {
protected:
    QString marcas() const { return datos(QStringLiteral("ZRAMAR.TXT")); }
    // Writes the parameters and then the marks, which add their own section to the same file, and
    // returns all its bytes.
    QByteArray escribir(const ClsPresentacion::OpcionesTrabajo& opciones)
    {
        const QString parametros = datos(QStringLiteral("ZRAPAR.TXT"));
        // Starts from no file, so that keys of an earlier run cannot end up in the comparison.
        QFile::remove(parametros);
        EXPECT_TRUE(m_presentacion.booGrabarFicheroParametros(parametros, opciones));
        clsGestorMarImpRV objMarcas;
        auto bdw = dao::Engine::instance().openDatabase(prog(QStringLiteral("RALVOW07.MDB")), false, false);
        EXPECT_TRUE(objMarcas.booGenerarFicheroMarcas(bdw, marcas(), parametros));
        bdw->close();
        return bytes(parametros);
    }
};

TEST_F(FicheroParametros, TrabajoDeImpresionByteAByte)
{
    ClsPresentacion::OpcionesTrabajo opciones;
    opciones.strFicheroDatos = QStringLiteral("/tmp/ZRAD.TMP");
    opciones.strFicheroErrores = QStringLiteral("/tmp/ZRAE.TMP");
    opciones.strTipo = QStringLiteral("P");
    // Given on purpose: a job of type P must leave out the FICHEROINTERNET line even when a name
    // is set.
    opciones.strFicheroInternet = QStringLiteral("/no/se/escribe.110");
    opciones.lngCopiasInteresado = 2;
    opciones.lngCopiasAdministracion = 1;
    opciones.strImpresora = QStringLiteral("PDF");
    // An unset preview is written as a single blank, not as an empty value.
    EXPECT_EQ(escribir(opciones), QByteArray("[Parametros]\r\n"
                                             "FICHERODATOS=/tmp/ZRAD.TMP\r\n"
                                             "FICHEROERRORES=/tmp/ZRAE.TMP\r\n"
                                             "COPIASINTERESADO=2\r\n"
                                             "COPIASADMINISTRACION=1\r\n"
                                             "IMPRESORA=PDF\r\n"
                                             "ZRA=S\r\n"
                                             "IDIOMA=C\r\n"
                                             "PREVISUALIZAR= \r\n"
                                             "TIPO_ORIGEN=I\r\n"
                                             "[ZRA]\r\n"
                                             "FicheroMarcasImportacion=" + marcas().toUtf8() + "\r\n"));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(FicheroParametros, TrabajoDeInternetByteAByte)
{
    QFile instal(prog(QStringLiteral("Instal.ini")));
    ASSERT_TRUE(instal.open(QIODevice::WriteOnly));
    instal.write("[Opciones]\r\nTIPO_ORIGEN= W \r\n");
    instal.close();
    ClsPresentacion::OpcionesTrabajo opciones;
    opciones.strFicheroDatos = QStringLiteral("/tmp/ZRAD.TMP");
    opciones.strFicheroErrores = QStringLiteral("/tmp/ZRAE.TMP");
    opciones.strTipo = QStringLiteral("I");
    opciones.strFicheroInternet = QString::fromUtf8("/home/user/Zerbinet/2008T03i12345678.110");
    // Copies are set to 3 and 2, yet an internet job has to write 0 for both.
    opciones.lngCopiasInteresado = 3;
    opciones.lngCopiasAdministracion = 2;
    opciones.strImpresora = QStringLiteral("Laser");
    opciones.strPrevisualizar = QStringLiteral("X");
    m_presentacion.strIdioma = QStringLiteral("E");
    EXPECT_EQ(escribir(opciones), QByteArray("[Parametros]\r\n"
                                             "FICHERODATOS=/tmp/ZRAD.TMP\r\n"
                                             "FICHEROERRORES=/tmp/ZRAE.TMP\r\n"
                                             "FICHEROINTERNET=/home/user/Zerbinet/2008T03i12345678.110\r\n"
                                             "COPIASINTERESADO=0\r\n"
                                             "COPIASADMINISTRACION=0\r\n"
                                             "IMPRESORA=Laser\r\n"
                                             "ZRA=S\r\n"
                                             "IDIOMA=E\r\n"
                                             "PREVISUALIZAR=X\r\n"
                                             "TIPO_ORIGEN=W\r\n"
                                             "[ZRA]\r\n"
                                             "FicheroMarcasImportacion=" + marcas().toUtf8() + "\r\n"));
}

TEST_F(FicheroParametros, UnaEscrituraFallidaTerminaConUnaSolaCaja)
{
    ClsPresentacion::OpcionesTrabajo opciones;
    opciones.strTipo = QStringLiteral("P");
    // The folder does not exist, so every key would fail; the writing has to stop at the first
    // failure, with a single box.
    EXPECT_FALSE(m_presentacion.booGrabarFicheroParametros(datos(QStringLiteral("no/hay/ZRAPAR.TXT")), opciones));
    EXPECT_EQ(m_cajas->titles(), QStringList{"Leer INI"});

    // A value that would break the file into another key is refused, not written.
    m_cajas->clear();
    // The line break would end the printer's value and start a second FICHERODATOS line.
    opciones.strImpresora = QStringLiteral("Laser\r\nFICHERODATOS=/etc/passwd");
    const QString parametros = datos(QStringLiteral("ZRAPAR.TXT"));
    EXPECT_FALSE(m_presentacion.booGrabarFicheroParametros(parametros, opciones));
    EXPECT_EQ(m_cajas->titles(), QStringList{"Leer INI"});
    EXPECT_FALSE(bytes(parametros).contains("passwd"));
}

// ---------------------------------------------------------------- the errors file

class FicheroErrores : public PruebaPresentacion {
protected:
    // Truncates, so one test can call it repeatedly and each call leaves just the new content. The
    // file is closed on return, before the path is used.
    QString escribir(const QByteArray& contenido)
    {
        const QString fichero = datos(QStringLiteral("ZRAERR.TXT"));
        QFile f(fichero);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return fichero;
    }
    // A line of the errors file's layout, typed by hand.
    static QByteArray linea(const char* tipo, const char* codigo = "100")
    {
        // Columns of 5, 12, 3, 5 and 100 characters with one blank between them; negative widths
        // align to the left. The type therefore starts at offset 23. arg() does not cut, so a type
        // longer than five characters would shift the text after it.
        return QStringLiteral("%1 %2 %3 %4 %5\r\n")
            .arg(QStringLiteral("1"), -5)
            .arg(QStringLiteral("REF0000001"), -12)
            .arg(QString::fromLatin1(codigo), -3)
            .arg(QString::fromLatin1(tipo), -5)
            .arg(QStringLiteral("Texto del error"), -100)
            .toLatin1();
    }
};

// The errors file is written here by the error manager itself, with the layout from the database,
// so that writer and reader are checked against each other.
TEST_F(FicheroErrores, FicherosDelGestorDeErroresDelProgramaDeImpresion)
{
    // One GRV line is enough, wherever it stands between the other types; MEN and AVI alone are
    // not grave.
    const struct {
        std::vector<const char*> tipos;
        bool grave;
    } casos[] = {
        {{"MEN", "AVI", "MEN"}, false},
        {{"MEN", "AVI", "GRV", "MEN"}, true},
        {{"MEN", "GRV", "GRV", "MEN"}, true},
    };
    for (const auto& caso : casos) {
        const QString fichero = datos(QStringLiteral("errores_%1.txt").arg(caso.tipos.size() * 10 + caso.grave));
        ClsGestorErrores errores;
        ASSERT_TRUE(errores.booInicializar(RALVO_MAIN::gobjBDLectura->Dtb(), QStringLiteral("QT_FORMATO_LOG")));
        errores.strFicheroErrores = fichero;
        auto lista = rt::Collection::create();
        std::int16_t n = 0;
        // The message text is 150 characters long, more than the 100 of the hand-made lines, to
        // see that a long text does not hide the type.
        for (const char* tipo : caso.tipos)
            ASSERT_TRUE(errores.booActualizarColeccionErrores(n++, QStringLiteral("094"), QString::fromLatin1(tipo),
                                                              QString(150, u'x'), QStringLiteral("REF0000001"), lista));
        ASSERT_TRUE(errores.booGrabarListaErrores(lista));
        EXPECT_EQ(m_presentacion.booHayErrorGrave(fichero), caso.grave) << caso.tipos.size();
    }
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(FicheroErrores, FicherosHechosAMano)
{
    // Blank lines are skipped and blanks around the type do not matter. The comparison is exact
    // otherwise: neither GRAVE nor lower-case grv counts. A line of dashes does not stop the
    // search, so the GRV after it is found.
    const std::pair<QByteArray, bool> casos[] = {
        {linea("MEN") + "\r\n   \r\n" + linea("AVI"), false},
        {linea(" GRV "), true},
        {linea("GRV  "), true},
        {linea("GRAVE"), false},
        {linea("grv"), false},
        {linea("MEN") + linea("-----", "000") + linea("GRV"), true},
    };
    for (const auto& [contenido, grave] : casos)
        EXPECT_EQ(m_presentacion.booHayErrorGrave(escribir(contenido)), grave) << contenido.toStdString();
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(FicheroErrores, UnaEjecucionQueNoTerminoCuentaComoFallida)
{
    // A file that is empty or holds only blank lines says nothing about the result, so it counts
    // as a grave error and is reported in a box.
    for (const QByteArray& vacio : {QByteArray(), QByteArray("\r\n   \r\n\r\n")}) {
        m_cajas->clear();
        EXPECT_TRUE(m_presentacion.booHayErrorGrave(escribir(vacio)));
        EXPECT_EQ(m_cajas->titles(), QStringList{" Hay Error Grave"});
    }
    m_cajas->clear();
    // A file that was never created is treated like an empty one.
    EXPECT_TRUE(m_presentacion.booHayErrorGrave(datos(QStringLiteral("no_existe.txt"))));
    EXPECT_EQ(m_cajas->titles(), QStringList{" Hay Error Grave"});

    // Without the program database no layout can be read: no success on a guess.
    m_cajas->clear();
    // Done last, because everything after it in this test runs without the database. The line is a
    // plain MEN, which would not be grave otherwise, so the result comes from the missing layout
    // alone.
    RALVO_MAIN::gobjBDLectura.reset();
    EXPECT_TRUE(m_presentacion.booHayErrorGrave(escribir(linea("MEN"))));
    EXPECT_EQ(m_cajas->titles(), QStringList{" Hay Error Grave"});
}

// ---------------------------------------------------------------- utilities

class Utilidades : public PruebaPresentacion {};

TEST_F(Utilidades, EstadoInicial)
{
    const ClsPresentacion nueva;
    EXPECT_EQ(nueva.strIdioma, "C");
    EXPECT_FALSE(nueva.booZerbinetMostrado);
}

// The name is year, period letter, two-digit period number, a part for the declarant and the model
// as extension.
TEST_F(Utilidades, NombreDelFicheroDeInternetPorElCodigoDePeriodo)
{
    const QString carpeta = prog(QStringLiteral("Zerbinet")) + QLatin1Char('/');
    // The letter at the end of the code moves to the front: 12M gives M12 and 0A gives A00. One
    // return uses i and the eight digits of the number; three returns use cE000001 instead. A
    // period number of three digits, a code such as 1XT, a blank model or a negative year gives an
    // empty name without any box.
    const struct {
        int ejercicio;
        const char* periodo;
        int declaraciones;
        const char* modelo;
        QString esperado;
    } casos[] = {
        {2008, "1T", 1, "110", carpeta + "2008T01i12345678.110"},
        {2008, "12M", 1, "111", carpeta + "2008M12i12345678.111"},
        {2008, "0A", 1, "110", carpeta + "2008A00i12345678.110"},
        {2008, " 2S ", 1, " 110 ", carpeta + "2008S02i12345678.110"},
        {2008, "1T", 3, "110", carpeta + "2008T01cE000001.110"},
        {2008, "123M", 1, "110", QString()},
        {2008, "1XT", 1, "110", QString()},
        {2008, "1T", 1, "   ", QString()},
        {-1, "1T", 1, "110", QString()},
    };
    for (const auto& caso : casos) {
        // Passed by reference and trimmed by the call, even when no name results, so each round
        // needs a fresh value.
        QString nif = QStringLiteral("  12345678Z ");
        EXPECT_EQ(m_presentacion.strObtenerNombreFicheroInternet(caso.ejercicio, caso.periodo, caso.declaraciones,
                                                                 caso.modelo, nif),
                  caso.esperado)
            << caso.periodo << " " << caso.modelo;
        EXPECT_EQ(nif, "12345678Z");
    }
    EXPECT_TRUE(m_cajas->calls().empty());

    // An empty code: no letter and period 0, which the name builder reports and replaces.
    QString nif = QStringLiteral("12345678Z");
    EXPECT_EQ(m_presentacion.strObtenerNombreFicheroInternet(2008, "", 1, "110", nif), carpeta + "2008X00i12345678.110");
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Periodicidad para el nombre del fichero de internet incorrecta: ''"});
}

TEST_F(Utilidades, SinCarpetaDelProgramaUtilizableLosFicherosVanALaDelUsuario)
{
    // Points the program folder to a path that does not exist, which makes the user's data folder
    // take its place.
    qputenv(win::ProgramDirVariable, QFile::encodeName(prog(QStringLiteral("no existe"))));
    EXPECT_EQ(ClsPresentacion::strCarpetaPrograma(), datos());
    QString nif = QStringLiteral("12345678Z");
    EXPECT_EQ(m_presentacion.strObtenerNombreFicheroInternet(2008, "4T", 1, "110", nif),
              datos(QStringLiteral("Zerbinet/2008T04i12345678.110")));
    // Asking for the name has also created the folder it lies in.
    EXPECT_TRUE(QFileInfo(datos(QStringLiteral("Zerbinet"))).isDir());
}

TEST_F(Utilidades, MoverFicheroSustituyeElDestinoYBorraElOrigen)
{
    const QString origen = win::createTempFile(datos(), QStringLiteral("ZRA"));
    const QString destino = prog(QStringLiteral("ZRADAT.TXT"));
    {
        // The inner block closes both files, and so writes their buffers, before the move.
        QFile o(origen), d(destino);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly) && d.open(QIODevice::WriteOnly));
        o.write("nuevo\r\n");
        // Longer than the new content, so that a target overwritten without being cut would show
        // leftover text.
        d.write("copia anterior, mas larga\r\n");
    }
    // The old target can be read by group and others. After the move only the owner may have
    // access, so the old permissions must not survive.
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    m_presentacion.MoverFichero(origen, destino);
    EXPECT_EQ(bytes(destino), "nuevo\r\n");
    EXPECT_FALSE(QFile::exists(origen));
    const auto permisos = QFile::permissions(destino);
    EXPECT_TRUE(permisos.testFlag(QFile::ReadOwner) && permisos.testFlag(QFile::WriteOwner));
    EXPECT_FALSE(permisos & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    // A missing source leaves the target as it was.
    m_presentacion.MoverFichero(origen, destino);
    EXPECT_EQ(bytes(destino), "nuevo\r\n");
    EXPECT_TRUE(m_cajas->calls().empty());
}

}  // namespace
