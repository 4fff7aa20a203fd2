/*
 * Files returns through an external print program, on paper or as an Internet file, and stamps the
 * filed ones in the database. booRealizarPresentacion drives the job: print options, temporary
 * files, records, parameter and marks files, the program's run, its errors file, the stamps and
 * the clean-up, in that order because later steps read what earlier ones leave. A return travels
 * as a collection holding the records DECLARANTE, DEC110 and OTROS, while a selection is a list of
 * flat rows keyed by column name. Errors are mostly caught step by step and gathered in flags, so
 * a failed job still reaches its clean-up.
 */
#include "ClsPresentacion.h"

#include "AtomicFile.h"
#include "ClsObjGrabarDatosBanco.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_IMPRESORA.h"
#include "clsArbolErrores.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "clsFicheroTemporal.h"
#include "clsGesVal110.h"
#include "clsGestorErrores.h"
#include "clsGestorMarImpRV.h"
#include "daoConstants.h"
#include "daoQueryDef.h"
#include "daoTransaction.h"
#include "frmProgreso.h"
#include "rtClock.h"
#include "B_Utilidades_Comun.h"
#include "FilePaths.h"
#include "FuncConversionYColecciones.h"
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "PdfFolderWatch.h"
#include "PrintedFiles.h"
#include "ZRG_FINI.h"
#include "clsGesPresentacion.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtCurrency.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtLineInput.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <optional>

namespace {

// These three names serve twice: as the keys of the records inside a return's collection and as
// the object names given to the object manager. Both uses must stay in step, since registro and
// the manager's calls receive the same constant.
const QString DECLARANTE = QStringLiteral("DECLARANTE");
const QString DEC110 = QStringLiteral("DEC110");
const QString OTROS = QStringLiteral("OTROS");
const QString TITULO_ERROR_GRAVE = QStringLiteral(" Hay Error Grave");

// Messages of group "IMP": the bank footer's text, and a return not written because the
// record layouts refused one of its values in a record or in a box.
constexpr std::int32_t MSG_PIE_DOMICILIACION = 1;
// Both texts take the declarant's NIF and name as their first two inserts; the third is a record
// type such as R02 for this one and a box number for the next.
constexpr std::int32_t MSG_VALOR_REGISTRO = 2;
constexpr std::int32_t MSG_VALOR_PARTIDA = 3;

// Gives the record itself and not a copy, which is what lets asignar change a return through it
// and later steps see the change.
rt::CollectionPtr registro(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto)
{
    return p_Datos->item(p_strObjeto).as<rt::Collection>();
}

// The text on the left filled with zeros up to the width; a longer text stays whole.
QString strCeros(const QString& p_strTexto, int p_intAncho)
{
    // With a width of 4, "49" becomes "0049" and "12345" stays as it is. The size test also keeps
    // the number of zeros from going negative.
    return p_strTexto.size() >= p_intAncho ? p_strTexto : QString(p_intAncho - p_strTexto.size(), u'0') + p_strTexto;
}

// The absolute amount in whole cents, ties to even, as a text of digits.
QString strCentimos(rt::Currency p_curImporte)
{
    // raw counts ten-thousandths of a unit, so dividing by 100 gives cents. The sign is dropped
    // here because booRecuperarPartidas writes it in a column of its own.
    const std::int64_t lngBruto = p_curImporte.raw() < 0 ? -p_curImporte.raw() : p_curImporte.raw();
    std::int64_t lngCentimos = lngBruto / 100;
    const std::int64_t lngResto = lngBruto % 100;
    // The rest is what lies below a cent, and 50 is an exact half. 12.345 has raw 123450, which is
    // 1234 cents and 50 over: 1234 is even and stays. 12.355 gives 1235 and 50 over, and the odd
    // 1235 goes up to 1236.
    if (lngResto > 50 || (lngResto == 50 && lngCentimos % 2 != 0))
        ++lngCentimos;
    return QString::number(lngCentimos);
}

// The values are added without keys, so their order is their meaning: callers put the record type
// first, then the box number, then the columns of that type's layout.
rt::CollectionPtr colValores(std::initializer_list<rt::Variant> p_Valores)
{
    auto col = rt::Collection::create();
    for (const rt::Variant& valor : p_Valores)
        col->add(valor);
    return col;
}

}  // namespace

// The folder for what the program writes: the Zerbinet folder and the copies of the last job's
// files. What is only read or run, such as the print program, is looked up under win::programDir
// directly.
QString ClsPresentacion::strCarpetaPrograma()
{
    return win::writableDir(win::programDir());
}

// ---------------------------------------------------------------- the data file of a return

bool ClsPresentacion::booCrearFichero(const rt::CollectionPtr& p_Datos, const QString& p_strFichero)
{
    // Builds the lines of one return in memory and appends them to the data file only at the end,
    // so that a value refused halfway leaves none of this return's lines in the file.
    const QString strTitulo = QStringLiteral("Crear Fichero");
    // The two flags differ in reach. booFallo decides only the result, and later steps still run;
    // booRechazado, set when a layout refuses a value, also skips the steps that follow, the
    // writing included.
    bool booFallo = false;
    bool booRechazado = false;
    const auto paso = [&](auto&& p_Paso) { rt::trap(strTitulo, false, p_Paso, rt::vbInformation, &booFallo); };
    const auto& objetos = RALVO_MAIN::gobjGestorObjetos;
    const auto& procesador = RALVO_MAIN::gobjProcesadorFicheros;

    // MAC holds the values that the R records are generated from. registros collects the finished
    // lines, and the order in which they are added is their order in the file.
    const auto MAC = rt::Collection::create();
    const auto registros = rt::Collection::create();
    paso([&] {
        QString strPie;
        // The footer has to be set before booCargarMAC runs, because that call loads the OTROS
        // record, PIE_PAG included, into MAC. ENTIDAD 49, SUCURSAL 1, DC 7 and CUENTA 123 end the
        // footer with "0049-0001-07-0000000123".
        if (booDatosBancarios(p_Datos)) {
            strPie = RALVO_MAIN::strObtenerMensaje(QStringLiteral("IMP"), MSG_PIE_DOMICILIACION, strIdioma) +
                     QLatin1Char(' ') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("ENTIDAD")), 4) +
                     QLatin1Char('-') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("SUCURSAL")), 4) +
                     QLatin1Char('-') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("DC")), 2) +
                     QLatin1Char('-') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("CUENTA")), 10);
        }
        // Assigned even when the text is empty: the returns of one job share the OTROS record, so
        // a return without bank data would otherwise carry the footer of the one before it.
        if (!objetos->AsignarValor(OTROS, QStringLiteral("PIE_PAG"), strPie, registro(p_Datos, OTROS)))
            booFallo = true;
        return true;
    });
    bool booMAC = false;
    // The assignment sits inside the trapped step, so an error leaves booMAC false and the R
    // records are skipped, just as when the load reports a failure.
    paso([&] { return booMAC = booCargarMAC(p_Datos, MAC); });
    if (!booMAC)
        booFallo = true;
    if (booMAC) {
        const auto generar = [&](const QString& p_strTipo) {
            paso([&] {
                registros->add(procesador->strGenerarRegistro(p_strTipo, MAC));
                // The test on booRechazado limits the warnings to one box per return. The
                // remaining R records are still generated after a refusal, but they are not
                // written.
                if (procesador->lngValoresRechazados() > 0 && !booRechazado) {
                    booRechazado = true;
                    AvisarValorRechazado(p_Datos, MSG_VALOR_REGISTRO, p_strTipo);
                }
                return true;
            });
        };
        generar(QStringLiteral("R01"));
        generar(QStringLiteral("R02"));
        // R03 is the record for the bank data and exists only with it. It has to be generated here
        // to stand between R02 and R04 in the file.
        if (booDatosBancarios(p_Datos))
            generar(QStringLiteral("R03"));
        for (const char* tipo : {"R04", "R05", "R06"})
            generar(QString::fromLatin1(tipo));
    }
    // Skipped after a refusal among the R records: the return will not be written, and
    // booRecuperarPartidas could show a second warning for it.
    if (!booRechazado) {
        paso([&] {
            if (!booRecuperarPartidas(DEC110, p_Datos, registros))
                booFallo = true;
            return true;
        });
        // The box records stop at the first one refused, which is then the last built.
        booRechazado = procesador->lngValoresRechazados() > 0;
    }
    // A return with a refused value never reaches the data file: its amounts would be
    // zeros there.
    if (!booRechazado) {
        paso([&] {
            if (!booGuardarRegistros(registros, p_strFichero))
                booFallo = true;
            return true;
        });
    }
    // True only when no step failed and no value was refused. The caller fails its whole job on
    // False, so a data file lacking a return does not go to the print program.
    return !booFallo && !booRechazado;
}

