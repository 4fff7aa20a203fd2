// Step 1 of the import wizard: the data file read line by line, each record typed,
// corrected and verified by the chosen format's layouts (or recognised by the host),
// matched to its entity, keyed, checked against its parent records, validated by the
// host and stored; rejected records are counted and logged.
#include "F_IMPORTAR.h"

#include "F_AVANCE.h"
#include "FlexGrid.h"
#include "FuncionesBasicas.h"
#include "FuncionesBasicas_Importacion.h"
#include "IAppImportacion.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "ZRG_STR.h"
#include "clsArbolErrores.h"
#include "clsDatoImp.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesImportacion.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtFormat.h"
#include "rtLineInput.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// Logged for each line read after the host has asked for everything to be rejected.
const QString RechazoGeneral = QStringLiteral("No se tratan más registros debido un error graves en el fichero.");

// Turns a missing host into an rt::Error instead of a null dereference. Callers invoke it inside
// paso, which shows the error and marks the run.
IAppImportacion& Anfitrion(const std::shared_ptr<clsGesImportacion>& p_objGestor)
{
    if (!p_objGestor->objAppImportacion)
        rt::raise(rt::err::ObjectNotSet);
    return *p_objGestor->objAppImportacion;
}

}  // namespace

// The state of one processing run.
struct F_IMPORTAR::EstadoProceso {
    // Set by a failing step and not cleared during the run. ProcesarFichero tests it before
    // opening the file and at each turn of the reading loop, so the first error ends the reading
    // after the current line.
    bool booError = false;
    std::int32_t lngRechazados = 0;
    // Set when a stored record has errors or corrections; at the end it decides whether cmd[4] is
    // enabled.
    bool booListaErrores = false;
    qint64 lngTamano = 0;
    qint64 lngLeidos = 0;
    // Source of the record keys K_1, K_2 and so on. It also advances for records that are rejected
    // later, so keys are unique within a run but may have gaps.
    std::int32_t lngContadorClaves = 0;
    // For each entity name, the key of the latest record of that entity, or an empty string while
    // none has been read. This is how a record finds its parent: it belongs to the last parent
    // record seen before it.
    rt::CollectionPtr colClaves = rt::Collection::create();
    QString strTablaFormato;
    std::shared_ptr<clsProcesadorFicheros> objProcesador;

    // Runs one action; an error is shown and marks the run, which goes on.
    template <class F>
    void paso(F&& p_Accion)
    {
        try {
            p_Accion();
        } catch (const rt::Error& e) {
            rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Procesar Fichero"));
            booError = true;
        } catch (const std::exception& e) {
            rt::MsgBox(QString::fromUtf8(e.what()), rt::vbInformation, QStringLiteral("Procesar Fichero"));
            booError = true;
        }
    }
};

