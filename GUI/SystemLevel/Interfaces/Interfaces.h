#pragma once
// The process's registry of platform interfaces: for each of five kinds (render, script
// dispatcher, sound manager, input driver, localizer) a table of named implementations, the
// current one and a do-nothing default. The registry points at what is registered and never
// deletes it. GUI::System is the way in from outside the library.
//
// Each default is registered under "default_render", "default_script_dispatcher",
// "default_sound_manager", "default_input_driver" and "default_localizer" and is current until
// something else is selected; selecting a name that is not registered makes the default current
// again.
#include <map>
#include <string>

#include "GUI/GUIUtils/ProcessInstance.h"
#include "GUI/SystemLevel/Interfaces/EmptyInputDriver.h"
#include "GUI/SystemLevel/Interfaces/EmptyRender.h"
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"
#include "GUI/SystemLevel/Interfaces/ScriptDispatcherInterface.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"

namespace GUI {

// The named implementations of one kind, the current one (never null) and the default.
template <class Interface>
class InterfaceTable {
public:
    InterfaceTable(const char* defaultName, Interface* fallback) : m_fallback(fallback) {
        m_entries[defaultName] = fallback;
        m_current = fallback;
    }

    // False, changing nothing, for null; otherwise replaces the entry of that name. The current
    // interface stays as it is, even when it was the entry replaced.
    bool Register(const std::string& name, Interface* implementation) {
        if (implementation == nullptr) return false;
        m_entries[name] = implementation;
        return true;
    }
    void Select(const std::string& name) {
        const auto found = m_entries.find(name);
        m_current = found != m_entries.end() ? found->second : m_fallback;
    }
    Interface* Current() const { return m_current; }

private:
    std::map<std::string, Interface*> m_entries;
    Interface* m_current;
    Interface* m_fallback;
};

// Made on first use (Instance), destroyed at exit.
class Interfaces : public ProcessInstance<Interfaces> {
public:
    // Back to the defaults alone, the default keyboard and mouse as new (tests).
    static void ResetForTests();

    Interfaces();
    Interfaces(const Interfaces&) = delete;
    Interfaces& operator=(const Interfaces&) = delete;

    InterfaceTable<RenderInterface> renders;
    InterfaceTable<ScriptDispatcherInterface> scriptDispatchers;
    InterfaceTable<SoundManagerInterface> soundManagers;
    InterfaceTable<InputDriverInterface> inputDrivers;
    InterfaceTable<LocalizerInterface> localizers;

private:
    EmptyRender m_emptyRender;
    EmptyScriptDispatcher m_emptyScriptDispatcher;
    EmptySoundManager m_emptySoundManager;
    EmptyInputDriver m_emptyInputDriver;
    EmptyLocalizer m_emptyLocalizer;
};

}  // namespace GUI
