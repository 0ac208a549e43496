// libFuzzer target: the camera's stored data. The first byte chooses the reader, the rest is its
// input:
//   even: a level's or a saved game's block "camera" (the view put back when the level starts),
//         and the same text as a saved game's block "css_manager" (the view the result gives back)
//         and as its block "glide" (a glide of the camera under way);
//   odd:  the camera trajectories file "/gameData/CSS/camera_trajectories.set".
// Any bytes end in what was read or in EFormat, never in a crash; what was read stores, loads and
// stores again byte for byte, and a refused file leaves the trajectories loaded before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/CSS/CSSManager.h"
#include "Game/CSS/Trajectories.h"
#include "Game/CameraControl/CameraGlide.h"
#include "Game/CameraControl/CameraStructure.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Extender.h"
#include "fuzz/FuzzChecks.h"

namespace {

template <class T, class Store>
std::string StoreText(const T& object, Store store) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        store(object, writer);
        writer.Close();
    }
    return stream.Take();
}

// Reads the text into a fresh object; checks the store -> load -> store round trip of what it got.
template <class T, class Load, class Store>
void ReadAndRoundTrip(const std::string& text, Load load, Store store) {
    T first;
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, "/fuzz/input");
        load(first, reader);
    } catch (const xIo::xSdl::EFormat&) {
        return;
    }
    const std::string stored = StoreText(first, store);
    T second;
    auto again = xIo::xSdl::eReader::FromText(stored, "/fuzz/stored");
    load(second, again);
    FuzzSupport::Check(StoreText(second, store) == stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        ReadAndRoundTrip<Game::CameraStructure>(
            text, [](Game::CameraStructure& c, xIo::xSdl::eReader& r) { c.Load(r); },
            [](const Game::CameraStructure& c, xIo::xSdl::eWriter& w) { c.Store(w); });
        ReadAndRoundTrip<Game::CSSManager>(
            text, [](Game::CSSManager& css, xIo::xSdl::eReader& r) { css.LoadFrom(r, xScene::PLACE_STATE); },
            [](const Game::CSSManager& css, xIo::xSdl::eWriter& w) {
                w.begb("saved_camera");
                css.SavedCamera().Store(w);
                w.endbl();
            });
        ReadAndRoundTrip<Game::CameraGlide>(
            text, [](Game::CameraGlide& g, xIo::xSdl::eReader& r) { g.Load(r); },
            [](const Game::CameraGlide& g, xIo::xSdl::eWriter& w) { g.Store(w); });
        return 0;
    }
    ReadAndRoundTrip<Game::Trajectories>(
        text, [](Game::Trajectories& t, xIo::xSdl::eReader& r) { t.LoadFrom(r); },
        [](const Game::Trajectories& t, xIo::xSdl::eWriter& w) { t.StoreTo(w); });
    // A refused file keeps the list read before.
    Game::Trajectories kept;
    kept.Insert(0, "kept");
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, "/fuzz/input");
        kept.LoadFrom(reader);
    } catch (const xIo::xSdl::EFormat&) {
        FuzzSupport::Check(kept.Count() == 1 && kept.Find("kept"));
    }
    return 0;
}