// Prepares the run, reads the file and hands each line to ProcesarLinea. The preparation steps run
// one after another even if one fails, and the run is abandoned afterwards if any did, before
// buttons or progress window are touched.
void F_IMPORTAR::ProcesarFichero()
{
    EstadoProceso e;
    m_booRegistrosExistentes = false;
    // The records of an earlier run are dropped first, so a run that fails early leaves no stored
    // data behind.
    m_colDatos = rt::Collection::create();
    m_booDatosAlmacenados = false;
    e.paso([&] {
        const auto objFormato = objFormatoElegido();
        e.strTablaFormato = objFormato->strFichero;
        e.objProcesador = objFormato->objGesFicheros;
    });
    e.paso([&] { objGesImportacion->objArbolErrores->Inicializar(); });
    e.paso([&] { Anfitrion(objGesImportacion).CargarFormato(e.strTablaFormato); });
    const QString strFichero = strRutaDatos();
    // The previous log and counters are kept if the format or the host could not be prepared.
    if (!e.booError) {
        e.paso([&] { ZRG_FIC::booBorrarFichero(m_strFicheroLog); });
        e.paso([&] {
            const QFileInfo info(strFichero);
            if (strFichero.isEmpty() || !info.isFile())
                rt::raise(rt::err::FileNotFound);
            e.lngTamano = info.size();
        });
        e.lngLeidos = 0;
        PonerContadoresACero();
    }
    // Gives each entity an empty key, because ProcesarLinea looks up and removes these entries
    // without checking that they exist.
    e.paso([&] {
        for (const rt::Variant& elemento : *objGesImportacion->colEntidades)
            e.colClaves->add(QString(), elemento.as<clsEntidad>()->strNombre);
    });
    if (e.booError)
        return;

    rt::ScopedHourglass reloj;
    // The reading loop processes events, so without this a click could start another action on
    // m_colDatos in the middle of the run.
    for (QPushButton* boton : cmd)
        boton->setEnabled(false);
    lblProgreso->show();
    // Clears the host's request from an earlier run, which would otherwise reject this file from
    // its first line.
    e.paso([&] { Anfitrion(objGesImportacion).setBooRechazarTodo(false); });

    F_AVANCE frmAvance;
    QFile fichero(strFichero);
    e.paso([&] { rt::openFile(fichero, QIODevice::ReadOnly); });
    // If the file cannot be opened the loop is skipped, but control still reaches the end, where
    // buttons and progress label are restored.
    if (!e.booError) {
        frmAvance.strTitulo(windowTitle());
        frmAvance.lngMinimo = 1;
        // The progress window counts in 32 bits, so a file of 3 GB gets a maximum of 2147483647
        // instead of an overflowed value.
        frmAvance.lngMaximo = std::int32_t(std::min<qint64>(e.lngTamano, INT32_MAX));
        frmAvance.booHabilitarCancelar = true;
        frmAvance.strCancelar(strObtenerMensaje(QStringLiteral("M_CANCELAR")));
        frmAvance.Show();
        rt::LineInput entrada(fichero);
        QString strLeida;
        QStringList pendientes;
        const QString patronBytes = QStringLiteral("###,###,###,###,##0");
        while (!e.booError) {
            // Cancelling stops the reading but keeps the records stored so far, which can still
            // enable cmd[1] below.
            if (frmAvance.booCancelarPulsado)
                break;
            // A line of a file written on this system may end with LF alone; the LF that
            // ends the file's last line starts no record.
            if (pendientes.isEmpty()) {
                bool booHayLinea = false;
                e.paso([&] { booHayLinea = entrada.next(strLeida); });
                if (!booHayLinea)
                    break;
                // "A\nB\n" splits into "A", "B" and an empty piece, which is dropped, leaving two
                // records. An empty line still yields one empty record, so takeFirst below has
                // something to take.
                pendientes = strLeida.split(u'\n');
                if (strLeida.endsWith(u'\n'))
                    pendientes.removeLast();
            }
            QString strLinea = pendientes.takeFirst();
            e.paso([&] {
                // The 2 stands for the CR LF that was stripped from the line. Lines ending in LF
                // alone are overcounted, so the sum is capped: a 6-byte file with "AB" and "CD"
                // counts 4, then 8 cut to 6.
                e.lngLeidos = std::min(e.lngLeidos + strLinea.size() + 2, e.lngTamano);
                frmAvance.Incrementar(std::int32_t(strLinea.size() + 2),
                                      rt::Format(rt::Variant(double(e.lngLeidos)), patronBytes) + QStringLiteral(" / ") +
                                          rt::Format(rt::Variant(double(e.lngTamano)), patronBytes) +
                                          QStringLiteral(" Bytes."));
                // Rounds the ratio to four decimals so the percentage has two: 1 of 3 bytes gives
                // 0.3333 and shows as 33.33. A size of 0 counts as complete, which avoids dividing
                // by zero.
                const double cociente =
                    e.lngTamano > 0 ? rt::roundHalfEven(double(e.lngLeidos) / double(e.lngTamano) * 10000.0) / 10000.0
                                    : 1.0;
                lblProgreso->setText(rt::Format(rt::Variant(cociente * 100.0), QStringLiteral("###,###,###,##0.00")) +
                                     u'%');
            });
            // Also delivers a click on Cancel, which the test at the top of the loop then sees.
            QCoreApplication::processEvents();
            ProcesarLinea(e, strLinea);
        }
    }
    fichero.close();
    e.paso([&] { frmAvance.Descargar(false); });

    // All buttons are enabled first and the ones that depend on the result are set afterwards; in
    // the opposite order this loop would undo those settings.
    for (QPushButton* boton : cmd)
        boton->setEnabled(true);
    cmd[0]->setEnabled(false);
    cmd[3]->setEnabled(e.lngRechazados > 0);
    cmd[4]->setEnabled(e.booListaErrores);
    cmd[1]->setEnabled(m_booDatosAlmacenados);
    lblProgreso->hide();
}

