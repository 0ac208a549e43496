// libFuzzer target: the sound logic's stored data. The first byte chooses the reader, the rest is
// its input:
//   even: a saved "musicstorer" block (the music channels of a saved game) read over the music
//         player as the start-up leaves it; the channels then play a few seconds of sound updates
//         and finished tracks, and what they hold stores, loads and stores again byte for byte;
//         any bytes end in channels or in EFormat, never in a crash or the end of the program (a
//         save is the player's data);
//   odd:  the ducking table "/gameData/music/ducking.xml" read by the mixer, which then mixes a
//         few frames; shipped data may end the program with its fatal error, which here ends the
//         input through the message box.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <stdexcept>
#include <string>

#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/ZQMusic.h"
#include "Game/Sound/ZQMusicStorer.h"
#include "engine/audio/Music.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/Event.h"
#include "engine/core/GlobalModule.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/SceneEvents.h"
#include "fuzz/FuzzChecks.h"

namespace {

struct EndedByBox : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The table the saved channels play under: the sample's five channels, ambience ducked by the
// main music.
const char* const TABLE =
    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
    "<Worksheet ss:Name=\"ducking\"><Table>"
    "<Row><Cell/><Cell><Data ss:Type=\"String\">sound</Data></Cell><Cell><Data ss:Type=\"String\">main_music</Data></Cell>"
    "<Cell><Data ss:Type=\"String\">ambience</Data></Cell></Row>"
    "<Row><Cell/><Cell><Data ss:Type=\"Number\">1</Data></Cell><Cell><Data ss:Type=\"Number\">1</Data></Cell>"
    "<Cell><Data ss:Type=\"Number\">1</Data></Cell></Row>"
    "<Row><Cell/><Cell><Data ss:Type=\"Number\">1</Data></Cell><Cell><Data ss:Type=\"Number\">1</Data></Cell>"
    "<Cell><Data ss:Type=\"Number\">1</Data></Cell></Row>"
    "<Row><Cell/><Cell><Data ss:Type=\"Number\">1</Data></Cell><Cell><Data ss:Type=\"Number\">0.3</Data></Cell>"
    "<Cell><Data ss:Type=\"Number\">1</Data></Cell></Row>"
    "</Table></Worksheet></Workbook>";

struct Setup {
    std::filesystem::path tables;
    Setup() {
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        if (const char* sample = std::getenv("TARVANE_SAMPLE_DATA")) xIo::xRepository::Mount(sample, "/");
        tables = std::filesystem::temp_directory_path() / ("tarvane-music-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(tables);
        // Mounted once: the item stays and each input rewrites the file under it.
        std::ofstream(tables / "ducking.xml") << TABLE;
        xIo::xRepository::Mount(tables.string(), "/gamedata/music/");
        xAudio::RegisterAudio();
        GlobalCreate("app");
        xDda::RegisterOptions();
    }
};

std::string Store() {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        Game::Sound::ZQMusicStorer storer;
        storer.Store(writer, nullptr);
        writer.Close();
    }
    return stream.Take();
}

// A fresh player over the mixer; its channels as the start-up makes them.
std::unique_ptr<Game::Sound::ZQMusic> FreshMusic(Game::Sound::DuckingMixer& mixer) {
    auto music = std::make_unique<Game::Sound::ZQMusic>();
    Game::Sound::ZQMusic::SetInstance(music.get());
    music->Init(&mixer);
    return music;
}

void Load(const std::string& text) {
    Game::Sound::ZQMusicStorer storer;
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/fuzz/state.sav");
    storer.Load(reader);
}

void Play(float seconds) {
    eQuantImpl::delta = 0.05f;
    for (float t = 0.0f; t < seconds; t += 0.05f) {
        eEvent(xScene::EV_SOUND_UPDATE).Send();
        // Every track ends now and then, as real ones do.
        if (auto* manager = xAudio::xMusic::eManager::Get(); manager && !manager->Tracks().empty() && static_cast<int>(t * 20) % 7 == 0)
            manager->Finish(manager->Tracks().front().handle);
    }
}

void WriteTable(const Setup& setup, const std::string& bytes) {
    std::ofstream file(setup.tables / "ducking.xml", std::ios::binary | std::ios::trunc);
    file << bytes;
}

void SavedChannels(const Setup& setup, const std::string& bytes) {
    WriteTable(setup, TABLE);
    Game::Sound::DuckingMixer mixer;
    auto music = FreshMusic(mixer);
    try {
        Load(bytes);
    } catch (const xIo::xSdl::EFormat&) {
    }
    Play(3.0f);
    const std::string first = Store();
    music = FreshMusic(mixer);
    Load(first);
    FuzzSupport::Check(Store() == first);
    music.reset();
    Game::Sound::ZQMusic::SetInstance(nullptr);
}

void DuckingTable(const Setup& setup, const std::string& bytes) {
    WriteTable(setup, bytes);
    Game::Sound::DuckingMixer mixer;
    try {
        mixer.LoadDuckingTable();
    } catch (const std::exception&) {
        // A workbook that cannot be read at all is malformed shipped data.
        return;
    }
    FuzzSupport::Check(mixer.Matrix().Size() == mixer.Channels().Size() * mixer.Channels().Size());
    mixer.ApplyOptions();
    for (const auto& channel : mixer.Channels()) mixer.SetChannelActive(channel.tag, true);
    for (int frame = 0; frame < 10; ++frame) mixer.Update(0.05f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Setup setup;
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw EndedByBox(request.text);
    });
    eQuantImpl::Reset();
    const std::string bytes = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    const bool table = size > 0 && (data[0] & 1) != 0;
    try {
        if (table) DuckingTable(setup, bytes);
        else SavedChannels(setup, bytes);
    } catch (const EndedByBox&) {
        // Only shipped data may end the program.
        FuzzSupport::Check(table);
    }
    xPlatform::SetMessageBoxHandler({});
    return 0;
}
