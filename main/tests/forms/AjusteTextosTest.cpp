// Every window and dialog of the programs, in Spanish and in Basque, shows its texts
// whole: title, captions, column headings, combo entries, and the longest value each box
// accepts. One row of the table per window: how a user opens it, and the answers to the
// dialogs met on the way. The window is measured when it is up, then closed.
#include "PantallasDeclaracion.h"

#include "ClsLLamarInforme.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_BUSCAR_BD.h"
#include "F_CAMBIARFP.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_ELEGIR.h"
#include "F_ELEGIR_DECLARANTES.h"
#include "F_GUARDAR.h"
#include "F_INICIO.h"
#include "F_RED.h"
#include "F_RUTA_BD.h"
#include "F_SELECDIRECT.h"
#include "F_ZERBINET.h"
#include "PRINCIPAL.h"
#include "PuentePresentacionDeclaracion.h"
#include "RegistroVentanas.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "clsGesPresentacion.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsModNifPrivada.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <cmath>
#include <map>

namespace {

// The widest value a box accepts: an amount of its whole digits (11 unless it says)
// with its sign, separators and decimals, a number or code of its digits, a name of 60
// characters; a box the user cannot type into, the value it shows. Other free text
// scrolls within its box and is not measured.
QString valorMasLargo(const QLineEdit* p_Caja)
{
    static const QString NOMBRE = QStringLiteral("ZUBIRI ETXEBERRIA GOIKOETXEA ARANA URDANETA JON ANDER MIKEL").leftJustified(60, QLatin1Char('X'));
    const auto texto = [](int p_intLongitud) {
        return p_intLongitud == 60 ? NOMBRE : p_intLongitud <= 20 ? QString(p_intLongitud, QLatin1Char('0')) : QString();
    };
    if (auto* caja = qobject_cast<const ctlTextBox*>(p_Caja->parentWidget())) {
        // A box the user cannot type into shows the value the window gives it.
        if (!caja->Enabled())
            return caja->Text();
        const QString strFormato = caja->strFormato();
        if (strFormato == QLatin1String("IMPORTE")) {
            const int intDecimales = caja->lngDecimales();
            const int intEnteros = caja->lngNumeroMaximoDigitos() > intDecimales
                                       ? caja->lngNumeroMaximoDigitos() - intDecimales
                                       : 11;
            return (caja->booSigno() ? QStringLiteral("-") : QString()) +
                   QLocale(QLocale::Spanish).toString(std::pow(10.0, intEnteros) - 1, 'f', intDecimales);
        }
        if (strFormato == QLatin1String("NUMERO"))
            return QString(std::max(caja->lngNumeroMaximoDigitos(), 1), QLatin1Char('9'));
        return caja->lngMaxLength() > 0 ? texto(caja->lngMaxLength()) : QString();
    }
    return p_Caja->isReadOnly() ? QString() : texto(p_Caja->maxLength());
}

class AjusteTextos;

// One window: its name (the form's object name) and how it is opened; the dialogs met on
// the way are answered by name, any other is cancelled. A window that neither Esc nor its
// close box closes names its own answer, which is given once it has been measured.
struct Ventana {
    const char* strNombre;
    std::function<void(AjusteTextos&)> Abrir;
    std::map<QString, std::function<void(QWidget*)>> Respuestas = {};
    // What the user puts in the window before it is measured (the longest values of boxes
    // whose results other controls show).
    std::function<void(QWidget*)> Preparar = {};
    // Controls whose entries are the machine's own (its drives), not the program's.
    QStringList DeLaMaquina = {};
    // The row's name where two windows share their form's name.
    const char* strFila = nullptr;
    // Boxes of free text that is no name (a street, an e-mail address): their longest
    // value scrolls within the box.
    QStringList TextoLibre = {};
};

std::string nombreFila(const Ventana& v) { return v.strFila ? v.strFila : v.strNombre; }

void PrintTo(const Ventana& v, std::ostream* os) { *os << nombreFila(v); }

// Watches the shown windows: the wanted one is looked at and closed once it is up; the
// dialogs on the way are answered or closed.
class Medidor : public QObject {
public:
    using Mirada = std::function<void(QWidget*)>;
    Medidor(const Ventana& p_Ventana, Mirada p_Mirada) : m_Ventana(p_Ventana), m_Mirada(std::move(p_Mirada))
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] { Mirar(); });
        m_reloj.start(10);
    }
    bool booMedida() const { return m_booMedida; }

