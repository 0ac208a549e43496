#pragma once
// A selection of repository items, taken when the selection is made.
#include <string>
#include <string_view>
#include <vector>

namespace xIo::xRepository {

// Every item below a folder, recursively, in ascending canonical (lower-case) name.
//  - "/map/" or "/map": the items below that folder ("/map/x.mi" alone names that one item);
//  - a console mask with '*' or '?' ("/gamedata/*.xml", "*campaign*"): the folder is the part before
//    the first wildcard's folder, the mask is matched against the rest of each name ('*' crosses '/');
//  - pattern (may be ""): a mask that each item's file name with extension must match.
// Names in the profile storage ("@/...") are listed from the disk. A refused name throws
// std::invalid_argument.
class eSelect {
public:
    explicit eSelect(std::string_view folderOrMask, std::string_view pattern = "");

    bool Valid() const { return m_index < m_keys.size(); }
    const std::string& Key() const { return m_keys[m_index]; }
    const std::string& operator*() const { return Key(); }
    void Next() { ++m_index; }

    const std::vector<std::string>& Keys() const { return m_keys; }

private:
    std::vector<std::string> m_keys;
    std::size_t m_index = 0;
};

}  // namespace xIo::xRepository
