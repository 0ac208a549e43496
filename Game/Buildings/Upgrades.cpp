/*
 * Moves a building through its upgrade steps and watches each one until the work is done.
 * CheckNextUpgrade decides, Start carries the step out and subscribes to the infrequent quant
 * manager, and CheckUpgradeFinished announces the end and drops the subscription. m_currentUpgrade
 * ties it together: it is the level in force, counted from the start of the work, and also the
 * index in m_levels of the next step. Prerequisites are not stored here but requested by event
 * each time they are needed.
 */
#include "Game/Buildings/Upgrades.h"

#include <algorithm>
#include <charconv>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/LevelSuffix.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/UpgradePrerequsities.h"
#include "Game/Buildings/UpgradesLimitations.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Zones.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Spatial.h"

namespace Game {

// The manager was given a pointer to this object, so the subscription must not outlive it.
Upgrades::~Upgrades() { Unsubscribe(); }

Upgrades* Upgrades::FromEntity(const xEntity::eEntity* entity) { return FindExtender<Upgrades>(entity); }

// The building's own maximum comes first, and the limitations are consulted only when it is -1.
// With 5 steps and a limitation of 3 the result is min(5, 3 - 1) = 2. It never exceeds
// m_levelCount, which callers rely on when they index m_levels.
unsigned Upgrades::GetMaxUpgrade() const {
    int max = m_levelCount;
    if (m_maxUpgrade != -1) {
        max = std::min(m_levelCount, m_maxUpgrade);
    } else if (const UpgradesLimitations* limits = UpgradesLimitations::Get()) {
        const xEntity::eEntity* owner = Owner();
        if (owner && limits->HasLimitation(owner)) {
            // A limitation of 0 would give -1; as a maximum below 0 it would lift every cap.
            const long long limit = static_cast<long long>(limits->GetMaxUpLevel(owner)) - 1;
            max = static_cast<int>(std::min<long long>(m_levelCount, limit));
        }
    }
    // A negative value turned into unsigned would become a huge maximum, so it ends as 0.
    return max < 0 ? 0u : static_cast<unsigned>(max);
}

// The maximum holds in every case, while the test for a whole building is skipped when conditions
// are off. The bound must be tested first, because it also protects the index into m_levels.
int Upgrades::CheckNextUpgrade(bool interfaceFlag) {
    if (m_currentUpgrade < 0 || static_cast<unsigned>(m_currentUpgrade) >= GetMaxUpgrade()) return AT_MAXIMUM;
    const Building* building = Building::FromEntity(Owner());
    if (m_checkConditions && !(building && building->IsWhole())) return NOT_WHOLE;
    return m_levels[static_cast<size_t>(m_currentUpgrade)].Check(Owner(), m_checkConditions, interfaceFlag);
}

bool Upgrades::GotoNextUpgrade() {
    if (CheckNextUpgrade(false) != OK) return false;
    Start(m_checkConditions);
    return true;
}

// Overrides every refusal but the maximum, where there is no step left to start. Payment is still
// attempted while conditions are on.
void Upgrades::ForceNextUpgrade() {
    if (CheckNextUpgrade(false) == AT_MAXIMUM) return;
    Start(m_checkConditions);
}

// Callers must have ruled out AT_MAXIMUM, since the index is not tested here. The step is picked
// before the level is raised: from level 0, m_levels[0] is paid and the level becomes 1.
void Upgrades::Start(bool pay) {
    xEntity::eEntity* owner = Owner();
    const UpgradeLevel& level = m_levels[static_cast<size_t>(m_currentUpgrade)];
    if (Health* health = FindExtender<Health>(owner)) health->SetMaximum(health->GetMax() + level.health);
    // Reopens the watch; with the flag still set, CheckUpgradeFinished would return at once and
    // never announce this step.
    m_upgradeFinished = false;
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, WATCH_PERIOD, false);
    if (pay) level.Pay(owner);
    // Has to come before the calls below: StartUpgrade is given the new level, and
    // UpdateLevelZones compares the zones with it. The build area is looked up last, after the
    // zones have changed.
    ++m_currentUpgrade;
    if (Building* building = Building::FromEntity(owner)) building->StartUpgrade(m_currentUpgrade);
    UpdateLevelZones();
    PushUnitsOutOfArea(owner, GetBuildAreaZone(owner));
}

