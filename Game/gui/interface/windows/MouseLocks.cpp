/*
 * Keeps two lists of named locks, the active ones and a snapshot of them, and answers whether a
 * button kind is held. HandleEvent feeds both: a new lock is added before the snapshot is copied,
 * while a removal copies first, so the name that goes stays in the snapshot. OnUpdate drops the
 * snapshot once a release was marked and nothing is active.
 */
#include "Game/gui/interface/windows/MouseLocks.h"

#include <algorithm>

#include "Game/gui/GameWorkspace.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/script/Arguments.h"

namespace Game::Ui {

namespace {
constexpr int EVENTS[] = {MouseLocks::EV_LOCK, MouseLocks::EV_UNLOCK, MouseLocks::EV_PAN_STARTED, MouseLocks::EV_PAN_ENDED};
// As an entry's kind it matches a query for 1 or 2 as well; as the queried kind it matches every
// entry.
constexpr int KIND_BOTH = 3;
}  // namespace

MouseLocks& MouseLocks::Instance() {
    static MouseLocks locks;
    return locks;
}

MouseLocks::MouseLocks() {
    for (int id : EVENTS) SetHandler(id, true);
}

MouseLocks::~MouseLocks() {
    for (int id : EVENTS) SetHandler(id, false);
}

int MouseLocks::KindForInput(int inputCode) {
    switch (inputCode) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 1;
        case 4: return 0;
        default: return KIND_BOTH;
    }
}

// For entries of kinds 1 and 3, asking for 1 gives 2, asking for 2 gives 1 and asking for 3 gives
// 2.
int MouseLocks::Count(const std::vector<LockEntry>& list, int kind) {
    if (kind == KIND_BOTH) return static_cast<int>(list.size());
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [kind](const LockEntry& e) { return e.kind == kind || e.kind == KIND_BOTH; }));
}

bool MouseLocks::IsLocked(int kind) const {
    if (const GameWorkspace* workspace = GameWorkspace::Current(); workspace && workspace->InterfaceHasInput()) return true;
    // Kind 0 is held back by the interface alone; named locks never apply to it.
    if (kind == 0) return false;
    // While the main window's control cool-down runs, the locks are not looked at.
    const MainGameWindow* window = MainGameWindow::Existing();
    return Count(m_active, kind) > 0 && !(window && window->GetControlCooldown() > 0.0f);
}

bool MouseLocks::IsLockedOrWasLocked(int kind) const { return IsLocked(kind) || (kind != 0 && Count(m_snapshot, kind) > 0); }

void MouseLocks::OnUpdate() {
    if (!m_releasePending) return;
    // With a lock still active the snapshot stays, yet the mark is used up, so a later release has
    // to set it again.
    if (m_active.empty()) m_snapshot.clear();
    m_releasePending = false;
}

void MouseLocks::Reset() {
    m_active.clear();
    m_snapshot.clear();
}

void MouseLocks::Dump(xConsole::eWriter& writer) const {
    writer << "ui cursor locks = {\n";
    for (const LockEntry& entry : m_active) writer << entry.name << "\n";
    writer << "}\n";
}

void MouseLocks::TakeSnapshot() {
    // An empty active list must not overwrite the snapshot: an unlock that arrives after the last
    // lock has gone would otherwise wipe what the pending release still needs.
    if (!m_active.empty()) m_snapshot = m_active;
}

void MouseLocks::RemoveNamed(const std::string& name) {
    // Locks are not counted by name: two entries called "pan" both go with one removal.
    m_active.erase(std::remove_if(m_active.begin(), m_active.end(), [&](const LockEntry& e) { return e.name == name; }),
                   m_active.end());
}

void MouseLocks::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_LOCK:
            if (const auto* data = event.DataAs<LockEventData>()) {
                m_active.push_back(data->entry);
                TakeSnapshot();
            }
            break;
        case EV_UNLOCK:
            if (const auto* data = event.DataAs<UnlockEventData>()) {
                // Copy before removing. With only "a" active this leaves the snapshot holding "a"
                // and the active list empty; the other order would lose it.
                TakeSnapshot();
                RemoveNamed(data->name);
            }
            break;
        case EV_PAN_STARTED:
            m_active.push_back({PAN, KIND_BOTH});
            TakeSnapshot();
            break;
        case EV_PAN_ENDED:
            TakeSnapshot();
            RemoveNamed(PAN);
            break;
        default: break;
    }
}

void RegisterMouseLockCommands() {
    // Made now, not on first use: a lock announced before anything asked would be missed.
    MouseLocks::Instance();
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqForceUnlockUiCursor>("zqForceUnlockUiCursor");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqDumpUiCursorLocks>("zqDumpUiCursorLocks");
}

}  // namespace Game::Ui

namespace xConsole {

int eAtom_zqForceUnlockUiCursor::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    Game::Ui::MouseLocks::Instance().Reset();
    result = xDda::eValue();
    return 0;
}

int eAtom_zqDumpUiCursorLocks::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    eWriter writer(MODE_NORMAL);
    Game::Ui::MouseLocks::Instance().Dump(writer);
    result = xDda::eValue();
    return 0;
}

}  // namespace xConsole
