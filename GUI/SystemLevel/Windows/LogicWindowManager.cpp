/*
 * Keeps one record per window name and drives the windows' lifetime through a state that only
 * moves forward. Records are added while registration is open, then created in list order and
 * released in reverse, so a window may rely on earlier ones throughout its life. Refused calls are
 * reported as assertions and leave the list as it was.
 */
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"

#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/Windows/SystemWindows.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FormatString.h"

// The reports name the failed check as the registry states it.
#define WINDOWS_ASSERT_FAILED(expression) \
    ::StdLib::AssertSite::Failed(expression, __FILE__, __LINE__, __PRETTY_FUNCTION__)
#define WINDOWS_ASSERT_FAILED_EX(expression, message) \
    ::StdLib::AssertSite::FailedEx(expression, message, __FILE__, __LINE__, __PRETTY_FUNCTION__)

namespace GUI {

// Passes itself, because Get() would ask for the instance that is still being constructed.
LogicWindowManager::LogicWindowManager() { RegisterSystemWindows(*this); }

void LogicWindowManager::Registrate(const char* name, InitializeFunction initialize, ReleaseFunction release,
                                    GetFunction get, bool replace) {
    Get().Add(name, initialize, release, get, replace);
}

void LogicWindowManager::Add(const char* name, InitializeFunction initialize, ReleaseFunction release,
                             GetFunction get, bool replace) {
    const std::string text = name ? name : "";
    // Written before the checks, so refused registrations are logged too.
    GUI_WRITE_LOG("Registrate Logic Window: " + text);
    // A window registered too late would never be made; one without functions cannot be.
    if (m_state != RS_PUSHREGISTEDER) {
        WINDOWS_ASSERT_FAILED_EX("Get().state == RS_PUSHREGISTEDER",
                                 StdLib::FormatString("Failed registered LogicWindow '%s'!", text.c_str()));
        return;
    }
    // One of the two is enough; a missing get function is accepted here and only reported by Find.
    if (!initialize && !release) {
        WINDOWS_ASSERT_FAILED("initialize || release");
        return;
    }

    const WindowRecord record{text, initialize, release, get, replace};
    for (WindowRecord& itFind : m_records) {
        if (itFind.name != text) continue;
        // Assigned in place, so the window keeps its position in the creation order. The next
        // check reads the record as it is now: old true and new true passes silently, old true and
        // new false replaces and then reports, old false reports and keeps the old one.
        if (itFind.replace) itFind = record;
        if (!itFind.replace)
            WINDOWS_ASSERT_FAILED_EX("itFind->replace",
                                     StdLib::FormatString("Failed multiply registered LogicWindow '%s'!", text.c_str()));
        return;
    }
    m_records.push_back(record);
}

void LogicWindowManager::InitializeAll() {
    LogicWindowManager& manager = Get();
    // Set before the loop, so Find is open to the initialize functions and new registrations are
    // refused while they run.
    manager.m_state = RS_INITIALIZED;
    // By index: an initialize function may look windows up.
    for (size_t i = 0; i < manager.m_records.size(); ++i)
        if (InitializeFunction initialize = manager.m_records[i].initialize) initialize();
}

void LogicWindowManager::ReleaseAll() {
    LogicWindowManager& manager = Get();
    // Set first, so a window looked up during release gives null instead of one that may be
    // deleted.
    manager.m_state = RS_RELEASED;
    // Tests before it decrements: three records are visited as 2, 1, 0, and an empty list ends at
    // once without the unsigned index wrapping.
    for (size_t i = manager.m_records.size(); i-- > 0;)
        if (ReleaseFunction release = manager.m_records[i].release) release();
}

LogicWindow* LogicWindowManager::Find(const char* name) {
    if (!name) {
        WINDOWS_ASSERT_FAILED("name");
        return nullptr;
    }
    if (!IsInitialize()) {
        WINDOWS_ASSERT_FAILED("IsInitialize()");
        return nullptr;
    }
    for (const WindowRecord& it : Get().m_records) {
        if (it.name != name) continue;
        if (!it.get) {
            WINDOWS_ASSERT_FAILED("it->get");
            return nullptr;
        }
        // May still be null, when the window's own initialize function has not run yet.
        return it.get();
    }
    WINDOWS_ASSERT_FAILED_EX("NULL", StdLib::FormatString("LogicWindow '%s' is not registered!", name));
    return nullptr;
}

}  // namespace GUI
