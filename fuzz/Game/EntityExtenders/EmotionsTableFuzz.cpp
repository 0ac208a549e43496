// libFuzzer target: the emotions table "/gameData/units/unit_emotions.xml" (either XML form) read
// by `Game::AI::EmotionsDB::Load`. The table is shipped data: a load ends whole, or in the document
// library's exception naming the file; what the console is told names the file too, and a refused
// file is followed by the library's text saying what is wrong. What was read holds the default
// entry first and at most 8 entries of distinct names, each found by its name, and a name the
// table lacks finds the default entry.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Game/EntityExtenders/EmotionsDB.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/io/Repository.h"
#include "fuzz/FuzzChecks.h"
#include "txml/TXMLException.h"

namespace {

using Game::AI::EmotionsDB;

struct Setup {
    std::filesystem::path table;
    Setup() {
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        const auto folder = std::filesystem::temp_directory_path() / ("tarvane-emotions-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        table = folder / "unit_emotions.xml";
        std::ofstream(table) << "<Emotions/>";
        // Mounted once, with the file present: each input rewrites it.
        xIo::xRepository::Mount(folder.string(), "/gamedata/units/");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Setup setup;
    FuzzSupport::TrapBoxesAndCountIds();
    std::ofstream(setup.table, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                          static_cast<std::streamsize>(size));
    const std::string file = EmotionsDB::FILE;

    EmotionsDB db;
    xConsole::eCapture console;
    try {
        db.Load();
    } catch (const TXML::TXMLException& error) {
        FuzzSupport::Check(std::string(error.what()).find(file) != std::string::npos);
        return 0;
    }
    FuzzSupport::Check(console.Text().find(file) != std::string::npos);
    // A refused file is followed by what is wrong with it, which names the file again.
    const auto lines = console.Lines();
    if (!lines.empty() && lines[0].rfind("Cannot load ", 0) == 0)
        FuzzSupport::Check(lines.size() == 2 && lines[1].find(file) != std::string::npos && db.Entries().size() == 1);

    const auto& entries = db.Entries();
    FuzzSupport::Check(!entries.empty() && entries.size() <= static_cast<std::size_t>(EmotionsDB::CAPACITY));
    FuzzSupport::Check(entries.front().name == eTag() && entries.front().time == 1.0f && entries.front().pause == 0.0f);
    for (const EmotionsDB::Entry& entry : entries) FuzzSupport::Check(&db.Find(entry.name) == &entry);
    FuzzSupport::Check(&db.Find(eTag("no such emotion in any table")) == &entries.front());
    return 0;
}
