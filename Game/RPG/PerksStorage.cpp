/*
 * Resolves perk names to descriptions through the data base and builds perk instances from them,
 * with one shared dummy description standing in for an unknown name. The scratch instance is built
 * when the scene starts, replaced at each request and dropped when the scene closes or the
 * extender is destroyed, so a pointer to it must not be kept across any of these.
 */
#include "Game/RPG/PerksStorage.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerkInstance.h"
#include "Game/RPG/PerksDB.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

PerksStorage::PerksStorage() = default;
PerksStorage::~PerksStorage() { Release(); }

PerksStorage* PerksStorage::Get() { return Utility::FindSceneExtender<PerksStorage>(); }

const xScene::eExtender::eIR_Info& PerksStorage::E_StaticInfo() const { return Utility::SceneExtenderRecord<PerksStorage>(); }

const PerkDescription& PerksStorage::DummyDescription() {
    static const PerkDescription dummy = [] {
        PerkDescription d;
        d.name = eTag("dummy");
        d.ComputeMask();
        return d;
    }();
    return dummy;
}

const PerkDescription& PerksStorage::DescriptionOf(const eTag& name) {
    const PerksDB* db = PerksDB::Instance();
    // A data base that is not installed counts as one without the perk, so the caller gets a
    // usable reference either way.
    const PerkDescription* found = db ? db->Find(name) : nullptr;
    return found ? *found : DummyDescription();
}

PerkInstance* PerksStorage::CreateInstance(const eTag& name, PerkInstanceCallback* callback) const {
    return new PerkInstance(&DescriptionOf(name), callback);
}

PerkInstance* PerksStorage::GetScratchInstance(const eTag& name) { return Rebuild(DescriptionOf(name)); }

PerkInstance* PerksStorage::Rebuild(const PerkDescription& description) {
    m_scratch.reset();
    m_scratch = std::make_unique<PerkInstance>(&description, &DummyImplementation::Instance());
    // The scratch instance only answers questions and is not listed by a unit, so its life and
    // period must not run.
    m_scratch->StopTimers();
    return m_scratch.get();
}

void PerksStorage::Init() {
    SetHandler(xScene::EV_SCENE_STARTED, true);
    SetHandler(xScene::EV_SCENE_CLOSING, true);
}

void PerksStorage::Destroy() {
    SetHandler(xScene::EV_SCENE_STARTED, false);
    SetHandler(xScene::EV_SCENE_CLOSING, false);
    Release();
}

void PerksStorage::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::EV_SCENE_STARTED) Rebuild(DummyDescription());
    else if (event.Id() == xScene::EV_SCENE_CLOSING) Release();
}

void PerksStorage::Release() { m_scratch.reset(); }

}  // namespace Game