private:
    void Mirar()
    {
        if (m_booMedida)
            return;
        const QString strNombre = QString::fromLatin1(m_Ventana.strNombre);
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == strNombre && w->isVisible() && !w->inherits("QMdiSubWindow")) {
                // One look more, so that the window has finished loading.
                if (m_Vista != w) {
                    m_Vista = w;
                    return;
                }
                Medir(w);
                return;
            }
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || !dialogo->isVisible() || m_Respondidos.contains(dialogo))
            return;
        m_Respondidos << dialogo;
        const auto respuesta = m_Ventana.Respuestas.find(dialogo->objectName());
        QPointer<QWidget> ventana = dialogo;
        QTimer::singleShot(0, this, [ventana, respuesta, this] {
            if (!ventana)
                return;
            if (respuesta != m_Ventana.Respuestas.end())
                respuesta->second(ventana);
            else
                cerrar(ventana);
        });
    }

    // A dialog is cancelled as Esc cancels it, a window closed as its close box does.
    static void cerrar(QWidget* p_Ventana)
    {
        if (auto* dialogo = qobject_cast<QDialog*>(p_Ventana))
            dialogo->reject();
        else if (auto* sub = qobject_cast<QMdiSubWindow*>(p_Ventana->parentWidget()))
            sub->close();
        else
            p_Ventana->close();
    }

    void Medir(QWidget* p_Ventana)
    {
        m_booMedida = true;
        m_Mirada(p_Ventana);
        QPointer<QWidget> ventana = p_Ventana;
        const auto respuesta = m_Ventana.Respuestas.find(p_Ventana->objectName());
        QTimer::singleShot(0, this, [ventana, respuesta, this] {
            if (!ventana)
                return;
            if (respuesta != m_Ventana.Respuestas.end())
                respuesta->second(ventana);
            else
                cerrar(ventana);
        });
        // A dialog opened from a child window that another one waits for: the child
        // windows after the first close too, newest first, so that the openers return.
        if (qobject_cast<QMdiSubWindow*>(p_Ventana->parentWidget()))
            return;
        QTimer::singleShot(50, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                for (QMdiArea* area : w->findChildren<QMdiArea*>()) {
                    const auto hijas = area->subWindowList(QMdiArea::CreationOrder);
                    for (auto i = hijas.size() - 1; i > 0; --i)
                        hijas[i]->close();
                }
        });
    }

    const Ventana& m_Ventana;
    Mirada m_Mirada;
    QTimer m_reloj;
    QPointer<QWidget> m_Vista;
    QList<QPointer<QWidget>> m_Respondidos;
    bool m_booMedida = false;
};

