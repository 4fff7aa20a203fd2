// The filing manager's configuration, list of returns, Internet file name, its message
// boxes of the payment-method road and the start of the print program.
#include "B_Utilidades_Comun.h"
#include "DialogosPrueba.h"
#include "F_ZERBINET.h"
#include "IniProfile.h"
#include "PruebasPresentacion.h"
#include "WhenReady.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "daoEngine.h"
#include "rtClock.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Two returns of different people, forms and periods. They are entered against the order of the
// names, Construcciones before Arrieta, so a list sorted by name is visibly reordered.
const char* const Declaraciones[] = {
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('J12345678', 'Construcciones Urkiola SL')",
    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Arrieta Goñi, Miren')",
    "INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES ('J12345678', '0049', '0001', '12', '0123456789')",
    "INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES ('11111111H', '', '', '', '')",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (1, 'J12345678', 2008, '1T', '110', 0, 1234.5)",
    "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA37, PARTIDA39) "
    "VALUES (2, '11111111H', 2008, '3M', '111', 12.25, 0)",
};

// The 17 columns of the delivered configuration in their order, which the SELECT list must repeat.
// Positions count from one: EJERCICIO is 3 and PARTIDA37 is 10.
const QString Campos = "NIF,NOMBRE,EJERCICIO,EJE_DES_CAS,PERIODO,PER_DES_CAS,MODELO,MOD_DES_CAS,CONTADOR,PARTIDA37,"
                       "PARTIDA39,ENTIDAD,SUCURSAL,DC,CUENTA,FECHA,DES_DESTINO_CAS";

// Gives each test its own copy of the user database and its own settings file in a temporary
// folder, so nothing written by one test reaches another.
class FilingManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        usuario = dir.filePath("RALVOW07.MDB");
        ASSERT_TRUE(QFile::copy(USER_DB, usuario));
        // QFile::copy takes over the permissions of the source, so the copy of a read-only file
        // could not take the inserts below.
        QFile::setPermissions(usuario, QFile::ReadOwner | QFile::WriteOwner);
        auto dtb = dao::Engine::instance().openDatabase(usuario, false, false);
        for (const char* sql : Declaraciones)
            dtb->execute(sql);
        // Closed before the manager opens the same file for itself.
        dtb->close();
        gestor->strBD = usuario;
        gestor->strConsulta = "LST03";
        // Just a path: the file exists once a test writes to it or the manager saves its settings.
        gestor->strFicConfiguracion = dir.filePath("RALVO_2007.INI");
    }

    QString ini(const QString& seccion, const QString& clave) const
    {
        // "<falta>" comes back for an absent key, which keeps it apart from a key with an empty
        // value.
        QString valor;
        win::getPrivateProfileString(seccion, clave, "<falta>", valor, 256, gestor->strFicConfiguracion);
        return valor;
    }
    void escribir(const QString& seccion, const QString& clave, const QString& valor) const
    {
        win::writePrivateProfileString(seccion, clave, valor, gestor->strFicConfiguracion);
    }

    // Declared first and so destroyed last, after the fixture has let go of the manager that works
    // in this folder.
    QTemporaryDir dir;
    QString usuario;
    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsGesPresentacion> gestor = std::make_shared<clsGesPresentacion>();
};

