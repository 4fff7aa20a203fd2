// The road a new user takes, on a copy of the build's program folder with the real print
// program in TARMEX/ and fresh per-user folders: the first run, two declarants and their
// returns typed into the windows, a return printed on the virtual printer "PDF", two
// returns filed for Internet from the selection screen, a declarant that fails its rules,
// and a backup restored over a change. Every window is driven through its own handlers
// and key clicks, offscreen; the message boxes go to the recorder.
#include "DisenoTwips.h"
#include "F_DECLARACION110.h"
#include "F_DECLARACION_LISTA.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "FlexGrid.h"
#include "FicheroInternetPrueba.h"
#include "GuionDialogos.h"
#include "IDialogoElegir.h"
#include "IDialogoGuardar.h"
#include "IInformeCopia.h"
#include "InstalledPrinters.h"
#include "Mdi.h"
#include "PuentePresentacionDeclaracion.h"
#include "QtPrinterDirectory.h"
#include "RALVO_MAIN.h"
#include "RegistroVentanas.h"
#include "ScreenFonts.h"
#include "ServidorCupsPrueba.h"
#include "SpecialFolders.h"
#include "StormDcl.h"
#include "TestApplication.h"
#include "ZxingReader.h"
#include "clsGestorCopiaSeguridad.h"
#include "ctlTextBox.h"
#include "ctrlLista.h"
#include "daoSpanishCollation.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

inline void PrintTo(const QString& p_strTexto, std::ostream* p_os) { *p_os << '"' << p_strTexto.toStdString() << '"'; }

namespace {

// ---------------------------------------------------------------- the user's hands

// Enters the box, types the text over what it holds with key clicks and leaves it.
void teclear(QWidget* p_Ventana, const char* p_strNombre, int p_intIndice, const QString& p_strTexto)
{
    auto* caja = control<ctlTextBox>(p_Ventana, QString::fromLatin1(p_strNombre), p_intIndice);
    ASSERT_TRUE(caja) << p_strNombre << p_intIndice;
    auto* interior = qobject_cast<QLineEdit*>(caja->focusProxy());
    ASSERT_TRUE(interior);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &entra);
    interior->selectAll();
    QTest::keyClicks(interior, p_strTexto);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &sale);
}

QString rotulo(QWidget* p_Ventana, const char* p_strNombre, int p_intIndice)
{
    const forms::Control c = forms::findControl(p_Ventana, QString::fromLatin1(p_strNombre), p_intIndice);
    if (auto* caja = qobject_cast<ctlTextBox*>(c.widget()))
        return caja->Text();
    auto* etiqueta = qobject_cast<QLabel*>(c.widget());
    return etiqueta ? etiqueta->text() : QStringLiteral("<no hay>");
}

template <class T>
T* ventana(QWidget* p_Dentro = nullptr)
{
    for (QWidget* w : p_Dentro ? p_Dentro->findChildren<QWidget*>() : QApplication::allWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

QWidget* ventanaLlamada(const char* p_strNombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(p_strNombre) && w->isVisible())
            return w;
    return nullptr;
}

// Runs the action once, on the first visible window that the test finds from now on,
// outside the timer's slot so that the code that opened it keeps waiting meanwhile.
class AlAbrir {
public:
    AlAbrir(std::function<QWidget*()> p_Buscar, std::function<void(QWidget*)> p_Accion)
    {
        QObject::connect(&m_reloj, &QTimer::timeout, [this, p_Buscar, p_Accion] {
            if (QWidget* w = p_Buscar()) {
                m_reloj.stop();
                QTimer::singleShot(0, w, [w, p_Accion] { p_Accion(w); });
                m_hecho = true;
            }
        });
        m_reloj.start(10);
    }
    bool hecho() const { return m_hecho; }

private:
    QTimer m_reloj;
    bool m_hecho = false;
};

// The options dialog of a print job: the virtual printer "PDF", the place and the date.
void aceptarImpresionEnPdf(QWidget* p_Dialogo)
{
    auto* impresoras = DisenoTwips::buscar<QComboBox>(p_Dialogo, "cboImpresoras");
    impresoras->setCurrentIndex(impresoras->findText(QStringLiteral("PDF")));
    DisenoTwips::buscar<QLineEdit>(p_Dialogo, "txt", 0)->setText(QStringLiteral("DONOSTIA"));
    DisenoTwips::buscar<QLineEdit>(p_Dialogo, "txt", 3)->setText(QStringLiteral("15/04/2008"));
    DisenoTwips::buscar<QPushButton>(p_Dialogo, "Cmd", 0)->click();
}
void aceptarInternetEnPdf(QWidget* p_Dialogo)
{
    auto* impresoras = DisenoTwips::buscar<QComboBox>(p_Dialogo, "cboImpresoras");
    impresoras->setCurrentIndex(impresoras->findText(QStringLiteral("PDF")));
    DisenoTwips::buscar<QPushButton>(p_Dialogo, "Cmd", 0)->click();
}

// ---------------------------------------------------------------- the backup's file dialogs

struct Archivo {
    QString strRuta;
};
class Guardar : public IDialogoGuardar {
public:
    explicit Guardar(Archivo& a) : m_a(a) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString&) override {}
    void setStrArchivoDefecto(const QString&) override {}
    void Mostrar() override {}
    bool booAceptar() const override { return true; }
    QString strArchivoEscogido() const override { return m_a.strRuta; }

private:
    Archivo& m_a;
};
class Elegir : public IDialogoElegir {
public:
    explicit Elegir(Archivo& a) : m_a(a) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString&) override {}
    void AddExtension(const QString&, const QString&, const QString&) override {}
    void Mostrar() override {}
    bool booAceptar() const override { return true; }
    QString strArchivoEscogido() const override { return m_a.strRuta; }

private:
    Archivo& m_a;
};
class Informe : public IInformeCopia {
public:
    bool booAgregarConsultas(const QString&) override { return true; }
    void MostrarFormularioInforme() override { booAceptar = true; }
};

// ---------------------------------------------------------------- the road

const QString NIF_A = QStringLiteral("12345678Z");
const QString NOMBRE_A = QStringLiteral("ARANA GOIKOETXEA ANE");
const QString NIF_B = QStringLiteral("B95000006");
const QString NOMBRE_B = QStringLiteral("LANTEGI HANDIA SA");

