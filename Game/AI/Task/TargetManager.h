#pragma once
// The scorer of a unit's candidates: how much the unit wants to run a task on an entity (its
// allure). Units without one take the first candidate a task can serve. Each kind of unit has its
// own manager (Game/AI/TargetManager/Managers), held by the unit's behaviour, which sets the owner
// when it is attached and hands the manager its block of the definition ("herotargetmanager").
// Nothing of a manager is saved with a game: its factors are definition data.
//
// (What a hero shops with is its purchaser, Game/AI/Purchaser/Purchaser.h.)
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class TargetManager : public Utility::ISDLSerialized {
public:
    TargetManager() = default;
    // A copy takes the factors and relations, not the owner: the copy scores for its own unit.
    TargetManager(const TargetManager&) : Utility::ISDLSerialized() {}
    TargetManager& operator=(const TargetManager&) { return *this; }
    ~TargetManager() override = default;

    // The score of the candidate for the task of that id (Task::GetId, compared by identity).
    virtual float Evaluate(xEntity::eEntity* candidate, const char* taskId) = 0;
    // The manager's factors from its block of the behaviour's definition.
    void Load(xIo::xSdl::eReader&) override {}
    // Factors are definition data: nothing is written.
    void Save(xIo::xSdl::eWriter&) const override {}
    // The manager's page of the data-definition editor.
    virtual void EditPage() {}

    xEntity::eEntity* GetOwner() const { return m_owner; }
    void SetOwner(xEntity::eEntity* owner) { m_owner = owner; }

private:
    xEntity::eEntity* m_owner = nullptr;
};

}  // namespace Game::AI
