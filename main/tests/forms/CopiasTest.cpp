// The backup, restore and print commands of the main window, run in the started program with
// the real backup manager behind doubles of its file dialogs and contents report.
#include "F_DECLARACION110.h"
#include "F_DECLARACION_LISTA.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "FlexGrid.h"
#include "GuionDialogos.h"
#include "IDialogoElegir.h"
#include "IDialogoGuardar.h"
#include "IGestorPresentacion.h"
#include "IInformeCopia.h"
#include "IPresentacion.h"
#include "Mdi.h"
#include "ProgramaInstalado.h"
#include "PuentePresentacionDeclaracion.h"
#include "PrintedFiles.h"
#include "RALVO_MAIN.h"
#include "RegistroVentanas.h"
#include "clsDeclarante.h"
#include "SpecialFolders.h"
#include "WhenReady.h"
#include "ZRG_FINI.h"
#include "IVentanaDocumentoAux.h"
#include "PRINCIPAL.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsGestorRed.h"
#include "clsRectificacion.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"
#include "clsInterfazAlmacDAO36.h"
#include "ctrlLista.h"
#include "daoDatabase.h"
#include "daoSpanishCollation.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTreeWidget>
#include <QPointer>
#include <QTimer>
#include <QProcess>
#include <QTest>
#include <sqlite3.h>

namespace {

// What the user answers in the manager's dialogs, and what the command left behind.
struct Usuario {
    QString archivo;          // the archive chosen to write or to read; "" cancels
    bool aceptarInforme = true;
    std::function<void()> alMostrar;  // runs while the dialog is up (the user database closed)
    bool ventanaHabilitada = true;
    QString carpetaGuardar, carpetaElegir;  // where each dialog was told to start
    int elegidos = 0;                        // times the restore dialog came up
};

class Guardar : public IDialogoGuardar {
public:
    explicit Guardar(Usuario& u) : m_u(u) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString& p_strCarpeta) override { m_u.carpetaGuardar = p_strCarpeta; }
    void setStrArchivoDefecto(const QString&) override {}
    void Mostrar() override
    {
        if (m_u.alMostrar)
            m_u.alMostrar();
    }
    bool booAceptar() const override { return !m_u.archivo.isEmpty(); }
    QString strArchivoEscogido() const override { return m_u.archivo; }

private:
    Usuario& m_u;
};

class Elegir : public IDialogoElegir {
public:
    explicit Elegir(Usuario& u) : m_u(u) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString& p_strCarpeta) override { m_u.carpetaElegir = p_strCarpeta; }
    void AddExtension(const QString&, const QString&, const QString&) override {}
    void Mostrar() override
    {
        ++m_u.elegidos;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* mdi = qobject_cast<Mdi*>(w))
                m_u.ventanaHabilitada = mdi->isEnabled();
    }
    bool booAceptar() const override { return !m_u.archivo.isEmpty(); }
    QString strArchivoEscogido() const override { return m_u.archivo; }

private:
    Usuario& m_u;
};

class Informe : public IInformeCopia {
public:
    explicit Informe(Usuario& u) : m_u(u) {}
    bool booAgregarConsultas(const QString&) override { return true; }
    void MostrarFormularioInforme() override { booAceptar = m_u.aceptarInforme; }

private:
    Usuario& m_u;
};

// A second copy of the program in a process of its own, connected to the network database.
class OtraCopia {
public:
    OtraCopia(const QString& programa, const QString& usuarios, const QString& bd)
    {
        m_proceso.start(KQ_COPIA_RED, {programa});
        EXPECT_TRUE(m_proceso.waitForStarted());
        EXPECT_EQ(orden("inicializar " + usuarios), "1");
        linea();
        EXPECT_EQ(orden("bd " + bd), "ok");
        EXPECT_EQ(orden("compartido"), "1");
    }
    ~OtraCopia()
    {
        orden("fin");
        m_proceso.closeWriteChannel();
        if (!m_proceso.waitForFinished(5000))
            m_proceso.kill();
        m_proceso.waitForFinished();
    }
    QString orden(const QString& texto)
    {
        m_proceso.write((texto + "\n").toUtf8());
        return linea();
    }

private:
    QString linea()
    {
        while (!m_proceso.canReadLine())
            if (!m_proceso.waitForReadyRead(120000))
                return "<sin respuesta>";
        return QString::fromUtf8(m_proceso.readLine()).trimmed();
    }
    QProcess m_proceso;
};