class AjusteTextos : public PantallasDeclaracion,
                     public ::testing::WithParamInterface<std::tuple<Ventana, const char*>> {
public:
    // The windows a row registered to open its own are withdrawn, as the bare program
    // has them, for the tests that come after.
    void TearDown() override
    {
        PantallasDeclaracion::TearDown();
        clsRequerimiento::gCrearVentana = nullptr;
        clsRectificacion::gCrearVentana = nullptr;
        clsRecurso::gCrearVentana = nullptr;
        PRINCIPAL::gCrearListaDocumentos = nullptr;
        clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto({});
        clsGestorCopiaSeguridad::setFabricaDialogoElegirDefecto({});
    }
    // Opens the window of the row and hands it to `p_Mirada` once it is up.
    void mirar(const Medidor::Mirada& p_Mirada)
    {
        const Ventana& ventana = std::get<0>(GetParam());
        principal();
        Medidor medidor(ventana, p_Mirada);
        ventana.Abrir(*this);
        ASSERT_TRUE(QTest::qWaitFor([&] { return medidor.booMedida(); }, 15000))
            << ventana.strNombre << " did not come up: " << m_cajas->prompts().join("|").toStdString();
        QTest::qWait(20);
    }
    using PantallasDeclaracion::declaracion;
    using PantallasDeclaracion::lista;
    using ProgramaPrueba::prog;
    const char* idioma() const { return std::get<1>(GetParam()); }
    QString strIdioma() const { return QString::fromLatin1(idioma()); }
    Mdi* principal()
    {
        if (!m_mdi)
            mdi(idioma());
        return m_mdi;
    }
    template <class T>
    T* abierta()
    {
        for (T* ventana : principal()->findChildren<T*>())
            if (ventana->isVisible())
                return ventana;
        return nullptr;
    }
    // Clicks the button of the window of class T once the window is up, from the event
    // loop (a click may wait in a window of its own, or for another window to close).
    template <class T>
    void pulsarEn(const char* p_strBoton, int p_intIndice = -1)
    {
        auto* reloj = new QTimer(principal());
        QObject::connect(reloj, &QTimer::timeout, reloj, [this, reloj, p_strBoton, p_intIndice] {
            T* ventana = abierta<T>();
            if (!ventana)
                return;
            reloj->stop();
            reloj->deleteLater();
            pulsar(ventana, QString::fromLatin1(p_strBoton), p_intIndice);
        });
        reloj->start(10);
    }
    // The filing manager of a filing dialog, in the test's language.
    std::shared_ptr<clsGesPresentacion> gestor()
    {
        if (!m_gestor) {
            m_gestor = std::make_shared<clsGesPresentacion>();
            m_gestor->strIdioma = strIdioma();
        }
        return m_gestor;
    }

private:
    std::shared_ptr<clsGesPresentacion> m_gestor;
};

// The account shown by the payment-method dialogs.
template <class T>
void cuenta(T& p_Dialogo)
{
    p_Dialogo.booDomiciliacion = true;
    p_Dialogo.strEntidad = QStringLiteral("2095");
    p_Dialogo.strSucursal = QStringLiteral("0611");
    p_Dialogo.strDC = QStringLiteral("06");
    p_Dialogo.strCuenta = QStringLiteral("9116362118");
    p_Dialogo.strNif = QStringLiteral("12345678Z");
}

// Types a value into a box of the form as a user does: entering it, typing, leaving it.
void teclear(QWidget* p_Ventana, const char* p_strNombre, int p_intIndice, const QString& p_strTexto)
{
    auto* interior = qobject_cast<QLineEdit*>(
        control<ctlTextBox>(p_Ventana, QString::fromLatin1(p_strNombre), p_intIndice)->focusProxy());
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &entra);
    interior->selectAll();
    QTest::keyClicks(interior, p_strTexto);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &sale);
}

// An auxiliary document's window from the main menu: its buttons pressed in turn, then
// the window left.
using Menu = void (Mdi::*)();
std::function<void(AjusteTextos&)> documento(Menu p_Menu)
{
    return [p_Menu](AjusteTextos& t) {
        // The documents' own database, as the program folder holds it.
        const QString strCarpeta = t.prog(QStringLiteral("_DA"));
        const QDir origen(QStringLiteral(KQ_CARPETA_PROGRAMA "/_DA"));
        QDir().mkpath(strCarpeta + QStringLiteral("/_WMF"));
        QFile::copy(origen.filePath(QStringLiteral("DA07.MDB")), strCarpeta + QStringLiteral("/DA07.MDB"));
        for (const QString& strFondo : QDir(origen.filePath(QStringLiteral("_WMF"))).entryList(QDir::Files))
            QFile::copy(origen.filePath(QStringLiteral("_WMF/") + strFondo), strCarpeta + QStringLiteral("/_WMF/") + strFondo);
        RegistroVentanas::Registrar();
        (t.principal()->*p_Menu)();
    };
}

std::function<void(QWidget*)> botones(std::vector<int> p_Botones)
{
    return [p_Botones](QWidget* w) {
        QPointer<QWidget> ventana = w;
        for (int i : p_Botones)
            if (ventana)
                pulsar(w, QStringLiteral("cmd"), i);
        if (auto* dialogo = qobject_cast<QDialog*>(ventana.data()))
            dialogo->reject();
    };
}

