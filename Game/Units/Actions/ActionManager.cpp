/*
 * Runs a unit's actions one at a time, from the request to start until the effect is applied and
 * the unit hears that it is over. StartAction records the action and its target and asks for the
 * animation; from there OnNotify turns animation notifications into Begin, Fire and Finish, with
 * the game clock as a fallback. m_state, m_current and m_target carry the running action between
 * those calls, and each step checks the state left by the one before. m_locked is held while Fire
 * applies the action and makes the other steps refuse re-entry.
 */
#include "Game/Units/Actions/ActionManager.h"

#include <cstdio>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Units/Actions/ActionVisualEffects.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/Actions/ActionsDebugInfoCommand.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/Weapon/Missile.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Arguments.h"

namespace Game::UnitActions {

namespace {

constexpr const char* kSource = "Units\\Actions\\ActionManager";
// Only work and frame notifications with this tag move an action forward; OnNotify passes over the
// others.
const eTag kAttack("ATTACK");

bool& DebugFlag() {
    static bool on = false;
    return on;
}

// An entity without a Death extender counts as alive, so this test does not rule it out as a
// target.
bool IsDead(const xEntity::eEntity* entity) {
    const Death* death = GetDeathExtender(entity);
    return death && !death->IsAlive();
}

// An id may name something already gone, so the by-id methods treat a missing entity and a dead
// one alike: both give null.
xEntity::eEntity* LiveEntity(unsigned short id) {
    xEntity::eEntity* entity = xEntity::Find(eEntityObjectId(id));
    return entity && !IsDead(entity) ? entity : nullptr;
}

}  // namespace

ActionManager* ActionManager::FromEntity(const xEntity::eEntity* entity) { return FindExtender<ActionManager>(entity); }

// With room for the full list reserved, AddAction, capped at the same number, need not move the
// records, and a reference such as the one Fire holds stays valid.
ActionManager::ActionManager() { m_actions.reserve(MAX_ACTIONS); }

bool ActionManager::DebugInfo() { return DebugFlag(); }
void ActionManager::SetDebugInfo(bool on) { DebugFlag() = on; }

// Null for an index outside the list, -1 included, so m_current can be passed in even while
// nothing runs.
UnitAction* ActionManager::GetAction(int index) {
    return index >= 0 && index < static_cast<int>(m_actions.size()) ? &m_actions[static_cast<std::size_t>(index)] : nullptr;
}

// Records without a description are skipped and so cannot be found by name. AddAction asks here
// first, which keeps the names it adds unique.
int ActionManager::IndexOf(const eTag& name) const {
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (const ActionStaticData* data = m_actions[i].GetStaticData(); data && data->name == name) return static_cast<int>(i);
    return -1;
}

// The score is preset to -1, so an early refusal does not leave an old value with the caller.
// Busy() holds only from BEGUN on: an action that is merely STARTED, still waiting for its
// animation, can be replaced by a new one.
bool ActionManager::CanStartAction(int index, const xEntity::eEntity* target, float& score) {
    score = -1.0f;
    UnitAction* action = GetAction(index);
    if (!action || Busy()) return false;
    return action->CanStart(Owner(), target, score);
}

// Tests the target alone: unlike CanStartAction it does not ask whether another action is under
// way.
bool ActionManager::CheckActionTarget(int index, const xEntity::eEntity* target, float& score) const {
    score = -1.0f;
    if (index < 0 || index >= static_cast<int>(m_actions.size())) return false;
    return m_actions[static_cast<std::size_t>(index)].CheckTarget(Owner(), target, score);
}

// True means that the action was taken up, not that it took effect: Begin and Fire may still drop
// it when the target is lost.
bool ActionManager::StartAction(int index, xEntity::eEntity* target) {
    xEntity::eEntity* owner = Owner();
    if (m_locked || !owner || IsDead(owner)) return false;
    float score = -1.0f;
    if (!CanStartAction(index, target, score)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "AM: Cannot start action " << index << xConsole::endl;
        return false;
    }
    // CanStartAction has proved the index in range. The running state must be set before the
    // animation request goes out, because OnNotify listens for such requests and compares them
    // with the animation of m_current: the action's own request matches, a different one cancels
    // it.
    m_current = index;
    m_state = STARTED;
    m_dtWaiting = 0.0f;
    m_target = target;
    const ActionStaticData* data = m_actions[static_cast<std::size_t>(index)].GetStaticData();
    if (!data) return false;
    if (data->animation.str().empty()) {
        // Without an animation there is no notification to wait for, so the steps run here. Their
        // order matters: Fire needs the BEGUN that Begin sets, and Finish the APPLIED that Fire
        // sets.
        Begin();
        Fire();
        Finish();
        return true;
    }
    Animation::AnimationRequestNotify(data->animation).Send(owner);
    return true;
}

bool ActionManager::AddAction(const eTag& name) {
    if (IndexOf(name) != -1 || static_cast<int>(m_actions.size()) >= MAX_ACTIONS) return false;
    const ActionsDB* actions = ActionsDB::Instance();
    const ActionStaticData* data = actions ? actions->Find(name) : nullptr;
    if (!data) return false;
    m_actions.emplace_back(data);
    return true;
}

bool ActionManager::RemoveAction(const eTag& name) {
    const int index = IndexOf(name);
    // While an action is being applied its record must stay where it is.
    if (index == -1 || m_locked) return false;
    // The pets are dealt with while the record still exists; after the erase the index would name
    // the next action.
    m_actions[static_cast<std::size_t>(index)].RemovePets();
    m_actions.erase(m_actions.begin() + index);
    // Later records move down one place. With action 3 running, removing 1 makes it action 2,
    // removing 3 stops it, and removing 5 changes nothing.
    if (index == m_current) Idle();
    else if (index < m_current) --m_current;
    return true;
}

// Asks whether the unit could still be given the action, so one it already has gives false. The
// match is on the owner's entity name, and a description with an empty unit list allows no unit.
bool ActionManager::IsActionAllowedForUnit(const eTag& name) const {
    if (IndexOf(name) != -1) return false;
    const ActionsDB* actions = ActionsDB::Instance();
    const ActionStaticData* data = actions ? actions->Find(name) : nullptr;
    if (!data || !Owner()) return false;
    const eTag unitName(xEntity::Name(Owner()));
    for (const eTag& unit : data->units)
        if (unit == unitName) return true;
    return false;
}

bool ActionManager::CanStartActionByName(const eTag& name, const xEntity::eEntity* target, float& score) {
    return CanStartAction(IndexOf(name), target, score);
}

bool ActionManager::CanStartActionById(const eTag& name, unsigned short targetId, float& score) {
    score = -1.0f;
    const xEntity::eEntity* target = LiveEntity(targetId);
    return target && CanStartActionByName(name, target, score);
}

// Stops at the first usable action and drops its score, so this tells that one exists but not
// which.
bool ActionManager::CanStartActionOfAlignment(int alignment, const xEntity::eEntity* target) {
    if (Busy()) return false;
    for (UnitAction& action : m_actions) {
        const ActionStaticData* data = action.GetStaticData();
        float score = -1.0f;
        if (data && data->alignment == alignment && action.CanStart(Owner(), target, score)) return true;
    }
    return false;
}

bool ActionManager::HasActionWithAlignment(int alignment) const {
    for (const UnitAction& action : m_actions) {
        // GetAlignment reports an action without description; the empty one it falls back on must
        // not count as an action of alignment 0.
        if (!action.GetStaticData()) {
            action.GetAlignment();
            continue;
        }
        if (action.GetStaticData()->alignment == alignment) return true;
    }
    return false;
}

bool ActionManager::StartActionByName(const eTag& name, xEntity::eEntity* target) { return StartAction(IndexOf(name), target); }

bool ActionManager::StartActionById(const eTag& name, unsigned short targetId) {
    xEntity::eEntity* target = LiveEntity(targetId);
    return target && StartActionByName(name, target);
}

// Refused only while Fire holds the lock; with nothing running it still returns true. The unit is
// not sent NC_ACTION_ENDED, which comes from Finish alone.
bool ActionManager::CancelCurrentAction() {
    if (m_locked) return false;
    Idle();
    return true;
}

// Compares how many actions of each alignment the two units have, not which ones: two harm and one
// help match any other two harm and one help, but not one harm and two help. Records without a
// description are not counted.
bool ActionManager::SameAlignmentProfile(const ActionManager& other) const {
    auto count = [](const ActionManager& manager, int alignment) {
        int n = 0;
        for (const UnitAction& action : manager.m_actions)
            if (action.GetStaticData() && action.GetStaticData()->alignment == alignment) ++n;
        return n;
    };
    for (int alignment = 0; alignment < 3; ++alignment)
        if (count(*this, alignment) != count(other, alignment)) return false;
    return true;
}

// m_target and m_dtWaiting keep their old values here; StartAction overwrites both.
void ActionManager::Idle() {
    m_state = IDLE;
    m_current = -1;
}

bool ActionManager::TargetLost() const {
    const xEntity::eEntity* target = m_target.Get();
    return !target || IsDead(target);
}

// The target is checked before the state, so a lost target idles the action whatever state it is
// in. After that only STARTED goes on, so a repeated start notification does not play the ON_START
// effects twice.
void ActionManager::Begin() {
    if (m_locked) return;
    if (TargetLost()) {
        Idle();
        return;
    }
    if (m_state != STARTED || m_current == -1) return;
    m_state = BEGUN;
    if (const ActionStaticData* data = m_actions[static_cast<std::size_t>(m_current)].GetStaticData())
        SpawnActionEffects(ActionEffectTrigger::ON_START, Owner(), m_target.Get(), *data, {});
}

void ActionManager::Fire() {
    if (m_locked) return;
    if (TargetLost()) {
        Idle();
        return;
    }
    xEntity::eEntity* target = m_target.Get();
    // Begin does not make this test, so a target that is indoors by the time of the hit ends the
    // action here, before Apply is called.
    if (const Unit* unit = Unit::FromEntity(target); unit && unit->IsInBuilding()) {
        CancelCurrentAction();
        return;
    }
    // A frame counts only after Begin. Once the state is APPLIED further frames are ignored, so
    // one start applies the action at most once.
    if (m_state != BEGUN || m_current == -1) return;
    // Apply and the effects run other code that may call back into this manager. Until the lock is
    // released, starting, cancelling and removing are refused, so m_current and the record behind
    // the reference below stay put.
    m_locked = true;
    UnitAction& action = m_actions[static_cast<std::size_t>(m_current)];
    std::vector<xEntity::eEntity*> missiles;
    // When Apply fails the action goes idle, so a later Finish finds no APPLIED state and reports
    // no end to the unit.
    if (!action.Apply(Owner(), target, missiles)) {
        Idle();
    } else {
        m_state = APPLIED;
        if (const ActionStaticData* data = action.GetStaticData()) {
            if (data->ranged) {
                SpawnActionEffects(ActionEffectTrigger::ON_SPAWN_MISSILE, Owner(), target, *data, missiles);
                // For a ranged action the ON_APPLY effects are not played now but handed to the
                // missiles. Every missile gets the whole list: two missiles and two requests make
                // four AddEffect calls.
                EffectSpawnList onHit;
                CollectActionEffects(ActionEffectTrigger::ON_APPLY, Owner(), target, *data, missiles, onHit);
                for (xEntity::eEntity* thrown : missiles)
                    if (Missile* missile = Missile::FromEntity(thrown))
                        for (const EffectSpawnRequest& effect : onHit)
                            missile->AddEffect(eTag(effect.effect), effect.target.Get(), eTag(effect.bone));
            } else {
                SpawnActionEffects(ActionEffectTrigger::ON_APPLY, Owner(), target, *data, missiles);
            }
        }
    }
    m_locked = false;
}

void ActionManager::Finish() {
    if (m_locked || m_state != APPLIED || m_current == -1) return;
    // Idle must come before the notification: a listener that answers by starting the next action
    // finds the manager free, and its new state is not wiped afterwards.
    Idle();
    if (xEntity::eEntity* owner = Owner()) xEntity::eNotify(NC_ACTION_ENDED).Send(owner);
}

// Clears a BEGUN or APPLIED action without notifying the unit. STARTED is left alone, since that
// action is still waiting for its own animation to begin.
void ActionManager::ResetIfDone() {
    if (!m_locked && m_state > STARTED) Idle();
}

void ActionManager::OnNotify(xEntity::eNotify& notify) {
    eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(Animation::WorkNotify::ID);
            Notify(Animation::FrameNotify::ID);
            Notify(Animation::AnimationRequestNotify::ID);
            break;
        case xEntity::NC_Quant::ID: {
            const UnitAction* action = GetAction(m_current);
            const ActionStaticData* data = action ? action->GetStaticData() : nullptr;
            if (m_state != STARTED || !data || data->animation.str().empty()) break;
            // Time adds up only while the action waits in STARTED. With quants of 0.5 the
            // twentieth brings the sum to 10.0, and the three steps then run without the
            // animation.
            m_dtWaiting += eQuantImpl::delta;
            if (m_dtWaiting >= ANIMATION_TIMEOUT) {
                m_dtWaiting = 0.0f;
                Begin();
                Fire();
                Finish();
            }
            break;
        }
        case Animation::AnimationRequestNotify::ID: {
            const auto* request = dynamic_cast<const Animation::AnimationRequestNotify*>(&notify);
            const UnitAction* action = GetAction(m_current);
            const ActionStaticData* data = action ? action->GetStaticData() : nullptr;
            // A request for another animation means the awaited one has been displaced, so the
            // action is dropped. From BEGUN on such requests no longer matter.
            if (request && data && m_state == STARTED && request->tag != data->animation) CancelCurrentAction();
            break;
        }
        case Animation::WorkNotify::ID: {
            const auto* work = dynamic_cast<const Animation::WorkNotify*>(&notify);
            if (!work || work->tag != kAttack || m_state < STARTED) break;
            // PHASE_FINISH only clears the state, while PHASE_END completes an applied action and
            // sends the end notification. Whichever comes first leaves the state idle, and the
            // other then does nothing.
            if (work->phase == Animation::WorkNotify::PHASE_START) Begin();
            else if (work->phase == Animation::WorkNotify::PHASE_FINISH) ResetIfDone();
            else if (work->phase == Animation::WorkNotify::PHASE_END) Finish();
            break;
        }
        case Animation::FrameNotify::ID: {
            const auto* frame = dynamic_cast<const Animation::FrameNotify*>(&notify);
            if (!frame || frame->tag != kAttack) break;
            if (frame->stopped) ResetIfDone();
            else Fire();
            break;
        }
        default: break;
    }
}