class Camino : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_raiz.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("RALVO_2007"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        rt::setApplicationTitle(QStringLiteral("RALVO_2007"));
        ASSERT_NO_FATAL_FAILURE(Instalar());
        // As the program's main() does.
        printer::useSystemPrinters();
        forms::useInstalledScreenFonts();
        F_DECLARACION_LISTA::Registrar();
        PuentePresentacionDeclaracion::Registrar();
        RegistroVentanas::Registrar();
        clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto(
            [this] { return std::make_unique<Guardar>(m_archivo); });
        clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto([this] { return std::make_unique<Elegir>(m_archivo); });
        clsGestorCopiaSeguridad::setFabricaInformeDefecto([] { return std::make_unique<Informe>(); });
        ASSERT_NO_FATAL_FAILURE(PrimeraVez());
        ASSERT_NO_FATAL_FAILURE(Declarantes());
        ASSERT_NO_FATAL_FAILURE(Declaraciones());
        m_cajas->clear();
    }
    void TearDown() override
    {
        // The main window closes once its child windows are closed.
        if (m_mdi) {
            m_mdi->findChild<QMdiArea*>()->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_mdi->close();
        }
        QTest::qWait(10);
        EXPECT_FALSE(m_mdi && m_mdi->isVisible());
        delete m_mdi;
        RALVO_MAIN::LiberarObjetosGlobales();
        RALVO_MAIN::FinalizarGestorRed();
        Mdi::setCreadorPuentePresentacion({});
        Mdi::setCreadorListaDeclaraciones({});
        F_DECLARACION110::setCreadorPresentacion({});
        clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto({});
        clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto({});
        clsGestorCopiaSeguridad::setFabricaInformeDefecto({});
        printer::setCurrentPrinter(nullptr);
        printer::setPrinterDirectory(nullptr);
        for (const char* variable : {win::ProgramDirVariable, win::UserDataDirVariable, win::WindowsDirVariable,
                                     win::SystemDirVariable, "KQ_PDF_DIR"})
            qunsetenv(variable);
        // Every job leaves no file in the temporary folder: only the print engine's
        // folder for its page folders, and Qt's runtime folder of the print program.
        QStringList restos;
        const QString temporal = m_raiz.filePath("tmp");
        for (QDirIterator it(temporal, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            if (const QString resto = it.next().mid(temporal.size()); !resto.startsWith("/runtime-"))
                restos << resto;
        EXPECT_TRUE(restos.isEmpty() || restos == QStringList{"/ZRA"}) << restos.join(",").toStdString();
        qputenv("TMPDIR", m_tmpAnterior);
    }

    // The staged program folder of the build copied whole (programs, databases, page
    // pictures), beside empty per-user folders.
    void Instalar()
    {
        const QDir origen(QStringLiteral(KQ_CARPETA_PROGRAMA));
        for (const char* fichero : {"RALVOR07.MDB", "RALVOW07.MDB", "RALVON07.MDB", "QBK", "TARMEX/KQM11007"}) {
            const QString destino = prog(QString::fromLatin1(fichero));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(destino).path()));
            ASSERT_TRUE(QFile::copy(origen.filePath(QString::fromLatin1(fichero)), destino)) << fichero;
        }
        QFile::setPermissions(prog("TARMEX/KQM11007"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(prog("QBK"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QDir().mkpath(prog("TARMEX/_WMF")));
        for (const QFileInfo& fondo : QDir(origen.filePath("TARMEX/_WMF")).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fondo.filePath(), prog("TARMEX/_WMF/" + fondo.fileName())));
        ASSERT_TRUE(QDir().mkpath(prog("_DA/_WMF")));
        ASSERT_TRUE(QFile::copy(origen.filePath("_DA/DA07.MDB"), prog("_DA/DA07.MDB")));
        QFile::setPermissions(prog("_DA/DA07.MDB"), QFile::ReadOwner | QFile::WriteOwner);
        for (const QFileInfo& fondo : QDir(origen.filePath("_DA/_WMF")).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fondo.filePath(), prog("_DA/_WMF/" + fondo.fileName())));
        for (const char* carpeta : {"datos", "windows", "system", "pdf", "tmp"})
            ASSERT_TRUE(QDir(m_raiz.path()).mkpath(QString::fromLatin1(carpeta)));
        qputenv(win::ProgramDirVariable, QFile::encodeName(prog()));
        qputenv(win::UserDataDirVariable, QFile::encodeName(datos()));
        qputenv(win::WindowsDirVariable, QFile::encodeName(m_raiz.filePath("windows")));
        qputenv(win::SystemDirVariable, QFile::encodeName(m_raiz.filePath("system")));
        // The print program, a process of its own, writes its PDFs there.
        qputenv("KQ_PDF_DIR", QFile::encodeName(m_raiz.filePath("pdf")));
        m_tmpAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_raiz.filePath("tmp")));
    }

    // First run: a local installation; no last year's program to look for.
    void PrimeraVez()
    {
        m_cajas->answer(rt::vbNo);
        GuionDialogos guion{[](QWidget* red) {
                                EXPECT_EQ(red->objectName(), "F_RED");
                                pulsar(red, "cmdContinuar");
                            },
                            [](QWidget* escudo) {
                                EXPECT_EQ(escudo->objectName(), "F_ESCUDO");
                                pulsar(escudo, "cmdAceptar");
                            }};
        RALVO_MAIN::Main();
        ASSERT_TRUE(QTest::qWaitFor([&] { return guion.terminado(); }, 60000));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* mdi = qobject_cast<Mdi*>(w); mdi && mdi->isVisible())
                m_mdi = mdi;
        ASSERT_TRUE(m_mdi) << m_cajas->prompts().join("|").toStdString();
        ASSERT_EQ(RALVO_MAIN::gstrCarpetaTrabajo, datos());
        ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
        m_cajas->clear();
    }

    // The declarant list's New button, the form filled in and accepted.
    void NuevoDeclarante(F_DECLARANTE_LISTA* p_Lista, const std::function<void(QWidget*)>& p_Rellenar)
    {
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARANTE>(m_mdi)); },
                     [p_Rellenar](QWidget* f) {
                         p_Rellenar(f);
                         pulsar(f, "Cmd", 0);
                     });
        p_Lista->cmd_Click(0);
        ASSERT_TRUE(form.hecho());
        ASSERT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    }

    // A declarant with a bank account, whose address comes in as an imported one does
    // (the form has no address boxes); a large company without bank data.
    void Declarantes()
    {
        m_mdi->MnuDec_Click(1);
        QPointer<F_DECLARANTE_LISTA> lista = ventana<F_DECLARANTE_LISTA>(m_mdi);
        ASSERT_TRUE(lista);
        ASSERT_NO_FATAL_FAILURE(NuevoDeclarante(lista, [](QWidget* f) {
            teclear(f, "txt", 0, " 12345678z");
            teclear(f, "txt", 1, "arana goikoetxea ane");
            teclear(f, "txt", 13, "1");
            teclear(f, "txt", 14, "4191");
            EXPECT_EQ(rotulo(f, "txt", 15), "Industrias del pan y de la bollería");
            teclear(f, "txt", 16, "2095");
            teclear(f, "txt", 17, "0611");
            teclear(f, "txt", 18, "06");
            teclear(f, "txt", 19, "1234567890");
        }));
        ASSERT_NO_FATAL_FAILURE(NuevoDeclarante(lista, [](QWidget* f) {
            teclear(f, "txt", 0, "B95000006");
            teclear(f, "txt", 1, "Lantegi Handia SA");
            control<QCheckBox>(f, "chk", 0)->click();
            teclear(f, "txt", 13, "1");
            teclear(f, "txt", 14, "4191");
        }));
        ASSERT_EQ(lista->grdDeclarantes()->lngNumRegistros(), 2);
        ejecutar("UPDATE PERSONAS SET SIGLAS = 'CL', CALLE = 'NAGUSIA', PORTAL = '12', CP = '20001', "
                 "MUNICIPIO = 'DONOSTIA', PRO_DES = 'GIPUZKOA', PRO_COD = 20 WHERE NIF = '12345678Z'");
    }

    // The Returns button of the declarant list on the declarant: its return list, headed
    // by the declarant's name.
    // The open declarant list with the declarant clicked.
    F_DECLARANTE_LISTA* ElegirDeclarante(const QString& p_strNif)
    {
        F_DECLARANTE_LISTA* lista = ventana<F_DECLARANTE_LISTA>(m_mdi);
        if (!lista)
            return nullptr;
        QTreeWidget* filas = lista->grdDeclarantes()->lsvLista();
        for (int i = 0; i < filas->topLevelItemCount(); ++i)
            if (filas->topLevelItem(i)->text(0) == p_strNif) {
                filas->setCurrentItem(filas->topLevelItem(i));
                QTest::mouseClick(filas->viewport(), Qt::LeftButton, {},
                                  filas->visualItemRect(filas->topLevelItem(i)).center());
            }
        return lista;
    }
    F_DECLARACION_LISTA* ListaDe(const QString& p_strNif, const std::optional<QString>& p_strNombre = {})
    {
        if (!ventana<F_DECLARANTE_LISTA>(m_mdi)) {
            if (auto* abierta = ventana<F_DECLARACION_LISTA>(m_mdi))
                abierta->cmd_Click(4);  // Exit: back to the declarant list
            else
                m_mdi->MnuDec_Click(1);
        }
        F_DECLARANTE_LISTA* lista = ElegirDeclarante(p_strNif);
        EXPECT_TRUE(lista);
        if (!lista)
            return nullptr;
        lista->cmd_Click(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        F_DECLARACION_LISTA* declaraciones = ventana<F_DECLARACION_LISTA>(m_mdi);
        EXPECT_TRUE(declaraciones);
        if (declaraciones) {
            EXPECT_EQ(rotulo(declaraciones, "lblDat", 0).trimmed(),
                      p_strNombre.value_or(p_strNif == NIF_A ? NOMBRE_A : NOMBRE_B));
        }
        return declaraciones;
    }

    // A new return of the period typed into its form, the totals read as each box is
    // left, then stored.
    void NuevaDeclaracion(F_DECLARACION_LISTA* p_Lista, const QString& p_strPeriodo,
                          const std::vector<std::pair<int, QString>>& p_Casillas, QStringList& p_Totales,
                          const std::function<void(QWidget*)>& p_Antes = {})
    {
        GuionDialogos guion{[p_strPeriodo](QWidget* d) {
            auto* periodos = control<QComboBox>(d, "CboPeriodo");
            periodos->setCurrentIndex(periodos->findText(p_strPeriodo));
            pulsar(d, "Cmd", 0);
        }};
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                     [&](QWidget* f) {
                         if (p_Antes)
                             p_Antes(f);
                         for (const auto& [intCaja, strValor] : p_Casillas) {
                             teclear(f, "txt", intCaja, strValor);
                             p_Totales << QStringList{rotulo(f, "Lbl", 24), rotulo(f, "Lbl", 25), rotulo(f, "Lbl", 26),
                                                      rotulo(f, "Lbl", 27)}
                                              .join(' ');
                         }
                         pulsar(f, "cmd", 0);
                         // A return the form refuses to store: the user gives up.
                         if (auto* frm = qobject_cast<F_DECLARACION110*>(f); frm && frm->booActivo) {
                             ADD_FAILURE() << "not stored: " << m_cajas->prompts().join("|").toStdString();
                             pulsar(f, "cmd", 1);
                         }
                     });
        p_Lista->cmd_Click(0);
        ASSERT_TRUE(guion.terminado());
        ASSERT_TRUE(form.hecho());
    }

    void Declaraciones()
    {
        F_DECLARACION_LISTA* lista = ListaDe(NIF_A);
        ASSERT_TRUE(lista);
        ASSERT_NO_FATAL_FAILURE(NuevaDeclaracion(
            lista, "Primer trimestre",
            {{1, "3"}, {12, "12345,67"}, {23, "1851,85"}, {2, "1"}, {13, "2000"}, {24, "300"}}, m_totales110));
        ASSERT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();

        lista = ListaDe(NIF_B);
        ASSERT_TRUE(lista);
        ASSERT_NO_FATAL_FAILURE(NuevaDeclaracion(lista, "Enero",
                                                 {{1, "12"}, {12, "30000"}, {23, "4500"}, {5, "2"}, {16, "1500,5"},
                                                  {27, "225,08"}},
                                                 m_totales111));
        ASSERT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
        // A quarterly return of a large company: the form asks first.
        m_cajas->answer(rt::vbYes);
        QStringList totales;
        ASSERT_NO_FATAL_FAILURE(
            NuevaDeclaracion(lista, "Primer trimestre", {{1, "10"}, {12, "90000"}, {23, "13500"}}, totales));
        ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    }

    // ------------------------------------------------------------ reading back

    QString prog(const QString& p_strNombre = {}) const
    {
        const QString carpeta = m_raiz.filePath(QStringLiteral("programa RALVO"));
        return p_strNombre.isEmpty() ? carpeta : carpeta + QLatin1Char('/') + p_strNombre;
    }
    QString datos(const QString& p_strNombre = {}) const
    {
        const QString carpeta = m_raiz.filePath(QStringLiteral("datos"));
        return p_strNombre.isEmpty() ? carpeta : carpeta + QLatin1Char('/') + p_strNombre;
    }
    // The rows of a list window's grid, the cells of its visible columns joined by "|".
    static QStringList filasRejilla(QWidget* p_Lista, const char* p_strRejilla)
    {
        auto* rejilla = control<forms::FlexGrid>(p_Lista, QString::fromLatin1(p_strRejilla));
        QStringList filas;
        for (int r = 1; rejilla && r < rejilla->rows(); ++r) {
            QStringList celdas;
            for (int c = 0; c < rejilla->cols(); ++c)
                if (rejilla->colWidth(c) > 0)
                    celdas << rejilla->textMatrix(r, c);
            filas << celdas.join('|');
        }
        return filas;
    }
    // Clicks the return of the period in the return list.
    static void elegirDeclaracion(QWidget* p_Lista, const QString& p_strPeriodo)
    {
        const QStringList filas = filasRejilla(p_Lista, "grdDeclaraciones");
        auto* rejilla = control<forms::FlexGrid>(p_Lista, "grdDeclaraciones");
        for (int i = 0; i < filas.size(); ++i)
            if (filas[i].section('|', 1, 1) == p_strPeriodo)
                rejilla->setCurrentCell(i, 0);
    }
    static QStringList filasArbol(QTreeWidget* p_Lista)
    {
        QStringList filas;
        for (int i = 0; i < p_Lista->topLevelItemCount(); ++i) {
            QStringList celdas;
            for (int c = 0; c < p_Lista->columnCount(); ++c)
                if (!p_Lista->isColumnHidden(c) && p_Lista->columnWidth(c) > 0)
                    celdas << p_Lista->topLevelItem(i)->text(c);
            filas << celdas.join('|');
        }
        return filas;
    }

    // The PDFs the print program wrote; with KQ_CAPTURAS set they are also copied into
    // that folder to be looked at.
    QStringList pdfs() const
    {
        QStringList rutas;
        const QDir carpeta(m_raiz.filePath("pdf"));
        const QString capturas = qEnvironmentVariable("KQ_CAPTURAS");
        for (const QString& f : carpeta.entryList({"*.pdf"}, QDir::Files, QDir::Name)) {
            rutas << carpeta.filePath(f);
            if (!capturas.isEmpty())
                QFile::copy(rutas.last(), QDir(capturas).filePath("camino-" + f));
        }
        return rutas;
    }
    // The text of the only PDF printed, as pdftotext lays it out: its pages.
    QStringList paginasImpresas() const
    {
        const QStringList ficheros = pdfs();
        if (ficheros.size() != 1)
            return {QStringLiteral("<%1 PDF>").arg(ficheros.size())};
        QProcess texto;
        texto.start("pdftotext", {"-layout", "-enc", "UTF-8", ficheros[0], "-"});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    }

    // The user database through a connection of its own.
    void ejecutar(const char* p_strSql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(datos("RALVOW07.MDB")).constData(), &db), SQLITE_OK);
        dao::registerSpanishCollation(db);
        EXPECT_EQ(sqlite3_exec(db, p_strSql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The rows of a query on the user database, fields joined by "|".
    QStringList consulta(const QString& p_strSql)
    {
        QStringList filas;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(datos("RALVOW07.MDB")).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK)
            return {"<no abre>"};
        dao::registerSpanishCollation(db);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, p_strSql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList campos;
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    campos << (texto ? QString::fromUtf8(texto) : QString());
                }
                filas << campos.join('|');
            }
        else
            filas << QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return filas;
    }
    QStringList sellos()
    {
        return consulta(
            "SELECT NIF || ' ' || PERIODO || ' ' || IFNULL(DESTINO, '-') FROM DECLARACION110 ORDER BY CONTADOR");
    }
    QStringList todo()
    {
        QStringList filas;
        for (const char* tabla : {"PERSONAS", "DECLARANTES", "DECLARACION110"})
            filas << consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QString::fromLatin1(tabla)));
        return filas;
    }
    QByteArray copia(const char* p_strNombre)
    {
        QFile f(prog(QString::fromLatin1(p_strNombre)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ninguno>");
    }

    // The selection screen of the print and Internet command, the action run on it
    // while it is up, then its Exit button.
    void Seleccion(const std::function<void(QWidget*)>& p_Accion)
    {
        AlAbrir pantalla([] { return ventanaLlamada("F_SELECCION"); },
                         [p_Accion](QWidget* w) {
                             p_Accion(w);
                             control<QPushButton>(w, "cmd", 4)->click();
                         });
        m_mdi->MnuImpresion_Click();
        EXPECT_TRUE(pantalla.hecho());
        EXPECT_TRUE(m_mdi->isEnabled());
    }
    static void seleccionar(QWidget* p_Pantalla, const std::function<bool(QTreeWidgetItem*)>& p_Cual)
    {
        auto* lista = control<QTreeWidget>(p_Pantalla, "lstPresentacion");
        lista->clearSelection();
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            lista->topLevelItem(i)->setSelected(p_Cual(lista->topLevelItem(i)));
    }

    QTemporaryDir m_raiz;
    QByteArray m_tmpAnterior;
    rt::ScopedMsgBoxRecorder m_cajas;
    QPointer<Mdi> m_mdi;
    Archivo m_archivo;
    QStringList m_totales110, m_totales111;
};

// ---------------------------------------------------------------- the stages

TEST_F(Camino, PrimeraVezDosDeclarantesYSusDeclaraciones)
{
    EXPECT_TRUE(QFileInfo(datos("RALVOW07.MDB")).isFile());
    EXPECT_FALSE(QFileInfo(prog("RALVOW07.MDB")).lastModified() > QFileInfo(datos("RALVOW07.MDB")).lastModified());
    EXPECT_EQ(consulta("SELECT P.NIF, NOMBRE, ACT_CLA, ACT_EPI, IFNULL(ENTIDAD, ''), IFNULL(SUCURSAL, ''), "
                       "IFNULL(DC, ''), IFNULL(CUENTA, ''), GRAN_EMPRESA, IFNULL(CALLE, '') FROM PERSONAS P "
                       "JOIN DECLARANTES D ON D.NIF = P.NIF ORDER BY P.NIF"),
              QStringList({"12345678Z|ARANA GOIKOETXEA ANE|1|4191|2095|0611|06|1234567890|N|NAGUSIA",
                           "B95000006|LANTEGI HANDIA SA|1|4191|||||S|"}));
    // The totals follow each box as it is left.
    EXPECT_EQ(m_totales110, QStringList({"3 0,00 0,00 0,00", "3 12345,67 0,00 0,00", "3 12345,67 1851,85 1851,85",
                                         "4 12345,67 1851,85 1851,85", "4 14345,67 1851,85 1851,85",
                                         "4 14345,67 2151,85 2151,85"}));
    EXPECT_EQ(m_totales111.last(), "14 31500,50 4725,08 4725,08");
    EXPECT_EQ(consulta("SELECT CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA34, PARTIDA35, PARTIDA36, PARTIDA39 "
                       "FROM DECLARACION110 ORDER BY CONTADOR"),
              QStringList({"1|12345678Z|2008|1T|110|4|14345.67|2151.85|2151.85",
                           "2|B95000006|2008|1M|111|14|31500.5|4725.08|4725.08",
                           "3|B95000006|2008|1T|110|10|90000|13500|13500"}));
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T -", "B95000006 1M -", "B95000006 1T -"}));
    // Back in the declarant list, each with its number of returns.
    ventana<F_DECLARACION_LISTA>(m_mdi)->cmd_Click(4);
    auto* declarantes = ventana<F_DECLARANTE_LISTA>(m_mdi);
    ASSERT_TRUE(declarantes);
    QStringList cuentas;
    for (const QString& fila : filasArbol(declarantes->grdDeclarantes()->lsvLista()))
        cuentas << fila.section('|', 0, 1) + "|" + fila.section('|', -1);
    EXPECT_EQ(cuentas, QStringList({"12345678Z|ARANA GOIKOETXEA ANE|1", "B95000006|LANTEGI HANDIA SA|2"}));
    // The heading's description comes with the heading.
    EXPECT_EQ(consulta("SELECT IFNULL(ACT_PRAL, '') FROM DECLARANTES ORDER BY NIF"),
              QStringList(2, QString::fromUtf8("Industrias del pan y de la bollería")));
}

// The first return printed from its form on "PDF": the real print program runs as a
// process, the PDF holds the return as the Spanish form shows it, its barcode gives back
// the return's values, and the return is stamped "P".
TEST_F(Camino, LaPrimeraSeImprimeDesdeSuFormularioEnPdf)
{
    // The stamp's date is read from a clock the test holds, so midnight changes nothing.
    const rt::ScopedClock reloj(QDateTime(QDate(2009, 1, 20), QTime(10, 30, 15)));
    F_DECLARACION_LISTA* lista = ListaDe(NIF_A);
    ASSERT_TRUE(lista);
    {
        GuionDialogos guion{aceptarImpresionEnPdf};
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                     [&](QWidget* f) {
                         EXPECT_EQ(rotulo(f, "txt", 12), "12345,67");
                         pulsar(f, "cmd", 2);
                         pulsar(f, "cmd", 1);
                     });
        lista->cmd_Click(1);
        ASSERT_TRUE(form.hecho());
        EXPECT_TRUE(guion.terminado());
    }
    // The list shows the return as printed today.
    EXPECT_EQ(filasRejilla(lista, "grdDeclaraciones"),
              QStringList{"1|1T|Primer trimestre|110|2.151,85|" + rt::currentDateTime().date().toString("dd/MM/yyyy")});
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T P", "B95000006 1M -", "B95000006 1T -"}));
    EXPECT_EQ(consulta("SELECT FECHA FROM DECLARACION110 WHERE CONTADOR = 1"),
              QStringList{rt::currentDateTime().date().toString("dd/MM/yyyy")});
    const QStringList hora = consulta("SELECT HORA FROM DECLARACION110 WHERE CONTADOR = 1");
    EXPECT_TRUE(hora.size() == 1 && QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(hora[0]).hasMatch())
        << hora.join(",").toStdString();
    EXPECT_TRUE(copia("ZRAERR.TXT").contains("209")) << copia("ZRAERR.TXT").constData();

    const QStringList ficheros = pdfs();
    ASSERT_EQ(ficheros.size(), 1) << copia("ZRAERR.TXT").constData();
    // The main window tells where the print program's PDF went.
    EXPECT_EQ(m_mdi->strAvisoImpresion(), "Documento PDF guardado: " + ficheros[0]);
    const QStringList paginas = paginasImpresas();
    ASSERT_EQ(paginas.size(), 2) << paginas.join("\f").toStdString();
    for (const QString& pagina : paginas)
        for (const char* esperado : {"12345678Z", "ARANA GOIKOETXEA ANE", "12.345,67", "1.851,85", "2.000,00", "300,00",
                                     "14.345,67", "2.151,85", "NAGUSIA", "DONOSTIA"})
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();

    const QString png = m_raiz.filePath("pagina");
    QProcess dibujo;
    dibujo.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "300", "-gray", "-png", "-singlefile", ficheros[0], png});
    ASSERT_TRUE(dibujo.waitForFinished(120000));
    const QByteArray simbolo = zxing::decodePdf417(png + ".png");
    ASSERT_FALSE(simbolo.isEmpty());
    QByteArray claro;
    ASSERT_EQ(storm::explode(simbolo, claro), 0u);
    const QByteArray registro = claro.mid(100);
    // Model, period, exercise; the declarant; the result in cents and no direct debit on
    // paper; then each box with its signed value (amounts in cents).
    EXPECT_TRUE(registro.startsWith("PDF1101102008")) << registro.constData();
    for (const char* esperado :
         {"12345678ZARANA GOIKOETXEA ANE    ", "+00000002151850", "01+000000000000302+0000000000001",
          "12+000000123456713+0000000200000", "23+000000018518524+0000000030000", "34+000000000000435+0000001434567",
          "36+000000021518539+0000000215185"})
        EXPECT_TRUE(registro.contains(esperado)) << esperado << "\n" << registro.constData();

    // The next job's options start from those of this one; cancelled, it stamps nothing.
    {
        QStringList opciones;
        GuionDialogos guion{[&](QWidget* d) {
            opciones << DisenoTwips::buscar<QLineEdit>(d, "txt", 0)->text()
                     << DisenoTwips::buscar<QComboBox>(d, "cboImpresoras")->currentText()
                     << DisenoTwips::buscar<QLineEdit>(d, "txt", 1)->text()
                     << DisenoTwips::buscar<QLineEdit>(d, "txt", 2)->text();
            DisenoTwips::buscar<QPushButton>(d, "Cmd", 1)->click();
        }};
        Seleccion([&](QWidget* w) {
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(0) == NIF_A; });
            control<QPushButton>(w, "cmd", 1)->click();
        });
        EXPECT_TRUE(guion.terminado());
        EXPECT_EQ(opciones, QStringList({"DONOSTIA", "PDF", "1", "1"}));
    }
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T P", "B95000006 1M -", "B95000006 1T -"}));
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(m_mdi->strAvisoImpresion(), "Documento PDF guardado: " + ficheros[0]) << "kept until the next job";
}