class Copias : public ProgramaInstalado {
protected:
    void SetUp() override
    {
        ProgramaInstalado::SetUp();
        ASSERT_NO_FATAL_FAILURE(InstalarLocal());
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GUARDADO');"
                 "INSERT INTO DECLARANTES (NIF) VALUES ('12345678Z');");
        clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto([this] { return std::make_unique<Guardar>(m_u); });
        clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto([this] { return std::make_unique<Elegir>(m_u); });
        clsGestorCopiaSeguridad::setFabricaInformeDefecto([this] { return std::make_unique<Informe>(m_u); });
        ASSERT_NO_FATAL_FAILURE(Arrancar());
        ASSERT_TRUE(RALVO_MAIN::gobjGestorRed->booFijarBloqueo("DECLARANTE", "12345678Z"));  // an open form's
        m_cajas->clear();
    }
    void TearDown() override
    {
        clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto({});
        clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto({});
        clsGestorCopiaSeguridad::setFabricaInformeDefecto({});
        ProgramaInstalado::TearDown();
    }
    void ejecutar(const char* sql, const QString& bd = {})
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(bd.isEmpty() ? datos("RALVOW07.MDB") : bd).constData(), &db),
                  SQLITE_OK);
        dao::registerSpanishCollation(db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // A value read through the program's own connection to the user database.
    QString valor(const QString& sql)
    {
        auto rs = RALVO_MAIN::gobjBDEscritura->Dtb()->openRecordset(sql);
        return rs->eof() ? QString() : rs->field(0).text();
    }
    bool tablaMarcas() { return RALVO_MAIN::gobjBDEscritura->Dtb()->tableExists("MARCAS_IMPORTACION"); }
    QString archivo() const { return m_raiz.filePath("copia.ZRA"); }
    // The command has given the shared access back: another copy can connect, and the
    // lock pinned before the command is held again.
    void compartidoDevuelto()
    {
        OtraCopia otra(prog(), enlace("_Usuarios"), enlace("RALVON07.MDB"));
        EXPECT_EQ(otra.orden("exclusivo"), "0");
        EXPECT_EQ(otra.orden("bloquear DECLARANTE 12345678Z"), "0");
    }
    // The helper's commands are split at blanks: a path to the data folder without them.
    QString enlace(const QString& nombre)
    {
        const QString corto = m_raiz.filePath("d");
        if (!QFileInfo::exists(corto))
            QFile::link(datos(), corto);
        return corto + "/" + nombre;
    }

    // Every file of the data folder with its bytes.
    QMap<QString, QByteArray> carpetaDatos()
    {
        QMap<QString, QByteArray> ficheros;
        for (QDirIterator it(datos(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            QFile fichero(it.next());
            ficheros.insert(it.filePath(), fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : "<ilegible>");
        }
        return ficheros;
    }

    Usuario m_u;
};

// The window of class T that is up, among the main window's children and the windows of
// their own.
template <class T>
T* abierta(Mdi* mdi)
{
    for (QWidget* w : mdi->findChildren<QWidget*>() + QApplication::topLevelWidgets())
        if (auto* ventana = dynamic_cast<T*>(w); ventana && w->isVisible())
            return ventana;
    return nullptr;
}

// Runs the action inside the loop in which the window's opener waits, once it is up.
template <class T>
void alAbrir(Mdi* mdi, std::function<void(T*)> accion)
{
    forms::whenReady([mdi] { return abierta<T>(mdi) != nullptr; }, [mdi, accion] { accion(abierta<T>(mdi)); });
}

// Every modal dialog that comes up while it lives is turned down and its name kept; the
// one up when it starts is left alone.
class Rechazados {
public:
    Rechazados() : m_Abierto(QApplication::activeModalWidget())
    {
        QObject::connect(&m_reloj, &QTimer::timeout, [this] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialogo || dialogo == m_Abierto || !dialogo->isVisible())
                return;
            nombres << dialogo->objectName();
            dialogo->reject();
        });
        m_reloj.start(5);
    }
    QStringList nombres;

private:
    QPointer<QWidget> m_Abierto;
    QTimer m_reloj;
};

// A filing manager that notes that its configuration was asked for, and shows no screen.
class GestorSinPantalla : public IGestorPresentacion {
public:
    explicit GestorSinPantalla(bool& p_booCargado) : m_booCargado(p_booCargado) {}
    bool booCargarConfiguracion(const QString&) override
    {
        m_booCargado = true;
        return false;
    }
    bool booMostrarPantallaSeleccion() override { return false; }
    void Cerrar() override {}

private:
    bool& m_booCargado;
};

