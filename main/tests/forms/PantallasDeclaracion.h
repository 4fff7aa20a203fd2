#pragma once
// For the tests of the return windows: the program-wide managers of RegistrosPrueba with
// the screens, the program INI and the working folder, one declarant stored, the main
// window shown (its welcome screen accepted), and helpers that act on the windows as a
// user would.
#include "F_DECLARACION110.h"
#include "F_DECLARACION_LISTA.h"
#include "F_ESCUDO.h"
#include "F_PERIODO.h"
#include "FlexGrid.h"
#include "GuionDialogos.h"
#include "Mdi.h"
#include "RegistrosPrueba.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "clsGestorPantallas.h"
#include "ctlTextBox.h"
#include "daoEngine.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <functional>

inline void PrintTo(const QString& p_strTexto, std::ostream* p_os) { *p_os << '"' << p_strTexto.toStdString() << '"'; }

class PantallasDeclaracion : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        using namespace RALVO_MAIN;
        gobjGestorPantallas = std::make_shared<clsGestorPantallas>();
        ASSERT_TRUE(gobjGestorPantallas->booCargarGestorPantallas(gobjBDLectura));
        gstrCarpetaTrabajo = prog();
        gstrFicheroINI = prog("RALVO_2007.INI");
        m_declarante = declarante("12345678Z", "ZUBIRI S.L.", "N");
        F_DECLARACION_LISTA::Registrar();
        ASSERT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    }
    void TearDown() override
    {
        delete m_mdi;
        Mdi::setCreadorListaDeclaraciones({});
        Mdi::setCreadorListaDeclarantes({});
        RegistrosPrueba::TearDown();
    }

    // A stored declarant, large company when `gran` is "S".
    rt::CollectionPtr declarante(const char* nif, const char* nombre, const char* gran)
    {
        auto registro = rt::Collection::create();
        clsDeclarante objDeclarante;
        EXPECT_TRUE(objDeclarante.booNuevo(registro));
        poner("DECLARANTE", registro, "NIF", nif);
        poner("DECLARANTE", registro, "NOMBRE", nombre);
        poner("DECLARANTE", registro, "GRAN_EMPRESA", gran);
        EXPECT_TRUE(objDeclarante.booMEM_BAS(datos(registro), true, "C", false));
        return registro;
    }
    // A stored return of the declarant; its counter.
    std::int32_t declaracion(const char* periodo, std::int32_t partida01 = 0,
                             const rt::CollectionPtr& de = nullptr)
    {
        clsDeclaracion objDeclaracion;
        auto registro = rt::Collection::create();
        EXPECT_TRUE(objDeclaracion.booNueva(registro));
        poner("DEC110", registro, "EJERCICIO", std::int32_t(2008));
        poner("DEC110", registro, "PERIODO", periodo);
        poner("DEC110", registro, "PARTIDA01", partida01);
        auto job = datos(de ? de : m_declarante, registro);
        objDeclaracion.Calcular(registro);
        EXPECT_TRUE(objDeclaracion.booMEM_BAS(job, true, "C"));
        return leer(registro, "CONTADOR").toLong();
    }

    // A value read from the user database file itself, whatever the program holds open.
    QString directo(const char* sql)
    {
        auto base = dao::Engine::instance().openDatabase(prog("RALVOW07.MDB"), false, true);
        auto rs = base->openRecordset(QString::fromUtf8(sql));
        return rs->eof() ? QString() : rs->field(0).text();
    }

    // The main window, shown once its welcome screen has come and been accepted, so that
    // no later script of dialogs meets it.
    Mdi* mdi(const char* idioma = "C")
    {
        m_bienvenida.disconnect();
        bool aceptada = false;
        QObject::connect(&m_bienvenida, &QTimer::timeout, [&aceptada] {
            if (auto* escudo = qobject_cast<F_ESCUDO*>(QApplication::activeModalWidget())) {
                escudo->accept();
                aceptada = true;
            }
        });
        m_bienvenida.start(5);
        m_mdi = new Mdi;
        m_mdi->setAttribute(Qt::WA_DeleteOnClose, false);
        m_mdi->strIdioma(QString::fromLatin1(idioma));
        m_mdi->Show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return aceptada; }, 60000));
        m_bienvenida.stop();
        m_bienvenida.disconnect();
        return m_mdi;
    }
    // The return list of the declarant, opened by the main window as the declarant
    // list's Returns button opens it.
    F_DECLARACION_LISTA* lista(const char* idioma = "C", const rt::CollectionPtr& de = nullptr)
    {
        if (!m_mdi)
            mdi(idioma);
        m_mdi->ListaDeclaraciones(de ? de : m_declarante, rt::Collection::create());
        const auto listas = m_mdi->findChildren<F_DECLARACION_LISTA*>();
        return listas.isEmpty() ? nullptr : listas.last();
    }

    // The grid's rows as the cells of the visible columns, joined by "|".
    static QStringList filasGrid(F_DECLARACION_LISTA* frm)
    {
        auto* grid = control<forms::FlexGrid>(frm, "grdDeclaraciones");
        QStringList filas;
        for (int r = 1; r < grid->rows(); ++r) {
            QStringList celdas;
            for (int c = 0; c < grid->cols(); ++c)
                if (grid->colWidth(c) > 0)
                    celdas << grid->textMatrix(r, c);
            filas << celdas.join("|");
        }
        return filas;
    }
    static QString seleccionada(F_DECLARACION_LISTA* frm)
    {
        auto* grid = control<forms::FlexGrid>(frm, "grdDeclaraciones");
        return grid->rowSel() > 0 ? grid->textMatrix(grid->rowSel(), 0) : QString();
    }

    // Picks the period by its description and presses the button.
    static void elegirPeriodo(QWidget* dialogo, const QString& descripcion, int boton = 0)
    {
        auto* periodos = control<QComboBox>(dialogo, "CboPeriodo");
        periodos->setCurrentIndex(periodos->findText(descripcion));
        pulsar(dialogo, "Cmd", boton);
    }

    // Enters the box, types the text over what it holds and leaves it.
    static void escribir(QWidget* frm, int indice, const QString& texto)
    {
        auto* caja = control<ctlTextBox>(frm, "txt", indice);
        auto* interior = qobject_cast<QLineEdit*>(caja->focusProxy());
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(interior, &entra);
        interior->selectAll();
        QTest::keyClicks(interior, texto);
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(interior, &sale);
    }
    static QString texto(QWidget* frm, const char* nombre, int indice)
    {
        const forms::Control c = forms::findControl(frm, QString::fromLatin1(nombre), indice);
        if (auto* caja = qobject_cast<ctlTextBox*>(c.widget()))
            return caja->Text();
        return qobject_cast<QLabel*>(c.widget())->text();
    }

    // Runs the action on the first return form that loads from now on, outside the
    // timer's slot, while the list that opened it waits.
    void alAbrirDeclaracion(std::function<void(F_DECLARACION110*)> accion)
    {
        m_formulario.disconnect();
        QObject::connect(&m_formulario, &QTimer::timeout, [this, accion] {
            for (auto* frm : QApplication::allWidgets())
                if (auto* f = qobject_cast<F_DECLARACION110*>(frm); f && f->booActivo && f != m_visto) {
                    m_visto = f;
                    QTimer::singleShot(0, f, [f, accion] { accion(f); });
                    return;
                }
        });
        m_formulario.start(5);
    }

    rt::CollectionPtr m_declarante;
    QPointer<Mdi> m_mdi;
    QTimer m_bienvenida;
    QTimer m_formulario;
    QPointer<F_DECLARACION110> m_visto;
};