// Takes one line through conversion, typing, correction, verification and matching to an entity,
// then stores or rejects it. The line is changed in place, so grid and log show its corrected
// form. Reasons for rejection gather in colMensajes, whose count decides at the end whether the
// line is counted and logged as rejected.
void F_IMPORTAR::ProcesarLinea(EstadoProceso& e, QString& p_strLinea)
{
    e.paso([&] {
        // The character set is converted before the line is typed and its fields are extracted, so
        // those steps work on converted text.
        if (rt::UCase(rt::Trim(cboJuego->currentText())) == QLatin1String("ASCII"))
            p_strLinea = FuncionesBasicas::strOemAAnsi(p_strLinea);
    });
    FuncionesBasicas::booNormalizarCadenaHost(p_strLinea);
    auto colMensajes = rt::Collection::create();
    auto colCorrecciones = rt::Collection::create();
    bool booIdentificado = false;
    bool booEncontrado = false;
    QString strTipo;
    bool booRechazarTodo = false;
    // Asked again for each line because the host may change its mind during the run. The remaining
    // lines are still read, so that they are counted and logged.
    e.paso([&] { booRechazarTodo = Anfitrion(objGesImportacion).booRechazarTodo(); });
    if (booRechazarTodo) {
        colMensajes->add(RechazoGeneral);
    } else {
        // The host has the first say on the type. If it does not recognise the line, whatever it
        // left in strTipo is discarded, so that the next step falls back on the format's own
        // recognition.
        e.paso([&] {
            if (!Anfitrion(objGesImportacion)
                     .booIdentificarRegistrosEspeciales(p_strLinea, strTipo, false, e.strTablaFormato))
                strTipo.clear();
        });
        e.paso([&] {
            if (strTipo.isEmpty())
                strTipo = e.objProcesador->strFormato(p_strLinea);
        });
        e.paso([&] {
            if (strTipo.isEmpty())
                return;
            // An empty result leaves the line as it was. Corrections made here go to the host with
            // the record and later mark the error list as available.
            const QString strCorregida = e.objProcesador->strCorregirErroresFormato(p_strLinea, strTipo, colCorrecciones);
            if (!strCorregida.isEmpty())
                p_strLinea = strCorregida;
        });
        e.paso([&] {
            if (!strTipo.isEmpty() && e.objProcesador->booVerificarRegistro_Extendida(p_strLinea, colMensajes, strTipo))
                booIdentificado = true;
        });
    }
    if (booIdentificado) {
        // Position of the entity counted from 0, which is also the index of its counter labels and
        // its grid: a record of the third entity uses labels and grid with index 2.
        int i = 0;
        for (const rt::Variant& elemento : *objGesImportacion->colEntidades) {
            const auto objEntidad = elemento.as<clsEntidad>();
            // Only the record's type is trimmed and put in upper case, so an entity whose
            // strTipoRegistro is not already in that form finds no match.
            if (objEntidad->strTipoRegistro != rt::UCase(rt::Trim(strTipo))) {
                ++i;
                continue;
            }
            Incrementar(etiqueta(QStringLiteral("lblProcesados"), i));
            if (objGesImportacion->objAppImportacion) {
                QString strClave;
                QString strClavePadre;
                auto colValores = rt::Collection::create();
                auto colGrupo = rt::Collection::create();
                bool booRechazar = false;
                bool booExiste = false;
                e.paso([&] {
                    ++e.lngContadorClaves;
                    strClave = QStringLiteral("K_") + QString::number(e.lngContadorClaves);
                });
                e.paso([&] {
                    if (!objEntidad->booEsRaiz()) {
                        // The result is not used; the lookup is there for the error it raises when
                        // the parent entity is not defined.
                        objGesImportacion->colEntidades->item(objEntidad->strPadre);
                        strClavePadre = e.colClaves->item(objEntidad->strPadre).toString();
                    }
                });
                // The key is replaced before the record is accepted. If header K_1 is stored and
                // header K_2 is then rejected, a detail that follows looks for K_2, finds nothing
                // stored and is rejected too, instead of being attached to K_1.
                e.paso([&] {
                    e.colClaves->remove(objEntidad->strNombre);
                    e.colClaves->add(strClave, objEntidad->strNombre);
                });
                e.paso([&] {
                    // Passes a copy, so strTipo still holds the recognised type when the grid row
                    // is built below.
                    QString strFormato = strTipo;
                    e.objProcesador->booFTO_MAC(p_strLinea, colValores, strFormato);
                });
                if (booAsociarRegistro(colGrupo, objEntidad, colValores, e.colClaves)) {
                    bool booCorrecto = false;
                    // The host gives separate verdicts: booRechazar keeps the record out, while a
                    // false booCorrecto without rejection stores it and counts it as erroneous.
                    // booExiste reports that the record is already present at the destination.
                    e.paso([&] {
                        booCorrecto = Anfitrion(objGesImportacion)
                                          .booValidar(colGrupo, objEntidad->strNombre, objGesImportacion, strClave,
                                                      strClavePadre, booRechazar, booExiste, colCorrecciones);
                    });
                    if (!booRechazar) {
                        if (booExiste)
                            m_booRegistrosExistentes = true;
                        AlmacenarDato(colValores, objEntidad, strClave, strClavePadre);
                        AgregarFilaGrid(p_strLinea, strTipo, grid(i), strTipo);
                        if (booCorrecto) {
                            Incrementar(etiqueta(QStringLiteral("lblCorrectos"), i));
                        } else {
                            Incrementar(etiqueta(QStringLiteral("lblErroneos"), i));
                            e.booListaErrores = true;
                        }
                        m_booDatosAlmacenados = true;
                        // A record that passed validation after being corrected also makes the
                        // error list available.
                        if (colCorrecciones->count() > 0)
                            e.booListaErrores = true;
                    } else {
                        Incrementar(etiqueta(QStringLiteral("lblRechazados"), i));
                        // Adding this message is what makes the record count as rejected below, as
                        // the test there is on the number of messages.
                        colMensajes->add(objEntidad->strMensajeRechazo);
                    }
                } else {
                    Incrementar(etiqueta(QStringLiteral("lblRechazados"), i));
                    colMensajes->add(strObtenerMensaje(QStringLiteral("M_ERROR_ASOCIAR")));
                }
            }
            QCoreApplication::processEvents();
            booEncontrado = true;
            break;
        }
    }
    // Reached when the line was not identified or when no entity has its type.
    if (!booEncontrado)
        colMensajes->add(strObtenerMensaje(QStringLiteral("M_FORMATO_NO_TRATABLE")));
    if (colMensajes->count() > 0) {
        ++e.lngRechazados;
        // Label 99 holds the total over the whole file, next to the per-entity counters raised
        // above.
        Incrementar(etiqueta(QStringLiteral("lblRechazados"), 99));
        RegistrarRechazado(e.lngRechazados, p_strLinea, colMensajes);
    }
}

