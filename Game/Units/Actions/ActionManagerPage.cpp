// The action manager's data-definition page: the list of actions (one slot per action and an
// empty slot to add one), the running action and its state, and the functions that start, add and
// try an action.
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/Actions/AttackerAim.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/entity/World.h"

namespace Game::UnitActions {

namespace {

constexpr const char* kPageSource = "Units\\Actions\\ActionManager";

// The bound is inclusive: callers pass the highest value they accept, not a count.
void OutOfRange(int value, int bound) {
    xDebug::Warning(0, kPageSource, __LINE__, format("Invalid value: %1%, it must been between 0 and %2%", value, bound));
}

// The fallback stands unless a value is read over it. The browse callback supplies action names to
// choose from.
eTag NameParam(const std::string& fallback) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &GetAllUnitActions;
    string name = fallback;
    if (Utility::DDAParamString("name", &name, info)) Utility::DDAReadString(&name);
    return eTag(name);
}

// Without input the id stays -1, which the callers' cast to unsigned short turns into 65535.
int TargetParam() {
    int id = -1;
    if (Utility::DDAParamInt("target", &id)) Utility::DDAReadInt(&id);
    return id;
}

}  // namespace

// Makes at most one change per pass. Adding or removing shifts the slots and makes count out of
// date, so the loop breaks after the first edited name, even a rejected one.
void ActionManager::ActionsPage() {
    if (!xDda::SublevelBegin("actions")) return;
    const int count = static_cast<int>(m_actions.size());
    // Three actions give four slots, the last one empty for adding; a full list of 20 gives 20 and
    // no empty one.
    const int slots = count < MAX_ACTIONS ? count + 1 : MAX_ACTIONS;
    for (int slot = 0; slot < slots; ++slot) {
        const ActionStaticData* data = slot < count ? m_actions[static_cast<std::size_t>(slot)].GetStaticData() : nullptr;
        const string held = data ? data->name.str() : string();
        string name = held;
        if (!Utility::DDAParamString(format("action %1%", slot).str(), &name)) continue;
        Utility::DDAReadString(&name);
        if (name == held) continue;
        if (name.empty()) {
            if (slot < count) RemoveAction(eTag(held));
            break;
        }
        const ActionsDB* actions = ActionsDB::Instance();
        const ActionStaticData* wanted = actions ? actions->Find(eTag(name)) : nullptr;
        if (!wanted) {
            xDebug::Warning(0, kPageSource, __LINE__, format("Unknown action name \"%1%\" at %2%", name, slot));
        } else if (IndexOf(eTag(name)) != -1) {
            xDebug::Warning(0, kPageSource, __LINE__, format("Action name \"%1%\" at %2% is exists", name, slot));
        } else if (slot < count) {
            // The record is replaced in place, so the other indices stay right. If it was the
            // running one it must go idle first, or the new action would carry on in the old one's
            // state.
            if (slot == m_current) Idle();
            m_actions[static_cast<std::size_t>(slot)] = UnitAction(wanted);
        } else {
            AddAction(eTag(name));
        }
        break;
    }
    xDda::SublevelEnd();
}

// Each function gathers its parameters first; DDAFunctionPopContext then decides whether the call
// is carried out. The first action's name serves as the default.
void ActionManager::FunctionsPage() {
    const std::string first = !m_actions.empty() && m_actions[0].GetStaticData() ? m_actions[0].GetStaticData()->name.str() : "";
    if (Utility::DDAFunction function("Start action", xDda::Type<bool>()); function) {
        const eTag name = NameParam(first);
        const int target = TargetParam();
        if (Utility::DDAFunctionPopContext()) {
            bool started = false;
            if (Attacker* attacker = FindAttacker(Owner())) {
                const int index = IndexOf(name);
                if (index == -1) {
                    xDebug::Warning(0, kPageSource, __LINE__, "Action not found");
                } else {
                    // The attacker is aimed before the start, using the alignment of the chosen
                    // action. The start itself goes by id, so a missing or dead target still gives
                    // false.
                    AimAttacker(*attacker, xEntity::Find(eEntityObjectId(static_cast<unsigned short>(target))),
                                m_actions[static_cast<std::size_t>(index)].GetAlignment());
                    started = StartActionById(name, static_cast<unsigned short>(target));
                }
            }
            Utility::DDAReturnBool(started);
        }
    }
    if (Utility::DDAFunction function("Add action", xDda::Type<bool>()); function) {
        const eTag name = NameParam(first);
        if (Utility::DDAFunctionPopContext()) Utility::DDAReturnBool(AddAction(name));
    }
    if (Utility::DDAFunction function("Can start action", xDda::Type<float>()); function) {
        const eTag name = NameParam(first);
        const int target = TargetParam();
        if (Utility::DDAFunctionPopContext() && xDda::eContext::current) {
            float score = -1.0f;
            const bool can = CanStartActionById(name, static_cast<unsigned short>(target), score);
            // A refusal is reported as -1000, which keeps it apart from the -1 that the score is
            // preset to.
            xDda::eContext::current->value.Set(can ? score : -1000.0f);
        }
    }
}

void ActionManager::DDA_Handle() {
    // The page can replace records and change m_current, which Fire relies on while it applies an
    // action, so nothing is shown or edited under the lock.
    if (m_locked) {
        xDebug::Warning(0, kPageSource, __LINE__, "locked!");
        return;
    }
    ActionsPage();
    // Counted after ActionsPage, which may just have added or removed a record.
    const int count = static_cast<int>(m_actions.size());
    int active = m_current;
    if (Utility::DDAParamInt("activeAction", &active)) {
        Utility::DDAReadInt(&active);
        // Only a changed value is checked, so the -1 of an idle manager passes without a warning,
        // though -1 cannot be typed in to stop an action. With three actions 0 to 2 are accepted.
        if (active != m_current) {
            if (active < 0 || active >= count) OutOfRange(active, count - 1);
            else m_current = active;
        }
    }
    int state = m_state;
    if (Utility::DDAParamInt("state", &state)) {
        Utility::DDAReadInt(&state);
        if (state != m_state) {
            if (state < IDLE || state > APPLIED) OutOfRange(state, APPLIED);
            else m_state = state;
        }
    }
    if (!Utility::DDACloseIfDone()) return;
    FunctionsPage();
}

}  // namespace Game::UnitActions
