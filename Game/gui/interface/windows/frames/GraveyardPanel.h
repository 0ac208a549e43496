#pragma once
// The graveyard panel of the main game window, which lists dead heroes for resurrection. So far
// it is reset, refreshed and closed, and closes when its building goes.
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

class BasicWindow;

class GraveyardPanel {
public:
    explicit GraveyardPanel(BasicWindow* owner) : m_owner(owner) {}

    bool IsOpen() const { return m_open; }
    void Reset() {
        m_open = false;
        m_building.Set(nullptr);
    }
    // The list again; `what` says what changed (2: a unit died for good).
    void Refresh(int /*what*/) {}
    // Closes when the building is its own.
    void OnBuildingRemoved(const xEntity::eEntity* building) {
        if (building && m_building.Get() == building) Reset();
    }

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
    bool m_open = false;
    eSoftLink<xEntity::eEntity> m_building;
};

}  // namespace Game::Ui