// "Imprimir Lista" of the declarant list on "PDF": the list's PDF, and the main window
// tells where it went.
TEST_F(Camino, LaListaDeDeclarantesImpresaEnPdfDiceDondeQuedo)
{
    ventana<F_DECLARACION_LISTA>(m_mdi)->cmd_Click(4);  // Exit: the declarant list again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* declarantes = ventana<F_DECLARANTE_LISTA>(m_mdi);
    ASSERT_TRUE(declarantes);
    printer::setCurrentPrinter(printer::openPrinter(QStringLiteral("PDF")));
    m_cajas->answer(rt::vbYes);  // print the list?
    control<QToolButton>(declarantes->grdDeclarantes(), "cmdImprimirLista")->click();
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    const QStringList ficheros = pdfs();
    ASSERT_EQ(ficheros.size(), 1);
    EXPECT_EQ(m_mdi->strAvisoImpresion(), "Documento PDF guardado: " + ficheros[0]);
    EXPECT_TRUE(paginasImpresas().join("").contains(NOMBRE_B)) << paginasImpresas().join("").toStdString();
}

// The windows closed and the program left from its menu; started again, it asks for
// nothing but the welcome screen and finds what was stored.
TEST_F(Camino, ElSegundoArranqueEncuentraLoGuardado)
{
    ventana<F_DECLARACION_LISTA>(m_mdi)->cmd_Click(4);  // Exit: the declarant list again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ventana<F_DECLARANTE_LISTA>(m_mdi)->cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<Mdi> anterior = m_mdi;
    m_mdi->MnuDec_Click(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!anterior || !anterior->isVisible());
    RALVO_MAIN::FinalizarGestorRed();  // as the program ends
    EXPECT_TRUE(QDir(datos("_Usuarios")).entryList(QDir::Files).isEmpty());

    GuionDialogos guion{[](QWidget* escudo) {
        EXPECT_EQ(escudo->objectName(), "F_ESCUDO");
        pulsar(escudo, "cmdAceptar");
    }};
    RALVO_MAIN::Main();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guion.terminado(); }, 60000));
    m_mdi = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mdi = qobject_cast<Mdi*>(w); mdi && mdi->isVisible())
            m_mdi = mdi;
    ASSERT_TRUE(m_mdi);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(QDir(datos("_Usuarios")).entryList(QDir::Files), QStringList{"Usuario_0001.TXT"});
    F_DECLARACION_LISTA* lista = ListaDe(NIF_B);
    ASSERT_TRUE(lista);
    EXPECT_EQ(filasRejilla(lista, "grdDeclaraciones"),
              QStringList({"2|1M|Enero|111|4.725,08|", "3|1T|Primer trimestre|110|13.500,00|"}));
}