TEST_F(FilingManager, LoadsTheDeliveredConfigurationAndListsTheReturns)
{
    // The recorded prompts are added to a failure message, as the return value alone does not tell
    // why the load failed.
    ASSERT_TRUE(gestor->booCargarConfiguracion(PROGRAM_DB)) << cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(gestor->colCampos->count(), 17);
    EXPECT_EQ(gestor->colCombos->count() > 0, true);
    ASSERT_EQ(gestor->colOrden->count(), 2);
    // The list for the user shows the descriptions of the sort columns; the ORDER BY below uses
    // their field names.
    EXPECT_EQ(gestor->strListaOrdenacion(), "Nombre del declarante, NIF del declarante");
    EXPECT_EQ(gestor->strSQL_SELECT(), "SELECT " + Campos + " FROM LST03 ORDER BY NOMBRE,NIF");
    ASSERT_TRUE(gestor->dtbW);
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    ASSERT_EQ(gestor->colDeclaraciones->count(), 2);
    // Sorting by name puts Arrieta first, although that return was entered second.
    const auto fila = gestor->colDeclaraciones->item(1).as<rt::Collection>();
    EXPECT_EQ(fila->item("NIF").toString(), "11111111H");
    EXPECT_EQ(fila->keyAt(10), "PARTIDA37");
    // Amounts are shown with a decimal comma, two decimals and a point for the thousands, so
    // 1234.5 becomes "1.234,50". The form number is text and stays "110".
    EXPECT_EQ(fila->item(10).toString(), "12,25");
    EXPECT_EQ(gestor->colDeclaraciones->item(2).as<rt::Collection>()->item("PARTIDA39").toString(), "1.234,50");
    EXPECT_EQ(gestor->colDeclaraciones->item(2).as<rt::Collection>()->item("MODELO").toString(), "110");

    // The filters are set on the columns themselves and strSQL_SELECT picks them up at the next
    // call. EJERCICIO is a number and goes in bare; MODELO is text, so it is quoted and its inner
    // quote doubled.
    gestor->colCampos->object<clsCampoConsulta>("EJERCICIO")->strValorSeleccion = "2008";
    gestor->colCampos->object<clsCampoConsulta>("MODELO")->strValorSeleccion = "11'0";
    EXPECT_EQ(gestor->strSQL_SELECT(),
              "SELECT " + Campos + " FROM LST03 WHERE EJERCICIO=2008 AND MODELO='11''0' ORDER BY NOMBRE,NIF");
    const QString strNombreInternet = gestor->strNombreFicheroInternet(2008, "T", 1, 1, "J12345678", "110", dir.path());
    // Year, periodicity, period in two digits and "i" for a single return, then the NIF cut to
    // eight characters and the form as extension.
    EXPECT_EQ(strNombreInternet, dir.filePath("2008T01iJ1234567.110"));

    // Closing saves the number of columns, the sort order and each filter under the column's
    // position, and lets go of the database. The settings are therefore read back only after this
    // call.
    gestor->Cerrar();
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Numero Campos"), "17");
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion"), "2");
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1"), "NOMBRE");
    EXPECT_EQ(ini("PRESENTACION - Campo 3", "Nombre"), "EJERCICIO");
    EXPECT_EQ(ini("PRESENTACION - Campo 3", "Valor Seleccion"), "2008");
    EXPECT_FALSE(gestor->frmImpresora);
    EXPECT_FALSE(gestor->dtbW);
}

// A saved sort replaces the delivered one of NOMBRE and NIF and is not added to it. The column
// name is found without regard to case: "nif" sorts by NIF.
TEST_F(FilingManager, PersonalSettingsReplaceTheSortAndSetTheFilters)
{
    escribir("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion", "1");
    escribir("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1", "nif");
    // The count says how many column sections are read; each section names its column, so MODELO
    // gets its filter from section 1 whatever its own position is.
    escribir("Gestion de Presentaciones - PRESENTACION", "Numero Campos", "1");
    escribir("PRESENTACION - Campo 1", "Nombre", "MODELO");
    escribir("PRESENTACION - Campo 1", "Valor Seleccion", "111");
    ASSERT_TRUE(gestor->booCargarConfiguracion(PROGRAM_DB));
    EXPECT_EQ(gestor->strSQL_SELECT(), "SELECT " + Campos + " FROM LST03 WHERE MODELO='111' ORDER BY NIF");
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    EXPECT_EQ(gestor->colDeclaraciones->count(), 1);
}

