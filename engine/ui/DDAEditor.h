#pragma once
// The data-definition editor (headless): a tree of a server's page with its settings kept for the
// editors (turn on right, sort mode, folders expanded, mode, height), the object it edits, and the
// selected item as path parts with a flag word (FLAG_FOLDER: a folder of the tree, not an item).
// Setup binds it to a server; Refresh counts the times the page was read again; Clear forgets the
// object and the selection. A user's selection (Choose) tells the parent NOTIFY_SELECT, a value
// the user changed (Changed) NOTIFY_CHANGED.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Dialog.h"

namespace xDda {
class eServer;
}

namespace xUi {

class eDDAEditor : public eDialog {
public:
    static constexpr uint32_t FLAG_FOLDER = 0x1;
    static constexpr int NOTIFY_SELECT = 4358;
    static constexpr int NOTIFY_CHANGED = 4357;

    explicit eDDAEditor(std::string name = {}) : eDialog(std::move(name)) {}

    void Setup(xDda::eServer* server) {
        m_object = server;
        m_selected.clear();
        ++m_refreshes;
    }
    xDda::eServer* Object() const { return m_object; }
    void Refresh() { ++m_refreshes; }
    int Refreshes() const { return m_refreshes; }
    void Clear() {
        m_object = nullptr;
        m_selected.clear();
        m_selectedFlags = 0;
    }

    void TreeTurnOnRight(int on) { m_turnOnRight = on; }
    void TreeSortMode(int mode) { m_sortMode = mode; }
    void TreeExpandFolders(int on) { m_expandFolders = on; }
    int TurnOnRight() const { return m_turnOnRight; }
    int SortMode() const { return m_sortMode; }
    int ExpandFolders() const { return m_expandFolders; }
    void Mode(int mode) { m_mode = mode; }
    int Mode() const { return m_mode; }
    void ListLock(bool on) { m_listLock = on; }
    bool ListLock() const { return m_listLock; }

    // The selected item: its path parts and flag word.
    void Select(std::vector<std::string> path, uint32_t flags = 0) {
        m_selected = std::move(path);
        m_selectedFlags = flags;
    }
    const std::vector<std::string>& Selected() const { return m_selected; }
    uint32_t SelectedFlags() const { return m_selectedFlags; }
    // What a user's click in the tree does: selects and tells the parent.
    void Choose(std::vector<std::string> path, uint32_t flags = 0) {
        Select(std::move(path), flags);
        NotifyParent(NOTIFY_SELECT);
    }
    // A value of the page was changed by the user.
    void Changed() { NotifyParent(NOTIFY_CHANGED); }

private:
    xDda::eServer* m_object = nullptr;
    std::vector<std::string> m_selected;
    uint32_t m_selectedFlags = 0;
    int m_turnOnRight = 0;
    int m_sortMode = 0;
    int m_expandFolders = 1;
    int m_mode = 0;
    bool m_listLock = false;
    int m_refreshes = 0;
};

}  // namespace xUi
