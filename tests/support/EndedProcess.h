#pragma once
// The id of a process that has ended: a side file ("*.<pid>-<n>.new~") naming it is one a crashed
// writer left.
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

inline long EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return static_cast<long>(child);
}

}  // namespace TestSupport