// MODELO is accepted before GONE is met, and it stays as the sort. Reading then stops, so the
// filter that comes later is not applied. The load as a whole still succeeds, with one box.
TEST_F(FilingManager, AnUnknownSortColumnEndsThePersonalSettings)
{
    escribir("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion", "2");
    escribir("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 1", "MODELO");
    escribir("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 2", "GONE");
    escribir("Gestion de Presentaciones - PRESENTACION", "Numero Campos", "1");
    escribir("PRESENTACION - Campo 1", "Nombre", "MODELO");
    escribir("PRESENTACION - Campo 1", "Valor Seleccion", "111");
    EXPECT_TRUE(gestor->booCargarConfiguracion(PROGRAM_DB));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Cargar Configuracion Personal");
    EXPECT_EQ(gestor->strListaOrdenacion(), "Modelo");
    EXPECT_EQ(gestor->colCampos->object<clsCampoConsulta>("MODELO")->strValorSeleccion, "");

    // After an incomplete read, Cerrar must leave the file alone. Memory now holds one sort column
    // and no filter, and saving that would wipe out the entries that were not read.
    gestor->Cerrar();
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion"), "2");
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Campo Ordenacion 2"), "GONE");
    EXPECT_EQ(ini("PRESENTACION - Campo 1", "Valor Seleccion"), "111");
}

// Two ways to fail, a file that does not exist and one that is no database, must end alike: false,
// a box, no columns and untouched settings.
TEST_F(FilingManager, MissingOrDamagedProgramDatabaseFailsWithoutLosingTheSettings)
{
    escribir("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion", "1");
    const QString danada = dir.filePath("DANADA.MDB");
    QFile fichero(danada);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write("no es una base de datos");
    fichero.close();
    for (const QString& programa : {dir.filePath("FALTA.MDB"), danada}) {
        // A new manager for each file, so the second pass does not start from what the first one
        // left.
        auto otro = std::make_shared<clsGesPresentacion>();
        otro->strBD = usuario;
        otro->strFicConfiguracion = gestor->strFicConfiguracion;
        cajas->clear();
        EXPECT_FALSE(otro->booCargarConfiguracion(programa));
        ASSERT_FALSE(cajas->calls().empty());
        EXPECT_EQ(cajas->calls()[0].title, "Cargar Configuracion Gestor de Presentacion");
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
        EXPECT_TRUE(otro->dtbW);  // the working database is opened all the same
        EXPECT_EQ(otro->colCampos->count(), 0);
        // Closing after the failed load must not save the empty column list. The checks after the
        // loop show it: the sort count is still 1 and the count of columns was not written.
        otro->Cerrar();
    }
    // Trying to open a missing database must not create one.
    EXPECT_FALSE(QFile::exists(dir.filePath("FALTA.MDB")));
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Numero Campos Ordenacion"), "1");
    EXPECT_EQ(ini("Gestion de Presentaciones - PRESENTACION", "Numero Campos"), "<falta>");
}

TEST_F(FilingManager, MissingWorkingDatabaseFails)
{
    gestor->strBD = dir.filePath("FALTA.MDB");
    EXPECT_FALSE(gestor->booCargarConfiguracion(PROGRAM_DB));
    // The open's box first; the filter combos then report that they have nothing to read.
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->calls()[0].title, "Cargar Configuracion Gestor de Presentacion");
    // The columns come from the program database, so they are loaded although the working database
    // is missing.
    EXPECT_EQ(gestor->colCampos->count(), 17);
    EXPECT_FALSE(QFile::exists(dir.filePath("FALTA.MDB")));
}

