// Armour: its prototype from the decoration table, dressing its owner when activated (model,
// texture variants, hit sound), its description, and its saved form found again by unit type and
// grade.
#include "Game/InventoryItems/Armour.h"

#include <gtest/gtest.h>

#include "Game/InventoryItems/ItemsFixture.h"
#include "Game/Units/ItemsAttachment.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/TexModder.h"
#include "support/SdlRoundTrip.h"

namespace {

// Dresses a "bearer" in armour cloned from the prototypes of the unit decoration table. SetUp
// registers the attachment extender and fills the table before a test spawns its unit; a test then
// clones a prototype into the unit's inventory and looks at the unit, the description or the saved
// form. The table has a full grade 1 and a grade 2 with nothing but its cost, so the two grades
// differ in what they can show.
class ArmourTest : public ItemsTest::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        Utility::RegisterEntityExtender<Game::ItemsAttachment>();
        Game::UnitDecour::Instance().LoadFromRoot(UnitsTest::Document(R"(<D><Units><U><s_t>bearer</s_t><Armour>
            <A><i_grade>1</i_grade><f_cost>40</f_cost><s_item>mail</s_item><s_attachpoint>p_body</s_attachpoint>
               <s_texture>mail</s_texture><s_soundtype>metal</s_soundtype><s_gui_name>icon_mail</s_gui_name>
               <s_gui_name_loc>armour_mail</s_gui_name_loc><Params defence_hth="5"/></A>
            <A><i_grade>2</i_grade><f_cost>90</f_cost></A></Armour></U></Units></D>)")->GetRoot());
    }
    // Takes the prototype from the shared table by reference, so callers clone it before giving it
    // to a unit. The grade must be one that SetUp loads, 1 or 2.
    static const Game::Armour& Prototype(int grade) {
        return static_cast<const Game::Armour&>(
            *Game::UnitDecour::Instance().FindUnitInfo(eTag("bearer"))->armour.at(grade).prototype);
    }
};

TEST_F(ArmourTest, ActivatingDressesTheUnitAndDeactivatingLeavesItDressed) {
    xEntity::eEntity* unit = Spawn("bearer");
    Game::InventoryItem* armour = InventoryOf(unit).AddItem(Prototype(1).Clone());
    armour->Activate();
    EXPECT_TRUE(Game::ItemsAttachment::Find(unit)->HasAttachmentAt(eTag("p_body")));
    EXPECT_EQ(SoundProp(unit, "hitprop"), eTag("metal"));
    armour->Deactivate();
    // Taking the armour off does not undo the model: the attachment put on by Activate is still
    // there.
    EXPECT_TRUE(Game::ItemsAttachment::Find(unit)->HasAttachmentAt(eTag("p_body")));
}

TEST_F(ArmourTest, OnlyArmourWithAnIconIsDescribed) {
    xEntity::eEntity* unit = Spawn("bearer");
    Game::InventoryItemEntry entry;
    ASSERT_TRUE(InventoryOf(unit).AddItem(Prototype(1).Clone())->Describe(entry));
    // The key comes from s_gui_name_loc and the icon from s_gui_name in the table. Grade 2 has
    // neither, and Describe answers false for it.
    EXPECT_EQ(entry.key, "armour_mail");
    EXPECT_EQ(entry.icon, "icon_mail");
    EXPECT_EQ(entry.second, 1);
    EXPECT_FALSE(InventoryOf(unit).AddItem(Prototype(2).Clone())->Describe(entry));
}

TEST_F(ArmourTest, ASavedArmourComesBackFromItsUnitTypeAndGrade) {
    xEntity::eEntity* unit = Spawn("bearer");
    Game::InventoryItem* armour = InventoryOf(unit).AddItem(Prototype(1).Clone());
    // The name is set on the clone, not on the prototype, so finding it in the loaded armour
    // proves that it came through the saved form.
    armour->SetEditorName(eTag("worn"));
    Game::Armour loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Game::Armour&>(*armour), loaded));
    EXPECT_EQ(loaded.GetTexture(), eTag("mail"));
    EXPECT_EQ(loaded.GetLevel(), 1);
    EXPECT_EQ(loaded.GetOwner(), unit) << "the saved owner, read after the prototype's";
    EXPECT_EQ(loaded.GetEditorName(), eTag("worn"));
}

TEST_F(ArmourTest, AnUnknownTypeOrGradeKeepsTheSavedValues) {
    struct Case {
        const char* type;
        const char* error;
    };
    // The first case fails on the unit type and the second on the grade, as the table knows bearer
    // with grades 1 and 2 only. Each has its own message.
    const Case cases[] = {
        {R"({type "ogre" 1})", "Information on unit \"ogre\" not found in file gameData/units/unit_decour.xml\n"},
        {R"({type "bearer" 7})", "Unit \"bearer\" has no armour level 7 (look gameData/units/unit_decour.xml)\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        xConsole::eCapture console;
        auto reader = xIo::xSdl::eReader::FromText(c.type);
        Game::Armour armour;
        armour.Load(reader);
        // The level stays -1 in both cases: the grade asked for, 1 or 7, is not taken over when
        // the table has no armour for it.
        EXPECT_EQ(armour.GetLevel(), -1);
        EXPECT_NE(console.Text().find(c.error), std::string::npos) << console.Text();
    }
}

}  // namespace
