/*
 * Computes a unit's effective statistics on demand from the unit type's record, the hero's random
 * offsets, the growth with its level and the effect cash. Stat events alter only the cash; the
 * getters then work out the new value, which goes to the owner as a notification or, for health,
 * straight into its health extender. The record is found by the entity's name on loading and
 * handed on by MakeInstance, while a hero draws its offsets at spawn unless they were loaded or
 * set before. The perks share the cash, and a flag tells whether their effects are already in it,
 * so the two must be loaded and copied together.
 */
#include "Game/RPG/RPGModule.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

xSet::eFloat& MinDPS() { return xSet::RegisterFloat("zqMinDPS", 1.0f); }
xSet::eFloat& HealthGrowFactor() { return xSet::RegisterFloat("zqManaAndHealthGrowLevelFactor", 1.2f); }
xSet::eFloat& DPSGrowFactor() { return xSet::RegisterFloat("zqDPSGrowLevelFactor", 0.07f); }

const StatBlock& NeutralRecord() {
    static const StatBlock block = StatBlock::TableDefault();
    return block;
}

// The primary statistic of a damage kind: strength for hand to hand, agility for distance,
// intellect for magic.
float Primary(const StatBlock& b, int kind) {
    return kind == 0 ? b.strength : kind == 1 ? b.agility : b.intellect;
}

bool ValidKind(int kind) { return kind >= 0 && kind < StatBlock::DAMAGE_KINDS; }

}  // namespace

RPGModule* RPGModule::Find(const xEntity::eEntity* entity) { return xEntity::Extender<RPGModule>(entity); }

RPGModule* GetRPGModule(const xEntity::eEntity* entity) {
    return RequireExtender<RPGModule>(entity, "RPG/RPGModule", __LINE__, MissingExtenderText("RPGModule"));
}

void RPGModule::RegisterTunables() {
    // Every unit's statistics grow by them: the same on every peer.
    SimulationTunable(MinDPS());
    SimulationTunable(HealthGrowFactor());
    SimulationTunable(DPSGrowFactor());
}

const StatBlock& RPGModule::Record() const { return m_unitTypeRecord ? *m_unitTypeRecord : NeutralRecord(); }

bool RPGModule::IsHero() const { return Owner() && EntityClasses::EntityHasClass(Owner(), EntityClass::Hero); }

Level* RPGModule::GetLevelExtender() { return CachedLevel(); }

Level* RPGModule::CachedLevel() const {
    if (!m_levelExtender && Owner()) m_levelExtender = FindExtender<Level>(Owner());
    return m_levelExtender;
}

// A hero without a level extender grows as one of level 1.
int RPGModule::GrowthLevel() const {
    const Level* level = CachedLevel();
    return level ? level->GetLevel() : 1;
}

float RPGModule::HealthGrowth() const {
    if (!IsHero()) return 1.0f;
    // With the registered factor 1.2 a hero of level 1 gets (1 + 2) * 1.2 = 3.6 and one of level
    // 10 gets 14.4; other units stay at 1.
    return static_cast<float>(GrowthLevel() + 2) * HealthGrowFactor().Get();
}

float RPGModule::DPSGrowth() const {
    if (!IsHero()) return 1.0f;
    // With the registered factor 0.07 level 1 gives 6 * 0.07 = 0.42 and level 10 gives 1.05, so a
    // hero below level 10 deals less than its record's plain sum.
    return static_cast<float>(GrowthLevel() + 5) * DPSGrowFactor().Get();
}

float RPGModule::GetStrength() const {
    return m_cash.GetStrength() + m_randomization.GetStrength() + Record().strength;
}
float RPGModule::GetAgility() const { return m_cash.GetAgility() + m_randomization.GetAgility() + Record().agility; }
float RPGModule::GetIntellect() const {
    return m_cash.GetIntellect() + m_randomization.GetIntellect() + Record().intellect;
}
float RPGModule::GetStamina() const { return m_cash.GetStamina() + m_randomization.GetStamina() + Record().stamina; }

