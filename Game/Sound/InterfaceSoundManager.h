#pragma once
// The interface library's sound manager ("ZQ_SoundManager"), made by the interface's start-up and
// deleted by its shut-down. So far it plays nothing.
#include <string>

#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"

namespace Game::Sound {

class InterfaceSoundManager : public GUI::SoundManagerInterface {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void PlaySound(const std::string&) override {}
    bool Update(float) override { return true; }
};

}  // namespace Game::Sound
