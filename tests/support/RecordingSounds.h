#pragma once
// Header-only: the tests that include it link the interface library through their area.
// An interface sound manager that records the names it is asked to play, in order:
//
//     TestSupport::RecordingSounds sounds;
//     GUI::System::RegisterSoundManager("test_sounds", &sounds);
//     GUI::System::SelectSoundManager("test_sounds");
#include <string>
#include <vector>

#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"

namespace TestSupport {

class RecordingSounds : public GUI::EmptySoundManager {
public:
    void PlaySound(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

}  // namespace TestSupport
