/*
 * Owns the templates in a map keyed by upper-cased name, makes instances of them and reads and
 * writes them as a list. Loading clears the map and registers one template after another, so a
 * node can use as its class a template registered before it. Saving therefore orders the templates
 * by dependency with a depth-first walk. A registered template belongs to the map until it is
 * replaced or cleared; when registering fails, it stays with the caller.
 */
#include "GUI/SystemLevel/Templates/TemplatesManager.h"

#include <algorithm>
#include <memory>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Templates/Template.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringCase.h"
#include "txml/Node.h"

namespace GUI {

TemplatesManager& TemplatesManager::Instance() {
    static TemplatesManager manager;
    return manager;
}

// Prototypes are components, whose destruction reaches the application: the application must
// be made first so that it outlives the templates at exit (so the application's own constructor
// must never make this manager).
TemplatesManager::TemplatesManager() { Application::Instance(); }

TemplatesManager::~TemplatesManager() { Clear(); }

std::string TemplatesManager::Key(const std::string& name) {
    std::string key = name;
    StdLib::ToUpper(key);
    return key;
}

Template* TemplatesManager::FindTemplate(const std::string& name) const {
    const auto i = registred_tempates.find(Key(name));
    AssertEx(i != registred_tempates.end(), "Template was not registered");
    return i == registred_tempates.end() ? nullptr : i->second;
}

bool TemplatesManager::HasTemplate(const std::string& name) const { return registred_tempates.count(Key(name)) != 0; }

BaseComponent* TemplatesManager::IntanceTemplate(const std::string& name) {
    if (!HasTemplate(name)) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Template is not registered: " << ' ' << name << std::endl;
        AssertEx(false, "Template is not registered.\r\nSee log for details");
        return nullptr;
    }
    BaseComponent* instance = registred_tempates.at(Key(name))->CreateInstance();
    AssertEx(instance, "Template instance not created");
    if (!instance) return nullptr;
    // Without this mark the dependency walk would go into the instance's children instead of
    // reporting its template.
    instance->SetTemplate(true, name);
    return instance;
}

bool TemplatesManager::RegisterTemplate(Template* templ, bool replace) {
    if (!templ) return false;
    // Names that differ only in case collide: "Frame" and "FRAME" share the key "FRAME".
    const std::string key = Key(templ->GetName());
    const auto found = registred_tempates.find(key);
    if (found != registred_tempates.end()) {
        if (!replace) {
            StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Trying to register duplicate template: " << ' '
                                  << templ->GetName() << std::endl;
            AssertEx(false, "Trying to register duplicate template.\r\nSee log for details");
            return false;
        }
        delete found->second;
        // emplace leaves an existing entry as it is, so the entry must go first or the map would
        // keep the deleted pointer.
        registred_tempates.erase(found);
    }
    registred_tempates.emplace(key, templ);
    return true;
}

bool TemplatesManager::RegisterFromComponent(const BaseComponent* component, bool replace) {
    if (!component) return false;
    auto templ = std::make_unique<Template>();
    templ->SetPrototype(component->Clone());
    if (!templ->GetPrototype()) return false;
    if (!RegisterTemplate(templ.get(), replace)) return false;
    // The map holds the pointer now; letting go any earlier would leak the template when
    // registering fails.
    templ.release();
    return true;
}

bool TemplatesManager::LoadTemplates(const TXML::Node& node) {
    Clear();
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        auto templ = std::make_unique<Template>();
        // A node that fails to load is skipped, and a duplicate is freed by the unique_ptr while
        // the first one stays; the result is true in both cases.
        if (!templ->TXMLLoad(node.GetNode(i))) continue;
        if (RegisterTemplate(templ.get(), false)) templ.release();
    }
    return true;
}

std::vector<std::string> TemplatesManager::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(registred_tempates.size());
    for (const auto& entry : registred_tempates) names.push_back(entry.second->GetName());
    return names;
}

void TemplatesManager::Clear() {
    std::map<std::string, Template*> templates;
    // The map is emptied before the first delete, so code reached from a dying component finds no
    // template instead of a half-deleted one.
    templates.swap(registred_tempates);
    for (auto& entry : templates) delete entry.second;
}

void TemplatesManager::TXMLSaveTemplates(TXML::Node& node) const {
    std::vector<std::string> templateOrder;
    for (const auto& entry : registred_tempates) {
        const Template* templ = entry.second;
        // Starts a walk at each template not yet placed. If A holds an instance of B, the walk
        // from A places B and then A, and the turn of B is skipped here.
        if (std::find(templateOrder.begin(), templateOrder.end(), templ->GetName()) != templateOrder.end()) continue;
        std::vector<const Template*> path;
        FillChildTemplates(templateOrder, templ, path);
    }
    AssertEx(templateOrder.size() == registred_tempates.size(), "Not all templates are in templates order");
    for (const std::string& name : templateOrder) {
        const auto found = registred_tempates.find(Key(name));
        if (found != registred_tempates.end()) found->second->TXMLSave(node.AddNode(name));
    }
}

// templateOrder lists the finished templates and path the chain still waiting for its
// dependencies, so meeting a template on the path again means a cycle.
void TemplatesManager::FillChildTemplates(std::vector<std::string>& templateOrder, const Template* templ,
                                          std::vector<const Template*>& path) const {
    AssertEx(std::find(path.begin(), path.end(), templ) == path.end(), "Cyclic templates dependicies");
    // Going on would recurse without end.
    if (std::find(path.begin(), path.end(), templ) != path.end()) return;
    path.push_back(templ);

    std::vector<std::string> dependencies;
    templ->FindDependencies(dependencies);
    for (const std::string& name : dependencies) {
        const Template* used = FindTemplate(name);
        // Shared and repeated dependencies are placed once, by whichever template reaches them
        // first.
        if (used && std::find(templateOrder.begin(), templateOrder.end(), used->GetName()) == templateOrder.end())
            FillChildTemplates(templateOrder, used, path);
    }

    AssertEx(std::find(templateOrder.begin(), templateOrder.end(), templ->GetName()) == templateOrder.end(),
             "Templates order duplicates");
    if (std::find(templateOrder.begin(), templateOrder.end(), templ->GetName()) == templateOrder.end())
        templateOrder.push_back(templ->GetName());
    path.pop_back();
}

}  // namespace GUI