TEST_F(Copias, CadaOrdenExclusivaSeNiegaMientrasOtraCopiaUsaElPrograma)
{
    OtraCopia otra(prog(), enlace("_Usuarios"), enlace("RALVON07.MDB"));
    m_u.archivo = archivo();
    bool booPuente = false;
    Mdi::setCreadorPuentePresentacion([&](const QString&) {
        booPuente = true;
        return std::shared_ptr<IPresentacion>();
    });
    for (auto orden : {&Mdi::mnuHacerCS_Click, &Mdi::mnuRecuperarCS_Click, &Mdi::MnuImpresion_Click}) {
        m_cajas->clear();
        (m_mdi->*orden)();
        ASSERT_EQ(m_cajas->calls().size(), 1u);
        EXPECT_EQ(m_cajas->prompts().first(),
                  "No se puede realizar la operación: otro usuario está utilizando el programa.");
        EXPECT_EQ(m_cajas->titles().first(), m_mdi->windowTitle());
    }
    Mdi::setCreadorPuentePresentacion({});
    EXPECT_FALSE(booPuente);
    EXPECT_FALSE(QFile::exists(archivo()));
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "GUARDADO") << "the user database stayed open";
    EXPECT_EQ(otra.orden("bloquear DECLARANTE 11111111H"), "1") << "the other copy still works shared";
    EXPECT_EQ(otra.orden("bloquear DECLARANTE 12345678Z"), "0");
}

// The archive written holds the user database as it was; restoring it brings back the
// rows changed since, the main window disabled meanwhile, and the marks table checked.
TEST_F(Copias, LaCopiaEscritaSeRecuperaYDevuelveElAccesoCompartido)
{
    m_u.archivo = archivo();
    m_mdi->mnuHacerCS_Click();
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->prompts().first(), "Copia de seguridad realizada en " + archivo());
    EXPECT_TRUE(QFile::exists(archivo()));
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "GUARDADO") << "reopened";
    compartidoDevuelto();

    ejecutar("UPDATE PERSONAS SET NOMBRE = 'CAMBIADO'; DROP TABLE MARCAS_IMPORTACION;");
    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_cajas->prompts().first(), "La copia de seguridad se ha recuperado correctamente.");
    EXPECT_FALSE(m_u.ventanaHabilitada);
    EXPECT_TRUE(m_mdi->isEnabled());
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "GUARDADO");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARANTES"), "1");
    EXPECT_TRUE(tablaMarcas());
    compartidoDevuelto();
}

// A backup cancelled in the dialog says nothing; one that cannot be written says so with
// the path the manager gave back; the user database is open again after both.
TEST_F(Copias, UnaCopiaCanceladaNoDiceNadaYUnaFallidaLoDice)
{
    QFile fichero(m_raiz.filePath("fichero"));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    const std::pair<QString, QString> CASOS[] = {
        {QString(), QString()},
        {m_raiz.filePath("fichero/copia.ZRA"), "No se ha podido realizar la copia de seguridad: "},
    };
    for (const auto& [strArchivo, strAviso] : CASOS) {
        SCOPED_TRACE(strArchivo.toStdString());
        m_u.archivo = strArchivo;
        m_cajas->clear();
        m_mdi->mnuHacerCS_Click();
        if (strAviso.isEmpty())
            EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
        else
            EXPECT_TRUE(m_cajas->prompts().value(m_cajas->prompts().size() - 1).startsWith(strAviso))
                << m_cajas->prompts().join("|").toStdString();
        EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "GUARDADO") << "reopened";
        EXPECT_TRUE(m_mdi->isEnabled());
    }
    compartidoDevuelto();
}

TEST_F(Copias, UnaCopiaConOtraEtiquetaSeRechazaYUnaCanceladaMiraLasMarcas)
{
    ZRG_FINI::EscribirIni(prog("RALVO_2007.INI"), "CopiaSeguridad", "Clave", "OTRO-PROGRAMA-07");
    m_u.archivo = archivo();
    m_mdi->mnuHacerCS_Click();
    ZRG_FINI::EscribirIni(prog("RALVO_2007.INI"), "CopiaSeguridad", "Clave", std::nullopt);
    ejecutar("DROP TABLE MARCAS_IMPORTACION;");
    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    ASSERT_FALSE(m_cajas->calls().empty());
    EXPECT_EQ(m_cajas->prompts().last(), "No se ha podido recuperar la copia de seguridad.");
    EXPECT_FALSE(tablaMarcas()) << "no marks check after a failed restore";
    EXPECT_TRUE(m_mdi->isEnabled());

    m_u.archivo.clear();
    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(tablaMarcas()) << "a cancelled restore checks the marks";
    compartidoDevuelto();
}

