/*
 * Interprets the definition rows of an object's properties and uses them to create records and to
 * write their values as text. Propiedades holds one collection of columns per property, and the
 * low-level readers raise an error when a row or column cannot be read; the members built on them
 * trap it, show a box and go on with an empty value. Work over whole records goes through
 * derivadas(), which keeps the interpreted columns until a revision number changes. When the rows
 * cannot all be interpreted, those loops read them one at a time, so that each bad property gets
 * its own box.
 */
#include "clsDefinicionObjeto.h"

#include "FuncConversionYColeccionesObjetos.h"
#include "ObjetosErrores.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFormat.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QHash>

using ObjetosErrores::Atrapar;
using namespace FuncConversionYColecciones;

namespace {

// The number is not padded: 7 gives K_7. Counters and partidas both use this form of key.
QString clave(std::int32_t p_lngNumero) { return QStringLiteral("K_") + QString::number(p_lngNumero); }

// A number, amount or Boolean of value 0; a text only when it reads as 0.
bool esCero(const rt::Variant& p_valor) { return rt::IsNumeric(p_valor) && rt::CDbl(p_valor) == 0; }

QString textoRecortado(const rt::Variant& p_valor) { return rt::Trim(rt::CStr(p_valor)); }

// A column name of the definition rows as a key, each of this file's literal names made a
// text once: every map of a declaration reads several columns of every property.
const QString& nombreColumna(const char* p_strColumna)
{
    // The hash compares addresses, not characters, so the argument must be a literal that outlives
    // the thread's table. One table per thread needs no lock.
    thread_local QHash<const char*, QString> nombres;
    auto nombre = nombres.find(p_strColumna);
    if (nombre == nombres.end())
        nombre = nombres.insert(p_strColumna, QString::fromLatin1(p_strColumna));
    // The reference points into the hash and is meant for immediate use, since a later insertion
    // may move the entries.
    return *nombre;
}

const QString& tituloForma(int p_forma)
{
    static const QString titulos[] = {QStringLiteral("Valor PAN"), QStringLiteral("Valor FIC"),
                                      QStringLiteral("Valor Tabla Partidas")};
    // The titles must stay in the order of the values of Forma, which the callers cast to int; the
    // index has to be 0, 1 or 2.
    return titulos[p_forma];
}

}  // namespace

// ---- definition rows -------------------------------------------------------------------

rt::CollectionPtr clsDefinicionObjeto::Fila(const QString& p_strPropiedad) const
{
    if (!Propiedades)
        rt::raise(rt::err::ObjectNotSet);
    auto fila = Propiedades->item(p_strPropiedad).as<rt::Collection>();
    // An element that is no collection converts to null; raising here turns that into an error the
    // callers can trap.
    if (!fila)
        rt::raise(rt::err::TypeMismatch);
    return fila;
}

QString clsDefinicionObjeto::Columna(const QString& p_strPropiedad, const char* p_strColumna) const
{
    return rt::CStr(Fila(p_strPropiedad)->item(nombreColumna(p_strColumna)));
}

QString clsDefinicionObjeto::ColumnaMayusculas(const QString& p_strPropiedad, const char* p_strColumna) const
{
    return rt::UCase(rt::Trim(Columna(p_strPropiedad, p_strColumna)));
}

std::int32_t clsDefinicionObjeto::ColumnaEntera(const QString& p_strPropiedad, const char* p_strColumna) const
{
    // There is no blank case here: the text goes straight to CLng, whereas Partida and Decimales
    // turn a blank into 0 first.
    return rt::CLng(ColumnaMayusculas(p_strPropiedad, p_strColumna));
}

std::int32_t clsDefinicionObjeto::Partida(const QString& p_strPropiedad) const
{
    const QString texto = rt::Trim(Columna(p_strPropiedad, "PARTIDA"));
    // A blank column means no partida, and 0 is what booObtenerTablaPartidas skips.
    return texto.isEmpty() ? 0 : rt::CLng(texto);
}

std::int16_t clsDefinicionObjeto::Decimales(const QString& p_strPropiedad) const
{
    const QString texto = rt::Trim(Columna(p_strPropiedad, "DECIMALES"));
    return texto.isEmpty() ? 0 : rt::CInt(rt::Val(texto));
}