bool ClsPresentacion::booDatosBancarios(const rt::CollectionPtr& p_Datos)
{
    // An error counts as bank data present, so that the footer and R03 are not lost.
    return rt::trap(QStringLiteral("Datos Bancarios"), true, [&] {
        // The bank code alone decides. Branch, check digits and account number are not looked at,
        // so the footer and R03 appear as soon as ENTIDAD is filled.
        return !RALVO_MAIN::gobjGestorObjetos->booVacio(DECLARANTE, QStringLiteral("ENTIDAD"), registro(p_Datos, DECLARANTE));
    });
}

// Loads the values of the three records into the one collection p_MAC. Each record has a trap of
// its own, so a failure in one still lets the others load, but the result is then False.
bool ClsPresentacion::booCargarMAC(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_MAC)
{
    bool booFallo = false;
    for (const QString& strObjeto : {DEC110, DECLARANTE, OTROS}) {
        rt::trap(QStringLiteral("Cargar MAC"), false, [&] {
            if (!RALVO_MAIN::gobjGestorObjetos->booObtenerMAC_FIC(registro(p_Datos, strObjeto), strObjeto, p_MAC, false))
                booFallo = true;
            return true;
        }, rt::vbInformation, &booFallo);
    }
    return !booFallo;
}

// Walks the properties of the object and adds one line for each that has a box number and holds an
// amount, a percentage or an integer. The data type picks the layout: P00IM, P00P2 or P00N0. It
// stops at the first refused value and shows the warning itself, so the caller need not.
bool ClsPresentacion::booRecuperarPartidas(const QString& p_strObjeto, const rt::CollectionPtr& p_Datos,
                                           const rt::CollectionPtr& p_Registros)
{
    bool booFallo = false;
    rt::trap(QStringLiteral("Recuperar partidas"), false, [&] {
        const auto& objetos = RALVO_MAIN::gobjGestorObjetos;
        const auto& procesador = RALVO_MAIN::gobjProcesadorFicheros;
        const auto valores = registro(p_Datos, p_strObjeto);
        const auto propiedades = rt::Collection::create();
        objetos->ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const rt::Variant& nombre : *propiedades) {
            const QString strPropiedad = rt::CStr(nombre);
            const std::int32_t lngPartida = objetos->lngPartida(p_strObjeto, strPropiedad);
            const QString strTipoDato = objetos->strTipoDato(p_strObjeto, strPropiedad);
            // A property without a positive box number belongs to no box and gets no line.
            if (lngPartida <= 0)
                continue;
            QString strTipo;
            rt::CollectionPtr col;
            if (strTipoDato == u"IMPORTE" || strTipoDato == u"PORCENTAJE") {
                rt::Variant valor{rt::Currency()};
                if (!objetos->RecuperarValor(p_strObjeto, strPropiedad, valor, valores))
                    rt::raise(rt::err::TypeMismatch);
                const rt::Currency cur = valor.currencyValue();
                // Amounts and percentages of zero are left out of the file, so a box missing there
                // means zero. Integers have no such test and get their line even when they are
                // zero.
                if (cur == rt::Currency())
                    continue;
                if (strTipoDato == u"IMPORTE") {
                    strTipo = QStringLiteral("P00IM");
                    // Sign and size go in separate columns: -1234.56 in box 39 gives P00IM, 39,
                    // "-" and "123456".
                    col = colValores({strTipo, lngPartida, cur < rt::Currency() ? "-" : "+", strCentimos(cur)});
                } else {
                    // The text is taken to end in a separator and two decimals. Twelve and a half,
                    // as "12.50" or "12,50", is cut into "12" and "50", and the point between them
                    // is supplied here whichever separator the text had.
                    const QString strTexto = FuncConversionYColecciones::strCurrencyMEM_FIC(cur, 2);
                    strTipo = QStringLiteral("P00P2");
                    col = colValores({strTipo, lngPartida, strTexto.left(strTexto.size() - 3), ".", strTexto.right(2)});
                }
            } else if (strTipoDato == u"ENTERO") {
                rt::Variant valor{std::int32_t(0)};
                if (!objetos->RecuperarValor(p_strObjeto, strPropiedad, valor, valores))
                    rt::raise(rt::err::TypeMismatch);
                const std::int32_t lngCuenta = valor.longValue();
                strTipo = QStringLiteral("P00N0");
                col = colValores({strTipo, lngPartida, lngCuenta > 0 ? "+" : "-", lngCuenta});
            } else {
                continue;
            }
            p_Registros->add(procesador->strCOL_FTO(strTipo, col));
            // The counter is read right after each line is built, so the box number in the warning
            // is that of the refused value. The refused line is already in p_Registros;
            // booCrearFichero then discards the whole collection.
            if (procesador->lngValoresRechazados() > 0) {
                AvisarValorRechazado(p_Datos, MSG_VALOR_PARTIDA, QString::number(lngPartida));
                // Set by hand because leaving the step with False is not an error, and the trap
                // raises the flag only for errors.
                booFallo = true;
                return false;
            }
        }
        return true;
    }, rt::vbInformation, &booFallo);
    return !booFallo;
}

// Empties p_Registros as it writes. After a failure the collection still holds the lines not yet
// handed to the file, while those before them may already be on disk.
bool ClsPresentacion::booGuardarRegistros(const rt::CollectionPtr& p_Registros, const QString& p_strFichero)
{
    bool booFallo = false;
    rt::trap(QStringLiteral("Guardar Registros"), false, [&] {
        QFile fichero(win::resolvePath(win::toPosixSeparators(p_strFichero)));
        // Opened for appending, because each return of a job adds its lines to the same data file.
        // The job starts from a new temporary file, so lines of an earlier job are not in it.
        rt::openFile(fichero, QIODevice::WriteOnly | QIODevice::Append);
        while (p_Registros->count() > 0) {
            // Lines are taken from the front, position 1 being the first, to keep the order in
            // which they were built. Each is encoded in code page 1252 and ends in CR LF.
            rt::writeBytes(fichero, rt::toCp1252(rt::CStr(p_Registros->item(1)) + rt::vbCrLf));
            p_Registros->remove(1);
        }
        // The lines wait in the file's buffer: a disk that is full only says so here.
        if (!fichero.flush())
            rt::raise(rt::err::DeviceIO);
        return true;
    }, rt::vbInformation, &booFallo);
    return !booFallo;
}

// ---------------------------------------------------------------- the parameter file

bool ClsPresentacion::booGrabarFicheroParametros(const QString& p_strFicheroParametros,
                                                 const OpcionesTrabajo& p_Opciones)
{
    // Any type other than "P" counts as Internet here, and that choice settles both the number of
    // copies and the FICHEROINTERNET entry.
    const bool booInternet = p_Opciones.strTipo != u"P";
    // An Internet job asks for 0 copies whatever numbers the options carry.
    const auto copias = [&](std::int32_t p_lngCopias) { return QString::number(booInternet ? 0 : p_lngCopias); };
    // A printing job passes no value at all for FICHEROINTERNET, which is distinct from passing an
    // empty text; that is why the values are optional.
    const std::pair<const char*, std::optional<QString>> entradas[] = {
        {"FICHERODATOS", p_Opciones.strFicheroDatos},
        {"FICHEROERRORES", p_Opciones.strFicheroErrores},
        {"FICHEROINTERNET", booInternet ? std::optional<QString>(p_Opciones.strFicheroInternet) : std::nullopt},
        {"COPIASINTERESADO", copias(p_Opciones.lngCopiasInteresado)},
        {"COPIASADMINISTRACION", copias(p_Opciones.lngCopiasAdministracion)},
        {"IMPRESORA", p_Opciones.strImpresora},
        {"ZRA", QStringLiteral("S")},
        {"IDIOMA", strIdioma},
        {"PREVISUALIZAR", p_Opciones.strPrevisualizar},
    };
    // A parameter file that is not whole would have the print program run on defaults.
    for (const auto& [clave, valor] : entradas)
        if (!B_Utilidades_Comun::EscribirIniFichero(p_strFicheroParametros, QStringLiteral("Parametros"),
                                                    QString::fromLatin1(clave), valor))
            return false;
    // The origin mark goes in last, once the entries above are written: a failed entry returns
    // before this point and leaves the file unmarked.
    return ZRG_FINI::GrabarMarcaOrigenPrograma(p_strFicheroParametros);
}

// ---------------------------------------------------------------- the errors file

