#pragma once
#include "rtCurrency.h"
#include "rtDate.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

namespace rt {

// Type tags with the original's VarType codes.
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
};

struct NullValue {
    bool operator==(const NullValue&) const = default;
};
inline constexpr NullValue Null{};

// A value that carries its own type tag. Objects are held by reference.
class Variant {
public:
    Variant() = default;
    Variant(NullValue) : m_value(NullValue{}) {}
    Variant(std::int16_t v) : m_value(v) {}
    Variant(std::int32_t v) : m_value(v) {}
    Variant(float v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(Currency v) : m_value(v) {}
    Variant(Date v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(QString&& v) : m_value(std::move(v)) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    Variant(bool v) : m_value(v) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> v) : m_value(ObjectPtr(std::move(v)))
    {
    }

    VarType type() const;
    int varType() const { return static_cast<int>(type()); }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isObject() const { return type() == VarType::Object; }
    bool isNumeric() const;  // a number, currency, Boolean or Empty held as such

    // The held value of exactly that type; error 13 for another type.
    std::int16_t integerValue() const { return get<std::int16_t>(); }
    std::int32_t longValue() const { return get<std::int32_t>(); }
    float singleValue() const { return get<float>(); }
    double doubleValue() const { return get<double>(); }
    Currency currencyValue() const { return get<Currency>(); }
    Date dateValue() const { return get<Date>(); }
    const QString& stringValue() const { return get<QString>(); }
    bool booleanValue() const { return get<bool>(); }
    const ObjectPtr& objectValue() const { return get<ObjectPtr>(); }

    // The held object as T, or nullptr when it is no object or another class.
    template <class T>
    std::shared_ptr<T> as() const
    {
        if (const auto* p = std::get_if<ObjectPtr>(&m_value))
            return std::dynamic_pointer_cast<T>(*p);
        return nullptr;
    }

    // Conversions with the original's rules (see rtConvert.h).
    QString toString() const;
    std::int32_t toLong() const;
    double toDouble() const;
    Currency toCurrency() const;
    bool toBool() const;
    Date toDate() const;

    // Same tag and same value (objects: the same instance).
    bool operator==(const Variant& other) const { return m_value == other.m_value; }

private:
    template <class T>
    const T& get() const;

    using Storage = std::variant<std::monostate, NullValue, std::int16_t, std::int32_t, float, double, Currency,
                                 Date, QString, ObjectPtr, bool>;
    Storage m_value;
};

}  // namespace rt
