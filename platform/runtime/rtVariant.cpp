/*
 * Tells which type a Variant holds and hands its value out. The exact getters read the stored
 * alternative without converting it and raise an error for another type, whereas the conversion
 * methods pass the whole Variant to the functions of rtConvert.h.
 */
#include "rtVariant.h"

#include "rtConvert.h"
#include "rtError.h"

namespace rt {

VarType Variant::type() const
{
    // The order must follow the alternatives of Storage, since index() is the subscript. Boolean
    // stands at place 10 although its code is 11.
    static constexpr VarType tags[] = {VarType::Empty,  VarType::Null,     VarType::Integer, VarType::Long,
                                       VarType::Single, VarType::Double,   VarType::Currency, VarType::Date,
                                       VarType::String, VarType::Object,   VarType::Boolean};
    return tags[m_value.index()];
}

// Looks at the tag alone: the text "12" is not numeric here, and neither is a Date.
bool Variant::isNumeric() const
{
    switch (type()) {
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

template <class T>
const T& Variant::get() const
{
    if (const T* p = std::get_if<T>(&m_value))
        return *p;
    raise(err::TypeMismatch);
}

// The body of get is visible only in this file, while the header's inline getters call it from
// others. A type added to Storage with such a getter needs its line here, or linking fails.
template const std::int16_t& Variant::get<std::int16_t>() const;
template const std::int32_t& Variant::get<std::int32_t>() const;
template const float& Variant::get<float>() const;
template const double& Variant::get<double>() const;
template const Currency& Variant::get<Currency>() const;
template const Date& Variant::get<Date>() const;
template const QString& Variant::get<QString>() const;
template const bool& Variant::get<bool>() const;
template const ObjectPtr& Variant::get<ObjectPtr>() const;

QString Variant::toString() const { return CStr(*this); }
std::int32_t Variant::toLong() const { return CLng(*this); }
double Variant::toDouble() const { return CDbl(*this); }
Currency Variant::toCurrency() const { return CCur(*this); }
bool Variant::toBool() const { return CBool(*this); }
Date Variant::toDate() const { return CDate(*this); }

}  // namespace rt
