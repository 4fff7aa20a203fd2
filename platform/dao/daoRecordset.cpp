/*
 * Moves a position over a row source and reads field values through it when they are asked for.
 * The position runs from -1, before the first row, to the row count, past the last; only the
 * values between name a record. Reads reach the source through rows(), which raises ObjectClosed
 * once close() has released it, while requery() and setCacheSize() test the pointer themselves
 * because they change the source.
 */
#include "daoRecordset.h"

#include "daoConstants.h"
#include "daoCriterion.h"
#include "daoErrors.h"
#include "rtError.h"

#include <algorithm>

namespace dao {

Recordset::Recordset(QStringList fieldNames, std::unique_ptr<RowSource> rows, int type, int options)
    : m_names(std::move(fieldNames)), m_rows(std::move(rows)), m_type(type), m_options(options)
{
}

const RowSource& Recordset::rows() const
{
    if (!m_rows)
        raiseError(err::ObjectClosed);
    return *m_rows;
}

bool Recordset::eof() const { return m_position >= rows().rowCount(); }

bool Recordset::bof() const { return m_position < 0 || rows().rowCount() == 0; }

void Recordset::moveNext()
{
    if (eof())
        raiseError(err::NoCurrentRecord);
    ++m_position;
}

void Recordset::moveFirst()
{
    if (rows().rowCount() == 0)
        raiseError(err::NoCurrentRecord);
    m_position = 0;
}

void Recordset::moveLast()
{
    if (rows().rowCount() == 0)
        raiseError(err::NoCurrentRecord);
    m_position = rows().rowCount() - 1;
}

void Recordset::move(int n)
{
    if (eof() || m_position < 0)
        raiseError(err::NoCurrentRecord);
    // With 10 rows and the position at 8, a move of 5 gives 13, held to 10, where eof() is true; a
    // move of -20 gives -12, held to -1, where bof() is true.
    m_position = std::clamp(m_position + n, -1, rows().rowCount());
}

int Recordset::recordCount() const { return rows().rowCount(); }

int Recordset::absolutePosition() const { return eof() || m_position < 0 ? -1 : m_position; }

void Recordset::setAbsolutePosition(int position)
{
    if (position < 0 || position >= rows().rowCount())
        raiseError(err::InvalidArgument);
    m_position = position;
}

void Recordset::findFrom(int start, const QString& criterion)
{
    const Criterion test(criterion);
    const int count = rows().rowCount();
    for (int row = std::max(start, 0); row < count; ++row) {
        const auto field = [&](const QString& name) {
            for (int i = 0; i < m_names.size(); ++i)
                if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
                    return rows().value(row, i);
            // Unlike a deleted row, this error passes the catch below and ends the search, with
            // the position and noMatch() as they were.
            raiseError(err::TooFewParameters, QStringLiteral("1"));
        };
        // A row deleted meanwhile meets no criterion.
        bool meets = false;
        try {
            meets = test.matches(field);
        } catch (const rt::Error& e) {
            if (e.number() != err::RecordDeleted)
                throw;
        }
        if (meets) {
            m_position = row;
            m_noMatch = false;
            return;
        }
    }
    m_noMatch = true;
}

void Recordset::findFirst(const QString& criterion) { findFrom(0, criterion); }

// From position -1 the search starts at row 0; from the end it starts past the last row and finds
// nothing.
void Recordset::findNext(const QString& criterion) { findFrom(m_position + 1, criterion); }

void Recordset::requery()
{
    if (!m_rows)
        raiseError(err::ObjectClosed);
    m_rows->requery();
    // With no rows, 0 equals the row count, so eof() and bof() are both true.
    m_position = 0;
}

void Recordset::setCacheSize(int records)
{
    m_cacheSize = std::max(records, 1);
    if (m_rows)
        m_rows->setCacheSize(m_cacheSize);
}

int Recordset::fieldCount() const
{
    // Called for its check alone: m_names outlives the source, so a closed set would otherwise
    // still give a count.
    rows();
    return int(m_names.size());
}

rt::Variant Recordset::currentValue(int index) const
{
    if (eof() || bof())
        raiseError(err::NoCurrentRecord);
    return rows().value(m_position, index);
}

Field Recordset::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        raiseError(err::ItemNotFound);
    return Field(m_names[index], currentValue(index));
}

Field Recordset::field(const QString& name) const
{
    rows();
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return field(i);
    raiseError(err::ItemNotFound);
}

void Recordset::close() { m_rows.reset(); }

}  // namespace dao
