// libFuzzer target: the saved and mission blocks of building upgrades. The same bytes are read as
// an upgrades extender's block (steps, level, cap), as the mission's "upgrades_limitations" and as
// an upgrade level's building prerequisites; then the building is checked, upgraded as far as it
// goes, its construction finished, its next upgrade described and tested for reachability, and
// everything is stored again. Any bytes end in data or in EFormat, never in a crash, a hang,
// another exception or the end of the program; the level never passes the steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/UpgradePrerequsities.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const TAVERN = R"({skeleton {bone "root" {bone "door_p_l1" {at 0.0 -4.0 0.0}}}}
{extenders {"building"} {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
           {"health" {value_new {max 100.0} {current 100.0}}} {"treasuresgenerator" {perday "money" 1.0}}
           {"upgrades" {available {{cost "money" 10.0} {health 5.0}} {{cost "money" 20.0}}}}}
{zones {zone "build_area" {area obb2 {center 0 0} {extent 5 4} {axis 1 0} {rotate}}}
       {zone "yard_l1" {flags 64 0} {area circle {center 0 0} {radius 1}}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

// Answers every request for prerequisites with the ones read from the input.
class Answer : public eEventable {
public:
    explicit Answer(const Game::UpgradePrerequsities& p) : m_prerequisites(p) { SetHandler(Game::Upgrades::EV_REQUEST_PREREQUISITES, true); }
    ~Answer() override { SetHandler(Game::Upgrades::EV_REQUEST_PREREQUISITES, false); }
    void HandleEvent(const eEvent& event) override {
        if (auto* data = event.DataAs<Game::UpgradePrerequisitesEventData>()) *data->prerequisites = m_prerequisites;
    }

private:
    const Game::UpgradePrerequsities& m_prerequisites;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_tavern", TAVERN);
    if (Game::Kingdoms* kingdoms = Game::Kingdoms::Get()) {
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("k1")));
        kingdoms->FindKingdomByName("k1")->SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
    }
    xEntity::eEntity* tavern = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_tavern")).World(&scene.World());
    Game::Upgrades* upgrades = Game::Upgrades::FromEntity(tavern);
    if (upgrades) Read(bytes, [&](xIo::xSdl::eReader& r) { upgrades->Load(r); });
    if (Game::UpgradesLimitations* limits = Game::UpgradesLimitations::Get())
        Read(bytes, [&](xIo::xSdl::eReader& r) { limits->Load(r); });
    Game::UpgradePrerequsities prerequisites;
    Read(bytes, [&](xIo::xSdl::eReader& r) { prerequisites.Load(r); });
    const Answer answer(prerequisites);

    if (upgrades) {
        if (upgrades->GetCurrentUpgrade() < 0 || upgrades->GetCurrentUpgrade() > upgrades->GetLevelCount()) std::abort();
        for (int i = 0; i <= Game::Upgrades::MAX_LEVELS; ++i) {
            upgrades->CheckNextUpgrade(true);
            if (!upgrades->GotoNextUpgrade() && !upgrades->UpgradeTo(upgrades->GetCurrentUpgrade() + 1, false)) break;
            if (Game::Health* health = xEntity::Extender<Game::Health>(tavern)) health->SetValue(health->GetMax());
            if (Game::Building* building = Game::Building::FromEntity(tavern)) building->OnHealthChanged();
            upgrades->CheckUpgradeFinished();
        }
        if (upgrades->GetCurrentUpgrade() > upgrades->GetLevelCount()) std::abort();
        Game::PrerequisiteInfoList list;
        upgrades->DescribeNextUpgrade(false, list);
        upgrades->CheckNextPrerequisites(false);
        upgrades->IsNextUpgradeAchievable();
        for (int level = -1; level <= Game::Upgrades::MAX_LEVELS; ++level) upgrades->IsUpgradeAchievable(level);
    }
    prerequisites.IsAchievable();
    Write([&](xIo::xSdl::eWriter& w) { tavern->Store(w); });
    Write([&](xIo::xSdl::eWriter& w) { prerequisites.Save(w); });
    if (Game::UpgradesLimitations* limits = Game::UpgradesLimitations::Get()) Write([&](xIo::xSdl::eWriter& w) { limits->Store(w, nullptr); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