// A declarant list left open reads the reopened user database after each command, the
// main window enabled again; the print command opens the filing library's selection
// screen with the program's own filing bridge.
TEST_F(Copias, TrasCadaOrdenLaListaAbiertaSigueLeyendoLaBaseDeDatos)
{
    PuentePresentacionDeclaracion::Registrar();
    m_mdi->MnuDec_Click(1);
    QPointer<F_DECLARANTE_LISTA> lista = m_mdi->findChild<F_DECLARANTE_LISTA*>();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->grdDeclarantes()->lngNumRegistros(), 1);
    QString strSeleccion;
    auto cerrarSeleccion = [&] {
        const auto seleccion = []() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "F_SELECCION" && w->isVisible())
                    return w;
            return nullptr;
        };
        forms::whenReady([=] { return seleccion() != nullptr; }, [&, seleccion] {
            QWidget* w = seleccion();
            strSeleccion = w->windowTitle();
            w->close();
        });
    };
    m_u.archivo = archivo();
    const std::pair<const char*, std::function<void()>> ORDENES[] = {
        {"backup", [&] { m_mdi->mnuHacerCS_Click(); }},
        {"restore", [&] { m_mdi->mnuRecuperarCS_Click(); }},
        {"print", [&] {
             cerrarSeleccion();
             m_mdi->MnuImpresion_Click();
         }},
    };
    for (const auto& [strOrden, orden] : ORDENES) {
        SCOPED_TRACE(strOrden);
        orden();
        EXPECT_TRUE(m_mdi->isEnabled());
        ASSERT_TRUE(lista);
        lista->grdDeclarantes()->CargarDatos(true, true);
        EXPECT_EQ(lista->grdDeclarantes()->lngNumRegistros(), 1);
        EXPECT_EQ(lista->grdDeclarantes()->BDWrite(), RALVO_MAIN::gobjBDEscritura->Dtb());
    }
    EXPECT_EQ(strSeleccion, RALVO_MAIN::strObtenerMensaje("PAN", 20, "C"));
    compartidoDevuelto();
    Mdi::setCreadorPuentePresentacion({});
    F_DECLARACION110::setCreadorPresentacion({});
}

// The dialogs start in the user's documents folder, never in the data folder being backed
// up; the restore dialog then starts where the last backup was made or restored from, as
// long as that folder is there.
TEST_F(Copias, LosDialogosEmpiezanEnDocumentosYLaRecuperacionDondeLaUltimaCopia)
{
    const QString documentos = m_raiz.filePath("Documentos");
    ASSERT_TRUE(QDir().mkpath(documentos));
    qputenv(win::DocumentsDirVariable, QFile::encodeName(documentos));
    const QString ini = prog("RALVO_2007.INI");
    m_u.archivo.clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_u.carpetaElegir, documentos) << "no backup made yet";

    const QString otra = m_raiz.filePath("Copias de la oficina");
    ASSERT_TRUE(QDir().mkpath(otra));
    m_u.archivo = otra + "/copia.ZRA";
    m_mdi->mnuHacerCS_Click();
    EXPECT_EQ(m_u.carpetaGuardar, documentos);
    EXPECT_EQ(ZRG_FINI::strLeerIni(ini, "CopiaSeguridad", "Carpeta", "<falta>"), otra);
    m_u.archivo.clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_u.carpetaElegir, otra);

    // A restore from elsewhere is remembered; a cancelled backup changes nothing.
    const QString movida = m_raiz.filePath("Memoria");
    ASSERT_TRUE(QDir().mkpath(movida));
    ASSERT_TRUE(QFile::copy(otra + "/copia.ZRA", movida + "/copia.ZRA"));
    m_u.archivo = movida + "/copia.ZRA";
    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_cajas->prompts(), QStringList{"La copia de seguridad se ha recuperado correctamente."});
    m_u.archivo.clear();
    m_mdi->mnuHacerCS_Click();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_u.carpetaGuardar, documentos);
    EXPECT_EQ(m_u.carpetaElegir, movida);

    // A remembered folder that is gone gives way to the documents folder.
    ASSERT_TRUE(QDir(movida).removeRecursively());
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_u.carpetaElegir, documentos);
    qunsetenv(win::DocumentsDirVariable);
}

