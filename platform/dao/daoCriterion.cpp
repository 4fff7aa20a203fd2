/*
 * Turns a find criterion into a tree of nodes once, then tests that tree against as many records
 * as the caller likes. The parser descends by precedence, OR over AND over NOT over a single
 * comparison, and moves one position forward through the text. Any text it cannot use raises the
 * criterion error while the object is being built, so a finished Criterion has a complete tree.
 * Evaluation walks the tree from the root, asks the caller's reader for each field it meets, and
 * chooses between date, number and text comparison from the types of the two values.
 */
#include "daoCriterion.h"

#include "daoConstants.h"
#include "daoErrors.h"
#include "daoSpanishCollation.h"
#include "rtConvert.h"
#include "rtStrings.h"

#include <QDate>
#include <vector>

namespace dao {

namespace {

// Field and Literal occur only as operands; the other kinds are conditions and give true or false.
enum class Kind { Field, Literal, Compare, IsNull, Not, And, Or };

}  // namespace

// One node of the tree, which owns its children. Not and IsNull use only the left child; And, Or
// and Compare need both.
struct Criterion::Node {
    Kind kind;
    QString text;  // field name or operator
    // Set for a Literal only; a Field gets its value from the reader at each evaluation.
    rt::Variant value;
    // Tells IS NOT NULL from IS NULL. A NOT in front of a condition has a node of its own instead.
    bool negated = false;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};

namespace {

using Node = Criterion::Node;
using NodePtr = std::unique_ptr<Node>;

NodePtr makeNode(Kind kind, QString text = {}, rt::Variant value = {})
{
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->text = std::move(text);
    node->value = std::move(value);
    return node;
}

// Never returns, which lets functions with a result end in this call without a return statement.
[[noreturn]] void syntaxError() { raiseError(err::CriterionSyntax); }

// Recursive descent over the criterion text.
class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    NodePtr parse()
    {
        NodePtr node = orExpression();
        skipBlanks();
        // Whatever is left after a whole expression is an error: in "NUM = 1 2" the tree ends
        // after the 1 and the 2 is refused, not ignored.
        if (m_at < m_text.size())
            syntaxError();
        return node;
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    // A keyword as a whole word, without regard to case.
    bool keyword(const char* word)
    {
        skipBlanks();
        const QString w = QString::fromLatin1(word);
        if (m_text.mid(m_at, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        // The character after the word decides: with "ORDEN" the first two letters match OR, but
        // the D that follows makes it part of a longer name. The position moves only on success,
        // so a caller can go on to try something else.
        const int end = m_at + int(w.size());
        if (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'_'))
            return false;
        m_at = end;
        return true;
    }

    bool symbol(const QString& s)
    {
        skipBlanks();
        if (!m_text.mid(m_at).startsWith(s))
            return false;
        m_at += int(s.size());
        return true;
    }

    NodePtr binary(Kind kind, NodePtr left, NodePtr right)
    {
        auto node = makeNode(kind);
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    NodePtr orExpression()
    {
        NodePtr node = andExpression();
        // Each further OR takes the tree so far as its left child, so "a OR b OR c" becomes (a OR
        // b) OR c. As both sides come from andExpression, "a OR b AND c" groups as a OR (b AND c).
        while (keyword("OR"))
            node = binary(Kind::Or, std::move(node), andExpression());
        return node;
    }

    NodePtr andExpression()
    {
        NodePtr node = notExpression();
        while (keyword("AND"))
            node = binary(Kind::And, std::move(node), notExpression());
        return node;
    }

    NodePtr notExpression()
    {
        if (keyword("NOT")) {
            auto node = makeNode(Kind::Not);
            // Calls itself, so NOT may be repeated, and it covers one condition only: "NOT A = 1
            // AND B = 2" is read as (NOT A = 1) AND B = 2.
            node->left = notExpression();
            return node;
        }
        skipBlanks();
        // Parentheses group conditions, not operands: "(NUM) = 1" fails, because a complete
        // condition is expected inside them.
        if (symbol(QStringLiteral("("))) {
            NodePtr node = orExpression();
            if (!symbol(QStringLiteral(")")))
                syntaxError();
            return node;
        }
        return comparison();
    }

    NodePtr comparison()
    {
        NodePtr left = operand();
        if (keyword("IS")) {
            auto node = makeNode(Kind::IsNull);
            node->negated = keyword("NOT");
            if (!keyword("NULL"))
                syntaxError();
            node->left = std::move(left);
            return node;
        }
        // The two-character operators must come first, as the first match wins. With "<" ahead of
        // "<=", the text "NUM <= 5" would leave "= 5" to be read as an operand, which is an error.
        static const QStringList operators = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
        QString op;
        for (const QString& candidate : operators)
            if (symbol(candidate)) {
                op = candidate;
                break;
            }
        if (op.isEmpty() && keyword("LIKE"))
            op = QStringLiteral("LIKE");
        if (op.isEmpty())
            syntaxError();
        auto node = binary(Kind::Compare, std::move(left), operand());
        node->text = op;
        return node;
    }

    // The first character decides the kind of operand. A field name that begins with a digit
    // therefore needs brackets, since a bare one would be read as a number.
    NodePtr operand()
    {
        skipBlanks();
        if (m_at >= m_text.size())
            syntaxError();
        const QChar c = m_text[m_at];
        if (c == u'\'' || c == u'"')
            return makeNode(Kind::Literal, {}, quoted(c));
        if (c == u'#')
            return makeNode(Kind::Literal, {}, date());
        if (c.isDigit() || c == u'-' || c == u'.')
            return makeNode(Kind::Literal, {}, number());
        return makeNode(Kind::Field, fieldName());
    }

    QString quoted(QChar quote)
    {
        QString value;
        for (++m_at; m_at < m_text.size(); ++m_at) {
            if (m_text[m_at] == quote) {
                // Two quotes together add one to the value and skip the second, so 'O''BRIEN'
                // gives O'BRIEN. The other kind of quote is an ordinary character here. Reaching
                // the end of the text without a closing quote is an error.
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == quote) {
                    value += quote;
                    ++m_at;
                    continue;
                }
                ++m_at;
                return value;
            }
            value += m_text[m_at];
        }
        syntaxError();
    }

    rt::Variant date()
    {
        const int end = m_text.indexOf(u'#', m_at + 1);
        if (end < 0)
            syntaxError();
        const auto value = rt::parseRegionalDate(m_text.mid(m_at + 1, end - m_at - 1).trimmed());
        if (!value)
            syntaxError();
        m_at = end + 1;
        return *value;
    }

    rt::Variant number()
    {
        const int start = m_at;
        if (m_text[m_at] == u'-')
            ++m_at;
        while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
            ++m_at;
        bool ok = false;
        const double value = m_text.mid(start, m_at - start).toDouble(&ok);
        if (!ok)
            syntaxError();
        return value;
    }

    // A bare or bracketed name; a table prefix ("T.NIF", "[T].[NIF]") is dropped.
    QString fieldName()
    {
        QString name;
        for (;;) {
            if (m_at < m_text.size() && m_text[m_at] == u'[') {
                const int end = m_text.indexOf(u']', m_at);
                if (end < 0)
                    syntaxError();
                // Everything up to the closing bracket belongs to the name, so blanks and signs
                // that a bare name cannot hold are allowed.
                name = m_text.mid(m_at + 1, end - m_at - 1);
                m_at = end + 1;
            } else {
                const int start = m_at;
                while (m_at < m_text.size() && (m_text[m_at].isLetterOrNumber() || m_text[m_at] == u'_'))
                    ++m_at;
                name = m_text.mid(start, m_at - start);
            }
            // Also catches a stray sign where an operand should be, and a prefix with nothing
            // after its point, such as "T.".
            if (name.isEmpty())
                syntaxError();
            // A point means that the name just read was a prefix, and the next round overwrites
            // it: "[T].[NIF]" reads T, then NIF, and returns NIF.
            if (m_at < m_text.size() && m_text[m_at] == u'.')
                ++m_at;
            else
                return name;
        }
    }

    // A reference, not a copy: the text must outlive the parser, which here lives only during the
    // Criterion constructor.
    const QString& m_text;
    int m_at = 0;
};

bool isNumber(const rt::Variant& v)
{
    switch (v.type()) {
    case rt::VarType::Integer:
    case rt::VarType::Long:
    case rt::VarType::Single:
    case rt::VarType::Double:
    case rt::VarType::Currency:
    case rt::VarType::Boolean:
        return true;
    default:
        return false;
    }
}

// A stored value read as a date: the engine keeps dates as "yyyy-mm-dd[ hh:mm:ss]" text.
std::optional<rt::Date> asDate(const rt::Variant& v)
{
    if (v.type() == rt::VarType::Date)
        return v.dateValue();
    if (v.type() != rt::VarType::String)
        return std::nullopt;
    return rt::parseRegionalDate(v.stringValue().trimmed());
}

std::optional<double> asNumber(const rt::Variant& v)
{
    if (isNumber(v))
        return v.toDouble();
    if (v.type() != rt::VarType::String)
        return std::nullopt;
    bool ok = false;
    const double d = v.stringValue().trimmed().toDouble(&ok);
    // The form with a decimal point is tried first, so "1.5" is one and a half whatever the
    // region; the regional form is only tried for texts that this refuses.
    if (ok)
        return d;
    return rt::parseRegionalNumber(v.stringValue().trimmed());
}

// <0, 0, >0; nullopt when the two cannot be compared.
std::optional<int> compareValues(const rt::Variant& a, const rt::Variant& b)
{
    // One date is enough to make this a date comparison. If the other side cannot be read as a
    // date there is no order at all, and then no operator matches, not even <>.
    if (a.type() == rt::VarType::Date || b.type() == rt::VarType::Date) {
        const auto x = asDate(a), y = asDate(b);
        if (!x || !y)
            return std::nullopt;
        return x->serial() < y->serial() ? -1 : (x->serial() > y->serial() ? 1 : 0);
    }
    // Likewise one number makes the comparison numeric: the text "10" against the number 9 gives
    // 1, as 10 > 9. Two texts are compared as texts even when both hold digits.
    if (isNumber(a) || isNumber(b)) {
        const auto x = asNumber(a), y = asNumber(b);
        if (!x || !y)
            return std::nullopt;
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    return spanishCompare(a.toString(), b.toString());
}

rt::Variant evaluateOperand(const Node& node, const Criterion::FieldReader& field)
{
    return node.kind == Kind::Field ? field(node.text) : node.value;
}

bool evaluate(const Node& node, const Criterion::FieldReader& field)
{
    switch (node.kind) {
    case Kind::Or:
        // The right side is not evaluated when the left one settles the result, so the reader may
        // not be asked for every field.
        return evaluate(*node.left, field) || evaluate(*node.right, field);
    case Kind::And:
        return evaluate(*node.left, field) && evaluate(*node.right, field);
    case Kind::Not:
        return !evaluate(*node.left, field);
    case Kind::IsNull:
        // With a Null field, IS NULL gives true != false, which is true, and IS NOT NULL gives
        // true != true, which is false.
        return evaluateOperand(*node.left, field).isNull() != node.negated;
    case Kind::Compare: {
        const rt::Variant a = evaluateOperand(*node.left, field);
        const rt::Variant b = evaluateOperand(*node.right, field);
        // Comes before any operator is looked at, so "NUM <> 5" leaves out records whose NUM is
        // Null.
        if (a.isNull() || b.isNull())
            return false;
        // Handled before compareValues because a pattern has no order; numbers and dates are
        // matched by their text.
        if (node.text == QLatin1String("LIKE"))
            return rt::Like(a.toString(), b.toString(), rt::Compare::Text);
        const auto order = compareValues(a, b);
        if (!order)
            return false;
        if (node.text == QLatin1String("="))
            return *order == 0;
        if (node.text == QLatin1String("<>"))
            return *order != 0;
        if (node.text == QLatin1String("<"))
            return *order < 0;
        if (node.text == QLatin1String(">"))
            return *order > 0;
        if (node.text == QLatin1String("<="))
            return *order <= 0;
        // Only ">=" is left here, as the parser stores no other operator.
        return *order >= 0;
    }
    case Kind::Field:
    case Kind::Literal:
        break;
    }
    syntaxError();
}

}  // namespace

Criterion::Criterion(const QString& text) : m_root(Parser(text).parse()) {}

// Defined here, where Node is complete, because the unique_ptr must be able to delete it; the
// header only declares the type.
Criterion::~Criterion() = default;

Criterion::Criterion(Criterion&&) noexcept = default;

// Needs the tree, so a criterion that has been moved from must not be asked.
bool Criterion::matches(const FieldReader& field) const { return evaluate(*m_root, field); }

}  // namespace dao