// The appellant of an appeal, and the appealed act.
void persona(QWidget* p)
{
    teclear(p, "txt", 4, QStringLiteral("12345678Z"));
    teclear(p, "txt", 5, QStringLiteral("ARANA GOIKOETXEA ANE"));
    teclear(p, "txt", 6, QStringLiteral("KALE NAGUSIA 1"));
    teclear(p, "txt", 9, QStringLiteral("20001"));
    teclear(p, "txt", 10, QStringLiteral("DONOSTIA"));
    teclear(p, "txt", 11, QStringLiteral("GIPUZKOA"));
    pulsar(p, QStringLiteral("cmd"), 0);
}

void identificacion(QWidget* d)
{
    control<QCheckBox>(d, QStringLiteral("chk"), 0)->click();
    teclear(d, "txt", 1, QStringLiteral("L-2008-0042"));
    control<QComboBox>(d, QStringLiteral("cbo"), 0)->setCurrentIndex(0);
    auto* anyos = control<QComboBox>(d, QStringLiteral("cbo"), 1);
    anyos->setCurrentIndex(anyos->findText(QStringLiteral("2008")));
    control<QComboBox>(d, QStringLiteral("cbo"), 2)->setCurrentIndex(1);
    pulsar(d, QStringLiteral("cmd"), 0);
}

// An appeal's window with its appellant and appealed act given, then the buttons pressed.
Ventana recurso(const char* p_strNombre, std::vector<int> p_Botones)
{
    std::vector<int> pasos{0, 1};
    pasos.insert(pasos.end(), p_Botones.begin(), p_Botones.end());
    return {p_strNombre,
            documento(&Mdi::mnuRecurso_Click),
            {{"F_RECURSO", botones(pasos)}, {"F_PERSONAS", persona}, {"F_IDENTIFICACION", identificacion}}};
}


// Clicks the button of the first shown window of that name, once it is up.
void pulsarEnVentana(QObject* p_Dueño, const char* p_strVentana, const char* p_strBoton, int p_intIndice)
{
    auto* reloj = new QTimer(p_Dueño);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, p_strVentana, p_strBoton, p_intIndice] {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(p_strVentana) && w->isVisible()) {
                reloj->stop();
                reloj->deleteLater();
                pulsar(w, QString::fromLatin1(p_strBoton), p_intIndice);
                return;
            }
    });
    reloj->start(10);
}

const std::function<void(QWidget*)> aceptar = [](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); };