// Every ended print job reports to the main window, which keeps the PDF files it wrote in
// its status line until the next job: the path of one, the folder and names of several,
// nothing after a job on paper.
TEST_F(Copias, ElAvisoDeImpresionDiceDondeQuedaronLosPdf)
{
    const struct {
        const char* idioma;
        QStringList ficheros;
        QString aviso;
    } CASOS[] = {
        {"C", {"/doc/KQM11007.pdf"}, "Documento PDF guardado: /doc/KQM11007.pdf"},
        {"C", {"/doc/a.pdf", "/doc/b.pdf"}, "Documentos PDF guardados en /doc: a.pdf, b.pdf"},
        {"C", {}, ""},
        {"E", {"/doc/KQM11007.pdf"}, "PDF dokumentua gordeta: /doc/KQM11007.pdf"},
        {"E", {"/doc/a.pdf", "/doc/b.pdf"}, "PDF dokumentuak gordeta, /doc karpetan: a.pdf, b.pdf"},
    };
    for (const auto& caso : CASOS) {
        if (QLatin1String(caso.idioma) == "E")
            m_mdi->mnuIdEus_Click();
        printer::reportPrintedFiles(caso.ficheros);
        EXPECT_EQ(m_mdi->strAvisoImpresion(), caso.aviso);
    }
    auto* aviso = m_mdi->statusBar()->findChild<QLabel*>("lblImpresion");
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->text(), m_mdi->strAvisoImpresion());

    // The notice follows the language chosen afterwards.
    m_mdi->mnuIdCas_Click();
    EXPECT_EQ(m_mdi->strAvisoImpresion(), "Documentos PDF guardados en /doc: a.pdf, b.pdf");

    // A batch of many returns gives a long notice: it never widens the window.
    m_mdi->show();
    QCoreApplication::processEvents();
    const int intAncho = m_mdi->minimumSizeHint().width();
    QStringList colMuchos;
    for (int i = 1; i <= 200; ++i)
        colMuchos << QStringLiteral("/doc/KQM11007 - Declaracion-%1.pdf").arg(i);
    printer::reportPrintedFiles(colMuchos);
    EXPECT_TRUE(m_mdi->strAvisoImpresion().endsWith("Declaracion-200.pdf"));
    EXPECT_EQ(aviso->toolTip(), m_mdi->strAvisoImpresion());
    QCoreApplication::processEvents();
    EXPECT_LE(m_mdi->minimumSizeHint().width(), intAncho);
    EXPECT_TRUE(m_cajas->calls().empty()) << "a notice never stops a batch";
}

// A declarant list open across a restore shows the restored rows at once.
TEST_F(Copias, LaListaAbiertaMuestraLoRecuperado)
{
    m_u.archivo = archivo();
    m_mdi->mnuHacerCS_Click();
    m_mdi->MnuDec_Click(1);
    QPointer<F_DECLARANTE_LISTA> lista = m_mdi->findChild<F_DECLARANTE_LISTA*>();
    ASSERT_TRUE(lista);
    ejecutar("UPDATE PERSONAS SET NOMBRE = 'CAMBIADO';"
             "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'NUEVO');"
             "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H');");
    lista->grdDeclarantes()->CargarDatos(true, true);
    ASSERT_EQ(lista->grdDeclarantes()->lngNumRegistros(), 2);
    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_cajas->prompts(), QStringList{"La copia de seguridad se ha recuperado correctamente."});
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->grdDeclarantes()->lngNumRegistros(), 1);
    QTreeWidget* filas = lista->grdDeclarantes()->lsvLista();
    ASSERT_EQ(filas->topLevelItemCount(), 1);
    EXPECT_EQ(filas->topLevelItem(0)->text(1), "GUARDADO");
}

