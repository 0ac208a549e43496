/*
 * Holds option changes back until they are applied: reading prefers a pending value to the
 * service's, and ApplyChanges passes the held values to ZQOptions.
 */
#include "Game/SaveLoad/IZQOptions.h"

#include "Game/SaveLoad/ZQOptions.h"

namespace Game {

void IZQOptions::ApplyChanges(bool cancel) {
    // Taken out first: writing runs the group's Update, which may drop or add pending changes.
    std::map<std::string, xDda::eValue> pending;
    pending.swap(m_pending);
    if (cancel) return;
    for (const auto& [path, value] : pending) ZQOptions::Set(path, value);
}

std::string IZQOptions::CollectPaths(std::string_view key) const {
    // An empty key names the group itself: "audio" stays "audio", without a slash at the end.
    std::string path = m_name;
    if (!key.empty()) {
        path += '/';
        path += key;
    }
    return path;
}

const xDda::eValue* IZQOptions::FindValue(const std::string& path) const {
    // The pointer leads into m_pending and is good only until that entry is dropped.
    auto found = m_pending.find(path);
    return found == m_pending.end() ? nullptr : &found->second;
}

xDda::eValue IZQOptions::ReadValue(const std::string& path) const {
    if (const xDda::eValue* pending = FindValue(path)) return *pending;
    xDda::eValue value;
    ZQOptions::Get(path, value);
    return value;
}

}  // namespace Game
