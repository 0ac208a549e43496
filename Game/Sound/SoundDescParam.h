#pragma once
// One sound file and how to play it: looped until stopped, and positioned in the world (3-D) or
// ambient. The handle is the engine's sound handle while it plays, -1 otherwise.
//
// Saved form, each entry only when it applies: {name "<file>"} {looped} {posi}. Reading takes
// those three, passes over "hnd" and anything else; flags that are absent stay as they were.
#include <string>

#include "Game/Utility/ISDLSerialized.h"

namespace Game::Sound {

class SoundDescParam : public Utility::ISDLSerialized {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    std::string name;
    bool looped = false;
    bool posi = false;
    int handle = -1;
};

}  // namespace Game::Sound
