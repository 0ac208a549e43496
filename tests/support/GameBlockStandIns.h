#pragma once
// The sample data is the game's: its definitions and its mission carry blocks of the game's
// extenders, which the tests and benchmarks of other areas do not link. These stand-ins take the
// game's names and pass their blocks over, so the engine loads the sample as it would with the
// game; they store nothing of what they read (an entity block is not written at all, a mission
// block is written empty).
//
//     xScene::RegisterScene();
//     TestSupport::RegisterGameBlockStandIns();
#include <iterator>
#include <new>
#include <utility>

#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Property.h"
#include "engine/scene/Extender.h"

namespace TestSupport {

// The entity extenders the sample's definitions name, each in a slot of its own.
inline constexpr const char* GAME_ENTITY_BLOCKS[] = {
    "entitynationality", "health", "mana",       "level",           "entityprimecost", "entityclasses",
    "guard_point",       "unit",   "lootpickup", "fsm.animationsfsm", "itemsattachment", "fxattachment",
    "ideath.unitdeath",  "building", "rpgmodule", "zqinventory", "entity_seller", "treasuresgenerator",
    "buildingpiece",     "sewers",
    "motivator",         "motivationmodifier", "zqsensor", "safety_emitter", "mover.footmover",
    "upgrades",          "sound", "snd_props", "home", "visialstatemanager", "tree_extender", "smart_spawn", "name",
    "parts_builder",
    "actionmanager",     "attacker", "behaviour.herobehaviour", "behaviour.heromonsterbehaviour", "ideath.buildingdeath",
    "spawner_extender",  "fogvisor"};

template <int N>
class eGameEntityBlock : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return GAME_ENTITY_BLOCKS[N]; }
    unsigned Options() const override { return OPTION_NO_STORE; }
    eResource* NewObject(unsigned long) const override { return new eGameEntityBlock; }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry(GAME_ENTITY_BLOCKS[N], []() -> xEntity::eExtender* { return new (std::nothrow) eGameEntityBlock; });
        return entry;
    }
};

// The entity properties the sample's definitions name.
inline constexpr const char* GAME_PROPERTIES[] = {"splash_hit", "emotiocons", "speed_property", "black_out", "sleep_in_guild"};

template <int N>
class eGameProperty : public xEntity::eProperty {
public:
    static eIR_Info& Info() {
        static eIR_Info info;
        return info;
    }
    const eIR_Info& IR_Info() const override { return Info(); }
    eResource* NewObject(unsigned long) const override { return new eGameProperty; }
    static void Register() {
        xEntity::eProperty::RegisterStaticInfo(Info(), {-1, GAME_PROPERTIES[N], []() -> xEntity::eProperty* { return new (std::nothrow) eGameProperty; }, nullptr});
    }
};

// The scene extenders the sample's mission holds, stored with the mission.
inline constexpr const char* GAME_SCENE_BLOCKS[] = {"player_manager", "kingdoms", "diplomacy", "grave_manager", "upgrades_limitations"};

template <int N>
class eGameSceneBlock : public xScene::eExtender {
public:
    static eIR_Info& Info() {
        static eIR_Info info;
        return info;
    }
    const eIR_Info& E_StaticInfo() const override { return Info(); }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    static void Register() {
        xScene::eExtender::RegisterStaticInfo(
            Info(), {-1, GAME_SCENE_BLOCKS[N], []() -> xScene::eExtender* { return new (std::nothrow) eGameSceneBlock; }, nullptr, 1});
    }
};

// After the engine's registrations; again changes nothing. The entity side alone serves tests
// that load definitions without a scene.
template <std::size_t... N>
void RegisterGameEntityBlockStandIns(std::index_sequence<N...>) {
    (xEntity::RegisterExtender(eGameEntityBlock<static_cast<int>(N)>::Entry()), ...);
}
template <std::size_t... N>
void RegisterGamePropertyStandIns(std::index_sequence<N...>) {
    (eGameProperty<static_cast<int>(N)>::Register(), ...);
}
inline void RegisterGameEntityBlockStandIns() {
    RegisterGameEntityBlockStandIns(std::make_index_sequence<std::size(GAME_ENTITY_BLOCKS)>());
    // Every name of the list, so that a property added to it is registered too.
    RegisterGamePropertyStandIns(std::make_index_sequence<std::size(GAME_PROPERTIES)>());
}
inline void RegisterGameBlockStandIns() {
    RegisterGameEntityBlockStandIns();
    eGameSceneBlock<0>::Register();
    eGameSceneBlock<1>::Register();
    eGameSceneBlock<2>::Register();
    eGameSceneBlock<3>::Register();
}

}  // namespace TestSupport