// The label's text is itself the counter: "12" becomes "13" and an empty text becomes "1". It must
// stay plain digits, since it is read back here and in RegistrarRechazado. A missing label is
// ignored.
void F_IMPORTAR::Incrementar(QLabel* p_lblContador)
{
    if (p_lblContador)
        p_lblContador->setText(QString::number(qint64(rt::Val(p_lblContador->text())) + 1));
}

// The labels of one kind share an object name and differ by index, so a search by name reaches all
// of them, including the total.
void F_IMPORTAR::PonerContadoresACero()
{
    for (const QString& nombre : {QStringLiteral("lblProcesados"), QStringLiteral("lblCorrectos"),
                                  QStringLiteral("lblErroneos"), QStringLiteral("lblRechazados")})
        for (QLabel* lbl : findChildren<QLabel*>(nombre))
            lbl->setText(QStringLiteral("0"));
}

// Collects the record and its ancestors in p_colGrupo and returns false if the chain is broken.
// With A as root, B under A and C under B, a C record adds itself, then the latest B, then the
// latest A, and ends there as A has no parent. A root record succeeds at once.
bool F_IMPORTAR::booAsociarRegistro(const rt::CollectionPtr& p_colGrupo, const std::shared_ptr<clsEntidad>& p_objEntidad,
                                    const rt::CollectionPtr& p_colValores, const rt::CollectionPtr& p_colClaves)
{
    try {
        bool booFallo = false;
        p_colGrupo->add(p_colValores, p_objEntidad->strNombre);
        QString strClavePadre;
        if (!p_objEntidad->booEsRaiz()) {
            strClavePadre = p_colClaves->item(p_objEntidad->strPadre).toString();
            // An empty key means that no record of the parent entity has been read yet.
            booFallo = strClavePadre.isEmpty();
        }
        while (!strClavePadre.isEmpty() && !booFallo) {
            std::shared_ptr<clsDatoImp> objDato;
            // A key without stored data belongs to a parent that was read but not stored, for
            // example because it was rejected.
            if (!booBuscarDato(objDato, strClavePadre)) {
                booFallo = true;
                break;
            }
            p_colGrupo->add(objDato->colMac, objDato->strEntidad);
            const auto objPadre = objGesImportacion->colEntidades->item(objDato->strEntidad).as<clsEntidad>();
            strClavePadre = objPadre->booEsRaiz() ? QString() : p_colClaves->item(objPadre->strPadre).toString();
            // An empty key ends the walk in two ways, told apart here: at a root it is the normal
            // end, below a root it means an ancestor is missing.
            booFallo = !objPadre->booEsRaiz() && strClavePadre.isEmpty();
        }
        return !booFallo;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbOKOnly, QString());
        return false;
    }
}

