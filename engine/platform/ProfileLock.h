#pragma once
// The lock every writer of the player's profile folder holds while it chooses a name and writes.
//
// Two runs of the game may share one profile folder. A file written whole (AtomicFileWriter) is
// safe on its own, but a write that first looks at the folder - which "saveN" is free, which save
// bears a name, which slots the profile list holds - and then writes from what it saw is not: the
// other run may have written in between. So such a write holds this lock from the look to the end
// of the write: an advisory lock (flock) on the profile folder itself, taken exclusively.
//
// A run that finds the folder locked waits for it, up to Wait() (the other run's write is short),
// and then gives up: Held() is false and Error() says that another run has the folder. The lock
// belongs to the process, not to one object: a holder that takes it again (a save deleting an old
// save, the profile list written while a profile is switched) nests, and the folder is unlocked
// when the outermost holder ends. Threads of one process take their turn on a mutex first.
#include <chrono>
#include <string>

namespace xPlatform {

class ProfileLock {
public:
    // Takes the lock on ProfilePath() (creating the folder when it is missing), waiting up to Wait().
    ProfileLock();
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    explicit operator bool() const { return m_held; }
    bool Held() const { return m_held; }
    // Why the lock was not taken: "the profile folder <path> is in use by another run of the game",
    // or the folder cannot be opened; empty when it is held.
    const std::string& Error() const { return m_error; }

    // How long a run waits for the other's write: ten seconds unless set (tests set 0).
    static std::chrono::milliseconds Wait();
    static void SetWait(std::chrono::milliseconds wait);

private:
    bool m_held = false;
    std::string m_error;
};

}  // namespace xPlatform
