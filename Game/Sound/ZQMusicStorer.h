#pragma once
// Saves the music channels with the scene (scene extender "musicstorer", no state of its own).
// For every channel that differs from a new one, a block
//
//     {playlist "main_music" {fadein 1.0} {fadeout 2.0} {pausemin 0.5} {pausemax 3.0}
//         {playposi 2} {pause 1.0 0.75} {songs "" "/music/a" "/music/b"}}
//
// with the entries that differ from a new channel ("pause": the timer's target and time left,
// written when the timer differs from a new one's in value, target or time left) and
// always "songs", slot 0 included. Loading stops the channel and takes the entries; a channel
// whose timer ran resumes its countdown and then plays the song at the saved playposi. A block
// naming an unknown channel goes to the first one; the blocks of earlier formats are passed over.
// A block of more than 7 songs, or with a time that is no finite number, is refused and reported,
// that channel left as it was.
#include "engine/scene/Extender.h"

namespace Game::Sound {

class ZQMusicStorer : public xScene::eExtender {
public:
    static constexpr const char* NAME = "musicstorer";

    const eIR_Info& E_StaticInfo() const override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

}  // namespace Game::Sound