bool ClsPresentacion::booHayErrorGrave(const QString& p_strFicheroErrores)
{
    // Without its layouts the file cannot be read: the run counts as failed, so that no
    // return is stamped on a guess (the engine has shown why).
    clsProcesadorFicheros procesador;
    // The log layouts are loaded into a processor local to this method, which leaves the shared
    // one, used to build the data records, with its own layouts.
    const bool booFormatos = rt::trap(TITULO_ERROR_GRAVE, false, [&] {
        if (!RALVO_MAIN::gobjBDLectura)
            rt::raise(rt::err::ObjectNotSet);
        return procesador.booFormatos_Cargar(RALVO_MAIN::gobjBDLectura->Dtb(), QStringLiteral("QT_FORMATO_LOG"));
    });
    if (!booFormatos)
        return true;

    // From here on True means "do not stamp" and not strictly "a grave error was found": a file
    // that cannot be opened or read, or that has no records, gives the same answer as a GRV
    // record.
    QFile fichero(win::resolvePath(win::toPosixSeparators(p_strFicheroErrores)));
    const bool booAbierto = rt::trap(TITULO_ERROR_GRAVE, false, [&] {
        rt::openFile(fichero, QIODevice::ReadOnly);
        return true;
    });
    // A run that ends writes at least its opening and closing records: a file that is
    // missing, cannot be read or holds none means the print program did not finish.
    if (!booAbierto)
        return true;
    bool booGrave = false;
    std::int32_t lngRegistros = 0;
    const bool booLeido = rt::trap(TITULO_ERROR_GRAVE, false, [&] {
        rt::LineInput lineas(fichero);
        QString strLinea;
        // Reading stops at the first grave record, since one is enough to decide.
        while (!booGrave && lineas.next(strLinea)) {
            // Blank lines are passed over before the count, so a file made up only of blank lines
            // still counts as having no records.
            if (rt::Trim(strLinea).isEmpty())
                continue;
            ++lngRegistros;
            const QString strTipo = procesador.strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_ERROR"), QString(), 0, QString());
            // The field is trimmed before the comparison, so that blanks filling out its width do
            // not hide a "GRV".
            booGrave = rt::Trim(strTipo) == u"GRV";
        }
        return true;
    });
    fichero.close();
    // A read that breaks off says nothing about the lines after it, so it counts as a failed run
    // even if no grave record had been met.
    if (!booLeido)
        return true;
    // Nothing was raised in this case, so no trap has told the user anything; hence the message
    // shown here.
    if (!booGrave && lngRegistros == 0) {
        rt::MsgBox(QStringLiteral("El fichero de errores '") + p_strFicheroErrores +
                       QString::fromUtf8("' no contiene ningún registro: el programa de impresión no ha terminado."),
                   rt::vbInformation, TITULO_ERROR_GRAVE);
        return true;
    }
    return booGrave;
}

// ---------------------------------------------------------------- utilities

QString ClsPresentacion::strObtenerNombreFicheroInternet(std::int32_t p_intEjercicio, const QString& p_strPeriodo,
                                                         std::int32_t p_lngNumDeclaraciones, const QString& p_strModelo,
                                                         QString& p_strNif)
{
    // Gives an empty name when period, year or model cannot be used, and also after an error, so
    // callers must be ready for an empty text.
    return rt::trap(QStringLiteral("Nombre de Fichero Internet"), QString(), [&]() -> QString {
        const QString strPeriodo = rt::Trim(p_strPeriodo);
        QString strLetra;
        QString strCifras;
        bool booUtil = true;
        // The last character is the period's letter, and up to two digits may stand before it.
        // "12M" gives M and 12, "1T" gives T and 1, and a lone "A" gives A with no digits. "123M"
        // has a digit too many and is unusable.
        for (qsizetype i = 0; i < strPeriodo.size() && booUtil; ++i) {
            const QChar c = strPeriodo.at(i);
            if (i == strPeriodo.size() - 1)
                strLetra = c;
            else if (c >= u'0' && c <= u'9' && strCifras.size() < 2)
                strCifras += c;
            else
                booUtil = false;
        }
        if (p_intEjercicio < 0)
            booUtil = false;
        // Trims the caller's own variable, because p_strNif is a reference, and does so even when
        // the result turns out empty. A caller that needs the NIF as it was must pass a copy.
        p_strNif = rt::Trim(p_strNif);
        const QString strModelo = rt::Trim(p_strModelo);
        if (strModelo.isEmpty())
            booUtil = false;
        // Leaves before the folder is created, so unusable values have no effect on the disk.
        if (!booUtil)
            return {};
        // Without digits the number is 0. Two digits at most reach this point, so 99 is the
        // largest value and the narrowing to 16 bits loses nothing.
        const std::int16_t intNumero = strCifras.isEmpty() ? 0 : static_cast<std::int16_t>(strCifras.toInt());
        const QString strCarpeta = ZRG_FIC::strComponerRuta(strCarpetaPrograma(), QStringLiteral("Zerbinet"));
        // The print program writes the file there: the folder must exist.
        QDir().mkpath(win::toPosixSeparators(strCarpeta));
        const auto objGesPresentacion = std::make_shared<clsGesPresentacion>();
        return objGesPresentacion->strNombreFicheroInternet(rt::CInt(rt::Variant(p_intEjercicio)), strLetra, intNumero,
                                                            p_lngNumDeclaraciones, p_strNif, strModelo, strCarpeta);
    });
}

void ClsPresentacion::MoverFichero(const QString& p_strOrigen, const QString& p_strDestino)
{
    // The whole move sits inside the try, path resolution included, so the clean-up that calls it
    // goes on to the next file whatever happens to this one.
    try {
        const QString strOrigen = win::resolvePath(win::toPosixSeparators(p_strOrigen));
        const QString strDestino = win::resolvePath(win::toPosixSeparators(p_strDestino));
        QFile origen(strOrigen);
        if (origen.open(QIODevice::ReadOnly)) {
            // The content is read whole into memory and the source closed before the destination
            // is touched, so the two files need not be on the same drive as a rename might
            // require.
            const QByteArray contenido = origen.readAll();
            origen.close();
            // The old copy is closed to others before it takes the new content.
            QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
            win::AtomicFile destino(strDestino);
            // Each stage runs only if the one before it succeeded. The permissions are set again
            // after the commit, for the file that then stands at the destination.
            if (destino.open() && destino.write(contenido) && destino.commit())
                QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
        }
        // Not tied to the success of the copy: after this call the caller must not count on the
        // source still being there.
        QFile::remove(strOrigen);
    } catch (...) {
        // Moving a job file never reports anything.
    }
}

// ---------------------------------------------------------------- helpers

QString ClsPresentacion::strTexto(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto,
                                  const QString& p_strPropiedad)
{
    rt::Variant valor{QString()};
    // A value that cannot be fetched becomes an error and not an empty text, so calls have to
    // stand inside a trap.
    if (!RALVO_MAIN::gobjGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, registro(p_Datos, p_strObjeto)))
        rt::raise(rt::err::TypeMismatch);
    return rt::CStr(valor);
}

void ClsPresentacion::AvisarValorRechazado(const rt::CollectionPtr& p_Datos, std::int32_t p_lngMensaje,
                                           const QString& p_strDonde)
{
    // NIF and name are read under separate traps with an empty default, so the warning still
    // appears, with a gap, when one of them cannot be read.
    const QString strNif = rt::trap(QString(), QString(), [&] { return strTexto(p_Datos, DECLARANTE, QStringLiteral("NIF")); });
    const QString strNombre =
        rt::trap(QString(), QString(), [&] { return rt::Trim(strTexto(p_Datos, DECLARANTE, QStringLiteral("NOMBRE"))); });
    // The message text must hold the places %1, %2 and %3 for NIF, name and position. The call
    // with three arguments fills them in one pass, so a percent sign inside a name is not taken
    // for a further place.
    rt::MsgBox(RALVO_MAIN::strObtenerMensaje(QStringLiteral("IMP"), p_lngMensaje, strIdioma)
                   .arg(strNif, strNombre, p_strDonde),
               rt::vbInformation, QStringLiteral("Crear Fichero"));
}

// ---------------------------------------------------------------- the selection check

