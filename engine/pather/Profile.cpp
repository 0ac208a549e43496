/*
 * Keeps the path profiles in one process-wide list where a profile's position is its index. Both
 * kinds of load, inline block and file, parse through eProfile::Load and end in Add, which
 * replaces the entry of the same name or appends a new one. Lookups by name go through IndexOf and
 * At, so an unknown name becomes -1 and then null.
 */
#include "engine/pather/Profile.h"

#include <cmath>
#include <strings.h>

#include "engine/io/Sdl/Reader.h"

namespace xPather {

void eProfile::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "radius") return;
        it.consumed = 1;
        float radius = 0.0f;
        reader >> radius;
        // The range is tested negated so that NaN, which fails the comparison, is refused too.
        // m_radius is set only afterwards, so a refused value leaves the old radius.
        if (!(radius >= 0.0f && radius <= MAX_RADIUS))
            reader.Fail("path profile \"" + m_name + "\": \"radius\" must be a number in 0..16");
        m_radius = radius;
    });
}

eProfiles& eProfiles::Get() {
    static eProfiles profiles;
    return profiles;
}

void eProfiles::Reset() {
    m_profiles.clear();
    m_profiles.emplace_back(KEEP, eProfile::DEFAULT_RADIUS);
}

int eProfiles::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles[i].Name() == name) return static_cast<int>(i);
    }
    // Runs only when no exact match exists: with "Unit" stored before "unit", asking for "unit"
    // still finds the second.
    for (size_t i = 0; i < m_profiles.size(); ++i) {
        if (strcasecmp(m_profiles[i].Name().c_str(), name.c_str()) == 0) return static_cast<int>(i);
    }
    return -1;
}

const eProfile* eProfiles::Find(const std::string& name) const { return At(IndexOf(name)); }

const eProfile* eProfiles::At(int index) const {
    return index >= 0 && index < Count() ? &m_profiles[static_cast<size_t>(index)] : nullptr;
}

int eProfiles::Add(const eProfile& profile) {
    for (size_t i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles[i].Name() == profile.Name()) {
            // Overwritten in place, so indexes already handed out stay valid. Case counts here, so
            // "Unit" and "unit" are two entries.
            m_profiles[i] = profile;
            return static_cast<int>(i);
        }
    }
    m_profiles.push_back(profile);
    return Count() - 1;
}

int eProfiles::LoadInline(const std::string& name, xIo::xSdl::eReader& reader) {
    eProfile profile(name, eProfile::DEFAULT_RADIUS);
    profile.Load(reader);
    return Add(profile);
}

void eProfiles::LoadFile(xIo::xSdl::eReader& reader) {
    // Profiles gather here and are added only after the whole walk, so a Fail partway leaves the
    // registry as it was. Of two with the same name, the later wins.
    std::vector<eProfile> read;
    reader.Walk([&](xIo::xSdl::eReaderIterator& top) {
        if (!top.Named() || top.Token() != "profiles") return;
        top.consumed = 1;
        reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (!it.Named()) return;
            if (it.Token() != "profile") reader.Fail("path profiles: \"profile\" expected, found \"" + it.Token() + "\"");
            it.consumed = 1;
            // A quoted name keeps its case ("DONT_DELETE_MODIFY").
            if (reader.Peek() != 2) reader.Fail("path profiles: a profile without a quoted name");
            const std::string name = reader.GetString();
            if (name.empty()) reader.Fail("path profiles: a profile without a name");
            eProfile profile(name, eProfile::DEFAULT_RADIUS);
            profile.Load(reader);
            read.push_back(profile);
        });
    });
    for (const eProfile& profile : read) Add(profile);
}

void eProfiles::LoadDefault() {
    xIo::xSdl::eReader reader{std::string_view(FILE)};
    if (reader.IsOpen()) LoadFile(reader);
}

const eProfile* Profile(const std::string& name) { return eProfiles::Get().Find(name); }

}  // namespace xPather
