/*
 * Asks for the exercise and period of a return, either for a new one (booAlta) or to move an
 * existing one. The caller fills the public fields before the first show; Form_Load keeps the old
 * exercise and period aside and empties the fields that carry the result. Cmd_Click reads the
 * choice, asks for confirmation in doubtful cases and, for an existing return, updates its row
 * before it fills those fields. Both buttons end with the same dialog result, so booAceptar is
 * what tells accepting from cancelling.
 */
#include "F_PERIODO.h"

#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "ModGrabacion.h"
#include "RALVO_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

namespace {

// The only exercise the program handles.
constexpr std::int32_t EJERCICIO_DESDE = 2008;
constexpr std::int32_t EJERCICIO_HASTA = 2008;
// Message "CLS" of a return that is no longer in the database.
constexpr std::int32_t DECLARACION_INEXISTENTE = 10;

// Fetches a named list from the program's shared lists, and raises an error when these have not
// been loaded.
rt::CollectionPtr Lista(const QString& p_strNombre)
{
    if (!RALVO_MAIN::gcolListas)
        rt::raise(rt::err::ObjectNotSet);
    return RALVO_MAIN::gcolListas->item(p_strNombre).as<rt::Collection>();
}

// Takes one row of a list; positions count from 1, so a combo box index needs 1 added.
rt::CollectionPtr Elemento(const rt::CollectionPtr& p_Lista, int p_intPosicion)
{
    if (!p_Lista)
        rt::raise(rt::err::ObjectNotSet);
    return p_Lista->item(p_intPosicion).as<rt::Collection>();
}

// Doubles each apostrophe so that it stays inside the SQL literal: O'Neil becomes O''Neil. The
// surrounding quotes are added by the caller.
QString strSQL(const QString& p_strTexto) { return rt::Replace(p_strTexto, QStringLiteral("'"), QStringLiteral("''")); }

}  // namespace

