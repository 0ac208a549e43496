#pragma once
// The registry of named locks that keep clicks on the game world from starting or finishing a
// selection while something else owns the mouse: an interaction control placing a building, a
// flag or a spell, a camera pan, a cut scene that locks the interface. Owners announce locks by
// events (7200030 lock {name, kind}, 7200031 unlock name; a camera pan 7000281 / 7000282 is the
// lock "pan" of both buttons). A lock taken while a button is down still suppresses that button's
// release, even when it is gone by then: the snapshot of the locks taken at the last change while
// any were active lasts until the first periodic update after a release with no lock active.
#include <string>
#include <vector>

#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/InputLockEvents.h"
#include "engine/core/EventData.h"
#include "engine/core/Eventable.h"

namespace xConsole {
class eWriter;
}

namespace Game::Ui {

class MouseLocks : public eEventable {
public:
    static constexpr int EV_LOCK = 7200030;
    static constexpr int EV_UNLOCK = 7200031;
    static constexpr int EV_PAN_STARTED = 7000281;
    static constexpr int EV_PAN_ENDED = 7000282;
    static constexpr const char* PAN = "pan";

    static MouseLocks& Instance();

    MouseLocks();
    ~MouseLocks() override;
    MouseLocks(const MouseLocks&) = delete;
    MouseLocks& operator=(const MouseLocks&) = delete;

    // The lock kind of a selection button class: 0 (left) 1, 1 (right) 2, 2 1, 4 (other) 0, any
    // other 3.
    static int KindForInput(int inputCode);
    // The cursor is over the interface, or (kind other than 0) an active lock holds the kind while
    // the main window's control release pause is over.
    bool IsLocked(int kind) const;
    // IsLocked, or for a kind other than 0 a lock of the snapshot holds it.
    bool IsLockedOrWasLocked(int kind) const;
    // The selection control's mark on each button release.
    void SetReleasePending() { m_releasePending = true; }
    // The main window's periodic update: after a release with no lock active the snapshot goes.
    void OnUpdate();
    void Reset();
    void ForceUnlockAll() { Reset(); }
    // "ui cursor locks = {", one line per active lock name, "}".
    void Dump(xConsole::eWriter& writer) const;

    void HandleEvent(const eEvent& event) override;

    const std::vector<LockEntry>& Active() const { return m_active; }
    const std::vector<LockEntry>& Snapshot() const { return m_snapshot; }

private:
    void TakeSnapshot();
    void RemoveNamed(const std::string& name);
    static int Count(const std::vector<LockEntry>& list, int kind);

    std::vector<LockEntry> m_active;
    std::vector<LockEntry> m_snapshot;
    bool m_releasePending = true;
};

void RegisterMouseLockCommands();

}  // namespace Game::Ui

namespace xConsole {

class eAtom_zqForceUnlockUiCursor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqDumpUiCursorLocks : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
