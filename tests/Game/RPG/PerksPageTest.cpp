// The perks' part of the role-playing module's editor page: the listed perks and the functions
// that apply, remove and ask after a perk.
#include <gtest/gtest.h>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/RPG/PerksFixture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"

namespace {

// A module whose page is only the perks' part.
class PagedModule : public Game::RPGModule {
public:
    static constexpr const char* NAME = "paged_rpgmodule";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new PagedModule; }
    // Calls the eExtender handler directly, so RPGModule's own page is passed over and a page from
    // this class holds the perks' part without the cash or class statistics.
    void DDA_Handle() override {
        xEntity::eExtender::DDA_Handle();
        PerksPage();
        if (Utility::DDACloseIfDone()) PerkFunctions();
    }
};

// The three perks play different parts: might changes a number in the cash, calm grants an
// immunity, and taunt is never applied but serves as the question put to "has effect".
class PerksPageTest : public PerksTest::PerksFixture {
protected:
    void SetUp() override {
        PerksFixture::SetUp();
        LoadPerks(R"(<Perks><Perk><s_name>might</s_name><Effect><s_type>meleeskill</s_type><f_value>3</f_value></Effect></Perk>
            <Perk><s_name>taunt</s_name><Effect><s_type>taunted</s_type></Effect></Perk>
            <Perk><s_name>calm</s_name><Effect><s_type>imunity2specials</s_type></Effect></Perk></Perks>)");
        // The extender is registered before the definition below names it by its NAME.
        Utility::RegisterEntityExtender<PagedModule>();
        Define("paged", R"({extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"paged_rpgmodule"}})");
        unit = Spawn("paged");
        Quant();
    }
    // The cast holds because unit is spawned from "paged", whose role-playing extender is a
    // PagedModule; the fixture's plain "unit" has an ordinary RPGModule and must not be passed
    // through here.
    PagedModule& Module() { return static_cast<PagedModule&>(ModuleOf(unit)); }
    xEntity::eEntity* unit = nullptr;
};

TEST_F(PerksPageTest, TheFunctionsApplyRemoveAndAskAfterPerksAndThePageListsThem) {
    xEntity::eEntity* source = Spawn("paged");
    // The arguments go by position: the perk's name, then the actor id of the unit it comes from.
    // The next call passes 0 in place of an id.
    const std::vector<xDda::eValue> might = {xDda::eValue::Of(string("might")), xDda::eValue::Of(static_cast<int>(source->ActorId()))};
    ASSERT_TRUE(xDda::CallFunction(Module(), "apply perk", might));
    ASSERT_TRUE(xDda::CallFunction(Module(), "apply perk", {xDda::eValue::Of(string("calm")), xDda::eValue::Of(0)}));
    EXPECT_EQ(Module().GetCash().GetDPS(0), 3.0f);

    const xDda::ePage page = xDda::ShowPage(Module());
    const xDda::ePageRow* first = page.Find(xDda::MakePath({"Perks", "perk 0"}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, xDda::eValue::Of(string("might")));
    EXPECT_TRUE(first->info.ReadOnly());
    EXPECT_NE(page.Find(xDda::MakePath({"Perks", "perk 1"})), nullptr);

    // "has effect" asks what a perk would do, not whether it is held. Taunt has a single effect,
    // which calm's immunity switches off, so the answer is false until calm is removed.
    xDda::eValue answer;
    ASSERT_TRUE(xDda::CallFunction(Module(), "has effect", {xDda::eValue::Of(string("taunt"))}, &answer));
    EXPECT_EQ(answer, xDda::eValue::Of(false)) << "the calm unit is not taunted";
    ASSERT_TRUE(xDda::CallFunction(Module(), "remove perk", {xDda::eValue::Of(string("calm"))}));
    ASSERT_TRUE(xDda::CallFunction(Module(), "has effect", {xDda::eValue::Of(string("taunt"))}, &answer));
    EXPECT_EQ(answer, xDda::eValue::Of(true));
}

}  // namespace
