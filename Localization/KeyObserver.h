#pragma once
#include <string>

namespace Localization {

// Told of every entry the localizer puts, after the key checker and before the entry is stored.
class KeyObserver {
public:
    virtual void KeyPut(const std::string& key, const std::string& sheet, const std::string& file,
                        const std::string& value) = 0;
    virtual ~KeyObserver() = default;
};

}  // namespace Localization
