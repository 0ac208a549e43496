#pragma once
// A unit's role-playing module (entity extender "rpgmodule"): its effective statistics, which the
// health and mana maxima follow. Four sources make them: the unit type's record of the unit
// parameter table, the class randomization (a small offset of the four primary statistics drawn
// once per hero from the synchronised generator), the growth with a hero's level, and the effect
// cash, the running sum of what modifies the unit (the inventory's items reach it as the stat
// events 7000199 ... 7000237). Classes that answer other statistics derive from it and share its
// slot.
//
// Saved form (each block only when it holds something):
//     {effectorcash {strength 2.0} {dps "" "" ""} {defence "" "" ""}}
//     {unitclassrandomization {strength -3.0} {agility 4.0} ...}
//     {perks {perkinstance "stun" {remove 7.0}}}  // when the perks differ from the prototype's
//     {magic_blockers 1} {ai_lock 1}               // when they differ from the prototype's
//
// Perks (RPGModulePerks.cpp): the module holds the unit's perk instances, applies their effects to
// the cash and the unit, reacts to their timers, ends some when the unit enters a building and all
// of them when it dies.
#include "Game/RPG/PerkInstance.h"
#include "Game/RPG/PerkList.h"
#include "Game/Units/EffectorParams.h"
#include "Game/Units/EffectorParamsAccess.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Level;
struct StatBlock;
struct PerkApplyContext;
namespace UnitActions {
struct ActionStaticData;
}

class RPGModule : public xEntity::eExtender, public EffectorParamsAccess, public eEventable, public PerkInstanceCallback {
public:
    static constexpr const char* NAME = "rpgmodule";
    // The notifications a stat change sends the owner, with the new value.
    static constexpr unsigned NC_STRENGTH = 59;
    static constexpr unsigned NC_AGILITY = 60;
    static constexpr unsigned NC_INTELLECT = 61;
    static constexpr unsigned NC_STAMINA = 62;
    static constexpr unsigned NC_MAX_MANA = 63;
    static constexpr unsigned NC_MOVEMENT = 64;
    static constexpr unsigned NC_DPS = 65;
    static constexpr unsigned NC_DEFENCE = 66;
    static constexpr unsigned NC_FREQUENCY_FACTOR = 67;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    // The entity's module (or a class derived from it), or null.
    static RPGModule* Find(const xEntity::eEntity* entity);
    static RPGModule* FromEntity(const xEntity::eEntity* entity) { return Find(entity); }

    // The three tunables ("zqMinDPS", "zqManaAndHealthGrowLevelFactor", "zqDPSGrowLevelFactor").
    static void RegisterTunables();

    // The base values of the unit's type (the record of the unit parameter table named like the
    // entity), or null when the table has none: looked up when the module is loaded, copied from
    // the prototype when a unit is made. Without a record the getters use the neutral block.
    const StatBlock* GetUnitTypeRecord() const { return m_unitTypeRecord; }
    // The unit type's record, or a fresh record's values (StatBlock::TableDefault) without one.
    const StatBlock& Record() const;
    const EffectorParams& GetCash() const { return m_cash; }
    const EffectorParams& GetClassRandomization() const { return m_randomization; }
    float GetBaseSpeed() const { return m_baseSpeed; }
    int GetMagicBlockers() const { return m_magicBlockers; }
    int GetAILock() const { return m_aiLock; }
    // Restores a carried-over hero's offsets; the hero draws none afterwards.
    void SetClassRandomization(float agility, float strength, float stamina, float intellect);
    // Ends the perks whose description ends them in a building (the last perk takes each one's
    // place, so the order of the others may change).
    void TerminateInBuildingPerks();

