/*
 * Describes fixed-width text records as nested keyed collections and uses that description to
 * write and read lines. A format holds its kinds of record, and a kind holds its fields, some of
 * which carry the fixed text that tells the kind. colCargarFormatoTabla builds all this from a
 * database table. Writing needs only the fields' order and lengths, but recognising a line or
 * taking its values needs the positions that ObtenerValoresCalculados stores, so that must run
 * after the last field is added. Most functions trap their errors and return an empty, null or
 * False result, which callers have to check.
 */
#include "ZRG_FOR_FIC.h"

#include "B_FUN_IMAGEN_Informe.h"
#include "FilePaths.h"
#include "ZRG_FIC_Impresion.h"
#include "colConsultaDAO.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>
#include <algorithm>

namespace ZRG_FOR_FIC {

namespace {

constexpr qint64 TAMANO_BLOQUE = 5000;

QString strTexto(const rt::CollectionPtr& p_col, const char* p_strClave)
{
    return rt::CStr(p_col->item(p_strClave));
}

std::int32_t lngEntero(const rt::CollectionPtr& p_col, const char* p_strClave)
{
    return rt::CLng(p_col->item(p_strClave));
}

// Sets an item, replacing the one of the same key.
void Asignar(const rt::CollectionPtr& p_col, const QString& p_strClave, const rt::Variant& p_varValor)
{
    // Replacing the item lets ObtenerValoresCalculados run again on a format that already has its
    // positions.
    if (p_col->contains(p_strClave))
        p_col->remove(p_strClave);
    p_col->add(p_varValor, p_strClave);
}

QString strNormalizado(const QString& p_strTexto)
{
    return rt::UCase(rt::Trim(p_strTexto));
}

// A sub-collection of a format, kind or field: an untitled box when it is missing.
rt::CollectionPtr colParte(const rt::CollectionPtr& p_col, const char* p_strClave, const QString& p_strMensaje)
{
    rt::CollectionPtr parte;
    if (p_col && p_col->contains(QString::fromLatin1(p_strClave)))
        parte = p_col->item(p_strClave).as<rt::Collection>();
    // The caller still gets nullptr after the box and must test for it before using the part.
    if (!parte)
        rt::MsgBox(p_strMensaje, rt::vbInformation);
    return parte;
}

// Adds under a name; an empty name is refused as the original collection refused an empty key.
void AgregarConNombre(rt::Collection& p_col, const rt::CollectionPtr& p_colItem, const QString& p_strNombre)
{
    if (p_strNombre.isEmpty())
        rt::raise(rt::err::InvalidCall);
    p_col.add(p_colItem, p_strNombre);
}

}  // namespace

rt::CollectionPtr colNuevoFormato(const QString& p_strNombre)
{
    return rt::trap(QStringLiteral("colNuevoFormato"), rt::CollectionPtr(), [&] {
        auto formato = rt::Collection::create();
        // Names are stored trimmed and in upper case, the same form that colRecuperarRegistro
        // gives to the name it looks for.
        formato->add(strNormalizado(p_strNombre), QStringLiteral("FTO_NOM"));
        formato->add(rt::Collection::create(), QStringLiteral("FTO_REGS"));
        return formato;
    });
}

rt::CollectionPtr colNuevoRegistro(const QString& p_strNombre)
{
    return rt::trap(QStringLiteral("colNuevoRegistro"), rt::CollectionPtr(), [&] {
        auto registro = rt::Collection::create();
        registro->add(strNormalizado(p_strNombre), QStringLiteral("REG_NOM"));
        registro->add(rt::Collection::create(), QStringLiteral("REG_CPOS"));
        // REG_CPOS holds every field in line order; REG_CPOS_TIPO holds again those whose fixed
        // value identifies the kind.
        registro->add(rt::Collection::create(), QStringLiteral("REG_CPOS_TIPO"));
        return registro;
    });
}

rt::CollectionPtr colNuevoCampo(const QString& p_strNombre, const QString& p_strTipo, std::int32_t p_lngLongitud,
                                const QString& p_strValor, bool p_booDefineTipo,
                                const rt::CollectionPtr& p_colRegistro)
{
    return rt::trap(QStringLiteral("colNuevoCampo"), rt::CollectionPtr(), [&] {
        auto campo = rt::Collection::create();
        campo->add(strNormalizado(p_strNombre), QStringLiteral("CPO_NOM"));
        campo->add(strNormalizado(p_strTipo), QStringLiteral("CPO_TIP"));
        campo->add(p_lngLongitud, QStringLiteral("CPO_LON"));
        // The fixed value is stored in upper case, and booIdentificarRegistro compares it with the
        // line's text as it stands, so "ab" in a line does not match a value given as "ab".
        campo->add(strNormalizado(p_strValor), QStringLiteral("CPO_VAL"));
        campo->add(p_booDefineTipo, QStringLiteral("CPO_DEFINE_TIPO"));
        // With a record given, the field is returned only if it was also added there; otherwise
        // the result is null.
        if (p_colRegistro && !booAgregarCampo(p_colRegistro, campo))
            return rt::CollectionPtr();
        return campo;
    });
}

bool booAgregarRegistro(const rt::CollectionPtr& p_colFormato, const rt::CollectionPtr& p_colRegistro)
{
    return rt::trapStep(QStringLiteral("booAgregarRegistro"), [&] {
        const auto registros = colRegistrosFormato(p_colFormato);
        if (!registros || !p_colRegistro)
            rt::raise(rt::err::ObjectNotSet);
        // The order of adding matters: booIdentificarRegistro tries the kinds in this order and
        // takes the first that fits.
        AgregarConNombre(*registros, p_colRegistro, strTexto(p_colRegistro, "REG_NOM"));
    });
}

bool booAgregarCampo(const rt::CollectionPtr& p_colRegistro, const rt::CollectionPtr& p_colCampo)
{
    return rt::trapStep(QStringLiteral("booAgregarCampo"), [&] {
        const auto campos = colCamposRegistro(p_colRegistro);
        const auto camposTipo = colCamposTipoRegistro(p_colRegistro);
        if (!campos || !camposTipo || !p_colCampo)
            rt::raise(rt::err::ObjectNotSet);
        const QString strNombre = strTexto(p_colCampo, "CPO_NOM");
        AgregarConNombre(*campos, p_colCampo, strNombre);
        // Both collections hold the same field object, so the positions set later through REG_CPOS
        // are also found through REG_CPOS_TIPO.
        if (p_colCampo->item("CPO_DEFINE_TIPO").toBool())
            camposTipo->add(p_colCampo, strNombre);
    });
}

rt::CollectionPtr colRegistrosFormato(const rt::CollectionPtr& p_colFormato)
{
    return colParte(p_colFormato, "FTO_REGS", QStringLiteral("No se encontró la colección de registros del formato."));
}

rt::CollectionPtr colCamposRegistro(const rt::CollectionPtr& p_colRegistro)
{
    return colParte(p_colRegistro, "REG_CPOS", QStringLiteral("No se encontró la colección de campos del registro."));
}

rt::CollectionPtr colCamposTipoRegistro(const rt::CollectionPtr& p_colRegistro)
{
    return colParte(p_colRegistro, "REG_CPOS_TIPO",
                    QStringLiteral("No se encontró la colección de campos tipo del registro."));
}

rt::CollectionPtr colRecuperarRegistro(const rt::CollectionPtr& p_colFormato, const QString& p_strNombre)
{
    const auto registros = colRegistrosFormato(p_colFormato);
    if (!registros)
        return nullptr;
    // A name that is not in the format raises an error in item(); here it ends as a message and a
    // null result.
    try {
        return registros->item(strNormalizado(p_strNombre)).as<rt::Collection>();
    } catch (const rt::Error& e) {
        rt::MsgBox(QStringLiteral("Error al recuperar el registro '") + p_strNombre + QStringLiteral("' del formato. Error: ") +
                       e.description(),
                   rt::vbInformation);
    }
    return nullptr;
}

void ObtenerValoresCalculados(const rt::CollectionPtr& p_colFormato)
{
    rt::trapStep(QStringLiteral("ObtenerValoresCalculados"), [&] {
        const auto registros = colRegistrosFormato(p_colFormato);
        if (!registros)
            rt::raise(rt::err::ObjectNotSet);
        for (const auto& varRegistro : *registros) {
            const auto registro = varRegistro.as<rt::Collection>();
            const auto campos = colCamposRegistro(registro);
            if (!campos)
                rt::raise(rt::err::ObjectNotSet);
            // Positions count from 1 and both ends are included. Lengths 2, 5 and 3 give 1-2, 3-7
            // and 8-10, and REG_LONGITUD becomes 10.
            std::int32_t lngPosicion = 1;
            std::int32_t lngFin = 0;
            for (const auto& varCampo : *campos) {
                const auto campo = varCampo.as<rt::Collection>();
                // A negative width from a damaged table takes no room, as width 0 does.
                const std::int32_t lngLongitud = std::max<std::int32_t>(lngEntero(campo, "CPO_LON"), 0);
                // A field without width ends one position before it starts: at position 11 it gets
                // POS_FIN 10, and the next field starts at 11 too.
                lngFin = lngPosicion + lngLongitud - 1;
                Asignar(campo, QStringLiteral("POS_INI"), lngPosicion);
                Asignar(campo, QStringLiteral("POS_FIN"), lngFin);
                lngPosicion = lngFin + 1;
            }
            // After the loop lngFin is the end of the last field, or 0 for a record without
            // fields.
            Asignar(registro, QStringLiteral("REG_LONGITUD"), lngFin);
        }
    });
}

QString strGenerarRegistro(const rt::CollectionPtr& p_colRegistro, const rt::CollectionPtr& p_colValores)
{
    return rt::trap(QStringLiteral("strGenerarRegistro"), QString(), [&] {
        const auto campos = colCamposRegistro(p_colRegistro);
        if (!campos)
            return QString();
        QString strRegistro;
        for (const auto& varCampo : *campos) {
            const auto campo = varCampo.as<rt::Collection>();
            const QString strNombre = strTexto(campo, "CPO_NOM");
            QString strValor;
            // Identifying fields write their own fixed value, so p_colValores need not contain
            // them.
            if (campo->item("CPO_DEFINE_TIPO").toBool()) {
                strValor = strTexto(campo, "CPO_VAL");
            } else {
                // The inner try keeps a missing value from losing the whole record. The field is
                // reported and goes on as empty text, which strValorCampo fills to its length, so
                // the fields behind it keep their positions.
                try {
                    if (!p_colValores)
                        rt::raise(rt::err::ObjectNotSet);
                    strValor = rt::CStr(p_colValores->item(strNombre));
                } catch (const rt::Error& e) {
                    rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("strGenerarRegistro"));
                    rt::MsgBox(QStringLiteral("No se pudo recuperar el valor del campo '") + strNombre + QStringLiteral("'."),
                               rt::vbInformation);
                    strValor.clear();
                }
            }
            strRegistro += strValorCampo(campo, strValor);
        }
        return strRegistro;
    });
}