bool clsDefinicionObjeto::ColumnaIgual(const QString& p_strPropiedad, const char* p_strColumna,
                                       const char* p_strLetra) const
{
    // The stored text is trimmed and put in upper case but p_strLetra is not, so the letter must
    // be passed in upper case.
    return ColumnaMayusculas(p_strPropiedad, p_strColumna) == QLatin1String(p_strLetra);
}

// Finds the row by position, counted from 1 as the loops here do. The name comes back trimmed and
// in upper case, while booCrearObjeto and ObtenerListaPropiedades take the column as stored.
QString clsDefinicionObjeto::NombrePropiedad(int p_intNdx) const
{
    if (!Propiedades)
        rt::raise(rt::err::ObjectNotSet);
    const auto fila = Propiedades->item(p_intNdx).as<rt::Collection>();
    if (!fila)
        rt::raise(rt::err::TypeMismatch);
    return rt::UCase(rt::Trim(rt::CStr(fila->item(nombreColumna("CAMPO")))));
}

// Every value written or read is checked against its memory type: the type of a row is
// taken from the derived forms while that row is the one they read, with its columns.
QString clsDefinicionObjeto::TipoMemoria(const QString& p_strPropiedad) const
{
    if (!Propiedades)
        rt::raise(rt::err::ObjectNotSet);
    const rt::Variant& fila = Propiedades->item(p_strPropiedad);
    if (fila.isObject()) {
        // Existing derived forms are used without asking whether they are current as a whole,
        // which would mean going through all the rows for each value. The check below settles it
        // for this row: its address must be listed and its revision unchanged. The derived forms
        // hold on to the rows they list, so a listed address cannot have passed to another
        // collection.
        const auto d = m_derivadas ? m_derivadas : derivadas();
        const auto tipo = d->tipos.constFind(fila.objectValue().get());
        if (tipo != d->tipos.cend() && static_cast<const rt::Collection*>(tipo.key())->revision() == tipo->second)
            return tipo->first;
    }
    // Reached when the row is not listed, has changed since, or had a type that could not be read;
    // this time the error goes to the caller.
    return ColumnaMayusculas(p_strPropiedad, "TIPO");
}

rt::Variant clsDefinicionObjeto::ValorDefecto(const QString& p_strPropiedad) const
{
    const QString valor = rt::Trim(Columna(p_strPropiedad, "VAL_DEF"));
    // The type is read from the row and not through TipoMemoria. This method runs while the
    // derived forms are being built, and with none stored yet TipoMemoria would call derivadas()
    // again without end.
    const QString tipo = ColumnaMayusculas(p_strPropiedad, "TIPO");
    // The decimals come from the trapped reader, so a bad DECIMALES column shows its box and
    // counts as 0 here instead of stopping the default.
    if (tipo == QLatin1String("CUR"))
        return valor.isEmpty() ? rt::Currency() : curCurrencyBAS_MEM(valor, intDecimales(p_strPropiedad));
    if (tipo == QLatin1String("LNG"))
        return valor.isEmpty() ? std::int32_t(0) : rt::CLng(rt::Val(valor));
    if (tipo == QLatin1String("BOO"))
        return valor == QLatin1String("S");
    if (tipo == QLatin1String("STR"))
        return valor;
    return QString();
}

