#include "ClsPresentacion.h"

#include "AtomicFile.h"
#include "B_Utilidades_Comun.h"
#include "FilePaths.h"
#include "FuncConversionYColecciones.h"
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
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

#include <QDir>
#include <QFile>
#include <optional>

namespace {

const QString DECLARANTE = QStringLiteral("DECLARANTE");
const QString DEC110 = QStringLiteral("DEC110");
const QString OTROS = QStringLiteral("OTROS");
const QString TITULO_ERROR_GRAVE = QStringLiteral(" Hay Error Grave");

// Messages of group "IMP": the bank footer's text, and a return not written because the
// record layouts refused one of its values in a record or in a box.
constexpr std::int32_t MSG_PIE_DOMICILIACION = 1;
constexpr std::int32_t MSG_VALOR_REGISTRO = 2;
constexpr std::int32_t MSG_VALOR_PARTIDA = 3;

rt::CollectionPtr registro(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto)
{
    return p_Datos->item(p_strObjeto).as<rt::Collection>();
}

// The text on the left filled with zeros up to the width; a longer text stays whole.
QString strCeros(const QString& p_strTexto, int p_intAncho)
{
    return p_strTexto.size() >= p_intAncho ? p_strTexto : QString(p_intAncho - p_strTexto.size(), u'0') + p_strTexto;
}

// The absolute amount in whole cents, ties to even, as a text of digits.
QString strCentimos(rt::Currency p_curImporte)
{
    const std::int64_t lngBruto = p_curImporte.raw() < 0 ? -p_curImporte.raw() : p_curImporte.raw();
    std::int64_t lngCentimos = lngBruto / 100;
    const std::int64_t lngResto = lngBruto % 100;
    if (lngResto > 50 || (lngResto == 50 && lngCentimos % 2 != 0))
        ++lngCentimos;
    return QString::number(lngCentimos);
}

rt::CollectionPtr colValores(std::initializer_list<rt::Variant> p_Valores)
{
    auto col = rt::Collection::create();
    for (const rt::Variant& valor : p_Valores)
        col->add(valor);
    return col;
}

}  // namespace

QString ClsPresentacion::strCarpetaPrograma()
{
    return win::writableDir(win::programDir());
}

// ---------------------------------------------------------------- the data file of a return

bool ClsPresentacion::booCrearFichero(const rt::CollectionPtr& p_Datos, const QString& p_strFichero)
{
    const QString strTitulo = QStringLiteral("Crear Fichero");
    bool booFallo = false;
    bool booRechazado = false;
    const auto paso = [&](auto&& p_Paso) { rt::trap(strTitulo, false, p_Paso, rt::vbInformation, &booFallo); };
    const auto& objetos = RALVO_MAIN::gobjGestorObjetos;
    const auto& procesador = RALVO_MAIN::gobjProcesadorFicheros;

    const auto MAC = rt::Collection::create();
    const auto registros = rt::Collection::create();
    paso([&] {
        QString strPie;
        if (booDatosBancarios(p_Datos)) {
            strPie = RALVO_MAIN::strObtenerMensaje(QStringLiteral("IMP"), MSG_PIE_DOMICILIACION, strIdioma) +
                     QLatin1Char(' ') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("ENTIDAD")), 4) +
                     QLatin1Char('-') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("SUCURSAL")), 4) +
                     QLatin1Char('-') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("DC")), 2) +
                     QLatin1Char('-') + strCeros(strTexto(p_Datos, DECLARANTE, QStringLiteral("CUENTA")), 10);
        }
        if (!objetos->AsignarValor(OTROS, QStringLiteral("PIE_PAG"), strPie, registro(p_Datos, OTROS)))
            booFallo = true;
        return true;
    });
    bool booMAC = false;
    paso([&] { return booMAC = booCargarMAC(p_Datos, MAC); });
    if (!booMAC)
        booFallo = true;
    if (booMAC) {
        const auto generar = [&](const QString& p_strTipo) {
            paso([&] {
                registros->add(procesador->strGenerarRegistro(p_strTipo, MAC));
                if (procesador->lngValoresRechazados() > 0 && !booRechazado) {
                    booRechazado = true;
                    AvisarValorRechazado(p_Datos, MSG_VALOR_REGISTRO, p_strTipo);
                }
                return true;
            });
        };
        generar(QStringLiteral("R01"));
        generar(QStringLiteral("R02"));
        if (booDatosBancarios(p_Datos))
            generar(QStringLiteral("R03"));
        for (const char* tipo : {"R04", "R05", "R06"})
            generar(QString::fromLatin1(tipo));
    }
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
    return !booFallo && !booRechazado;
}

