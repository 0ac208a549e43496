/*
 * Owns the set-variables for the whole process and finds them by lower-cased name. The typed
 * Register functions share one template, which either returns the variable already stored under
 * the key or creates it and enters it in both containers. Lookups go through the map, while All
 * and ResetAll walk the ordered list.
 */
#include "engine/core/SetRegistry.h"

#include <cctype>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace xSet {
namespace {
struct eRegistry {
    // Owns the variables; the map holds plain pointers to them. Each variable has its own
    // allocation, so references handed out stay valid when this vector grows.
    std::vector<std::unique_ptr<eAbstract>> ordered;
    std::unordered_map<string, eAbstract*> byName;  // lower-case name
};

eRegistry& Registry() {
    static auto* registry = new eRegistry;  // variables are read until the program's very end
    return *registry;
}

string Key(std::string_view name) {
    string key(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values, such as UTF-8 bytes where char is signed.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

template <typename T, typename D>
eVariable<T>& Register(std::string_view name, D defaultValue, std::string_view description) {
    eRegistry& registry = Registry();
    const string key = Key(name);
    auto found = registry.byName.find(key);
    if (found != registry.byName.end()) {
        // This check is what makes the static_cast below valid.
        if (found->second->Type() != eTypeOf<T>::value) {
            throw std::logic_error("set-variable \"" + string(name) + "\" is already registered as " +
                                   TypeName(found->second->Type()));
        }
        // The new default and description are ignored: after RegisterInt("Speed", 5),
        // RegisterInt("speed", 9) gives the variable named "Speed" with default 5.
        return static_cast<eVariable<T>&>(*found->second);
    }
    auto variable = std::make_unique<eVariable<T>>(string(name), T(defaultValue), string(description));
    eVariable<T>& result = *variable;
    // The map takes the raw pointer first, because the move on the next line empties the
    // unique_ptr.
    registry.byName.emplace(key, variable.get());
    registry.ordered.push_back(std::move(variable));
    return result;
}
}  // namespace

eBool& RegisterBool(std::string_view name, bool defaultValue, std::string_view description) {
    return Register<bool>(name, defaultValue, description);
}
eInt& RegisterInt(std::string_view name, int defaultValue, std::string_view description) {
    return Register<int>(name, defaultValue, description);
}
eFloat& RegisterFloat(std::string_view name, float defaultValue, std::string_view description) {
    return Register<float>(name, defaultValue, description);
}
eString& RegisterString(std::string_view name, std::string_view defaultValue, std::string_view description) {
    return Register<string>(name, defaultValue, description);
}

eAbstract* Search(std::string_view name, eType type) {
    eAbstract* found = Find(name);
    return found && found->Type() == type ? found : nullptr;
}

eAbstract* Find(std::string_view name) {
    auto& byName = Registry().byName;
    auto found = byName.find(Key(name));
    return found == byName.end() ? nullptr : found->second;
}

std::vector<eAbstract*> All() {
    std::vector<eAbstract*> all;
    for (const auto& variable : Registry().ordered) all.push_back(variable.get());
    return all;
}

void ResetAll() {
    for (const auto& variable : Registry().ordered) variable->Reset();
}

}  // namespace xSet