// Empties the object and adds every property it can, each in a trap of its own, so that one bad
// row does not cost the record the rest. The result is False as soon as one of them raised an
// error.
bool clsDefinicionObjeto::booCrearObjeto(const rt::CollectionPtr& p_Objeto) const
{
    const QString titulo = QStringLiteral("Crear Objeto");
    bool fallo = false;
    const bool vaciado = ObjetosErrores::AtraparPaso(titulo, [&] {
        if (!p_Objeto)
            rt::raise(rt::err::ObjectNotSet);
        // Emptying comes before the check of the definition, so without one the object does not
        // keep the values of an earlier record.
        p_Objeto->clear();
        if (!Propiedades)
            rt::raise(rt::err::ObjectNotSet);
    });
    if (!vaciado)
        return false;
    // Adds the property with its default; a memory type it does not know gets a box instead.
    const auto agregar = [&](const QString& nombre, const QString& tipo, const rt::Variant* defecto) {
        if (tipo != QLatin1String("LNG") && tipo != QLatin1String("CUR") && tipo != QLatin1String("BOO") &&
            tipo != QLatin1String("STR")) {
            rt::MsgBox(QStringLiteral("Propiedad de tipo desconocido '") + tipo + QStringLiteral("'"),
                       rt::vbInformation, titulo);
            // The 0 carries no meaning: Atrapar needs a result, and failure travels through
            // `fallo`. An unknown type returns normally and leaves that mark as it was.
            return 0;
        }
        // Without a prepared default the column is read now, and varValorDefecto supplies a zero
        // value if that fails, so the property is still added.
        p_Objeto->add(defecto ? *defecto : varValorDefecto(nombre), nombre);
        return 0;
    };
    const auto d = derivadas();
    // The prepared list exists when the name and type of every row could be read. Otherwise the
    // loop below goes through the rows and reports the bad ones singly.
    if (d->campos) {
        for (const Campo& c : *d->campos)
            Atrapar(titulo, 0, [&] { return agregar(c.nombre, c.tipo, c.defecto ? &*c.defecto : nullptr); }, &fallo);
        return !fallo;
    }
    for (const auto& elemento : *Propiedades) {
        Atrapar(
            titulo, 0,
            [&] {
                const auto fila = elemento.as<rt::Collection>();
                if (!fila)
                    rt::raise(rt::err::TypeMismatch);
                const QString nombre = rt::CStr(fila->item("CAMPO"));
                // The type is looked up again by name, not taken from `fila`, so a row must be
                // filed under its own CAMPO to be found.
                return agregar(nombre, ColumnaMayusculas(nombre, "TIPO"), nullptr);
            },
            &fallo);
    }
    return !fallo;
}

bool clsDefinicionObjeto::booCargarPropiedad(const rt::CollectionPtr& p_Propiedad)
{
    return ObjetosErrores::AtraparPaso(QStringLiteral("Cargar Propiedad"), [&] {
        if (!p_Propiedad || !Propiedades)
            rt::raise(rt::err::ObjectNotSet);
        // The key is the CAMPO text as stored, neither trimmed nor changed in case.
        Propiedades->add(p_Propiedad, rt::CStr(p_Propiedad->item("CAMPO")));
    });
}

std::int32_t clsDefinicionObjeto::lngNumero(const QString& p_strPropiedad) const
{
    // A 0 stands both for a stored 0 and for a column that could not be read; the box is what
    // tells them apart. The other numeric readers below work the same way.
    return Atrapar(QStringLiteral("Longitud del campo"), 0, [&] { return ColumnaEntera(p_strPropiedad, "NUM"); });
}

std::int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Longitud externa del campo"), 0,
                   [&] { return ColumnaEntera(p_strPropiedad, "LON_EXT"); });
}

std::int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Longitud salida del campo"), 0,
                   [&] { return ColumnaEntera(p_strPropiedad, "LON_SAL"); });
}

std::int32_t clsDefinicionObjeto::lngContador(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Contador"), 0, [&] { return ColumnaEntera(p_strPropiedad, "CONTADOR"); });
}

std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& p_strPropiedad) const
{
    // The title is the same as for the main counter, so the box alone does not tell which of the
    // two columns failed.
    return Atrapar(QStringLiteral("Contador"), 0,
                   [&] { return ColumnaEntera(p_strPropiedad, "CONTADOR_ALTERNATIVO"); });
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Tipo Memoria"), QString(), [&] { return TipoMemoria(p_strPropiedad); });
}

QString clsDefinicionObjeto::strTipoDato(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Tipo Dato"), QString(),
                   [&] { return ColumnaMayusculas(p_strPropiedad, "TIPO_DATO"); });
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Tipo Externo"), QString(),
                   [&] { return ColumnaMayusculas(p_strPropiedad, "TIPO_EXT"); });
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Tipo Salida"), QString(),
                   [&] { return ColumnaMayusculas(p_strPropiedad, "TIPO_SAL"); });
}

QString clsDefinicionObjeto::strModalidad(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Modalidad"), QString(),
                   [&] { return ColumnaMayusculas(p_strPropiedad, "MODALIDAD"); });
}

QString clsDefinicionObjeto::strTag(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Tag"), QString(), [&] { return ColumnaMayusculas(p_strPropiedad, "TAG"); });
}

QString clsDefinicionObjeto::strPropiedad(std::int16_t p_intNdx) const
{
    return Atrapar(QStringLiteral("Propiedad"), QString(), [&] { return NombrePropiedad(p_intNdx); });
}

