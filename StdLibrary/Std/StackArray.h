#pragma once
// A fixed-capacity array kept inside its owner. The capacity is a limit of the data it holds:
// going past it, or indexing outside it, is a programming error that ends the program.
#include <array>
#include <cstddef>
#include <utility>

#include "StdLibrary/Std/Assert.h"

template <class T, int Capacity>
class StackArray {
    static_assert(Capacity > 0, "StackArray needs room for at least one element");

public:
    int Size() const { return m_count; }
    static constexpr int MaxSize() { return Capacity; }
    bool Empty() const { return m_count == 0; }
    bool Full() const { return m_count == Capacity; }

    T& Add(const T& value) {
        CheckRoom(m_count + 1);
        m_items[static_cast<size_t>(m_count)] = value;
        return m_items[static_cast<size_t>(m_count++)];
    }
    T& Add(T&& value) {
        CheckRoom(m_count + 1);
        m_items[static_cast<size_t>(m_count)] = std::move(value);
        return m_items[static_cast<size_t>(m_count++)];
    }
    // Grows or shrinks to `count` elements; new places hold default values.
    void Resize(int count) {
        CheckRoom(count);
        for (int i = m_count; i < count; ++i) m_items[static_cast<size_t>(i)] = T();
        m_count = count < 0 ? 0 : count;
    }
    void RemoveLast() {
        CheckIndex(m_count - 1);
        --m_count;
    }
    // Removes one element; the later ones move down by one.
    void RemoveAt(int index) {
        CheckIndex(index);
        for (int i = index; i + 1 < m_count; ++i) m_items[static_cast<size_t>(i)] = std::move(m_items[static_cast<size_t>(i + 1)]);
        --m_count;
    }
    void Clear() { m_count = 0; }
    // Sets every slot at and beyond the count to its default value, so that arrays with equal
    // contents are also equal in the slots that carry no meaning.
    void ClearUnused() {
        for (int i = m_count; i < Capacity; ++i) m_items[static_cast<size_t>(i)] = T();
    }

    T& operator[](int index) {
        CheckIndex(index);
        return m_items[static_cast<size_t>(index)];
    }
    const T& operator[](int index) const {
        CheckIndex(index);
        return m_items[static_cast<size_t>(index)];
    }

    T* begin() { return m_items.data(); }
    T* end() { return m_items.data() + m_count; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_count; }

private:
    static void CheckRoom(int count) {
        if (count > Capacity) StdLib::FatalError("StackArray<%d>: overflow %d", Capacity, count);
    }
    void CheckIndex(int index) const {
        if (index < 0 || index >= m_count)
            StdLib::FatalError("StackArray<%d>: index %d out of range", Capacity, index);
    }

    std::array<T, static_cast<size_t>(Capacity)> m_items{};
    int m_count = 0;
};