namespace {

const QString VAL = QStringLiteral("VAL");

// Reads a column of a list row. A database Null becomes an empty text, so callers can trim,
// compare or convert the result without a test of their own.
QString strFila(const rt::CollectionPtr& p_colFila, const QString& p_strCampo)
{
    const rt::Variant valor = p_colFila->item(p_strCampo);
    return valor.isNull() ? QString() : rt::CStr(valor);
}

// Rows are counted from 1, which is why the loops over a selection run from 1 up to and including
// the count.
rt::CollectionPtr fila(const rt::CollectionPtr& p_colFilas, std::int32_t p_lngIndice)
{
    return p_colFilas->item(p_lngIndice).as<rt::Collection>();
}

// An amount of a list row as the screen shows it ("1.234,56").
rt::Currency curFila(const rt::CollectionPtr& p_colFila, const QString& p_strCampo)
{
    return FuncConversionYColecciones::curCurrencyPAN_MEM(strFila(p_colFila, p_strCampo), 2);
}

// The counterpart of curFila for a return held as records: the value comes from the object manager
// as an amount and not as screen text. Which of the two fits depends on whether p_Datos is a
// return or a list row.
rt::Currency curPropiedad(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto, const QString& p_strPropiedad)
{
    rt::Variant valor{rt::Currency()};
    if (!RALVO_MAIN::gobjGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor,
                                                       registro(p_Datos, p_strObjeto)))
        rt::raise(rt::err::TypeMismatch);
    return valor.toCurrency();
}

std::int32_t lngPropiedad(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto, const QString& p_strPropiedad)
{
    rt::Variant valor{std::int32_t(0)};
    if (!RALVO_MAIN::gobjGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor,
                                                       registro(p_Datos, p_strObjeto)))
        rt::raise(rt::err::TypeMismatch);
    return valor.toLong();
}

// Changes the record inside p_Datos, so other collections holding the same record see the new
// value too. A refused assignment raises an error for the caller's trap.
void asignar(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto, const QString& p_strPropiedad,
             const rt::Variant& p_Valor)
{
    if (!RALVO_MAIN::gobjGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, p_Valor,
                                                     registro(p_Datos, p_strObjeto)))
        rt::raise(rt::err::TypeMismatch);
}

}  // namespace

// Checks one of two shapes of data. With p_booPantalla, p_Datos is a single return held as
// records; without it, p_Datos is the list of selected rows. Broken rules add their text to
// p_colErrores, and the result is True only when there is neither a message nor an error.
bool ClsPresentacion::booValidarSeleccion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                                          const rt::CollectionPtr& p_colErrores, bool p_booPantalla)
{
    const QString strTitulo = QStringLiteral("Validar Seleccion");
    bool booFallo = false;
    std::int32_t lngMensajes = 0;
    // Each rule runs in a step of its own, so an error in one is shown and counted while the
    // remaining rules are still checked.
    const auto paso = [&](auto&& p_Paso) {
        rt::trap(strTitulo, false, [&] {
            p_Paso();
            return true;
        }, rt::vbInformation, &booFallo);
    };
    const auto mensaje = [&](std::int32_t p_lngCodigo) {
        // Without a collection for the messages, a broken rule raises an error instead, so the
        // check still ends in False through booFallo.
        if (!p_colErrores)
            rt::raise(rt::err::ObjectNotSet);
        p_colErrores->add(RALVO_MAIN::strObtenerMensaje(VAL, p_lngCodigo, strIdioma));
        ++lngMensajes;
    };
    const bool booInternet = p_strTipo == u"I";

    if (p_booPantalla) {
        if (booInternet) {
            paso([&] {
                // For the Internet, box 37 has to be zero; a negative amount breaks the rule as
                // much as a positive one.
                if (curPropiedad(p_Datos, DEC110, QStringLiteral("PARTIDA37")) != rt::Currency())
                    mensaje(14);
            });
            paso([&] {
                // A request for deferral and one for debt share message 18, so a return with both
                // marked gets it once.
                if (strTexto(p_Datos, DEC110, QStringLiteral("APLAZAMIENTO")) == u"S" ||
                    strTexto(p_Datos, DEC110, QStringLiteral("DEUDA")) == u"S")
                    mensaje(18);
            });
        }
        // The screen check ends here, as the rules below read p_Datos as rows. For a type other
        // than "I" this branch has no rule, and the return passes.
        return !booFallo && lngMensajes == 0;
    }

    std::int32_t lngFilas = 0;
    paso([&] {
        // If there is no list, lngFilas stays 0, so message 10 is added below besides the error
        // raised here.
        if (!p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        lngFilas = p_Datos->count();
    });
    if (booInternet) {
        std::shared_ptr<clsGesPresentacion> objGesPresentacion;
        paso([&] { objGesPresentacion = std::make_shared<clsGesPresentacion>(); });
        for (const char* campo : {"EJERCICIO", "PERIODO", "MODELO"})
            paso([&] {
                // The three fields are checked apart and share message 13, so a selection refused
                // for both EJERCICIO and PERIODO carries that text twice. If the manager could not
                // be created, each of the three steps raises an error.
                if (!objGesPresentacion)
                    rt::raise(rt::err::ObjectNotSet);
                if (!objGesPresentacion->booComprobarCampoComun(QString::fromLatin1(campo), p_Datos))
                    mensaje(13);
            });
        paso([&] { objGesPresentacion.reset(); });
        if (lngFilas >= 2)
            paso([&] {
                // Only neighbours in the order of the selection are compared.
                QString strAnterior;
                for (std::int32_t i = 1; i <= lngFilas; ++i) {
                    const QString strNif = rt::Trim(strFila(fila(p_Datos, i), QStringLiteral("NIF")));
                    // The NIFs A, A, B give message 16, whereas A, B, A do not. The loop ends at
                    // the first pair, so the message comes once however many repeats there are.
                    if (strNif == strAnterior) {
                        mensaje(16);
                        break;
                    }
                    strAnterior = strNif;
                }
            });
    }
    paso([&] {
        // Applies to printing and Internet alike: a selection needs at least one row.
        if (lngFilas < 1)
            mensaje(10);
    });
    if (booInternet) {
        paso([&] {
            // A selection of 100 rows still passes; 101 gives message 11.
            if (lngFilas > 100)
                mensaje(11);
        });
        // In a list, the rule on box 37 is applied only when a single return is selected; with
        // several rows the amounts are not looked at here.
        if (lngFilas == 1)
            paso([&] {
                if (curFila(fila(p_Datos, 1), QStringLiteral("PARTIDA37")) != rt::Currency())
                    mensaje(14);
            });
    }
    return !booFallo && lngMensajes == 0;
}

// ---------------------------------------------------------------- the payment method

void ClsPresentacion::ContarFormasPago(std::int16_t& p_intDomiciliaciones, std::int16_t& p_intCartasPago,
                                       const rt::CollectionPtr& p_colFilas)
{
    // Reset before the trapped step, so an error leaves only what this call had counted up to then
    // and no figure from an earlier one.
    p_intDomiciliaciones = 0;
    p_intCartasPago = 0;
    rt::trapStep(QStringLiteral("Calculo Forma Pago"), [&] {
        for (std::int32_t i = 1; i <= p_colFilas->count(); ++i) {
            const auto colFila = fila(p_colFilas, i);
            // A box 39 that is no amount counts as something to pay.
            const QString strResultado = rt::Trim(strFila(colFila, QStringLiteral("PARTIDA39")));
            // Accepts an optional sign, digits with points among them, and an optional comma with
            // decimals: "1.234,56", "-50" and "0,00" match. An empty text or "12,5x" does not, and
            // so counts as something to pay.
            static const QRegularExpression importe(QStringLiteral("^[-+]?[0-9.]*[0-9](,[0-9]*)?$"));
            // The order matters: a text that is no amount settles the question at once and is not
            // handed to the conversion.
            const bool booPagar = !importe.match(strResultado).hasMatch() ||
                                  FuncConversionYColecciones::curCurrencyPAN_MEM(strResultado, 2) > rt::Currency();
            if (!booPagar)
                continue;
            // A row to pay falls in exactly one count. With "120,00" in box 39 and a bank code it
            // adds to p_intDomiciliaciones, without a code to p_intCartasPago; "0,00" adds to
            // neither.
            if (!rt::Trim(strFila(colFila, QStringLiteral("ENTIDAD"))).isEmpty())
                ++p_intDomiciliaciones;
            else
                ++p_intCartasPago;
        }
    });
}

void ClsPresentacion::AvisarDatosBancariosInternet(const std::shared_ptr<clsGesPresentacion>& p_Presentacion,
                                                   const rt::CollectionPtr& p_Datos, bool& p_booCancelado,
                                                   bool& p_booModificado, QWidget* p_Formulario)
{
    // Both answers are set before anything can fail or return, so a return with nothing to pay
    // reads as neither cancelled nor modified.
    p_booCancelado = false;
    p_booModificado = false;
    const QString strTitulo = QStringLiteral("Aviso Internet-Datos Bancarios");
    rt::trapStep(strTitulo, [&] {
        // The window appears only when box 39 is above zero; nothing to pay or a refund needs no
        // payment method.
        if (curPropiedad(p_Datos, DEC110, QStringLiteral("PARTIDA39")) <= rt::Currency())
            return;
        const QString strNif = strTexto(p_Datos, DECLARANTE, QStringLiteral("NIF"));
        const QString strEntidad = strTexto(p_Datos, DECLARANTE, QStringLiteral("ENTIDAD"));
        const QString strSucursal = strTexto(p_Datos, DECLARANTE, QStringLiteral("SUCURSAL"));
        const QString strDC = strTexto(p_Datos, DECLARANTE, QStringLiteral("DC"));
        const QString strCuenta = strTexto(p_Datos, DECLARANTE, QStringLiteral("CUENTA"));
        const auto frmAviso = p_Presentacion->frmAvisoCartaPago;
        if (!frmAviso)
            rt::raise(rt::err::ObjectNotSet);
        // The saver has to be in place before the window opens, since the dialogs store a changed
        // account through it.
        p_Presentacion->objGrabDatosBanco = std::make_shared<ClsObjGrabarDatosBanco>();
        frmAviso->strEntidad = strEntidad;
        frmAviso->strSucursal = strSucursal;
        frmAviso->strDC = strDC;
        frmAviso->strCuenta = strCuenta;
        frmAviso->strNif = strNif;
        // The four parts are read as numbers and added, so parts that are empty or hold only zeros
        // mean no account: "0000", "0000", "00" and "" give False, while "0049" in the first is
        // enough for True.
        frmAviso->booDomiciliacion =
            rt::Val(strEntidad) + rt::Val(strSucursal) + rt::Val(strDC) + rt::Val(strCuenta) != 0;
        frmAviso->objGesPresentacion = p_Presentacion;
        p_Presentacion->MostrarFormularioAvisoCartaPago(p_Formulario);
        QCoreApplication::processEvents();
        // The answers are read from the form after it has been shown. Its account fields work both
        // ways: they go in with the return's account and may come back changed.
        p_booModificado = frmAviso->booModificado;
        p_booCancelado = !frmAviso->booAceptar;
        // The new account is copied into the return only when the user both changed it and
        // accepted.
        if (!p_booCancelado && p_booModificado) {
            // The change dialog has stored the new account; the return filed now carries it.
            asignar(p_Datos, DECLARANTE, QStringLiteral("ENTIDAD"), frmAviso->strEntidad);
            asignar(p_Datos, DECLARANTE, QStringLiteral("SUCURSAL"), frmAviso->strSucursal);
            asignar(p_Datos, DECLARANTE, QStringLiteral("DC"), frmAviso->strDC);
            asignar(p_Datos, DECLARANTE, QStringLiteral("CUENTA"), frmAviso->strCuenta);
        }
    });
}

// Here p_Datos is a flat row of the selection list and not a return held as records. The row is
// not updated with a new account, so the caller has to read the list again to see it.
bool ClsPresentacion::booModificarFormaPago(const std::shared_ptr<clsGesPresentacion>& p_Presentacion,
                                            const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("Modificar Forma  Pago"), false, [&] {
        if (!p_Presentacion || !p_Datos)
            rt::raise(rt::err::ObjectNotSet);
        // With nothing to pay there is no method to change: the user gets a message and the result
        // is still True, so True does not prove that a change was made.
        if (curFila(p_Datos, QStringLiteral("PARTIDA39")) <= rt::Currency()) {
            p_Presentacion->MostrarMensajeSinOpcionCambioFP(QStringLiteral("M_MENSAJE3"));
            return true;
        }
        const auto frmCambiar = p_Presentacion->frmCambiarFP;
        if (!frmCambiar)
            rt::raise(rt::err::ObjectNotSet);
        // Only the bank code is looked at here, whereas AvisarDatosBancariosInternet adds up the
        // four parts of the account.
        frmCambiar->booDomiciliacion = rt::Val(strFila(p_Datos, QStringLiteral("ENTIDAD"))) != 0;
        frmCambiar->strCuenta = strFila(p_Datos, QStringLiteral("CUENTA"));
        frmCambiar->strEntidad = strFila(p_Datos, QStringLiteral("ENTIDAD"));
        frmCambiar->strDC = strFila(p_Datos, QStringLiteral("DC"));
        frmCambiar->strSucursal = strFila(p_Datos, QStringLiteral("SUCURSAL"));
        frmCambiar->strNif = strFila(p_Datos, QStringLiteral("NIF"));
        p_Presentacion->objGrabDatosBanco = std::make_shared<ClsObjGrabarDatosBanco>();
        frmCambiar->objGesPresentacion = p_Presentacion;
        p_Presentacion->MostrarFormularioCambiarFP();
        // True when the user accepted the form; a cancelled form and an error both give False.
        return frmCambiar->booAceptar;
    });
}

