// Commodities: the kinds' names and packed forms, the defaults and saved form of a fresh
// commodity, the set flags of loads and of editor edits by trading mode, and the text export.
#include "Game/EntityTrading/Commodities/Commodity.h"

#include <gtest/gtest.h>

#include "Game/EntityTrading/Commodities/CommodityExperience.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Commodities/CommodityLord.h"
#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/PriceList.h"
#include "TradingFixture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/io/Sdl/StoreText.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// The packed number is a numbering of its own: units pack to 0 and lord to 14. Values outside the
// kinds give null or -1 and do not fail.
TEST(CommodityTypeTest, NamesAndPackedForms) {
    struct Case {
        int kind;
        const char* name;
        int packed;
    };
    for (const Case c : {Case{CT_INVENTION, "inventions", 7}, Case{CT_LORD, "lord", 14}, Case{CT_UNIT, "units", 0},
                         Case{CT_UNIT_UPGRADE, "unit_upgrade", 13}, Case{CT_POTION, "potions", 2}}) {
        EXPECT_STREQ(CommodityTypeName(c.kind), c.name);
        EXPECT_EQ(CommodityTypeFromName(c.name), c.kind);
        EXPECT_EQ(CommodityTypePack(c.kind), c.packed);
        EXPECT_EQ(CommodityTypeUnpack(c.packed), c.kind);
    }
    EXPECT_EQ(CommodityTypeFromName("invention"), -1) << "the singular is no kind";
    EXPECT_EQ(CommodityTypeName(15), nullptr);
    EXPECT_EQ(CommodityTypePack(-1), -1);
    EXPECT_EQ(CommodityTypeUnpack(15), -1);
    // Goes through all kinds, so two kinds that shared a packed number would be found: unpacking
    // could give back only one of them.
    for (int kind = 0; kind < CT_COUNT; ++kind) EXPECT_EQ(CommodityTypeUnpack(CommodityTypePack(kind)), kind);
}

// The keys are written even when nothing is set, each as an empty block, so the whole text
// including the order of the keys is compared. The -1 stands for no count limit.
TEST(CommodityTest, AFreshCommoditySavesItsFiveBlocksEmpty) {
    CommodityExperience lesson;
    TreasureKeeper price;
    lesson.GetPrice(price, Game::KingdomDescriptor(), nullptr);
    EXPECT_FALSE(price.IsEnabled(TreasureKeeper::MONEY));
    EXPECT_FALSE(price.IsEnabled(TreasureKeeper::WOOD));
    EXPECT_EQ(lesson.GetProductionTime(), 0.0f);
    EXPECT_EQ(lesson.GetMaxCount(), -1);
    EXPECT_TRUE(lesson.IsEnabled());
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { lesson.Save(w); });
    EXPECT_EQ(text, "{cost}\n{production_time}\n{max_count}\n{is_enabled}\n{id}\n");
}

// The unknown key "other" stands between two known ones on purpose: Load has to skip its whole
// block and still read the cost after it.
TEST(CommodityTest, ALoadedValueIsSetAndSavedBack) {
    CommodityExperience lesson;
    auto reader = xIo::xSdl::eReader::FromText("{production_time {value 12.5}} {other {value 1}} {cost {value \"money\" 30.0}}", "@/saves/x.sav");
    lesson.Load(reader);
    EXPECT_EQ(lesson.GetProductionTime(), 12.5f);
    // Loading marks a parameter as set, while max_count, absent from the text, stays unmarked. The
    // mark is what tells a loaded value from a default, and it decides what is saved back.
    EXPECT_TRUE(lesson.ProductionTimeParam().IsSet());
    EXPECT_FALSE(lesson.MaxCountParam().IsSet());
    CommodityExperience fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        lesson, fresh, [](CommodityExperience& c, xIo::xSdl::eWriter& w) { c.Save(w); },
        [](CommodityExperience& c, xIo::xSdl::eReader& r) { c.Load(r); }));
    EXPECT_EQ(fresh.CostParam().Get().Get(TreasureKeeper::MONEY), 30.0f);
    EXPECT_TRUE(fresh.CostParam().Get().IsEnabled(TreasureKeeper::MONEY));
}

