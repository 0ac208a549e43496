#pragma once
// The sliding list of the main game window: heroes, residents, invented goods and parties. So far
// it keeps only its mode and whether it is shown.
namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class BasicWindow;

class EntityListPanel {
public:
    explicit EntityListPanel(BasicWindow* owner) : m_owner(owner) {}

    void ShowMode(int mode) {
        m_mode = mode;
        m_shown = true;
    }
    // Slides out; `now` ends the slide at once.
    void Hide(bool /*now*/) { m_shown = false; }
    bool IsShown() const { return m_shown; }
    int Mode() const { return m_mode; }

    BasicWindow* Owner() const { return m_owner; }
    // The selected entity whose list it shows (null for none); kept only so far.
    void SetEntity(xEntity::eEntity* entity) { m_entity = entity; }
    xEntity::eEntity* GetEntity() const { return m_entity; }

private:
    BasicWindow* m_owner;
    int m_mode = 0;
    bool m_shown = false;
    xEntity::eEntity* m_entity = nullptr;
};

}  // namespace Game::Ui