// m_checkConditions is a member that the whole chain of calls reads, so both exits set it back to
// true. A refused step ends the run but the steps already started stay. A target at or below the
// present level succeeds without doing anything.
bool Upgrades::UpgradeTo(int level, bool checkConditions) {
    m_checkConditions = checkConditions;
    for (int i = m_currentUpgrade; i < level; ++i) {
        if (!GotoNextUpgrade()) {
            m_checkConditions = true;
            return false;
        }
    }
    m_checkConditions = true;
    return true;
}

bool UpgradeEntityTo(xEntity::eEntity* entity, int level, bool checkConditions) {
    Upgrades* upgrades = Upgrades::FromEntity(entity);
    return upgrades && upgrades->UpgradeTo(level, checkConditions);
}

// Describes the step that would come next, not the one in force. The pointer leads into m_levels,
// so loading new steps changes what it shows.
const UpgradeLevel* Upgrades::GetUpgradeDescription() const {
    if (m_currentUpgrade < 0 || static_cast<unsigned>(m_currentUpgrade) >= GetMaxUpgrade()) return nullptr;
    return &m_levels[static_cast<size_t>(m_currentUpgrade)];
}

void Upgrades::ApplyFinishedLevel() {
    // Level 1 was reached through m_levels[0], hence the index one lower. Level 0 has no step
    // behind it and gains nothing.
    if (m_currentUpgrade >= 1 && m_currentUpgrade <= m_levelCount)
        m_levels[static_cast<size_t>(m_currentUpgrade - 1)].Apply(Owner());
}

void Upgrades::UpdateLevelZones() {
    xEntity::eZones* zones = xEntity::Zones(Owner());
    if (!zones) return;
    bool changed = false;
    for (xEntity::eZone* zone : zones->Zones()) {
        if (!zone || !(zone->Flags() & xEntity::eZone::FLAG_LEVEL)) continue;
        // Lower levels stay enabled: at level 1 the zones with suffix 0 or 1 are on and those with
        // 2 are off.
        const bool enable = ParseLevelSuffix(zone->Id().str()) <= m_currentUpgrade;
        const uint32_t word = enable ? (zone->Word() | xEntity::eZone::WORD_ENABLED) : (zone->Word() & ~xEntity::eZone::WORD_ENABLED);
        if (word == zone->Word()) continue;
        zone->Word(word);
        changed = true;
    }
    // The areas and the pnet are rebuilt only if some zone was really switched.
    if (!changed) return;
    zones->UpdateAreas();
    zones->UpdatePnet();
}

void Upgrades::CheckUpgradeFinished() {
    Building* building = Building::FromEntity(Owner());
    if (!building || m_upgradeFinished || !building->IsWhole()) return;
    // Set before the event goes out, so that a handler calling back into this method does not
    // announce the same step twice.
    m_upgradeFinished = true;
    eEvent(EV_UPGRADE_FINISHED, new UpgradeFinishedEventData(building, m_currentUpgrade)).Send();
    Unsubscribe();
}