    // Perks are named by tags; the source is whoever caused the perk (a caster), or null.
    // A held perk only has its life restarted; a new one is masked by the immunities of the held
    // ones, applied, and listed unless it is inert or instant (life time 0: done at once). 0.
    int AddPerk(const eTag& perk, xEntity::eEntity* source = nullptr);
    // Removes the first perk of that name, if any. 0.
    int RemovePerk(const eTag& perk);
    bool HasPerk(const eTag& perk) const;
    // Whether the named perk would still change anything here after this unit's immunities.
    bool HasEffect(const eTag& perk) const;
    bool CanBeKnockedBack() const;
    bool CanBeTaunted() const;
    // A "kicked" effect is active and the action costs mana.
    bool IsMagicBlocked(const UnitActions::ActionStaticData& action) const;
    const PerkList& GetPerks() const { return m_perks; }
    // The perks' part of the module's editor page (RPGModulePerksPage.cpp): the sub-level "Perks"
    // with one read-only "perk %d" a listed perk; and, where the page offers functions, "apply
    // perk" ("perk's name", chosen among the data base's, and "perk's target id", the source),
    // "remove perk" and "has effect" (a bool).
    void PerksPage();
    void PerkFunctions();
    bool IsCashDirty() const { return m_cashDirty; }
    void OnPerkExpired(PerkInstance* instance) override;
    void OnPerkPeriod(PerkInstance* instance) override;
    // The health maximum follows GetMaxHealth (not for buildings).
    void RefreshMaxHealth();
    // The owner's level extender, found on first use and kept (looked for again while there is
    // none); null without one.
    Level* GetLevelExtender();

    float GetStrength() const override;
    float GetAgility() const override;
    float GetIntellect() const override;
    float GetStamina() const override;
    float GetMaxHealth() const override;
    float GetMaxMana() const override;
    float GetMovement() const override;
    // The value is never below "zqMinDPS".
    float GetDPS(int kind) const override;
    // Never below 0.
    float GetDefence(int kind) const override;
    float GetFrequencyFactor() const override;

    // The stat events: the change is added to (or, for the two factors, multiplied into) the cash
    // and the owner is told the new value.
    void HandleEvent(const eEvent& event) override;
    void OnNotify(xEntity::eNotify& notify) override;
    // "unitClass": while open, each handling tells the owner every statistic (59 ... 67 and the
    // health maximum); "cash": the effect cash's page, each edit reaching the cash once as a stat
    // event.
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // Perks (RPGModulePerks.cpp).
    PerkApplyContext Context(xEntity::eEntity* source);
    void RemovePerkAt(std::size_t position);
    // Applies every listed perk once when the cash does not hold them yet.
    void RebuildCash();
    // Subscriptions, the tick, the death notifications and the set-up of definitions' perks.
    void OnPerksNotify(xEntity::eNotify& notify);
    // The perks' part of a tick: a dead unit loses every perk; the removed ones are deleted.
    void PerksTick();
    void SetQuantUsed(bool on);
    void StopPerkTimersIfRaw();
    void StorePerks(xIo::xSdl::eWriter& writer, const RPGModule* prototype) const;
    void CopyPerks(const RPGModule& prototype);

    bool IsHero() const;
    float HealthGrowth() const;
    float DPSGrowth() const;
    // The hero's level for its growth: 1 without a level extender.
    int GrowthLevel() const;
    Level* CachedLevel() const;
    // Once per hero: four draws of the shared generator, strength, agility, intellect, stamina.
    void RandomizeClass();
    void Tell(unsigned code, float value, int kind = -1);
    // Every statistic to the owner, as the stat events do one by one.
    void TellAll();

    EffectorParams m_cash;
    const StatBlock* m_unitTypeRecord = nullptr;
    EffectorParams m_randomization;
    // Another extender of the same entity, which lives as long as this one; never copied.
    mutable Level* m_levelExtender = nullptr;
    float m_baseSpeed = 1.0f;
    int m_magicBlockers = 0;
    int m_aiLock = 0;
    PerkList m_perks;
    PerkList m_pendingDeletions;
    bool m_cashDirty = true;
    bool m_quantOn = true;
    bool m_needsRandomization = true;
};

// The entity's module; a missing one is reported as a definition error ("Cannot find 'RPGModule'
// extender. Check '.def' file for errors") and thrown (Game::EMissingExtender).
RPGModule* GetRPGModule(const xEntity::eEntity* entity);

// The owner's new value of a statistic (notifications 59 ... 67); `kind` is the damage kind of
// 65 and 66, -1 otherwise.
class StatNotify : public xEntity::eNotify {
public:
    StatNotify(unsigned code, float v, int k) : xEntity::eNotify(code), value(v), kind(k) {}
    float value;
    int kind;
};

}  // namespace Game
