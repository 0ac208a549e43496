// The trading editors: the global editor opened during a mission (cancelled: the mission keeps its
// overrides and type; confirmed: the settings written to the editor data root), the mission
// editor's three buttons, and the lower editors following the shops tree's selection.
#include "Game/EntityTrading/TradingEditor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "TradingFixture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/ui/DDAEditor.h"

namespace {

using namespace Game::Trading;

class TradingEditorsTest : public TradingTest::TradingFixture {
protected:
    Commodity& Hero() { return *TheShops().FindShop("tavern")->FindCommodity(CT_UNIT, eTag("hero_warrior")); }
    Commodity& TavernBuilding() { return *TheShops().FindShop("castle")->FindCommodity(CT_BUILDING, eTag("tavern")); }
    // What the mission overrides: the hero's production time 12.
    void OverrideHero() {
        TheShops().SetType(Shops::MISSION);
        ASSERT_TRUE(xDda::EditValue(Hero(), xDda::MakePath({"production time"}), xDda::eValue::Of(12.0f)));
        ASSERT_TRUE(Hero().ProductionTimeParam().IsSet());
    }
    static bool Said(const xConsole::eCapture& console, const std::string& text) {
        const auto lines = console.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(TradingEditorsTest, TheGlobalEditorCancelledInAMissionKeepsItsOverridesAndType) {
    OverrideHero();
    GlobalTradingEditor editor;
    editor.Create();
    EXPECT_EQ(editor.EditorTitle(), "  Global trading ");
    EXPECT_EQ(TheShops().GetType(), Shops::GLOBAL) << "the global settings are edited";
    EXPECT_EQ(Hero().GetProductionTime(), 10.0f);
    EXPECT_EQ(editor.ShopsEditor()->Object(), &TheShops());
    // An edit of the settings that the mission does not override, then Cancel.
    ASSERT_TRUE(xDda::EditValue(TavernBuilding(), xDda::MakePath({"max count"}), xDda::eValue::Of(5)));
    ASSERT_TRUE(editor.Press("cancel"));
    EXPECT_EQ(editor.Result(), xUi::eBox::NOTIFY_CANCEL);
    EXPECT_EQ(TheShops().GetType(), Shops::MISSION);
    EXPECT_EQ(Hero().GetProductionTime(), 12.0f);
    EXPECT_TRUE(Hero().ProductionTimeParam().IsSet());
    EXPECT_EQ(TavernBuilding().GetMaxCount(), -1) << "the edit is dropped";
}

TEST_F(TradingEditorsTest, TheGlobalEditorWritesTheSettingsToTheEditorDataRootOutsideGameMode) {
    GlobalTradingEditor editor;
    editor.Create();
    ASSERT_TRUE(editor.Press("ok"));
    const std::string written = xIo::ProfileResource("/editor/set/trading/shops.set", true);
    ASSERT_FALSE(written.empty());
    ShopsVector loaded;
    LoadGlobalTradingSettings(loaded, written);
    EXPECT_EQ(loaded.Count(), TheShops().Count());
    EXPECT_EQ(TheShops().GetType(), Shops::GLOBAL);

    // In game mode the save is refused; the mission's type and overrides come back all the same.
    xIo::xRepository::Delete(written);
    OverrideHero();
    GameMode(true);
    xDebug::eCapture reports;
    GlobalTradingEditor playing;
    playing.Create();
    ASSERT_TRUE(playing.Press("ok"));
    EXPECT_FALSE(xIo::xRepository::Exist(written));
    EXPECT_EQ(TheShops().GetType(), Shops::MISSION);
    EXPECT_EQ(Hero().GetProductionTime(), 12.0f);
}

TEST_F(TradingEditorsTest, TheMissionEditorsButtons) {
    OverrideHero();
    {
        // Cancel: the settings and the overrides the mission had, and its type.
        MissionTradingEditor editor;
        editor.Create();
        EXPECT_EQ(editor.EditorTitle(), "  Mission trading ");
        EXPECT_TRUE(IsMissionTrading()) << "every edit is an override";
        ASSERT_TRUE(xDda::EditValue(Hero(), xDda::MakePath({"production time"}), xDda::eValue::Of(30.0f)));
        ASSERT_TRUE(editor.Press("Cancel"));
        EXPECT_EQ(editor.Result(), MissionTradingEditor::NOTIFY_CANCEL_BUTTON);
        EXPECT_EQ(Hero().GetProductionTime(), 12.0f);
        EXPECT_EQ(TheShops().GetType(), Shops::MISSION);
    }
    {
        // Ok: the edits stay, as overrides.
        MissionTradingEditor editor;
        editor.Create();
        ASSERT_TRUE(xDda::EditValue(Hero(), xDda::MakePath({"production time"}), xDda::eValue::Of(30.0f)));
        ASSERT_TRUE(editor.Press("Ok"));
        EXPECT_EQ(Hero().GetProductionTime(), 30.0f);
        EXPECT_EQ(TheShops().GetType(), Shops::MISSION);
    }
    {
        // Reset default: the global settings, type Global, no upgrade limitations.
        Game::UpgradesLimitations* limitations = Game::UpgradesLimitations::Get();
        ASSERT_NE(limitations, nullptr);
        limitations->SetMaxUpLevel(xEntity::xRaw::eId("tavern"), 2);
        xConsole::eCapture console;
        MissionTradingEditor editor;
        editor.Create();
        ASSERT_TRUE(editor.Press("Reset default"));
        EXPECT_TRUE(Said(console, "Mission trading setting reseted to default value"));
        EXPECT_EQ(TheShops().GetType(), Shops::GLOBAL);
        EXPECT_EQ(Hero().GetProductionTime(), 10.0f);
        EXPECT_FALSE(Hero().ProductionTimeParam().IsSet());
        EXPECT_TRUE(limitations->Limits().empty());
        EXPECT_FALSE(editor.Visible());
    }
}

TEST_F(TradingEditorsTest, TheLowerEditorsFollowTheSelectedShop) {
    MissionTradingEditor editor;
    editor.Create();
    EXPECT_EQ(editor.KindEditor()->Object(), nullptr);
    EXPECT_EQ(editor.GoodsEditor()->Object(), nullptr);

    editor.ShopsEditor()->Choose({"tavern"});
    Shop* tavern = TheShops().FindShop("tavern");
    EXPECT_EQ(editor.SelectedShop(), tavern);
    EXPECT_EQ(editor.KindEditor()->Object(), editor.Selector().Server());
    EXPECT_EQ(editor.GoodsEditor()->Object(), tavern->GetPriceList(tavern->GetSelectedKind()));

    // Another kind chosen on the kind editor's page: its list, closed for list editing in a mission.
    ASSERT_TRUE(xDda::EditValue(editor.Selector(), xDda::MakePath({"shop type"}), xDda::eValue::Of(int{CT_INVENTION})));
    editor.KindEditor()->Changed();
    EXPECT_EQ(tavern->GetSelectedKind(), CT_INVENTION);
    EXPECT_EQ(editor.GoodsEditor()->Object(), tavern->GetPriceList(CT_INVENTION));
    EXPECT_EQ(tavern->GetPriceList(CT_INVENTION)->EditFlags(), ShopTypeSelector::LIST_EDITING_CLOSED);

    // A folder: no shop, both lower editors empty.
    editor.ShopsEditor()->Choose({"buildings"}, xUi::eDDAEditor::FLAG_FOLDER);
    EXPECT_EQ(editor.SelectedShop(), nullptr);
    EXPECT_EQ(editor.KindEditor()->Object(), nullptr);
    EXPECT_EQ(editor.GoodsEditor()->Object(), nullptr);
}

}  // namespace
