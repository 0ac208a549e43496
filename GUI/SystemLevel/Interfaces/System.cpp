/*
 * Forwards static calls to two singletons: the platform interfaces go to the matching registry in
 * Interfaces::Instance(), component classes go to Application::Instance(). No state is kept here;
 * the registered pointers and the current choices live behind those singletons. Start-up registers
 * a back end under a name and then selects that same name, after which the getter of that kind
 * returns it.
 */
#include "GUI/SystemLevel/Interfaces/System.h"

#include <utility>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"

namespace GUI {

// The raw pointer goes straight to the registry and nothing here deletes it.
bool System::RegisterRender(const std::string& name, RenderInterface* render) {
    return Interfaces::Instance().renders.Register(name, render);
}

bool System::RegisterScriptDispatcher(const std::string& name, ScriptDispatcherInterface* dispatcher) {
    return Interfaces::Instance().scriptDispatchers.Register(name, dispatcher);
}

bool System::RegisterSoundManager(const std::string& name, SoundManagerInterface* soundManager) {
    return Interfaces::Instance().soundManagers.Register(name, soundManager);
}

bool System::RegisterInputDriver(const std::string& name, InputDriverInterface* inputDriver) {
    return Interfaces::Instance().inputDrivers.Register(name, inputDriver);
}

bool System::RegisterLocalizer(const std::string& name, LocalizerInterface* localizer) {
    return Interfaces::Instance().localizers.Register(name, localizer);
}

void System::SelectRender(const std::string& name) { Interfaces::Instance().renders.Select(name); }

void System::SelectScriptDispatcher(const std::string& name) { Interfaces::Instance().scriptDispatchers.Select(name); }

void System::SelectSoundManager(const std::string& name) { Interfaces::Instance().soundManagers.Select(name); }

void System::SelectInputDriver(const std::string& name) { Interfaces::Instance().inputDrivers.Select(name); }

void System::SelectLocalizer(const std::string& name) { Interfaces::Instance().localizers.Select(name); }

// The current entry is looked up on each call, so a later SelectRender shows at the next
// GetRender, while a pointer kept from before it may still be the earlier choice.
RenderInterface* System::GetRender() { return Interfaces::Instance().renders.Current(); }

ScriptDispatcherInterface* System::GetScriptDispatcher() { return Interfaces::Instance().scriptDispatchers.Current(); }

SoundManagerInterface* System::GetSoundManager() { return Interfaces::Instance().soundManagers.Current(); }

InputDriverInterface* System::GetInputDriver() { return Interfaces::Instance().inputDrivers.Current(); }

LocalizerInterface* System::GetLocalizer() { return Interfaces::Instance().localizers.Current(); }

// Component classes have no current choice, so there is no matching select or getter. The creator
// arrives by value and is moved on, which spares a second copy of what it captured.
bool System::RegisterComponentClass(const std::string& name, std::function<BaseComponent*()> creator) {
    return Application::Instance().RegisterComponentClass(name, std::move(creator));
}

}  // namespace GUI
