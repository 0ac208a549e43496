#pragma once
// A folder held open, so that later it can be told whether a path still names that very folder or
// one made anew in its place: another run of the game may delete a profile's folder and make a new
// profile there under the same path meanwhile. The open descriptor keeps the held folder's inode
// in use even once the folder is deleted, so a folder made anew never passes for the held one (a
// freed inode number may be given again at once). The descriptor is closed on exec.
#include <string>

namespace xPlatform {

class HeldFolder {
public:
    HeldFolder() = default;
    // Holds the folder at `path` (a file-system path); nothing when it cannot be opened.
    explicit HeldFolder(const std::string& path);
    ~HeldFolder();
    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    bool Held() const { return m_fd >= 0; }
    // Whether `path` names the held folder now: false when nothing is held, when nothing is at the
    // path any more, or when another folder is.
    bool IsAt(const std::string& path) const;

private:
    int m_fd = -1;
};

}  // namespace xPlatform
