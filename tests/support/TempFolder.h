#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <filesystem>
#include <string>

namespace TestSupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

    // Writes a file below the folder (creating its folders) and returns its full path.
    std::string Write(const std::string& relative, const std::string& bytes) const;
    static std::string Read(const std::string& path);

private:
    std::filesystem::path m_path;
};

// Points the profile folder at a temporary folder for the life of the object.
class ScopedProfileFolder {
public:
    ScopedProfileFolder();
    ~ScopedProfileFolder();
    const TempFolder& Folder() const { return m_folder; }

private:
    TempFolder m_folder;
    std::string m_previous;
    bool m_hadPrevious;
};

}  // namespace TestSupport
