#pragma once
// The upgrades of a building (entity extender "upgrades"): up to five steps (UpgradeLevel.h), each
// taking the building one level up. The player's upgrade command, the kingdom AI and the editor go
// through GotoNextUpgrade, which checks the next step, pays it, raises the maximum health, puts the
// building under construction for the new level, switches its level-bound zones and moves the
// units that stand blocked in its build area out by the door. The building extender calls
// ApplyFinishedLevel when the construction is done; a half-second watch then announces the new
// level (7000321) once the building is whole.
//
//     Game::Upgrades* upgrades = Game::Upgrades::FromEntity(building);
//     if (upgrades && upgrades->CheckNextUpgrade(true) == Game::Upgrades::OK) upgrades->GotoNextUpgrade();
//
// Result codes of CheckNextUpgrade: 0 may start; 1 at the maximum; 2 no kingdom to pay; 3 the
// kingdom cannot pay; 4 vetoed by a handler of 7000322; 5 the building is not whole.
//
// A maximum below 0 (a "max_upgrade" below -1, or a mission limitation of 0) allows no upgrade.
//
// Definition form:
//     {"upgrades" {available {{cost "money" 100.0} {health 50.0}} {{cost "money" 200.0}}} {max_upgrade 1}}
// Saved form (each when it differs from the definition): {currentupgrade 1} {max_upgrade 0}, and
// an empty {upgrading} block while the watch waits to announce a step (older saves lack it: their
// step under construction is not announced). A saved level past the defined steps is clamped to
// them and reported.
#include <array>
#include <optional>
#include <vector>

#include "Game/Buildings/UpgradeLevel.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xGeometry {
class eBoundingObject;
}

namespace Game {

class Building;
class PrerequisiteInfoList;
class UpgradePrerequsities;

class Upgrades : public xEntity::eExtender, public InfrequentQuantSubscriber {
public:
    static constexpr const char* NAME = "upgrades";
    static constexpr int MAX_LEVELS = 5;
    static constexpr int EV_UPGRADE_FINISHED = 7000321;
    static constexpr int EV_CHECK_UPGRADE = 7000322;
    static constexpr int EV_REQUEST_PREREQUISITES = 7000327;
    static constexpr float WATCH_PERIOD = 0.5f;
    static constexpr int OK = UpgradeLevel::OK;
    static constexpr int AT_MAXIMUM = 1;
    static constexpr int NO_FATHERLAND = UpgradeLevel::NO_FATHERLAND;
    static constexpr int CANNOT_PAY = UpgradeLevel::CANNOT_PAY;
    static constexpr int VETOED = UpgradeLevel::VETOED;
    static constexpr int NOT_WHOLE = 5;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new Upgrades; }

    Upgrades() = default;
    ~Upgrades() override;

    // The entity's upgrades extender, or null.
    static Upgrades* FromEntity(const xEntity::eEntity* entity);

    int GetLevelCount() const { return m_levelCount; }
    const UpgradeLevel& GetLevel(int index) const { return m_levels[static_cast<size_t>(index)]; }
    int GetCurrentUpgrade() const { return m_currentUpgrade; }
    int GetMaxUpgradeOverride() const { return m_maxUpgrade; }
    void SetMaxUpgradeOverride(int max) { m_maxUpgrade = max; }
    bool IsUpgradeFinished() const { return m_upgradeFinished; }
    bool CheckConditions() const { return m_checkConditions; }

    // How many upgrades the building may have: its own cap, else the mission's limitation of its
    // type, never more than its steps; 0 for a cap below 0.
    unsigned GetMaxUpgrade() const;
    int CheckNextUpgrade(bool interfaceFlag);
    bool GotoNextUpgrade();
    // The same steps whenever the building is not at its maximum (the editor's forced upgrade).
    void ForceNextUpgrade();
    bool UpgradeTo(int level, bool checkConditions);
    // The next step, or null at the maximum.
    const UpgradeLevel* GetUpgradeDescription() const;
    // The finished step's income and actions (called by the building extender).
    void ApplyFinishedLevel();
    // Enables the level-bound zones up to the current level, disables those above.
    void UpdateLevelZones();
    // The half-second watch of a running upgrade.
    void CheckUpgradeFinished();
    void OnInfrequentQuant() override { CheckUpgradeFinished(); }

    // --- prerequisites ----------------------------------------------------------------------------
    // Asks the building's holders of prerequisites (7000327) for those of the level.
    void RequestPrerequisites(int level, UpgradePrerequsities& prerequisites);
    // The money line of the next step, then a line per required building; nothing at the last level.
    void DescribeNextUpgrade(bool useCurrentPlayer, PrerequisiteInfoList& list);
    bool CheckNextPrerequisites(bool useCurrentPlayer);
    bool IsNextUpgradeAchievable();
    // Whether the prerequisites of the level can be met at all in this mission.
    bool IsUpgradeAchievable(int level);
    bool CheckUpgradePrerequisites(int level) { return IsUpgradeAchievable(level); }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void Start(bool pay);
    void Unsubscribe();
    void LoadLevels(xIo::xSdl::eReader& reader);

    int m_levelCount = 0;
    std::array<UpgradeLevel, MAX_LEVELS> m_levels{};
    bool m_upgradeFinished = true;
    int m_currentUpgrade = 0;
    bool m_checkConditions = true;
    int m_maxUpgrade = -1;
    // The level a load read, taken at the end of the block: a load cut short by a fault of its
    // file keeps the level in force.
    std::optional<int> m_loadedUpgrade;
};

// UpgradeTo on the entity's upgrades extender; false without one.
bool UpgradeEntityTo(xEntity::eEntity* entity, int level, bool checkConditions);
// The area tagged "build_area" of the entity's zones, or null.
const xGeometry::eBoundingObject* GetBuildAreaZone(const xEntity::eEntity* entity);
// The entities whose areas meet the box (spatial mask 1), in id order.
std::vector<xEntity::eEntity*> QueryEntitiesInBox(const xGeometry::eBoundingObject& box);
// Every unit in the area that stands blocked is stopped and put by the building's door, facing
// away from the building. Nothing for a null area or a building without a door bone.
void PushUnitsOutOfArea(xEntity::eEntity* building, const xGeometry::eBoundingObject* area);

}  // namespace Game
