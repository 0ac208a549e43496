#pragma once
// The templates of the current skin by name. The application treats a template name like a
// component class name: asked for a class it does not know, it makes an instance of the template
// of that name.
//
// Names: the application upper-cases class names before it asks, so templates are keyed by their
// upper-cased names and every look-up upper-cases the name it is given. A template keeps the name
// its document gave it (instances are named "<component>_<that name>").
#include <map>
#include <string>
#include <vector>

namespace TXML {
class Node;
}

namespace GUI {

class BaseComponent;
class Template;

class TemplatesManager {
public:
    // The process's manager, created on first use and destroyed at exit.
    static TemplatesManager& Instance();

    TemplatesManager();
    ~TemplatesManager();
    TemplatesManager(const TemplatesManager&) = delete;
    TemplatesManager& operator=(const TemplatesManager&) = delete;

    // The template of that name; an unknown name fails the check "Template was not registered"
    // (null when it is dismissed).
    Template* FindTemplate(const std::string& name) const;
    bool HasTemplate(const std::string& name) const;
    // A new tree made from the template (owned by the caller), marked as an instance of
    // `name`; an unknown name is logged and fails a check (null when it is dismissed).
    BaseComponent* IntanceTemplate(const std::string& name);
    // Takes the template. A name already taken fails the duplicate check unless `replace`,
    // which deletes the old template. False for null.
    bool RegisterTemplate(Template* templ, bool replace);
    // A template named like the component whose prototype is a clone of it.
    bool RegisterFromComponent(const BaseComponent* component, bool replace);
    // Replaces all templates with one per child of the node.
    bool LoadTemplates(const TXML::Node& node);
    // The names (as the templates carry them) in ascending order of their keys.
    std::vector<std::string> TemplateNames() const;
    void Clear();
    // One node per template, every template after those whose instances it holds; a cycle
    // fails the check "Cyclic templates dependicies".
    void TXMLSaveTemplates(TXML::Node& node) const;
    // One step of that order: the template's dependencies, then the template.
    void FillChildTemplates(std::vector<std::string>& order, const Template* templ,
                            std::vector<const Template*>& path) const;

private:
    static std::string Key(const std::string& name);

    std::map<std::string, Template*> registred_tempates;
};

}  // namespace GUI