bool ClsPresentacion::booDatosBancarios(const rt::CollectionPtr& p_Datos)
{
    // An error counts as bank data present, so that the footer and R03 are not lost.
    return rt::trap(QStringLiteral("Datos Bancarios"), true, [&] {
        return !RALVO_MAIN::gobjGestorObjetos->booVacio(DECLARANTE, QStringLiteral("ENTIDAD"), registro(p_Datos, DECLARANTE));
    });
}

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
            if (lngPartida <= 0)
                continue;
            QString strTipo;
            rt::CollectionPtr col;
            if (strTipoDato == u"IMPORTE" || strTipoDato == u"PORCENTAJE") {
                rt::Variant valor{rt::Currency()};
                if (!objetos->RecuperarValor(p_strObjeto, strPropiedad, valor, valores))
                    rt::raise(rt::err::TypeMismatch);
                const rt::Currency cur = valor.currencyValue();
                if (cur == rt::Currency())
                    continue;
                if (strTipoDato == u"IMPORTE") {
                    strTipo = QStringLiteral("P00IM");
                    col = colValores({strTipo, lngPartida, cur < rt::Currency() ? "-" : "+", strCentimos(cur)});
                } else {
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
            if (procesador->lngValoresRechazados() > 0) {
                AvisarValorRechazado(p_Datos, MSG_VALOR_PARTIDA, QString::number(lngPartida));
                booFallo = true;
                return false;
            }
        }
        return true;
    }, rt::vbInformation, &booFallo);
    return !booFallo;
}

bool ClsPresentacion::booGuardarRegistros(const rt::CollectionPtr& p_Registros, const QString& p_strFichero)
{
    bool booFallo = false;
    rt::trap(QStringLiteral("Guardar Registros"), false, [&] {
        QFile fichero(win::resolvePath(win::toPosixSeparators(p_strFichero)));
        rt::openFile(fichero, QIODevice::WriteOnly | QIODevice::Append);
        while (p_Registros->count() > 0) {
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
    const bool booInternet = p_Opciones.strTipo != u"P";
    const auto copias = [&](std::int32_t p_lngCopias) { return QString::number(booInternet ? 0 : p_lngCopias); };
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
    return ZRG_FINI::GrabarMarcaOrigenPrograma(p_strFicheroParametros);
}

// ---------------------------------------------------------------- the errors file

bool ClsPresentacion::booHayErrorGrave(const QString& p_strFicheroErrores)
{
    // Without its layouts the file cannot be read: the run counts as failed, so that no
    // return is stamped on a guess (the engine has shown why).
    clsProcesadorFicheros procesador;
    const bool booFormatos = rt::trap(TITULO_ERROR_GRAVE, false, [&] {
        if (!RALVO_MAIN::gobjBDLectura)
            rt::raise(rt::err::ObjectNotSet);
        return procesador.booFormatos_Cargar(RALVO_MAIN::gobjBDLectura->Dtb(), QStringLiteral("QT_FORMATO_LOG"));
    });
    if (!booFormatos)
        return true;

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
        while (!booGrave && lineas.next(strLinea)) {
            if (rt::Trim(strLinea).isEmpty())
                continue;
            ++lngRegistros;
            const QString strTipo = procesador.strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_ERROR"), QString(), 0, QString());
            booGrave = rt::Trim(strTipo) == u"GRV";
        }
        return true;
    });
    fichero.close();
    if (!booLeido)
        return true;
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
    return rt::trap(QStringLiteral("Nombre de Fichero Internet"), QString(), [&]() -> QString {
        const QString strPeriodo = rt::Trim(p_strPeriodo);
        QString strLetra;
        QString strCifras;
        bool booUtil = true;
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
        p_strNif = rt::Trim(p_strNif);
        const QString strModelo = rt::Trim(p_strModelo);
        if (strModelo.isEmpty())
            booUtil = false;
        if (!booUtil)
            return {};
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
    try {
        const QString strOrigen = win::resolvePath(win::toPosixSeparators(p_strOrigen));
        const QString strDestino = win::resolvePath(win::toPosixSeparators(p_strDestino));
        QFile origen(strOrigen);
        if (origen.open(QIODevice::ReadOnly)) {
            const QByteArray contenido = origen.readAll();
            origen.close();
            // The old copy is closed to others before it takes the new content.
            QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
            win::AtomicFile destino(strDestino);
            if (destino.open() && destino.write(contenido) && destino.commit())
                QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
        }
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
    if (!RALVO_MAIN::gobjGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, registro(p_Datos, p_strObjeto)))
        rt::raise(rt::err::TypeMismatch);
    return rt::CStr(valor);
}

void ClsPresentacion::AvisarValorRechazado(const rt::CollectionPtr& p_Datos, std::int32_t p_lngMensaje,
                                           const QString& p_strDonde)
{
    const QString strNif = rt::trap(QString(), QString(), [&] { return strTexto(p_Datos, DECLARANTE, QStringLiteral("NIF")); });
    const QString strNombre =
        rt::trap(QString(), QString(), [&] { return rt::Trim(strTexto(p_Datos, DECLARANTE, QStringLiteral("NOMBRE"))); });
    rt::MsgBox(RALVO_MAIN::strObtenerMensaje(QStringLiteral("IMP"), p_lngMensaje, strIdioma)
                   .arg(strNif, strNombre, p_strDonde),
               rt::vbInformation, QStringLiteral("Crear Fichero"));
}
