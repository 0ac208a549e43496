#pragma once
// The application-wide catalogue of game sounds, read once at start-up from the sound folder
// (xAudio::sound_root):
//   - "snd_playlists.xml": named play lists, each a list of sound files with their flags;
//   - "snd_effect.xml": which play list an entity of a given resource name uses by default;
//   - "snd_material_playlists.xml": the spreadsheet sheet "attack_hit", which play list sounds
//     when an attack of one kind (header row) strikes a material (first column).
//
// A play list node without a "name" (or an entry without one) ends start-up with the document
// library's error naming the file; an unreadable play list or effects file is reported on the
// console (the file, then the library's text saying what is wrong) and leaves that table empty; every fault of the attack-hit sheet is reported and the
// keys read before it stay. Of two play lists of one name the first wins every look-up.
//
// The application creates one, empty, and installs it as Instance(); the start-up fills it.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Sound/SoundDescParam.h"
#include "engine/core/Tag.h"

namespace Game::Sound {

class GlobalSoundDesc {
public:
    static constexpr const char* PLAYLISTS_FILE = "snd_playlists.xml";
    static constexpr const char* EFFECTS_FILE = "snd_effect.xml";
    static constexpr const char* ATTACK_HIT_FILE = "snd_material_playlists.xml";
    static constexpr const char* ATTACK_HIT_SHEET = "attack_hit";

    struct PlayList {
        std::string name;
        std::vector<SoundDescParam> entries;
    };
    using AttackHitMap = std::map<eTag, std::string>;

    GlobalSoundDesc();

    // The application's catalogue, or null.
    static GlobalSoundDesc* Instance();
    static void SetInstance(GlobalSoundDesc* instance);

    // The play lists, the effects, then the attack-hit table.
    void InitLoad();
    // Reads the attack-hit sheet into `map`; never throws.
    void GetAttackHitMap(AttackHitMap& map) const;

    // The first play list of that name: entry 0, or a random one (local generator) when `random`.
    // False, `out` unchanged, for no such play list.
    bool GetPlayListParam(const std::string& name, bool random, SoundDescParam& out) const;
    bool GetEffectPlayList(const std::string& effect, std::string& out) const;
    bool GetAttackHitPlayList(const eTag& attackKind, const eTag& material, std::string& out) const;
    // Appends every play list name in file order.
    void GetPlayListNames(std::vector<std::string>& out) const;

    const std::vector<PlayList>& PlayLists() const { return m_playLists; }
    const AttackHitMap& AttackHits() const { return m_attackHits; }

    // A file of the sound folder: lower-cased, backslashes as "/", joined with exactly one "/".
    static std::string SoundPath(const std::string& file);

private:
    void LoadPlayLists();
    void LoadEffects();

    std::vector<PlayList> m_playLists;
    // The first play list of each name, by name.
    std::unordered_map<std::string, size_t> m_firstByName;
    std::map<std::string, std::string> m_effects;
    AttackHitMap m_attackHits;
};

}  // namespace Game::Sound
