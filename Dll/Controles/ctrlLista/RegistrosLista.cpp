/*
 * Serves pages, searches and places of records from one open recordset. Records are numbered from
 * 1 here, while the recordset's positions start at 0. booActualizar compares the database's change
 * mark with the stored one and requeries on a difference. A new reading raises m_lngLectura, by
 * which lngActual sees that its place comes from an older one. A read that meets a deleted record
 * or a newer mark sets m_booReleer, which makes the next booActualizar requery. Abrir must have
 * succeeded before records are read or searched, as those steps use m_rs and m_bd directly.
 */
#include "RegistrosLista.h"

#include "daoErrors.h"
#include "rtError.h"
#include "rtConvert.h"

#include <algorithm>

namespace {

// The collection key under which a record's number stands in for key values when the query has no
// key fields; colClaves writes it and lngLugar reads it back.
const QString ClaveRegistro = QStringLiteral("K_CLAVE");
// How far from its last place a record is looked for before the whole reading is.
constexpr int Cercania = 64;

// The one error that the reading loops absorb; others go on to the caller.
bool booBorrado(const rt::Error& p_Error) { return p_Error.number() == dao::err::RecordDeleted; }

// Null becomes an empty text, so in booMismas a Null key equals an empty one.
QString texto(const rt::Variant& p_varValor) { return p_varValor.isNull() ? QString() : rt::CStr(p_varValor); }

}  // namespace

void RegistrosLista::Abrir(dao::DatabasePtr p_bd, const QStringList& p_claves,
                           const std::function<dao::RecordsetPtr()>& p_Abrir)
{
    if (!p_bd)
        rt::raise(rt::err::ObjectNotSet);
    // Taken before the query runs, so that a change made while it runs is met by the next step.
    const dao::Database::ChangeMark marca = p_bd->changeMark();
    dao::RecordsetPtr rs = p_Abrir();
    if (!rs)
        return;
    // The members change only once p_Abrir has given a recordset, so an error or a null result
    // above leaves the former reading in use. The current record's keys are kept, and the raised
    // m_lngLectura makes lngActual look for them in the new records.
    m_rs = std::move(rs);
    m_bd = std::move(p_bd);
    m_marca = marca;
    m_booReleer = false;
    ++m_lngLectura;
    m_campos.clear();
    // When none of the fields is in the query, m_campos stays empty and records are told apart by
    // their number.
    for (const QString& clave : p_claves)
        if (const int i = int(m_rs->fieldNames().indexOf(clave, Qt::CaseInsensitive)); i >= 0)
            m_campos.emplace_back(clave, i);
}

void RegistrosLista::Cerrar()
{
    if (m_rs && m_rs->isOpen())
        m_rs->close();
    m_rs.reset();
    m_bd.reset();
    m_colClavesActual.reset();
    // With the place at 0, lngActual answers 0 whatever m_booActualHallado still says.
    m_lngActual = 0;
}

int RegistrosLista::lngRegistros() const { return m_rs && m_rs->isOpen() ? m_rs->recordCount() : 0; }

bool RegistrosLista::booActualizar()
{
    if (!m_rs || !m_rs->isOpen() || !m_bd || !m_bd->isOpen())
        return false;
    const dao::Database::ChangeMark marca = m_bd->changeMark();
    if (marca == m_marca && !m_booReleer)
        return false;
    m_marca = marca;
    m_booReleer = false;
    m_rs->requery();
    ++m_lngLectura;
    return true;
}

std::vector<rt::Variant> RegistrosLista::valores(int p_lngNumero) const
{
    m_rs->setAbsolutePosition(p_lngNumero - 1);
    std::vector<rt::Variant> valores;
    valores.reserve(std::size_t(m_rs->fieldCount()));
    for (int i = 0; i < m_rs->fieldCount(); ++i)
        valores.push_back(m_rs->field(i).value());
    return valores;
}

// Reads the records, leaving out those gone; false (and the query to be read again) when one
// was gone or the read found the database changed since the reading.
bool RegistrosLista::booLeer(int p_lngDesde, int p_lngCuantos, std::vector<Registro>& p_Registros)
{
    p_Registros.clear();
    // Cut to the records there are: 10 records from number 60 in a reading of 64 give 60 to 64.
    const int hasta = std::min(p_lngDesde + p_lngCuantos - 1, lngRegistros());
    for (int n = std::max(p_lngDesde, 1); n <= hasta; ++n) {
        try {
            p_Registros.push_back({n, valores(n)});
        } catch (const rt::Error& e) {
            if (!booBorrado(e))
                throw;
            // The loop goes on past the record gone, so the numbers in p_Registros can have gaps.
            m_booReleer = true;
        }
    }
    // Looked at after the loop, so that a change noticed during the reads counts too.
    if (m_bd->lastChangeMark() != m_marca)
        m_booReleer = true;
    // m_booReleer is not cleared here: once set, reads keep answering false until booActualizar
    // has requeried.
    return !m_booReleer;
}

