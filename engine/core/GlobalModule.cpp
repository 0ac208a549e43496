/*
 * Keeps two lists for the whole process: the declarations, and the modules made from them.
 * GlobalDestroy leaves the declarations in place, so a group can be created again. Ids are
 * compared without their group, so an id belongs to the group that declared it first.
 */
#include "engine/core/GlobalModule.h"

#include <algorithm>
#include <vector>

namespace {
struct eDeclaration {
    string group;
    string id;
    eGlobalModule::eCreate create;
};

struct eMade {
    string group;
    string id;
    std::unique_ptr<eGlobalModule> module;
};

struct eModules {
    std::vector<eDeclaration> declared;
    std::vector<eMade> made;  // in the order they were made
};

eModules& Modules() {
    static auto* modules = new eModules;
    return *modules;
}

bool IsMade(std::string_view id) {
    const auto& made = Modules().made;
    return std::any_of(made.begin(), made.end(), [&](const eMade& m) { return m.id == id; });
}
}  // namespace

void eGlobalModule::Declare(std::string_view group, std::string_view id, eCreate create) {
    auto& declared = Modules().declared;
    if (std::any_of(declared.begin(), declared.end(), [&](const eDeclaration& d) { return d.id == id; })) return;
    declared.push_back({string(group), string(id), create});
}

eGlobalModule* eGlobalModule::GM_Get(std::string_view id) {
    for (const eMade& made : Modules().made) {
        if (made.id == id) return made.module.get();
    }
    return nullptr;
}

void eGlobalModule::ResetForTests() {
    auto& made = Modules().made;
    // Testing the list afresh each round also catches modules that a destructor makes.
    while (!made.empty()) {
        auto module = std::move(made.back().module);
        made.pop_back();
        module.reset();
    }
    Modules().declared.clear();
}

void GlobalCreate(std::string_view group) {
    // Copy the declarations: a module's constructor may declare further modules.
    const std::vector<eDeclaration> declared = Modules().declared;
    for (const eDeclaration& d : declared) {
        // IsMade is asked at each step because an earlier constructor may itself have created
        // modules of this group.
        if (d.group != group || IsMade(d.id) || !d.create) continue;
        auto module = d.create();
        // A module is listed only after its constructor has finished, so modules made inside that
        // constructor come before it and are destroyed after it.
        if (module) Modules().made.push_back({d.group, d.id, std::move(module)});
    }
}

void GlobalDestroy(std::string_view group) {
    auto& made = Modules().made;
    for (size_t i = made.size(); i-- > 0;) {
        if (made[i].group != group) continue;
        // Take it out of the list before destroying it, so that GM_Get no longer finds it from
        // inside its own destructor.
        auto module = std::move(made[i].module);
        made.erase(made.begin() + static_cast<std::ptrdiff_t>(i));
        module.reset();
        // A destructor may have removed further modules: if i is 4 and two remain, i becomes 2 and
        // the next one looked at is 1.
        if (i > made.size()) i = made.size();
    }
}