QString strValorCampo(const rt::CollectionPtr& p_colCampo, const QString& p_strValor)
{
    return rt::trap(QStringLiteral("strValorCampo"), QString(), [&] {
        const std::int32_t lngLongitud = lngEntero(p_colCampo, "CPO_LON");
        QString strValor;
        // Numbers keep their digits only; sign and decimal separator are dropped, so the value
        // must come with the number of decimals that the record expects. "-12,50" gives 1250,
        // which becomes 001250 in length 6 and 250 in length 3, where the leading digits are cut.
        if (strTexto(p_colCampo, "CPO_TIP") == u"NUM") {
            for (const QChar c : p_strValor)
                if (c >= u'0' && c <= u'9')
                    strValor += c;
            if (lngLongitud > 0)
                strValor = strValor.size() > lngLongitud ? strValor.right(lngLongitud)
                                                         : strValor.rightJustified(lngLongitud, u'0');
        } else {
            // Other types are filled with spaces on the right, and the last argument of
            // leftJustified cuts what is too long: "ANA MARIA" in length 5 becomes "ANA M". Length
            // 0 leaves the trimmed text as it is.
            strValor = rt::Trim(p_strValor);
            if (lngLongitud > 0)
                strValor = strValor.leftJustified(lngLongitud, u' ', true);
        }
        return strValor;
    });
}

