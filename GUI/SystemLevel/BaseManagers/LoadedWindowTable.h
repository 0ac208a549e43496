#pragma once
// The windows the application has loaded from the current skin: each a root component (with its
// tree) and the visual window made over it, under the window's name, found by name without regard
// to letter case. Up to 64; the table owns roots and windows. Emptying it closes every window of
// the window stack first.
#include <string>

#include "StdLibrary/Std/StackArray.h"

namespace GUI {

class BaseComponent;
class StackWindow;
class VisualWindow;

class LoadedWindowTable {
public:
    static constexpr int Capacity = 64;

    // `stack` is the window stack that Clear closes; it outlives the table.
    explicit LoadedWindowTable(StackWindow& stack) : m_stack(stack) {}
    ~LoadedWindowTable();
    LoadedWindowTable(const LoadedWindowTable&) = delete;
    LoadedWindowTable& operator=(const LoadedWindowTable&) = delete;

    // Appends an entry owning the root and a new visual window over it (which the root also
    // carries); its index. A 65th window is the fixed-capacity array's fatal error.
    int Add(const std::string& name, BaseComponent* root);
    // The visual window of the first entry of that name without regard to case; null for an empty
    // name or when there is none.
    VisualWindow* FindWindow(const std::string& name) const;
    // The first entry whose name equals the given one without regard to case; -1 for an empty
    // name or when there is none.
    int IndexOf(const std::string& name) const;
    // The root component of that entry, or null.
    BaseComponent* FindRoot(const std::string& name) const;
    int Count() const { return m_entries.Size(); }
    // Closes every window of the stack, then deletes every root with its tree and every window.
    void Clear();

private:
    struct Entry {
        std::string name;
        VisualWindow* window = nullptr;
        BaseComponent* root = nullptr;
    };
    StackWindow& m_stack;
    StackArray<Entry, Capacity> m_entries;
};

}  // namespace GUI
