/*
 * Carries a unit from its death to a grave, a resurrection or its final removal, as a state
 * machine. SetPhase does the work of entering a phase and announces it; Quant watches the phase
 * timer, steps the fades and calls SetPhase again when the time is up. The first step comes from
 * the base through OnDeath, the second from the work notification of the death animation. The two
 * visibility values are shared state, which the opacity factors of body and grave follow. A
 * running fade timer takes precedence over the phases until both entities are deleted.
 */
#include "Game/Death/Deaths/UnitDeath.h"

#include <cmath>

#include "Game/Death/DeathEventData.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/Emotion.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "Game/Utility/QuantTimer.h"
#include "Game/Utility/TimerPeriod.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Volumes.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "Death/Deaths/UnitDeath";
// Indexed by Phase, so the order must match the enum. The same strings are the keys of
// "long_phases" and the labels of the debug page.
constexpr const char* PHASE_NAMES[UnitDeath::PHASE_COUNT] = {
    "unit_die", "unit_alive", "unit_putrefaction", "unit_resurrection", "grave_alive", "grave_putrefaction", "grave_resurrection", "soul"};
// Below this a faded body is hidden.
constexpr float INVISIBLE = 1.1920929e-7f;
const xDda::eValueInfo READ_ONLY = xDda::eValueInfo::WithFlag(0, true);

xSet::eFloat& ResurrectHealth() { return xSet::RegisterFloat("zqUnitDeath_ResurrectHealth", 80.0f); }
xSet::eFloat& ResurrectMana() { return xSet::RegisterFloat("zqUnitDeath_ResurrectMana", 80.0f); }

bool GameMode() { return xScene::eScene::the && xScene::eScene::the->GameMode(); }

// The other three phases hold -1 in m_phaseTimes. Quant divides by the time of a fading phase, so
// an untimed one must not get there.
bool IsTimedPhase(int phase) { return phase != UnitDeath::UNIT_DIE && phase != UnitDeath::UNIT_ALIVE && phase != UnitDeath::SOUL; }

void SendEntityEvent(int id, xEntity::eEntity* entity) { eEvent(id, new xEntity::eEntityEventData(entity)).Send(); }

// Not a number counts as 0.
float Clamp01(float value) { return !(value > 0.0f) ? 0.0f : (value > 1.0f ? 1.0f : value); }

}  // namespace

UnitDeath* GetUnitDeath(const xEntity::eEntity* entity) { return FindExtender<UnitDeath>(entity); }

// The range check keeps an odd phase number from reading past the table; callers have to cope with
// null.
const char* UnitDeath::PhaseName(int phase) { return phase >= 0 && phase < PHASE_COUNT ? PHASE_NAMES[phase] : nullptr; }

int UnitDeath::PhaseByName(std::string_view name) {
    for (int phase = 0; phase < PHASE_COUNT; ++phase)
        if (name == PHASE_NAMES[phase]) return phase;
    return -1;
}

// Called on entering a timed phase. The due time is fixed here, so a phase time edited later
// leaves the running timer alone.
void UnitDeath::StartPhaseTimer(int phase) {
    // A time past the end of the game clock never runs out: the phase lasts until something else
    // ends it.
    uint32_t due = 0;
    if (!Utility::TimerDue(eQuantImpl::current, PhaseTime(phase), PhaseName(phase), false, due)) due = 0;
    m_phaseTimer.SetDue(due);
}

// The share is added to what the unit still has, not set. With a maximum of 200, a health of 0 and
// the default 80 percent, the new value is 0 + 200 * 80 / 100 = 160. A unit without the extender
// is passed over.
void UnitDeath::GiveBackShare(bool mana) {
    xEntity::eEntity* owner = Owner();
    const float percent = mana ? ResurrectMana() : ResurrectHealth();
    if (mana) {
        if (Mana* extender = Mana::Find(owner)) extender->SetValue(extender->GetValue() + extender->GetMax() * percent / 100.0f);
    } else if (Health* extender = FindExtender<Health>(owner)) {
        extender->SetValue(extender->GetValue() + extender->GetMax() * percent / 100.0f);
    }
}

