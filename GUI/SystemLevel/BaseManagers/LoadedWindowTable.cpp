/*
 * Owns the loaded windows, each a name with its component root and the visual window made for it.
 * Add and Clear both rebind the logic windows after changing the table, so that they follow its
 * current content.
 */
#include "GUI/SystemLevel/BaseManagers/LoadedWindowTable.h"

#include <strings.h>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

namespace GUI {

LoadedWindowTable::~LoadedWindowTable() { Clear(); }

// Takes over the root, which Clear deletes. The index returned is the last position; a null root
// is accepted.
int LoadedWindowTable::Add(const std::string& name, BaseComponent* root) {
    // The capacity is checked before anything is made.
    Entry& entry = m_entries.Add(Entry{name, nullptr, root});
    entry.window = new VisualWindow(root);
    if (root) root->SetWindow(entry.window);
    LogicWindow::RebindVisualWindows(*this);
    return m_entries.Size() - 1;
}

// Ignores case and gives the first match, so "Main" finds "main"; an empty name is never found.
int LoadedWindowTable::IndexOf(const std::string& name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < m_entries.Size(); ++i)
        if (strcasecmp(m_entries[i].name.c_str(), name.c_str()) == 0) return i;
    return -1;
}

BaseComponent* LoadedWindowTable::FindRoot(const std::string& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : m_entries[index].root;
}

VisualWindow* LoadedWindowTable::FindWindow(const std::string& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : m_entries[index].window;
}

void LoadedWindowTable::Clear() {
    // Open windows are closed while their roots and visual windows still exist.
    m_stack.CloseAll();
    // Taken out first: a root's destructor may ask the application about loaded windows.
    StackArray<Entry, Capacity> entries;
    for (Entry& entry : m_entries) entries.Add(std::move(entry));
    m_entries.Clear();
    LogicWindow::RebindVisualWindows(*this);
    for (Entry& entry : entries) {
        // The root is detached from its window before either is deleted, so its destructor does
        // not see the window through that link.
        if (entry.root) entry.root->SetWindow(nullptr);
        delete entry.root;
        delete entry.window;
    }
}

}  // namespace GUI
