/*
 * Counts down a unit's upgrade and then swaps the unit for a newly spawned one. Start sets the
 * order, OnNotify passes each quant to Update, and Update calls Replace once the delay is over and
 * its tests pass. Replace reads the old unit's name, level, tags and lord id before deleting it,
 * because the extender itself belongs to that unit, and then hands them to the new one. Store,
 * LoadIt and MakeInstance carry the same four fields through saves and copies.
 */
#include "Game/Units/DelayedUnitUpgrade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Fighting/Knockback.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SelectionQueries.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetValue.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// A saved time: a finite number, or the save is refused.
float ReadUpgradeSeconds(xIo::xSdl::eReader& reader, const char* key) {
    // Update tests m_elapsed < m_delay, and a NaN on either side makes that false, so the upgrade
    // would happen at once; an infinite delay would never end.
    float seconds = 0.0f;
    reader >> seconds;
    if (!std::isfinite(seconds)) reader.Fail(std::string("a delayed upgrade's ") + key + " is no number");
    return seconds;
}

// Shared by all units and null until a recorder is installed, so Replace tests it before the call.
DelayedUnitUpgrade::UpgradedLordRecorder g_upgradedLordRecorder = nullptr;

}  // namespace

void DelayedUnitUpgrade::SetUpgradedLordRecorder(UpgradedLordRecorder recorder) { g_upgradedLordRecorder = recorder; }

DelayedUnitUpgrade* DelayedUnitUpgrade::FromEntity(const xEntity::eEntity* entity) {
    return entity ? dynamic_cast<DelayedUnitUpgrade*>(entity->Extenders().Find(NAME)) : nullptr;
}

// Elapsed time goes back to zero, so a second Start waits the full new delay. A null guild is
// accepted here, but Update then never gets as far as Replace.
void DelayedUnitUpgrade::Start(float delay, const xEntity::xRaw::eId& target, xEntity::eEntity* guild) {
    m_delay = delay;
    m_elapsed = 0.0f;
    m_target = target;
    m_ownerGuild = guild;
}

void DelayedUnitUpgrade::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    // Update depends on quant notices, and the attach notice is the point where the extender calls
    // Notify with their code.
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Quant::ID);
    else if (notify.Code() == xEntity::NC_Quant::ID) Update();
}

void DelayedUnitUpgrade::Update() {
    // Time is added before any test, so it also runs on while the unit is dead or knocked back.
    // With a delay of 1.0 and quants of 0.25 the fourth call reaches 1.0, which is no longer below
    // the delay, and goes on. A blocked upgrade keeps its elapsed time and is tried again on the
    // next quant.
    m_elapsed += eQuantImpl::delta;
    xEntity::eEntity* unit = Owner();
    xEntity::eEntity* guild = m_ownerGuild.Get();
    if (m_elapsed < m_delay || !unit || !guild) return;
    if (const Knockback* knockback = Knockback::FromEntity(unit); knockback && knockback->IsActive()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not upgrade unit because knockback is active . " << Utility::EntityToString(unit)
                                                << xConsole::endl;
        return;
    }
    if (Death::IsUnitDead(unit)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can not upgrade unit because it's dead. " << Utility::EntityToString(unit)
                                                << xConsole::endl;
        return;
    }
    Replace(unit, guild);
}

