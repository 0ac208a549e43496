// The places temples and trading posts leave (zones, game mode, editor, the smart spawn's timing,
// a place without smart spawn), the tunables refused in a multiplayer game, and the opacity
// watchdog (0.05 set silently, 0.005 after a warning, fogged units spared, the switch, no current
// player).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SmartSpawn.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/EntityOpacityHelper.h"
#include "Game/SceneExtenders/TemplesObserver.h"
#include "Game/SceneExtenders/TradepostsObserver.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Opacity.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"
#include "engine/scene/MissionZones.h"

namespace {

// Checks two kinds of scene extender by their effects on spawned entities. The first fixture
// deletes buildings, lets a quant pass and looks for the place entity left behind, with zones and
// game mode deciding the outcome for temples. The second opens a scene with fog and two kingdoms,
// plants opacity values on units and lets the watchdog correct them, either by a direct CheckUnits
// or by letting time pass. Reports are read through debug and console captures, which must exist
// before the action they are to record.
class PlacesTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        Define("temple", R"({extenders {"entityclasses" "building" "temple"}})");
        Define("tradepost", R"({extenders {"entityclasses" "building" "tradepost"}})");
        Define("place_temple", R"({extenders {"smart_spawn"}})");
        // The three zones lie 30 apart, so a building stands in one at most. Only the first id has
        // both a scope before the @ and a name after it that begins with temple; the second lacks
        // the @ and the third names a tavern.
        xHelper::eMissionZones::Get()->Add(eTag("yard@temple_north"), {10, 10, 0}, 5.0f);
        xHelper::eMissionZones::Get()->Add(eTag("temple"), {40, 10, 0}, 5.0f);
        xHelper::eMissionZones::Get()->Add(eTag("market@tavern"), {70, 10, 0}, 5.0f);
    }
    xEntity::eEntity* SpawnAt(const std::string& id, const Vec3& at) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World()).Position(at).Entity();
    }
    // Removes the building and answers the positions of the places now in the scene.
    std::vector<Vec3> RemoveAndListPlaces(xEntity::eEntity* building, const char* place) {
        // The answer covers the whole scene, so places left by earlier removals would be listed
        // too. A test therefore runs the removals that leave nothing first and the one that leaves
        // a place last.
        xEntity::Delete(building, xEntity::DM_DEFAULT);
        Quant();
        std::vector<Vec3> at;
        // The entity list can hold null slots and entities already marked deleted, so both are
        // skipped before the type is compared.
        for (const xEntity::eEntity* e : xScene::eScene::the->Entities())
            if (e && !e->Deleted() && e->RawId().Text() == place) at.push_back(e->Position());
        return at;
    }
};

TEST_F(PlacesTest, ATempleInAZoneOfTemplesLeavesItsPlaceOnlyInPlay) {
    ASSERT_NE(Utility::FindSceneExtender<Game::TemplesObserver>(), nullptr);
    EXPECT_TRUE(RemoveAndListPlaces(SpawnAt("temple", {10, 10, 0}), "place_temple").empty()) << "in the editor";
    GameMode(true);
    EXPECT_TRUE(RemoveAndListPlaces(SpawnAt("temple", {40, 10, 0}), "place_temple").empty()) << "a zone id without @";
    EXPECT_TRUE(RemoveAndListPlaces(SpawnAt("temple", {70, 10, 0}), "place_temple").empty()) << "another scoped zone";
    EXPECT_TRUE(RemoveAndListPlaces(SpawnAt("temple", {90, 90, 0}), "place_temple").empty()) << "outside every zone";
    EXPECT_TRUE(RemoveAndListPlaces(SpawnAt("tradepost", {12, 10, 0}), "place_temple").empty()) << "not a temple";
    // The building stands one unit off the zone's centre at {10, 10, 0}, which shows that the
    // place takes the building's position and not the zone's.
    EXPECT_EQ(RemoveAndListPlaces(SpawnAt("temple", {11, 10, 0}), "place_temple"), (std::vector<Vec3>{{11, 10, 0}}));
}

