#include "Capturas.h"

#include "F_DECLARACION110.h"
#include "F_DECLARACION_LISTA.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "FormControls.h"
#include "Mdi.h"
#include "VentanaDocumento.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace Capturas {

namespace {

// One step of a tour on the main window: done when it returns true, else tried again at
// the next look.
using Paso = std::function<bool(Mdi*)>;

// The first steps' declarants, typed into their form (NIF, name, activity section and
// heading), and the amounts of the last one's form-110 return (box, text).
struct DatosDeclarante {
    const char* strNif;
    const char* strNombre;
    const char* strSeccion;
    const char* strEpigrafe;
};
const DatosDeclarante DECLARANTES[] = {
    {"11111111H", "ARANA GOIKOETXEA ANE", "2", "731"},
    {"B20000006", "TALLERES URDANETA S.L.", "1", "6912"},
    {"12345678Z", "ZUBIRI ETXEBERRIA JON", "1", "4191"},
};
const std::pair<int, const char*> IMPORTES[] = {
    {1, "3"}, {12, "42000"}, {23, "6300"}, {6, "1"}, {17, "9600"}, {28, "960"}, {7, "2"}, {18, "3500"}, {29, "525"},
};

template <class T>
T* Control(QWidget* p_Ventana, const QString& p_strNombre, int p_intIndice = -1)
{
    return qobject_cast<T*>(forms::findControl(p_Ventana, p_strNombre, p_intIndice).widget());
}

// The shown window of class T inside the main window, if any.
template <class T>
T* Abierta(Mdi* p_Mdi)
{
    for (T* ventana : p_Mdi->findChildren<T*>())
        if (ventana->isVisible())
            return ventana;
    return nullptr;
}

// Enters the box, types the text over what it held, key by key, and leaves it.
void Teclear(ctlTextBox* p_Caja, const QString& p_strTexto)
{
    auto* interior = qobject_cast<QLineEdit*>(p_Caja->focusProxy());
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &entra);
    interior->selectAll();
    for (const QChar c : p_strTexto) {
        QKeyEvent pulsa(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QKeyEvent suelta(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(interior, &pulsa);
        QApplication::sendEvent(interior, &suelta);
    }
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &sale);
}

class Recorrido : public QObject {
public:
    Recorrido(QString p_strCarpeta, bool p_booPrimerosPasos, QObject* p_Padre)
        : QObject(p_Padre), m_strCarpeta(std::move(p_strCarpeta)),
          m_Pasos(p_booPrimerosPasos ? PrimerosPasos() : Ventanas())
    {
        QDir().mkpath(m_strCarpeta);
        connect(&m_reloj, &QTimer::timeout, this, [this] { Mirar(); });
        m_reloj.start(300);
    }

private:
    // Every window of the menus: the help-desk screen in both languages, the imports,
    // backup and restore, the selection screen of Print and Internet, and the three
    // auxiliary documents with their lists of stored documents (the appeal in Basque too).
    std::vector<Paso> Ventanas()
    {
        return {Esperar(),
                Guardar(QStringLiteral("Mdi")),
                Abrir([](Mdi* m) { m->MnuDec_Click(1); }),
                Guardar(QStringLiteral("Mdi_Declarantes")),
                CerrarVentanas(),
                Abrir([](Mdi* m) { m->mnuAyCons_Click(); }),
                Esperar(),
                Hacer([](Mdi* m) { m->mnuIdEus_Click(); }),
                Guardar(QStringLiteral("Mdi_E")),
                Abrir([](Mdi* m) { m->mnuAyCons_Click(); }),
                Esperar(),
                Hacer([](Mdi* m) { m->mnuIdCas_Click(); }),
                Abrir([](Mdi* m) { m->mnuImportar190_Click(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->mnuImportarIVA_Click(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->mnuHacerCS_Click(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->mnuRecuperarCS_Click(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->MnuImpresion_Click(); }),
                Esperar(),
                Hacer([this](Mdi*) { CerrarSeleccion(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->mnuEscribir_Click(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->mnuContestacion_Click(); }),
                Esperar(),
                Abrir([](Mdi* m) { m->mnuRecurso_Click(); }),
                Esperar(),
                Hacer([](Mdi* m) { m->mnuIdEus_Click(); }),
                Abrir([](Mdi* m) { m->mnuRecurso_Click(); }),
                Esperar(),
                Hacer([](Mdi* m) { m->mnuIdCas_Click(); }),
                Hacer([](Mdi* m) { m->close(); })};
    }

    // The first steps of a new user, through the windows as the user goes: the declarant
    // list, New and the declarant form for each declarant, the last one's returns, a new
    // return with its amounts stored, then opened again and printed on "PDF" from its form.
    std::vector<Paso> PrimerosPasos()
    {
        std::vector<Paso> pasos{Esperar(), Abrir([](Mdi* m) { m->MnuDec_Click(1); })};
        for (const DatosDeclarante& d : DECLARANTES) {
            pasos.push_back(Pulsar<F_DECLARANTE_LISTA>(QStringLiteral("cmd"), 0));
            pasos.push_back([d](Mdi* m) {
                F_DECLARANTE* frm = Abierta<F_DECLARANTE>(m);
                if (!frm || !frm->booActivo)
                    return false;
                const std::pair<int, const char*> cajas[] = {
                    {0, d.strNif}, {1, d.strNombre}, {13, d.strSeccion}, {14, d.strEpigrafe}};
                for (const auto& [i, strTexto] : cajas)
                    Teclear(Control<ctlTextBox>(frm, QStringLiteral("txt"), i), QString::fromUtf8(strTexto));
                QTimer::singleShot(0, frm, [frm] { Clic(frm, QStringLiteral("cmd"), 0); });
                return true;
            });
            pasos.push_back([](Mdi* m) { return !Abierta<F_DECLARANTE>(m); });
        }
        pasos.push_back(Guardar(QStringLiteral("Mdi_Declarantes")));
        pasos.push_back(Pulsar<F_DECLARANTE_LISTA>(QStringLiteral("cmd"), 3));
        pasos.push_back(Pulsar<F_DECLARACION_LISTA>(QStringLiteral("cmd"), 0));
        pasos.push_back(EnLaDeclaracion([this](F_DECLARACION110* frm) {
            for (const auto& [i, strTexto] : IMPORTES)
                Teclear(Control<ctlTextBox>(frm, QStringLiteral("txt"), i), QString::fromUtf8(strTexto));
            // The form alone, without the empty room around it.
            frm->grab(frm->childrenRect().adjusted(-6, -6, 6, 6))
                .save(QDir(m_strCarpeta).filePath(QStringLiteral("F_DECLARACION110.png")));
        }));
        pasos.push_back(Pulsar<F_DECLARACION110>(QStringLiteral("cmd"), 0));
        pasos.push_back([](Mdi* m) { return !Abierta<F_DECLARACION110>(m); });
        // Stored, the return is opened again from the list and printed from its form; the
        // job stamps the stored return.
        pasos.push_back(Pulsar<F_DECLARACION_LISTA>(QStringLiteral("cmd"), 1));
        pasos.push_back(Pulsar<F_DECLARACION110>(QStringLiteral("cmd"), 2));
        pasos.push_back(Pulsar<F_DECLARACION110>(QStringLiteral("cmd"), 1));
        pasos.push_back([this](Mdi* m) {
            if (Abierta<F_DECLARACION110>(m))
                return false;
            Guardar(m, QStringLiteral("Mdi_Declaraciones"));
            return true;
        });
        pasos.push_back(CerrarVentanas());
        pasos.push_back(Hacer([](Mdi* m) { m->close(); }));
        return pasos;
    }

    static Paso Esperar() { return [](Mdi*) { return true; }; }
    // An action on the return form, once one has loaded and is up.
    static Paso EnLaDeclaracion(std::function<void(F_DECLARACION110*)> p_Accion)
    {
        return [p_Accion](Mdi* m) {
            F_DECLARACION110* frm = Abierta<F_DECLARACION110>(m);
            if (!frm || !frm->booActivo)
                return false;
            p_Accion(frm);
            return true;
        };
    }
    static Paso Hacer(std::function<void(Mdi*)> p_Accion)
    {
        return [p_Accion](Mdi* m) {
            p_Accion(m);
            return true;
        };
    }
    // An action that may wait in a window of its own, run after this look.
    static Paso Abrir(std::function<void(Mdi*)> p_Accion)
    {
        return [p_Accion](Mdi* m) {
            QTimer::singleShot(0, m, [p_Accion, m] { p_Accion(m); });
            return true;
        };
    }
    // Clicks the button of the window of class T once the window is up and the button
    // can be pressed, after this look (the click may wait in a window of its own).
    template <class T>
    static Paso Pulsar(QString p_strBoton, int p_intIndice)
    {
        return [p_strBoton, p_intIndice](Mdi* m) {
            T* ventana = Abierta<T>(m);
            auto* boton = ventana ? Control<QAbstractButton>(ventana, p_strBoton, p_intIndice) : nullptr;
            if (!boton || !boton->isEnabled())
                return false;
            QTimer::singleShot(0, boton, [boton] { boton->click(); });
            return true;
        };
    }
    Paso Guardar(QString p_strNombre)
    {
        return [this, p_strNombre](Mdi* m) {
            Guardar(m, p_strNombre);
            return true;
        };
    }
    static Paso CerrarVentanas()
    {
        return Hacer([](Mdi* m) { m->findChild<QMdiArea*>()->closeAllSubWindows(); });
    }

    void Guardar(QWidget* p_Ventana, const QString& p_strNombre)
    {
        p_Ventana->grab().save(QDir(m_strCarpeta).filePath(p_strNombre + QStringLiteral(".png")));
    }

    static void Clic(QWidget* p_Ventana, const QString& p_strBoton, int p_intIndice = -1)
    {
        if (auto* boton = Control<QAbstractButton>(p_Ventana, p_strBoton, p_intIndice))
            boton->click();
    }

    // The filing manager's selection screen is modeless: grabbed, then closed.
    void CerrarSeleccion()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_SELECCION") && w->isVisible()) {
                Guardar(w, w->objectName());
                w->close();
            }
    }

    // A dialog is grabbed and answered: a local installation, the welcome screen
    // accepted, the first quarter, the print options on "PDF", the stored documents of
    // a document window opened before it closes; any other is closed.
    void Responder(QWidget* p_Dialogo)
    {
        const QString strNombre = p_Dialogo->objectName();
        if (strNombre == QLatin1String("F_RED")) {
            Clic(p_Dialogo, QStringLiteral("cmdContinuar"));
        } else if (strNombre == QLatin1String("F_ESCUDO")) {
            Clic(p_Dialogo, QStringLiteral("cmdAceptar"));
        } else if (strNombre == QLatin1String("F_PERIODO")) {
            auto* periodos = Control<QComboBox>(p_Dialogo, QStringLiteral("CboPeriodo"));
            periodos->setCurrentIndex(periodos->findText(QStringLiteral("Primer trimestre")));
            Clic(p_Dialogo, QStringLiteral("Cmd"), 0);
        } else if (strNombre == QLatin1String("F_IMPRESORA")) {
            Control<QLineEdit>(p_Dialogo, QStringLiteral("txt"), 0)->setText(QStringLiteral("DONOSTIA"));
            auto* impresoras = Control<QComboBox>(p_Dialogo, QStringLiteral("cboImpresoras"));
            impresoras->setCurrentIndex(impresoras->findText(QStringLiteral("PDF")));
            Guardar(p_Dialogo, strNombre + QStringLiteral("_PDF"));
            Clic(p_Dialogo, QStringLiteral("Cmd"), 0);
        } else if (auto* documento = qobject_cast<VentanaDocumento*>(p_Dialogo)) {
            Clic(documento, QStringLiteral("cmd"), documento->intGuardados());
            documento->close();
        } else {
            p_Dialogo->close();
        }
    }

    void Mirar()
    {
        if (QWidget* dialogo = QApplication::activeModalWidget()) {
            if (!dialogo->isVisible() ||
                std::any_of(m_vistos.begin(), m_vistos.end(), [&](const auto& visto) { return visto == dialogo; }))
                return;
            m_vistos.emplace_back(dialogo);
            QPointer<QWidget> ventana = dialogo;
            QTimer::singleShot(200, this, [this, ventana] {
                if (!ventana)
                    return;
                const int intVeces = m_veces[ventana->objectName()]++;
                Guardar(ventana, ventana->objectName() +
                                     (intVeces ? QStringLiteral("_") + QString::number(intVeces) : QString()));
                Responder(ventana);
            });
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* mdi = qobject_cast<Mdi*>(w);
            if (mdi && mdi->isVisible() && m_intPaso < m_Pasos.size() && m_Pasos[m_intPaso](mdi))
                ++m_intPaso;
        }
    }

    QString m_strCarpeta;
    std::vector<Paso> m_Pasos;
    QTimer m_reloj;
    std::vector<QPointer<QWidget>> m_vistos;  // a deleted window's entry turns null
    std::map<QString, int> m_veces;
    std::size_t m_intPaso = 0;
};

}  // namespace

void Instalar()
{
    const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS");
    if (!strCarpeta.isEmpty())
        new Recorrido(strCarpeta, qEnvironmentVariable("KQ_CAPTURAS_RECORRIDO") == QLatin1String("primeros-pasos"),
                      QCoreApplication::instance());
}

}  // namespace Capturas
