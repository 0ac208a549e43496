// The role-playing module's perks: the list of a unit's perk instances, their effects on the cash
// and the unit, their timers, their end in a building and at death, and their saved form.
#include <cmath>

#include "Game/Death/Death.h"
#include "Game/RPG/PerkApplyContext.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerksStorage.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// A life time closer to 0 than this makes an instant perk.
constexpr float kInstant = 0.00001f;
// An action costing more mana than this is magic.
constexpr float kMagicCost = 1e-6f;

const eTag& KnockbackTest() {
    static const eTag tag("test_knockback");
    return tag;
}
const eTag& TauntTest() {
    static const eTag tag("test_taunt");
    return tag;
}

PerkList::const_iterator FindPerk(const PerkList& perks, const eTag& name) {
    for (auto it = perks.begin(); it != perks.end(); ++it)
        if ((*it)->GetDescription().name == name) return it;
    return perks.end();
}

}  // namespace

PerkApplyContext RPGModule::Context(xEntity::eEntity* source) {
    return PerkApplyContext(m_cash, m_magicBlockers, m_aiLock, Owner(), source);
}

int RPGModule::AddPerk(const eTag& perk, xEntity::eEntity* source) {
    // The listed perks first, so that neither they nor this one count twice or not at all.
    RebuildCash();
    // A perk already held is not applied again, so its effects do not stack, and the new source is
    // ignored.
    if (auto held = FindPerk(m_perks, perk); held != m_perks.end()) {
        (*held)->RestartLifeTimer();
        return 0;
    }
    std::unique_ptr<PerkInstance> instance = MakePerkInstance(perk, this);
    // The immunities must mask the new perk before its effects are applied. Only the newcomer is
    // masked; the perks already held are left as they are.
    for (const auto& held : m_perks) ApplyPerkImmunities(*instance, *held);
    PerkApplyContext context = Context(source);
    if (!instance->IsInert()) {
        ApplyPerkEffects(*instance, context);
        // The absolute value keeps permanent perks: -1 gives 1 and is listed, as is 5, while 0
        // falls through and is taken back at once.
        if (std::fabs(instance->GetDescription().liveTime) >= kInstant) {
            m_perks.push_back(std::move(instance));
            return 0;
        }
    }
    // Inert or instant: what it healed or hurt stays done, the rest is taken back.
    instance->StopTimers();
    RemovePerkEffects(*instance, context);
    return 0;
}

int RPGModule::RemovePerk(const eTag& perk) {
    const auto found = FindPerk(m_perks, perk);
    // A missing perk gives the end position, which equals the list's size (3 for three perks), and
    // RemovePerkAt ignores it.
    RemovePerkAt(static_cast<std::size_t>(found - m_perks.begin()));
    return 0;
}

void RPGModule::RemovePerkAt(std::size_t position) {
    if (position >= m_perks.size()) return;
    // The effects must be in the cash before they are taken back, or the removal would subtract
    // what was never added.
    RebuildCash();
    // The plain pointer stays valid below: moving the owning pointer to the pending list does not
    // move the instance.
    PerkInstance* instance = m_perks[position].get();
    instance->StopTimers();
    // Deleted on the next tick: the instance may be the one whose timer is calling.
    m_pendingDeletions.push_back(std::move(m_perks[position]));
    m_perks.erase(m_perks.begin() + static_cast<std::ptrdiff_t>(position));
    // Turns the tick on again, since it is the tick that empties the pending list.
    SetQuantUsed(true);
    PerkApplyContext context = Context(nullptr);
    RemovePerkEffects(*instance, context);
}

bool RPGModule::HasPerk(const eTag& perk) const { return FindPerk(m_perks, perk) != m_perks.end(); }

bool RPGModule::HasEffect(const eTag& perk) const {
    std::unique_ptr<PerkInstance> local;
    PerkInstance* probe = nullptr;
    // Without a scene storage a temporary instance does the same job, also with the callback that
    // does nothing and stopped timers.
    if (PerksStorage* storage = PerksStorage::Get()) {
        probe = storage->GetScratchInstance(perk);
    } else {
        local = std::make_unique<PerkInstance>(&PerksStorage::DescriptionOf(perk), &DummyImplementation::Instance());
        local->StopTimers();
        probe = local.get();
    }
    // An unknown name yields the dummy, which is inert, so the answer is false before any immunity
    // is looked at.
    if (probe->IsInert()) return false;
    // This masks the probe itself, which is why each question needs a freshly built one.
    for (const auto& held : m_perks) ApplyPerkImmunities(*probe, *held);
    return !probe->IsInert();
}

// The answer rests on a test perk in the data base: it is false when a held perk masks all of its
// effects, and also when the data base has no such perk.
bool RPGModule::CanBeKnockedBack() const { return HasEffect(KnockbackTest()); }
bool RPGModule::CanBeTaunted() const { return HasEffect(TauntTest()); }