// The monthly return printed from the selection screen comes out on the form 111, with
// one copy for the administration and one for the declarant.
TEST_F(Camino, LaMensualSeImprimeDesdeLaSeleccionEnElModelo111)
{
    {
        GuionDialogos guion{aceptarImpresionEnPdf};
        Seleccion([&](QWidget* w) {
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(4) == "111"; });
            control<QPushButton>(w, "cmd", 1)->click();
        });
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T -", "B95000006 1M P", "B95000006 1T -"}));
    ASSERT_EQ(pdfs().size(), 1) << copia("ZRAERR.TXT").constData();
    const QStringList paginas = paginasImpresas();
    ASSERT_EQ(paginas.size(), 2) << paginas.join("\f").toStdString();
    for (const QString& pagina : paginas)
        for (const char* esperado : {"B95000006", "LANTEGI HANDIA SA", "Enero", "30.000,00", "4.500,00", "1.500,50",
                                     "225,08", "31.500,50", "4.725,08"})
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
}

// In Basque, chosen from the menu: the selection screen and the printed return speak
// Basque, the period's name whole.
TEST_F(Camino, EnEuskeraLaSeleccionYElImpresoHablanEuskera)
{
    m_mdi->mnuIdEus_Click();
    QString strTitulo;
    {
        GuionDialogos guion{aceptarImpresionEnPdf};
        Seleccion([&](QWidget* w) {
            strTitulo = w->windowTitle();
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(0) == NIF_A; });
            control<QPushButton>(w, "cmd", 1)->click();
        });
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_EQ(strTitulo, "Inprimaketa eta Internet bidezko aurkezpena");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T P", "B95000006 1M -", "B95000006 1T -"}));
    ASSERT_EQ(pdfs().size(), 1) << copia("ZRAERR.TXT").constData();
    const QStringList paginas = paginasImpresas();
    ASSERT_EQ(paginas.size(), 2) << paginas.join("\f").toStdString();
    EXPECT_TRUE(paginas[0].contains("Administrazioarentzako alea")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("Interesdunarentzako alea")) << paginas[1].toStdString();
    for (const QString& pagina : paginas)
        for (const char* esperado : {"Lehen hiruhilekoa", "15 APIRILA 2008",
                                     "BANKU-HELBIDERATZEA: 2095-0611-06-1234567890",
                                     "12345678Z", "14.345,67", "2.151,85"})
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
}