TEST(FilingManagerSql, StatementFollowsTheColumnsFiltersAndSortOrder)
{
    rt::ScopedMsgBoxRecorder cajas;
    auto gestor = std::make_shared<clsGesPresentacion>();
    gestor->strConsulta = "LST03";
    // Without columns the list between SELECT and FROM is empty, which leaves two blanks.
    EXPECT_EQ(gestor->strSQL_SELECT(), "SELECT  FROM LST03");
    // An ORDEN_INICIAL of 1 does not by itself give an ORDER BY here; that follows colOrden, which
    // the test fills by hand further down.
    auto nif = PruebasPresentacion::campo(gestor, {{"CAMPO", "NIF"}, {"CAMPO_TABLA_CAS", "NIF"}, {"ORDEN_INICIAL", "1"}});
    PruebasPresentacion::campo(gestor, {{"CAMPO", "NOMBRE"}, {"CAMPO_TABLA_CAS", "NOMBRE"}, {"ORDEN_INICIAL", "1"}});
    auto ejercicio = PruebasPresentacion::campo(
        gestor, {{"CAMPO", "EJERCICIO"}, {"TIPO", "NUM"}, {"CAMPO_TABLA_CAS", "EJERCICIO"}, {"ORDEN_INICIAL", "0"}});
    EXPECT_EQ(gestor->strSQL_SELECT(), "SELECT NIF,NOMBRE,EJERCICIO FROM LST03");
    ejercicio->strValorSeleccion = "2008";
    // Adding the column to colOrden is enough to sort by it; the statement is put together anew at
    // each call.
    gestor->colOrden->add(nif, "NIF");
    EXPECT_EQ(gestor->strSQL_SELECT(), "SELECT NIF,NOMBRE,EJERCICIO FROM LST03 WHERE EJERCICIO=2008 ORDER BY NIF");
    EXPECT_EQ(gestor->strListaOrdenacion(), "NIF del declarante");
    EXPECT_TRUE(cajas->calls().empty());
    gestor->colOrden->clear();
    EXPECT_EQ(gestor->strListaOrdenacion(), "");
}

TEST(FilingManagerCommonField, ComparesTrimmedAndUpperCased)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsGesPresentacion gestor;
    // Builds one row for each value, with MODELO as its single field.
    auto filas = [](const QStringList& valores) {
        auto col = rt::Collection::create();
        for (const QString& valor : valores) {
            auto fila = rt::Collection::create();
            fila->add(valor, "MODELO");
            col->add(fila);
        }
        return col;
    };
    // No rows or a single row count as common. With one row there is nothing to compare, so the
    // absent EJERCICIO goes unnoticed.
    EXPECT_TRUE(gestor.booComprobarCampoComun("MODELO", filas({})));
    EXPECT_TRUE(gestor.booComprobarCampoComun("EJERCICIO", filas({"110"})));
    EXPECT_TRUE(gestor.booComprobarCampoComun("modelo", filas({"ab", " AB ", "Ab"})));
    EXPECT_FALSE(gestor.booComprobarCampoComun("MODELO", filas({"110", "110", "111"})));
    EXPECT_TRUE(cajas->calls().empty());
    // With two rows the field has to be read; its absence gives one box and the answer false.
    EXPECT_FALSE(gestor.booComprobarCampoComun("EJERCICIO", filas({"110", "110"})));
    ASSERT_EQ(cajas->calls().size(), 1u);
}

// One call with the name and the messages it must give. Year and period are plain integers here
// and are narrowed to 16 bits at the call; the largest in the table, 10000, is below the limit of
// 32767.
struct Nombre {
    const char* caso;
    int ejercicio;
    QString periodicidad;
    int periodo;
    int declaraciones;
    QString nif, modelo;
    QString esperado;
    QStringList mensajes;
};

void PrintTo(const Nombre& n, std::ostream* os) { *os << n.caso; }

class InternetFileName : public ::testing::TestWithParam<Nombre> {};

TEST_P(InternetFileName, PiecesCorrectionsAndFreeNumber)
{
    const Nombre& n = GetParam();
    QTemporaryDir carpeta;
    // Numbers 1 and 3 are taken, so the lowest free number is 2 and not the one after the highest.
    for (const char* existente : {"2008M11cE000001.111", "2008M11cE000003.111"}) {
        QFile fichero(carpeta.filePath(existente));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    }
    // A year that is too large is replaced by the current one, so the clock is fixed to make that
    // 2009.
    rt::ScopedClock reloj(QDateTime(QDate(2009, 3, 1), QTime(12, 0)));
    rt::ScopedMsgBoxRecorder cajas;
    clsGesPresentacion gestor;
    const QString resultado = gestor.strNombreFicheroInternet(std::int16_t(n.ejercicio), n.periodicidad,
                                                              std::int16_t(n.periodo), n.declaraciones, n.nif, n.modelo,
                                                              carpeta.path());
    EXPECT_EQ(resultado, carpeta.filePath(n.esperado));
    // The period passes two checks with different texts. 13 and -1 already fail the general range,
    // while 5 for "T" and 0 for "M" fail the limit of their periodicity; all of them become 00. An
    // annual return gets 00 for any period tried here, without a message.
    EXPECT_EQ(cajas->prompts(), n.mensajes);
    for (const auto& caja : cajas->calls())
        EXPECT_EQ(caja.style, rt::vbOKOnly);
}

