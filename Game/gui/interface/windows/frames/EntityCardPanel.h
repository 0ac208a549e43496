#pragma once
// The entity card of the main game window: a hero's, a building's or a tax collector's pages. So
// far it only opens and closes and forgets the entity it shows when that entity goes.
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

class BasicWindow;

class EntityCardPanel {
public:
    explicit EntityCardPanel(BasicWindow* owner) : m_owner(owner) {}

    bool IsOpen() const { return m_open; }
    void Close() {
        m_open = false;
        m_entity.Set(nullptr);
    }
    // Closes when it shows the entity.
    void OnEntityRemoved(const xEntity::eEntity* entity) {
        if (m_open && entity && m_entity.Get() == entity) Close();
    }
    void Refresh() {}
    xEntity::eEntity* ShownEntity() const { return m_entity.Get(); }

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
    bool m_open = false;
    eSoftLink<xEntity::eEntity> m_entity;
};

}  // namespace Game::Ui
