#pragma once
// The loot of the scene that nobody has opened yet (scene extender "loot_observer"): the
// collect-loot task looks for candidates here, and the console command zqEnumAllLoot prints the
// list, one entity name a line. An entity of class "loot" entering the scene (13023) is listed;
// it leaves the list when it is opened (7000435) or removed (13031). Nothing is saved: a loaded
// scene lists its loot again as the entities enter.
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"
#include "engine/script/Atom.h"

namespace Game {

class LootObserver : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "loot_observer";

    LootObserver() { m_loot.reserve(100); }
    // The current scene's observer, or null.
    static LootObserver* Get();

    // In the order the loot entered; no null entries.
    const Utility::EntitySmartVector& Loot() const { return m_loot; }

    void Init() override;
    void Destroy() override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

private:
    Utility::EntitySmartVector m_loot;
};

// zqEnumAllLoot: the name of every listed loot entity, one per console line.
class eAtom_zqEnumAllLoot : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
void RegisterLootCommand();

}  // namespace Game
