#pragma once
#include <string>

namespace Localization {

// Checks that an entity's name key (and, on request, its description key) can be resolved.
class IEntityValidator {
public:
    virtual void ValidateEntityKeys(const std::string& entityName, bool withDescription) = 0;
    virtual ~IEntityValidator() = default;
};

}  // namespace Localization