void Upgrades::Unsubscribe() {
    if (!IsSubscribed()) return;
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

// --- the build area -----------------------------------------------------------------------------------

const xGeometry::eBoundingObject* GetBuildAreaZone(const xEntity::eEntity* entity) {
    const xEntity::eZones* zones = entity ? xEntity::Zones(entity) : nullptr;
    return zones ? zones->GetArea(eTag("build_area")) : nullptr;
}

std::vector<xEntity::eEntity*> QueryEntitiesInBox(const xGeometry::eBoundingObject& box) {
    return xSpatial::_IntersectMain(box, 1, nullptr);
}

// Moves only entities that have a mover and now stand on a blocked position; others in the area
// stay where they are. Without a structure bone there is no door to put them at, and nobody is
// moved.
void PushUnitsOutOfArea(xEntity::eEntity* building, const xGeometry::eBoundingObject* area) {
    if (!area || !building) return;
    const Building* extender = Building::FromEntity(building);
    const xBone::eBone* door = extender ? extender->GetCurrentStructureBone() : nullptr;
    if (!door) return;
    const Vec3 doorPosition = door->WorldPosition();
    for (xEntity::eEntity* entity : QueryEntitiesInBox(*area)) {
        if (entity == building) continue;
        AI::eIMover* mover = AI::FindMover(entity);
        if (!mover || !mover->IsPositionBlocked(entity->Position())) continue;
        // Movement is stopped first, then the entity is placed at the door.
        mover->IdleAgainStopMoving();
        AI::eIMover::PlaceEntity(entity, doorPosition, building->Position());
    }
}

// --- prerequisites ----------------------------------------------------------------------------------

void Upgrades::RequestPrerequisites(int level, UpgradePrerequsities& prerequisites) {
    // The payload points to the caller's object, which is a local in the methods below, so a
    // handler must fill it during Send and not keep the pointer.
    eEvent(EV_REQUEST_PREREQUISITES, new UpgradePrerequisitesEventData(Owner(), level, &prerequisites)).Send();
}

// Bounded by m_levelCount and not by GetMaxUpgrade, so a step that a maximum holds back is still
// described.
void Upgrades::DescribeNextUpgrade(bool useCurrentPlayer, PrerequisiteInfoList& list) {
    if (m_currentUpgrade < 0 || m_currentUpgrade >= m_levelCount) return;
    const UpgradeLevel& level = m_levels[static_cast<size_t>(m_currentUpgrade)];
    const Kingdom* kingdom = UpgradeLevel::KingdomOf(Owner());
    PrerequisiteInfo money;
    money.type = PT_PRICE;
    money.value = level.cost.Get(TreasureKeeper::MONEY);
    // The entry shows only the money, but is satisfied only if the kingdom can pay the whole cost,
    // other kinds included.
    money.satisfied = kingdom && kingdom->CanPay(level.cost);
    if (!list.Append(money)) return;
    UpgradePrerequsities prerequisites;
    RequestPrerequisites(m_currentUpgrade, prerequisites);
    prerequisites.Describe(useCurrentPlayer, list, Owner());
}

bool Upgrades::CheckNextPrerequisites(bool useCurrentPlayer) {
    if (m_currentUpgrade < 0 || m_currentUpgrade >= m_levelCount) return false;
    UpgradePrerequsities prerequisites;
    RequestPrerequisites(m_currentUpgrade, prerequisites);
    return prerequisites.Check(useCurrentPlayer, Owner());
}

bool Upgrades::IsNextUpgradeAchievable() { return m_currentUpgrade >= 0 && IsUpgradeAchievable(m_currentUpgrade); }

// The level is an index from 0 and may lie beyond the next step. Neither the price nor the maximum
// is looked at.
bool Upgrades::IsUpgradeAchievable(int level) {
    if (level < 0 || level >= m_levelCount) return false;
    UpgradePrerequsities prerequisites;
    RequestPrerequisites(level, prerequisites);
    return prerequisites.IsAchievable();
}

// --- engine slots -----------------------------------------------------------------------------------

void Upgrades::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Dda::ID);
        Notify(xEntity::NC_Spawn::ID);
    } else if (notify.Code() == xEntity::NC_Spawn::ID) {
        // Brings the zones in line with a level that was loaded or copied and not reached through
        // Start.
        UpdateLevelZones();
    }
}

namespace {

void MaxUpgradeChoices(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    for (const char* choice : {"0", "1", "2"}) items.push_back(choice);
}

}  // namespace

void Upgrades::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    string text = std::to_string(m_maxUpgrade);
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &MaxUpgradeChoices;
    if (Utility::DDAParamString("Max upgrade", &text, info)) {
        Utility::DDAReadString(&text);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "2x" yields 2 but stops short of the end, so it is
        // refused and the old maximum stays. "-1" passes and removes the building's own maximum.
        if (error == std::errc() && end == text.data() + text.size())
            m_maxUpgrade = value;
        else
            xConsole::eWriter(xConsole::MODE_ERROR) << "Max upgrade: " << text << " is no whole number" << xConsole::endl;
    }
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("GotoNextUpgrade", xDda::Type<void>()); function) {
        if (!Utility::DDAFunctionPopContext()) return;
        // GotoNextUpgrade and ForceNextUpgrade check again by themselves, so handlers of 7000322
        // can be asked twice for one use of this function.
        switch (CheckNextUpgrade(false)) {
            case OK: GotoNextUpgrade(); break;
            case AT_MAXIMUM: xDebug::Warning(1, "Buildings\\Upgrades", 125, "Can't be upgraded: current upgrade is maximum for this building"); break;
            case NO_FATHERLAND:
            case CANNOT_PAY:
            case VETOED: ForceNextUpgrade(); break;
            default: xDebug::Warning(1, "Buildings\\Upgrades", 133, "Can't be upgraded: unknown reason"); break;
        }
    }
}

