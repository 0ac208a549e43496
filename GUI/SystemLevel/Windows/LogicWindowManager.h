#pragma once
// The registry through which every logic window class is created, found and destroyed by name.
// Windows register before the interface starts (RS_PUSHREGISTEDER), are all created at start-up
// (InitializeAll: RS_INITIALIZED, Find works) and all destroyed at shut-down (ReleaseAll, in the
// reverse order: RS_RELEASED). There is no way back to accepting registrations.
//
// The library's own windows "HINT" and "SYSTEM_MSG" are registered when the registry is made,
// with replace set, so the game may register its own versions of them (also with replace);
// every other name registers once.
//
//   GUI::LogicWindowManager::Registrate("MAIN_MENU", &Reg::WR_Initialize, &Reg::WR_Release,
//                                       &Reg::WR_Get, false);
//   GUI::LogicWindowManager::InitializeAll();
//   GUI::LogicWindowManager::Find("MAIN_MENU")->Open(2, 0);
#include <string>
#include <vector>

#include "GUI/GUIUtils/ProcessInstance.h"

namespace GUI {

class LogicWindow;

class LogicWindowManager : public ProcessInstance<LogicWindowManager> {
public:
    using InitializeFunction = void (*)();
    using ReleaseFunction = void (*)();
    using GetFunction = LogicWindow* (*)();

    enum State { RS_PUSHREGISTEDER = 0, RS_INITIALIZED = 1, RS_RELEASED = 2 };

    struct WindowRecord {
        std::string name;
        InitializeFunction initialize = nullptr;
        ReleaseFunction release = nullptr;
        GetFunction get = nullptr;
        // A later registration of the name may take this record's place.
        bool replace = false;
    };

    // The process's registry (made on first use, with the library's windows registered).
    static LogicWindowManager& Get() { return Instance(); }

    // Logs the name. After start-up, without both functions, or for a name registered before
    // whose record does not allow replacing, an assertion; a replaceable record takes the new
    // one, and a new record that does not allow replacing then raises the assertion too.
    static void Registrate(const char* name, InitializeFunction initialize, ReleaseFunction release, GetFunction get,
                           bool replace);
    // Every initialize function, in registration order.
    static void InitializeAll();
    // Every release function, last registered first.
    static void ReleaseAll();
    // The window of a registered name; assertions for null, before InitializeAll, for a record
    // without a get function and for an unknown name (all of which give null).
    static LogicWindow* Find(const char* name);
    static bool IsInitialize() { return Get().m_state == RS_INITIALIZED; }

    LogicWindowManager();

    State GetState() const { return m_state; }
    const std::vector<WindowRecord>& GetRecords() const { return m_records; }
    void Add(const char* name, InitializeFunction initialize, ReleaseFunction release, GetFunction get, bool replace);

private:
    std::vector<WindowRecord> m_records;
    State m_state = RS_PUSHREGISTEDER;
};

}  // namespace GUI