// An archive cut short, one with flipped bits and one whose database runs what the program
// never made are refused through the menu with a box, or (a flip that only changes a stored
// value) restored whole; a refused one leaves the user database byte for byte, and a
// restart shows the data of before.
TEST_F(Copias, UnaCopiaDanadaOAjenaSeRechazaYTrasReiniciarSiguenLosDatos)
{
    m_u.archivo = archivo();
    ejecutar("CREATE TRIGGER AJENO AFTER INSERT ON PERSONAS BEGIN DELETE FROM DECLARANTES; END;");
    m_mdi->mnuHacerCS_Click();
    QFile copia(archivo());
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray ajena = copia.readAll();
    copia.close();
    ejecutar("DROP TRIGGER AJENO;");
    m_mdi->mnuHacerCS_Click();
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray buena = copia.readAll();
    copia.close();
    ejecutar("UPDATE PERSONAS SET NOMBRE = 'ANTES';");
    const QString bd = datos("RALVOW07.MDB");
    const auto leer = [](const QString& f) {
        QFile fichero(f);
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    };
    std::vector<std::pair<QString, QByteArray>> casos = {{"ajena", ajena}, {"cortada", buena.left(buena.size() / 2)}};
    for (const int posicion : {200, 700, 1500, 2600, 4000}) {
        QByteArray danada = buena;
        danada[posicion % danada.size()] = char(danada[posicion % danada.size()] ^ 4);
        casos.emplace_back(QString::number(posicion), danada);
    }
    int rechazadas = 0;
    for (const auto& [nombre, contenido] : casos) {
        SCOPED_TRACE(nombre.toStdString());
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copia.write(contenido);
        copia.close();
        const QByteArray antes = leer(bd);
        m_cajas->clear();
        m_mdi->mnuRecuperarCS_Click();
        ASSERT_FALSE(m_cajas->prompts().isEmpty());
        // The boxes in either language of the program.
        const QString ultima = m_cajas->prompts().last();
        if (ultima == "La copia de seguridad se ha recuperado correctamente." ||
            ultima == "Segurtasun-kopia ondo berreskuratu da.") {
            EXPECT_TRUE(nombre[0].isDigit()) << "only a flipped bit may leave a whole database";
            EXPECT_EQ(valor("PRAGMA integrity_check"), "ok");
            ejecutar("UPDATE PERSONAS SET NOMBRE = 'ANTES';");
            continue;
        }
        // Refused with the restore's failure box, or, where the contents check could not
        // even decompress the member, with the decompression's box.
        ++rechazadas;
        EXPECT_TRUE(ultima == "No se ha podido recuperar la copia de seguridad." ||
                    ultima == "Ezin izan da segurtasun-kopia berreskuratu." ||
                    ultima.startsWith("No se ha podido descomprimir el fichero") ||
                    ultima.startsWith("Fitxategia ezin izan da deskonprimatu"))
            << m_cajas->prompts().join("|").toStdString();
        EXPECT_EQ(leer(bd), antes);
        EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "ANTES");
    }
    EXPECT_GE(rechazadas, 3);
    m_mdi->close();
    QTest::qWait(10);
    ASSERT_NO_FATAL_FAILURE(Arrancar());
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS"), "ANTES");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARANTES"), "1");
}

// The user database lost while it was closed: the program says so and ends.
TEST_F(Copias, SinBaseDeDatosAlReabrirElProgramaTermina)
{
    m_u.archivo = archivo();
    m_u.alMostrar = [this] {
        QFile basura(datos("RALVOW07.MDB"));
        ASSERT_TRUE(basura.open(QIODevice::WriteOnly | QIODevice::Truncate));
        basura.write(QByteArray(4096, 'x'));
    };
    m_cajas->answer(rt::vbCancel);
    m_mdi->MnuDec_Click(1);
    QPointer<F_DECLARANTE_LISTA> lista = m_mdi->findChild<F_DECLARANTE_LISTA*>();
    ASSERT_TRUE(lista);
    m_mdi->mnuHacerCS_Click();
    ASSERT_FALSE(m_cajas->calls().empty());
    EXPECT_EQ(m_cajas->prompts().last(),
              "No se ha podido abrir de nuevo la base de datos del usuario. El programa se cerrará.");
    EXPECT_TRUE(!m_mdi || !m_mdi->isVisible());
    EXPECT_TRUE(!lista || !lista->isVisible()) << "an open list is closed with the program";
    EXPECT_FALSE(RALVO_MAIN::gobjBDEscritura) << "the program's objects were released";
    compartidoDevuelto();
}