// Does not check whether the step from the old phase makes sense; that is up to the caller.
// m_phase changes first, so whatever the calls below set off already sees the new phase. Entering
// a timed phase again restarts its timer.
void UnitDeath::SetPhase(int phase) {
    xEntity::eEntity* owner = Owner();
    m_phase = phase;
    switch (phase) {
        case UNIT_DIE:
            AI::DisableMoverSteering(owner);
            AI::DisableMover(owner);
            // Switching the mover off is followed by an explicit stop, so that a unit killed while
            // walking does not keep its movement.
            if (AI::eIMover* mover = AI::FindMover(owner)) mover->IdleAgainStopMoving();
            // The work notifications of this animation lead on to the putrefaction; see OnNotify.
            Animation::AnimationRequestNotify(eTag("death")).Send(owner);
            break;
        case UNIT_ALIVE:
            AI::EnableMoverSteering(owner);
            AI::EnableMover(owner);
            // Through the whole resurrection phase the unit still counts as dead; it becomes alive
            // here. A unit that was alive already gets its mover back but no second revival
            // notification or event.
            if (!IsAlive()) {
                SetAlive();
                // The last fade step may have stopped short of 1. The body is shown here because
                // Quant returns right after this call without doing it.
                m_unitVisibility = 1.0f;
                ShowBody(owner);
                xEntity::eNotify(NC_REVIVED).Send(owner);
                SendEntityEvent(EV_UNIT_REVIVED, owner);
            }
            break;
        case UNIT_RESURRECTION:
            StartPhaseTimer(phase);
            AI::EnableMoverSteering(owner);
            AI::EnableMover(owner);
            GiveBackShare(true);
            GiveBackShare(false);
            // Undoes the hiding at the end of the putrefaction; without it the body would fade in
            // unseen.
            if (owner) owner->Visible(true);
            Animation::AnimationRequestNotify(eTag("idle")).Send(owner);
            break;
        case UNIT_PUTREFACTION:
        case GRAVE_ALIVE:
        case GRAVE_PUTREFACTION:
        case GRAVE_RESURRECTION: StartPhaseTimer(phase); break;
        default: break;
    }
    if (phase == SOUL) {
        if (Unit* unit = Unit::FromEntity(owner)) {
            // Either card may be missing.
            for (Utils::CashCard* card : {unit->TaxCard(), unit->PersonalCard()})
                if (card) card->Keeper().Set(TreasureKeeper::MONEY, 0.0f);
            unit->ReleaseOwnerBuilding();
        }
        // The body is put away from the world; the grave manager keeps a hero for resurrection.
        const Vec3 away(1000.0f, 0.0f, 0.0f);
        if (owner) owner->SetPlacement(&away, nullptr);
        eEvent(Unit::EV_UNIT_GONE, new UnitEventData(owner, false)).Send();
    } else if (phase == UNIT_RESURRECTION) {
        SpawnEntityOnBoneLinked(owner, eTag("head_fx_point"), xEntity::xRaw::eId(RESURRECT_FX), false, false);
        eEvent(Unit::EV_UNIT_APPEARED, new UnitEventData(owner)).Send();
    }
    // Sent last, when the work of the phase is done. A listener may delete the unit, so code that
    // runs after SetPhase has to check for that before it touches the owner.
    eEvent(EV_PHASE_CHANGED, new DeathPhaseEventData(owner, phase)).Send();
}

void UnitDeath::ShowBody(xEntity::eEntity* owner) {
    // A factor of 1 changes no product: a unit that never faded holds none, so the many living
    // units do not each keep (and look up every quant) an entry that changes nothing.
    if (m_unitVisibility == 1.0f && !m_bodyFactorHeld) return;
    // Once held, the factor is written even when it is 1 again; otherwise a revived unit would
    // stay at its last faded value.
    xEntity::xOpacity::Get(this, owner) = m_unitVisibility;
    m_bodyFactorHeld = true;
}

// The phase is not checked here, unlike in the debug function, which asks for a standing grave.
void UnitDeath::Revive(bool keepOwner) {
    // Risen before he looks for his guild: the guild that takes him recounts its members at once,
    // and a soul among them would be reported as a fault.
    SetPhase(UNIT_RESURRECTION);
    if (!keepOwner)
        if (Unit* unit = Unit::FromEntity(Owner())) unit->FindOwnerBuilding();
}

