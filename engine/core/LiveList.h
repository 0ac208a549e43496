#pragma once
// Objects that are listed while they live: a class derives from eLiveList<itself>, and every
// object of it is in All() from its construction to its destruction, in the order made (entity
// painters, the editor's panel records). Main thread only.
#include <algorithm>
#include <vector>

template <typename T>
class eLiveList {
public:
    eLiveList(const eLiveList&) = delete;
    eLiveList& operator=(const eLiveList&) = delete;

    // The objects alive, in the order made.
    static std::vector<T*> All() {
        std::vector<T*> all;
        all.reserve(List().size());
        for (eLiveList* item : List()) all.push_back(static_cast<T*>(item));
        return all;
    }
    static bool Alive(const T* object) {
        const auto& list = List();
        return std::find(list.begin(), list.end(), static_cast<const eLiveList*>(object)) != list.end();
    }

protected:
    // Listed as the base: the object is not a T yet while this runs.
    eLiveList() { List().push_back(this); }
    ~eLiveList() {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }

private:
    static std::vector<eLiveList*>& List() {
        static std::vector<eLiveList*> list;
        return list;
    }
};
