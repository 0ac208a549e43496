// The effect requests of a unit action: entries in entry order, the Weapon entry's "root" on
// "p_weapon", the Arrow entry per missile, null targets adding nothing, the list emptied first.
#include "Game/Units/Actions/ActionVisualEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Units/Actions/ActionsFixture.h"

namespace {

using Game::UnitActions::ActionEffectTrigger;
using Game::UnitActions::ActionStaticData;
using Game::UnitActions::EffectSpawnList;

// Each test fills a local ActionStaticData through Entry, has CollectActionEffects write into a
// list and compares Describe's strings, so order, bone and receiving entity are checked in one go.
class ActionVisualEffectsTest : public ActionsTest::ActionsFixture {
protected:
    // Replaces the whole entry, event included; the index must be one of the ActionEffectTrigger
    // entry constants, since it addresses triggers directly.
    static void Entry(ActionStaticData& data, int entry, int event, const char* effect, const char* bone) {
        data.triggers[static_cast<std::size_t>(entry)] = {event, eTag(effect), eTag(bone)};
    }
    // "effect@bone on <entity>" for each request.
    std::vector<std::string> Describe(const EffectSpawnList& list) {
        std::vector<std::string> out;
        for (const auto& request : list)
            out.push_back(request.effect + "@" + request.bone + " on " + Name(request.target.Get()));
        return out;
    }
    // Identity is by pointer, and missiles keep their slot number. A null entity would match the
    // empty slot of arrows and read "arrow1", which no expectation contains, so a request for it
    // shows as a mismatch.
    std::string Name(const xEntity::eEntity* e) const {
        if (e == actor) return "actor";
        if (e == target) return "target";
        for (std::size_t i = 0; i < arrows.size(); ++i)
            if (e == arrows[i]) return "arrow" + std::to_string(i);
        return "?";
    }
    void SetUp() override {
        ActionsFixture::SetUp();
        actor = Soldier("trooper", "red");
        target = Soldier("villager", "blue");
        // The empty slot lies between two soldiers, so a loop that stopped at null instead of
        // skipping it would lose arrow2.
        arrows = {Soldier("villager", "blue"), nullptr, Soldier("villager", "blue")};
    }

    xEntity::eEntity* actor = nullptr;
    xEntity::eEntity* target = nullptr;
    std::vector<xEntity::eEntity*> arrows;
};

TEST_F(ActionVisualEffectsTest, RequestsFollowTheEntriesOfTheEvent) {
    ActionStaticData data;
    Entry(data, ActionEffectTrigger::SELF, ActionEffectTrigger::ON_APPLY, "glow", "chest_fx_point");
    Entry(data, ActionEffectTrigger::WEAPON, ActionEffectTrigger::ON_APPLY, "spark", "root");
    Entry(data, ActionEffectTrigger::TARGET, ActionEffectTrigger::ON_START, "mark", "");
    Entry(data, ActionEffectTrigger::ARROW, ActionEffectTrigger::ON_APPLY, "trail", "");
    EffectSpawnList out;
    // This leftover and the results of earlier cases stay in out: after the first case's four
    // requests, the second must give exactly two.
    out.push_back({"stale", {}, ""});

    struct Case {
        int event;
        xEntity::eEntity* target;
        std::vector<xEntity::eEntity*> entities;
        std::vector<std::string> expected;
    };
    // The first two cases differ only in the missiles: without them both trail requests vanish. No
    // entry waits for ON_SPAWN_MISSILE, so the last case expects nothing although target and
    // arrows are given.
    const std::vector<Case> cases = {
        {ActionEffectTrigger::ON_APPLY, target, arrows,
         {"glow@chest_fx_point on actor", "spark@p_weapon on actor", "trail@ on arrow0", "trail@ on arrow2"}},
        {ActionEffectTrigger::ON_APPLY, target, {}, {"glow@chest_fx_point on actor", "spark@p_weapon on actor"}},
        {ActionEffectTrigger::ON_START, target, arrows, {"mark@ on target"}},
        {ActionEffectTrigger::ON_START, nullptr, arrows, {}},
        {ActionEffectTrigger::ON_SPAWN_MISSILE, target, arrows, {}},
    };
    for (const Case& c : cases) {
        Game::UnitActions::CollectActionEffects(c.event, actor, c.target, data, c.entities, out);
        EXPECT_EQ(Describe(out), c.expected) << "event " << c.event;
    }

    // Only "root" becomes the weapon's bone; an empty bone stays empty.
    Entry(data, ActionEffectTrigger::WEAPON, ActionEffectTrigger::ON_START, "spark", "");
    // The WEAPON entry has moved from ON_APPLY to ON_START, so two entries now answer this event,
    // the weapon's before the target's.
    Game::UnitActions::CollectActionEffects(ActionEffectTrigger::ON_START, actor, target, data, {}, out);
    EXPECT_EQ(Describe(out), (std::vector<std::string>{"spark@ on actor", "mark@ on target"}));
}

}  // namespace
