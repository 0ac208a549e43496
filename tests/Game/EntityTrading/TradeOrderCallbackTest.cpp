// The callbacks' saved form by class name, and the guild they keep as a link that empties when the
// guild goes while the order waits.
#include "Game/EntityTrading/TradeOrderCallback.h"

#include <gtest/gtest.h>

#include "Game/EntityTrading/BuyBuildingOrderCallback.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "TradingFixture.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/StoreText.h"

namespace {

using namespace Game::Trading;

// Each test places a stall of kingdom red as the guild and checks the callbacks directly, without
// queuing an order.
class TradeOrderCallbackTest : public TradingTest::TradingFixture {
protected:
    // Goes through text on purpose: the result owes nothing to the original object, only to what
    // SaveOrderCallback wrote. A null callback takes the same path and has to come back null.
    static std::unique_ptr<TradeOrderCallback> Reload(const TradeOrderCallback* callback) {
        const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { SaveOrderCallback(callback, w); });
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/x.sav");
        return LoadOrderCallback(reader);
    }
};

TEST_F(TradeOrderCallbackTest, CallbacksAreSavedAndRebuiltByClassName) {
    xEntity::eEntity* guild = Place("stall", "red");
    EXPECT_EQ(Reload(nullptr), nullptr) << "\"NULL\" stands for none";
    const BuyBuildingOrderCallback building(guild, {1.0f, 2.0f, 3.0f});
    const auto loaded = Reload(&building);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetClassName(), "BuyBuildingOrderCallback");
    // The static_cast checks nothing itself and relies on the class name compared just above. The
    // link resolves to the same entity because the stall still stands in the scene.
    EXPECT_EQ(static_cast<BuyBuildingOrderCallback&>(*loaded).GetGuild(), guild);
    EXPECT_EQ(loaded->GetPosition().z, 3.0f);
    EXPECT_EQ(loaded->GetDirection().x, 1.0f);
    // An unknown class name throws instead of giving null, so it can't be mistaken for a saved
    // "NULL".
    auto reader = xIo::xSdl::eReader::FromText("\"Bogus\" {callback}", "@/saves/x.sav");
    EXPECT_THROW(LoadOrderCallback(reader), TradeOrderCallbackFactory::EClassNotFound);
}

TEST_F(TradeOrderCallbackTest, AGuildThatGoesLeavesTheCallbackWithoutOne) {
    xEntity::eEntity* guild = Place("stall", "red");
    RecruitHeroOrderCallback callback(guild);
    // Cloned while the guild is alive, so the copy has a link of its own that must empty too.
    const auto copy = callback.Clone();
    xEntity::Delete(guild);
    Quant();
    EXPECT_EQ(callback.GetGuild(), nullptr);
    EXPECT_EQ(static_cast<RecruitHeroOrderCallback&>(*copy).GetGuild(), nullptr);
    xConsole::eCapture console;
    EXPECT_FALSE(callback.Process(nullptr)) << "no unit commodity";
    // The double space is where the found commodity's type would stand; with a null commodity it
    // is blank.
    EXPECT_EQ(console.Lines().front(), "Can't process recruit hero trade order. Commodity unit expected but  found");
}

}  // namespace