TEST_F(PlacesTest, ThePlaceStaysHiddenForTheDelayThenFadesIn) {
    GameMode(true);
    RemoveAndListPlaces(SpawnAt("temple", {10, 10, 0}), "place_temple");
    // RemoveAndListPlaces gives back positions only, so the place has to be searched for again to
    // read its visibility and opacity.
    xEntity::eEntity* place = nullptr;
    for (xEntity::eEntity* e : xScene::eScene::the->Entities())
        if (e && e->RawId().Text() == "place_temple") place = e;
    ASSERT_NE(place, nullptr);
    // 99 quants of 100 ms make 9.9 s, just short of the delay. The next 30 bring the total to
    // about 12.9 s, some 2.9 s into the fade, and the last 30 to about 15.9 s, past its end at 15
    // s.
    Quant(99, 100);
    EXPECT_FALSE(place->Visible()) << "hidden for 10 s";
    Quant(30, 100);
    EXPECT_TRUE(place->Visible());
    EXPECT_LT(xEntity::xOpacity::Get(place), 0.9f) << "fading in over 5 s";
    Quant(30, 100);
    EXPECT_EQ(xEntity::xOpacity::Get(place), 1.0f);
}

TEST_F(PlacesTest, ATradingPostAlwaysLeavesItsPlaceAndOneWithoutSmartSpawnIsReported) {
    xDebug::eCapture reports;
    // The type place_tradepost is not defined yet, so the spawn fails and a warning is the only
    // trace of the removal.
    EXPECT_TRUE(RemoveAndListPlaces(SpawnAt("tradepost", {80, 80, 0}), "place_tradepost").empty());
    ASSERT_FALSE(reports.Warnings().empty());
    EXPECT_EQ(reports.Warnings().back().text, "Can't spawn entity \"place_tradepost\".\n");
    // The expected number is the source line the warning reports, so moving that statement in its
    // own file means changing it here as well.
    EXPECT_EQ(reports.Warnings().back().line, 74);

    // Now the type exists but has no smart_spawn extender: the place is spawned and stays, and
    // only setting its timing fails, with a console line instead of a debug warning.
    Define("place_tradepost", "{radius 1.0}");
    xConsole::eCapture console;
    EXPECT_EQ(RemoveAndListPlaces(SpawnAt("tradepost", {90, 90, 0}), "place_tradepost"), (std::vector<Vec3>{{90, 90, 0}}))
        << "in the editor too";
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Can't set spawn time entity \"place_tradepost\"."}));
}

TEST_F(PlacesTest, ABuildingOnlyThisPeerSeesLeavesNoPlace) {
    Define("place_tradepost", "{radius 1.0}");
    xConsole::eCapture console;
    xEntity::eEntity* preview =
        xEntity::eSpawn(xEntity::xRaw::eId("tradepost")).World(&xScene::eScene::the->World()).Position({60, 60, 0}).Local().Entity();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->Local());
    EXPECT_TRUE(RemoveAndListPlaces(preview, "place_tradepost").empty()) << "the place would take a shared id";
    // The same type removed as an ordinary entity does leave a place, so the empty result above
    // comes from the preview being local and not from a missing definition.
    EXPECT_EQ(RemoveAndListPlaces(SpawnAt("tradepost", {62, 60, 0}), "place_tradepost"), (std::vector<Vec3>{{62, 60, 0}}));
}

TEST_F(PlacesTest, TheTimingTunablesAreRefusedInAMultiplayerGame) {
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    xConsole::eCapture console;
    for (const char* name : {"zqTemplesObserver_SpawnTime", "zqTemplesObserver_SpawnDelay", "zqTradepostsObserver_SpawnTime",
                             "zqTradepostsObserver_SpawnDelay", "zqEntityOpacityHelperUpdateTime"}) {
        auto* variable = dynamic_cast<xSet::eFloat*>(xSet::Find(name));
        ASSERT_NE(variable, nullptr) << name;
        const float before = variable->Get();
        // Adding 1 makes the new value differ from the old one whatever the default is, so an
        // accepted change could not go unnoticed.
        variable->Set(before + 1.0f);
        EXPECT_EQ(variable->Get(), before) << name;
    }
    Game::Multiplayer::Done();
    // Each refused change prints one console line, and five variables were tried.
    EXPECT_EQ(console.Lines().size(), 5u);
}

class OpacityWatchdogTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        // The fog is registered before OpenScene so that the newly opened scene has the fog
        // extender which the lines below fetch and enable.
        Game::RegisterFogOfWar();
        OpenScene();
        xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 512.0f, 512.0f);
        Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("red"), true));
        AddKingdoms({"blue"});
        xScene::xFog::eFog::Get()->Enabled(true);
        // Red sees a circle of radius 30 around (100, 100). Units placed at x 95, 100 or 105 on
        // that row are inside it, while (300, 300) is about 283 away and stays fogged.
        Kingdoms().FindKingdomByName("red")->GetFogmap().OpenCircle({100.0f, 100.0f, 0.0f}, 30.0f);
        Define("soldier", R"({extenders {"unit"} {"entitynationality"}})");
        GameMode(true);
    }
    xEntity::eEntity* UnitAt(const char* kingdom, float x, float y) {
        xEntity::eEntity* unit = Spawn("soldier");
        const Vec3 at{x, y, 0.0f};
        unit->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        // The event goes out last, when the position and the kingdom are set, so whoever listens
        // meets a finished unit.
        eEvent(Game::Unit::EV_UNIT_APPEARED, new Game::UnitEventData(unit)).Send();
        return unit;
    }
    static Game::EntityOpacityHelper& Watchdog() { return *Utility::FindSceneExtender<Game::EntityOpacityHelper>(); }
    // This reads the opacity value kept under the watchdog's own key and returns a reference, so a
    // test can plant a value and later see what the watchdog made of it.
    static float& Value(xEntity::eEntity* unit) { return xEntity::xOpacity::Get(&Watchdog(), unit); }
};

TEST_F(OpacityWatchdogTest, VisibleUnitsNearlyTransparentAreMadeOpaqueAndTheWorstAreReported) {
    xEntity::eEntity* faint = UnitAt("blue", 100, 100);
    xEntity::eEntity* lost = UnitAt("red", 105, 100);
    xEntity::eEntity* fogged = UnitAt("blue", 300, 300);
    xEntity::eEntity* dim = UnitAt("red", 95, 100);
    // The four values cover the cases in turn: 0.05 is raised to 1 silently, 0.005 is raised with
    // a warning, 0.001 is lowest of all but fogged and so left alone, and 0.5 is not low enough to
    // count.
    Value(faint) = 0.05f;
    Value(lost) = 0.005f;
    Value(fogged) = 0.001f;
    Value(dim) = 0.5f;
    // The current player must exist before the check, because visibility is judged by that
    // player's kingdom. The blue unit faint counts as visible since it stands in red's open
    // circle.
    Players().SetCurrentPlayer(Players().CreatePlayer("player", Game::KingdomDescriptor(eTag("red"))));
    xDebug::eCapture reports;
    Watchdog().CheckUnits();
    EXPECT_EQ(Value(faint), 1.0f);
    EXPECT_EQ(Value(lost), 1.0f);
    EXPECT_EQ(Value(fogged), 0.001f) << "under the fog it keeps its value";
    EXPECT_EQ(Value(dim), 0.5f);
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].line, 57);
    // The two adjacent literals join into one, so the text searched for has two spaces after the
    // brace.
    EXPECT_NE(reports.Warnings()[0].text.find("} " " not in fog of war but its opacity == 1!!!"), std::string::npos)
        << reports.Warnings()[0].text;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that leaves the id after it free.
    EXPECT_EQ(reports.Warnings()[0].text.rfind("Entity entity{name = 'soldier', id = '", 0), 0u) << reports.Warnings()[0].text;
}

