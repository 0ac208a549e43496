/*
 * Converts between the ways a level is named: "folder:level" text, a map path with a mission name,
 * a joined path and resource names. Text coming in passes through Normalise, so equality is plain
 * string comparison and the resource names can add their own slashes without doubling any.
 */
#include "engine/scene/Location.h"

#include <cctype>

namespace xScene {

eLocation Origin;

namespace {

// Resource-name form: lower case, '/' for '\', no '/' at either end, no doubled '/'.
std::string Normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\') c = '/';
        // An empty output counts as a slash, which drops leading ones along with repeats:
        // "\Maps//A" becomes "maps/a".
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        // std::tolower is undefined for negative values, hence the cast to unsigned char.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

eLocation::eLocation(std::string_view text) {
    // The first ':' splits the text; a later one stays in the level name.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        m_folder = Normalise(text);
        const size_t slash = m_folder.rfind('/');
        m_level = slash == std::string::npos ? m_folder : m_folder.substr(slash + 1);
    } else {
        m_folder = Normalise(text.substr(0, colon));
        m_level = Normalise(text.substr(colon + 1));
    }
}

eLocation::eLocation(std::string_view mapPath, std::string_view mission) : m_level(Normalise(mission)) {
    std::string folder = Normalise(mapPath);
    // 10 is the length of "/level.map": "/Map/F/level.map" is "map/f" after this and "f" after the
    // prefix is cut.
    if (EndsWith(folder, "/level.map")) folder.resize(folder.size() - 10);
    // A bare "map" has no slash, so the prefix test below would miss it.
    if (folder == "map") folder.clear();
    if (StartsWith(folder, "map/")) folder.erase(0, 4);
    m_folder = folder;
    if (EndsWith(m_level, ".mi")) m_level.resize(m_level.size() - 3);
}

void eLocation::Clear() {
    m_folder.clear();
    m_level.clear();
}

std::string eLocation::Path() const { return m_folder + "/" + m_level; }

eLocation eLocation::FromPath(std::string_view path) {
    eLocation location;
    const std::string normal = Normalise(path);
    const size_t slash = normal.rfind('/');
    // Without a slash the folder stays empty, unlike the text constructor, which turns "m1" into
    // "m1:m1".
    location.m_folder = slash == std::string::npos ? std::string() : normal.substr(0, slash);
    location.m_level = slash == std::string::npos ? normal : normal.substr(slash + 1);
    return location;
}

std::string eLocation::MapResource() const { return Empty() ? std::string() : "/map/" + m_folder + "/level.map"; }

std::string eLocation::MissionResource() const {
    return Empty() ? std::string() : "/map/" + m_folder + "/" + m_level + ".mi";
}

std::string eLocation::FolderResource() const { return Empty() ? std::string() : "/map/" + m_folder + "/"; }

std::string ToString(const eLocation& location) {
    return location.Empty() ? std::string() : location.Folder() + ":" + location.Level();
}

}  // namespace xScene