void UnitDeath::SpawnGrave() {
    // A grave that is already linked, for example one read from a save, is kept, so a second call
    // does not spawn another.
    if (m_grave.Get()) return;
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    xEntity::eEntity* grave =
        xEntity::eSpawn(xEntity::xRaw::eId(m_graveName)).Position(owner->Position()).Direction(owner->Forward()).Manager(0);
    if (!grave) {
        xConsole::eWriter(xConsole::MODE_ERROR) << format("Cannot spawn grave \"%1%\".", m_graveName).str() << xConsole::endl;
        return;
    }
    m_grave.Set(grave);
    grave->ConstrainMode(4);
    grave->SetPlacement(nullptr, nullptr);
    // The grave starts unseen; the grave_resurrection phase raises m_graveVisibility, and Quant
    // copies it into this factor.
    xEntity::xOpacity::Get(this, grave) = 0.0f;
    SetGraveSelection(true);
}

void UnitDeath::RemoveGrave() {
    // The body's own volumes become selectable again before the grave goes.
    SetGraveSelection(false);
    xEntity::Delete(m_grave.Get());
}

// Decides what a click on the unit's place can hit. Switched on, the unit's other volumes lose the
// select bit and one extra volume takes it over; switched off, it is the other way round. The
// extra volume belongs to the unit, not to the grave entity, so picking it picks the dead unit.
void UnitDeath::SetGraveSelection(bool on) {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    xEntity::eVolumes* volumes = xEntity::Volumes(owner);
    if (volumes)
        for (const xEntity::eVolume& listed : volumes->List())
            if (xEntity::eVolume* volume = volumes->Find(listed.name))
                volume->attributes = on ? (volume->attributes & ~xEntity::VA_SELECT) : (volume->attributes | xEntity::VA_SELECT);
    const eTag name(GRAVE_VOLUME);
    xEntity::eVolume* grave = volumes ? volumes->Find(name) : nullptr;
    // The volume is made the first time it is needed; switching off never creates it.
    if (!grave && on) {
        xEntity::VolumeAdd(owner, name, Vec3(0.8f, 0.3f, 0.8f), owner->RootBone(), Vec3(0.0f, 0.0f, 0.5f));
        // Fetched again because the unit may have had no volumes at all before the add.
        volumes = xEntity::Volumes(owner);
        grave = volumes ? volumes->Find(name) : nullptr;
    }
    if (!grave) return;
    // The loop above treated this volume like the others, so its bit is settled here: cleared when
    // off, and when on the select bit becomes its sole attribute.
    grave->attributes &= ~xEntity::VA_SELECT;
    if (on) grave->attributes = xEntity::VA_SELECT;
}

// The event goes out before the phase changes, so its listeners still see the phase in which the
// unit was hit. SetPhase comes last and starts the death animation.
void UnitDeath::OnDeath() {
    xEntity::eEntity* owner = Owner();
    SendEntityEvent(EntityClasses::IsHero(owner) ? EV_HERO_DIED : EV_UNIT_DIED, owner);
    AI::SetEmotion(owner, eTag());
    SetPhase(UNIT_DIE);
}

// The owner goes last, because the grave link is a member of its extender and must be read before.
// Callers return at once afterwards.
void UnitDeath::DeleteAll() {
    SetGraveSelection(false);
    xEntity::Delete(m_grave.Get());
    xEntity::Delete(Owner());
}

void UnitDeath::LeaveGame() {
    xEntity::eEntity* owner = Owner();
    if (!owner || owner->Deleted()) return;
    // Inside a building the effect and the fade are left out.
    if (const Unit* unit = Unit::FromEntity(owner); unit && unit->IsInBuilding()) {
        DeleteAll();
        return;
    }
    xEntity::eSpawn(xEntity::xRaw::eId(LOSE_FX)).Position(owner->Position()).Manager(0).Entity();
    // From here on Quant fades instead of running phases. A full body needs (1.0 - 0.1) / 0.5 =
    // 1.8 seconds to reach FADE_END, which fits into the 2.0 seconds of the timer; raise
    // LEAVE_TIME if the fade is made slower.
    Utility::QuantTimer::Start(m_fadeTimer, LEAVE_TIME);
}

