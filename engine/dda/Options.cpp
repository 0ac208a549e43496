/*
 * Keeps the option groups in one process-wide registry and walks them to serve a page or apply
 * changes. Groups and parameters enroll themselves in their constructors and withdraw in their
 * destructors; the owned lists only decide who frees them. A group and its parameters hold plain
 * pointers to each other, and whichever dies first clears the other's.
 */
#include "engine/dda/Options.h"

#include <algorithm>

#include "engine/dda/Declare.h"
#include "engine/dda/Text.h"

namespace {

struct eRegistry {
    // Declared first so that it is destroyed last: ~eGroup still erases itself from this list
    // while ownedGroups is being freed.
    std::vector<eOptions::eGroup*> groups;                      // registration order
    std::vector<std::unique_ptr<eOptions::eGroup>> ownedGroups;  // made by Group(name)
    std::vector<std::unique_ptr<eOptions::eParameter>> ownedParameters;
};

eRegistry& Registry() {
    // Built on first use, so a group or parameter constructed during static initialization finds
    // it ready.
    static eRegistry registry;
    return registry;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

eOptions::eParameter::eParameter(std::string_view group) : m_groupName(group) {
    m_group = &eOptions::Group(group);
    m_group->m_parameters.push_back(this);
}

eOptions::eParameter::~eParameter() {
    if (m_group) Erase(m_group->m_parameters, this);
}

eOptions::eGroup::eGroup(std::string_view name) : m_name(name) { Registry().groups.push_back(this); }

eOptions::eGroup::~eGroup() {
    // A parameter that outlives its group then skips the erase in its own destructor.
    for (eParameter* parameter : m_parameters) parameter->m_group = nullptr;
    Erase(Registry().groups, this);
}

void eOptions::eGroup::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // A parameter's Update may not add or remove parameters of its group; walk a copy all the same.
    const std::vector<eParameter*> parameters = m_parameters;
    for (eParameter* parameter : parameters) parameter->Update();
}

void eOptions::eGroup::ApplyChanges(bool cancel) {
    const std::vector<eParameter*> parameters = m_parameters;
    for (eParameter* parameter : parameters) parameter->ApplyChanges(cancel);
}

void eOptions::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    const std::vector<eGroup*> groups = Registry().groups;
    for (eGroup* group : groups) {
        // SublevelEnd pairs only with a sub-level that opened, so a refused group is skipped
        // whole.
        if (!xDda::SublevelBegin(group->Name())) continue;
        group->DDA_Handle();
        xDda::SublevelEnd();
    }
}

void eOptions::ApplyChanges(bool cancel) {
    const std::vector<eGroup*> groups = Registry().groups;
    for (eGroup* group : groups) group->ApplyChanges(cancel);
}

eOptions::eGroup* eOptions::FindGroup(std::string_view name) {
    for (eGroup* group : Registry().groups) {
        if (xDda::SameText(group->Name(), name)) return group;
    }
    return nullptr;
}

eOptions::eGroup& eOptions::Group(std::string_view name) {
    if (eGroup* group = FindGroup(name)) return *group;
    // The eGroup constructor adds the group to the registration list; only ownership is recorded
    // here.
    Registry().ownedGroups.push_back(std::make_unique<eGroup>(name));
    return *Registry().ownedGroups.back();
}

const std::vector<eOptions::eGroup*>& eOptions::Groups() { return Registry().groups; }

// The parameter must not be null. It joined its group when it was built, so this only takes over
// its lifetime.
eOptions::eParameter& eOptions::Keep(std::unique_ptr<eParameter> parameter) {
    Registry().ownedParameters.push_back(std::move(parameter));
    return *Registry().ownedParameters.back();
}

eOptions& eOptions::Engine() {
    static eOptions options;
    return options;
}

void eOptions::ResetForTests() {
    auto& registry = Registry();
    registry.ownedParameters.clear();
    // A parameter owned elsewhere but sitting in one of these groups stays alive with a null
    // Group().
    registry.ownedGroups.clear();
}