// A form open across a command that replaces the user database, or writes into it from
// outside, would write the values it was opened with over the new rows. While a declarant
// form, a return form or a document window is open, the restore, both imports and print
// and Internet filing (whose payment-method change writes a declarant's bank data) say so
// in the program's language and touch nothing: no dialog or selection screen comes up, and
// the data folder keeps every byte. Once the window is closed the restore runs again.
TEST_F(Copias, ConUnFormularioAbiertoLaRecuperacionLasImportacionesYLaImpresionNoTocanNada)
{
    ejecutar("INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) VALUES (1, '12345678Z', 2008, '1T');");
    // The documents' own database, as the program folder holds it.
    const QDir origen(QStringLiteral(KQ_CARPETA_PROGRAMA "/_DA"));
    ASSERT_TRUE(QDir().mkpath(prog("_DA/_WMF")));
    ASSERT_TRUE(QFile::copy(origen.filePath("DA07.MDB"), prog("_DA/DA07.MDB")));
    RegistroVentanas::Registrar();
    F_DECLARACION_LISTA::Registrar();
    const QString AVISO[2] = {"Cierre antes las ventanas de declarantes, declaraciones y documentos abiertas.",
                              "Itxi lehenik irekita dauden aitortzaile, aitorpen eta dokumentuen leihoak."};
    const std::pair<const char*, void (Mdi::*)()> ORDENES[] = {{"restore", &Mdi::mnuRecuperarCS_Click},
                                                              {"190", &Mdi::mnuImportar190_Click},
                                                              {"IVA", &Mdi::mnuImportarIVA_Click},
                                                              {"print", &Mdi::MnuImpresion_Click}};
    bool booGestor = false;
    Mdi::setCreadorPuentePresentacion([](const QString&) { return std::shared_ptr<IPresentacion>(); });
    Mdi::setCreadorGestorPresentacion([&] { return std::make_unique<GestorSinPantalla>(booGestor); });
    // Each command run under the window, which is closed afterwards.
    const auto probar = [&](QWidget* ventana, int idioma, const std::function<void()>& cerrar) {
        ASSERT_TRUE(ventana);
        for (const auto& [strOrden, orden] : ORDENES) {
            SCOPED_TRACE(strOrden);
            const QMap<QString, QByteArray> antes = carpetaDatos();
            m_u.archivo = archivo();
            m_u.elegidos = 0;
            booGestor = false;
            m_cajas->clear();
            Rechazados rechazados;
            (m_mdi->*orden)();
            EXPECT_EQ(m_cajas->prompts(), QStringList{AVISO[idioma]}) << m_cajas->prompts().join("|").toStdString();
            EXPECT_EQ(m_cajas->titles(), QStringList{m_mdi->windowTitle()});
            EXPECT_EQ(m_u.elegidos, 0) << "no archive asked for";
            EXPECT_TRUE(rechazados.nombres.isEmpty()) << "no import dialog: " << rechazados.nombres.join("|").toStdString();
            EXPECT_FALSE(booGestor) << "no selection screen";
            EXPECT_TRUE(carpetaDatos() == antes) << "the data folder as it was";
            EXPECT_TRUE(m_mdi->isEnabled());
        }
        cerrar();
    };
    const auto lista = [&] {
        m_mdi->MnuDec_Click(1);
        return abierta<F_DECLARANTE_LISTA>(m_mdi);
    };

    m_u.archivo = archivo();
    m_mdi->mnuHacerCS_Click();
    ASSERT_TRUE(QFile::exists(archivo()));

    F_DECLARANTE_LISTA* declarantes = lista();
    ASSERT_TRUE(declarantes);
    bool booProbado = false;
    {
        SCOPED_TRACE("declarant form");
        alAbrir<F_DECLARANTE>(m_mdi, [&](F_DECLARANTE* f) {
            probar(f, 0, [f] { f->Cmd_Click(1); });
            booProbado = true;
        });
        declarantes->cmd_Click(1);
        EXPECT_TRUE(booProbado);
    }
    {
        SCOPED_TRACE("return form, in Basque");
        m_mdi->mnuIdEus_Click();
        declarantes->cmd_Click(3);  // its returns, in place of the declarant list
        auto* declaraciones = abierta<F_DECLARACION_LISTA>(m_mdi);
        ASSERT_TRUE(declaraciones);
        auto* grid = declaraciones->findChild<forms::FlexGrid*>("grdDeclaraciones");
        grid->setCurrentCell(1 - grid->fixedRows(), 0);
        booProbado = false;
        alAbrir<F_DECLARACION110>(m_mdi, [&](F_DECLARACION110* f) {
            probar(f, 1, [f] { f->cmd_Click(1); });
            booProbado = true;
        });
        declaraciones->cmd_Click(1);
        EXPECT_TRUE(booProbado);
        m_mdi->mnuIdCas_Click();
    }
    {
        SCOPED_TRACE("document window");
        booProbado = false;
        alAbrir<IVentanaDocumentoAux>(m_mdi, [&](IVentanaDocumentoAux* d) {
            auto* dialogo = dynamic_cast<QDialog*>(d);
            probar(dialogo, 0, [dialogo] { dialogo->reject(); });
            booProbado = true;
        });
        m_mdi->mnuEscribir_Click();
        EXPECT_TRUE(booProbado);
        clsRequerimiento::gCrearVentana = nullptr;
        clsRectificacion::gCrearVentana = nullptr;
        clsRecurso::gCrearVentana = nullptr;
        PRINCIPAL::gCrearListaDocumentos = nullptr;
    }

    // With only a list open the restore runs.
    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_cajas->prompts(), QStringList{"La copia de seguridad se ha recuperado correctamente."});
    Mdi::setCreadorListaDeclaraciones({});
    Mdi::setCreadorPuentePresentacion({});
    Mdi::setCreadorGestorPresentacion({});
}