bool booIdentificarRegistro(const rt::CollectionPtr& p_colFormato, const QString& p_strLinea, QString& p_strTipo)
{
    return rt::trap(QStringLiteral("booIdentificarRegistro"), false, [&] {
        const auto registros = colRegistrosFormato(p_colFormato);
        if (!registros)
            return false;
        for (const auto& varRegistro : *registros) {
            const auto registro = varRegistro.as<rt::Collection>();
            const auto camposTipo = colCamposTipoRegistro(registro);
            if (!camposTipo)
                return false;
            // All the identifying fields have to match. A kind that has none fits any line,
            // because all_of is true for an empty range, and it ends the search for the kinds
            // behind it.
            const bool booCoincide = std::all_of(camposTipo->begin(), camposTipo->end(), [&](const rt::Variant& v) {
                const auto campo = v.as<rt::Collection>();
                // Texts are compared, not numbers: "01" in the line does not match a fixed value
                // of "1".
                return strExtraerCampoRegistro(p_strLinea, campo) == rt::Trim(strTexto(campo, "CPO_VAL"));
            });
            if (booCoincide) {
                // p_strTipo is written only on a match; with a False result it keeps what the
                // caller had in it.
                p_strTipo = strTexto(registro, "REG_NOM");
                return true;
            }
        }
        return false;
    });
}