bool clsDefinicionObjeto::booObligatorio(const QString& p_strPropiedad) const
{
    // A blank or any letter other than S counts as not required.
    return Atrapar(QStringLiteral("Obligatorio"), false,
                   [&] { return ColumnaIgual(p_strPropiedad, "OBLIGATORIO", "S"); });
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Admite Negativo"), false,
                   [&] { return ColumnaIgual(p_strPropiedad, "ADMITE_NEG", "S"); });
}

QString clsDefinicionObjeto::strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const
{
    return Atrapar(QStringLiteral("Descripcion"), QString(), [&] {
        // The language is normalised first, so " e " selects DES_EUS and anything else DES_CAS.
        // The description itself comes back untrimmed.
        const bool euskera = rt::UCase(rt::Trim(p_strIdioma)) == QLatin1String("E");
        return Columna(p_strPropiedad, euskera ? "DES_EUS" : "DES_CAS");
    });
}

rt::Variant clsDefinicionObjeto::varValorDefecto(const QString& p_strPropiedad) const
{
    bool fallo = false;
    const rt::Variant valor =
        Atrapar(QStringLiteral("Valor por defecto"), rt::Variant(), [&] { return ValorDefecto(p_strPropiedad); }, &fallo);
    // The mark decides, not the value, because an empty text is also a valid default.
    if (!fallo)
        return valor;
    // A default that cannot be read is the zero of the memory type, so that a new record
    // still holds the property; "" when the type is unknown too.
    QString tipo;
    // This second read has a silent catch: the user has already seen the box of the first failure.
    try {
        tipo = ColumnaMayusculas(p_strPropiedad, "TIPO");
    } catch (const rt::Error&) {
    }
    if (tipo == QLatin1String("LNG"))
        return std::int32_t(0);
    if (tipo == QLatin1String("CUR"))
        return rt::Currency();
    if (tipo == QLatin1String("BOO"))
        return false;
    return QString();
}

// Fills the list with the names as stored and without keys. A null list is ignored, a missing
// definition leaves it empty, and a row that is no collection ends the work with the names added
// so far.
void clsDefinicionObjeto::ObtenerListaPropiedades(const rt::CollectionPtr& p_Lista) const
{
    if (!p_Lista)
        return;
    try {
        p_Lista->clear();
        if (!Propiedades)
            return;
        for (const auto& elemento : *Propiedades) {
            const auto fila = elemento.as<rt::Collection>();
            if (!fila)
                return;
            p_Lista->add(fila->item("CAMPO"));
        }
    } catch (...) {
        // Errors are ignored: the list keeps what was added.
    }
}

std::int32_t clsDefinicionObjeto::lngPartida(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Partida"), 0, [&] { return Partida(p_strPropiedad); });
}

bool clsDefinicionObjeto::booSubPartida(const QString& p_strPropiedad) const
{
    // This column is marked with X, not with the S of the other yes-or-no columns.
    return Atrapar(QStringLiteral("SubPartida"), false,
                   [&] { return ColumnaIgual(p_strPropiedad, "SUBPARTIDA", "X"); });
}

std::int16_t clsDefinicionObjeto::intDecimales(const QString& p_strPropiedad) const
{
    return Atrapar(QStringLiteral("Decimales"), std::int16_t(0), [&] { return Decimales(p_strPropiedad); });
}

// ---- derived forms ---------------------------------------------------------------------

bool clsDefinicionObjeto::booDerivadasVigentes() const
{
    // The derived forms hold while Propiedades is the same collection at the same revision and
    // each row is at the revision noted for it. The outer revision is not enough, since the
    // columns live in the rows, each with a revision of its own. The test compares numbers and
    // reads no column, which keeps it cheap enough to run before every use.
    const Derivadas* d = m_derivadas.get();
    if (!d || !Propiedades || d->propiedades != Propiedades || Propiedades->revision() != d->revisionPropiedades)
        return false;
    for (std::size_t i = 0; i < d->filas.size(); ++i)
        if (d->filas[i]->revision() != d->revisiones[i])
            return false;
    return true;
}