float RPGModule::GetMaxHealth() const {
    const StatBlock& r = Record();
    // The cash stays outside the growth: 10 stamina from an item is 10 health at any level, while
    // 10 in the record is 36 for a hero of level 1 (growth 3.6). A point of stamina counts as a
    // point of health.
    return m_cash.GetStamina() + m_cash.GetMaxHealth() +
           (m_randomization.GetStamina() + r.stamina + r.maxHealth) * HealthGrowth();
}

float RPGModule::GetMaxMana() const {
    const StatBlock& r = Record();
    // Built like the health maximum, with intellect in the place of stamina.
    return m_cash.GetIntellect() + m_cash.GetMaxMana() +
           (m_randomization.GetIntellect() + r.intellect + r.maxMana) * HealthGrowth();
}

// A product, not a sum: the cash holds a factor here, and the random offsets play no part.
float RPGModule::GetMovement() const { return m_cash.GetMovement() * Record().movement; }

float RPGModule::GetDPS(int kind) const {
    if (!ValidKind(kind)) return MinDPS().Get();
    const StatBlock& r = Record();
    // For hand to hand with 2 strength and 3 damage in the cash, 10 strength and 5 damage in the
    // record and no offset, a plain unit gets 5 + 15 = 20 and a hero of level 1 gets 5 + 15 * 0.42
    // = 11.3.
    const float value = Primary(m_cash.Values(), kind) + m_cash.GetDPS(kind) +
                        (Primary(r, kind) + Primary(m_randomization.Values(), kind) + r.dps[kind]) * DPSGrowth();
    return value >= MinDPS().Get() ? value : MinDPS().Get();
}

float RPGModule::GetDefence(int kind) const {
    if (!ValidKind(kind)) return 0.0f;
    const float sum = m_cash.GetDefence(kind) + Record().defence[kind];
    // The floor applies to the answer alone and is not written back: a record of 2 with -5 in the
    // cash answers 0.
    return sum < 0.0f ? 0.0f : sum;
}

float RPGModule::GetFrequencyFactor() const { return m_cash.GetFrequencyFactor() * Record().frequencyFactor; }

void RPGModule::SetClassRandomization(float agility, float strength, float stamina, float intellect) {
    m_randomization.SetAgility(agility, nullptr, false);
    m_randomization.SetStrength(strength, nullptr, false);
    m_randomization.SetStamina(stamina, nullptr, false);
    m_randomization.SetIntellect(intellect, nullptr, false);
    // Keeps RandomizeClass from drawing over the restored offsets when the hero spawns.
    m_needsRandomization = false;
}

void RPGModule::RefreshMaxHealth() {
    if (!Owner() || HasExtenderSlot<Building>(Owner())) return;
    if (Health* health = xEntity::Extender<Health>(Owner())) health->SetMaximum(GetMaxHealth());
}

void RPGModule::Tell(unsigned code, float value, int kind) {
    // Without an owner nobody is told, but a stat event has still changed the cash by then.
    if (!Owner()) return;
    StatNotify notify(code, value, kind);
    notify.Send(Owner());
}

