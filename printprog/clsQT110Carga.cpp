// Loading a declaration's records into its object records, with the checks of the box records.
#include "clsQT110.h"

#include "ClsGestorErrores.h"
#include "FuncConversionYColecciones.h"
#include "FuncConversionYColeccionesPantallas.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <cstdlib>

namespace {

// Severities are plain texts handed to strMensaje and AgregarError. GRV also has a meaning of its
// own here: booValidarLongitudPartidas fails a box only when the rule it breaks carries GRV.
const QString GRV = QStringLiteral("GRV");
const QString AVI = QStringLiteral("AVI");

// The box number read as a number, with two digits or more ("7" and "07" give "07").
QString strPartidaDosDigitos(const QString& p_strPartida)
{
    return QStringLiteral("%1").arg(rt::CLng(rt::Variant(rt::Val(p_strPartida))), 2, 10, QLatin1Char('0'));
}

// The value's length for each kind of box record.
struct ReglaLongitud {
    // Compared with the record's first field exactly as read, with no trimming or change of case.
    const char* tipo;
    int longitud;
    // "AVI" reports a wrong length and lets the box pass; "GRV" would make the load fail.
    const char* gravedad;
};
// Each row is "AVI" at present, so a wrong length adds a message but does not stop a load. Turning
// a row to "GRV" makes that kind of box stop it.
constexpr ReglaLongitud ReglasLongitud[] = {
    {"P00IM", 16, "AVI"}, {"P00N0", 15, "AVI"}, {"P00P2", 6, "AVI"}, {"P00P3", 7, "AVI"}, {"P00D2", 14, "AVI"},
    {"P00D3", 15, "AVI"}, {"P00MR", 1, "AVI"},  {"P00EP", 7, "AVI"}, {"P00TX", 40, "AVI"}, {"P00FE", 10, "AVI"},
};

}  // namespace

// Consumes p_Registros from the front: a record is read, stored and removed, and the loop ends
// when none is left or a step has failed. Records whose type starts with R carry named properties,
// those with P carry one box, and others are dropped. On failure the records after the failing one
// stay in the collection and p_colValores keeps what was stored so far, so a caller must go by the
// result and not by the contents.
bool clsQT110::booCargarDeclaracion(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colValores,
                                    const rt::CollectionPtr& p_colErrores, const QString& p_strReferencia)
{
    const QString titulo = QStringLiteral("Cargar Declaración");
    // Texts from the type and amount checks wait here and become errors after the loop; the length
    // check and the unknown box write to p_colErrores at once.
    QStringList colErroresPartidas;
    bool booFallo = false;
    bool booFalloPartidas = false;
    // A step that trapStep reports as failed only sets the flag. The code after it still runs, so
    // later steps must cope with values left empty.
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(titulo, p_Paso))
            booFallo = true;
    };
    // Only booFallo ends the loop. An amount over its limit sets booFalloPartidas alone, so the
    // following records are still read and their errors gathered in the same run.
    while (p_Registros->count() > 0 && !booFallo) {
        QString strRegistro;
        QString strTipo;
        paso([&] {
            strRegistro = p_Registros->item(1).toString();
            strTipo = clsProcesadorFicheros->strFTO_ExtraerCampo(strRegistro, QStringLiteral("TIPO_REG"), QString(), 0,
                                                                 QString());
        });
        if (strTipo.startsWith(u'R')) {
            const auto campos = rt::Collection::create();
            paso([&] { clsProcesadorFicheros->booFTO_MAP(strRegistro, campos); });
            for (std::int32_t i = 1; i <= campos->count() && !booFallo; ++i)
                paso([&] {
                    // Each field is itself a collection with the keys OBJETO, PROPIEDAD and VALOR;
                    // the first one that cannot be stored ends the loop over the record's fields.
                    const auto campo = campos->item(i).as<rt::Collection>();
                    if (!booAsignarFIC_MEM(*clsGestorObjetos, campo->item("OBJETO").toString(),
                                           campo->item("PROPIEDAD").toString(), campo->item("VALOR").toString(),
                                           p_colValores))
                        booFallo = true;
                });
        } else if (strTipo.startsWith(u'P')) {
            paso([&] {
                // Field 1 is the kind of box, field 2 its number, and the rest are joined without
                // a separator to form the value.
                const auto campos = rt::Collection::create();
                clsProcesadorFicheros->booFTO_COL(strRegistro, campos);
                const QString strClase = campos->count() >= 1 ? campos->item(1).toString() : QString();
                const QString strPartida = campos->count() >= 2 ? campos->item(2).toString() : QString();
                QString strValor;
                for (std::int32_t i = 3; i <= campos->count(); ++i)
                    strValor += campos->item(i).toString();
                QString strObjeto;
                QString strPropiedad;
                // The box number leads to the object and property that hold its value. Without
                // that pair nothing below can run, so error 158 is added and the step is left; the
                // return leaves only the lambda, and the record is still removed.
                if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(FuncConversionYColecciones::lngLongPAN_MEM(strPartida), strObjeto,
                                                                            strPropiedad)) {
                    AgregarError(QStringLiteral("158"), GRV,
                                 rt::Trim(strMensaje(QStringLiteral("125"), GRV)) +
                                     rt::Trim(strMensaje(QStringLiteral("158"), GRV)) + strPartidaDosDigitos(strPartida),
                                 p_strReferencia, p_colErrores);
                    booFallo = true;
                    return;
                }
                const QString strTipoExterno = rt::Trim(clsGestorObjetos->strTipoExterno(strObjeto, strPropiedad));
                // Must run before the conversion: the table gives P00IM 16 characters without a
                // point, and strConvertirValorFIC would make them 17.
                if (!booValidarLongitudPartidas(strValor, strClase, strPartida, p_strReferencia, p_colErrores)) {
                    booFallo = true;
                    booFalloPartidas = true;
                }
                strValor = strConvertirValorFIC(strClase, strValor);
                // A mismatch does not leave the step, so one box can add both a type error and an
                // amount error.
                if (!booValidarTipoPartidas(strClase, strPartida, strTipoExterno, colErroresPartidas)) {
                    booFallo = true;
                    booFalloPartidas = true;
                }
                if (!booValidarTopesImportes(*clsGestorObjetos, strObjeto, strPropiedad, strPartida, strValor, strClase,
                                             colErroresPartidas))
                    booFalloPartidas = true;
                // The value is stored even when a check above has failed; the flags alone carry
                // the verdict.
                if (!booAsignarFIC_MEM(*clsGestorObjetos, strObjeto, strPropiedad, strValor, p_colValores))
                    booFallo = true;
            });
        }
        // Runs for records of any type and also after a failed step. Without it a record that is
        // neither R nor P would keep the loop going for ever.
        paso([&] { p_Registros->remove(1); });
    }
    if (booFalloPartidas)
        paso([&] {
            // Message 125 is read once and put before each gathered text.
            const QString strTexto = rt::Trim(strMensaje(QStringLiteral("125"), GRV));
            for (const QString& strError : colErroresPartidas)
                AgregarError(QStringLiteral("125"), GRV, strTexto + u' ' + strError, p_strReferencia, p_colErrores);
        });
    return !booFallo && !booFalloPartidas;
}

