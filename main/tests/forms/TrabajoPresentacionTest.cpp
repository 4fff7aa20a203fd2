// The filing bridge's selection check, payment method, bank-data saver and whole job, on a
// copy of the built databases, with the print program's stand-in staged in TARMEX/ and
// the dialogs answered by script.
#include "ClsObjGrabarDatosBanco.h"
#include "ClsPresentacion.h"

#include "DisenoTwips.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "GuionDialogos.h"
#include "RecordingPrinterDirectory.h"
#include "RegistrosPrueba.h"
#include "clsArbolErrores.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "clsGesPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "rtClock.h"
#include "rtCurrency.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <set>
#include <QTest>
#include <map>

namespace {

// The bridge with its private steps in reach.
class Puente : public ClsPresentacion {
public:
    using ClsPresentacion::AvisarDatosBancariosInternet;
    using ClsPresentacion::ContarFormasPago;
};

using Fila = std::map<QString, QString>;

// Rows keep the order of the vector, which the "A B A" and "A A B" cases below depend on. Each row
// becomes a collection keyed by column name, so that code can ask for item("NIF"). An empty vector
// gives an empty collection, not a null pointer.
rt::CollectionPtr seleccion(const std::vector<Fila>& p_Filas)
{
    auto col = rt::Collection::create();
    for (const Fila& f : p_Filas) {
        auto fila = rt::Collection::create();
        for (const auto& [clave, valor] : f)
            fila->add(valor, clave);
        col->add(fila);
    }
    return col;
}

class Presentacion : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        // The base goes first: the steps below already use prog() and the reading database.
        RegistrosPrueba::SetUp();
        RALVO_MAIN::gobjProcesadorFicheros = std::make_shared<clsProcesadorFicheros>();
        ASSERT_TRUE(RALVO_MAIN::gobjProcesadorFicheros->booFormatos_Cargar(RALVO_MAIN::gobjBDLectura->Dtb(),
                                                                           "QT_FORMATO_ENTRADA"));
        RALVO_MAIN::gstrCarpetaTrabajo = prog();
        RALVO_MAIN::gstrFicheroINI = prog("RALVO_2007.INI");
        ASSERT_TRUE(QDir(prog()).mkpath("TARMEX"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_SUPLENTE_KQM11007), prog("TARMEX/KQM11007")));
        // The owner's execute permission is set explicitly, as the job has to start this copy as a
        // program.
        QFile::setPermissions(prog("TARMEX/KQM11007"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("KQ_SUPLENTE_SALIDA", QFile::encodeName(ProgramaPrueba::datos("suplente.txt")));
        // The normal run is the default. A test that needs another outcome sets this variable
        // again before its job, and the next SetUp puts it back.
        qputenv("KQ_SUPLENTE_MODO", "bien");
    }
    void TearDown() override
    {
        // Environment variables belong to the whole process, so they would otherwise outlive this
        // test.
        qunsetenv("KQ_SUPLENTE_SALIDA");
        qunsetenv("KQ_SUPLENTE_MODO");
        RegistrosPrueba::TearDown();
    }

    // A declarant that passes the rules (or, with sinNombre, fails them) and one return
    // of 2008 with the result and surcharge given, of form 111 for a month and 110 for a
    // quarter; the return's counter.
    std::int32_t alta(const char* nif, const char* periodo, double resultado, bool sinNombre = false,
                      const char* entidad = "")
    {
        auto declarante = rt::Collection::create();
        clsDeclarante objDeclarante;
        EXPECT_TRUE(objDeclarante.booNuevo(declarante));
        const std::pair<const char*, rt::Variant> valores[] = {
            {"NIF", nif}, {"NOMBRE", sinNombre ? "" : "GARCIA LOPEZ JUAN"}, {"SIGLAS", "CL"}, {"CALLE", "NAGUSIA"},
            {"PORTAL", "12"}, {"CP", "20001"}, {"MUNICIPIO", "DONOSTIA"}, {"PROVINCIA", "GIPUZKOA"},
            {"PRO_COD", std::int32_t(20)}, {"ACT_CLA", "1"}, {"ACT_EPI", "6471"}, {"ENTIDAD", entidad}};
        for (const auto& [propiedad, valor] : valores)
            poner("DECLARANTE", declarante, propiedad, valor);
        // The first call for a NIF stores the declarant; a later one just adds a return to it. So
        // alta("12345678Z", "3T", ...) followed by alta("12345678Z", "2T", ...) gives one
        // declarant with two returns, and the declarant's values in the second call do not go
        // through this save.
        if (!m_altas.contains(nif))
            EXPECT_TRUE(objDeclarante.booMEM_BAS(datos(declarante), true, "C", false));
        m_altas.insert(nif);
        clsDeclaracion objDeclaracion;
        auto declaracion = rt::Collection::create();
        EXPECT_TRUE(objDeclaracion.booNueva(declaracion));
        poner("DEC110", declaracion, "EJERCICIO", std::int32_t(2008));
        poner("DEC110", declaracion, "PERIODO", periodo);
        // The last letter of the period decides the form: "2M" gives 111, "3T" gives 110.
        poner("DEC110", declaracion, "MODELO", QString::fromLatin1(periodo).endsWith(u'M') ? "111" : "110");
        poner("DEC110", declaracion, "PARTIDA39", rt::Currency::fromDouble(resultado));
        EXPECT_TRUE(objDeclaracion.booMEM_BAS(datos(declarante, declaracion), true, "C"));
        // The counter is read after the save, from the same collection that was handed to it.
        return leer(declaracion, "CONTADOR").toLong();
    }
    // The job data of a stored return, as the return form holds it.
    rt::CollectionPtr cargar(const char* nif, std::int32_t contador, const char* periodo)
    {
        // The declarant is loaded first because loading the return takes it as an argument. The
        // year is fixed at 2008, the one alta() stores, and the period and counter must be those
        // of a stored return.
        auto declarante = rt::Collection::create();
        auto declaracion = rt::Collection::create();
        EXPECT_TRUE(clsDeclarante().booBAS_MEM(declarante, nif));
        EXPECT_TRUE(clsDeclaracion().booBAS_MEM(declaracion, declarante, 2008, periodo, contador));
        return datos(declarante, declaracion);
    }
    // A row as text, amounts with a decimal comma. Nothing is looked up: the counter and NIF may
    // be invented for the checks that read just the rows, but a job that is to stamp returns needs
    // the counters alta() gave. The form is 110 whatever the period.
    static Fila fila(const char* nif, std::int32_t contador, const char* periodo = "3T", const char* partida39 = "10,00",
                     const char* entidad = "")
    {
        return {{"NIF", nif},           {"NOMBRE", "GARCIA LOPEZ JUAN"}, {"EJERCICIO", "2008"},
                {"PERIODO", periodo},   {"CONTADOR", QString::number(contador)},
                {"MODELO", "110"},      {"PARTIDA39", partida39},         {"PARTIDA37", "0,00"},
                {"ENTIDAD", entidad},           {"SUCURSAL", ""},                  {"DC", ""},
                {"CUENTA", ""}};
    }
    QString sello(std::int32_t contador)
    {
        // In SQL one null would make the whole concatenation null, hence a COALESCE on each
        // column. A return with no stamp reads "||", and a stamped one reads like
        // "20/01/2009|10:30:15|P".
        return valor(QStringLiteral("SELECT COALESCE(FECHA, '') || '|' || COALESCE(HORA, '') || '|' || "
                                    "COALESCE(DESTINO, '') FROM DECLARACION110 WHERE CONTADOR = %1")
                         .arg(contador));
    }
    // What the stand-in read from the parameter file.
    QMap<QString, QString> leido()
    {
        QMap<QString, QString> valores;
        QFile f(ProgramaPrueba::datos("suplente.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return valores;
        // The cut is at the first "=", so a value may hold more of them. A line without "=" or
        // with nothing before it is skipped: "COP_INT=1" gives the key COP_INT with "1".
        for (const QByteArray& linea : f.readAll().split('\n'))
            if (const int i = linea.indexOf('='); i > 0)
                valores.insert(QString::fromUtf8(linea.left(i)), QString::fromUtf8(linea.mid(i + 1)));
        return valores;
    }
    QByteArray copia(const char* nombre)
    {
        // The text "<ninguno>" keeps a missing file apart from an empty one. The cancelled job
        // below expects empty copies, and a missing file must not pass for one.
        QFile f(ClsPresentacion::strCarpetaPrograma() + QLatin1Char('/') + QString::fromLatin1(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ninguno>");
    }

    // Fills in the place and the date and accepts. The date typed here, 05/10/2008, is the one
    // looked for later as "5 Octubre" in the data file.
    static void aceptarImpresion(QWidget* w)
    {
        DisenoTwips::buscar<QLineEdit>(w, "txt", 0)->setText("DONOSTIA");
        DisenoTwips::buscar<QLineEdit>(w, "txt", 3)->setText("05/10/2008");
        DisenoTwips::buscar<QPushButton>(w, "Cmd", 0)->click();
    }
    static void aceptarConPreview(QWidget* w)
    {
        // The box is ticked before the accepting click, since that click ends the dialog.
        DisenoTwips::buscar<QCheckBox>(w, "ChkPreVi", 0)->setChecked(true);
        aceptarImpresion(w);
    }
    static void aceptarInternet(QWidget* w) { DisenoTwips::buscar<QPushButton>(w, "Cmd", 0)->click(); }
    // For windows whose content the test does not look at: it closes whichever one comes up.
    static void cerrar(QWidget* w) { w->close(); }

    // Stands for the manager that the selection screen would pass to the bridge. The tests close
    // it themselves with Cerrar(). The check is an EXPECT because a gtest ASSERT cannot be used in
    // a function that returns a value.
    std::shared_ptr<clsGesPresentacion> gestorSeleccion()
    {
        auto gestor = std::make_shared<clsGesPresentacion>();
        gestor->strBD = prog("RALVOW07.MDB");
        gestor->strConsulta = "LST03";
        gestor->strFicConfiguracion = prog("RALVO_2007.INI");
        EXPECT_TRUE(gestor->booCargarConfiguracion(prog("RALVOR07.MDB")));
        return gestor;
    }

    // A member, so it is in place before SetUp and lasts until the fixture is destroyed. Its
    // single printer, "PDF", is the name that the parameter file is expected to carry.
    printer::ScopedRecordingPrinters m_impresoras{{"PDF"}};
    // The NIFs that alta() has already stored. gtest builds a new fixture object for each test, so
    // the set starts empty every time.
    std::set<std::string> m_altas;
    Puente m_puente;
};

// ---------------------------------------------------------------- the selection check

TEST_F(Presentacion, LaComprobacionDeLaSeleccion)
{
    // The expected text comes from the program's own messages by code, so a change of wording does
    // not break the test.
    const auto mensaje = [](int codigo) { return RALVO_MAIN::strObtenerMensaje("VAL", codigo, "C"); };
    std::vector<Fila> cien;
    // The NIFs alternate B, A, B, A: two neighbouring rows of one declarant would bring message 16
    // and hide what is tested, the limit of a hundred. Row 100 is an "A", so the extra row is a
    // "B".
    for (int i = 0; i < 100; ++i)
        cien.push_back(fila(i % 2 ? "A" : "B", i + 1));
    std::vector<Fila> cientoUna = cien;
    cientoUna.push_back(fila("B", 101));
    Fila recargo = fila("A", 1);
    recargo["PARTIDA37"] = "-1,50";
    // Differs from fila("A", 1) in two ways, 2007 against 2008 and 2T against 3T, which is why
    // that case expects message 13 twice.
    Fila otroEjercicio = fila("B", 2, "2T");
    otroEjercicio["EJERCICIO"] = "2007";

    // Each case lists its message codes in order, repeats included. Printing accepts mixed years
    // and neighbouring rows of one NIF that the Internet filing refuses. NIFs are compared without
    // their blanks: "A " next to "A" counts as the same declarant. The surcharge of a row matters
    // when it is filed alone: the same row passes together with another one.
    const struct {
        const char* nombre;
        std::vector<Fila> filas;
        const char* tipo;
        std::vector<int> mensajes;
    } casos[] = {
        {"impresion vacia", {}, "P", {10}},
        {"impresion de todo", {fila("A", 1), fila("A", 2), otroEjercicio}, "P", {}},
        {"internet vacia", {}, "I", {10}},
        {"internet de cien", cien, "I", {}},
        {"internet de ciento una", cientoUna, "I", {11}},
        {"dos ejercicios y dos periodos", {fila("A", 1), otroEjercicio}, "I", {13, 13}},
        {"A B A", {fila("A", 1), fila("B", 2), fila(" A ", 3)}, "I", {}},
        {"A A B", {fila("A", 1), fila("A ", 2), fila("B", 3)}, "I", {16}},
        {"una sin recargo", {fila("A", 1)}, "I", {}},
        {"una con recargo negativo", {recargo}, "I", {14}},
        {"recargo de varias", {recargo, fila("B", 2)}, "I", {}},
    };
    for (const auto& caso : casos) {
        auto errores = rt::Collection::create();
        const bool booValida = m_puente.booValidarSeleccion(seleccion(caso.filas), caso.tipo, errores);
        QStringList esperados, obtenidos;
        for (int codigo : caso.mensajes)
            esperados << mensaje(codigo);
        for (const rt::Variant& error : *errores)
            obtenidos << rt::CStr(error);
        EXPECT_EQ(obtenidos, esperados) << caso.nombre;
        // The answer and the messages must agree: True exactly when no message was added.
        EXPECT_EQ(booValida, caso.mensajes.empty()) << caso.nombre;
    }
    // The check reports through the collection it is given and leaves showing the messages to its
    // caller.
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// The same check in its other form, with True as the last argument: it receives the job data of
// one return instead of a list of rows, and also looks at the deferral and debt marks.
TEST_F(Presentacion, LaComprobacionDeLaDeclaracionEnPantalla)
{
    const std::int32_t contador = alta("12345678Z", "3T", 10);
    // Either mark set to "S" is enough for message 18, and a surcharge adds 14 before it. The
    // first case sets all three and still passes, because it is a print job.
    const struct {
        const char* tipo;
        double recargo;
        const char* aplazamiento;
        const char* deuda;
        std::vector<int> mensajes;
    } casos[] = {
        {"P", 5, "S", "S", {}},
        {"I", 0, "N", "N", {}},
        {"I", 0, "S", "N", {18}},
        {"I", 0, "N", "S", {18}},
        {"I", 2.5, "S", "N", {14, 18}},
    };
    for (const auto& caso : casos) {
        // Loaded afresh for each case, so that the values put below do not carry over to the next.
        // They change the collections in memory, not the stored return.
        auto trabajo = cargar("12345678Z", contador, "3T");
        const auto dec = trabajo->item("DEC110").as<rt::Collection>();
        poner("DEC110", dec, "PARTIDA37", rt::Currency::fromDouble(caso.recargo));
        poner("DEC110", dec, "APLAZAMIENTO", caso.aplazamiento);
        poner("DEC110", dec, "DEUDA", caso.deuda);
        // The messages come in the bridge's language; the expected ones are asked for in the same
        // "E".
        m_puente.strIdioma = "E";
        auto errores = rt::Collection::create();
        EXPECT_EQ(m_puente.booValidarSeleccion(trabajo, caso.tipo, errores, true), caso.mensajes.empty());
        QStringList esperados, obtenidos;
        for (int codigo : caso.mensajes)
            esperados << RALVO_MAIN::strObtenerMensaje("VAL", codigo, "E");
        for (const rt::Variant& error : *errores)
            obtenidos << rt::CStr(error);
        EXPECT_EQ(obtenidos, esperados) << caso.tipo << caso.recargo << caso.aplazamiento << caso.deuda;
    }
}

// ---------------------------------------------------------------- the payment method

TEST_F(Presentacion, CuentaDomiciliacionesYCartasDePagoDeLoQueHayQuePagar)
{
    // Both counts start at -1, a value no count can give, so a result left unwritten is noticed.
    // Of the six rows, A and B go to direct debit, C (a blank entity) and F to payment letters,
    // while D (zero) and E (negative) count for neither.
    std::int16_t domi = -1, cartas = -1;
    m_puente.ContarFormasPago(domi, cartas,
                              seleccion({fila("A", 1, "3T", "10,00", "0000"), fila("B", 2, "3T", "1.234,56", "2100"),
                                     fila("C", 3, "3T", "5,00", "  "), fila("D", 4, "3T", "0,00", "2100"),
                                     fila("E", 5, "3T", "-3,00", ""), fila("F", 6, "3T", "basura", "")}));
    // "0000" is an entity for the count; an unreadable box 39 counts as something to pay.
    EXPECT_EQ(domi, 2);
    EXPECT_EQ(cartas, 2);
}

TEST_F(Presentacion, CambioDeFormaDePagoDeUnaFila)
{
    auto gestor = gestorSeleccion();
    // Forgets any box shown so far, so that the single one counted below belongs to this call.
    m_cajas->clear();
    // Nothing to pay: the box and no dialog.
    EXPECT_TRUE(m_puente.booModificarFormaPago(gestor, seleccion({fila("A", 1, "3T", "0,00")})->item(1).as<rt::Collection>()));
    ASSERT_EQ(m_cajas->calls().size(), 1u);

    // "0000" is no direct debit for the change dialog; Cancel answers False.
    bool booDomiciliacion = true;
    {
        // The dialog is modal, so the script runs while the bridge's call is still waiting. The
        // flag is copied there, as the dialog sees it; it starts as true, so false proves that the
        // script read it.
        GuionDialogos guion{[&](QWidget* w) {
            booDomiciliacion = gestor->frmCambiarFP->booDomiciliacion;
            w->close();
        }};
        auto f = fila("12345678Z", 1, "3T", "10,00", "0000");
        f["CUENTA"] = "1234567";
        EXPECT_FALSE(m_puente.booModificarFormaPago(gestor, seleccion({f})->item(1).as<rt::Collection>()));
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_FALSE(booDomiciliacion);
    // The manager keeps the dialog object after it closes, so the account taken from the row can
    // still be read.
    EXPECT_EQ(gestor->frmCambiarFP->strCuenta, "1234567");
    // The bridge must have given the manager its own saver; the cast gives null, and the check
    // fails, for any other kind or for none.
    EXPECT_TRUE(std::dynamic_pointer_cast<ClsObjGrabarDatosBanco>(gestor->objGrabDatosBanco));
    gestor->Cerrar();
}

TEST_F(Presentacion, AvisoDeFormaDePagoAntesDeUnaDeclaracionPorInternet)
{
    auto gestor = gestorSeleccion();
    // Two returns of one declarant that differ in the amount, 10 and 0: what decides on the
    // warning is the return, not the bank data, which are the same for both.
    const std::int32_t conPago = alta("12345678Z", "3T", 10, false, "0000");
    const std::int32_t sinPago = alta("12345678Z", "2T", 0, false, "0000");
    // Both start as true, so the two false answers below show that the call sets them even when it
    // shows nothing.
    bool booCancelado = true, booModificado = true;

    // Nothing to pay: no warning.
    m_puente.AvisarDatosBancariosInternet(gestor, cargar("12345678Z", sinPago, "2T"), booCancelado, booModificado,
                                          nullptr);
    EXPECT_FALSE(booCancelado);
    EXPECT_FALSE(booModificado);

    // "0000" with an account counts as direct debit for the warning; accepted unchanged.
    {
        GuionDialogos guion{[](QWidget* w) { DisenoTwips::buscar<QPushButton>(w, "cmd", 0)->click(); }};
        m_puente.AvisarDatosBancariosInternet(gestor, cargar("12345678Z", conPago, "3T"), booCancelado, booModificado,
                                              nullptr);
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_FALSE(booCancelado);
    EXPECT_FALSE(booModificado);
    EXPECT_EQ(gestor->frmAvisoCartaPago->strEntidad, "0000");
    EXPECT_EQ(gestor->frmAvisoCartaPago->strNif, "12345678Z");

    // A change made through the change dialog goes into the return being filed.
    gestor->frmAvisoCartaPago->MostrarCambioFP = [](F_CAMBIARFP&, QWidget*) {};
    // Kept in a variable, unlike the other calls, because the test looks afterwards at what the
    // bridge wrote into it.
    auto trabajo = cargar("12345678Z", conPago, "3T");
    {
        // Plays the part of the change dialog, which was replaced just above by a function that
        // does nothing: it sets the new bank data and the modified mark on the warning itself,
        // then accepts.
        GuionDialogos guion{[&](QWidget* w) {
            gestor->frmAvisoCartaPago->booModificado = true;
            gestor->frmAvisoCartaPago->strEntidad = "2095";
            gestor->frmAvisoCartaPago->strCuenta = "7654321";
            DisenoTwips::buscar<QPushButton>(w, "cmd", 0)->click();
        }};
        m_puente.AvisarDatosBancariosInternet(gestor, trabajo, booCancelado, booModificado, nullptr);
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_FALSE(booCancelado);
    EXPECT_TRUE(booModificado);
    // The new entity and account must be in the declarant inside the job data, since that is what
    // goes on to be filed.
    const auto declarante = trabajo->item("DECLARANTE").as<rt::Collection>();
    EXPECT_EQ(rt::CStr(leer(declarante, "ENTIDAD")), "2095");
    EXPECT_EQ(rt::CStr(leer(declarante, "CUENTA")), "7654321");

    // Cancel.
    {
        GuionDialogos guion{[](QWidget* w) { DisenoTwips::buscar<QPushButton>(w, "cmd", 2)->click(); }};
        m_puente.AvisarDatosBancariosInternet(gestor, cargar("12345678Z", conPago, "3T"), booCancelado, booModificado,
                                              nullptr);
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(booCancelado);
    gestor->Cerrar();
}

TEST_F(Presentacion, ElGrabadorDeDatosBancariosActualizaLaCuentaDelDeclarante)
{
    // The second declarant is there to show that the update touches just the row with the NIF
    // given.
    alta("12345678Z", "3T", 10);
    alta("87654321X", "3T", 10);
    std::shared_ptr<IGrabarDatosBanco> grabador = std::make_shared<ClsObjGrabarDatosBanco>();
    grabador->strNif = "12345678Z";
    grabador->strEntidad = "2095";
    grabador->strSucursal = "0611";
    // Blanks are stored as an empty value: the result expected below has nothing between the two
    // slashes, "2095/0611//O'Hara".
    grabador->strDC = "  ";
    grabador->strCuenta = "O'Hara";  // values are literals of the statement, quotes and all
    grabador->strIdioma = "E";
    EXPECT_TRUE(grabador->booMEM_BAS());
    EXPECT_EQ(valor("SELECT COALESCE(ENTIDAD, '') || '/' || COALESCE(SUCURSAL, '') || '/' || COALESCE(DC, '') || "
                    "'/' || COALESCE(CUENTA, '') FROM DECLARANTES WHERE NIF = '12345678Z'"),
              "2095/0611//O'Hara");
    EXPECT_EQ(valor("SELECT COALESCE(ENTIDAD, '') FROM DECLARANTES WHERE NIF = '87654321X'"), "");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();

    // An empty NIF selects no row: the builder refuses the statement, and nothing changes.
    auto vacio = std::make_shared<ClsObjGrabarDatosBanco>();
    // No other row has this entity, so one single match in the count below would mean that the
    // statement had run.
    vacio->strEntidad = "9999";
    EXPECT_FALSE(vacio->booMEM_BAS());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARANTES WHERE ENTIDAD = '9999'"), "0");
    // Drops whatever the refused statement showed; the last check compares the complete list of
    // titles.
    m_cajas->clear();

    // Without the user database: the box, and False.
    RALVO_MAIN::gobjBDEscritura.reset();
    // The same saver worked a moment ago with the same values, so the missing database is the one
    // difference.
    EXPECT_FALSE(grabador->booMEM_BAS());
    EXPECT_EQ(m_cajas->titles(), QStringList{"MEM->BAS"});
}

// ---------------------------------------------------------------- the job

TEST_F(Presentacion, TrabajoDeImpresionDeLaDeclaracionEnPantalla)
{
    // The stamp's date is read from a clock the test holds, so midnight changes nothing.
    const rt::ScopedClock reloj(QDateTime(QDate(2009, 1, 20), QTime(10, 30, 15)));
    const std::int32_t contador = alta("12345678Z", "3T", 137.66);
    auto trabajo = cargar("12345678Z", contador, "3T");
    bool booRefresh = false;
    {
        GuionDialogos guion{aceptarImpresion};
        EXPECT_TRUE(m_puente.booRealizarPresentacion(trabajo, "P", booRefresh, nullptr));
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(booRefresh);
    const auto lectura = leido();
    EXPECT_EQ(lectura.value("COP_INT"), "1");
    EXPECT_EQ(lectura.value("F_INTERNET"), "");
    EXPECT_EQ(lectura.value("IMPRESORA"), "PDF");
    // The program's clock is held at 20/01/2009 10:30:15, so the stamp must start with
    // "20/01/2009|" on whatever day the test runs.
    const QDateTime ahora = rt::currentDateTime();
    EXPECT_TRUE(sello(contador).startsWith(ahora.toString("dd/MM/yyyy") + "|")) << sello(contador).toStdString();
    EXPECT_TRUE(sello(contador).endsWith("|P"));
    // The job's files stay beside the program: the place, the day without its zero and
    // the month's name in the return's data.
    const QByteArray datosCopia = copia("ZRADAT.TXT");
    EXPECT_TRUE(datosCopia.contains("R04")) << datosCopia.constData();
    // From the return form the data file's reference stays empty.
    EXPECT_TRUE(datosCopia.contains("R04" + QByteArray(10, ' ') + "DONOSTIA")) << datosCopia.constData();
    EXPECT_TRUE(datosCopia.contains("5 Octubre") || datosCopia.contains("5Octubre")) << datosCopia.constData();
    EXPECT_FALSE(copia("ZRAPAR.TXT").contains("FICHEROINTERNET"));
    EXPECT_TRUE(copia("ZRAERR.TXT").contains("094"));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Two returns of different declarants go out in one job. The list rows, not the stored declarants,
// supply the entities: "2100" for the first and none for the second, so the summary has one direct
// debit and one payment letter.
TEST_F(Presentacion, TrabajoDeInternetDeDosDeclaracionesDeLaSeleccion)
{
    // The count of payment methods reads the rows' entity.
    const std::int32_t c1 = alta("12345678Z", "3T", 10);
    const std::int32_t c2 = alta("87654321X", "3T", 20);
    auto gestor = gestorSeleccion();
    m_cajas->clear();
    bool booRefresh = false;
    {
        GuionDialogos guion{aceptarInternet};
        EXPECT_TRUE(m_puente.booRealizarPresentacion(seleccion({fila("12345678Z", c1, "3T", "10,00", "2100"),
                                                            fila("87654321X", c2, "3T", "20,00")}),
                                                     "I", booRefresh, gestor));
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(booRefresh);
    // The summary of payment methods, asked once.
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(m_cajas->prompts()[0].contains("1"));
    const auto lectura = leido();
    EXPECT_TRUE(lectura.value("F_INTERNET").contains("2008T03cE")) << lectura.value("F_INTERNET").toStdString();
    EXPECT_EQ(lectura.value("COP_INT"), "0");
    EXPECT_EQ(lectura.value("COP_ADM"), "0");
    EXPECT_TRUE(sello(c1).endsWith("|I"));
    EXPECT_TRUE(sello(c2).endsWith("|I"));
    // One data file carries both returns, with one R01 record for each.
    EXPECT_EQ(copia("ZRADAT.TXT").count("R01"), 2);
    // The selection screen's manager is left open.
    EXPECT_TRUE(gestor->objArbolErrores);
    EXPECT_FALSE(m_puente.booZerbinetMostrado);
    gestor->Cerrar();
}

TEST_F(Presentacion, TrasPresentarDosCientoDiezLaListaRecargadaTraeElModeloDeCadaDeclaracion)
{
    const std::int32_t c1 = alta("12345678Z", "1T", 10);
    const std::int32_t c2 = alta("87654321X", "1T", 20);
    const std::int32_t c3 = alta("11111111H", "2M", 30);
    const std::int32_t c4 = alta("11111111H", "3M", 40);
    auto gestor = gestorSeleccion();
    // Keyed by counter, so the comparison does not depend on the order in which the list is
    // loaded.
    const auto modelos = [&] {
        std::map<QString, QString> porContador;
        for (const rt::Variant& fila : *gestor->colDeclaraciones)
            porContador[fila.as<rt::Collection>()->item("CONTADOR").toString()] =
                fila.as<rt::Collection>()->item("MODELO").toString();
        return porContador;
    };
    const std::map<QString, QString> esperados = {{QString::number(c1), "110"}, {QString::number(c2), "110"},
                                                  {QString::number(c3), "111"}, {QString::number(c4), "111"}};
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    // Checked before filing as well: without this, a list that was wrong from the start would look
    // like damage done by the job.
    ASSERT_EQ(modelos(), esperados);
    auto filas = rt::Collection::create();
    // The rows are passed on as the manager loaded them, not built with fila(), so the job meets
    // the real columns of the list.
    for (const rt::Variant& fila : *gestor->colDeclaraciones)
        if (fila.as<rt::Collection>()->item("MODELO").toString() == u"110")
            filas->add(fila);
    ASSERT_EQ(filas->count(), 2);
    m_cajas->clear();
    bool booRefresh = false;
    {
        GuionDialogos guion{aceptarInternet};
        EXPECT_TRUE(m_puente.booValidarSeleccion(filas, "I", rt::Collection::create()));
        EXPECT_TRUE(m_puente.booRealizarPresentacion(filas, "I", booRefresh, gestor));
        EXPECT_TRUE(guion.terminado());
    }
    ASSERT_TRUE(booRefresh);
    EXPECT_TRUE(sello(c1).endsWith("|I"));
    // The monthly returns were not in the job, so c3 has no stamp.
    EXPECT_TRUE(sello(c3).endsWith("||"));
    // Loaded again, because the list in memory dates from before the stamps were written.
    ASSERT_TRUE(gestor->booCargarDeclaraciones());
    EXPECT_EQ(modelos(), esperados);
    gestor->Cerrar();
}

TEST_F(Presentacion, EnUnaVersionDePruebasLaReferenciaDeCadaDeclaracionEsSuContador)
{
    QCoreApplication::setApplicationVersion("1.0.3");
    // The same declarant's other return, left out of the selection. It shows at the end that
    // stamps go by return and not by NIF.
    const std::int32_t c1 = alta("12345678Z", "2T", 10);
    const std::int32_t c2 = alta("12345678Z", "3T", 10);
    const std::int32_t c3 = alta("87654321X", "3T", 10);
    auto gestor = gestorSeleccion();
    bool booRefresh = false;
    {
        GuionDialogos guion{aceptarImpresion};
        EXPECT_TRUE(m_puente.booRealizarPresentacion(seleccion({fila("12345678Z", c2), fila("87654321X", c3)}), "P",
                                                     booRefresh, gestor));
        EXPECT_TRUE(guion.terminado());
    }
    QStringList referencias;
    // In an R04 line the reference takes the ten characters after the record's name, positions 3
    // to 12, padded with blanks that trimmed() removes. The references must come in the order of
    // the selection.
    for (const QByteArray& linea : copia("ZRADAT.TXT").split('\n'))
        if (linea.startsWith("R04"))
            referencias << QString::fromLatin1(linea.mid(3, 10)).trimmed();
    EXPECT_EQ(referencias, (QStringList{QString::number(c2), QString::number(c3)}));
    // Only the selected returns carry the stamp, not the declarant's other return.
    EXPECT_TRUE(sello(c2).endsWith("|P"));
    EXPECT_TRUE(sello(c3).endsWith("|P"));
    EXPECT_EQ(sello(c1), "||");
    gestor->Cerrar();
}

TEST_F(Presentacion, UnTrabajoQueNoLlegaABuenFinNoSellaNada)
{
    const std::int32_t contador = alta("12345678Z", "3T", 10);
    const QString sinSello = "||";
    // Starts as true, so the false expected after the cancelled job has to come from the call.
    bool booRefresh = true;

    // Cancel at the options dialog: no run, empty copies of the job's files.
    {
        GuionDialogos guion{[](QWidget* w) { DisenoTwips::buscar<QPushButton>(w, "Cmd", 1)->click(); }};
        EXPECT_FALSE(m_puente.booRealizarPresentacion(cargar("12345678Z", contador, "3T"), "P", booRefresh, nullptr));
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_FALSE(booRefresh);
    EXPECT_FALSE(QFile::exists(ProgramaPrueba::datos("suplente.txt")));
    EXPECT_EQ(copia("ZRAPAR.TXT"), QByteArray());
    EXPECT_EQ(sello(contador), sinSello);

    // A grave error: the errors file is shown, whether the run ends with its failure code
    // or with 0.
    for (const char* modo : {"grave", "grave-0"}) {
        qputenv("KQ_SUPLENTE_MODO", modo);
        QString ventana;
        // Two windows in turn: the options, which are accepted, and the errors window. Its name is
        // taken before it is closed and compared after the job.
        GuionDialogos guion{aceptarImpresion, [&](QWidget* w) {
                                ventana = w->objectName();
                                w->close();
                            }};
        EXPECT_FALSE(m_puente.booRealizarPresentacion(cargar("12345678Z", contador, "3T"), "P", booRefresh, nullptr))
            << modo;
        EXPECT_TRUE(guion.terminado()) << modo;
        EXPECT_EQ(ventana, "F_MOSTRAR") << modo;
        EXPECT_FALSE(booRefresh) << modo;
        EXPECT_EQ(sello(contador), sinSello) << modo;
        EXPECT_TRUE(copia("ZRAERR.TXT").contains("GRV")) << modo;
    }

    // A print program that ends with a failure code, and one that wrote no errors file.
    for (const char* modo : {"salir-2", "sin-errores"}) {
        qputenv("KQ_SUPLENTE_MODO", modo);
        // A second window is expected here too, but it is closed without looking at which one it
        // is.
        GuionDialogos guion{aceptarImpresion, cerrar};
        EXPECT_FALSE(m_puente.booRealizarPresentacion(cargar("12345678Z", contador, "3T"), "P", booRefresh, nullptr))
            << modo;
        EXPECT_EQ(sello(contador), sinSello) << modo;
    }
    EXPECT_TRUE(leido().contains("F_DATOS"));
}

// Only the returns the print program printed are stamped: one whose preview was closed
// without printing keeps its stamp as it was (none, or the earlier one), without a box;
// one obtained from its preview, and those of a job of several returns (never previewed),
// are stamped as today.
TEST_F(Presentacion, SoloSeSellanLasDeclaracionesImpresas)
{
    const rt::ScopedClock reloj(QDateTime(QDate(2009, 1, 20), QTime(10, 30, 15)));
    const QString hoy = "20/01/2009|10:30:15|P";
    const std::int32_t nueva = alta("12345678Z", "3T", 10);
    const std::int32_t impresa = alta("12345678Z", "2T", 10);
    // The earlier stamp is written straight into the table, with a date and time unlike the held
    // clock's, so that keeping it and renewing it give different results.
    ejecutar(("UPDATE DECLARACION110 SET FECHA = '01/12/2008', HORA = '09:15:00', DESTINO = 'P' WHERE CONTADOR = " +
              QByteArray::number(impresa))
                 .constData());
    // The order matters: "nueva" must still be without a stamp in the first case, and the last
    // case gives it one.
    const struct {
        const char* caso;
        std::int32_t contador;
        const char* periodo;
        const char* modo;
        QString sello;
    } casos[] = {
        {"nunca impresa, preview cerrada", nueva, "3T", "sin-imprimir", "||"},
        {"impresa antes, preview cerrada", impresa, "2T", "sin-imprimir", "01/12/2008|09:15:00|P"},
        {"obtenida desde la preview", nueva, "3T", "bien", hoy},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        qputenv("KQ_SUPLENTE_MODO", c.modo);
        m_cajas->clear();
        bool booRefresh = false;
        {
            GuionDialogos guion{aceptarConPreview};
            m_puente.booRealizarPresentacion(cargar("12345678Z", c.contador, c.periodo), "P", booRefresh, nullptr);
            EXPECT_TRUE(guion.terminado());
        }
        EXPECT_EQ(leido().value("PREVISUALIZAR"), "X");
        EXPECT_EQ(sello(c.contador), c.sello);
        // The caller is told to refresh just when a stamp was written. In the second case the
        // return has a stamp, but the old one, so the answer is false.
        EXPECT_EQ(booRefresh, c.sello == hoy);
        EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    }

    qputenv("KQ_SUPLENTE_MODO", "bien");
    const std::int32_t otra = alta("87654321X", "3T", 20);
    const std::int32_t primera = alta("12345678Z", "1T", 10);
    auto gestor = gestorSeleccion();
    bool booRefresh = false;
    {
        GuionDialogos guion{aceptarImpresion};
        const auto filas = seleccion({fila("12345678Z", primera, "1T"), fila("87654321X", otra)});
        EXPECT_TRUE(m_puente.booRealizarPresentacion(filas, "P", booRefresh, gestor));
        EXPECT_TRUE(guion.terminado());
    }
    // The selection goes without a preview, so the stamps below cannot depend on one.
    EXPECT_NE(leido().value("PREVISUALIZAR"), "X");
    EXPECT_EQ(sello(primera), hoy);
    EXPECT_EQ(sello(otra), hoy);
    // It belongs to the same declarant as "primera" but was not selected, so its old stamp stays.
    EXPECT_EQ(sello(impresa), "01/12/2008|09:15:00|P");
    gestor->Cerrar();
}

TEST_F(Presentacion, DosDeclarantesQueNoPasanLasReglasDanDosGrupos)
{
    // Two declarants without a name, which the rules refuse, and a third that passes them.
    const std::int32_t c1 = alta("12345678Z", "3T", 10, true);
    const std::int32_t c2 = alta("87654321X", "3T", 10, true);
    const std::int32_t c3 = alta("11111111H", "3T", 10);
    auto gestor = gestorSeleccion();
    bool booRefresh = true;
    QStringList grupos;
    {
        // The rules are applied after the options are accepted, so the error tree is the second
        // window.
        GuionDialogos guion{aceptarImpresion, [&](QWidget* w) {
                                EXPECT_EQ(w->objectName(), "F_ARBOL_ERRORES");
                                w->close();
                            }};
        EXPECT_FALSE(m_puente.booRealizarPresentacion(
            seleccion({fila("12345678Z", c1), fila("87654321X", c2), fila("11111111H", c3)}), "P", booRefresh, gestor));
        EXPECT_TRUE(guion.terminado());
    }
    // Collections count from 1. There is one group for each refused declarant, and the valid third
    // one has none.
    for (int i = 1; i <= gestor->objArbolErrores->colErrores->count(); ++i)
        grupos << gestor->objArbolErrores->colErrores->keyAt(i);
    EXPECT_EQ(grupos, (QStringList{"K_1", "K_2"}));
    // One refused declarant stops the whole job: nothing is printed, and the valid return is not
    // stamped either.
    EXPECT_FALSE(QFile::exists(ProgramaPrueba::datos("suplente.txt")));
    EXPECT_EQ(sello(c3), "||");
    gestor->Cerrar();
}

}  // namespace