// Both returns of the first quarter filed for Internet from the selection screen, in one
// filing file; the monthly return left out keeps no stamp.
TEST_F(Camino, DosDeclaracionesSePresentanPorInternetDesdeLaSeleccion)
{
    QStringList filas, recargadas;
    {
        GuionDialogos guion{aceptarInternetEnPdf};
        // The on-line filing service is offered at the end: "No".
        AlAbrir zerbinet([] { return ventanaLlamada("F_ZERBINET"); },
                         [](QWidget* w) { DisenoTwips::buscar<QPushButton>(w, "cmd", 1)->click(); });
        Seleccion([&](QWidget* w) {
            auto* lista = control<QTreeWidget>(w, "lstPresentacion");
            const auto leer = [lista](QStringList& p_Filas) {
                for (int i = 0; i < lista->topLevelItemCount(); ++i)
                    p_Filas << lista->topLevelItem(i)->text(0) + " " + lista->topLevelItem(i)->text(4);
            };
            leer(filas);
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(4) == "110"; });
            control<QPushButton>(w, "cmd", 2)->click();
            // The list reloaded after the job: each return with its own model.
            leer(recargadas);
        });
        EXPECT_TRUE(guion.terminado());
        EXPECT_TRUE(zerbinet.hecho());
    }
    // The payment methods of the selection, told once: the declarant with an account pays
    // by direct debit, the other one by payment letter.
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_cajas->prompts()[0].split(QRegularExpression("[\r\n]+")),
              QStringList({QString::fromUtf8("Declaraciones con domiciliación bancaria: 1"),
                           "Declaraciones con carta de pago: 1"}));
    EXPECT_EQ(filas, QStringList({"12345678Z 110", "B95000006 111", "B95000006 110"}));
    EXPECT_EQ(recargadas, filas);
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T I", "B95000006 1M -", "B95000006 1T I"}))
        << m_cajas->prompts().join("|").toStdString();

    const QStringList enviados = QDir(prog("Zerbinet")).entryList({"*.110"}, QDir::Files);
    ASSERT_EQ(enviados.size(), 1) << copia("ZRAERR.TXT").constData();
    EXPECT_EQ(enviados[0], "2008T01cE000001.110");
    const auto fichero = LeerFicheroInternet(prog("Zerbinet/" + enviados[0]), m_raiz.filePath("fuera"));
    ASSERT_TRUE(fichero.leido);
    EXPECT_EQ(fichero.nifs, QStringList({NIF_A, NIF_B}));
    EXPECT_TRUE(fichero.hashCorrecto);
    QXmlStreamReader xml(rt::fromCp1252(fichero.xml));
    int elementos = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elementos;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(elementos, 10);
    for (const char* esperado : {"<NIF>12345678Z</NIF>", "<CUENTA>2095-0611-06-1234567890</CUENTA>",
                                 "<CMP ID='C12' IMP='S' PRC='S'>12.345,67</CMP>",
                                 "<CMP ID='C39' IMP='S' PRC='S'>2.151,85</CMP>",
                                 "<NIF>B95000006</NIF>", "<CMP ID='C35' IMP='S' PRC='S'>90.000,00</CMP>",
                                 "<CMP ID='C39' IMP='S' PRC='S'>13.500,00</CMP>"})
        EXPECT_TRUE(fichero.xml.contains(esperado)) << esperado << "\n" << fichero.xml.constData();
    // The Internet sheet is printed on "PDF" and names the file.
    ASSERT_EQ(pdfs().size(), 1);
    // Then the listing of the returns in the file, its name apart from their number.
    const QString hoja = paginasImpresas().join(u'');
    EXPECT_TRUE(hoja.contains(QRegularExpression(QRegularExpression::escape(enviados[0]) + "\\s+2\\s")))
        << hoja.toStdString();
    EXPECT_TRUE(
        hoja.contains(QRegularExpression("1 12345678Z ARANA GOIKOETXEA ANE +2095-0611-06-1234567890 +2.151,85")))
        << hoja.toStdString();
    EXPECT_TRUE(hoja.contains(QRegularExpression("2 B95000006 LANTEGI HANDIA SA +Carta de pago +13.500,00")))
        << hoja.toStdString();
}

// The monthly return filed alone from its form: the filing file is named after the
// period and the declarant's NIF, and holds that return.
TEST_F(Camino, LaMensualSePresentaSolaDesdeSuFormulario)
{
    F_DECLARACION_LISTA* lista = ListaDe(NIF_B);
    ASSERT_TRUE(lista);
    QStringList dialogos;
    {
        // The options, then the warning on the payment method, accepted as it is.
        const auto paso = [&](QWidget* d) {
            dialogos << d->objectName();
            if (d->objectName() == "F_AVISOFORMAPAGO")
                DisenoTwips::buscar<QPushButton>(d, "cmd", 0)->click();
            else
                aceptarInternetEnPdf(d);
        };
        GuionDialogos guion{paso, paso};
        AlAbrir zerbinet([] { return ventanaLlamada("F_ZERBINET"); },
                         [](QWidget* w) { DisenoTwips::buscar<QPushButton>(w, "cmd", 1)->click(); });
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                     [&](QWidget* f) {
                         EXPECT_EQ(rotulo(f, "Lbl", 4), "Enero");
                         pulsar(f, "cmd", 3);
                         pulsar(f, "cmd", 1);
                     });
        elegirDeclaracion(lista, "1M");
        lista->cmd_Click(1);
        ASSERT_TRUE(form.hecho());
        EXPECT_TRUE(guion.terminado());
        EXPECT_TRUE(zerbinet.hecho());
    }
    EXPECT_EQ(dialogos, QStringList({"F_IMPRESORA", "F_AVISOFORMAPAGO"}));
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T -", "B95000006 1M I", "B95000006 1T -"}))
        << m_cajas->prompts().join("|").toStdString();
    const QStringList enviados = QDir(prog("Zerbinet")).entryList(QDir::Files);
    ASSERT_EQ(enviados, QStringList{"2008M01iB9500000.111"}) << copia("ZRAERR.TXT").constData();
    const auto fichero = LeerFicheroInternet(prog("Zerbinet/" + enviados[0]), m_raiz.filePath("fuera"));
    ASSERT_TRUE(fichero.leido);
    EXPECT_EQ(fichero.nifs, QStringList{NIF_B});
    EXPECT_TRUE(fichero.hashCorrecto);
    EXPECT_TRUE(fichero.xml.contains("<CMP ID='C36' IMP='S' PRC='S'>4.725,08</CMP>")) << fichero.xml.constData();
}