// ---------------------------------------------------------------- the filing job

namespace {

// A test build (a revision above 0) numbers the returns of the selection screen itself.
bool booVersionPruebas()
{
    // Takes the third part of the version: "2.5.1" gives 1 and is a test build, while "2.5.0" and
    // "2.5" both give 0, a missing part being read as 0.
    return QCoreApplication::applicationVersion().section(u'.', 2, 2).toInt() > 0;
}

// The month's name, by its position in the code list MESES, in the language.
QString strNombreMes(std::int32_t p_lngMes, const QString& p_strIdioma)
{
    // The list counts from 1, so March, month 3, is its third entry, and MESES has to stay in
    // calendar order. Language "C" reads DES_CAS; any other value reads DES_EUS.
    const auto colMeses = RALVO_MAIN::gcolListas->item(QStringLiteral("MESES")).as<rt::Collection>();
    const auto colMes = colMeses->item(p_lngMes).as<rt::Collection>();
    return rt::CStr(colMes->item(p_strIdioma == u"C" ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS")));
}

// Turns the empty name that signals a failed creation into an error, so the step that asked for
// the file reports it and fails the job.
QString strNuevoTemporal()
{
    clsFicheroTemporal objTemporal;
    const QString strFichero = objTemporal.strCrear({}, QStringLiteral("ZRA"));
    if (strFichero.isEmpty())
        rt::raise(rt::err::PathFileAccess);
    return strFichero;
}

}  // namespace

// Files either one open return or a selection, told apart by p_Presentacion: null means p_Datos is
// a return held as records, otherwise it is the selection screen's manager and p_Datos its rows.
// p_booRefresh comes back True when an account changed or the stamping was reached, so that the
// caller reads its data again even if the result is False.
bool ClsPresentacion::booRealizarPresentacion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                                              bool& p_booRefresh,
                                              const std::shared_ptr<clsGesPresentacion>& p_Presentacion)
{
    const QString strTitulo = QString::fromUtf8("Realizar Presentación");
    bool booFallo = false;
    // Kept apart from booFallo until step 12. Once one declarant fails, no further return is
    // written, yet the rows that follow are still loaded and checked, so the tree shows the errors
    // of the whole selection.
    bool booDeclaranteFallido = false;
    // Every step runs under one rule: an error shows its box, fails the job, and the job
    // goes on with its next step; the steps that need a sound job are skipped.
    const auto paso = [&](auto&& p_Paso) {
        rt::trap(strTitulo, false, [&] {
            p_Paso();
            return true;
        }, rt::vbInformation, &booFallo);
    };
    // Tests the flag at the moment of each call, so a failure in one step skips those after it
    // that go through here, while steps under plain paso still run.
    const auto pasoSinFallo = [&](auto&& p_Paso) {
        if (!booFallo)
            paso(p_Paso);
    };

    // 1. Start.
    p_booRefresh = false;
    // Holds the one OTROS record of the job under its key. trabajoDe puts that same record into
    // each return, so a value set here reaches them all.
    auto colOtros = rt::Collection::create();
    const bool booSeleccion = p_Presentacion != nullptr;
    std::shared_ptr<clsGesPresentacion> objGes = p_Presentacion;

    // 2. The filing manager of the job.
    if (!booSeleccion)
        paso([&] {
            // objGes is assigned before it is set up, so a manager whose configuration fails is
            // still there for step 18 to close.
            objGes = std::make_shared<clsGesPresentacion>();
            objGes->strIdioma = strIdioma;
            objGes->strBD = ZRG_FIC::strComponerRuta(RALVO_MAIN::gstrCarpetaTrabajo, QStringLiteral("RALVOW07.MDB"));
            objGes->strCaption = QString();
            objGes->strConsulta = QStringLiteral("LST03");
            objGes->strFicConfiguracion = RALVO_MAIN::gstrFicheroINI;
            objGes->booExclusivo = false;
            objGes->booCargarConfiguracion(ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("RALVOR07.MDB")));
        });
    // Raises an error where a null pointer would otherwise be followed, so it must be called
    // inside a step, whose trap turns the error into a failed job.
    const auto gestor = [&]() -> clsGesPresentacion& {
        if (!objGes)
            rt::raise(rt::err::ObjectNotSet);
        return *objGes;
    };

