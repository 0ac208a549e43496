#pragma once
// Global engine modules, made and destroyed in named groups ("app", "mod"). A registration
// function declares each module with its group, its id and a creation function; GlobalCreate
// makes the modules of a group in declaration order and GlobalDestroy destroys them in the
// reverse order. GM_Get finds a made module by its id.
#include <memory>
#include <string_view>

#include "engine/core/String.h"

class eGlobalModule {
public:
    using eCreate = std::unique_ptr<eGlobalModule> (*)();

    virtual ~eGlobalModule() = default;

    // Declares a module; declaring an id again changes nothing.
    static void Declare(std::string_view group, std::string_view id, eCreate create);
    // The module made under that id, or null.
    static eGlobalModule* GM_Get(std::string_view id);
    template <typename T>
    static T* GM_Get(std::string_view id) {
        return dynamic_cast<T*>(GM_Get(id));
    }

    // Destroys every module and forgets every declaration (tests).
    static void ResetForTests();
};

// Makes the modules of the group that are not made yet.
void GlobalCreate(std::string_view group);
// Destroys the made modules of the group, last made first.
void GlobalDestroy(std::string_view group);
