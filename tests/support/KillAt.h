#pragma once
// For the life of the object, the n-th pass of a named kill point (engine/platform/KillPoint.h)
// throws Killed: the change under test stops there, and the disk holds what a run killed there
// leaves (the change's own code writes nothing more; the destructors unwound write nothing).
#include <string>
#include <utility>

#include "engine/platform/KillPoint.h"

namespace TestSupport {

struct Killed {};

class KillAt {
public:
    KillAt(std::string point, int pass) {
        Wanted() = std::move(point);
        Pass() = pass;
        Passed() = 0;
        xPlatform::SetKillPointHandler(&Handle);
    }
    ~KillAt() { xPlatform::SetKillPointHandler(nullptr); }
    KillAt(const KillAt&) = delete;
    KillAt& operator=(const KillAt&) = delete;

private:
    static std::string& Wanted() {
        static std::string point;
        return point;
    }
    static int& Pass() {
        static int pass = 0;
        return pass;
    }
    static int& Passed() {
        static int passed = 0;
        return passed;
    }
    static void Handle(const char* point) {
        if (Wanted() == point && ++Passed() == Pass()) throw Killed{};
    }
};

}  // namespace TestSupport