// An entity commodity keeps the base values one level deeper. Of the two max_count entries the one
// inside entity_base gives 3; the 9 at the top is ignored.
TEST(CommodityTest, AnEntityCommodityNestsTheBaseBlocks) {
    CommodityUnit unit;
    auto reader = xIo::xSdl::eReader::FromText("{entity_base {max_count {value 3}}} {entity_raw {value \"hero_warrior\"}} {max_count {value 9}}",
                                               "@/saves/x.sav");
    unit.Load(reader);
    EXPECT_EQ(unit.GetMaxCount(), 3) << "base keys stand inside entity_base only";
    EXPECT_EQ(unit.GetEntityType().Text(), "hero_warrior");
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { unit.Save(w); });
    EXPECT_NE(text.find("{entity_base"), std::string::npos);
    EXPECT_NE(text.find("{entity_raw\n\t{value \"hero_warrior\"}"), std::string::npos) << text;
}

// The amount is kept while money is disabled, but the export shows "0" until the kind is enabled.
// Both have to be set for a price to show.
TEST(CommodityTest, ExportShowsGoldOnlyWhenThePriceDealsInIt) {
    CommodityPotion potion;
    potion.CostParam().Value().SetAmount(TreasureKeeper::MONEY, 50.0f);
    EXPECT_EQ(potion.DDA_Export(), "0") << "gold disabled";
    potion.CostParam().Value().SetEnabled(TreasureKeeper::MONEY, true);
    EXPECT_EQ(potion.DDA_Export(), "50.0");
}

// Cast compares the kind number, so the caller gets null for another kind and has to check. A null
// commodity also gives null and is not dereferenced.
TEST(CommodityTest, KindsAnswerTheirIdsAndCastsCompareKindsOnly) {
    CommodityLord lord;
    CommodityInvention invention;
    EXPECT_EQ(lord.GetKind(), 5);
    EXPECT_EQ(lord.DDA_Name(), "commodity_lord");
    EXPECT_EQ(invention.DDA_Name(), "commodity_invention");
    EXPECT_EQ(CommodityLord::Cast(&lord), &lord);
    EXPECT_EQ(CommodityLord::Cast(&invention), nullptr);
    // The cast gives the null pointer a type, so the call takes the Commodity pointer form.
    EXPECT_EQ(CommodityLord::Cast(static_cast<Commodity*>(nullptr)), nullptr);
    EXPECT_EQ(CreatePriceList(15), nullptr);
}

// Edits through the editor's page, by trading mode.
class CommodityEditTest : public TradingTest::TradingFixture {};

// Runs the same edits in both modes. The values change either way; only in mission mode are they
// also marked as set, and so only there would they be saved as the mission's own.
TEST_F(CommodityEditTest, EditsMarkParametersSetOnlyInMissionMode) {
    EXPECT_FALSE(IsMissionTrading());
    for (int type : {Game::Trading::Shops::GLOBAL, Game::Trading::Shops::MISSION}) {
        TheShops().SetType(type);
        // Made anew in each pass, as a mark from one mode would otherwise spoil the check of the
        // next.
        CommodityUnit unit;
        xDda::EditValue(unit, xDda::MakePath({"production time"}), xDda::eValue::Of(4.0f));
        EXPECT_EQ(unit.GetProductionTime(), 4.0f);
        EXPECT_EQ(unit.ProductionTimeParam().IsSet(), type == Game::Trading::Shops::MISSION);
        // The same value again changes nothing and marks nothing.
        CommodityUnit same;
        // A fresh commodity's production time is already 0, so this edit brings no change, and
        // even in mission mode it must leave no mark.
        xDda::EditValue(same, xDda::MakePath({"production time"}), xDda::eValue::Of(0.0f));
        EXPECT_FALSE(same.ProductionTimeParam().IsSet());
        PriceList<CommodityPotion> list;
        Commodity* apple = list.Add("apple");
        // Rename and Turn work by index and change the commodity in place, so the pointer from Add
        // still leads to it afterwards.
        list.Rename(0, "pear");
        list.Turn(0, false);
        EXPECT_EQ(apple->GetId(), eTag("pear"));
        EXPECT_FALSE(apple->IsEnabled());
        EXPECT_EQ(apple->IdParam().IsSet(), type == Game::Trading::Shops::MISSION);
        EXPECT_EQ(apple->EnabledParam().IsSet(), type == Game::Trading::Shops::MISSION);
    }
}

}  // namespace