TEST_F(OpacityWatchdogTest, WithoutACurrentPlayerOrWhenSwitchedOffNothingChanges) {
    xEntity::eEntity* faint = UnitAt("blue", 100, 100);
    Value(faint) = 0.05f;
    xDebug::eCapture reports;
    // Time is run through Quant instead of calling CheckUnits, so the watchdog's own timer and its
    // conditions are tested too. Here 40 quants of 100 ms give it 4 s in which to act.
    Quant(40, 100);
    EXPECT_EQ(Value(faint), 0.05f) << "no current player";
    Players().SetCurrentPlayer(Players().CreatePlayer("player", Game::KingdomDescriptor(eTag("red"))));
    auto* enabled = dynamic_cast<xSet::eBool*>(xSet::Find("zqEnableEntityOpacityHelper"));
    ASSERT_NE(enabled, nullptr);
    enabled->Set(false);
    Quant(40, 100);
    EXPECT_EQ(Value(faint), 0.05f) << "switched off";
    enabled->Set(true);
    Quant(31, 100);
    EXPECT_EQ(Value(faint), 1.0f) << "at the next due moment";
    EXPECT_TRUE(reports.Warnings().empty());
}

// A saved game's state keeps the watchdog's phase and each kingdom's building discovery (its phase
// and queue), so a restored game checks and discovers at the saved moments and draws no new phase.
TEST_F(OpacityWatchdogTest, TheStateKeepsTheWatchdogsAndTheDiscoverysPhases) {
    // A few quants let both extenders start their timers, so the saved text holds real due
    // moments.
    Quant(3, 100);
    xScene::eExtender& fog = *xScene::xFog::eFog::Get();
    for (xScene::eExtender* extender : {static_cast<xScene::eExtender*>(&Watchdog()), &fog}) {
        const auto state = [extender] { return StoreText([extender](xIo::xSdl::eWriter& w) { extender->StoreTo(w, xScene::PLACE_STATE); }); };
        const auto load = [extender](const std::string& text) {
            auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/state.sav");
            extender->LoadFrom(reader, xScene::PLACE_STATE);
        };
        const std::string saved = state();
        ASSERT_NE(saved.find("{due "), std::string::npos) << saved;
        EXPECT_EQ(saved.find("{due 0}"), std::string::npos) << "started timers: " << saved;
        load(saved);
        EXPECT_EQ(state(), saved) << "store, load, store";
        // The synced generator has to stay in step between peers, so its draw counter is noted
        // before loading and compared afterwards.
        const uint32_t counter = xRnd::synced.Counter();
        // Every due moment is replaced by one made-up number. Loading the unchanged text could
        // pass without doing anything, but this one comes back only if the load really took the
        // values over.
        const std::string moved = std::regex_replace(saved, std::regex("\\{due [0-9]+\\}"), "{due 123456}");
        load(moved);
        EXPECT_EQ(state(), moved);
        EXPECT_EQ(xRnd::synced.Counter(), counter) << "a restored phase draws nothing";
    }
    // Among the damaged texts are a kingdom the level does not have, unknown keys, and sections
    // given twice inside one kingdom or for the same kingdom. Each must be refused with EFormat.
    for (const char* damaged : {"true {discovery \"nobody\" {due 5}}", "true {discovery \"red\" {pending 60000}}",
                                "true {discovery \"red\" {dew 5}}", "true {other}",
                                "true {discovery \"red\" {due 5} {pending} {due 6}}", "true {discovery \"red\" {pending} {pending}}",
                                "true {discovery \"red\" {due 5}} {discovery \"red\" {due 6}}"}) {
        auto reader = xIo::xSdl::eReader::FromText(damaged, "@/saves/state.sav");
        EXPECT_THROW(fog.LoadFrom(reader, xScene::PLACE_STATE), xIo::xSdl::EFormat) << damaged;
    }
}

}  // namespace
