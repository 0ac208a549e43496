#pragma once
// Another run of the game holding the profile folder's lock (engine/platform/ProfileLock.h), for
// the life of the object: the folder opened on its own and locked, as another process would. This
// run gives up on the lock at once meanwhile, and waits as before afterwards.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "engine/platform/ProfileLock.h"

namespace TestSupport {

class OtherRunLock {
public:
    explicit OtherRunLock(const std::string& folder)
        : m_wait(xPlatform::ProfileLock::Wait()), m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        xPlatform::ProfileLock::SetWait(std::chrono::milliseconds(0));
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherRunLock() {
        if (m_fd >= 0) ::close(m_fd);
        xPlatform::ProfileLock::SetWait(m_wait);
    }
    OtherRunLock(const OtherRunLock&) = delete;
    OtherRunLock& operator=(const OtherRunLock&) = delete;

    // Whether the lock is this object's (false when this run or another held it already).
    bool Held() const { return m_held; }
    // Takes the lock again after Unlock; false when another holder has it.
    bool TryLock() { return m_held = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void Unlock() {
        ::flock(m_fd, LOCK_UN);
        m_held = false;
    }

private:
    std::chrono::milliseconds m_wait;
    int m_fd;
    bool m_held = false;
};

}  // namespace TestSupport