void UnitDeath::Quant() {
    xEntity::eEntity* owner = Owner();
    if (!owner || owner->Deleted()) return;
    const float d = eQuantImpl::delta;
    // Leaving the game suspends the phases: the timer of the current phase is not looked at, so no
    // grave is spawned or removed by a phase in the meantime.
    if (m_fadeTimer.Running()) {
        m_unitVisibility -= d * FADE_SPEED;
        m_graveVisibility -= d * FADE_SPEED;
        ShowBody(owner);
        if (xEntity::eEntity* grave = m_grave.Get()) xEntity::xOpacity::Get(this, grave) = m_graveVisibility;
        // A body that has faded already, such as one beneath its grave, meets this in the first
        // step and is deleted at once.
        if (m_unitVisibility <= FADE_END) DeleteAll();
        return;
    }
    switch (m_phase) {
        case UNIT_PUTREFACTION:
            if (Utility::QuantTimer::Expired(m_phaseTimer)) {
                int next = SOUL;
                if (!m_graveName.empty()) {
                    // The grave must exist before its fade-in phase starts. Without a grave name
                    // the unit goes straight to its final death.
                    SpawnGrave();
                    next = GRAVE_RESURRECTION;
                }
                SetPhase(next);
            }
            // Also runs in the quant in which the phase has just ended, so the last step is not
            // lost. With a phase time of 2.0 seconds and a quant of 0.1, each step takes 0.05 and
            // the body is gone after about 20 quants.
            m_unitVisibility = std::max(0.0f, m_unitVisibility - d / PhaseTime(UNIT_PUTREFACTION));
            if (owner->Visible() && m_unitVisibility <= INVISIBLE) owner->Visible(false);
            break;
        case UNIT_RESURRECTION:
            if (Utility::QuantTimer::Expired(m_phaseTimer)) {
                // The grave is removed before the unit is announced as alive. The return skips the
                // fade code, since SetPhase has already shown the body in full.
                RemoveGrave();
                SetPhase(UNIT_ALIVE);
                return;
            }
            m_unitVisibility = std::min(1.0f, m_unitVisibility + d / PhaseTime(UNIT_RESURRECTION));
            // The grave fades out over the resurrection time, not its own putrefaction time, so
            // that both fades end together.
            m_graveVisibility = std::max(0.0f, m_graveVisibility - d / PhaseTime(UNIT_RESURRECTION));
            break;
        case GRAVE_ALIVE:
            // Once this time is up the debug function refuses to resurrect the unit.
            if (Utility::QuantTimer::Expired(m_phaseTimer)) SetPhase(GRAVE_PUTREFACTION);
            break;
        case GRAVE_PUTREFACTION:
            if (Utility::QuantTimer::Expired(m_phaseTimer)) {
                // The grave goes first, because listeners to the final phase may delete the unit.
                // The return then leaves the owner untouched.
                RemoveGrave();
                SetPhase(SOUL);
                return;
            }
            m_graveVisibility = std::max(0.0f, m_graveVisibility - d / PhaseTime(GRAVE_PUTREFACTION));
            break;
        case GRAVE_RESURRECTION:
            if (Utility::QuantTimer::Expired(m_phaseTimer)) SetPhase(GRAVE_ALIVE);
            // As with the body, the last step is still made in the quant that moves on to
            // grave_alive.
            m_graveVisibility = std::min(1.0f, m_graveVisibility + d / PhaseTime(GRAVE_RESURRECTION));
            break;
        default: break;
    }
    // A phase step may have deleted the unit (the grave manager deletes a unit that dies for good).
    if (owner->Deleted()) return;
    ShowBody(owner);
    if (xEntity::eEntity* grave = m_grave.Get()) xEntity::xOpacity::Get(this, grave) = m_graveVisibility;
}