rt::CollectionPtr colValoresRegistro(const QString& p_strLinea, const rt::CollectionPtr& p_colRegistro)
{
    return rt::trap(QStringLiteral("colValoresRegistro"), rt::CollectionPtr(), [&] {
        const auto campos = colCamposRegistro(p_colRegistro);
        if (!campos)
            return rt::CollectionPtr();
        auto valores = rt::Collection::create();
        for (const auto& varCampo : *campos) {
            const auto campo = varCampo.as<rt::Collection>();
            // A field that lies beyond the end of a short line is added with empty text, so a
            // value can be looked up for each field. The keys are the names that
            // strGenerarRegistro looks for.
            valores->add(strExtraerCampoRegistro(p_strLinea, campo), strTexto(campo, "CPO_NOM"));
        }
        return valores;
    });
}

QString strExtraerCampoRegistro(const QString& p_strLinea, const rt::CollectionPtr& p_colCampo)
{
    return rt::trap(QStringLiteral("strExtraerCampoRegistro"), QString(), [&] {
        const std::int32_t lngLongitudLinea = rt::Len(p_strLinea);
        const std::int32_t lngInicio = lngEntero(p_colCampo, "POS_INI");
        // Length 0 means the rest of the line, whatever POS_FIN says. A negative length does not:
        // its POS_FIN lies before POS_INI, and the result is empty.
        std::int32_t lngFin = lngEntero(p_colCampo, "CPO_LON") == 0 ? lngLongitudLinea : lngEntero(p_colCampo, "POS_FIN");
        // A line may end inside the field. With 10 characters and a field at 8-15 the end becomes
        // 10 and three characters are read; a field at 12-15 gives empty text.
        if (lngLongitudLinea >= lngInicio)
            lngFin = std::min(lngFin, lngLongitudLinea);
        if (lngInicio >= 1 && lngLongitudLinea >= lngInicio && lngFin >= lngInicio)
            return rt::Trim(rt::Mid(p_strLinea, lngInicio, lngFin - lngInicio + 1));
        return QString();
    });
}