// A declarant stored by another way with a NIF that fails its check: the job stops at the
// error tree, which names the declarant's errors, before any print program runs; the
// valid return selected with it is not stamped either. Then a declarant whose name was
// lost, printed from its return's form: the same.
TEST_F(Camino, UnDeclaranteNoValidoSeQuedaEnElArbolDeErrores)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678A', 'NIF MAL ESCRITO SL');"
             "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) VALUES ('12345678A', '1', '4191', 'N');"
             "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, MODELO, PARTIDA01, PARTIDA12, PARTIDA23, "
             "PARTIDA34, PARTIDA35, PARTIDA36, PARTIDA39, IDIOMA) "
             "VALUES (4, '12345678A', 2008, '1T', '110', 1, 100, 15, 1, 100, 15, 15, 'C')");
    QStringList errores;
    {
        GuionDialogos guion{aceptarImpresionEnPdf, [&](QWidget* arbol) {
                                EXPECT_EQ(arbol->objectName(), "F_ARBOL_ERRORES");
                                for (auto* t : arbol->findChildren<QTreeWidget*>())
                                    for (QTreeWidgetItemIterator it(t); *it; ++it)
                                        errores << (*it)->text(0);
                                arbol->close();
                            }};
        Seleccion([&](QWidget* w) {
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(4) == "110" && fila->text(0) != NIF_B; });
            control<QPushButton>(w, "cmd", 1)->click();
        });
        EXPECT_TRUE(guion.terminado());
    }
    // One group, the declarant's, with the error of its NIF.
    EXPECT_EQ(errores, QStringList({"12345678A NIF MAL ESCRITO SL", "NIF del declarante: NIF incorrecto '12345678A'"}));
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM DECLARACION110 WHERE DESTINO IS NOT NULL OR FECHA IS NOT NULL"),
              QStringList{"0"});
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(copia("ZRAERR.TXT"), QByteArray()) << "the print program ran";
    EXPECT_EQ(copia("ZRAPAR.TXT"), QByteArray());

    // A declarant made invalid, its return printed from the form: the same.
    ejecutar("UPDATE PERSONAS SET NOMBRE = NULL WHERE NIF = '12345678Z'");
    F_DECLARACION_LISTA* lista = ListaDe(NIF_A, QString());
    ASSERT_TRUE(lista);
    errores.clear();
    {
        GuionDialogos guion{aceptarImpresionEnPdf, [&](QWidget* arbol) {
                                EXPECT_EQ(arbol->objectName(), "F_ARBOL_ERRORES");
                                for (auto* t : arbol->findChildren<QTreeWidget*>())
                                    for (QTreeWidgetItemIterator it(t); *it; ++it)
                                        errores << (*it)->text(0);
                                arbol->close();
                            }};
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                     [](QWidget* f) {
                         pulsar(f, "cmd", 2);
                         pulsar(f, "cmd", 1);
                     });
        lista->cmd_Click(1);
        ASSERT_TRUE(form.hecho());
        EXPECT_TRUE(guion.terminado());
    }
    const QString nombre = QString::fromUtf8("Apellidos y nombre o razón social: ");
    EXPECT_EQ(errores, QStringList({"12345678Z ", nombre + "Falta un dato obligatorio",
                                    nombre + QString::fromUtf8("El nombre no tiene el número mínimo de palabras")}));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM DECLARACION110 WHERE DESTINO IS NOT NULL OR FECHA IS NOT NULL"),
              QStringList{"0"});
    EXPECT_TRUE(pdfs().isEmpty());
}

// A complementary return of the second quarter, entered and then printed from its form:
// the form says so and names the quarter whole.
TEST_F(Camino, UnaComplementariaDelSegundoTrimestre)
{
    F_DECLARACION_LISTA* lista = ListaDe(NIF_A);
    ASSERT_TRUE(lista);
    QStringList totales;
    ASSERT_NO_FATAL_FAILURE(NuevaDeclaracion(lista, "Segundo trimestre", {{1, "1"}, {12, "1000"}, {23, "150"}}, totales,
                                             [](QWidget* f) { control<QCheckBox>(f, "chk", 0)->click(); }));
    EXPECT_EQ(consulta("SELECT PERIODO, MODELO, COMPLEMENTARIA, PARTIDA39 FROM DECLARACION110 WHERE CONTADOR = 4"),
              QStringList{"2T|110|S|150"});
    elegirDeclaracion(lista, "2T");
    {
        GuionDialogos guion{aceptarImpresionEnPdf};
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                     [](QWidget* f) {
                         EXPECT_TRUE(control<QCheckBox>(f, "chk", 0)->isChecked());
                         pulsar(f, "cmd", 2);
                         pulsar(f, "cmd", 1);
                     });
        lista->cmd_Click(1);
        ASSERT_TRUE(form.hecho());
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(consulta("SELECT DESTINO FROM DECLARACION110 WHERE CONTADOR = 4"), QStringList{"P"});
    ASSERT_EQ(pdfs().size(), 1) << copia("ZRAERR.TXT").constData();
    const QStringList paginas = paginasImpresas();
    ASSERT_EQ(paginas.size(), 2) << paginas.join("\f").toStdString();
    for (const QString& pagina : paginas)
        for (const char* esperado : {"Segundo trimestre", "Declaración complementaria", "1.000,00", "150,00"})
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
}