void UnitDeath::OnNotify(xEntity::eNotify& notify) {
    // The base runs first: if this notification kills the unit, OnDeath has already set the new
    // phase when the switch below is reached.
    Death::OnNotify(notify);
    xEntity::eEntity* owner = Owner();
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Spawn::ID);
            Notify(Animation::WorkNotify::ID);
            Notify(NC_LEAVE_GAME);
            break;
        case xEntity::NC_Spawn::ID:
            if (!owner || owner->Raw()) break;
            // A unit loaded dead keeps its mover switched off, as the death that the save
            // interrupted had it.
            if (m_phase != UNIT_ALIVE && m_phase != UNIT_RESURRECTION) AI::DisableMover(owner);
            // Loading sets m_phase without SetPhase, so listeners learn the phase of a spawned
            // unit here. The timer, the animation and the other work of entering the phase are not
            // repeated.
            eEvent(EV_PHASE_CHANGED, new DeathPhaseEventData(owner, m_phase)).Send();
            break;
        case Animation::WorkNotify::ID: {
            // Only the death animation ends this way: a later notification must not start the
            // putrefaction of a living unit or of a grave again.
            if (!GameMode() || m_phase != UNIT_DIE) break;
            const auto* work = dynamic_cast<const Animation::WorkNotify*>(&notify);
            if (!work) break;
            // Either the end of "DEATH" or the start of "FINAL_DEATH" begins the putrefaction. If
            // both arrive, the first changes the phase and the check above drops the second.
            if ((work->tag == eTag("DEATH") && work->phase == Animation::WorkNotify::PHASE_END) ||
                (work->tag == eTag("FINAL_DEATH") && work->phase == Animation::WorkNotify::PHASE_START))
                SetPhase(UNIT_PUTREFACTION);
            break;
        }
        case NC_LEAVE_GAME: LeaveGame(); break;
        default: break;
    }
}

// The name can be edited while the unit is alive; later a grave may already stand, and a new name
// would not change it.
void UnitDeath::GravePage() {
    string grave = m_graveName;
    const bool editable = m_phase == UNIT_ALIVE;
    if (!Utility::DDAParamString("Grave", &grave, editable ? xDda::eValueInfo::ZERO : READ_ONLY) || !editable) return;
    Utility::DDAReadString(&grave);
    if (grave == m_graveName) return;
    const xEntity::xRaw::eId id(grave);
    // The typed text stays in a local copy until it proves to name an existing entity. On failure
    // the old name remains, so SpawnGrave is not left with one it cannot spawn.
    if (id.Valid() && id.Entity())
        m_graveName = grave;
    else
        xDebug::Warning(0, SOURCE, __LINE__, format("Not found grave \"%1%\".", grave));
}

// An edited time changes the speed of a fade in progress from the next quant on, but the end of
// the current phase only from the next time it is entered.
void UnitDeath::TimesPage() {
    if (!xDda::SublevelBegin("Times")) return;
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        if (!IsTimedPhase(phase)) {
            string infinity = "infinity";
            Utility::DDAParamString(PHASE_NAMES[phase], &infinity, READ_ONLY);
            continue;
        }
        float& time = m_phaseTimes[static_cast<std::size_t>(phase)];
        if (!Utility::DDAParamFloat(PHASE_NAMES[phase], &time)) continue;
        const float edited = Utility::DDAGetFloat();
        // Zero is allowed. Not a number fails the comparison, and infinity is caught by isfinite.
        if (edited >= 0.0f && std::isfinite(edited))
            time = edited;
        else
            xDebug::Warning(0, SOURCE, __LINE__, "Invalid time, uses: (time >= 0.0f sec).");
    }
    xDda::SublevelEnd();
}

void UnitDeath::DDA_Handle() {
    Death::DDA_Handle();
    // A string must not be built from the null that PhaseName gives for an unknown phase.
    string phase = PhaseName(m_phase) ? PhaseName(m_phase) : "";
    Utility::DDAParamString("Phase", &phase, READ_ONLY);
    GravePage();
    TimesPage();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("do resurect", xDda::Type<string>()); function) {
        if (!Utility::DDAFunctionPopContext()) return;
        const bool can = !m_graveName.empty() && m_phase == GRAVE_ALIVE;
        // Sets the phase directly instead of calling Revive, so the unit does not look for an
        // owner building.
        if (can) SetPhase(UNIT_RESURRECTION);
        xDda::eContext::current->value.Set(string(can ? "ok" : "resurrect failed"));
    }
}