    // 3. The job's files.
    QString strFicDatos, strFicParametros, strFicErrores, strFicMarcas;
    // A file that cannot be created leaves its name empty and fails the job; step 17 tests for the
    // empty name before it moves anything.
    for (QString* strFichero : {&strFicDatos, &strFicParametros, &strFicErrores, &strFicMarcas})
        paso([&] { *strFichero = strNuevoTemporal(); });

    // 4. The key values of the first (or only) return.
    QString strModelo, strPeriodo, strNif, strNombre;
    std::int32_t lngEjercicio = 0;
    std::int32_t lngDeclaraciones = 0;
    rt::Currency curResultado;
    std::int16_t intDomiciliaciones = 0;
    std::int16_t intCartasPago = 0;
    paso([&] {
        if (booSeleccion) {
            const auto colPrimera = fila(p_Datos, 1);
            strModelo = strFila(colPrimera, QStringLiteral("MODELO"));
            strPeriodo = strFila(colPrimera, QStringLiteral("PERIODO"));
            lngEjercicio = static_cast<std::int32_t>(rt::Val(strFila(colPrimera, QStringLiteral("EJERCICIO"))));
            lngDeclaraciones = p_Datos->count();
            // With several rows there is no single NIF or result: strNif stays empty and
            // curResultado zero, which also turns off the debt and deferral options below.
            if (lngDeclaraciones == 1) {
                strNif = strFila(colPrimera, QStringLiteral("NIF"));
                curResultado = curFila(colPrimera, QStringLiteral("PARTIDA39"));
            }
            ContarFormasPago(intDomiciliaciones, intCartasPago, p_Datos);
        } else {
            strModelo = strTexto(p_Datos, DEC110, QStringLiteral("MODELO"));
            strNif = strTexto(p_Datos, DECLARANTE, QStringLiteral("NIF"));
            strPeriodo = strTexto(p_Datos, DEC110, QStringLiteral("PERIODO"));
            lngEjercicio = lngPropiedad(p_Datos, DEC110, QStringLiteral("EJERCICIO"));
            strNombre = strTexto(p_Datos, DECLARANTE, QStringLiteral("NOMBRE"));
            curResultado = curPropiedad(p_Datos, DEC110, QStringLiteral("PARTIDA39"));
            lngDeclaraciones = 1;
        }
    });
    // Debt and deferral can be asked for only when the job has one return and its box 39 is above
    // zero.
    const bool booDeudaAplazamiento = lngDeclaraciones == 1 && curResultado > rt::Currency();

    // 5. The print options.
    bool booAceptado = false;
    paso([&] {
        const auto frm = gestor().frmImpresora;
        if (!frm)
            rt::raise(rt::err::ObjectNotSet);
        frm->strIdioma = strIdioma;
        frm->booImpresion = p_strTipo == u"P";
        frm->booHabilDeudaAplaza = booDeudaAplazamiento;
        // A copy is passed because strObtenerNombreFicheroInternet trims its argument in place,
        // and strNif is used again for the declarant's group in the error tree.
        QString strNifFichero = strNif;
        // With a second argument strValorParametro sets the value; with the name alone, as in step
        // 6, it reads it back. FIN goes in as the suggested file name and returns as whatever the
        // form then holds.
        frm->strValorParametro(QStringLiteral("FIN"), strObtenerNombreFicheroInternet(lngEjercicio, strPeriodo,
                                                                                     lngDeclaraciones, strModelo,
                                                                                     strNifFichero));
        gestor().MostrarFormularioImpresion();
        booAceptado = frm->booAceptarPulsado;
    });
    // Closing the options without accepting counts as a failed job, which skips the steps that
    // need a sound one but leaves the clean-up in steps 17 and 18 to run.
    if (!booAceptado)
        booFallo = true;

    // 6. What the options say.
    OpcionesTrabajo opciones;
    QString strDeuda = QStringLiteral("N");
    QString strAplazamiento = QStringLiteral("N");
    QString strLocalidad, strDia, strMes, strAnyo;
    bool booImpresion = false;
    if (booAceptado)
        paso([&] {
            const auto frm = gestor().frmImpresora;
            opciones.strPrevisualizar = frm->strValorParametro(QStringLiteral("PREV"));
            booImpresion = frm->booImpresion;
            if (booImpresion) {
                strDeuda = frm->strValorParametro(QStringLiteral("DEU"));
                strAplazamiento = frm->strValorParametro(QStringLiteral("APL"));
                strLocalidad = frm->strValorParametro(QStringLiteral("LOC"));
                opciones.strImpresora = frm->strValorParametro(QStringLiteral("IMP"));
                opciones.lngCopiasInteresado =
                    static_cast<std::int32_t>(rt::Val(frm->strValorParametro(QStringLiteral("INT"))));
                opciones.lngCopiasAdministracion =
                    static_cast<std::int32_t>(rt::Val(frm->strValorParametro(QStringLiteral("ADM"))));
                // "5/3/2024" gives day "5", the name of the third month and year "2024". A text
                // that is no date, or an impossible one such as 31/2/2024, raises an error and so
                // stops the job before a record is written.
                const QDate fecha =
                    QDate::fromString(rt::Trim(frm->strValorParametro(QStringLiteral("FEC"))), QStringLiteral("d/M/yyyy"));
                if (!fecha.isValid())
                    rt::raise(rt::err::TypeMismatch);
                strDia = QString::number(fecha.day());
                strMes = strNombreMes(fecha.month(), strIdioma);
                strAnyo = QString::number(fecha.year());
            } else {
                // An Internet job takes only the file name and the printer from the form. Debt and
                // deferral stay at "N", and place and date stay empty.
                opciones.strFicheroInternet = frm->strValorParametro(QStringLiteral("FIN"));
                opciones.strImpresora = frm->strValorParametro(QStringLiteral("IMP"));
            }
        });

    // 7. The OTROS record that every return of the job shares.
    if (booAceptado)
        pasoSinFallo([&] {
            auto otros = rt::Collection::create();
            if (!RALVO_MAIN::gobjGestorObjetos->booCrearObjeto(OTROS, otros))
                rt::raise(rt::err::ObjectNotSet);
            // The record joins colOtros only once it has been created; trabajoDe looks it up there
            // under this key.
            colOtros->add(otros, OTROS);
            if (booImpresion) {
                asignar(colOtros, OTROS, QStringLiteral("LOCALIDAD"), strLocalidad);
                asignar(colOtros, OTROS, QStringLiteral("DIA"), strDia);
                asignar(colOtros, OTROS, QStringLiteral("MES"), strMes);
                asignar(colOtros, OTROS, QStringLiteral("ANYO"), strAnyo);
            }
        });

    // 8. The error tree of the job.
    paso([&] {
        // The tree has to be ready before step 10, where validarDeclarante adds its groups to it.
        gestor().objArbolErrores->Inicializar();
        gestor().objArbolErrores->strModelo(strModelo);
    });

    // 9. The progress window.
    pasoSinFallo([&] {
        const auto frm = gestor().frmProgreso;
        if (!frm)
            rt::raise(rt::err::ObjectNotSet);
        frm->lngIncremento = 1;
        // One unit per entry of p_Datos. In a selection of 5 rows, each row ends with one Avanzar,
        // so the bar is full after the fifth.
        frm->lngTotal(p_Datos->count());
        gestor().MostrarFormularioProgreso();
    });
    // Gives the dialogs of step 10 the progress window as parent, or none when there is no such
    // window.
    const auto ventanaProgreso = [&]() -> QWidget* { return gestor().frmProgreso ? gestor().frmProgreso->ventana() : nullptr; };

