#pragma once
// The interface's sounds. The game registers its own manager with GUI::System; until then
// GUI::EmptySoundManager answers.
#include <string>

namespace GUI {

class SoundManagerInterface {
public:
    virtual ~SoundManagerInterface() = default;
    // No caller in the system; every manager leaves them empty.
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void PlaySound(const std::string& name) = 0;
    // Once a frame.
    virtual bool Update(float dt) = 0;
    virtual void SetSetting(int value) { setting = value; }

    int setting = 1;
};

// Plays nothing.
class EmptySoundManager : public SoundManagerInterface {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void PlaySound(const std::string&) override {}
    bool Update(float) override { return true; }
};

}  // namespace GUI