// CustomizeWindowHint with only the title hint gives a title bar without a close button. The
// period list is taken already here, while the combo boxes are filled at the first show, when the
// language and the old values are known.
F_PERIODO::F_PERIODO(QWidget* p_Padre)
    : QDialog(p_Padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Nombrar(this, strNombre);
    setWindowTitle(QStringLiteral("PERIODO DE LA DECLARACIÓN_"));
    setFixedSize(rectTwips(0, 0, 4710, 2220).size());

    Frame1 = new QGroupBox(this);
    Nombrar(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(rectTwips(120, 60, 4470, 1395));
    const char* captions[2] = {"Ejercicio_", "Periodo_"};
    for (int i = 0; i < 2; ++i) {
        Lbl[i] = new QLabel(QString::fromUtf8(captions[i]), Frame1);
        Nombrar(Lbl[i], QStringLiteral("Lbl"), i);
        Lbl[i]->setGeometry(rectTwips(180, 330 + i * 525, 1140, 285));
    }
    CboEjercicio = new QComboBox(Frame1);
    Nombrar(CboEjercicio, QStringLiteral("CboEjercicio"));
    CboEjercicio->setGeometry(rectTwips(1380, 300, 1095, 330));
    CboPeriodo = new QComboBox(Frame1);
    Nombrar(CboPeriodo, QStringLiteral("CboPeriodo"));
    CboPeriodo->setGeometry(rectTwips(1380, 825, 2910, 330));
    const char* botones[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(botones[i]), this);
        Nombrar(Cmd[i], QStringLiteral("Cmd"), i);
        Cmd[i]->setGeometry(rectTwips(1020 + i * 1440, 1635, 1215, 390));
        Cmd[i]->setAutoDefault(false);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(Cmd[1]);

    // A failure to take the period list is shown under the program's own title.
    rt::trapStep(QString(), [&] { colPeriodos = Lista(QStringLiteral("PERIODOS")); }, rt::vbOKOnly);
}

void F_PERIODO::showEvent(QShowEvent* p_Evento)
{
    // Loads once only: Form_Load empties strPeriodo and lngEjercicio after copying them, so a
    // second run would overwrite the old values with an empty text and 0.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

// Only the buttons close the window.
void F_PERIODO::closeEvent(QCloseEvent* p_Evento)
{
    // The flag is true only while Cerrar runs; a close request at another moment is ignored.
    if (m_booCerrando)
        p_Evento->accept();
    else
        p_Evento->ignore();
}

// Ends the dialog for both buttons. The flag is raised around done so that a close event sent
// meanwhile is accepted, and lowered again afterwards.
void F_PERIODO::Cerrar()
{
    m_booCerrando = true;
    done(QDialog::Accepted);
    m_booCerrando = false;
}

void F_PERIODO::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        const auto definicion = RALVO_MAIN::gobjGestorPantallas->Definiciones->item(strNombre)
                                    .as<clsDefinicionPantalla>();
        // The screen definition is required here: without it the error ends the loading before the
        // combo boxes are filled.
        if (!definicion)
            rt::raise(rt::err::ObjectNotSet);
        definicion->booInicializarPantalla(this, strIdioma, false);

        CboEjercicio->clear();
        for (std::int32_t ejercicio = EJERCICIO_DESDE; ejercicio <= EJERCICIO_HASTA; ++ejercicio) {
            CboEjercicio->addItem(QString::number(ejercicio));
            // Must run before lngEjercicio is set to 0 below. If the old exercise is outside the
            // range, the selection stays on the first entry, which Qt selects when it is added to
            // an empty combo box.
            if (!booAlta && ejercicio == lngEjercicio)
                CboEjercicio->setCurrentIndex(CboEjercicio->count() - 1);
        }

        const QString campo = strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS");
        CboPeriodo->clear();
        if (!colPeriodos)
            rt::raise(rt::err::ObjectNotSet);
        // The entries must stand in the same order as the rows of "CODIGOS", because the selected
        // position, and not the text, is what finds the code in Cmd_Click.
        for (const rt::Variant& periodo : *colPeriodos)
            CboPeriodo->addItem(rt::CStr(periodo.as<rt::Collection>()->item(campo)));

        // The old values identify the row to update later; the public fields are emptied so that a
        // cancelled dialog returns no period and exercise 0.
        strPeriodoAnterior = strPeriodo;
        lngEjercicioAnterior = lngEjercicio;
        strPeriodo.clear();
        lngEjercicio = 0;

        if (booAlta) {
            CboEjercicio->setCurrentIndex(CboEjercicio->findText(QString::number(EJERCICIO_HASTA)));
            // Proposes the current month: in March the index is 3 - 1 = 2, the third entry.
            CboPeriodo->setCurrentIndex(rt::currentDateTime().date().month() - 1);
            return;
        }
        // Clears the selection that filling the box made, so that an old period not found in the
        // list shows as no choice and not as the first entry.
        CboPeriodo->setCurrentIndex(-1);
        const auto codigos = Lista(QStringLiteral("CODIGOS"));
        // Compares with DES_CAS whatever the language of the screen, since that is the text
        // Cmd_Click stores in strPeriodo. A match in row 4 selects index 3.
        for (int i = 1; i <= codigos->count(); ++i)
            if (rt::CStr(Elemento(codigos, i)->item(QStringLiteral("DES_CAS"))) == strPeriodoAnterior) {
                CboPeriodo->setCurrentIndex(i - 1);
                break;
            }
    });
}