// Returns false when nothing is stored under the key, leaving p_objDato null.
bool F_IMPORTAR::booBuscarDato(std::shared_ptr<clsDatoImp>& p_objDato, const QString& p_strClave) const
{
    p_objDato = m_colDatos->object<clsDatoImp>(p_strClave);
    return p_objDato != nullptr;
}

// Stores the record under its own key, by which booBuscarDato and ObtenerDatosImportacion find it
// as a parent. Appending keeps file order, which the import follows by position.
void F_IMPORTAR::AlmacenarDato(const rt::CollectionPtr& p_colValores, const std::shared_ptr<clsEntidad>& p_objEntidad,
                               const QString& p_strClave, const QString& p_strClavePadre)
{
    rt::trapStep(QStringLiteral("Almacenar Dato"), [&] {
        auto objDato = std::make_shared<clsDatoImp>();
        objDato->colMac = p_colValores;
        objDato->strClave = p_strClave;
        objDato->strClavePadre = p_strClavePadre;
        objDato->strEntidad = p_objEntidad->strNombre;
        m_colDatos->add(objDato, objDato->strClave);
    });
}

// Appends one entry to the log. Failures are swallowed, including a log that cannot be opened, so
// that they do not interrupt the reading.
void F_IMPORTAR::RegistrarRechazado(std::int32_t p_lngRechazados, const QString& p_strRegistro,
                                    const rt::CollectionPtr& p_colMensajes)
{
    try {
        // The caller has already counted this record in label 99, so the 500th rejection is still
        // logged and the 501st is not. The counters go on past the limit.
        if (rt::Val(etiqueta(QStringLiteral("lblRechazados"), 99)->text()) > 500)
            return;
        QFile log(m_strFicheroLog);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QString crlf = QStringLiteral("\r\n");
        // The number takes 7 positions on the right, followed by two blanks, so the record text
        // starts in column 10 on each entry: rejection 3 is written as six blanks, "3", two blanks
        // and the record.
        QString texto = ZRG_STR::strJustificar(QString::number(p_lngRechazados), ZRG_STR::TIPO_TEXTO,
                                               ZRG_STR::ALINEAR_DERECHA, 7) +
                        QStringLiteral("  ") + p_strRegistro + crlf + u' ' + crlf;
        while (p_colMensajes->count() > 0) {
            texto += QString(10, u' ') + QStringLiteral("* ") + p_colMensajes->item(1).toString() + crlf;
            // Empties the caller's collection while writing, so the messages cannot be used after
            // this call.
            p_colMensajes->remove(1);
        }
        texto += u' ' + crlf;
        log.write(rt::toCp1252(texto));
    } catch (...) {
    }
}
