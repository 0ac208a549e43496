#pragma once
// A vector kept between calls of a hot path so that its capacity is reused instead of allocated
// again. Take() hands out the kept vector, emptied; Give() keeps it for the next Take(). A nested
// call (the path re-entered while the vector is out) finds nothing kept and gets a fresh vector of
// its own, so no caller ever sees another's contents.
//
//     static eReusedVector<eHit> kept;
//     std::vector<eHit> hits = kept.Take();
//     ... fill and read hits ...
//     kept.Give(std::move(hits));
#include <utility>
#include <vector>

template <class T>
class eReusedVector {
public:
    std::vector<T> Take() {
        std::vector<T> taken = std::move(m_kept);
        m_kept = std::vector<T>();
        taken.clear();
        return taken;
    }
    void Give(std::vector<T>&& used) {
        if (used.capacity() > m_kept.capacity()) m_kept = std::move(used);
    }

private:
    std::vector<T> m_kept;
};