const Ventana VENTANAS[] = {
    {"Mdi", [](AjusteTextos& t) { t.principal(); }},
    {"F_DECLARANTE_LISTA", [](AjusteTextos& t) { t.principal()->MnuDec_Click(1); }},
    {"F_DECLARANTE",
     [](AjusteTextos& t) {
         t.principal()->MnuDec_Click(1);
         t.pulsarEn<F_DECLARANTE_LISTA>("cmd", 0);
     }},
    {"F_DECLARACION_LISTA", [](AjusteTextos& t) { t.lista(t.idioma()); }},
    {"F_PERIODO",
     [](AjusteTextos& t) {
         t.lista(t.idioma());
         t.pulsarEn<F_DECLARACION_LISTA>("cmd", 0);
     },
     {{"F_PERIODO", [](QWidget* d) { pulsar(d, QStringLiteral("Cmd"), 1); }}}},
    {"F_DECLARACION110",
     [](AjusteTextos& t) {
         t.lista(t.idioma());
         t.pulsarEn<F_DECLARACION_LISTA>("cmd", 0);
     },
     {{"F_PERIODO", [](QWidget* d) { pulsar(d, QStringLiteral("Cmd"), 0); }}},
     [](QWidget* frm) {
         // The totals and the result of the largest amounts.
         for (int i : {12, 23, 34}) {
             auto* interior = qobject_cast<QLineEdit*>(control<ctlTextBox>(frm, QStringLiteral("txt"), i)->focusProxy());
             QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
             QApplication::sendEvent(interior, &entra);
             interior->setText(valorMasLargo(interior).remove(QLatin1Char('.')).remove(QLatin1Char('-')));
             QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
             QApplication::sendEvent(interior, &sale);
         }
     }},
    {"F_LISTA",
     [](AjusteTextos& t) {
         t.principal()->MnuDec_Click(1);
         t.pulsarEn<F_DECLARANTE_LISTA>("cmd", 0);
         t.pulsarEn<F_DECLARANTE>("cmdL", 4);
     }},
    {"F_ATTCON", [](AjusteTextos& t) { t.principal()->mnuAyCons_Click(); }},
    {"F_GUARDAR",
     [](AjusteTextos& t) {
         F_GUARDAR::Registrar();
         t.principal()->mnuHacerCS_Click();
     },
     {},
     {},
     {QStringLiteral("Unidad")}},
    {"F_ELEGIR",
     [](AjusteTextos& t) {
         F_ELEGIR::Registrar();
         t.principal()->mnuRecuperarCS_Click();
     },
     {},
     {},
     {QStringLiteral("Unidad")}},
    {"F_SELECCION",
     [](AjusteTextos& t) {
         t.declaracion("1T", 3);
         PuentePresentacionDeclaracion::Registrar();
         t.principal()->MnuImpresion_Click();
         Mdi::setCreadorPuentePresentacion({});
     }},
    {"F_CAMBIARFP",
     [](AjusteTextos& t) {
         F_CAMBIARFP frm;
         cuenta(frm);
         frm.objGesPresentacion = t.gestor();
         frm.Show();
     }},
    {"F_AVISOFORMAPAGO",
     [](AjusteTextos& t) {
         F_AVISOFORMAPAGO frm;
         cuenta(frm);
         frm.objGesPresentacion = t.gestor();
         frm.Show();
     }},
    // A payment letter: the note in place of the account.
    {"F_AVISOFORMAPAGO",
     [](AjusteTextos& t) {
         F_AVISOFORMAPAGO frm;
         frm.objGesPresentacion = t.gestor();
         frm.Show();
     },
     {}, {}, {}, "F_AVISOFORMAPAGO_CARTA"},
    {"F_ZERBINET",
     [](AjusteTextos& t) {
         F_ZERBINET frm;
         frm.booConectarZerbinet(t.strIdioma(), {}, {}, {}, t.prog(QStringLiteral("ZRA.INI")));
     }},
    {"F_RECURSO", documento(&Mdi::mnuRecurso_Click)},
    {"F_REQUER", documento(&Mdi::mnuContestacion_Click)},
    {"F_RECTIF", documento(&Mdi::mnuEscribir_Click)},
    {"F_LISTA", documento(&Mdi::mnuRecurso_Click), {{"F_RECURSO", botones({7})}}, {}, {}, "F_LISTA_DA"},
    recurso("F_SOL_SUSPENSION", {4}),
    recurso("F_ALEG_DOCU", {2}),
    recurso("F_IMPRESORA", {5}),
    {"F_CAB_REQ", documento(&Mdi::mnuContestacion_Click), {{"F_REQUER", botones({0})}}},
    {"F_CAB_REC", documento(&Mdi::mnuEscribir_Click), {{"F_RECTIF", botones({0})}}},
    {"F_IDENTIFICACION", documento(&Mdi::mnuRecurso_Click), {{"F_RECURSO", botones({0, 1})}, {"F_PERSONAS", persona}}},
    {"F_PERSONAS", documento(&Mdi::mnuRecurso_Click), {{"F_RECURSO", botones({0})}}, {}, {}, nullptr,
     {QStringLiteral("txt(6)"), QStringLiteral("txt(13)"), QStringLiteral("txt(16)"), QStringLiteral("txt(23)")}},
    {"F_PERSONAS", documento(&Mdi::mnuContestacion_Click),
     {{"F_REQUER", botones({0, 1})},
      {"F_CAB_REQ",
       [](QWidget* d) {
           teclear(d, "txt", 2, QStringLiteral("R-2008-17"));
           pulsar(d, QStringLiteral("cmd"), 0);
       }}},
     {}, {}, "F_PERSONAS_REQUER",
     {QStringLiteral("txt(6)"), QStringLiteral("txt(13)"), QStringLiteral("txt(16)"), QStringLiteral("txt(23)")}},
    {"F_PERSONAS", documento(&Mdi::mnuEscribir_Click),
     {{"F_RECTIF", botones({0, 1})}, {"F_CAB_REC", [](QWidget* d) { pulsar(d, QStringLiteral("cmd"), 0); }}},
     {}, {}, "F_PERSONAS_RECTIF",
     {QStringLiteral("txt(6)"), QStringLiteral("txt(13)"), QStringLiteral("txt(16)"), QStringLiteral("txt(23)")}},
    {"F_NIF",
     [](AjusteTextos& t) {
         // As the declarant list's Modify NIF opens it.
         clsModNifPrivada objNif;
         objNif.frmNif->strNif = QStringLiteral("12345678Z");
         objNif.frmNif->strIdioma = t.strIdioma();
         objNif.frmNif->strMensajeDup = RALVO_MAIN::strObtenerMensaje(QStringLiteral("CLS"), 3, t.strIdioma());
         objNif.frmNif->strTabla = QStringLiteral("DECLARANTES");
         objNif.frmNif->strCampo = QStringLiteral("NIF");
         objNif.ModificarNif();
     }},
    {"F_ESCUDO",
     [](AjusteTextos& t) {
         // As the main window welcomes the user.
         F_ESCUDO frm(t.principal());
         for (const char* idioma : {"C", "E"}) {
             const bool booCas = *idioma == 'C';
             (booCas ? frm.strMsgCas1 : frm.strMsgEus1) = RALVO_MAIN::strObtenerMensaje(QStringLiteral("GENERAL"), 1, QString::fromLatin1(idioma));
             (booCas ? frm.strTituloCas : frm.strTituloEus) = RALVO_MAIN::strObtenerMensaje(QStringLiteral("GENERAL"), 2, QString::fromLatin1(idioma));
         }
         frm.exec();
     },
     {{"F_ESCUDO", aceptar}}},
    {"F_RED",
     [](AjusteTextos&) {
         F_RED frm;
         frm.exec();
     },
     {{"F_RED", [](QWidget* d) { pulsar(d, QStringLiteral("cmdContinuar")); }}}},
    {"F_RUTA_BD",
     [](AjusteTextos&) {
         F_RUTA_BD frm;
         frm.exec();
     },
     {{"F_RUTA_BD", [](QWidget* d) { pulsar(d, QStringLiteral("Cmd"), 2); }}}},
    {"F_SELECDIRECT",
     [](AjusteTextos& t) {
         F_SELECDIRECT frm;
         frm.strIdioma = t.strIdioma();
         frm.strArchivoDefecto = t.prog();
         frm.exec();
     },
     {},
     {},
     {QStringLiteral("DriveListBox")}},
    {"F_BUSCAR_BD", [](AjusteTextos& t) { t.principal()->mnuImportarIVA_Click(); }},
    {"F_ELEGIR_DECLARANTES",
     [](AjusteTextos& t) {
         F_ELEGIR_DECLARANTES frm(t.principal());
         frm.strIdioma = t.strIdioma();
         frm.colNifs = rt::Collection::create();
         for (const char* nif : {"11111111H", "22222222J"}) {
             auto fila = rt::Collection::create();
             fila->add(QString::fromLatin1(nif));
             fila->add(QStringLiteral("ZUBIRI ETXEBERRIA GOIKOETXEA ARANA URDANETA JON ANDER"));
             frm.colNifs->add(fila);
         }
         frm.setWindowTitle((t.strIdioma() == QLatin1String("C") ? QStringLiteral("Seleccion Declarantes ")
                                                                  : QStringLiteral("Aitortzaileen Hautatu ")) +
                            QStringLiteral("IVA"));
         frm.exec();
     }},
    {"F_INICIO",
     [](AjusteTextos&) {
         // The start screen as the program shows it while it loads.
         std::unique_ptr<F_INICIO> frm;
         RALVO_MAIN::gobjGestorPantallas->ObtenerPantallaInicio(frm);
         frm->strAplicacion = QStringLiteral("Declaración y Liquidación\r\n\r\nModelos 110 - 111\r\n");
         frm->strEjercicio = QStringLiteral("2008");
         frm->Show();
         frm->strMensaje(QStringLiteral("Abriendo base de datos de lectura"));
         frm.release()->setAttribute(Qt::WA_DeleteOnClose);
     }},
    {"F_INFORME_CS",
     [](AjusteTextos& t) {
         // The contents of an archive, as restoring one shows them.
         ClsLLamarInforme informe;
         informe.strBDL = t.prog(QStringLiteral("RALVOR07.MDB"));
         informe.strBDE = t.prog(QStringLiteral("RALVOW07.MDB"));
         informe.strConfiguracion = t.prog(QStringLiteral("RALVO_2007.INI"));
         informe.strRutaCs = t.prog(QStringLiteral("Copias de seguridad/Copia Seguridad 110 2008.ZRA"));
         informe.strIdioma = t.strIdioma();
         informe.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
         informe.MostrarFormularioInforme();
     }},
    {"F_ORDEN",
     [](AjusteTextos& t) {
         t.declaracion("1T", 3);
         PuentePresentacionDeclaracion::Registrar();
         pulsarEnVentana(t.principal(), "F_SELECCION", "cmd", 0);
         t.principal()->MnuImpresion_Click();
         Mdi::setCreadorPuentePresentacion({});
     },
     {{"F_ORDEN",
       [](QWidget* d) {
           // Closed, then the selection screen it came from left by its Exit button.
           d->close();
           pulsarEnVentana(qApp, "F_SELECCION", "cmd", 4);
       }}}},
};

