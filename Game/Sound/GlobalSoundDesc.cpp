/*
 * Reads three tables from the sound folder and answers look-ups in them. InitLoad fills the play
 * lists, then the effects, then the attack-hit table; after that the Get functions just read.
 * Effects and attack hits lead to the name of a play list, and GetPlayListParam turns such a name
 * into one concrete sound entry. File names pass through SoundPath, so differences in case and
 * slashes in them do not matter.
 */
#include "Game/Sound/GlobalSoundDesc.h"

#include <stdexcept>

#include "Game/Utility/GameDataTable.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "engine/audio/Audio.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/Spreadsheet/Workbook.h"

namespace Game::Sound {

namespace {

// A plain pointer that owns nothing: SetInstance neither deletes the former catalogue nor takes
// over the new one, so whoever created it must keep it alive while it is installed.
GlobalSoundDesc* g_globalSoundDesc = nullptr;

// Lowers the letters A to Z and leaves all other bytes as they are, independent of the locale.
std::string Normalized(std::string text) {
    for (char& c : text) {
        if (c == '\\') c = '/';
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Loads a document of the sound folder; false when it cannot be read, reported in one line: which
// file, then the library's text saying what is wrong.
bool LoadDocument(TXML::Document& document, const std::string& path, const char* what) {
    try {
        Utility::LoadGameDataTable(document, path);
        return true;
    } catch (const std::exception& error) {
        xConsole::eWriter(0) << "GlobalSoundDesc::InitLoad can't load " << what << " file \"" << path << "\": "
                             << error.what() << xConsole::endl;
        return false;
    }
}

}  // namespace

GlobalSoundDesc::GlobalSoundDesc() { m_playLists.reserve(16); }

GlobalSoundDesc* GlobalSoundDesc::Instance() { return g_globalSoundDesc; }
void GlobalSoundDesc::SetInstance(GlobalSoundDesc* instance) { g_globalSoundDesc = instance; }

// The root loses its trailing slashes but keeps its case, and the file loses its leading ones. A
// root of "Data/Snd/" with the file "\Hit\A.WAV" gives "Data/Snd/hit/a.wav".
std::string GlobalSoundDesc::SoundPath(const std::string& file) {
    std::string root = xAudio::sound_root;
    while (!root.empty() && (root.back() == '/' || root.back() == '\\')) root.pop_back();
    std::string name = Normalized(file);
    size_t start = 0;
    while (start < name.size() && name[start] == '/') ++start;
    return root + "/" + name.substr(start);
}

// Meant for an empty catalogue, as no table is cleared first. A second call would append the play
// lists again and would stop reading attack hits at the first key already present.
void GlobalSoundDesc::InitLoad() {
    LoadPlayLists();
    LoadEffects();
    GetAttackHitMap(m_attackHits);
}

void GlobalSoundDesc::LoadPlayLists() {
    const std::string path = SoundPath(PLAYLISTS_FILE);
    TXML::Document document;
    // The failure has already been reported; returning leaves the table empty, and start-up goes
    // on to the next one.
    if (!LoadDocument(document, path, "playlists")) return;
    // A node without a name is malformed shipped data: it leaves, naming the file.
    Utility::WithFileName(path, [&] {
        const TXML::Node& root = document.GetRoot();
        for (int g = 0; g < root.GetNodeCount(); ++g) {
            const TXML::Node& group = root.GetNode(g);
            for (int p = 0; p < group.GetNodeCount(); ++p) {
                const TXML::Node& node = group.GetNode(p);
                const std::string& name = node.GetString("name");
                // Lists without a name or without entries are dropped, so the lists kept here have
                // at least one entry to choose from.
                if (node.GetNodeCount() == 0 || name.empty()) continue;
                PlayList list;
                list.name = name;
                for (int e = 0; e < node.GetNodeCount(); ++e) {
                    const TXML::Node& entry = node.GetNode(e);
                    SoundDescParam param;
                    param.name = entry.GetString("name");
                    // A flag is taken over when the file gives it; otherwise the default of
                    // SoundDescParam stays.
                    if (entry.HasValue("looped")) param.looped = entry.GetBool("looped");
                    if (entry.HasValue("posi")) param.posi = entry.GetBool("posi");
                    list.entries.push_back(std::move(param));
                }
                // This must come before the push: the present size is the index the list is about
                // to get, and its name is gone once it has been moved. emplace leaves an existing
                // name alone, which makes the first list of a name win.
                m_firstByName.emplace(list.name, m_playLists.size());
                m_playLists.push_back(std::move(list));
            }
        }
    });
}

void GlobalSoundDesc::LoadEffects() {
    const std::string path = SoundPath(EFFECTS_FILE);
    TXML::Document document;
    if (!LoadDocument(document, path, "effect - playlists")) return;
    Utility::WithFileName(path, [&] {
        const TXML::Node& root = document.GetRoot();
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const TXML::Node& entry = root.GetNode(i);
            const std::string& effect = entry.GetString("effect");
            const std::string& playList = entry.GetString("playlist");
            // The effect name is stored in lower case with forward slashes, so "Fx\Fire" is kept
            // as "fx/fire". Of repeated names the first entry stays.
            m_effects.emplace(Normalized(effect), playList);
        }
    });
}

// Fills the caller's map and not the member directly, so the sheet can also be read into a
// separate map. An exception ends the reading, is reported below, and leaves the entries made so
// far in place.
void GlobalSoundDesc::GetAttackHitMap(AttackHitMap& map) const {
    const std::string path = SoundPath(ATTACK_HIT_FILE);
    try {
        Utility::ZORFileStreamIn stream(path.c_str());
        XMLNotes::Workbook workbook;
        workbook.LoadFromStream(stream, false);
        const XMLNotes::Sheet& sheet = workbook.FindSheet(ATTACK_HIT_SHEET)->second;
        if (sheet.rows.empty()) return;
        const XMLNotes::Row& header = sheet.rows[0];
        // Row 0 holds the attack kinds, so materials start at row 1; likewise column 0 is the
        // material and play lists start at column 1.
        for (size_t r = 1; r < sheet.rows.size(); ++r) {
            const XMLNotes::Row& row = sheet.rows[r];
            if (row.empty()) continue;
            const std::string material = row[0].GetString();
            // Cells past the header have no attack kind: passed over.
            for (size_t c = 1; c < row.size() && c < header.size(); ++c) {
                // The key is attack kind followed by material with nothing between: column "sword"
                // and row "wood" give "swordwood". GetAttackHitPlayList must join its tags in this
                // same order.
                const eTag key(header[c].GetString() + material);
                // A key that occurs twice ends the reading through the handler below; the value
                // read first stays.
                if (!map.emplace(key, row[c].GetString()).second)
                    throw std::runtime_error(format("%1% already exist!!!", key.str()).str());
            }
        }
    } catch (const std::exception& error) {
        xConsole::eWriter(0) << "GlobalSoundDesc::GetAttackHitMap can't parce playlists file \"" << path << "\""
                             << xConsole::endl;
        xConsole::eWriter(0) << error.what() << xConsole::endl;
    }
}

bool GlobalSoundDesc::GetPlayListParam(const std::string& name, bool random, SoundDescParam& out) const {
    auto found = m_firstByName.find(name);
    if (found == m_firstByName.end()) return false;
    const PlayList& list = m_playLists[found->second];
    if (list.entries.empty()) return false;
    size_t index = 0;
    // The generator is drawn from just when a random entry is asked for; otherwise entry 0 is
    // taken. The bound is the number of entries, and the check above has ruled out 0.
    if (random) index = xRnd::std.Rand(static_cast<uint32_t>(list.entries.size()));
    const SoundDescParam& entry = list.entries[index];
    // Fields are copied one by one, so whatever else the caller's parameter holds is kept.
    out.name = entry.name;
    out.looped = entry.looped;
    out.posi = entry.posi;
    out.handle = entry.handle;
    return true;
}

bool GlobalSoundDesc::GetEffectPlayList(const std::string& effect, std::string& out) const {
    // The name is compared as given, so the caller has to pass it in the form LoadEffects stores:
    // lower case with forward slashes.
    auto found = m_effects.find(effect);
    if (found == m_effects.end()) return false;
    out = found->second;
    return true;
}

bool GlobalSoundDesc::GetAttackHitPlayList(const eTag& attackKind, const eTag& material, std::string& out) const {
    auto found = m_attackHits.find(eTag(attackKind.str() + material.str()));
    if (found == m_attackHits.end()) return false;
    out = found->second;
    return true;
}

void GlobalSoundDesc::GetPlayListNames(std::vector<std::string>& out) const {
    // Names are added behind what the caller already has, and a name used by two lists appears
    // twice.
    for (const PlayList& list : m_playLists) out.push_back(list.name);
}

}  // namespace Game::Sound
