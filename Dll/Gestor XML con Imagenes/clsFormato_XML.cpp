/*
 * Turns the rows of a format table into element definitions grouped by record kind, and writes one
 * such group as an XML section filled from value collections. Loading has to come first, because
 * writing looks the kind up in the loaded map and raises an error when it is absent. To write, the
 * group is split into a common section and one section per table, each section is run over its
 * data, and each definition yields one line whose text comes from a fixed value, the clock, the
 * digest or the data. The map is the only state kept; the writing methods are const or static and
 * leave it alone.
 */
#include "clsFormato_XML.h"

#include "FuncConversionYColeccionesPantallas.h"
#include "LineaXML.h"
#include "clsFicheroXML.h"
#include "colConsultaDAO.h"
#include "rtClock.h"
#include "rtError.h"
#include "rtFormat.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

// Name of the section for definitions without a table, and prefix for the others: table T1 gives
// SEC_COMUN_T1.
const QString SEC_COMUN = QStringLiteral("SEC_COMUN");

// Storing and looking up both pass through this, so " rp " and "RP" reach the same group. A key
// built in another way could miss its entry.
QString strClave(const QString& p_strTipoReg)
{
    return rt::UCase(rt::Trim(p_strTipoReg));
}

QString strColumna(const rt::Collection& p_colFila, const QString& p_strColumna)
{
    return p_colFila.item(p_strColumna).toString();
}

// One property of a definition, read from its column; a missing column is shown and
// leaves the property as it was.
template <class F>
void Asignar(F&& paso)
{
    // Each property runs in a trapped step of its own, so an error in one column does not keep the
    // following columns from being read.
    rt::trapStep(QStringLiteral("Agregar Elemento Formato"), std::forward<F>(paso));
}

}  // namespace

bool clsFormato_XML::booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    // Emptied before the query runs, so a failed load leaves no format at all instead of the
    // previous one.
    m_colFormato.clear();
    const rt::CollectionPtr colFilas = ZRG_BAS::colConsultaDAO(
        p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] ORDER BY [ORDEN]"), 0);
    if (!colFilas) {
        rt::MsgBox(QStringLiteral("Error al cargar el formato XML."), rt::vbInformation);
        return false;
    }
    bool booFallo = false;
    const QString strTitulo = QStringLiteral("booCargarFormato");
    QString strTipoActual;
    Grupo colGrupo;
    // The rows are gathered until the record kind changes, and the finished group is then stored.
    // With rows RC, RC, RP, the third row stores the two RC definitions and the step after the
    // loop stores RP.
    for (const rt::Variant& varFila : *colFilas) {
        const auto colFila = varFila.as<rt::Collection>();
        QString strTipo;
        // A row whose kind cannot be read is skipped and makes the load return false, but the loop
        // goes on with the rows after it.
        if (!rt::trap(strTitulo, false, [&] {
                strTipo = strClave(strColumna(*colFila, QStringLiteral("TIPO_REG")));
                return true;
            }, rt::vbInformation, &booFallo))
            continue;
        // On the first row strTipoActual is still empty, so GuardarGrupo is called with an empty
        // kind and returns without storing.
        if (strTipo != strTipoActual) {
            rt::trap(strTitulo, false, [&] {
                GuardarGrupo(strTipoActual, std::move(colGrupo));
                return true;
            }, rt::vbInformation, &booFallo);
            // Needed even after the move: GuardarGrupo may return or raise before it takes the
            // rows, and they would then slip into the next group.
            colGrupo.clear();
            strTipoActual = strTipo;
        }
        colGrupo.push_back(objCampo(*colFila));
    }
    // No change of kind follows the last row, so its group has to be stored here.
    rt::trap(strTitulo, false, [&] {
        GuardarGrupo(strTipoActual, std::move(colGrupo));
        return true;
    }, rt::vbInformation, &booFallo);
    return !booFallo;
}

// A record kind stored once already cannot be stored again: its rows do not follow each other.
void clsFormato_XML::GuardarGrupo(const QString& p_strTipoReg, Grupo&& p_colGrupo)
{
    // This also drops rows whose TIPO_REG is blank, without counting them as a failure.
    if (p_strTipoReg.isEmpty())
        return;
    // With kinds RC, RP, RC the second RC group raises here. The first one stays stored, and the
    // trap in booCargarFormato makes the load return false.
    if (m_colFormato.contains(p_strTipoReg))
        rt::raise(rt::err::DuplicateKey);
    m_colFormato.emplace(p_strTipoReg, std::move(p_colGrupo));
}