void Upgrades::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const Upgrades* p = Utility::PrototypeAs<Upgrades>(prototype);
    Utility::StoreIfDiffers(writer, "currentupgrade", *this, p, &Upgrades::m_currentUpgrade);
    Utility::StoreIfDiffers(writer, "max_upgrade", *this, p, &Upgrades::m_maxUpgrade);
    // The empty block is itself the flag; LoadIt needs only its presence to resume the watch.
    if (!m_upgradeFinished) {
        writer.begb("upgrading");
        writer.endbl();
    }
}

void Upgrades::LoadLevels(xIo::xSdl::eReader& reader) {
    // Taken whole once read: a fault half way keeps the steps in force.
    int count = 0;
    std::array<UpgradeLevel, MAX_LEVELS> levels{};
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        // The steps are the unnamed blocks; named entries are left unclaimed.
        if (it.Named() || it.First() || it.Last()) return;
        it.consumed = 1;
        // A fresh record for each block, so a key missing from one step does not inherit the value
        // of the step before.
        UpgradeLevel level;
        reader.begb();
        level.Load(reader);
        // Steps past the fifth are read and dropped.
        if (count < MAX_LEVELS) levels[static_cast<size_t>(count++)] = level;
    });
    m_levelCount = count;
    m_levels = levels;
    // The level in force never passes the steps, also when the block ends before its own level.
    m_currentUpgrade = std::min(m_currentUpgrade, m_levelCount);
}

// Called once per entry of the block. The level is held in m_loadedUpgrade until the last entry,
// because "available" may follow it and the step count is not known before. With 5 steps a saved 3
// stays 3, while 7 becomes 5 with a message.
void Upgrades::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (it.First()) m_loadedUpgrade.reset();
    if (cursor.Accept("available")) {
        LoadLevels(it.reader);
    } else if (cursor.Accept("currentupgrade")) {
        int level = 0;
        it.reader >> level;
        m_loadedUpgrade = level;
    } else if (cursor.Accept("max_upgrade")) {
        it.reader >> m_maxUpgrade;
    } else if (cursor.Accept("upgrading")) {
        // The watch goes on; the saved sections put it back at its phase.
        m_upgradeFinished = false;
        // The test for an existing subscription keeps a repeated load from subscribing twice.
        if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance(); manager && !IsSubscribed())
            manager->Subscribe(this, WATCH_PERIOD, false);
    }
    if (it.Last() && m_loadedUpgrade) {
        const int loaded = *m_loadedUpgrade;
        m_loadedUpgrade.reset();
        m_currentUpgrade = std::clamp(loaded, 0, m_levelCount);
        if (m_currentUpgrade != loaded)
            xConsole::eWriter(xConsole::MODE_ERROR) << xIo::xRepository::DiskName(it.reader.ResourceName()) << ": currentupgrade "
                                                    << loaded << " is out of the building's " << m_levelCount
                                                    << " upgrade steps; " << m_currentUpgrade << " is taken" << xConsole::endl;
    }
    xEntity::eExtender::LoadIt(it);
}

// Copies the steps, the level and the maximum. An upgrade under way in the prototype is not taken
// over, neither its flag nor its subscription.
void Upgrades::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Upgrades* source = Utility::PrototypeAs<Upgrades>(prototype);
    if (!source || source == this) return;
    m_levelCount = source->m_levelCount;
    m_levels = source->m_levels;
    m_currentUpgrade = source->m_currentUpgrade;
    m_maxUpgrade = source->m_maxUpgrade;
}

}  // namespace Game