// A living unit needs just the phase and its timer, as its visibilities are 1 and 0. A unit in
// resurrection still counts as dead, so its half-finished fades are stored too. The grave name and
// the phase times are not written here.
void UnitDeath::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    Death::Store(writer, prototype);
    writer["phase"] << m_phase << xIo::xSdl::endl;
    writer["phase_timer"] << m_phaseTimer << xIo::xSdl::endl;
    if (IsAlive()) return;
    writer["unit_visibility"] << m_unitVisibility << xIo::xSdl::endl;
    writer["grave_visibility"] << m_graveVisibility << xIo::xSdl::endl;
    if (const xEntity::eEntity* grave = m_grave.Get()) Utility::StoreEntityId(writer, "grave", grave);
}

// Reads pairs of name and seconds up to the end of the block: "grave_alive" 30.0 sets entry 4,
// while "soul" 5.0 is skipped with a warning. Both values are read before the check, so a bad pair
// does not shift the ones after it.
void UnitDeath::LoadPhaseTimes(xIo::xSdl::eReader& reader) {
    while (!reader.End()) {
        const string name = reader.GetString();
        const float time = reader.GetFloat();
        const int phase = PhaseByName(name);
        if (phase < 0 || !IsTimedPhase(phase) || !(time >= 0.0f) || !std::isfinite(time)) {
            xDebug::Warning(0, SOURCE, __LINE__,
                            format("%1%: phase time \"%2%\" %3% skipped: only the timed phases take a time of 0 or more",
                                   xIo::xRepository::DiskName(reader.ResourceName()), xIo::xSdl::QuotedPrefix(name), time));
            continue;
        }
        m_phaseTimes[static_cast<std::size_t>(phase)] = time;
    }
}

// Handles one block per call and then hands the iterator to the base, whichever branch was taken.
// Values go straight into the members: no phase is entered, and no event is sent while loading.
void UnitDeath::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("phase")) {
        const int phase = it.reader.GetInt();
        // The phase later serves as an index into the phase times, so a number outside 0 to 7
        // leaves the old phase in place.
        if (phase >= 0 && phase < PHASE_COUNT)
            m_phase = phase;
        else
            xDebug::Warning(0, SOURCE, __LINE__,
                            format("%1%: death phase %2% skipped", xIo::xRepository::DiskName(it.reader.ResourceName()), phase));
    } else if (cursor.Accept("phase_timer")) {
        it.reader >> m_phaseTimer;
    } else if (cursor.Accept("unit_visibility")) {
        // Keeps the fade arithmetic within its range: a stored 1.5 becomes 1.
        m_unitVisibility = Clamp01(it.reader.GetFloat());
    } else if (cursor.Accept("grave_visibility")) {
        m_graveVisibility = Clamp01(it.reader.GetFloat());
    } else if (cursor.Accept("grave")) {
        if (!Utility::ReadEntityLink(it.reader, m_grave)) xDebug::Warning(0, SOURCE, __LINE__, "Grave entity not found!");
    } else if (cursor.Accept("grave_name")) {
        m_graveName = it.reader.GetString();
    } else if (cursor.Accept("long_phases")) {
        LoadPhaseTimes(it.reader);
    } else {
        // Older saves: their blocks are passed over.
        cursor.Accept("timer") || cursor.Accept("sectime") || cursor.Accept("visibility");
    }
    Death::LoadIt(it);
}

void UnitDeath::MakeInstance(const eResource* prototype, unsigned long flags) {
    Death::MakeInstance(prototype, flags);
    const UnitDeath* source = Utility::PrototypeAs<UnitDeath>(prototype);
    // A prototype of another type, or the object itself, leaves the members as they are.
    if (!source || source == this) return;
    // The fade timer and m_bodyFactorHeld are not copied: they describe what this object does to
    // its own owner, and a new instance holds no opacity factor yet. A copied visibility below 1
    // reaches the body with the next ShowBody.
    m_phase = source->m_phase;
    m_phaseTimes = source->m_phaseTimes;
    m_graveName = source->m_graveName;
    m_grave = source->m_grave;
    m_phaseTimer = source->m_phaseTimer;
    m_unitVisibility = source->m_unitVisibility;
    m_graveVisibility = source->m_graveVisibility;
}

}  // namespace Game