xEntity::eEntity* DelayedUnitUpgrade::Replace(xEntity::eEntity* unit, xEntity::eEntity* guild) {
    // The spawn's announcement waits until the new unit has its kingdom: the units' observer asks
    // for it.
    xEntity::eEntity* upgraded = xEntity::eSpawn(m_target).Manager(0).Position(unit->Position()).DisableSpawn();
    // Nothing has been taken from the old unit yet, so it stays as it was and Update tries again
    // on the next quant.
    if (!upgraded) return nullptr;
    // An old unit without a nationality leaves the new one with whatever it was spawned with;
    // otherwise the new unit gets the extender if it lacks one.
    if (const EntityNationality* old = EntityNationality::Find(unit)) {
        auto* nationality = EntityNationality::Find(upgraded);
        if (!nationality) nationality = dynamic_cast<EntityNationality*>(upgraded->ExtenderCreate(EntityNationality::NAME));
        if (nationality) nationality->SetFatherland(old->GetFatherland());
    }
    upgraded->Spawn();
    Unit::SetOwnerBuilding(upgraded, guild);
    const NameExtender* oldName = NameExtender::FromEntity(unit);
    NameExtender* newName = NameExtender::FromEntity(upgraded);
    if (oldName && newName) newName->GetLocName().TakeNameFrom(oldName->GetLocName());
    // The unique name goes with the old unit and comes back on the new one.
    const string uniqueName = oldName ? oldName->Name() : string();
    // Level 0 stands for no level extender, and SetLevel is skipped for it below, so the new unit
    // keeps its own level.
    const int level = GetLevelExtender(unit) ? GetLevelExtender(unit)->GetLevel() : 0;
    const std::vector<eTag> tags = xEntity::Tags(unit);
    const Unit* oldUnit = Unit::FromEntity(unit);
    const std::string lordId = oldUnit ? oldUnit->GetLordId() : std::string();
    // The extender goes with the old unit: nothing of it is touched past this point.
    xEntity::eEntity* old = unit;
    xEntity::Delete(old, 0);
    if (newName && !uniqueName.empty()) newName->SetName(uniqueName, true);
    if (Level* newLevel = GetLevelExtender(upgraded); newLevel && level > 0) newLevel->SetLevel(level);
    xEntity::Tags(upgraded, tags);
    const KingdomDescriptor& current = GetCurrentPlayerKingdom();
    // The new unit is selected when it belongs to the current player's kingdom, whether or not the
    // old one was selected. The empty name is ruled out first, or two unnamed kingdoms would count
    // as the same.
    if (const EntityNationality* nationality = EntityNationality::Find(upgraded);
        nationality && !current.GetName().str().empty() && nationality->GetFatherland().GetName() == current.GetName())
        Ui::SelectEntity(upgraded, 2, 2, 0);
    if (Unit* newUnit = Unit::FromEntity(upgraded)) {
        if (Utils::CashCard* card = newUnit->PersonalCard()) {
            card->Keeper().SetEnabled(0, true);
            card->Keeper().Set(0, xSet::ValueOr<float>("zqDefaultUpgradedUnitTreasures", 100.0f));
        }
        // An empty lord id means there is nothing to carry over, and the recorder is not called.
        if (!lordId.empty()) {
            newUnit->SetLordId(lordId);
            if (g_upgradedLordRecorder) g_upgradedLordRecorder(lordId, upgraded);
        }
    }
    // Sent last, so receivers find the new unit with its kingdom, guild, name, level and tags
    // already set.
    eEvent(EV_UNIT_UPGRADED, new UnitUpgradedEventData(old, upgraded)).Send();
    return upgraded;
}

void DelayedUnitUpgrade::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["delay"] << m_delay << xIo::xSdl::endl;
    writer["elapsed"] << m_elapsed << xIo::xSdl::endl;
    writer["target"] << m_target.Text() << xIo::xSdl::endl;
    if (m_ownerGuild.Get()) Utility::StoreEntityId(writer, "owner_guild", m_ownerGuild.Get());
}

void DelayedUnitUpgrade::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("delay")) m_delay = ReadUpgradeSeconds(it.reader, "delay");
    else if (cursor.Accept("elapsed")) m_elapsed = ReadUpgradeSeconds(it.reader, "elapsed");
    else if (cursor.Accept("target")) m_target = xEntity::xRaw::eId(it.reader.GetString());
    else if (cursor.Accept("owner_guild")) Utility::ReadEntityLink(it.reader, m_ownerGuild);
    // The base class sees every item, including those accepted above.
    xEntity::eExtender::LoadIt(it);
}

void DelayedUnitUpgrade::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    // A prototype of another class, or the object itself, leaves the fields untouched. The guild
    // is copied through Get, so a link whose guild is gone arrives as null.
    if (const auto* source = dynamic_cast<const DelayedUnitUpgrade*>(prototype); source && source != this) {
        m_delay = source->m_delay;
        m_elapsed = source->m_elapsed;
        m_target = source->m_target;
        m_ownerGuild = source->m_ownerGuild.Get();
    }
}

}  // namespace Game