// One return is named by "i" and the NIF, none or several by "c", "E" and a six-digit free number.
// The NIF is trimmed, upper-cased and cut to eight characters before anything but letters and
// digits is dropped: "12-345678Z" is cut to "12-34567" and gives "1234567", and the path-like one
// keeps only its first letter, "A". The form loses such characters as well, so "1/10" is "110". An
// unknown periodicity becomes X and keeps its period, 07.
INSTANTIATE_TEST_SUITE_P(
    clsGesPresentacion, InternetFileName,
    ::testing::Values(
        Nombre{"OneReturn", 2008, "T", 3, 1, "J12345678", "110", "2008T03iJ1234567.110", {}},
        Nombre{"LowerCaseNifWithBlanks", 2008, " t", 3, 1, " x1234567l ", " 110 ", "2008T03iX1234567.110", {}},
        Nombre{"NifCutBeforeOtherCharactersDrop", 2008, "T", 3, 1, "12-345678Z", "110", "2008T03i1234567.110", {}},
        Nombre{"LowestFreeNumber", 2008, "M", 11, 5, "", "111", "2008M11cE000002.111", {}},
        Nombre{"NoReturns", 2008, "M", 11, 0, "J1", "111", "2008M11cE000002.111", {}},
        Nombre{"ExerciseZero", 0, "A", 0, 1, "J1", "110", "0000A00iJ1.110", {}},
        Nombre{"ExerciseTooBig", 10000, "A", 0, 1, "J1", "110", "2009A00iJ1.110",
               {"Ejercicio incorrecto '10000' se asume '2009'"}},
        Nombre{"UnknownPeriodicity", 2008, "Q", 7, 1, "J1", "110", "2008X07iJ1.110",
               {"Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"}},
        Nombre{"MonthZero", 2008, "M", 0, 1, "J1", "111", "2008M00iJ1.111",
               {QString::fromUtf8("Número de periodo erróneo '0' para una periodicidad 'M'.(Se asume 0).")}},
        Nombre{"PeriodThirteen", 2008, "T", 13, 1, "J1", "110", "2008T00iJ1.110",
               {QString::fromUtf8("Número de periodo erróneo '13' se asume 0")}},
        Nombre{"NegativePeriod", 2008, "S", -1, 1, "J1", "110", "2008S00iJ1.110",
               {QString::fromUtf8("Número de periodo erróneo '-1' se asume 0")}},
        Nombre{"FifthQuarter", 2008, "T", 5, 1, "J1", "110", "2008T00iJ1.110",
               {QString::fromUtf8("Número de periodo erróneo '5' para una periodicidad 'T'.(Se asume 0).")}},
        Nombre{"AnnualPeriodFive", 2008, "A", 5, 1, "J1", "110", "2008A00iJ1.110", {}},
        Nombre{"PathCharactersDropped", 2008, "T", 1, 1, "../..\\a/b:c", "1/10", "2008T01iA.110", {}}));

TEST(InternetFileNameFolders, NoDoubledSeparatorAndBareNameWithoutFolder)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsGesPresentacion gestor;
    // An empty folder must not leave a leading separator, which would point to the root.
    EXPECT_EQ(gestor.strNombreFicheroInternet(2008, "T", 1, 1, "J1", "110", ""), "2008T01iJ1.110");
    EXPECT_EQ(gestor.strNombreFicheroInternet(2008, "T", 1, 1, "J1", "110", "/tmp/Zerbinet/"),
              "/tmp/Zerbinet/2008T01iJ1.110");
}

