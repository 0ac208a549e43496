/*
 * Keeps one prototype component tree and turns it into renamed clones. The prototype comes either
 * from a node through TXMLLoad or ready-made through SetPrototype, and in both cases the template
 * owns it and deletes the one before. Saving writes it back in the shape that loading expects, and
 * FindDependencies reports which other templates it needs, which lets TemplatesManager put them
 * first in a document.
 */
#include "GUI/SystemLevel/Templates/Template.h"

#include <memory>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace GUI {
namespace {

void CollectDependencies(const BaseComponent& component, std::vector<std::string>& out) {
    // The walk stops at an instance: its template answers for what lies below. A prototype that is
    // itself an instance yields just that one name.
    if (component.IsTemplateInstance()) {
        out.push_back(component.GetTemplateName());
        return;
    }
    for (const BaseComponent* child : component.GetChildren()) CollectDependencies(*child, out);
}

}  // namespace

Template::~Template() { delete m_prototype; }

bool Template::TXMLLoad(const TXML::Node& node) {
    m_name = node.GetName();
    const TXML::Node& prototypeNode = node.GetNode(0);
    const std::string& className = prototypeNode.GetName();
    Application& application = Application::Instance();
    if (!application.IsComponentClassRegistered(className)) {
        const std::string message = "Невозможно создать объект класса: " + className +
                                    " возможно класс незарегистрирован, либо не существует.";
        GUI_WRITE_ERR(message);
        AssertEx(false, message);
        return false;
    }
    // The new tree is owned locally until it has read its node, so an exception there frees it and
    // leaves the old prototype in place.
    std::unique_ptr<BaseComponent> prototype(application.CreateComponent(className));
    if (!prototype) return false;
    prototype->TXMLLoad(prototypeNode);
    delete m_prototype;
    m_prototype = prototype.release();
    return true;
}

bool Template::TXMLSave(TXML::Node& node) const {
    if (!m_prototype) return true;
    // Named by the class, as loading reads it: a node named by the component would name a class
    // that does not exist, and the template could not be loaded again.
    m_prototype->TXMLSave(node.AddNode(m_prototype->GetClassName()));
    return true;
}

BaseComponent* Template::CreateInstance() const {
    const BaseComponent* prototype = m_prototype;
    AssertEx(prototype, "Template has no prototype");
    if (!prototype) return nullptr;
    BaseComponent* instance = prototype->Clone();
    if (!instance) return nullptr;
    instance->SetName(instance->GetName() + "_" + m_name);
    instance->SetAlias(instance->GetAlias() + "_" + m_name);
    for (BaseComponent* child : instance->GetChildren()) child->SetTemplatePart(true, true);
    instance->SetTemplatePart(false, false);
    return instance;
}

void Template::FindDependencies(std::vector<std::string>& out) const {
    const BaseComponent* prototype = m_prototype;
    AssertEx(prototype, "Template has no prototype");
    if (prototype) CollectDependencies(*prototype, out);
}

void Template::SetPrototype(BaseComponent* component) {
    // Without this the delete below would free the very component being stored.
    if (component == m_prototype) return;
    delete m_prototype;
    m_prototype = component;
    // Null empties the template but keeps its name.
    if (component) m_name = component->GetName();
}

}  // namespace GUI