    // 11. A declarant's rules: its errors go to a group of the tree.
    const auto validarDeclarante = [&](const rt::CollectionPtr& p_Trabajo, const QString& p_strNif,
                                       const QString& p_strNombre, std::int32_t p_lngNumero) {
        // A new list for each declarant, so the errors of one do not appear again in the group of
        // the next.
        const auto objLista = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
        RALVO_MAIN::gobjGesVal110->strIdioma = strIdioma;
        if (!RALVO_MAIN::gobjGesVal110->booValidarDeclarante(registro(p_Trabajo, DECLARANTE), objLista)) {
            // booFallo is left alone here: setting it would skip the checks of the remaining rows.
            booDeclaranteFallido = true;
            AgregarErroresDeclarante(objGes, objLista, p_strNif, p_strNombre, p_lngNumero);
        }
    };
    // The outer collection is new but the records in it are the ones passed in. For an open return
    // this means that an account changed by avisarPago also changes the caller's p_Datos.
    const auto trabajoDe = [&](const rt::Variant& p_Declarante, const rt::Variant& p_Declaracion) {
        auto trabajo = rt::Collection::create();
        trabajo->add(p_Declarante, DECLARANTE);
        trabajo->add(p_Declaracion, DEC110);
        trabajo->add(colOtros->item(OTROS), OTROS);
        return trabajo;
    };
    const auto avisarPago = [&](const rt::CollectionPtr& p_Trabajo) {
        bool booCancelado = false;
        bool booModificado = false;
        AvisarDatosBancariosInternet(objGes, p_Trabajo, booCancelado, booModificado, ventanaProgreso());
        // Tested before the cancellation and apart from it: an account that was changed is already
        // stored, so the caller has to refresh even if the job is then cancelled.
        if (booModificado)
            p_booRefresh = true;
        if (booCancelado)
            booFallo = true;
    };
    // Each call appends to the same strFicDatos, so the returns stand in the file in the order of
    // the rows.
    const auto escribir = [&](const rt::CollectionPtr& p_Trabajo) {
        if (!booCrearFichero(p_Trabajo, strFicDatos))
            booFallo = true;
    };

    // 10. The returns.
    if (!booFallo) {
        if (!booSeleccion) {
            rt::CollectionPtr trabajo;
            pasoSinFallo([&] { asignar(p_Datos, DEC110, QStringLiteral("IDIOMA"), strIdioma); });
            pasoSinFallo([&] { AsignarAplazamientoDeuda(p_Datos, strDeuda, strAplazamiento); });
            pasoSinFallo([&] { trabajo = trabajoDe(p_Datos->item(DECLARANTE), p_Datos->item(DEC110)); });
            pasoSinFallo([&] { validarDeclarante(trabajo, strNif, strNombre, 1); });
            // The payment notice waits for the declarant's check, so the user is not asked about
            // the payment of a return that will not be filed.
            if (!booDeclaranteFallido && p_strTipo == u"I")
                pasoSinFallo([&] { avisarPago(trabajo); });
            if (!booDeclaranteFallido)
                pasoSinFallo([&] { escribir(trabajo); });
        } else {
            const std::int32_t lngFilas = p_Datos->count();
            for (std::int32_t n = 1; n <= lngFilas; ++n) {
                // Declared inside the loop so that each row starts empty and a failed load cannot
                // leave the previous row's declarant in use.
                rt::CollectionPtr colFila, declarante, declaracion, trabajo;
                QString strNifFila, strPeriodoFila, strNombreFila;
                std::int32_t lngEjercicioFila = 0;
                std::int32_t lngContador = 0;
                paso([&] {
                    colFila = fila(p_Datos, n);
                    strNifFila = strFila(colFila, QStringLiteral("NIF"));
                    lngEjercicioFila = static_cast<std::int32_t>(rt::Val(strFila(colFila, QStringLiteral("EJERCICIO"))));
                    strPeriodoFila = strFila(colFila, QStringLiteral("PERIODO"));
                    strNombreFila = strFila(colFila, QStringLiteral("NOMBRE"));
                    lngContador = static_cast<std::int32_t>(rt::Val(strFila(colFila, QStringLiteral("CONTADOR"))));
                });
                // Under plain paso, so it runs for the remaining rows of a failed job too; the
                // progress step below shows the name loaded here.
                paso([&] {
                    declarante = rt::Collection::create();
                    if (!clsDeclarante().booBAS_MEM(declarante, strNifFila))
                        booFallo = true;
                });
                pasoSinFallo([&] {
                    declaracion = rt::Collection::create();
                    // The return is loaded with its declarant as an argument, so the step above
                    // must have succeeded; pasoSinFallo sees to that.
                    if (!clsDeclaracion().booBAS_MEM(declaracion, declarante, lngEjercicioFila, strPeriodoFila,
                                                     lngContador))
                        booFallo = true;
                });
                pasoSinFallo([&] { trabajo = trabajoDe(declarante, declaracion); });
                pasoSinFallo([&] { asignar(trabajo, DEC110, QStringLiteral("IDIOMA"), strIdioma); });
                pasoSinFallo([&] { AsignarAplazamientoDeuda(trabajo, strDeuda, strAplazamiento); });
                pasoSinFallo([&] { validarDeclarante(trabajo, strNifFila, strNombreFila, n); });
                if (!booDeclaranteFallido) {
                    if (booVersionPruebas())
                        pasoSinFallo([&] {
                            // Goes into the shared OTROS record, so it has to be set anew for each
                            // row before that row's return is written.
                            asignar(colOtros, OTROS, QStringLiteral("REFERENCIA"), QString::number(lngContador));
                        });
                    if (p_strTipo == u"I")
                        pasoSinFallo([&] {
                            // A single return gets the full notice with its account. Several get
                            // one message, before the first is written, with the counts from
                            // ContarFormasPago; cancelling it fails the job before a line reaches
                            // the data file.
                            if (lngFilas == 1) {
                                avisarPago(trabajo);
                            } else if (n == 1) {
                                bool booCancelado = false;
                                gestor().MostrarMensajeDomiciliacionCartaPago(intDomiciliaciones, intCartasPago,
                                                                              booCancelado, ventanaProgreso());
                                if (booCancelado)
                                    booFallo = true;
                            }
                        });
                    pasoSinFallo([&] { escribir(trabajo); });
                }
                paso([&] {
                    QString strMensaje = declarante ? rt::CStr(declarante->item(QStringLiteral("NOMBRE"))) : QString();
                    gestor().frmProgreso->Avanzar(strMensaje);
                    // Lets the window repaint and take input while the loop keeps the thread busy.
                    QCoreApplication::processEvents();
                });
            }
        }
        paso([&] {
            gestor().frmProgreso->Descargar();
            QCoreApplication::processEvents();
        });
    }

    // 12. Declarants that failed their rules: the tree is shown and nothing is run.
    if (booDeclaranteFallido) {
        // Raised only now, after the rows have been checked, and from here it keeps steps 13 to 16
        // from running.
        booFallo = true;
        paso([&] { gestor().objArbolErrores->MostrarVentana(gestor().objGestorMensajes, true); });
    }

    // 13 and 14. The parameter and marks files.
    pasoSinFallo([&] {
        opciones.strFicheroDatos = strFicDatos;
        opciones.strFicheroErrores = strFicErrores;
        opciones.strTipo = p_strTipo;
        if (!booGrabarFicheroParametros(strFicParametros, opciones))
            booFallo = true;
    });
    // Without its marks entry the print program would file the returns as not imported.
    pasoSinFallo([&] {
        if (!RALVO_MAIN::gobjBDEscritura)
            rt::raise(rt::err::ObjectNotSet);
        // Comes after step 13 because it is handed the parameter file that step has written.
        if (!clsGestorMarImpRV().booGenerarFicheroMarcas(RALVO_MAIN::gobjBDEscritura->Dtb(), strFicMarcas,
                                                         strFicParametros))
            booFallo = true;
    });

    // 15. The print program's run: its path and the parameter file as two arguments, so
    // that folders with blanks reach it whole. A program that ends with a code other than
    // 0 has failed, cancelled or not started its work, or printed nothing because the user
    // closed the preview without printing: nothing is stamped, but its errors file is
    // still read, for the grave errors that made it fail are the user's to see.
    bool booCodigoFallido = false;
    pasoSinFallo([&] {
        const QString strPrograma = win::programDir() + QStringLiteral("\\TARMEX\\KQM11007.EXE");
        std::int32_t lngCodigo = 0;
        // Set up before the program starts, so that newFiles can tell the PDF files of this run
        // from those already there.
        const printer::PdfFolderWatch objPdfs;
        const bool booEjecutado = gestor().booLlamarModuloImpresion(strPrograma, {strFicParametros}, &lngCodigo);
        // Whatever the run's end, the user is told which PDF files it left.
        printer::reportPrintedFiles(objPdfs.newFiles());
        // A call that fails sets booFallo, which skips step 16. A program that ran and returned a
        // code such as 2 sets only booCodigoFallido, so step 16 still reads its errors file.
        if (!booEjecutado)
            booFallo = true;
        booCodigoFallido = lngCodigo != 0;
    });

