#pragma once
// A control array bound once: the controls `name(0)` .. `name(count - 1)` of one kind, looked up when
// the screen is built, so a wrong name, kind or count fails there and not when a handler first runs.

#include "runtime/check.h"

#include <vector>

namespace rt {

template <class T> class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(std::vector<T*> elements) : m_elements(std::move(elements)) {}

    T& operator[](int index) const
    {
        RT_CHECK(index >= 0 && index < size(), "a control array index is out of range");
        return *m_elements[static_cast<std::size_t>(index)];
    }
    int size() const { return static_cast<int>(m_elements.size()); }
    // Iterates the elements in index order, as references: for (rt::Image& cell : puzmove).
    class Iterator {
    public:
        explicit Iterator(typename std::vector<T*>::const_iterator at) : m_at(at) {}
        T& operator*() const { return **m_at; }
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename std::vector<T*>::const_iterator m_at;
    };
    Iterator begin() const { return Iterator(m_elements.begin()); }
    Iterator end() const { return Iterator(m_elements.end()); }

private:
    std::vector<T*> m_elements;
};

} // namespace rt
