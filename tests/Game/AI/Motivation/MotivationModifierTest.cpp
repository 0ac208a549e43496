// The motivation modifiers: the health and danger reflexes that send a unit into safety mode and
// vote on its leaving it, and their extender.
#include "Game/AI/Motivation/MotivationModifierExtender.h"

#include <gtest/gtest.h>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Motivation/Modifiers/HealthReflex.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Units/SafetyEmitter.h"
#include "Game/Units/Unit.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Notify.h"

namespace AITest {
namespace {

using Game::AI::Behaviour;
using Game::AI::MotivationModifierExtender;

// Checks when a unit's modifiers push it into safety mode, when they agree to its leaving, and how
// their extender is loaded and saved. The knight's definition carries one health reflex set to 40
// percent. Setting a knight's health makes the reflex act at once, and the result is read from its
// behaviour; CheckAll on the extender gives the joint vote on leaving. The knight must have its
// strategy, and the game mode must be on, before the health changes.
class MotivationModifierTest : public AIFixture {
protected:
    void SetUp() override {
        extraExtenders = R"({"unit"} {"motivationmodifier" {motivationmodifiers {"HealthReflex" {health_percent 40.0}}}})";
        AIFixture::SetUp();
        Mind(Knight()).SetStrategy(Behaviour::EVERYDAY);  // (a first unit, so strategies exist)
        GameMode(true);
    }
    // The strategy is set on each new knight, as the one given in SetUp belongs to that first
    // unit.
    static xEntity::eEntity* EverydayKnight() {
        xEntity::eEntity* knight = Knight();
        Mind(knight).SetStrategy(Behaviour::EVERYDAY);
        return knight;
    }
    static void SetHealth(xEntity::eEntity* unit, float value) { Game::FindExtender<Game::Health>(unit)->SetValue(value); }
};

TEST_F(MotivationModifierTest, TheHealthReflexSendsAHurtUnitIntoSafetyModeUnlessItMustStay) {
    // The limit counts as hurt: 40 panics and 41 does not. The last three cases use 30, which is
    // low enough to panic, so it must be the party, the building or the death that holds the
    // reflex back.
    const struct {
        const char* name;
        float health;
        std::function<void(xEntity::eEntity*)> prepare;
        bool panics;
    } cases[] = {
        {"at 40 %", 40.0f, nullptr, true},
        {"at 41 %", 41.0f, nullptr, false},
        {"in a party", 30.0f, [](xEntity::eEntity* k) { Mind(k).SetPartyId(1); }, false},
        {"in a building", 30.0f, [](xEntity::eEntity* k) { Game::Unit::FromEntity(k)->EnterBuilding(); }, false},
        {"dead", 30.0f, [](xEntity::eEntity* k) { Game::FindExtender<TestDeath>(k)->Die(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new knight for each case, since safety mode, a party or a death would carry over to
        // the next one.
        xEntity::eEntity* knight = EverydayKnight();
        // The condition must be in place before the health drops, because the reflex answers to
        // the change of health itself.
        if (c.prepare) c.prepare(knight);
        SetHealth(knight, c.health);
        EXPECT_EQ(Mind(knight).IsSafetyMode(), c.panics);
    }
}

TEST_F(MotivationModifierTest, TheHealthReflexAgreesToLeaveFrom95Percent) {
    xEntity::eEntity* knight = EverydayKnight();
    const MotivationModifierExtender& modifiers = *MotivationModifierExtender::Find(knight);
    // Leaving has a higher limit than entering, 95 against 40, so a unit healed slightly above 40
    // does not switch back and forth.
    SetHealth(knight, 94.0f);
    EXPECT_FALSE(modifiers.CheckAll());
    SetHealth(knight, 95.0f);
    EXPECT_TRUE(modifiers.CheckAll());
}

TEST_F(MotivationModifierTest, ModifiersOfOlderDefinitionsNeverAgreeAndUnknownOnesAreSkipped) {
    MotivationModifierExtender modifiers;
    EXPECT_TRUE(modifiers.CheckAll()) << "an empty list agrees";
    xDebug::eCapture reports;
    // Of the three entries two are kept: the older class still loads, the unknown one is dropped
    // with a report, and the reflex without its percentage is kept and reported.
    LoadInto(modifiers, R"({motivationmodifiers {"SafetyMotivationModifier_Health" {falldowncoefficient 0.5}} {"NoSuchModifier"}
                                               {"HealthReflex"}})");
    ASSERT_EQ(modifiers.Modifiers().size(), 2u);
    EXPECT_FALSE(modifiers.CheckAll());
    std::string texts;
    for (const std::string& text : reports.Texts()) texts += text + "\n";
    // The definition writes the name with capitals, but the report gives it in lower case.
    EXPECT_NE(texts.find("Class nosuchmodifier not found"), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"health_percent\" is not given"), std::string::npos) << texts;
}

TEST_F(MotivationModifierTest, TheExtenderStoresOnlyWhetherItsUnitIsDead) {
    xEntity::eEntity* knight = EverydayKnight();
    MotivationModifierExtender& modifiers = *MotivationModifierExtender::Find(knight);
    // The knight is not really killed: the extender sets its flag on notification 76 and clears it
    // on 74.
    xEntity::eNotifyCode<76>::Send(knight);
    EXPECT_TRUE(modifiers.IsEntityDead());
    xEntity::eNotifyCode<74>::Send(knight);
    EXPECT_FALSE(modifiers.IsEntityDead());
    std::string text;
    EXPECT_TRUE(RoundTrip(modifiers, PrototypeOf<MotivationModifierExtender>("knight"), &text));
    // The flag is written even when false. The modifiers are not written, as they come from the
    // definition.
    EXPECT_EQ(text, "{isentitydie false}\n");
    ASSERT_EQ(modifiers.Modifiers().size(), 1u) << "the definition's reflex, cloned";
    // The knight's copy of the reflex must point to the knight, or it would act on no unit or on
    // another one.
    EXPECT_EQ(modifiers.Modifiers()[0]->GetOwner(), knight);
}

}  // namespace
}  // namespace AITest
