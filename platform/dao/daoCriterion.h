#pragma once
#include "rtVariant.h"

#include <QString>
#include <functional>
#include <memory>

namespace dao {

// A find criterion in the engine's own form ("NIF = 'O''BRIEN' and NUM >= 12 or
// FECHA = #26/12/2008#"), parsed and evaluated here against one record's fields, never
// handed to SQL. Literals: quoted texts (a doubled quote stands for one), bare numbers
// with "." as decimal point, dates between "#" in the regional short form; operators =,
// <>, <, >, <=, >=, LIKE (with "*", "?", "#" wild cards), IS [NOT] NULL, NOT, AND, OR and
// parentheses. Texts compare without regard to case or accents; a Null never matches.
// A text that does not parse raises error 3077.
class Criterion {
public:
    using FieldReader = std::function<rt::Variant(const QString& name)>;

    explicit Criterion(const QString& text);
    ~Criterion();
    Criterion(Criterion&&) noexcept;

    bool matches(const FieldReader& field) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
};

}  // namespace dao