void RPGModule::HandleEvent(const eEvent& event) {
    const auto* data = event.DataAs<StatChangedEventData>();
    // An event without stat data is ignored. In each case below the cash changes first and the
    // getter is asked afterwards, so the owner receives the full effective value and not the
    // change.
    if (!data) return;
    const float c = data->change;
    const int k = data->kind;
    switch (event.Id()) {
        case EffectorParams::EV_STRENGTH:
            m_cash.SetStrength(m_cash.GetStrength() + c, nullptr, false);
            Tell(NC_STRENGTH, GetStrength());
            Tell(NC_DPS, GetDPS(0), 0);
            break;
        case EffectorParams::EV_AGILITY:
            m_cash.SetAgility(m_cash.GetAgility() + c, nullptr, false);
            Tell(NC_AGILITY, GetAgility());
            Tell(NC_DPS, GetDPS(1), 1);
            break;
        // Intellect feeds both the magic damage and the mana maximum, so both are told again.
        case EffectorParams::EV_INTELLECT:
            m_cash.SetIntellect(m_cash.GetIntellect() + c, nullptr, false);
            Tell(NC_INTELLECT, GetIntellect());
            Tell(NC_DPS, GetDPS(2), 2);
            Tell(NC_MAX_MANA, GetMaxMana());
            break;
        // Stamina raises health instead of a damage kind; the new maximum is set on the health
        // extender, with no notification sent from here.
        case EffectorParams::EV_STAMINA:
            m_cash.SetStamina(m_cash.GetStamina() + c, nullptr, false);
            Tell(NC_STAMINA, GetStamina());
            RefreshMaxHealth();
            break;
        case EffectorParams::EV_MAX_HEALTH:
            m_cash.SetMaxHealth(m_cash.GetMaxHealth() + c, nullptr, false);
            RefreshMaxHealth();
            break;
        case EffectorParams::EV_MAX_MANA:
            m_cash.SetMaxMana(m_cash.GetMaxMana() + c, nullptr, false);
            Tell(NC_MAX_MANA, GetMaxMana());
            break;
        case EffectorParams::EV_MOVEMENT:
            // The change is a factor, so an effect of 1.5 is taken back by sending 1 / 1.5, not
            // -1.5. The frequency factor below works the same way.
            m_cash.SetMovement(m_cash.GetMovement() * c, nullptr, false);
            Tell(NC_MOVEMENT, GetMovement());
            break;
        case EffectorParams::EV_DPS:
            // A kind out of range neither touches the cash nor tells the owner.
            if (!ValidKind(k)) return;
            m_cash.SetDPS(m_cash.GetDPS(k) + c, k, nullptr, false);
            Tell(NC_DPS, GetDPS(k), k);
            break;
        case EffectorParams::EV_DEFENCE:
            if (!ValidKind(k)) return;
            m_cash.SetDefence(m_cash.GetDefence(k) + c, k, nullptr, false);
            Tell(NC_DEFENCE, GetDefence(k), k);
            break;
        case EffectorParams::EV_FREQUENCY_FACTOR:
            m_cash.SetFrequencyFactor(m_cash.GetFrequencyFactor() * c, nullptr, false);
            Tell(NC_FREQUENCY_FACTOR, GetFrequencyFactor());
            break;
        default: break;
    }
}

void RPGModule::RandomizeClass() {
    // The flag is left set for a unit that is no hero; it is cleared only where the offsets are
    // really drawn.
    if (!m_needsRandomization || !IsHero()) return;
    m_needsRandomization = false;
    const StatBlock& r = Record();
    using Setter = void (EffectorParams::*)(float, eEventable*, bool);
    // The order of the rows is the order of the draws. The generator is shared, so another order
    // or number of draws would give other offsets here and shift whatever is drawn after them.
    const std::pair<Setter, float> stats[] = {{&EffectorParams::SetStrength, r.strength},
                                              {&EffectorParams::SetAgility, r.agility},
                                              {&EffectorParams::SetIntellect, r.intellect},
                                              {&EffectorParams::SetStamina, r.stamina}};
    for (const auto& [set, base] : stats) {
        // The remainder 0 to 10 becomes an offset of -5 to 5; the cast comes before the
        // subtraction so that small remainders can turn negative.
        const int drawn = static_cast<int>(xRnd::randomizer->Next() % 11u) - 5;
        // Keeps a whole-numbered statistic at 1 or more: with a base of 3 the lowest offset is -2,
        // so a draw of -5 still leaves 1. With a base of 10 the limit is -9 and does not matter.
        const int lowest = static_cast<int>(1.0f - base);
        (m_randomization.*set)(static_cast<float>(drawn > lowest ? drawn : lowest), nullptr, false);
    }
    // Sent after all four offsets are set, so that a listener reading the statistics finds the
    // final ones.
    const int level = Level::GetEntityLevel(Owner());
    LevelChangedNotify notify(level, false);
    notify.Send(Owner());
}

void RPGModule::OnNotify(xEntity::eNotify& notify) {
    OnPerksNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            // Attaching asks for the two notifications this class needs itself; the perks ask for
            // theirs in OnPerksNotify.
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            break;
        case xEntity::NC_Spawn::ID:
            RandomizeClass();
            // The speed is read once at spawn; a unit without a mover keeps the default of 1.
            if (const AI::eIMover* mover = AI::FindMover(Owner())) m_baseSpeed = mover->GetSpeed(0);
            break;
        default: break;
    }
    xEntity::eExtender::OnNotify(notify);
}