std::vector<RegistrosLista::Registro> RegistrosLista::colLeer(int p_lngDesde, int p_lngCuantos)
{
    std::vector<Registro> registros;
    // A change that the read itself met is read again; should changes go on, the last
    // reading's records that are still there stand.
    for (int intento = 0; intento < 3; ++intento) {
        // The failed read left m_booReleer set, so this requeries even when the mark is the same.
        // The same numbers are then read, which may now be other records.
        if (intento > 0)
            booActualizar();
        if (booLeer(p_lngDesde, p_lngCuantos, registros))
            break;
    }
    return registros;
}

rt::CollectionPtr RegistrosLista::colClaves(const Registro& p_Registro) const
{
    auto claves = rt::Collection::create();
    if (booSinClaves())
        claves->add(std::int32_t(p_Registro.lngNumero), ClaveRegistro);
    for (const auto& [campo, i] : m_campos)
        claves->add(p_Registro.valores.at(std::size_t(i)), campo);
    return claves;
}

bool RegistrosLista::booMismas(const rt::CollectionPtr& p_colClaves, const rt::CollectionPtr& p_colRegistro) const
{
    if (!p_colClaves || !p_colRegistro || p_colClaves->count() == 0)
        return false;
    for (int i = 1; i <= p_colClaves->count(); ++i) {
        const QString clave = p_colClaves->keyAt(i);
        // Values are compared as texts without regard to case, so "abc" matches "ABC" and the
        // number 5 matches the text "5".
        if (!p_colRegistro->contains(clave) ||
            texto(p_colRegistro->item(clave)).compare(texto(p_colClaves->item(i)), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

int RegistrosLista::lngLugar(const rt::CollectionPtr& p_colClaves, int p_lngCerca)
{
    const int registros = lngRegistros();
    if (!p_colClaves || p_colClaves->count() == 0 || registros == 0)
        return 0;
    if (booSinClaves()) {
        const int numero = int(p_colClaves->item(ClaveRegistro).toLong());
        return numero >= 1 && numero <= registros ? numero : 0;
    }
    // Never the whole list: a record that others' changes took further away counts as gone.
    const int cerca = std::clamp(p_lngCerca, 1, registros);
    // Near place 100 of 1000, records 36 to 164 are read; near place 10, records 1 to 74. colLeer
    // may requery meanwhile, so the number returned belongs to the reading current after the call.
    const int desde = std::max(cerca - Cercania, 1);
    for (const Registro& registro : colLeer(desde, std::min(cerca + Cercania, registros) - desde + 1))
        if (booMismas(p_colClaves, colClaves(registro)))
            return registro.lngNumero;
    return 0;
}

rt::CollectionPtr RegistrosLista::colBuscar(int p_lngDesde, const QString& p_strCampo,
                                            const std::function<bool(const QString&)>& p_Cumple, int& p_lngLugar)
{
    p_lngLugar = 0;
    const int campo = int(m_rs->fieldNames().indexOf(p_strCampo, Qt::CaseInsensitive));
    if (campo < 0)
        dao::raiseError(dao::err::ItemNotFound);
    // Found nowhere while others changed the records, they are searched once more as they are now.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        if (vuelta > 0 && !booActualizar())
            break;
        for (int n = std::max(p_lngDesde, 1); n <= lngRegistros(); ++n) {
            try {
                m_rs->setAbsolutePosition(n - 1);
                if (p_Cumple(m_rs->field(campo).text())) {
                    p_lngLugar = n;
                    return colClaves({n, valores(n)});
                }
            } catch (const rt::Error& e) {
                if (!booBorrado(e))
                    throw;
            }
        }
    }
    return nullptr;
}

std::vector<RegistrosLista::Registro> RegistrosLista::colLeerDeEstaLectura(int p_lngDesde, int p_lngCuantos)
{
    std::vector<Registro> registros;
    // A page cut short is dropped, so the caller never lays out part of one.
    if (!booLeer(p_lngDesde, p_lngCuantos, registros))
        registros.clear();
    return registros;
}

void RegistrosLista::FijarActual(rt::CollectionPtr p_colClaves, int p_lngLugar, unsigned p_lngLectura)
{
    m_colClavesActual = std::move(p_colClaves);
    // Without keys there is no current record, so the place given is ignored.
    m_lngActual = m_colClavesActual ? p_lngLugar : 0;
    m_booActualHallado = m_lngActual > 0;
    m_lngLecturaActual = p_lngLectura;
}

int RegistrosLista::lngActual()
{
    // The search runs once for each reading; further calls answer from the members.
    if (m_lngLecturaActual != m_lngLectura) {
        const int lugar = m_colClavesActual ? lngLugar(m_colClavesActual, m_lngActual) : 0;
        m_booActualHallado = lugar > 0;
        // When the record is gone its last place is kept, for lngUltimoLugar and as the centre of
        // the search in the next reading.
        if (m_booActualHallado)
            m_lngActual = lugar;
        // Set after lngLugar, whose own read may have raised m_lngLectura; taken earlier, it would
        // name a reading the place does not come from.
        m_lngLecturaActual = m_lngLectura;
    }
    return m_booActualHallado ? m_lngActual : 0;
}
