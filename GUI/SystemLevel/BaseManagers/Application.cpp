#include "GUI/SystemLevel/BaseManagers/Application.h"

#include <algorithm>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/DocumentCache.h"
#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/Templates/TemplatesManager.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringCase.h"

namespace GUI {
namespace {

std::string Upper(std::string text) {
    StdLib::ToUpper(text);
    return text;
}

}  // namespace

Application& Application::Instance() {
    static Application application;
    return application;
}

// The templates manager makes the application first (so that the application outlives it), never the
// other way round.
Application::Application() : m_loadedWindows(m_stack) {}

// The loaded windows go first: their components still reach the application while they die. The
// process-wide tables that Shutdown releases may be gone before the application at exit, so the
// host shuts the interface down itself.
Application::~Application() {
    DropSelection();
    m_loadedWindows.Clear();
}

bool Application::RegisterComponentClass(const std::string& name, ComponentCreator creator) {
    if (!creator) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Failed to register component with null pointer " << name
                              << std::endl;
        AssertEx(false, "Failed to register component with null pointer.\r\nSee log for details");
        return false;
    }
    const std::string key = Upper(name);
    if (m_classes.count(key)) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Failed second registrate component! " << name << std::endl;
        return false;
    }
    StdLib::LogStream() << LOG_PREFIX("GUI") << name << std::endl;
    m_classes.emplace(key, CreatorRecord{name, std::move(creator)});
    return true;
}

// Names that are no class are templates; the templates manager reports a name that is neither.
BaseComponent* Application::CreateComponent(const std::string& className) {
    const std::string key = Upper(className);
    const auto found = m_classes.find(key);
    if (found == m_classes.end()) return TemplatesManager::Instance().IntanceTemplate(key);
    BaseComponent* component = found->second.create();
    if (component) component->Initialize();
    return component;
}

bool Application::IsComponentClassRegistered(const std::string& className) const {
    const std::string key = Upper(className);
    return m_classes.count(key) != 0 || TemplatesManager::Instance().HasTemplate(key);
}

std::vector<std::string> Application::GetRegisteredClassNames() const {
    std::vector<std::string> names;
    names.reserve(m_classes.size());
    for (const auto& entry : m_classes) names.push_back(entry.first);
    return names;
}

void Application::InitComponentClasses() {
    for (const auto& entry : m_classes) {
        std::unique_ptr<BaseComponent> component(entry.second.create());
        if (component) component->FillProperties();
    }
    PropertyIdTable::Instance().Freeze();
}

std::vector<NamedPropertyValue>& Application::FindDefaultProperties(const std::string& className) {
    return m_defaultProperties[Upper(className)];
}

std::vector<NamedPropertyValue>& Application::FindDefaultRuntimeProperties(const std::string& className) {
    return m_defaultRuntimeProperties[Upper(className)];
}

void Application::AddInputMessagesSpy(InputMessagesSpy* spy, bool activate) {
    if (!spy) return;
    if (std::find(m_spies.begin(), m_spies.end(), spy) == m_spies.end()) m_spies.push_back(spy);
    if (activate) spy->active = true;
}

void Application::RemoveInputMessagesSpy(InputMessagesSpy* spy) { std::erase(m_spies, spy); }

void Application::NotifyMessageSpies(BaseComponent* component, const InterfaceMessage& message) {
    const int type = message.GetType();
    // By index: a spy may add another while it is told.
    for (size_t i = 0; i < m_spies.size(); ++i) {
        InputMessagesSpy* spy = m_spies[i];
        if (spy->active && std::find(spy->types.begin(), spy->types.end(), type) != spy->types.end())
            spy->OnMessage(type, component);
    }
}

}  // namespace GUI