void RPGModule::TellAll() {
    Tell(NC_STRENGTH, GetStrength());
    Tell(NC_AGILITY, GetAgility());
    Tell(NC_INTELLECT, GetIntellect());
    Tell(NC_STAMINA, GetStamina());
    // The health maximum has no code among the stat notifications, so it goes through the health
    // extender.
    RefreshMaxHealth();
    Tell(NC_MAX_MANA, GetMaxMana());
    Tell(NC_MOVEMENT, GetMovement());
    for (int k = 0; k < StatBlock::DAMAGE_KINDS; ++k) Tell(NC_DPS, GetDPS(k), k);
    for (int k = 0; k < StatBlock::DAMAGE_KINDS; ++k) Tell(NC_DEFENCE, GetDefence(k), k);
    Tell(NC_FREQUENCY_FACTOR, GetFrequencyFactor());
}

void RPGModule::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    PerksPage();
    if (xDda::SublevelBegin("unitClass")) {
        TellAll();
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("cash")) {
        // The page edits a copy: its setters send the change as a stat event, which adds it into
        // the cash once (editing the cash itself would add every change twice).
        EffectorParams shown = m_cash;
        shown.DDA_Handle(this);
        xDda::SublevelEnd();
    }
    if (Utility::DDACloseIfDone()) PerkFunctions();
}

// The unit type's record is not written, since loading finds it again by the entity's name.
void RPGModule::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("effectorcash");
    m_cash.Save(writer);
    writer.endbl();
    writer.begb("unitclassrandomization");
    m_randomization.Save(writer);
    writer.endbl();
    const RPGModule* p = Utility::PrototypeAs<RPGModule>(prototype);
    StorePerks(writer, p);
    Utility::StoreIfDiffers(writer, "magic_blockers", *this, p, &RPGModule::m_magicBlockers);
    Utility::StoreIfDiffers(writer, "ai_lock", *this, p, &RPGModule::m_aiLock);
}

void RPGModule::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // Done at the first block, before any value is read. Without a table or an entry of that name
    // the record stays null and the getters fall back on the neutral one.
    if (it.First() && Owner()) {
        const RPGParamsDB* table = RPGParamsDB::Instance();
        m_unitTypeRecord = table ? table->Find(eTag(xEntity::Name(Owner()))) : nullptr;
    }
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("effectorcash")) {
        m_cash.Load(it.reader);
        // The saved cash includes the perks' effects; left dirty, RebuildCash would add them a
        // second time.
        m_cashDirty = false;
    } else if (cursor.Accept("unitclassrandomization")) {
        m_randomization.Load(it.reader);
        // The saved offsets stand for the draw, so a loaded hero keeps its statistics at the next
        // spawn.
        m_needsRandomization = false;
    } else if (cursor.Accept("magic_blockers")) {
        it.reader >> m_magicBlockers;
    } else if (cursor.Accept("ai_lock")) {
        it.reader >> m_aiLock;
    } else if (cursor.Accept("perks")) {
        // The loaded cash already holds their effects.
        LoadList(it.reader, m_perks, this);
    } else if (cursor.Accept("unitclass") || cursor.Accept("alleffects")) {
        // Older blocks: skipped whole.
    }
    // Waits for the last block because the perks may come anywhere among them.
    if (it.Last()) StopPerkTimersIfRaw();
    xEntity::eExtender::LoadIt(it);
}

void RPGModule::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    // A prototype of another class, or the module itself, leaves the values as they are. The
    // random offsets are not copied, so each hero made from a definition draws its own; the base
    // speed is read at spawn.
    if (const RPGModule* p = Utility::PrototypeAs<RPGModule>(prototype); p && p != this) {
        m_cash = p->m_cash;
        m_unitTypeRecord = p->m_unitTypeRecord;
        m_magicBlockers = p->m_magicBlockers;
        m_aiLock = p->m_aiLock;
        // Also takes over the dirty flag, which is only right together with the cash copied above.
        CopyPerks(*p);
    }
}

}  // namespace Game