bool booExtraerCadenadeFichero(const QString& p_strOrigen, qint64 p_lngInicio, qint64 p_lngLongitud,
                               QString& p_strDestino, bool p_booAFichero)
{
    return rt::trapStep(QStringLiteral("booExtraerCadenadeFichero"), [&] {
        QFile destino;
        if (p_booAFichero) {
            // p_strDestino works both ways: it names the target file, or receives the name of a
            // new temporary one when it comes empty. Without p_booAFichero it receives the
            // extracted text itself.
            if (p_strDestino.isEmpty()) {
                p_strDestino = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
                if (p_strDestino.isEmpty())
                    rt::raise(rt::err::PathFileAccess);
            }
            // The target is deleted and created before the source is opened and the range checked.
            // Source and target must therefore be different files, and after a False result the
            // target may exist empty or incomplete.
            ZRG_FIC::booBorrarFichero(p_strDestino);
            destino.setFileName(p_strDestino);
            rt::openFile(destino, QIODevice::WriteOnly | QIODevice::Truncate);
        } else {
            p_strDestino.clear();
        }
        QFile origen(win::resolvePath(p_strOrigen));
        rt::openFile(origen, QIODevice::ReadOnly);
        // A range that leaves the file (a damaged length) copies nothing.
        if (p_lngInicio < 1 || p_lngLongitud < 0 || p_lngInicio - 1 + p_lngLongitud > origen.size())
            rt::raise(rt::err::BadRecordNumber);
        // p_lngInicio counts bytes from 1 and seek from 0. Start 101 with length 50 skips 100
        // bytes and needs a file of at least 150.
        if (!origen.seek(p_lngInicio - 1))
            rt::raise(rt::err::DeviceIO);
        // Each block can be converted to text by itself because Windows-1252 uses one byte for a
        // character, so no character is split between two blocks.
        auto copiarBloque = [&](qint64 lngBytes) {
            const QByteArray bloque = rt::readBytes(origen, lngBytes);
            if (p_booAFichero)
                rt::writeBytes(destino, bloque);
            else
                p_strDestino += rt::fromCp1252(bloque);
        };
        // A range of 12000 bytes is copied as two blocks of 5000 and a rest of 2000; length 0
        // copies nothing and still succeeds.
        for (qint64 i = 0; i < p_lngLongitud / TAMANO_BLOQUE; ++i)
            copiarBloque(TAMANO_BLOQUE);
        if (p_lngLongitud % TAMANO_BLOQUE != 0)
            copiarBloque(p_lngLongitud % TAMANO_BLOQUE);
    });
}

rt::CollectionPtr colCargarFormatoTabla(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla,
                                        const QString& p_strLugar, rt::CollectionPtr& p_colInforme)
{
    try {
        const auto formato = colNuevoFormato(QStringLiteral("ZRA"));
        // The sorting is needed below: REGISTRO keeps the rows of a kind together, since a new
        // kind starts when the name changes, and ORDEN gives the order of the fields, from which
        // their positions follow.
        const auto filas = ZRG_BAS::colConsultaDAO(
            p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] ORDER BY REGISTRO,ORDEN"));
        if (!formato || !filas)
            return nullptr;
        QString strAnterior;
        rt::CollectionPtr registro;
        for (const auto& varFila : *filas) {
            const auto fila = varFila.as<rt::Collection>();
            const QString strRegistro = strTexto(fila, "REGISTRO");
            if (strRegistro != strAnterior) {
                registro = colNuevoRegistro(strRegistro);
                // The kind joins the format while still empty; the fields added to it afterwards
                // are seen through the format, as both refer to the same object.
                if (!registro || !booAgregarRegistro(formato, registro))
                    return nullptr;
                strAnterior = strRegistro;
            }
            // An empty REGISTRO in the first row equals the initial strAnterior, so no kind has
            // been started and the load is given up.
            if (!registro)
                return nullptr;
            // Passing registro makes colNuevoCampo add the field to it. Val reads an empty
            // LONGITUD as 0, which makes the field take the rest of the line.
            colNuevoCampo(strTexto(fila, "CAMPO"), strTexto(fila, "TIPO"), rt::CLng(rt::Val(strTexto(fila, "LONGITUD"))),
                          strTexto(fila, "VAL_DEFECTO"), strNormalizado(strTexto(fila, "DEFINE_REG")) == u"S", registro);
        }
        // Positions add up over the fields of a kind, so they are calculated once all rows are in.
        ObtenerValoresCalculados(formato);
        return formato;
    } catch (const rt::Error& e) {
        // Errors that reach this point go to the caller's report with p_strLugar as their place,
        // and the result is null.
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), p_strLugar, p_colInforme, false);
    }
    return nullptr;
}

}  // namespace ZRG_FOR_FIC