TEST_P(AjusteTextos, CadaTextoSeVeEntero)
{
    forms::useInstalledScreenFonts();
    const Ventana& ventana = std::get<0>(GetParam());
    std::vector<forms::UnfitText> cortados;
    mirar([&](QWidget* p_Ventana) {
        if (ventana.Preparar)
            ventana.Preparar(p_Ventana);
        cortados = forms::unfitTexts(p_Ventana, valorMasLargo);
        std::erase_if(cortados, [&](const forms::UnfitText& t) {
            return ventana.DeLaMaquina.contains(t.control) || ventana.TextoLibre.contains(t.control);
        });
        if (const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS"); !strCarpeta.isEmpty())
            p_Ventana->grab().save(strCarpeta + QLatin1Char('/') + p_Ventana->objectName() + QLatin1Char('_') +
                                   strIdioma() + QStringLiteral(".png"));
    });
    EXPECT_TRUE(cortados.empty()) << forms::describe(cortados).toStdString();
}

// Enter on a button that shows a picture, with the focus on it, presses it, as on a
// button with a text. What the buttons do is taken off first, so that only the press
// counts; one the window holds disabled for now is enabled for the check.
TEST_P(AjusteTextos, EnterPulsaCadaBotonConImagen)
{
    QStringList sinPulsar;
    mirar([&](QWidget* p_Ventana) {
        QApplication::setActiveWindow(p_Ventana->window());
        for (QAbstractButton* boton : p_Ventana->findChildren<QAbstractButton*>()) {
            if (boton->icon().isNull() || !boton->isVisibleTo(p_Ventana))
                continue;
            QObject::disconnect(boton, nullptr, nullptr, nullptr);
            boton->setEnabled(true);
            QSignalSpy pulsado(boton, &QAbstractButton::clicked);
            boton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(boton, Qt::Key_Return);
            if (pulsado.count() != 1)
                sinPulsar << forms::Control(boton).name();
        }
    });
    EXPECT_TRUE(sinPulsar.isEmpty()) << sinPulsar.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, AjusteTextos, ::testing::Combine(::testing::ValuesIn(VENTANAS), ::testing::Values("C", "E")),
                         [](const auto& info) {
                             return nombreFila(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
