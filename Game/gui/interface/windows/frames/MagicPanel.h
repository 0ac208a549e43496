#pragma once
// The magic panel of the main game window: the spell list and the four artefact buttons. So far
// it keeps the mark that asks the window to refresh it.
#include <string>

namespace Game::Ui {

class BasicWindow;

class MagicPanel {
public:
    static constexpr const char* kSpellList = "LIST_magic";

    explicit MagicPanel(BasicWindow* owner) : m_owner(owner) {}

    // Its spells and the kingdom's gold; the mark is cleared.
    void Refresh() { m_dirty = false; }
    bool IsDirty() const { return m_dirty; }
    void MarkDirty() { m_dirty = true; }
    void SelectSpell(const std::string& /*spell*/) {}
    void DeselectList() {}

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
    bool m_dirty = false;
};

}  // namespace Game::Ui