bool RPGModule::IsMagicBlocked(const UnitActions::ActionStaticData& action) const {
    return m_magicBlockers > 0 && action.manaCost > kMagicCost;
}

void RPGModule::OnPerkExpired(PerkInstance* instance) {
    // Compared by address, not by name; an instance that is no longer listed is ignored.
    for (std::size_t i = 0; i < m_perks.size(); ++i)
        if (m_perks[i].get() == instance) return RemovePerkAt(i);
}

void RPGModule::OnPerkPeriod(PerkInstance* instance) {
    // The perk's first source is not kept, so repeated effects run with a null one.
    PerkApplyContext context = Context(nullptr);
    ApplyPerkEffects(*instance, context);
}

void RPGModule::TerminateInBuildingPerks() {
    RebuildCash();
    for (std::size_t i = 0; i < m_perks.size();) {
        PerkInstance& instance = *m_perks[i];
        // The index moves on only past a perk that stays. With A, B, C and A ending, C takes place
        // 0 and is examined there next.
        if (!instance.GetDescription().isInBuildingTerminated) {
            ++i;
            continue;
        }
        instance.StopTimers();
        PerkApplyContext context = Context(nullptr);
        RemovePerkEffects(instance, context);
        std::swap(m_perks[i], m_perks.back());
        // Deletes the instance at once, unlike RemovePerkAt, so this must not run from inside a
        // timer call of a listed perk.
        m_perks.pop_back();
    }
}

void RPGModule::RebuildCash() {
    // The flag starts set and is cleared after the first pass, by loading a saved cash, or by
    // copying a prototype whose cash is complete. Every path that takes effects back calls this
    // first.
    if (!m_cashDirty) return;
    for (std::size_t i = 0; i < m_perks.size(); ++i) OnPerkPeriod(m_perks[i].get());
    m_cashDirty = false;
}

void RPGModule::PerksTick() {
    RebuildCash();
    // Death takes back every perk's effects and then sets both counters to 0, whatever else had
    // raised them.
    if (!Death::IsEntityAlive(Owner())) {
        PerkApplyContext context = Context(nullptr);
        for (const auto& instance : m_perks) {
            instance->StopTimers();
            RemovePerkEffects(*instance, context);
        }
        m_perks.clear();
        m_magicBlockers = 0;
        m_aiLock = 0;
    }
    // The tick is not called from a perk's timer, so the instances removed since the last one can
    // go now.
    m_pendingDeletions.clear();
    // The tick switches itself off and stays off until a removal or a death asks for it, so idle
    // units cost nothing here.
    SetQuantUsed(false);
}

void RPGModule::OnPerksNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(Death::NC_KILLED);
            Notify(Death::NC_DIE);
            // Must match the request just made: if it said false, SetQuantUsed(false) would return
            // early and the tick would never stop.
            m_quantOn = true;
            break;
        case xEntity::NC_AfterAttach::ID: StopPerkTimersIfRaw(); break;
        case xEntity::NC_Quant::ID: PerksTick(); break;
        // A dying unit's next tick takes its perks.
        case Death::NC_DIE:
        case Death::NC_KILLED: SetQuantUsed(true); break;
        default: break;
    }
}

void RPGModule::SetQuantUsed(bool on) {
    // Repeated requests end here, so the engine is told only of real changes.
    if (m_quantOn == on) return;
    m_quantOn = on;
    if (!Owner()) return;
    NotifyEnable(xEntity::NC_Quant::ID, on);
    QuantUse(on);
}

void RPGModule::StopPerkTimersIfRaw() {
    // The perks of a raw entity, a definition, must not run out or repeat. This is called after
    // loading and again after attaching, as the owner may be absent at the first.
    if (!Owner() || !Owner()->Raw()) return;
    for (const auto& instance : m_perks) instance->StopTimers();
}

void RPGModule::StorePerks(xIo::xSdl::eWriter& writer, const RPGModule* prototype) const {
    static const PerkList none;
    // Without a prototype the comparison is with an empty list. When nothing differs the whole
    // block is left out.
    if (!ListDiffers(m_perks, prototype ? prototype->m_perks : none)) return;
    writer.begb("perks") << xIo::xSdl::endl;
    SaveList(writer, m_perks);
    writer.endbl();
}

void RPGModule::CopyPerks(const RPGModule& prototype) {
    m_perks.clear();
    m_pendingDeletions.clear();
    // A clean flag means the copied cash already holds these perks; a dirty one makes the new unit
    // apply them at its first RebuildCash.
    m_cashDirty = prototype.m_cashDirty;
    const bool fromDefinition = prototype.Owner() && prototype.Owner()->Raw();
    CloneList(prototype.m_perks, this, m_perks, fromDefinition);
}

}  // namespace Game