// Returns the derived forms, rebuilding them when they are out of date. With no definition, or a
// row that is no collection, the result has neither maps nor fields, which sends the callers to
// their row-by-row loops, and it is built again on the next call.
std::shared_ptr<const clsDefinicionObjeto::Derivadas> clsDefinicionObjeto::derivadas() const
{
    if (booDerivadasVigentes())
        return m_derivadas;
    // A new set is built instead of changing the stored one, so a caller still holding the old
    // pointer keeps a consistent set.
    auto d = std::make_shared<Derivadas>();
    d->propiedades = Propiedades;
    if (Propiedades) {
        d->revisionPropiedades = Propiedades->revision();
        bool filas = true;
        for (const auto& elemento : *Propiedades) {
            auto fila = elemento.as<rt::Collection>();
            if (!fila) {
                filas = false;
                break;
            }
            // The revision must be taken before the next line moves the pointer away. It also
            // precedes the derivations, so a row changed during them leaves the set out of date.
            d->revisiones.push_back(fila->revision());
            d->filas.push_back(std::move(fila));
        }
        if (filas) {
            d->mapas = DerivarMapas();
            d->campos = DerivarCampos();
            for (int i = 0; i < static_cast<int>(d->filas.size()); ++i) {
                // Each type has its own try, so one unreadable row costs just its own entry,
                // unlike the maps and fields, which are given up as a whole.
                try {
                    const rt::Collection& fila = *d->filas[i];
                    d->tipos.insert(&fila, {rt::UCase(rt::Trim(rt::CStr(fila.item(nombreColumna("TIPO"))))),
                                            d->revisiones[i]});
                } catch (const rt::Error&) {
                    // Read from the row, with its box, on every call.
                }
            }
        } else {
            d->filas.clear();  // never current: the members read the rows again
            d->propiedades = nullptr;
        }
    }
    m_derivadas = std::move(d);
    return m_derivadas;
}

