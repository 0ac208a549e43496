#pragma once
// Header-only: the tests that include it link engine_net and engine_entity through their area.
// A test user action on one entity (by its id) with one number, and its issuing, for the two-peer
// lock-step checks:
//
//     class Wander : public TestSupport::EntityAction {
//         string ClassName() const override { return "Wander"; }
//         void Execute() override { if (xEntity::eEntity* e = Target()) ... m_value ... }
//     };
//     TestSupport::Issue<Wander>(2, 5);   // entity 2, value 5, through Game::ApplyUserAction
#include "engine/core/ObjectId.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/UserAction.h"

namespace TestSupport {

// The live entity of that id in the current world, or null.
inline xEntity::eEntity* FindEntity(int id) { return xEntity::Find(eEntityObjectId(static_cast<unsigned short>(id))); }

class EntityAction : public Game::UserAction {
public:
    void Save(xIo::xSdl::eWriter& w) override { w << m_id << m_value; }
    void Load(xIo::xSdl::eReader& r) override { r >> m_id >> m_value; }
    xEntity::eEntity* Target() const { return FindEntity(m_id); }
    int m_id = 0;
    int m_value = 0;
};

template <class T>
void Issue(int id, int value) {
    T action;
    action.m_id = id;
    action.m_value = value;
    Game::ApplyUserAction(action);
}

}  // namespace TestSupport
