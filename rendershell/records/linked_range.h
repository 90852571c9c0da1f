// Lets range-for and the range algorithms walk the records' lists: `for (auto& key : Linked(effect.keyframes))`.
#pragma once

#include <cstddef>
#include <iterator>

namespace lumox {

// The records from `first` on, along their `next` fields. The current record must not be freed inside the loop.
template <class Record>
class Linked {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Record>;
        using difference_type = std::ptrdiff_t;
        using pointer = Record*;
        using reference = Record&;

        Iterator() = default;
        explicit Iterator(Record* record) : m_record(record) {}

        Record& operator*() const { return *m_record; }
        Record* operator->() const { return m_record; }
        Iterator& operator++() {
            m_record = m_record->next;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(Iterator, Iterator) = default;

    private:
        Record* m_record = nullptr;
    };

    explicit Linked(Record* first) : m_first(first) {}

    Iterator begin() const { return Iterator(m_first); }
    Iterator end() const { return {}; }

private:
    Record* m_first;
};

}  // namespace lumox
