/*
 * Plays interface sounds by name from a fixed table whose descriptions are built in memory.
 * LoadTable empties m_entries, writes each row's path as a small definition and reads it back into
 * a new SoundDesc. PlaySound then searches those entries in order. Before LoadTable or after Clear
 * the search finds nothing and the call has no effect.
 */
#include "Game/Sound/InterfaceSoundManager.h"

#include "Game/Sound/GlobalSoundDesc.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Sound {

namespace {

struct InterfaceSoundRow {
    const char* name;
    const char* sound;
};

// CAPACITY sizes both this array and m_entries, so it must change together with the rows. One row
// too many does not compile; one too few leaves a null name, from which LoadTable cannot build a
// string.
constexpr InterfaceSoundRow kInterfaceSounds[InterfaceSoundManager::CAPACITY] = {
    {"select_button", "interface/gui_button/select_button"},
    {"push_button", "interface/gui_button/push_button"},
    {"unit_recruted", "interface/unit/recruted"},
    {"cancel_action", "interface/gui_button/cancel_action"},
    {"bld_cant_place", "interface/building/cant_place"},
    {"bld_placed", "interface/building/placed"},
    {"flag_attack", "interface/flag/attack"},
    {"flag_protect", "interface/flag/protect"},
    {"flag_explore", "interface/flag/explore"},
    {"flag_fear", "interface/flag/fear"},
    {"magic_select_button", "interface/gui_button/magic_select_button"},
    {"magic_push_button", "interface/gui_button/magic_push_button"},
    {"call_to_arms_pl", "effects/spells_player/call_to_arms_pl"},
    {"sample_environment_pl", "interface/samples/sample_environment/sample_environment"},
    {"sample_interface_pl", "interface/samples/sample_interface/sample_interface"},
    {"sample_sfx_pl", "interface/samples/sample_sfx/sample_sfx"},
    {"sample_voice_pl", "interface/samples/sample_voice/sample_voice"},
};

}  // namespace

// These must equal names in kInterfaceSounds letter for letter, because PlaySound compares exactly
// and passes over a name it does not find.
const std::string InterfaceSoundManager::BLD_CANT_PLACE = "bld_cant_place";
const std::string InterfaceSoundManager::BLD_PLACED = "bld_placed";
const std::string InterfaceSoundManager::UNIT_RECRUTED = "unit_recruted";

InterfaceSoundManager::~InterfaceSoundManager() { Clear(); }

void InterfaceSoundManager::LoadTable() {
    using xIo::xSdl::endl;
    // A scene made twice without going in between (the lock-step peers) would overflow the table.
    Clear();
    for (const InterfaceSoundRow& row : kInterfaceSounds) {
        auto desc = std::make_unique<SoundDesc>(GlobalSoundDesc::Instance());
        // Made the way a definition gives a description: its stored form, read back.
        xIo::eMemoryStream stream;
        {
            // The inner scope ends the writer's life before the stream is rewound and read.
            xIo::xSdl::eWriter writer(stream);
            writer.begb("desc") << endl;
            writer.begb("param") << endl;
            writer["name"] << row.sound << endl;
            writer.endbl();
            writer.endbl();
            writer.Close();
        }
        // Writing leaves the position behind the text, so without this the reader would start at
        // the end.
        stream.Seek(0, xIo::SEEK_FROM_BEGIN);
        xIo::xSdl::eReader reader(stream);
        desc->Load(reader);
        m_entries.Add(Entry{row.name, std::move(desc)});
    }
}

void InterfaceSoundManager::Clear() {
    for (int i = 0; i < m_entries.Size(); ++i) m_entries[i].desc.reset();
    m_entries.Clear();
}

void InterfaceSoundManager::PlaySound(const std::string& name) {
    if (!AudioDeviceReady()) return;
    for (int i = 0; i < m_entries.Size(); ++i) {
        Entry& entry = m_entries[i];
        if (entry.name != name) continue;
        // A request during playback is dropped, not queued.
        if (entry.desc && !entry.desc->IsPlaying()) {
            entry.desc->Stop();
            entry.desc->Play(Vec3(), false);
        }
        // The first match ends the search, so a second row with the same name would never be
        // heard.
        return;
    }
}

}  // namespace Game::Sound
