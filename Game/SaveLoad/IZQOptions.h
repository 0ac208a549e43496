#pragma once
// The base of the option groups ("game_specific", "video", "audio"): the group's name and its
// pending changes, values waiting for ApplyChanges by option name (the group's name, then the
// key: "video/screen/resolution"), in name order.
//
// The typed operations address one option by its key inside the group:
//   GetOption<T>(key)        the pending value when there is one, else the option service's
//   StoreOption(key, value)  records a pending change
//   SetOption(key, value)    gives the value to the option service at once (its group's effects run)
#include <map>
#include <string>
#include <string_view>

#include "Game/SaveLoad/OptionValues.h"
#include "engine/dda/Value.h"

namespace Game {

class IZQOptions {
public:
    explicit IZQOptions(const char* name) : m_name(name) {}
    virtual ~IZQOptions() = default;
    IZQOptions(const IZQOptions&) = delete;
    IZQOptions& operator=(const IZQOptions&) = delete;

    // Unless cancelling, every pending change goes to the option service in name order; then the
    // pending changes are dropped.
    virtual void ApplyChanges(bool cancel);

    const std::string& GroupName() const { return m_name; }
    // The option's name: the group's name followed by the key.
    std::string CollectPaths(std::string_view key) const;

    void StoreValue(const std::string& path, const xDda::eValue& value) { m_pending[path] = value; }
    const xDda::eValue* FindValue(const std::string& path) const;
    const std::map<std::string, xDda::eValue>& Pending() const { return m_pending; }
    void DropPending() { m_pending.clear(); }

    template <class T>
    T GetOption(std::string_view key) const {
        return Options::Unpack<T>(ReadValue(CollectPaths(key)));
    }
    template <class T>
    void StoreOption(std::string_view key, const T& value) {
        StoreValue(CollectPaths(key), Options::Pack(value));
    }
    template <class T>
    bool SetOption(std::string_view key, const T& value);

private:
    // The pending value, else the service's; empty when neither knows the name.
    xDda::eValue ReadValue(const std::string& path) const;

    std::string m_name;
    std::map<std::string, xDda::eValue> m_pending;
};

}  // namespace Game

#include "Game/SaveLoad/ZQOptions.h"

template <class T>
bool Game::IZQOptions::SetOption(std::string_view key, const T& value) {
    return ZQOptions::Set(CollectPaths(key), Options::Pack(value));
}