// Reads the columns the value maps need from every property, in order. It uses the raising
// readers, so nothing is shown here: one error discards the whole list, and the callers' slower
// loops then show the box for the property concerned.
std::optional<std::vector<clsDefinicionObjeto::Mapa>> clsDefinicionObjeto::DerivarMapas() const
{
    std::vector<Mapa> mapas;
    try {
        for (int i = 1; i <= Propiedades->count(); ++i) {
            Mapa m;
            m.nombre = NombrePropiedad(i);
            // A counter of 0 leaves the key empty, which booObtenerMAC takes as not belonging to
            // the map.
            if (const std::int32_t contador = ColumnaEntera(m.nombre, "CONTADOR"))
                m.claveContador = clave(contador);
            if (const std::int32_t contador = ColumnaEntera(m.nombre, "CONTADOR_ALTERNATIVO"))
                m.claveAlternativo = clave(contador);
            m.partida = Partida(m.nombre);
            m.textoPartida = QString::number(m.partida);
            // This key is built even for partida 0, as K_0; the test for a positive partida is
            // made when the table is filled.
            m.clavePartida = clave(m.partida);
            m.tipo = ColumnaMayusculas(m.nombre, "TIPO");
            m.tipoDato = ColumnaMayusculas(m.nombre, "TIPO_DATO");
            m.decimales = Decimales(m.nombre);
            m.numero = ColumnaEntera(m.nombre, "NUM");
            mapas.push_back(std::move(m));
        }
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    return mapas;
}

// Prepares name, type and default of each property for booCrearObjeto. A name or type that cannot
// be read discards the list, whereas an unreadable default just stays unset and is tried again for
// each new record.
std::optional<std::vector<clsDefinicionObjeto::Campo>> clsDefinicionObjeto::DerivarCampos() const
{
    std::vector<Campo> campos;
    try {
        for (const auto& elemento : *Propiedades) {
            Campo c;
            // The conversion needs no null check because derivadas() calls this after finding that
            // every row is a collection.
            c.nombre = rt::CStr(elemento.as<rt::Collection>()->item("CAMPO"));
            c.tipo = ColumnaMayusculas(c.nombre, "TIPO");
            // An amount with a default text is read on every new record: reading it may
            // show the decimals' or the overflow's box.
            const bool importe = c.tipo == QLatin1String("CUR") && !rt::Trim(Columna(c.nombre, "VAL_DEF")).isEmpty();
            if (!importe) {
                try {
                    c.defecto = ValorDefecto(c.nombre);
                } catch (const rt::Error&) {
                    // Read, and reported, on every new record.
                }
            }
            campos.push_back(std::move(c));
        }
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    return campos;
}

// ---- text forms ------------------------------------------------------------------------

QString clsDefinicionObjeto::Texto(Forma p_forma, const QString& p_strTipoDato, const QString& p_strPropiedad,
                                   const rt::Variant& p_valor, const QString& p_strIdioma,
                                   bool p_booValorRenta, const Mapa* p_mapa) const
{
    const auto es = [&](std::initializer_list<const char*> tipos) {
        for (const char* t : tipos)
            if (p_strTipoDato == QLatin1String(t))
                return true;
        return false;
    };
    if (es({"IMPORTE", "ENTERO_EDIT"})) {
        // IMPORTE has two decimals whatever the DECIMALES column says; that column counts for REAL
        // and PORCENTAJE below.
        const int decimales = p_strTipoDato == QLatin1String("IMPORTE") ? 2 : 0;
        const rt::Currency importe = rt::CCur(p_valor);
        switch (p_forma) {
        case Forma::PAN: return strCurrencyMEM_PAN(importe, true, decimales, false);
        case Forma::FIC: return strCurrencyMEM_FIC(importe, decimales);
        case Forma::Partidas: {
            const QString fichero = strCurrencyMEM_FIC(importe, decimales);
            // A file text of "12.50" becomes "1250". An ENTERO_EDIT text has no point and must
            // skip this step, because strQuitarPuntoDecimal gives "" when it finds none.
            return decimales ? strQuitarPuntoDecimal(fichero) : fichero;
        }
        }
    }
    if (es({"REAL", "PORCENTAJE"})) {
        const int decimales = p_mapa ? p_mapa->decimales : intDecimales(p_strPropiedad);
        rt::Currency importe = rt::CCur(p_valor);
        switch (p_forma) {
        case Forma::PAN: return strCurrencyMEM_PAN(importe, false, decimales, false);
        case Forma::FIC: return strCurrencyMEM_FIC(importe, decimales);
        case Forma::Partidas:
            // The decimals are moved into the whole part: 12.5 with two decimals goes through 125
            // to 1250 and is written without a decimal mark.
            for (int i = 0; i < decimales; ++i)
                importe = importe * 10;
            return strCurrencyMEM_FIC(importe, 0);
        }
    }
    if (es({"FECHA"})) {
        // In this form a date is written just when p_booValorRenta is set; otherwise it is "", and
        // the table of partidas leaves it out.
        if (p_forma == Forma::Partidas)
            return p_booValorRenta ? strFechaAAAAMMDD(rt::CStr(p_valor)) : QString();
        const QString fecha = strNormalizarFecha(rt::CStr(p_valor));
        if (fecha.isEmpty())
            return fecha;
        // The cuts rely on the fixed positions of "DD-MM-YYYY": "15-03-2024" gives 20240315 for
        // FIC and 2024-03-15 for PAN in Basque.
        const QString dia = fecha.left(2), mes = fecha.mid(3, 2), anyo = fecha.mid(6, 4);
        if (p_forma == Forma::FIC)
            return anyo + mes + dia;
        return p_strIdioma == QLatin1String("E") ? anyo + u'-' + mes + u'-' + dia : fecha;
    }
    if (es({"TEXTO", "EPIGRAFE", "MARCA"}))
        return textoRecortado(p_valor);
    if (es({"LOGICO"})) {
        // False is an empty text in all three forms, not a 0.
        if (!rt::CBool(p_valor))
            return QString();
        return p_forma == Forma::Partidas ? QStringLiteral("1") : QStringLiteral("X");
    }
    // This branch must come before the next one, which would show a zero code as blank. On screen
    // a code is padded to its NUM digits: 7 with NUM 3 gives 007, and 0 gives 000. With NUM at 0
    // or below the number is written bare.
    if (es({"CODIGO"}) && p_forma == Forma::PAN) {
        const std::int32_t digitos = p_mapa ? p_mapa->numero : lngNumero(p_strPropiedad);
        const rt::Variant codigo = rt::CLng(p_valor);
        return digitos > 0 ? rt::Format(codigo, rt::String(digitos, u'0')) : rt::CStr(codigo);
    }
    // A zero is left blank except in FIC, where it is written out.
    if (es({"CODIGO", "ENTERO"}))
        return p_forma != Forma::FIC && esCero(p_valor) ? QString() : textoRecortado(p_valor);
    // An unknown type shows a box of its own and returns "" without raising, so the caller's
    // failure mark is not touched.
    rt::MsgBox(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + strNombre +
                   QStringLiteral("' tiene un tipo desconocido '") + p_strTipoDato + QStringLiteral("'"),
               rt::vbInformation, tituloForma(static_cast<int>(p_forma)));
    return QString();
}

QString clsDefinicionObjeto::TextoValor(Forma p_forma, const QString& p_strPropiedad,
                                        const rt::CollectionPtr& p_Objeto, const QString& p_strIdioma,
                                        bool p_booValorRenta, bool* p_booFallo, const Mapa* p_mapa) const
{
    const QString& titulo = tituloForma(static_cast<int>(p_forma));
    // Kept outside the lambda because it is needed after a failure too: a numeric property whose
    // value does not convert is still written as "0" in FIC. If the object is null the type has
    // not been read yet, and the result stays "".
    QString tipoDato;
    const auto texto = [&] {
        if (!p_Objeto)
            rt::raise(rt::err::ObjectNotSet);
        const rt::Variant valor = p_Objeto->item(p_strPropiedad);
        // The type already read for the map is preferred, which avoids finding the row again for
        // each value.
        tipoDato = p_mapa ? p_mapa->tipoDato : ColumnaMayusculas(p_strPropiedad, "TIPO_DATO");
        return Texto(p_forma, tipoDato, p_strPropiedad, valor, p_strIdioma, p_booValorRenta, p_mapa);
    };
    const QString resultado = Atrapar(titulo, QString(), texto, p_booFallo);
    static const QStringList numericos = {QStringLiteral("IMPORTE"), QStringLiteral("ENTERO_EDIT"),
                                          QStringLiteral("REAL"),    QStringLiteral("PORCENTAJE"),
                                          QStringLiteral("CODIGO"),  QStringLiteral("ENTERO")};
    // Numeric fields of the FIC form are not left empty, whether the text came out blank or the
    // conversion failed.
    if (p_forma == Forma::FIC && resultado.isEmpty() && numericos.contains(tipoDato))
        return QStringLiteral("0");
    return resultado;
}

QString clsDefinicionObjeto::strValorPAN(const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto,
                                         const QString& p_strIdioma) const
{
    return TextoValor(Forma::PAN, p_strPropiedad, p_Objeto, p_strIdioma, false, nullptr);
}

QString clsDefinicionObjeto::strValorFIC(const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto) const
{
    return TextoValor(Forma::FIC, p_strPropiedad, p_Objeto, QString(), false, nullptr);
}

QString clsDefinicionObjeto::strValorTablaPartidas(const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto,
                                                   bool p_booValorRenta) const
{
    return TextoValor(Forma::Partidas, p_strPropiedad, p_Objeto, QString(), p_booValorRenta, nullptr);
}

// ---- value maps ------------------------------------------------------------------------

bool clsDefinicionObjeto::booObtenerMAC(const rt::CollectionPtr& p_MAC, bool p_booUtilizarContadorAlternativo,
                                        const QString& p_strTitulo, const Renderizador& p_texto) const
{
    bool fallo = false;
    const auto agregar = [&](const QString& texto, const QString& clave) {
        Atrapar(
            p_strTitulo, 0,
            [&] {
                if (!p_MAC)
                    rt::raise(rt::err::ObjectNotSet);
                p_MAC->add(texto, clave);
                return 0;
            },
            &fallo);
    };
    const auto d = derivadas();
    if (d->mapas) {
        for (const Mapa& m : *d->mapas) {
            const QString& clave = p_booUtilizarContadorAlternativo ? m.claveAlternativo : m.claveContador;
            // Properties without a counter are skipped before p_texto is called, so their values
            // are not converted and show no box.
            if (!clave.isEmpty())
                agregar(p_texto(m.nombre, &m, &fallo), clave);
        }
        return !fallo;
    }
    // Slower path for rows that could not all be interpreted: name and counter are each trapped,
    // so the error appears with its own title. Without a definition the total is 0 and the result
    // is True.
    const int total = Propiedades ? Propiedades->count() : 0;
    for (int i = 1; i <= total; ++i) {
        const QString nombre =
            Atrapar(QStringLiteral("Propiedad"), QString(), [&] { return NombrePropiedad(i); }, &fallo);
        const char* columna = p_booUtilizarContadorAlternativo ? "CONTADOR_ALTERNATIVO" : "CONTADOR";
        const std::int32_t contador =
            Atrapar(QStringLiteral("Contador"), 0, [&] { return ColumnaEntera(nombre, columna); }, &fallo);
        // A counter that failed to read is also 0 here, so that property is left out with `fallo`
        // already set.
        if (contador != 0)
            agregar(p_texto(nombre, nullptr, &fallo), clave(contador));
    }
    return !fallo;
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const rt::CollectionPtr& p_Objeto, const rt::CollectionPtr& p_MAC,
                                            bool p_booUtilizarContadorAlternativo, const QString& p_strIdioma) const
{
    // The lambda captures the parameters by reference, which holds because booObtenerMAC calls it
    // before returning.
    return booObtenerMAC(p_MAC, p_booUtilizarContadorAlternativo, QStringLiteral("Obtener MAC"),
                         [&](const QString& p_strPropiedad, const Mapa* p_mapa, bool* p_booFallo) {
                             return TextoValor(Forma::PAN, p_strPropiedad, p_Objeto, p_strIdioma, false, p_booFallo,
                                               p_mapa);
                         });
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const rt::CollectionPtr& p_Objeto, const rt::CollectionPtr& p_MAC,
                                            bool p_booUtilizarContadorAlternativo) const
{
    return booObtenerMAC(p_MAC, p_booUtilizarContadorAlternativo, QStringLiteral("Obtener MAC FIC"),
                         [&](const QString& p_strPropiedad, const Mapa* p_mapa, bool* p_booFallo) {
                             // The language is passed empty since the FIC form of a value does not
                             // depend on it.
                             return TextoValor(Forma::FIC, p_strPropiedad, p_Objeto, QString(), false, p_booFallo,
                                               p_mapa);
                         });
}

// Fills a table with one entry per property that has a positive partida and a text to show.
// p_booTexto does two things: it admits the properties of memory type STR, and it is passed on as
// p_booValorRenta, which lets dates be written.
bool clsDefinicionObjeto::booObtenerTablaPartidas(const rt::CollectionPtr& p_Objeto,
                                                  const rt::CollectionPtr& p_TablaPartidas, bool p_booTexto) const
{
    const QString titulo = QStringLiteral("Obtener Tabla de Partidas");
    bool fallo = false;
    const auto agregar = [&](const QString& p_strPropiedad, const QString& partida, const QString& clave,
                             const Mapa* p_mapa) {
        const QString texto = TextoValor(Forma::Partidas, p_strPropiedad, p_Objeto, QString(), p_booTexto, &fallo, p_mapa);
        // Empty texts make no entry, so an ENTERO of 0 or a LOGICO of False does not appear in the
        // table.
        if (texto.isEmpty())
            return;
        Atrapar(
            titulo, 0,
            [&] {
                if (!p_TablaPartidas)
                    rt::raise(rt::err::ObjectNotSet);
                // Each entry is a small collection of its own: partida 12 is stored under K_12
                // with "12" as PARTIDA and the text as VALOR.
                auto entrada = rt::Collection::create();
                entrada->add(partida, QStringLiteral("PARTIDA"));
                entrada->add(texto, QStringLiteral("VALOR"));
                p_TablaPartidas->add(entrada, clave);
                return 0;
            },
            &fallo);
    };
    const auto d = derivadas();
    // Same division as in booObtenerMAC: prepared maps when every row could be read, otherwise the
    // loop below with a trap for each column.
    if (d->mapas) {
        for (const Mapa& m : *d->mapas)
            if (m.partida > 0 && (p_booTexto || m.tipo != QLatin1String("STR")))
                agregar(m.nombre, m.textoPartida, m.clavePartida, &m);
        return !fallo;
    }
    const int total = Propiedades ? Propiedades->count() : 0;
    for (int i = 1; i <= total; ++i) {
        const QString nombre =
            Atrapar(QStringLiteral("Propiedad"), QString(), [&] { return NombrePropiedad(i); }, &fallo);
        const std::int32_t partida =
            Atrapar(QStringLiteral("Partida"), 0, [&] { return Partida(nombre); }, &fallo);
        // Covers a property without partida as well as one whose column failed to read, since the
        // trap returns 0.
        if (partida <= 0)
            continue;
        // The type is read just when texts are excluded; with p_booTexto set, an unreadable TIPO
        // column does not matter and shows no box here.
        if (!p_booTexto &&
            Atrapar(QStringLiteral("Tipo Memoria"), QString(), [&] { return ColumnaMayusculas(nombre, "TIPO"); },
                    &fallo) == QLatin1String("STR"))
            continue;
        agregar(nombre, QString::number(partida), clave(partida), nullptr);
    }
    return !fallo;
}