std::string ActionManager::DebugText() const {
    static const char* const kSkills[] = {"h2h", "dst", "mag"};
    std::string text;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const ActionStaticData* data = m_actions[i].GetStaticData();
        if (!data) continue;
        const int skill = data->usedSkill;
        char line[256];
        // snprintf cuts a line that would not fit the buffer. A skill outside 0 to 2 prints as
        // <error> instead of indexing past kSkills.
        std::snprintf(line, sizeof line, "%s %s (%s %s) %.1f\r\n", static_cast<int>(i) == m_current ? "*" : " ",
                      data->name.str().c_str(), data->ranged ? "R" : "M",
                      skill >= 0 && skill < 3 ? kSkills[skill] : "<error>",
                      static_cast<double>(m_actions[i].GetCoolDownLeft()));
        text += line;
    }
    return text;
}

// "actions" has to be written first: reading it resets the index, state and target, and
// "active_action" is checked against the number of records already loaded.
void ActionManager::Store(xIo::xSdl::eWriter& writer, const eResource*) {
    {
        xIo::xSdl::eWriter::eBlock actions(writer, "actions");
        for (const UnitAction& action : m_actions) {
            xIo::xSdl::eWriter::eBlock block(writer, "action");
            action.Store(writer);
        }
    }
    if (m_current != -1) writer["active_action"] << m_current << xIo::xSdl::endl;
    writer["dt_waiting"] << m_dtWaiting << xIo::xSdl::endl;
    if (m_state != IDLE) writer["state"] << m_state << xIo::xSdl::endl;
    if (const xEntity::eEntity* target = m_target.Get()) Utility::StoreEntityId(writer, "target", target);
}

