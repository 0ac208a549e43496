#pragma once
// Path profiles: the footprint of an agent (its clearance radius) by name. The profiles come from
// "/set/path_profiles.set" and from the inline "pathprofile" blocks of definitions:
//
//   {profiles
//       {profile "DONT_DELETE_MODIFY" {radius 0.5}}
//       {profile "unit" {radius 0.5}}
//   }
//
// A profile named "DONT_DELETE_MODIFY" always exists (radius DEFAULT_RADIUS unless the file gives
// one). A radius must be a number in 0..MAX_RADIUS; anything else is an xIo::xSdl::EFormat naming the
// file, line and column.
#include <memory>
#include <string>
#include <vector>

namespace xIo::xSdl {
class eReader;
}

namespace xPather {

class eProfile {
public:
    static constexpr float DEFAULT_RADIUS = 0.5f;
    static constexpr float MAX_RADIUS = 16.0f;

    eProfile() = default;
    eProfile(std::string name, float radius) : m_name(std::move(name)), m_radius(radius) {}

    const std::string& Name() const { return m_name; }
    float Radius() const { return m_radius; }
    // Reads the items of a whole profile block ({radius r}); the reader stands inside it.
    void Load(xIo::xSdl::eReader& reader);

private:
    std::string m_name;
    float m_radius = DEFAULT_RADIUS;
};

class eProfiles {
public:
    static constexpr const char* FILE = "/set/path_profiles.set";
    static constexpr const char* KEEP = "DONT_DELETE_MODIFY";

    // The process-wide registry (holds "DONT_DELETE_MODIFY" from the start).
    static eProfiles& Get();
    // By name (exact, then without regard to case), or null.
    const eProfile* Find(const std::string& name) const;
    // The index of a profile (its handle's number), or -1.
    int IndexOf(const std::string& name) const;
    const eProfile* At(int index) const;
    int Count() const { return static_cast<int>(m_profiles.size()); }
    // Adds or replaces a profile of that name; answers its index.
    int Add(const eProfile& profile);
    // An inline "pathprofile" block of a definition: read, then added under `name`.
    int LoadInline(const std::string& name, xIo::xSdl::eReader& reader);
    // Reads a profiles file (the reader over the whole file). Throws EFormat; nothing is added
    // from a file with a fault.
    void LoadFile(xIo::xSdl::eReader& reader);
    // "/set/path_profiles.set" from the repository (a missing file adds nothing).
    void LoadDefault();
    // Back to "DONT_DELETE_MODIFY" alone (tests).
    void Reset();

private:
    eProfiles() { Reset(); }
    std::vector<eProfile> m_profiles;
};

// The profile of that name, or null.
const eProfile* Profile(const std::string& name);

}  // namespace xPather
