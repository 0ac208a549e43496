#pragma once
// The selection panel of the main game window, which slides in for the selected unit, building,
// flag or chest. So far it takes the window's calls and shows nothing.
namespace Game::Ui {

class BasicWindow;
class SelectedEntityInfo;

class EntityInfoPanel {
public:
    explicit EntityInfoPanel(BasicWindow* owner) : m_owner(owner) {}

    // Out of view at once.
    void HideNow() {}
    void Clear() {}
    // The window's selection, the kind selected before it and whether it changed.
    void ShowSelection(const SelectedEntityInfo& /*selection*/, int /*lastKind*/, bool /*changed*/) {}

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
};

}  // namespace Game::Ui