// A backup from the menu, a return changed through its form, the backup restored: the
// change is gone and every declarant and return is as it was.
TEST_F(Camino, UnaCopiaRecuperadaDeshaceElCambio)
{
    m_archivo.strRuta = m_raiz.filePath("copia de seguridad.ZRA");
    const QStringList antes = todo();
    m_mdi->mnuHacerCS_Click();
    ASSERT_TRUE(QFileInfo(m_archivo.strRuta).isFile()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Copia de seguridad realizada en " + m_archivo.strRuta});

    F_DECLARACION_LISTA* lista = ListaDe(NIF_A);
    ASSERT_TRUE(lista);
    const QStringList filas = filasRejilla(lista, "grdDeclaraciones");
    AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                 [](QWidget* f) {
                     teclear(f, "txt", 12, "99999");
                     pulsar(f, "cmd", 0);
                 });
    lista->cmd_Click(1);
    ASSERT_TRUE(form.hecho());
    EXPECT_EQ(consulta("SELECT PARTIDA12 FROM DECLARACION110 WHERE CONTADOR = 1"), QStringList{"99999"});
    QStringList totales;
    ASSERT_NO_FATAL_FAILURE(NuevaDeclaracion(lista, "Segundo trimestre", {{1, "1"}, {12, "100"}, {23, "15"}}, totales));
    ASSERT_EQ(filasRejilla(lista, "grdDeclaraciones").size(), 2);
    ASSERT_NE(todo(), antes);

    m_cajas->clear();
    m_mdi->mnuRecuperarCS_Click();
    EXPECT_EQ(m_cajas->prompts(), QStringList{"La copia de seguridad se ha recuperado correctamente."});
    EXPECT_EQ(todo(), antes);
    EXPECT_TRUE(m_mdi->isEnabled());
    // The open return list shows the restored returns at once.
    ASSERT_EQ(ventana<F_DECLARACION_LISTA>(m_mdi), lista);
    EXPECT_EQ(filasRejilla(lista, "grdDeclaraciones"), filas);
    lista = ListaDe(NIF_A);
    ASSERT_TRUE(lista);
    AlAbrir otra([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                 [](QWidget* f) {
                     EXPECT_EQ(rotulo(f, "txt", 12), "12345,67");
                     pulsar(f, "cmd", 1);
                 });
    lista->cmd_Click(1);
    EXPECT_TRUE(otra.hecho());
}

// An appeal written as a user writes it, from Otras Opciones > Recurso de Reposición: the
// appellant, the appealed act and allegations longer than their box, printed on "PDF";
// then opened again from the list of stored appeals with its allegations.
TEST_F(Camino, UnRecursoDeReposicionSeEscribeSeImprimeYSeReabre)
{
    const QString capturas = qEnvironmentVariable("KQ_CAPTURAS");
    const auto capturar = [&](QWidget* w, const QString& nombre) {
        if (!capturas.isEmpty())
            w->grab().save(QDir(capturas).filePath("camino-" + nombre + ".png"));
    };
    QAction* recurso = qobject_cast<QAction*>(forms::findControl(m_mdi, "mnuRecurso", 0).object());
    ASSERT_TRUE(recurso);
    ASSERT_TRUE(recurso->isEnabled());
    QStringList parrafos;
    for (int i = 1; i <= 32; ++i)
        parrafos << QStringLiteral("Alegacion %1: la liquidacion no tuvo en cuenta la retencion").arg(i);
    parrafos << QStringLiteral("Fin de las alegaciones");
    const QString alegaciones = parrafos.join(u'\n');
    QStringList habilitados;
    {
        GuionDialogos guion{
            [&](QWidget* w) {
                EXPECT_EQ(w->objectName(), "F_RECURSO");
                EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Recurso de Reposición"));
                capturar(w, "F_RECURSO");
                for (int i : {0, 1, 2, 5, 6})
                    pulsar(w, "cmd", i);
            },
            [&](QWidget* p) {
                capturar(p, "F_RECU_PERSONAS");
                teclear(p, "txt", 4, "12345678Z");
                teclear(p, "txt", 5, "ARANA GOIKOETXEA ANE");
                teclear(p, "txt", 6, "KALE NAGUSIA 1");
                teclear(p, "txt", 9, "20001");
                teclear(p, "txt", 10, "DONOSTIA");
                teclear(p, "txt", 11, "GIPUZKOA");
                pulsar(p, "cmd", 0);
            },
            [&](QWidget* d) {
                capturar(d, "F_IDENTIFICACION");
                control<QCheckBox>(d, "chk", 0)->click();
                teclear(d, "txt", 1, "L-2008-0042");
                auto* conceptos = control<QComboBox>(d, "cbo", 0);
                conceptos->setCurrentIndex(0);
                auto* anyos = control<QComboBox>(d, "cbo", 1);
                anyos->setCurrentIndex(anyos->findText("2008"));
                control<QComboBox>(d, "cbo", 2)->setCurrentIndex(1);
                pulsar(d, "cmd", 0);
            },
            [&](QWidget* e) {
                capturar(e, "F_ALEG_DOCU");
                auto* memo = DisenoTwips::buscar<QPlainTextEdit>(e, "txtMemo", 0);
                memo->setFocus();
                for (int i = 0; i < parrafos.size(); ++i) {
                    if (i > 0)
                        QTest::keyClick(memo, Qt::Key_Return);
                    QTest::keyClicks(memo, parrafos[i]);
                }
                DisenoTwips::buscar<QPushButton>(e, "cmd", 0)->click();
            },
            [&](QWidget* o) {
                capturar(o, "F_IMPRESORA_DA");
                aceptarImpresionEnPdf(o);
            }};
        recurso->trigger();
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    const QStringList paginas = paginasImpresas();
    ASSERT_EQ(paginas.size(), 2) << paginas.join("\f").toStdString();
    for (const char* esperado : {"12345678Z", "ARANA GOIKOETXEA ANE", "DONOSTIA 15/04/2008", "ALEGACION 1:"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(esperado))) << esperado << "\n" << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("FIN DE LAS ALEGACIONES")) << paginas[1].toStdString();
    EXPECT_FALSE(paginas[0].contains("FIN DE LAS ALEGACIONES"));

    // Opened again: the list of stored appeals, the first chosen, its allegations shown.
    QString leidas;
    {
        GuionDialogos guion{
            [&](QWidget* w) {
                pulsar(w, "cmd", 7);
                for (int i = 0; i <= 7; ++i)
                    if (control<QPushButton>(w, "cmd", i)->isEnabled())
                        habilitados << QString::number(i);
                pulsar(w, "cmd", 2);
                pulsar(w, "cmd", 6);
            },
            [&](QWidget* l) {
                EXPECT_EQ(l->objectName(), "F_LISTA");
                capturar(l, "F_LISTA");
                auto* rejilla = control<forms::FlexGrid>(l, "grdLista");
                EXPECT_EQ(rejilla->textMatrix(1, 0), "12345678Z");
                EXPECT_EQ(rejilla->textMatrix(1, 1).trimmed(), "ARANA GOIKOETXEA ANE");
                pulsar(l, "cmd", 2);
            },
            [&](QWidget* e) {
                leidas = DisenoTwips::buscar<QPlainTextEdit>(e, "txtMemo", 0)->toPlainText();
                DisenoTwips::buscar<QPushButton>(e, "cmd", 1)->click();
            }};
        recurso->trigger();
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_EQ(habilitados, QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(leidas, alegaciones);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// From the declarant list's Otras Opciones the appeal takes the chosen declarant as its
// appellant, and lists only that declarant's stored appeals.
TEST_F(Camino, DesdeLaListaDeDeclarantesElRecursoEsDelDeclaranteElegido)
{
    ASSERT_TRUE(ListaDe(NIF_B));
    ventana<F_DECLARACION_LISTA>(m_mdi)->cmd_Click(4);  // Exit: back to the declarant list
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    F_DECLARANTE_LISTA* lista = ElegirDeclarante(NIF_A);
    ASSERT_TRUE(lista);
    auto* recurso = qobject_cast<QAction*>(forms::findControl(lista, "mnuDAdjuntos", 3).object());
    ASSERT_TRUE(recurso && recurso->isEnabled());
    QStringList persona;
    int filasGuardadas = -1;
    GuionDialogos guion{[&](QWidget* w) {
                            EXPECT_EQ(w->objectName(), "F_RECURSO");
                            pulsar(w, "cmd", 0);
                            pulsar(w, "cmd", 7);
                            pulsar(w, "cmd", 6);
                        },
                        [&](QWidget* p) {
                            persona << rotulo(p, "txt", 4) << rotulo(p, "txt", 5);
                            pulsar(p, "cmd", 1);
                        },
                        [&](QWidget* l) {
                            filasGuardadas = control<forms::FlexGrid>(l, "grdLista")->rows();
                            EXPECT_FALSE(control<QPushButton>(l, "cmd", 2)->isEnabled());
                            pulsar(l, "cmd", 3);
                        }};
    recurso->trigger();
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(persona, QStringList({NIF_A, NOMBRE_A}));
    EXPECT_EQ(filasGuardadas, 2);  // the header and the empty row
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// A return list open across a restore shows its declarant as restored; one whose declarant
// the backup does not hold gives way to the declarant list, where no return can be added to
// a declarant that is gone.
TEST_F(Camino, TrasRecuperarLaListaDeDeclaracionesSigueASuDeclarante)
{
    m_archivo.strRuta = m_raiz.filePath("copia.ZRA");
    m_mdi->mnuHacerCS_Click();
    ASSERT_TRUE(QFileInfo(m_archivo.strRuta).isFile()) << m_cajas->prompts().join("|").toStdString();
    const struct {
        const char* cambio;
        QString nif, nombreAntes;
        bool sigueAbierta;
    } CASOS[] = {
        {"UPDATE PERSONAS SET NOMBRE = 'RENOMBRADA' WHERE NIF = '12345678Z'", NIF_A, "RENOMBRADA", true},
        {"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'NUEVA');"
         "INSERT INTO DECLARANTES (NIF) VALUES ('11111111H');",
         "11111111H", "NUEVA", false},
    };
    for (const auto& caso : CASOS) {
        SCOPED_TRACE(caso.cambio);
        ejecutar(caso.cambio);
        F_DECLARACION_LISTA* lista = ListaDe(caso.nif, caso.nombreAntes);
        ASSERT_TRUE(lista);
        m_cajas->clear();
        m_mdi->mnuRecuperarCS_Click();
        EXPECT_EQ(m_cajas->prompts(), QStringList{"La copia de seguridad se ha recuperado correctamente."});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (caso.sigueAbierta) {
            ASSERT_EQ(ventana<F_DECLARACION_LISTA>(m_mdi), lista);
            EXPECT_EQ(rotulo(lista, "lblDat", 0).trimmed(), NOMBRE_A);
        } else {
            EXPECT_FALSE(ventana<F_DECLARACION_LISTA>(m_mdi));
            ASSERT_TRUE(ventana<F_DECLARANTE_LISTA>(m_mdi));
        }
    }
}

// ---------------------------------------------------------------- on the system's printers

// The options dialog of a print job on the printer named, with the copies given.
std::function<void(QWidget*)> aceptarImpresionEn(const QString& p_strImpresora, QStringList* p_Listadas = nullptr,
                                                 const QString& p_strCopiasInteresado = QStringLiteral("1"),
                                                 const std::function<void()>& p_AntesDeAceptar = {})
{
    return [=](QWidget* p_Dialogo) {
        auto* impresoras = DisenoTwips::buscar<QComboBox>(p_Dialogo, "cboImpresoras");
        for (int i = 0; p_Listadas && i < impresoras->count(); ++i)
            *p_Listadas << impresoras->itemText(i);
        impresoras->setCurrentIndex(impresoras->findText(p_strImpresora));
        DisenoTwips::buscar<QLineEdit>(p_Dialogo, "txt", 0)->setText(QStringLiteral("DONOSTIA"));
        DisenoTwips::buscar<QLineEdit>(p_Dialogo, "txt", 1)->setText(p_strCopiasInteresado);
        DisenoTwips::buscar<QLineEdit>(p_Dialogo, "txt", 3)->setText(QStringLiteral("15/04/2008"));
        if (p_AntesDeAceptar)
            p_AntesDeAceptar();
        DisenoTwips::buscar<QPushButton>(p_Dialogo, "Cmd", 0)->click();
    };
}

// The road on a print server of the test's own with the office's queue "Oficina": the user
// chooses it beside "PDF", and the server's jobs are read back with what they printed.
class CaminoEnCups : public Camino {
protected:
    void SetUp() override
    {
        if (!m_servidor.enMarcha()) {
            ASSERT_FALSE(ServidorCupsPrueba::obligatorio()) << m_servidor.motivo().toStdString();
            GTEST_SKIP() << "sin servidor CUPS de prueba: " << m_servidor.motivo().toStdString();
        }
        ASSERT_TRUE(m_servidor.anyadirCola(QStringLiteral("Oficina"), m_booOficinaPorDefecto));
        m_enCamino = true;
        Camino::SetUp();
    }
    void TearDown() override
    {
        if (m_enCamino)
            Camino::TearDown();
    }

    // The text of a job's pages, as pdftotext lays them out.
    static QStringList paginasDe(const QString& p_strPdf)
    {
        QProcess texto;
        texto.start("pdftotext", {"-layout", "-enc", "UTF-8", p_strPdf, "-"});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    }
    // The barcode of the job's first page: the payload after its control record.
    QByteArray codigoDeBarras(const QString& p_strPdf)
    {
        const QString png = m_raiz.filePath("pagina-cola");
        QProcess dibujo;
        dibujo.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "300", "-gray", "-png", "-singlefile", p_strPdf, png});
        dibujo.waitForFinished(120000);
        QByteArray claro;
        if (storm::explode(zxing::decodePdf417(png + ".png"), claro) != 0)
            return {};
        return claro.mid(100);
    }
    // Every job on the queue, on A4, of one copy each (the copies are pages of the job).
    void comprobarTrabajos(const std::vector<TrabajoCups>& p_Trabajos)
    {
        for (const TrabajoCups& trabajo : p_Trabajos) {
            EXPECT_EQ(trabajo.cola, "Oficina");
            EXPECT_EQ(trabajo.copias, 1);
            EXPECT_EQ(trabajo.papel.toLower(), "a4") << trabajo.papel.toStdString();
            EXPECT_TRUE(QFileInfo(m_servidor.fichero(trabajo)).isFile());
        }
    }

    ServidorCupsPrueba m_servidor;
    bool m_enCamino = false;
    bool m_booOficinaPorDefecto = false;
};

// The same, with the office's queue the system's default printer.
class CaminoEnCupsPorDefecto : public CaminoEnCups {
protected:
    CaminoEnCupsPorDefecto() { m_booOficinaPorDefecto = true; }
};

// The first return printed from its form on the office's queue, with two copies for the
// declarant: one job of the administration copy and both declarant copies, holding the
// return, its barcode read back; nothing goes to "PDF", and the return is stamped.
TEST_F(CaminoEnCups, LaPrimeraSeImprimeDesdeSuFormularioEnLaColaDeLaOficina)
{
    F_DECLARACION_LISTA* lista = ListaDe(NIF_A);
    ASSERT_TRUE(lista);
    QStringList listadas;
    {
        GuionDialogos guion{aceptarImpresionEn("Oficina", &listadas, "2")};
        AlAbrir form([this] { return static_cast<QWidget*>(ventana<F_DECLARACION110>(m_mdi)); },
                     [&](QWidget* f) {
                         pulsar(f, "cmd", 2);
                         pulsar(f, "cmd", 1);
                     });
        lista->cmd_Click(1);
        ASSERT_TRUE(form.hecho());
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_EQ(listadas, QStringList({"Oficina", "PDF"}));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T P", "B95000006 1M -", "B95000006 1T -"}));
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_TRUE(m_servidor.esperarTrabajos(1)) << m_servidor.registro().right(3000).toStdString();
    const auto trabajos = m_servidor.trabajos();
    ASSERT_EQ(trabajos.size(), 1u) << copia("ZRAERR.TXT").constData();
    comprobarTrabajos(trabajos);
    const QStringList paginas = paginasDe(m_servidor.fichero(trabajos[0]));
    ASSERT_EQ(paginas.size(), 3) << paginas.join("\f").toStdString();
    EXPECT_TRUE(paginas[0].contains("Ejemplar para la Administración")) << paginas[0].toStdString();
    for (const QString& pagina : paginas)
        for (const char* esperado : {"12345678Z", "ARANA GOIKOETXEA ANE", "12.345,67", "1.851,85", "14.345,67",
                                     "2.151,85", "DONOSTIA"})
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
    const QByteArray registro = codigoDeBarras(m_servidor.fichero(trabajos[0]));
    EXPECT_TRUE(registro.startsWith("PDF1101102008")) << registro.constData();
    EXPECT_TRUE(registro.contains("12345678ZARANA GOIKOETXEA ANE")) << registro.constData();
    EXPECT_TRUE(registro.contains("+00000002151850")) << registro.constData();
}

// The quarterly returns printed together from the selection screen on the queue: a job for
// each, each with its own declarant and amounts; both stamped.
TEST_F(CaminoEnCups, LasTrimestralesSeImprimenDesdeLaSeleccionEnLaCola)
{
    {
        GuionDialogos guion{aceptarImpresionEn("Oficina")};
        Seleccion([&](QWidget* w) {
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(4) == "110"; });
            control<QPushButton>(w, "cmd", 1)->click();
        });
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T P", "B95000006 1M -", "B95000006 1T P"}));
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_TRUE(m_servidor.esperarTrabajos(2)) << m_servidor.registro().right(3000).toStdString();
    const auto trabajos = m_servidor.trabajos();
    ASSERT_EQ(trabajos.size(), 2u) << copia("ZRAERR.TXT").constData();
    comprobarTrabajos(trabajos);
    const struct {
        QStringList esperados;
        const char* barras;
    } DECLARACIONES[] = {
        {{NIF_A, NOMBRE_A, "14.345,67", "2.151,85"}, "12345678ZARANA GOIKOETXEA ANE"},
        {{NIF_B, NOMBRE_B, "90.000,00", "13.500,00"}, "B95000006LANTEGI HANDIA SA"},
    };
    for (std::size_t i = 0; i < trabajos.size(); ++i) {
        const QStringList paginas = paginasDe(m_servidor.fichero(trabajos[i]));
        ASSERT_EQ(paginas.size(), 2) << paginas.join("\f").toStdString();
        for (const QString& pagina : paginas)
            for (const QString& esperado : DECLARACIONES[i].esperados)
                EXPECT_TRUE(pagina.contains(esperado)) << esperado.toStdString() << "\n" << pagina.toStdString();
        const QByteArray registro = codigoDeBarras(m_servidor.fichero(trabajos[i]));
        EXPECT_TRUE(registro.contains(DECLARACIONES[i].barras)) << registro.constData();
    }
}

// "Imprimir Lista" of the declarant list on the system's default printer, the office's
// queue: a job with the declarants.
TEST_F(CaminoEnCupsPorDefecto, LaListaDeDeclarantesSeImprimeEnLaColaPorDefecto)
{
    ventana<F_DECLARACION_LISTA>(m_mdi)->cmd_Click(4);  // Exit: the declarant list again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* declarantes = ventana<F_DECLARANTE_LISTA>(m_mdi);
    ASSERT_TRUE(declarantes);
    m_cajas->answer(rt::vbYes);  // print the list?
    control<QToolButton>(declarantes->grdDeclarantes(), "cmdImprimirLista")->click();
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_TRUE(m_servidor.esperarTrabajos(1)) << m_servidor.registro().right(3000).toStdString();
    const auto trabajos = m_servidor.trabajos();
    ASSERT_EQ(trabajos.size(), 1u);
    comprobarTrabajos(trabajos);
    const QString texto = paginasDe(m_servidor.fichero(trabajos[0])).join("");
    EXPECT_TRUE(texto.contains(NOMBRE_A) && texto.contains(NOMBRE_B)) << texto.toStdString();
}

// The queue chosen in the options is removed before the print program prints: the return
// is printed nowhere else, the run fails and nothing is stamped.
TEST_F(CaminoEnCups, UnaColaQueDesapareceTrasLasOpcionesNoImprimeNiSella)
{
    {
        GuionDialogos guion{aceptarImpresionEn("Oficina", nullptr, "1", [this] {
            EXPECT_TRUE(m_servidor.quitarCola(QStringLiteral("Oficina")));
        })};
        Seleccion([&](QWidget* w) {
            seleccionar(w, [](QTreeWidgetItem* fila) { return fila->text(0) == NIF_A; });
            control<QPushButton>(w, "cmd", 1)->click();
        });
        EXPECT_TRUE(guion.terminado());
    }
    EXPECT_EQ(sellos(), QStringList({"12345678Z 1T -", "B95000006 1M -", "B95000006 1T -"}));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(m_servidor.trabajos().empty());
    EXPECT_TRUE(copia("ZRAERR.TXT").contains("099")) << copia("ZRAERR.TXT").constData();
}

}  // namespace