    // 16. The run's errors file, and the stamps.
    pasoSinFallo([&] {
        // Tested before the exit code: the user first sees the errors file that explains the
        // failure, and only without a grave error does the code alone fail the job.
        if (booHayErrorGrave(strFicErrores)) {
            gestor().booMostrarFichero(strFicErrores);
            booFallo = true;
            return;
        }
        if (booCodigoFallido) {
            booFallo = true;
            return;
        }
        // Set before the stamps are tried, so the caller reads its data again even if some of them
        // cannot be written.
        p_booRefresh = true;
        if (booSeleccion) {
            // The job's stamps in one transaction: a commit of its own for each return
            // waited on the disk once per return. A stamp that cannot be written leaves its
            // return unstamped as before; so does a transaction that cannot be had, in
            // which each stamp commits on its own.
            std::optional<dao::Transaction> transaccion;
            try {
                if (RALVO_MAIN::gobjBDEscritura && RALVO_MAIN::gobjBDEscritura->Dtb())
                    transaccion.emplace(RALVO_MAIN::gobjBDEscritura->Dtb());
            } catch (const rt::Error&) {
            }
            for (std::int32_t i = 1; i <= p_Datos->count(); ++i)
                booSellarDeclaracion(fila(p_Datos, i), p_strTipo);
            // A commit that fails is passed over: the print program has already done its work, and
            // the job still counts as successful.
            try {
                if (transaccion)
                    transaccion->commit();
            } catch (const rt::Error&) {
            }
        } else {
            const auto declarante = registro(p_Datos, DECLARANTE);
            const auto declaracion = registro(p_Datos, DEC110);
            // Gathers the four key values under the column names of a list row, because
            // booSellarDeclaracion reads its keys by those names in both cases.
            auto colClaves = rt::Collection::create();
            colClaves->add(declarante->item(QStringLiteral("NIF")), QStringLiteral("NIF"));
            colClaves->add(declaracion->item(QStringLiteral("PERIODO")), QStringLiteral("PERIODO"));
            colClaves->add(declaracion->item(QStringLiteral("EJERCICIO")), QStringLiteral("EJERCICIO"));
            colClaves->add(declaracion->item(QStringLiteral("CONTADOR")), QStringLiteral("CONTADOR"));
            booSellarDeclaracion(colClaves, p_strTipo);
            // Offered only after an Internet filing of an open return; from the selection screen
            // this call is not made. The answer is kept in a member that outlasts the job.
            if (p_strTipo == u"I")
                booZerbinetMostrado = gestor().booMostrarConexionZerbinet();
        }
    });

    // 17. The job's files beside the program, in place of the last job's.
    const std::pair<QString*, const char*> copias[] = {
        {&strFicDatos, "ZRADAT.TXT"}, {&strFicErrores, "ZRAERR.TXT"}, {&strFicParametros, "ZRAPAR.TXT"},
        {&strFicMarcas, "ZRAMAR.TXT"}};
    // Runs for failed jobs too, so the errors file of a failed run can be read beside the program.
    // It has to follow step 16, which still opens that file under its temporary name.
    for (const auto& [strFichero, strCopia] : copias)
        paso([&] {
            if (!strFichero->isEmpty())
                MoverFichero(*strFichero, ZRG_FIC::strComponerRuta(strCarpetaPrograma(), QString::fromLatin1(strCopia)));
        });

    // 18. The filing manager: the job's own is closed, the selection screen's shown again.
    paso([&] {
        if (!objGes)
            return;
        // A manager that came from the selection screen belongs to the caller and is only brought
        // forward again; the one created in step 2 is closed and released here.
        if (booSeleccion) {
            objGes->booActivarFormularioSeleccion();
        } else {
            objGes->Cerrar();
            objGes.reset();
        }
    });
    return !booFallo;
}

void ClsPresentacion::AgregarErroresDeclarante(const std::shared_ptr<clsGesPresentacion>& p_Presentacion,
                                               const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                               const QString& p_strNif, const QString& p_strNombre,
                                               std::int32_t p_lngNumero)
{
    const QString strTitulo = QStringLiteral("Mostrar mensajes Error");
    // The key comes from the row number, K_3 for the third row, so two rows with the same NIF
    // still get separate groups.
    const QString strClave = QStringLiteral("K_") + QString::number(p_lngNumero);
    // The group has to exist before the errors are added under its key, hence the order of the two
    // steps.
    rt::trapStep(strTitulo, [&] {
        p_Presentacion->objArbolErrores->AgregarGrupo(p_strNif + QLatin1Char(' ') + p_strNombre, strClave, QString(),
                                                      true, QStringLiteral("INFORMATIVO"));
    });
    rt::trapStep(strTitulo, [&] {
        auto colErrores = rt::Collection::create();
        // If the error texts cannot be obtained, the group stays in the tree without entries,
        // still naming the declarant that failed.
        if (RALVO_MAIN::booObtenerColeccion(p_objListaErrores, strIdioma, colErrores))
            p_Presentacion->objArbolErrores->AgregarColeccionErrores(strClave, colErrores);
    });
}

void ClsPresentacion::AsignarAplazamientoDeuda(const rt::CollectionPtr& p_Datos, const QString& p_strDeuda,
                                               const QString& p_strAplazamiento)
{
    const QString strTitulo = QStringLiteral("Asignar Valor Aplazamiento Deuda");
    // The two values are set in separate steps, so a refusal of the first does not keep the second
    // from being set. Note the order of the parameters, debt before deferral: both are texts, and
    // the compiler would not notice a swap.
    rt::trapStep(strTitulo, [&] { asignar(p_Datos, DEC110, QStringLiteral("APLAZAMIENTO"), p_strAplazamiento); });
    rt::trapStep(strTitulo, [&] { asignar(p_Datos, DEC110, QStringLiteral("DEUDA"), p_strDeuda); });
}

// Records when and where a return was filed. p_colClaves can be a list row or the small collection
// built for an open return, as only NIF, EJERCICIO, PERIODO and CONTADOR are read from it.
bool ClsPresentacion::booSellarDeclaracion(const rt::CollectionPtr& p_colClaves, const QString& p_strTipo)
{
    return rt::trap(QStringLiteral("Actualizar Tabla"), false, [&] {
        const QString strNif = rt::CStr(p_colClaves->item(QStringLiteral("NIF")));
        const auto lngEjercicio = static_cast<std::int32_t>(rt::Val(rt::CStr(p_colClaves->item(QStringLiteral("EJERCICIO")))));
        const QString strPeriodo = rt::CStr(p_colClaves->item(QStringLiteral("PERIODO")));
        const auto lngContador = static_cast<std::int32_t>(rt::Val(rt::CStr(p_colClaves->item(QStringLiteral("CONTADOR")))));
        // The clock is read once for both columns, so date and time cannot fall on different sides
        // of midnight.
        const QDateTime ahora = rt::currentDateTime();
        if (!RALVO_MAIN::gobjBDEscritura || !RALVO_MAIN::gobjBDEscritura->Dtb())
            rt::raise(rt::err::ObjectNotSet);
        // The four keys together pick the return. If no row matches, the UPDATE changes nothing
        // and raises no error.
        const auto consulta = RALVO_MAIN::gobjBDEscritura->Dtb()->createQueryDef(QStringLiteral(
            "UPDATE DECLARACION110 SET FECHA = :fecha, HORA = :hora, DESTINO = :destino "
            "WHERE NIF = :nif AND EJERCICIO = :ejercicio AND PERIODO = :periodo AND CONTADOR = :contador"));
        // Date and time are passed as text: 5 March 2024 at seven minutes past nine gives
        // "05/03/2024" and "09:07:00".
        consulta->setParameter(QStringLiteral("fecha"), ahora.toString(QStringLiteral("dd/MM/yyyy")));
        consulta->setParameter(QStringLiteral("hora"), ahora.toString(QStringLiteral("HH:mm:ss")));
        consulta->setParameter(QStringLiteral("destino"), p_strTipo);
        consulta->setParameter(QStringLiteral("nif"), strNif);
        consulta->setParameter(QStringLiteral("ejercicio"), lngEjercicio);
        consulta->setParameter(QStringLiteral("periodo"), strPeriodo);
        consulta->setParameter(QStringLiteral("contador"), lngContador);
        // A stamp that cannot be written leaves the return unstamped; the job stands.
        try {
            consulta->execute(dao::dbFailOnError);
        } catch (const rt::Error&) {
        }
        // True even when the UPDATE was refused; False is left for errors before it, such as no
        // database being open.
        return true;
    });
}