TEST(InternetFileNameFolders, EveryNumberTakenGivesNoName)
{
    QTemporaryDir carpeta;
    // Takes the numbers 000001 to 004999. The search then gives up with an empty name and one box
    // and does not go on to 5000, so a caller has to be ready for an empty result.
    for (int n = 1; n < 5000; ++n) {
        QFile fichero(carpeta.filePath(QString("2008M11cE%1.111").arg(n, 6, 10, QLatin1Char('0'))));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    }
    rt::ScopedMsgBoxRecorder cajas;
    clsGesPresentacion gestor;
    EXPECT_EQ(gestor.strNombreFicheroInternet(2008, "M", 11, 2, "", "111", carpeta.path()), "");
    EXPECT_EQ(cajas->calls().size(), 1u);
}

class PaymentCountBox : public FilingManager {
protected:
    void SetUp() override
    {
        // The base step comes first, as it copies the database and sets the paths that the
        // configuration load needs.
        FilingManager::SetUp();
        ASSERT_TRUE(gestor->booCargarConfiguracion(PROGRAM_DB));
        // Shown so that the tests can see whether the window is still visible after a box.
        ventana.show();
    }
    QWidget ventana;
};

TEST_F(PaymentCountBox, FourOutcomes)
{
    // Starts as true to show that the call resets it even when there is nothing to report and no
    // box comes up.
    bool booCancelado = true;
    gestor->MostrarMensajeDomiciliacionCartaPago(0, 0, booCancelado, &ventana);
    EXPECT_FALSE(booCancelado);
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_TRUE(ventana.isVisible());

    const QString strTitulo = gestor->objGestorMensajes->strMensaje("M_MENTITULO");
    const QString strDomi = gestor->objGestorMensajes->strMensaje("M_MENSAJE1");
    const QString strCP = gestor->objGestorMensajes->strMensaje("M_MENSAJE2");
    gestor->MostrarMensajeDomiciliacionCartaPago(3, 0, booCancelado, &ventana);
    ASSERT_EQ(cajas->calls().size(), 1u);
    // The first count ends in a line break even when it stands alone; the second count does not.
    EXPECT_EQ(cajas->calls()[0].prompt, strDomi + "3\r\n");
    EXPECT_EQ(cajas->calls()[0].title, strTitulo);
    EXPECT_EQ(cajas->calls()[0].style, rt::vbOKCancel | rt::vbInformation);
    EXPECT_FALSE(booCancelado);

    // Holds for the next box only: the call with 1 and 4 further down is again not cancelled.
    cajas->answer(rt::vbCancel);
    gestor->MostrarMensajeDomiciliacionCartaPago(0, 2, booCancelado, &ventana);
    EXPECT_EQ(cajas->calls()[1].prompt, strCP + "2");
    EXPECT_TRUE(booCancelado);
    EXPECT_TRUE(ventana.isVisible());

    gestor->MostrarMensajeDomiciliacionCartaPago(1, 4, booCancelado, &ventana);
    EXPECT_EQ(cajas->calls()[2].prompt, strDomi + "1\r\n" + strCP + "4");
    EXPECT_FALSE(booCancelado);

    // The message code is trimmed before the lookup.
    gestor->MostrarMensajeSinOpcionCambioFP(" M_MENSAJE3 ");
    EXPECT_EQ(cajas->calls()[3].prompt, gestor->objGestorMensajes->strMensaje("M_MENSAJE3"));
    EXPECT_EQ(cajas->calls()[3].title, gestor->objGestorMensajes->strMensaje("M_MENTITULO2"));
    // Exactly the four expected boxes, so none of the text lookups in between reported a missing
    // message.
    EXPECT_EQ(cajas->calls().size(), 4u);
    // The comparisons above would also hold if the text were empty on both sides; this shows that
    // it was really read from the database.
    EXPECT_FALSE(strDomi.isEmpty());
    EXPECT_TRUE(strDomi.endsWith(": "));
}