// Converts the text by the type that the object manager gives for the property, then stores it. A
// false result means an unknown type or a trapped error.
bool clsQT110::booAsignarFIC_MEM(const ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strValor,
                                 const rt::CollectionPtr& p_colValores)
{
    return rt::trap(QStringLiteral("Asignar FIC_MEM"), false, [&] {
        const QString strTipo = p_GestorObjetos.strTipoMemoria(p_strObjeto, p_strPropiedad);
        rt::Variant valor;
        if (strTipo == u"CUR") {
            // Amounts arrive with a point, as strConvertirValorFIC leaves them, and are handed on
            // with a comma: "12.34" goes in as "12,34". The replacement works on a copy because
            // the parameter is const.
            valor = FuncConversionYColecciones::curCurrencyPAN_MEM(QString(p_strValor).replace(u'.', u','), 2);
        } else if (strTipo == u"LNG") {
            valor = FuncConversionYColecciones::lngLongPAN_MEM(p_strValor);
        } else if (strTipo == u"STR") {
            valor = rt::Trim(p_strValor);
        } else if (strTipo == u"BOO") {
            // S or X, in either case and with blanks around it, means true; other text, the empty
            // one included, means false.
            const QString strMarca = rt::UCase(rt::Trim(p_strValor));
            valor = strMarca == u"S" || strMarca == u"X";
        } else {
            rt::MsgBox(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto +
                           QStringLiteral("' tiene un tipo desconocido '") + strTipo + QStringLiteral("'."),
                       rt::vbInformation, QStringLiteral("Asignar FIC_DEC"));
            return false;
        }
        // The object's own collection is looked up in p_colValores by name and not created here,
        // so it has to be there before the load starts.
        p_GestorObjetos.AsignarValor(p_strObjeto, p_strPropiedad, valor,
                                     p_colValores->item(p_strObjeto).as<rt::Collection>());
        return true;
    });
}