// A return list waits for the return form it opened. A restore asked for meanwhile is
// refused, so the form stays in front with its change and the list waits on; once the
// form is closed the list answers its buttons again. A restore with only lists open then
// takes the return list of a declarant the archive lacks away, and the declarant list in
// its place answers its keys.
TEST_F(Copias, TrasUnaRecuperacionRechazadaOHechaLasListasResponden)
{
    F_DECLARACION_LISTA::Registrar();
    m_u.archivo = archivo();
    m_mdi->mnuHacerCS_Click();
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'NUEVO');"
             "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H');"
             "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) VALUES (1, '11111111H', 2008, '1T');");
    auto declarante = rt::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(declarante, "11111111H"));
    m_mdi->ListaDeclaraciones(declarante, rt::Collection::create());
    QPointer<F_DECLARACION_LISTA> declaraciones = abierta<F_DECLARACION_LISTA>(m_mdi);
    ASSERT_TRUE(declaraciones);
    auto* area = m_mdi->findChild<QMdiArea*>();
    auto* grid = declaraciones->findChild<forms::FlexGrid*>("grdDeclaraciones");
    grid->setCurrentCell(1 - grid->fixedRows(), 0);

    bool booProbado = false;
    alAbrir<F_DECLARACION110>(m_mdi, [&](F_DECLARACION110* f) {
        m_cajas->clear();
        m_mdi->mnuRecuperarCS_Click();
        EXPECT_EQ(m_cajas->prompts(),
                  QStringList{"Cierre antes las ventanas de declarantes, declaraciones y documentos abiertas."});
        QCoreApplication::processEvents();
        ASSERT_TRUE(area->currentSubWindow());
        EXPECT_EQ(area->currentSubWindow()->widget(), f) << "the form stays in front";
        f->cmd_Click(1);
        booProbado = true;
    });
    declaraciones->cmd_Click(1);
    ASSERT_TRUE(booProbado);
    ASSERT_TRUE(declaraciones);
    // Nueva asks for the period again; the question is cancelled.
    GuionDialogos periodo{[](QWidget* d) { pulsar(d, "Cmd", 1); }};
    declaraciones->cmd_Click(0);
    EXPECT_TRUE(periodo.terminado()) << "Nueva answers";

    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_cajas->prompts(), QStringList{"La copia de seguridad se ha recuperado correctamente."});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(declaraciones) << "no list of a declarant the archive lacks";
    F_DECLARANTE_LISTA* declarantes = abierta<F_DECLARANTE_LISTA>(m_mdi);
    ASSERT_TRUE(declarantes);
    EXPECT_EQ(declarantes->grdDeclarantes()->lngNumRegistros(), 1);
    m_mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_mdi));
    ASSERT_TRUE(QTest::qWaitFor([&] { return declarantes->isAncestorOf(QApplication::focusWidget()); }, 2000));
    booProbado = false;
    alAbrir<F_DECLARANTE>(m_mdi, [&](F_DECLARANTE* f) {
        booProbado = true;
        f->Cmd_Click(1);
    });
    QTest::keyClick(m_mdi->windowHandle(), Qt::Key_M, Qt::AltModifier);  // Modificar
    EXPECT_TRUE(QTest::qWaitFor([&] { return booProbado; }, 5000)) << "Alt+M opens the declarant";
    Mdi::setCreadorListaDeclaraciones({});
}

}  // namespace