// Builds one definition from a row. Names and codes are trimmed and upper-cased, which later
// comparisons such as the one with "FCREAC" rely on.
std::shared_ptr<clsCampo_XML> clsFormato_XML::objCampo(const rt::Collection& p_colFila)
{
    using namespace FuncConversionYColecciones;
    auto campo = std::make_shared<clsCampo_XML>();
    const auto texto = [&](const char* columna) { return strColumna(p_colFila, QString::fromLatin1(columna)); };
    const auto clave = [&](const char* columna) { return rt::UCase(rt::Trim(texto(columna))); };
    Asignar([&] { campo->setStrNombre(clave("NOMBRE")); });
    Asignar([&] { campo->setLngLongitud(lngLongPAN_MEM(texto("LONGITUD"))); });
    Asignar([&] { campo->setLngContador(lngLongPAN_MEM(texto("CONTADOR"))); });
    // Only trimmed, not upper-cased, because strValorCampo writes this text to the file as it
    // stands.
    Asignar([&] { campo->setStrVDefecto(rt::Trim(texto("VALOR"))); });
    Asignar([&] { campo->setStrObjeto(clave("OBJETO")); });
    Asignar([&] { campo->setStrPropiedad(clave("PROPIEDAD")); });
    Asignar([&] { campo->setBooImprimible(booBooleanPAN_MEM(texto("IMPRIMIBLE"))); });
    Asignar([&] { campo->setBooTratable(booBooleanPAN_MEM(texto("TRATABLE"))); });
    Asignar([&] { campo->setStrFTO_XML(clave("TIPO_DATO")); });
    Asignar([&] { campo->setStrTabla(clave("TABLA")); });
    Asignar([&] { campo->setStrFormatoNombre(clave("FTO")); });
    // Just "N" switches the element off; a blank or any other text leaves it on.
    Asignar([&] { campo->setBooGenerable(clave("GENERABLE") != QLatin1String("N")); });
    Asignar([&] { campo->setBooBiling(booBooleanPAN_MEM(texto("BILING"))); });
    return campo;
}

// The pointer leads into the map itself, so it must not be kept across another booCargarFormato,
// which clears the map.
const clsFormato_XML::Grupo* clsFormato_XML::grupo(const QString& p_strTipoReg) const
{
    const auto it = m_colFormato.find(strClave(p_strTipoReg));
    return it == m_colFormato.end() ? nullptr : &it->second;
}

// The definitions without table form SEC_COMUN; those of each table a section of their
// own; sections in the order of their first definition.
std::vector<clsFormato_XML::Seccion> clsFormato_XML::colSecciones(const Grupo& p_colGrupo)
{
    std::vector<Seccion> secciones;
    for (const auto& campo : p_colGrupo) {
        // Definitions of one table need not be adjacent. With tables none, T1, none, T1, the first
        // and third go to SEC_COMUN and the second and fourth to SEC_COMUN_T1, each in its
        // original order.
        const QString strSeccion = campo->booCampoTabla() ? SEC_COMUN + u'_' + campo->strTabla() : SEC_COMUN;
        auto it = std::find_if(secciones.begin(), secciones.end(),
                               [&](const Seccion& s) { return s.strSeccion == strSeccion; });
        if (it == secciones.end())
            it = secciones.insert(secciones.end(), Seccion{strSeccion, campo->strTabla(), {}});
        it->colCampos.push_back(campo);
    }
    return secciones;
}

// Lines are appended to p_colLineas, which is not cleared first, so the caller passes an empty
// list when it wants this section alone.
bool clsFormato_XML::booGenerarSeccion(const QString& p_strTipoReg, const rt::CollectionPtr& p_colDatos,
                                       const rt::CollectionPtr& p_colDatosTablas, bool p_booElementosSimples,
                                       const QString& p_strHash, bool p_booDesarrollo, QStringList& p_colLineas) const
{
    rt::trapStep(QStringLiteral("Generar sección"), [&] {
        // A kind that was not loaded raises inside the trapped step, so it adds no lines.
        const Grupo* colGrupo = grupo(p_strTipoReg);
        if (!colGrupo)
            rt::raise(rt::err::InvalidCall);
        const Pasada pasada{p_booElementosSimples, p_strHash, p_booDesarrollo};
        for (const Seccion& seccion : colSecciones(*colGrupo)) {
            // The common section gets a single pass over p_colDatos; row number 0 keeps a number
            // from being added to its element names.
            if (seccion.strTabla.isEmpty()) {
                AgregarLineas(seccion, p_colDatos.get(), 0, pasada, p_colLineas);
                continue;
            }
            // The rows are looked up by the table's name. Without a table collection, or without
            // an entry for this table, a message is shown and the remaining sections are still
            // produced.
            const auto colFilas = p_colDatosTablas ? p_colDatosTablas->object<rt::Collection>(seccion.strTabla)
                                                   : nullptr;
            if (!colFilas) {
                rt::MsgBox(QStringLiteral("No se pudo recuperar la lista de datos de la tabla '") + seccion.strTabla +
                               QStringLiteral("'."),
                           rt::vbInformation);
                continue;
            }
            // Items count from 1, and the same index becomes the row number in the element names.
            // A table with no rows adds no lines.
            for (int i = 1; i <= colFilas->count(); ++i)
                AgregarLineas(seccion, colFilas->item(i).as<rt::Collection>().get(), i, pasada, p_colLineas);
        }
    });
    return true;
}