// Starts a real helper program, which writes the arguments it received to a file, so the tests see
// what the other process got and not what was sent.
class PrintProgramStart : public ::testing::Test {
protected:
    // The child process inherits the environment, so the path is set before any start. The
    // members, dir among them, are already built when this body runs.
    PrintProgramStart() { qputenv("KQ_AYUDANTE_SALIDA", salida().toUtf8()); }
    // The variable belongs to the whole test process and would otherwise still point to the
    // deleted folder in later tests.
    ~PrintProgramStart() override { qunsetenv("KQ_AYUDANTE_SALIDA"); }
    QString salida() const { return dir.filePath("argumentos.txt"); }
    QStringList argumentos() const
    {
        QFile fichero(salida());
        if (!fichero.open(QIODevice::ReadOnly))
            return {"<sin fichero>"};
        return QString::fromUtf8(fichero.readAll()).split('\n');
    }

    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder cajas;
    clsGesPresentacion gestor;
};

TEST_F(PrintProgramStart, BlankProgramStartsNothing)
{
    // A blank program name means there is nothing to start and counts as success, even with
    // arguments given.
    EXPECT_TRUE(gestor.booLlamarModuloImpresion("  ", {"x"}));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(PrintProgramStart, MissingProgramShowsTheBoxAndFails)
{
    EXPECT_FALSE(gestor.booLlamarModuloImpresion(dir.filePath("TARMEX/KQM11007.EXE"), {"p"}));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "booLanzarProceso");
}

TEST_F(PrintProgramStart, WaitsAndHandsTheParameterFileAsOneArgument)
{
    // The folder name has blanks in it: an argument joined into a command line without quotes
    // would arrive in several pieces.
    const QString parametros = dir.filePath("carpeta con blancos/~Param.ini");
    EXPECT_TRUE(gestor.booLlamarModuloImpresion(PROGRAMA_AYUDANTE, {parametros}));
    // The file can be read at once because the call comes back only after the helper has ended.
    EXPECT_EQ(argumentos(), QStringList{parametros});
    std::int32_t codigo = -1;
    // An exit code other than 0 is still a successful run and is handed back through the optional
    // pointer. The start value of -1 shows that it was really written.
    EXPECT_TRUE(gestor.booLlamarModuloImpresion(PROGRAMA_AYUDANTE, {"salir-3"}, &codigo));
    EXPECT_EQ(codigo, 3);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(PrintProgramStart, CrashIsAFailure)
{
    // A process that dies is told apart from one that ends with an error code, which the test
    // above accepts.
    EXPECT_FALSE(gestor.booLlamarModuloImpresion(PROGRAMA_AYUDANTE, {"romper"}));
}

}  // namespace

namespace {

// No configuration is loaded, so there is no message table to take texts from, and the window has
// to show those of its own.
TEST(FilingManagerZerbinet, UnconfiguredManagerOffersThePageWithTheWindowsOwnTexts)
{
    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder cajas;
    auto gestor = std::make_shared<clsGesPresentacion>();
    gestor->strFicConfiguracion = dir.filePath("RALVO_2007.INI");
    QStringList abiertas;
    // Takes the place of opening the address, so the test records it and starts no browser.
    F_ZERBINET::AbrirDireccion = [&](const QUrl& url) { abiertas << url.toString(); };
    QString pregunta;
    // Looks the window up afresh at each call, as it does not exist until the manager shows it;
    // hidden ones are passed over.
    const auto ventana = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "F_ZERBINET" && w->isVisible())
                return w;
        return nullptr;
    };
    // Has to be set up before the call below, which does not return until the window has been
    // answered. The action captures the local variables by reference, and they outlive that call.
    forms::whenReady([=] { return ventana() != nullptr; }, [&, ventana] {
        QWidget* w = ventana();
        // The question is read before the click, which ends the window.
        pregunta = DialogosPrueba::control<QLabel>(w, "lblPregunta")->text();
        DialogosPrueba::control<QPushButton>(w, "cmd", 0)->click();
    });
    EXPECT_TRUE(gestor->booMostrarConexionZerbinet());
    // The hook is shared by the whole program and holds a reference to the local list, so it is
    // removed before that list goes away.
    F_ZERBINET::AbrirDireccion = nullptr;
    EXPECT_TRUE(pregunta.startsWith(QString::fromUtf8("¿Desea Acceder a la página de Zerbinet")));
    EXPECT_EQ(abiertas.size(), 1);
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
