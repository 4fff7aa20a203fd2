#pragma once
#include "rtObject.h"
#include "rtVariant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class Collection;
using CollectionPtr = std::shared_ptr<Collection>;

// The original's keyed collection: items in insertion order, reached by 1-based
// position or by a text key. Keys compare without regard to case (full Unicode
// case folding); blanks count. A present key added again is error 457, an absent
// key read or removed error 5, a position outside 1..count error 9.
class Collection : public Object {
public:
    static CollectionPtr create() { return std::make_shared<Collection>(); }

    int count() const { return static_cast<int>(m_items.size()); }

    // Adds at the end, or before / after the item named by position or key.
    void add(const Variant& item, const QString& key = {});
    void addBefore(const Variant& item, const QString& key, const Variant& before);
    void addAfter(const Variant& item, const QString& key, const Variant& after);

    const Variant& item(int position) const;
    const Variant& item(const QString& key) const;
    const Variant& item(const char* key) const { return item(QString::fromUtf8(key)); }
    // Position (number) or key (text), as the original's Item(index) takes either.
    const Variant& item(const Variant& index) const;

    void remove(int position);
    void remove(const QString& key);
    void clear();

    bool contains(const QString& key) const;
    // A number that changes with every change of the items or keys, and that no other
    // state of any collection has had (a copy takes its source's): a reader that derived
    // something from the items knows them unchanged while it stays the same.
    std::uint64_t revision() const { return m_revision; }
    // Key of the item at a position; "" for an item added without a key.
    QString keyAt(int position) const;

    // Item of the given object class, or nullptr when absent or of another class.
    template <class T>
    std::shared_ptr<T> object(const QString& key) const
    {
        return contains(key) ? item(key).as<T>() : nullptr;
    }

    class const_iterator;
    const_iterator begin() const;
    const_iterator end() const;

private:
    struct Entry {
        QString key;
        Variant value;
        bool asciiKey = true;  // the key has only ASCII characters
    };
    // A key as the index holds it: hashed and compared case-folded, without building the
    // folded text for the ASCII keys nearly every caller uses.
    struct Key {
        QString text;
        bool equals(const Key& other) const noexcept;
        size_t hash(size_t seed) const noexcept;
        friend bool operator==(const Key& a, const Key& b) noexcept { return a.equals(b); }
        friend size_t qHash(const Key& key, size_t seed) noexcept { return key.hash(seed); }
    };
    int indexOf(const Variant& index) const;  // 0-based; raises 5 or 9
    int keyIndex(const QString& key) const;   // 0-based; raises 5
    int find(const QString& key) const;       // 0-based; -1 when absent
    void insertAt(int index, const Variant& item, const QString& key);

    // A few entries are sought one by one: most collections hold a handful, and a hash
    // table would cost them more to build and free than it saves. Beyond that number the
    // keys are indexed.
    static constexpr int SoughtInTurn = 8;

    std::vector<Entry> m_items;
    QHash<Key, int> m_keys;  // key -> 0-based index (rebuilt when positions shift), once indexed
    bool m_indexed = false;
    std::uint64_t m_revision = 0;
    void reindexFrom(int index);
    void changed();

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Variant;
        using difference_type = std::ptrdiff_t;
        using pointer = const Variant*;
        using reference = const Variant&;
        explicit const_iterator(std::vector<Entry>::const_iterator it) : m_it(it) {}
        const Variant& operator*() const { return m_it->value; }
        const Variant* operator->() const { return &m_it->value; }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        std::vector<Entry>::const_iterator m_it;
    };
};

inline Collection::const_iterator Collection::begin() const { return const_iterator(m_items.cbegin()); }
inline Collection::const_iterator Collection::end() const { return const_iterator(m_items.cend()); }

}  // namespace rt
