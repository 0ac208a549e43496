#pragma once
// The production panel of the main game window: the queue of recruitments, research and
// temporary actions of the selected building. So far it takes the window's calls and shows
// nothing.
namespace Game::Ui {

class BasicWindow;

class ProductionPanel {
public:
    explicit ProductionPanel(BasicWindow* owner) : m_owner(owner) {}

    // Lets go of the building it shows.
    void ReleaseBuilding() {}
    // The progress bar of the request under way.
    void UpdateProgress() {}

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
};

}  // namespace Game::Ui