void ActionManager::LoadActions(xIo::xSdl::eReader& reader) {
    m_actions.clear();
    m_current = -1;
    m_state = IDLE;
    m_target = nullptr;
    const ActionsDB* db = ActionsDB::Instance();
    static const ActionsDB empty;
    bool reported = false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "action") return;
        item.consumed = 1;
        item.reader.ListItem();
        UnitAction action;
        // The record is read before the limit is checked, so the reader moves past its contents
        // even when it is dropped. Of 22 records 20 are kept, and the warning comes once, at the
        // 21st.
        action.Load(reader, db ? *db : empty);
        if (static_cast<int>(m_actions.size()) >= MAX_ACTIONS) {
            if (!reported)
                xDebug::Warning(1, kSource, __LINE__,
                                "actionmanager: more than " + std::to_string(MAX_ACTIONS) + " actions; the rest are passed over");
            reported = true;
            return;
        }
        m_actions.push_back(std::move(action));
    });
}

void ActionManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (!it.Named()) return;
    const std::string& key = it.Token();
    xIo::xSdl::eReader& reader = it.reader;
    it.consumed = 1;
    if (key == "actions") {
        LoadActions(reader);
    } else if (key == "active_action") {
        int current = -1;
        reader >> current;
        // With two records loaded 0 and 1 are accepted, while 2 or a negative number becomes -1.
        m_current = current >= 0 && current < static_cast<int>(m_actions.size()) ? current : -1;
    } else if (key == "dt_waiting") {
        m_dtWaiting = Utility::ReadFiniteFloat(reader, "dt_waiting");
    } else if (key == "state") {
        int state = IDLE;
        reader >> state;
        m_state = state >= IDLE && state <= APPLIED ? state : IDLE;
    } else if (key == "target") {
        Utility::ReadEntityLink(reader, m_target);
    } else {
        // An unknown key is handed back as not consumed, undoing the mark set above.
        it.consumed = 0;
    }
}

// A prototype of another type, or this object itself, changes nothing. The target link is made
// anew from what the source's link finds now, so a target that is gone is copied as none.
void ActionManager::MakeInstance(const eResource* prototype, unsigned long) {
    const auto* source = dynamic_cast<const ActionManager*>(prototype);
    if (!source || source == this) return;
    m_actions = source->m_actions;
    m_current = source->m_current;
    m_state = source->m_state;
    m_target = source->m_target.Get();
    m_locked = source->m_locked;
    m_dtWaiting = source->m_dtWaiting;
}

void RegisterActionManager() {
    Utility::RegisterEntityExtender<ActionManager>();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqActionsDebugInfo>("zqActionsDebugInfo");
}

}  // namespace Game::UnitActions

namespace xConsole {

int eAtom_zqActionsDebugInfo::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // The error is put in first, so an argument that cannot be read as a bool leaves it as the
    // result; only success replaces it with an empty value. The return value is 0 either way.
    xScript::SetErr(result);
    bool on = false;
    if (!xScript::GetBoolArgument(on, args[0], "")) return 0;
    Game::UnitActions::ActionManager::SetDebugInfo(on);
    result = xDda::eValue();
    return 0;
}

}  // namespace xConsole
