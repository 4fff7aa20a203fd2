/*
 * Holds items in order, each with an optional key that is matched without regard to case. Callers
 * count positions from 1, while indexOf, keyIndex and find give indexes from 0. Up to SoughtInTurn
 * entries, find walks the items; beyond that m_keys maps each key to its index, and every
 * insertion or removal has to renumber the entries behind it. Changes end in changed(), which
 * gives the collection a new revision.
 */
#include "rtCollection.h"

#include "rtConvert.h"
#include "rtError.h"

#include <algorithm>
#include <atomic>

namespace rt {

namespace {

bool isAsciiText(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiFolded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Unicode case folding with the full foldings of the Latin letters that expand
// (sharp s and the ligatures), which simple folding keeps as they are.
QString fullFold(const QString& key)
{
    // "Straße" becomes "strasse" and so equals "STRASSE".
    QString folded = key.toCaseFolded();
    static const std::pair<char16_t, const char16_t*> expansions[] = {
        {u'\u00DF', u"ss"}, {u'\u1E9E', u"ss"}, {u'\uFB00', u"ff"}, {u'\uFB01', u"fi"},
        {u'\uFB02', u"fl"}, {u'\uFB03', u"ffi"}, {u'\uFB04', u"ffl"}, {u'\uFB05', u"st"}, {u'\uFB06', u"st"}};
    for (const auto& [from, to] : expansions)
        if (folded.contains(QChar(from)))
            folded.replace(QChar(from), QString::fromUtf16(to));
    return folded;
}

// FNV-1a over the folded characters. An ASCII key folds character by character, so it
// and any other key with the same folding hash alike.
size_t foldedHash(QStringView text, size_t seed)
{
    size_t hash = seed ^ 14695981039346656037ULL;
    for (const QChar c : text)
        hash = (hash ^ asciiFolded(c.unicode())) * 1099511628211ULL;
    return hash;
}

}  // namespace

// Texts of equal length are settled in one pass while both are ASCII; the first other character
// sends them to fullFold. Different lengths rule out a match only between two ASCII texts, since
// "ß" matches "ss".
bool Collection::Key::equals(const Key& other) const noexcept
{
    if (text.size() == other.text.size()) {
        bool ascii = true;
        for (qsizetype i = 0; ascii && i < text.size(); ++i) {
            const char16_t a = text[i].unicode();
            const char16_t b = other.text[i].unicode();
            if ((a | b) >= 0x80)
                ascii = false;
            else if (asciiFolded(a) != asciiFolded(b))
                return false;
        }
        if (ascii)
            return true;
    } else if (isAsciiText(text) && isAsciiText(other.text)) {
        return false;
    }
    return fullFold(text) == fullFold(other.text);
}

size_t Collection::Key::hash(size_t seed) const noexcept
{
    return isAsciiText(text) ? foldedHash(text, seed) : foldedHash(fullFold(text), seed);
}

void Collection::add(const Variant& item, const QString& key)
{
    insertAt(count(), item, key);
}

void Collection::addBefore(const Variant& item, const QString& key, const Variant& before)
{
    // The place is looked up first, so an unknown `before` raises with the collection untouched.
    insertAt(indexOf(before), item, key);
}

void Collection::addAfter(const Variant& item, const QString& key, const Variant& after)
{
    // With `after` at position 2, indexOf gives 1 and the item goes in at index 2, as the third.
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
    return m_items[static_cast<size_t>(keyIndex(key))].value;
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
    // The key has to leave the map while the entry still holds it; reindexFrom only writes indexes
    // and would leave the old key behind.
    if (m_indexed && !m_items[static_cast<size_t>(index)].key.isNull())
        m_keys.remove(Key{m_items[static_cast<size_t>(index)].key});
    m_items.erase(m_items.begin() + index);
    reindexFrom(index);
    changed();
}

void Collection::remove(const QString& key)
{
    remove(keyIndex(key) + 1);
}

void Collection::clear()
{
    m_items.clear();
    m_keys.clear();
    // Only here does the collection go back to walking its items; removals keep the map even when
    // few remain.
    m_indexed = false;
    changed();
}

void Collection::changed()
{
    // One counter serves all collections, so two of them do not get the same revision from a
    // change.
    static std::atomic<std::uint64_t> last{0};
    m_revision = ++last;
}

bool Collection::contains(const QString& key) const
{
    return find(key) >= 0;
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
    // A string is taken as a key even if it holds digits: "2" looks for the key "2", the number 2
    // for the second item.
    if (index.type() == VarType::String)
        return keyIndex(index.stringValue());
    const int position = CLng(index);
    if (position < 1 || position > count())
        raise(err::SubscriptOutOfRange);
    return position - 1;
}

int Collection::keyIndex(const QString& key) const
{
    const int index = find(key);
    if (index < 0)
        raise(err::InvalidCall);
    return index;
}

int Collection::find(const QString& key) const
{
    if (m_indexed) {
        const auto it = m_keys.constFind(Key{key});
        return it == m_keys.cend() ? -1 : *it;
    }
    // Entries without a key are never found by an empty one.
    if (key.isEmpty())
        return -1;
    const bool ascii = isAsciiText(key);
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Entry& entry = m_items[i];
        if (entry.key.isNull())
            continue;
        // Two ASCII keys are compared directly, length first; any other pair needs the full
        // folding of Key::equals.
        if (ascii && entry.asciiKey) {
            if (entry.key.size() == key.size() &&
                std::equal(key.cbegin(), key.cend(), entry.key.cbegin(), [](QChar a, QChar b) {
                    return asciiFolded(a.unicode()) == asciiFolded(b.unicode());
                }))
                return static_cast<int>(i);
        } else if (Key{entry.key}.equals(Key{key})) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Collection::insertAt(int index, const Variant& item, const QString& key)
{
    // An empty key means "no key", as in the original.
    const bool keyed = !key.isEmpty();
    // Checked before the insertion, so a duplicate leaves everything as it was.
    if (keyed && find(key) >= 0)
        raise(err::DuplicateKey);
    // No key is stored as a null string, which is what the isNull tests elsewhere rely on.
    m_items.insert(m_items.begin() + index, Entry{keyed ? key : QString(), item, isAsciiText(key)});
    if (!m_indexed) {
        if (count() > SoughtInTurn) {
            m_indexed = true;
            // The entry that passes the limit brings all the earlier keys into the map with it.
            reindexFrom(0);
        }
    } else if (index == count() - 1) {
        if (keyed)
            m_keys.insert(Key{key}, index);
    } else {
        // Entries behind the new one have moved up by one, so their stored indexes are written
        // again.
        reindexFrom(index);
    }
    changed();
}

void Collection::reindexFrom(int index)
{
    if (!m_indexed)
        return;
    for (int i = index; i < count(); ++i) {
        const QString& key = m_items[static_cast<size_t>(i)].key;
        if (!key.isNull())
            m_keys.insert(Key{key}, i);
    }
}

}  // namespace rt