// Only P00IM values change, and they get a decimal point before their last two digits. If the
// conversion fails, the trap gives back the value as it came.
QString clsQT110::strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor)
{
    if (rt::UCase(rt::Trim(p_strTipo)) != u"P00IM")
        return p_strValor;
    return rt::trap(QStringLiteral("Convertir valor FIC"), p_strValor, [&] {
        // A value shorter than its two decimals cannot take the point.
        if (p_strValor.size() < 2)
            rt::raise(rt::err::InvalidCall);
        // "0000000000012345" becomes "00000000000123.45"; the shortest accepted value, such as
        // "05", becomes ".05".
        return p_strValor.left(p_strValor.size() - 2) + u'.' + p_strValor.right(2);
    });
}

// The length must match exactly, so a shorter value is reported as well as a longer one. The
// result is false only for a broken GRV rule.
bool clsQT110::booValidarLongitudPartidas(const QString& p_strValor, const QString& p_strTipo,
                                          const QString& p_strPartida, const QString& p_strReferencia,
                                          const rt::CollectionPtr& p_colErrores)
{
    int intLongitud = 0;
    QString strGravedad;
    bool booCorrecto = true;
    rt::trapStep(QStringLiteral("Validar longitud Partidas"), [&] {
        // The loop has no break: with two rows for the same kind, the later one would apply.
        for (const ReglaLongitud& regla : ReglasLongitud)
            if (p_strTipo == QLatin1String(regla.tipo)) {
                intLongitud = regla.longitud;
                strGravedad = QString::fromLatin1(regla.gravedad);
            }
        // A kind outside the table has no rule to be measured against.
        if (strGravedad.isEmpty() || p_strValor.size() == intLongitud)
            return;
        // Decided before the message is built, so an error while building it cannot change the
        // verdict.
        booCorrecto = strGravedad != GRV;
        const QString strCodigo = strGravedad == GRV ? QStringLiteral("212") : QStringLiteral("213");
        // For box 12 of kind P00FE with 9 characters, the message text is followed by " 12
        // (P00FE-10)": the box, its kind and the expected length.
        AgregarError(strCodigo, strGravedad,
                     rt::Trim(strMensaje(strCodigo, strGravedad)) + u' ' + p_strPartida + QStringLiteral(" (") +
                         p_strTipo + u'-' + QString::number(intLongitud) + u')',
                     p_strReferencia, p_colErrores);
    });
    return booCorrecto;
}

// Compares the record's kind with the external type of the property. The caller trims that
// external type, but the kind is used as read.
bool clsQT110::booValidarTipoPartidas(const QString& p_strTipo, const QString& p_strPartida,
                                      const QString& p_strTipoExterno, QStringList& p_colErrores)
{
    return rt::trap(QStringLiteral("Validar Tipo Partidas"), false, [&] {
        if (p_strTipo == p_strTipoExterno)
            return true;
        p_colErrores << rt::Trim(strMensaje(QStringLiteral("207"), GRV)) + strPartidaDosDigitos(p_strPartida) + u' ' +
                            p_strTipo;
        return false;
    });
}

// Checks that an amount fits the size declared for its property; other kinds pass at once. A
// trapped error gives false without adding a text to p_colErrores.
bool clsQT110::booValidarTopesImportes(const ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                       const QString& p_strPropiedad, const QString& p_strPartida,
                                       const QString& p_strValor, const QString& p_strTipo, QStringList& p_colErrores)
{
    return rt::trap(QStringLiteral("Validar Topes Importes"), false, [&] {
        if (rt::UCase(rt::Trim(p_strTipo)) != u"P00IM")
            return true;
        const std::int32_t lngNumero = p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad);
        // N characters hold N - 2 whole digits and two decimals; fewer than 3 hold no amount.
        if (lngNumero < 3 || lngNumero - 2 > 14)
            rt::raise(rt::err::Overflow);
        // The power of ten is built with integers, which keeps it exact. The bound of 14 digits
        // above matters: with four-decimal currency units, 15 digits would overflow 64 bits.
        std::int64_t lngEnteros = 1;
        for (std::int32_t i = 0; i < lngNumero - 2; ++i)
            lngEnteros *= 10;
        // The raw value counts ten-thousandths, so 9900 stands for 0.99. With lngNumero 5 there
        // are 3 whole digits, lngEnteros is 1000 and the limit is 999.99.
        const rt::Currency curTope = rt::Currency::fromRaw((lngEnteros - 1) * rt::Currency::Scale + 9900);
        // The same conversion as in booAsignarFIC_MEM, so the amount checked is the one stored for
        // a CUR property.
        rt::Currency curImporte =
            FuncConversionYColecciones::curCurrencyPAN_MEM(QString(p_strValor).replace(u'.', u','), 2);
        // The limit applies to the size of the amount, so the sign is dropped first.
        if (curImporte < rt::Currency())
            curImporte = -curImporte;
        if (curImporte <= curTope)
            return true;
        p_colErrores << rt::Trim(strMensaje(QStringLiteral("159"), GRV)) + strPartidaDosDigitos(p_strPartida);
        return false;
    });
}
