/*
 * Converts a field's value to text, testing for Null before rt::CStr is reached.
 */
#include "daoField.h"

#include "rtConvert.h"

namespace dao {

QString Field::text() const { return m_value.isNull() ? QString() : rt::CStr(m_value); }

}  // namespace dao
