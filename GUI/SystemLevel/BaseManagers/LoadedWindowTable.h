#pragma once
// The windows the application has loaded from the current skin: each a root component (with its
// tree) under the window's name, found by name without regard to letter case. Up to 64.
//
// This part holds what messages need (the roots by name); the visual window made over each root
// and the closing of the window stack before the table empties join it with the windows.
#include <string>

#include "StdLibrary/Std/StackArray.h"

namespace GUI {

class BaseComponent;

class LoadedWindowTable {
public:
    static constexpr int Capacity = 64;

    LoadedWindowTable() = default;
    ~LoadedWindowTable();
    LoadedWindowTable(const LoadedWindowTable&) = delete;
    LoadedWindowTable& operator=(const LoadedWindowTable&) = delete;

    // Appends an entry owning the root; its index. A 65th window is the fixed-capacity array's
    // fatal error.
    int Add(const std::string& name, BaseComponent* root);
    // The first entry whose name equals the given one without regard to case; -1 for an empty
    // name or when there is none.
    int IndexOf(const std::string& name) const;
    // The root component of that entry, or null.
    BaseComponent* FindRoot(const std::string& name) const;
    int Count() const { return m_entries.Size(); }
    // Deletes every root with its tree.
    void Clear();

private:
    struct Entry {
        std::string name;
        BaseComponent* root = nullptr;
    };
    StackArray<Entry, Capacity> m_entries;
};

}  // namespace GUI
