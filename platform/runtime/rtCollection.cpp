#include "rtCollection.h"

#include "rtConvert.h"
#include "rtError.h"

namespace rt {

// Unicode case folding with the full foldings of the Latin letters that expand
// (sharp s and the ligatures), which simple folding keeps as they are.
QString Collection::fold(const QString& key)
{
    QString folded = key.toCaseFolded();
    static const std::pair<char16_t, const char16_t*> expansions[] = {
        {u'\u00DF', u"ss"}, {u'\u1E9E', u"ss"}, {u'\uFB00', u"ff"}, {u'\uFB01', u"fi"},
        {u'\uFB02', u"fl"}, {u'\uFB03', u"ffi"}, {u'\uFB04', u"ffl"}, {u'\uFB05', u"st"}, {u'\uFB06', u"st"}};
    for (const auto& [from, to] : expansions)
        if (folded.contains(QChar(from)))
            folded.replace(QChar(from), QString::fromUtf16(to));
    return folded;
}

void Collection::add(const Variant& item, const QString& key)
{
    insertAt(count(), item, key);
}

void Collection::addBefore(const Variant& item, const QString& key, const Variant& before)
{
    insertAt(indexOf(before), item, key);
}

void Collection::addAfter(const Variant& item, const QString& key, const Variant& after)
{
    insertAt(indexOf(after) + 1, item, key);
}

const Variant& Collection::item(int position) const
{
    if (position < 1 || position > count())
        raise(err::SubscriptOutOfRange);
    return m_items[static_cast<size_t>(position - 1)].value;
}

const Variant& Collection::item(const QString& key) const
{
    const auto it = m_keys.constFind(fold(key));
    if (it == m_keys.cend())
        raise(err::InvalidCall);
    return m_items[static_cast<size_t>(*it)].value;
}

const Variant& Collection::item(const Variant& index) const
{
    return m_items[static_cast<size_t>(indexOf(index))].value;
}

void Collection::remove(int position)
{
    if (position < 1 || position > count())
        raise(err::SubscriptOutOfRange);
    const int index = position - 1;
    if (!m_items[static_cast<size_t>(index)].key.isNull())
        m_keys.remove(fold(m_items[static_cast<size_t>(index)].key));
    m_items.erase(m_items.begin() + index);
    reindexFrom(index);
}

void Collection::remove(const QString& key)
{
    const auto it = m_keys.constFind(fold(key));
    if (it == m_keys.cend())
        raise(err::InvalidCall);
    remove(*it + 1);
}

void Collection::clear()
{
    m_items.clear();
    m_keys.clear();
}

bool Collection::contains(const QString& key) const
{
    return m_keys.contains(fold(key));
}

QString Collection::keyAt(int position) const
{
    if (position < 1 || position > count())
        raise(err::SubscriptOutOfRange);
    const QString& key = m_items[static_cast<size_t>(position - 1)].key;
    return key.isNull() ? QString() : key;
}

int Collection::indexOf(const Variant& index) const
{
    if (index.type() == VarType::String) {
        const auto it = m_keys.constFind(fold(index.stringValue()));
        if (it == m_keys.cend())
            raise(err::InvalidCall);
        return *it;
    }
    const int position = CLng(index);
    if (position < 1 || position > count())
        raise(err::SubscriptOutOfRange);
    return position - 1;
}

void Collection::insertAt(int index, const Variant& item, const QString& key)
{
    // An empty key means "no key", as in the original.
    const bool keyed = !key.isEmpty();
    if (keyed && m_keys.contains(fold(key)))
        raise(err::DuplicateKey);
    m_items.insert(m_items.begin() + index, Entry{keyed ? key : QString(), item});
    if (index == count() - 1) {
        if (keyed)
            m_keys.insert(fold(key), index);
    } else {
        reindexFrom(index);
    }
}

void Collection::reindexFrom(int index)
{
    for (int i = index; i < count(); ++i) {
        const QString& key = m_items[static_cast<size_t>(i)].key;
        if (!key.isNull())
            m_keys.insert(fold(key), i);
    }
}

}  // namespace rt
