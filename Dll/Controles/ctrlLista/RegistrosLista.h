#pragma once
#include "daoDatabase.h"
#include "daoRecordset.h"
#include "rtCollection.h"

#include <QStringList>
#include <functional>
#include <vector>

// The records of a list's query as the list holds them: how many there are, in which order
// and where each one stands, all from one reading of the query. When the database has
// changed since that reading (a commit of another connection, or a change made through this
// one), the next step that reads a record reads the query again first, so that a count and
// the places of the records never come from two readings. Records are told apart by their
// key fields (by their places in a query without any); the current record is the one with
// its keys, and its place is found again in each new reading.
class RegistrosLista {
public:
    struct Registro {
        int lngNumero = 0;  // its place in the reading, from 1
        std::vector<rt::Variant> valores;
    };

    // The records of the dynaset that p_Abrir opens on that database, told apart by those
    // fields (those the query lacks are left out). The records opened before stay when it fails.
    void Abrir(dao::DatabasePtr p_bd, const QStringList& p_claves, const std::function<dao::RecordsetPtr()>& p_Abrir);
    void Cerrar();
    const dao::RecordsetPtr& rs() const { return m_rs; }
    int lngRegistros() const;
    // Counts the readings, so that a caller that laid its pages out for one knows when to do it again.
    unsigned lngLectura() const { return m_lngLectura; }

    // Looks at the database and reads the query again when it changed since its last reading;
    // true when it did. Each step of the list looks once, first.
    bool booActualizar();
    // Up to p_lngCuantos records from number p_lngDesde on, of this reading: when the read
    // meets a change (a record gone, or the database changed since the reading), the query is
    // read again and so are they.
    std::vector<Registro> colLeer(int p_lngDesde, int p_lngCuantos);
    // The same, but nothing when the read finds the database changed since this reading: the
    // query is then read again at the next look, not now.
    std::vector<Registro> colLeerDeEstaLectura(int p_lngDesde, int p_lngCuantos);
    // The key values of a record, keyed by field.
    rt::CollectionPtr colClaves(const Registro& p_Registro) const;
    // Whether those key values are the record's.
    bool booMismas(const rt::CollectionPtr& p_colClaves, const rt::CollectionPtr& p_colRegistro) const;
    // Where the record with those key values stands in this reading (from 1), looked for around
    // p_lngCerca; 0 when it is not there.
    int lngLugar(const rt::CollectionPtr& p_colClaves, int p_lngCerca);
    // The key values of the first record from number p_lngDesde on whose field's text meets the
    // test, and its place; records deleted meanwhile are stepped over, and when none does while
    // the database changed, the records as they are now are searched again. nullptr when none
    // does; 3265 for a field the query lacks.
    rt::CollectionPtr colBuscar(int p_lngDesde, const QString& p_strCampo,
                                const std::function<bool(const QString&)>& p_Cumple, int& p_lngLugar);

    // The current record: the one with those key values (none for nullptr), which stood at
    // p_lngLugar in reading p_lngLectura.
    void FijarActual(rt::CollectionPtr p_colClaves, int p_lngLugar, unsigned p_lngLectura);
    const rt::CollectionPtr& colClavesActual() const { return m_colClavesActual; }
    // Its place in this reading (found again near its last place when the query was read again
    // since); 0 when there is none or it is gone.
    int lngActual();
    // The place it had when it was last found.
    int lngUltimoLugar() const { return m_lngActual; }

private:
    std::vector<rt::Variant> valores(int p_lngNumero) const;
    bool booLeer(int p_lngDesde, int p_lngCuantos, std::vector<Registro>& p_Registros);
    bool booSinClaves() const { return m_campos.empty(); }

    dao::RecordsetPtr m_rs;
    dao::DatabasePtr m_bd;
    std::vector<std::pair<QString, int>> m_campos;  // each key field and its place among the fields
    dao::Database::ChangeMark m_marca;  // taken as the last reading began
    bool m_booReleer = false;  // a record read was gone: read again whatever the mark says
    unsigned m_lngLectura = 0;
    rt::CollectionPtr m_colClavesActual;
    int m_lngActual = 0;
    bool m_booActualHallado = false;  // in the reading m_lngLecturaActual
    unsigned m_lngLecturaActual = 0;
};
