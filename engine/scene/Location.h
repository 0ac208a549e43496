#pragma once
// A level's location: a folder and a level (mission) name, both resource names. Location (F, M)
// has its map in "/map/F/level.map" and its mission in "/map/F/M.mi"; its text form is "F:M".
#include <string>
#include <string_view>

namespace xScene {

class eLocation {
public:
    eLocation() = default;
    // From the text form "folder:level"; a text without ':' is a folder whose last part names
    // the level ("single_missions/m1" is "single_missions/m1:m1").
    explicit eLocation(std::string_view text);
    // From a map path ("/map/F", "/map/F/level.map" or "F") and a mission name.
    eLocation(std::string_view mapPath, std::string_view mission);

    const std::string& Folder() const { return m_folder; }
    const std::string& Level() const { return m_level; }
    // The same names read as map and mission names.
    const std::string& MapName() const { return m_folder; }
    const std::string& MissionName() const { return m_level; }

    bool Empty() const { return m_folder.empty() && m_level.empty(); }
    void Clear();
    // folder + "/" + level.
    std::string Path() const;
    // The location whose Path() is `path`: the last part is the level, the rest the folder
    // ("single_missions/sample/sample"); "/" or "" is the empty location.
    static eLocation FromPath(std::string_view path);
    // "/map/F/level.map", "/map/F/M.mi", "/map/F/" ("" for an empty location).
    std::string MapResource() const;
    std::string MissionResource() const;
    std::string FolderResource() const;

    bool operator==(const eLocation& o) const { return m_folder == o.m_folder && m_level == o.m_level; }
    bool operator!=(const eLocation& o) const { return !(*this == o); }

private:
    std::string m_folder;  // lower case, '/' separated, no leading or trailing '/'
    std::string m_level;
};

// "folder:level" ("" for an empty location).
std::string ToString(const eLocation& location);

// The level the game or the editor started from.
extern eLocation Origin;

}  // namespace xScene
