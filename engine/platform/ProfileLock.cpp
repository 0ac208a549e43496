/*
 * Takes turns in two stages: a recursive mutex between the threads of this process, then an flock
 * on the folder between processes. The outermost holder opens and locks the folder, and nested
 * ones only raise a depth count. The mutex stays locked from a successful constructor to the
 * destructor, so a holder must end on the thread that made it.
 */
#include "engine/platform/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/platform/ProfileFolder.h"

namespace xPlatform {

namespace {

using namespace std::chrono_literals;

std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
// Guarded by Mutex(): how many holders this process has, and the folder they locked.
int g_depth = 0;
int g_folder = -1;
std::atomic<std::chrono::milliseconds::rep> g_wait{10000};

}  // namespace

std::chrono::milliseconds ProfileLock::Wait() { return std::chrono::milliseconds(g_wait.load()); }
void ProfileLock::SetWait(std::chrono::milliseconds wait) { g_wait = wait.count(); }

ProfileLock::ProfileLock() {
    Mutex().lock();
    // A depth above 0 means this same thread holds the folder already, since any other would still
    // wait at the mutex.
    if (g_depth > 0) {
        ++g_depth;
        m_held = true;
        return;
    }
    const std::string folder = xIo::ProfilePath();
    std::error_code ignored;
    // A failure here is left to show in the open below, which fills in the error text.
    std::filesystem::create_directories(folder, ignored);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_error = "cannot open the profile folder " + folder + ": " + std::strerror(errno);
        Mutex().unlock();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + Wait();
    auto pause = 1ms;
    // Tries without blocking so that the deadline can end the wait, pausing 1, 2, 4, 8, 16 and
    // then 20 ms. With a wait of 0, the first try that finds the folder locked gives up.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            m_error = error == EWOULDBLOCK ? "the profile folder " + folder + " is in use by another run of the game"
                                           : "cannot lock the profile folder " + folder + ": " + std::strerror(error);
            ::close(fd);
            Mutex().unlock();
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    g_folder = fd;
    g_depth = 1;
    m_held = true;
}

ProfileLock::~ProfileLock() {
    // A constructor that failed has already released the mutex.
    if (!m_held) return;
    if (--g_depth == 0) {
        ::close(g_folder);  // the lock goes with the last descriptor of its open folder
        g_folder = -1;
    }
    Mutex().unlock();
}

}  // namespace xPlatform