// One pass over a section's definitions: the data collection, or one row of its table
// (numbered from 1; 0 for no table).
void clsFormato_XML::AgregarLineas(const Seccion& p_Seccion, const rt::Collection* p_colPasada, int p_intFila,
                                   const Pasada& p_Pasada, QStringList& p_colLineas)
{
    for (const auto& campo : p_Seccion.colCampos) {
        if (!campo->booGenerable())
            continue;
        QString strNombre = campo->strNombre();
        // The row number keeps the names of a table's rows apart: NIF in row 2 becomes NIF2, or
        // NIF02 when the definition has the format 00.
        if (p_intFila > 0)
            strNombre += campo->strFormatoNombre().isEmpty()
                             ? QString::number(p_intFila)
                             : rt::Format(rt::Variant(std::int32_t{p_intFila}), campo->strFormatoNombre());
        const QString strValor = strValorCampo(*campo, strNombre, p_colPasada, p_Pasada);
        p_colLineas.append(p_Pasada.booElementosSimples
                               ? LineaXML::varFormarLineaXML(strNombre, strValor)
                               : LineaXML::varFormarLineaXML(strNombre, strValor, campo->booImprimible(),
                                                             campo->booTratable()));
    }
}

// The first rule that applies: "V" is always empty, another fixed value is written as
// it stands, the creation date, time and digest go by the definition's own name, and
// everything else is the pass's text under "K_" + counter.
QString clsFormato_XML::strValorCampo(const clsCampo_XML& p_Campo, const QString& p_strNombre,
                                      const rt::Collection* p_colPasada, const Pasada& p_Pasada)
{
    // "V" must be tested before the general fixed value, since it is itself a non-empty value and
    // would otherwise be written as the letter.
    const QString& strFijo = p_Campo.strVDefecto();
    if (rt::Trim(strFijo) == QLatin1String("V"))
        return {};
    if (!strFijo.isEmpty())
        return strFijo;
    // The comparison uses the definition's own name, not p_strNombre, which may carry a row
    // number. On 5 March 2024 at 09:07:03 the date gives 20240305 and the time below gives 090703.
    if (p_Campo.strNombre() == QLatin1String("FCREAC"))
        return rt::currentDateTime().toString(QStringLiteral("yyyyMMdd"));
    if (p_Campo.strNombre() == QLatin1String("HCREAC"))
        return rt::currentDateTime().toString(QStringLiteral("HHmmss"));
    if (p_Campo.strNombre() == QLatin1String("HASH"))
        return p_Pasada.strHash;
    // Counter 12 looks for K_12. The key is tested before it is read, so a missing value ends in
    // the message below and not in an error.
    const QString strClaveValor = QStringLiteral("K_") + QString::number(p_Campo.lngContador());
    if (p_colPasada && p_colPasada->contains(strClaveValor))
        return p_colPasada->item(strClaveValor).toString();
    // The element is still written, with empty text. The message gives the name with its row
    // number, which tells which row lacks the value.
    if (!p_Pasada.booDesarrollo)
        rt::MsgBox(QStringLiteral("Elemento no tratado:") + p_strNombre, rt::vbInformation,
                   QStringLiteral("Generar Sección"));
    return {};
}

void clsFormato_XML::EscribirSeccion(const QString& p_strTipoReg, clsFicheroXML& p_Fichero,
                                     const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colDatosTablas,
                                     bool p_booElementosSimples, const QString& p_strHash, bool p_booDesarrollo) const
{
    // The lines are gathered in memory first, so p_Fichero is not touched until the section has
    // been worked out.
    QStringList colLineas;
    booGenerarSeccion(p_strTipoReg, p_colDatos, p_colDatosTablas, p_booElementosSimples, p_strHash, p_booDesarrollo,
                      colLineas);
    // Kinds such as RP1 and RP2 have their own definitions but share the tag RP. The text is used
    // here as passed, so callers give it already trimmed and in upper case.
    const QString strElemento = p_strTipoReg.startsWith(QLatin1String("RP")) ? QStringLiteral("RP") : p_strTipoReg;
    rt::trapStep(QStringLiteral("Escribir sección"), [&] {
        p_Fichero.EscribirLinea(u'<' + strElemento + u'>');
        for (const QString& strLinea : colLineas)
            p_Fichero.EscribirLinea(strLinea);
        p_Fichero.EscribirLinea(QStringLiteral("</") + strElemento + u'>');
    });
}
