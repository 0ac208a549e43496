// libFuzzer target: the rows of the sound catalogue's three shipped tables, read by
// `GlobalSoundDesc::InitLoad`. The first byte chooses the table the rest of the input is (modulo
// 3): the play lists "snd_playlists.xml", the effects "snd_effect.xml" or the attack-hit
// spreadsheet "snd_material_playlists.xml" (through the spreadsheet reader, its sheet
// "attack_hit"); the other two are the sample's. The tables are shipped data: a load ends whole,
// or in the document library's exception naming the file; whatever the console is told names the
// file too, and a refused document's line ends in the library's text saying what is wrong. What
// was read then answers every look-up of its own names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Sound/GlobalSoundDesc.h"
#include "engine/audio/Audio.h"
#include "engine/core/ConsoleCapture.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/SampleFiles.h"
#include "txml/TXMLException.h"

namespace {

using Game::Sound::GlobalSoundDesc;

const char* const ROOT = "/fuzzsound";
const char* const TABLES[] = {GlobalSoundDesc::PLAYLISTS_FILE, GlobalSoundDesc::EFFECTS_FILE,
                              GlobalSoundDesc::ATTACK_HIT_FILE};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::SampleFiles tables("sound", ROOT, "sound", {TABLES[0], TABLES[1], TABLES[2]});
    xAudio::sound_root = ROOT;
    FuzzSupport::TrapBoxesAndCountIds();
    const int table = size > 0 ? data[0] % 3 : 0;
    const std::string bytes = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    tables.Write(static_cast<std::size_t>(table), bytes);
    const std::string path = GlobalSoundDesc::SoundPath(TABLES[table]);

    GlobalSoundDesc catalogue;
    xConsole::eCapture console;
    try {
        catalogue.InitLoad();
    } catch (const TXML::TXMLException& error) {
        // Only the two documents' rows may end the load, and the error names the one at fault.
        FuzzSupport::Check(table != 2 && std::string(error.what()).find(path) != std::string::npos);
    }
    // The sample's tables load without a word: whatever is said is about the input's table.
    if (tables.Complete() && !console.Text().empty()) FuzzSupport::Check(console.Text().find(path) != std::string::npos);
    // A refused document is told in one line: the file, then what is wrong with it.
    for (const std::string& line : console.Lines()) {
        if (line.find("can't load") == std::string::npos) continue;
        const std::string named = "\"" + path + "\": ";
        const std::size_t at = line.find(named);
        FuzzSupport::Check(at != std::string::npos && line.size() > at + named.size());
    }

    std::vector<std::string> names;
    catalogue.GetPlayListNames(names);
    FuzzSupport::Check(names.size() == catalogue.PlayLists().size());
    for (const GlobalSoundDesc::PlayList& list : catalogue.PlayLists()) {
        // Listed play lists have a name and files, and the first of a name answers.
        FuzzSupport::Check(!list.name.empty() && !list.entries.empty());
        Game::Sound::SoundDescParam param;
        FuzzSupport::Check(catalogue.GetPlayListParam(list.name, true, param));
    }
    return 0;
}