void F_PERIODO::Cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("Cmd Click"), [&] {
        // Each click starts from an empty result, which also undoes the booAceptar left true by an
        // attempt that ended in a "No" or a failed update with the window still open.
        booAceptar = false;
        lngEjercicio = 0;
        strPeriodo.clear();
        if (p_intIndice != 0) {
            Cerrar();
            return;
        }
        booAceptar = true;

        const std::int32_t ejercicio = rt::CLng(rt::Val(CboEjercicio->currentText()));
        // With no period chosen the position is 0, which the list refuses (error 9).
        const auto elegido = Elemento(Lista(QStringLiteral("CODIGOS")), CboPeriodo->currentIndex() + 1);
        const QString periodo = rt::CStr(elegido->item(QStringLiteral("DES_CAS")));
        const std::int32_t orden = rt::CLng(elegido->item(QStringLiteral("CODIGO")));
        // The last letter of the period decides its kind: "M" or "T". Trimming first keeps a
        // trailing blank from being taken for that letter.
        const QString periodicidad = rt::Right(rt::Trim(periodo), 1);

        // A "T" period for a large company, or an "M" period for one that is not, is allowed only
        // after a Yes. A No returns without closing, so the user can choose again.
        if (periodicidad == QLatin1String("T") && booGran_Empresa && !booContinuar(5))
            return;
        if (periodicidad == QLatin1String("M") && !booGran_Empresa && !booContinuar(6))
            return;
        if (RALVO_MAIN::booExisteDeclaracion(strNif, ejercicio, rt::Trim(periodo), lngContador, false) &&
            !booContinuar(9))
            return;

        // For a new return nothing is written here; the caller receives only the choice. For an
        // existing one the model follows the period: 111 for "M", 110 for "T", and an empty text
        // for another ending.
        if (!booAlta) {
            const QString modelo = periodicidad == QLatin1String("M")   ? QStringLiteral("111")
                                   : periodicidad == QLatin1String("T") ? QStringLiteral("110")
                                                                        : QString();
            if (!booActualizarPeriodoEjercicio(periodo, strPeriodoAnterior, ejercicio, lngEjercicioAnterior,
                                               lngContador, modelo, strNif))
                return;
        }
        // The result is filled in only once the questions and the update are past; a return above
        // leaves the period empty and the exercise at 0.
        lngEjercicio = ejercicio;
        strPeriodo = periodo;
        lngOrden = orden;
        Cerrar();
    });
}

// Shows message p_lngCodigo of group "CLS" as a question; only Yes gives true.
bool F_PERIODO::booContinuar(std::int32_t p_lngCodigo)
{
    return rt::MsgBox(RALVO_MAIN::strObtenerMensaje(QStringLiteral("CLS"), p_lngCodigo, strIdioma), rt::vbYesNo,
                      windowTitle()) == rt::vbYes;
}

// Moves one return to another period and exercise, and gives true only when a row was really
// changed. An error inside the trap gives false, which keeps the window open.
bool F_PERIODO::booActualizarPeriodoEjercicio(const QString& p_strPeriodo, const QString& p_strPeriodoAnterior,
                                              std::int32_t p_lngEjercicio, std::int32_t p_lngEjercicioAnterior,
                                              std::int32_t p_lngContador, const QString& p_strModelo,
                                              const QString& p_strNif)
{
    return rt::trap(QStringLiteral("Update Periodo Ejercicio"), false, [&] {
        // SET carries the new values and WHERE the old ones, together with the NIF and the
        // counter, so that other returns of the same declarant are left alone. The texts go
        // through strSQL; the numbers are written as they are.
        const QString sql = QStringLiteral("UPDATE DECLARACION110 SET PERIODO = '") + strSQL(p_strPeriodo) +
                            QStringLiteral("' , EJERCICIO  = ") + QString::number(p_lngEjercicio) +
                            QStringLiteral(", MODELO = '") + strSQL(p_strModelo) + QStringLiteral("' ") +
                            QStringLiteral(" WHERE NIF = '") + strSQL(p_strNif) + QStringLiteral("' AND PERIODO = '") +
                            strSQL(p_strPeriodoAnterior) + QStringLiteral("' AND EJERCICIO = ") +
                            QString::number(p_lngEjercicioAnterior) + QStringLiteral(" AND CONTADOR = ") +
                            QString::number(p_lngContador);
        if (!RALVO_MAIN::gobjBDEscritura)
            rt::raise(rt::err::ObjectNotSet);
        if (!RALVO_MAIN::gobjBDEscritura->booEjecutarSQL(sql, true, true))
            return false;
        // A return that another window or workstation removed meanwhile changed nothing.
        if (ModGrabacion::lngFilasAfectadas() == 0) {
            // The statement ran without error but matched no row, so the user is told and the
            // change counts as not made.
            ModGrabacion::MostrarMensaje(QStringLiteral("CLS"), DECLARACION_INEXISTENTE, strIdioma);
            return false;
        }
        return true;
    });
}
