#pragma once
// The interface library's sound manager ("ZQ_SoundManager", made by the interface's start-up and
// deleted by its shut-down): seventeen interface sound names, each bound to the description of one
// file of the sound folder ("push_button" plays "interface/gui_button/push_button").
//
//     GUI::System::GetSoundManager()->PlaySound("push_button");
//
// Sound descriptions belong to a scene's sounds: the table is filled when a scene comes up and
// emptied when it goes (SceneValidListenerInterfaceFixer.h); while no scene exists, and without an
// audio device, every name plays nothing. A sound still playing is not started again. Unknown
// names are ignored without a message.
#include <memory>
#include <string>

#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "Game/Sound/SoundDesc.h"
#include "StdLibrary/Std/StackArray.h"

namespace Game::Sound {

class InterfaceSoundManager : public GUI::SoundManagerInterface {
public:
    static constexpr int CAPACITY = 17;
    // Played by the building placement control and by the recruiting order.
    static const std::string BLD_CANT_PLACE;
    static const std::string BLD_PLACED;
    static const std::string UNIT_RECRUTED;

    struct Entry {
        std::string name;
        std::unique_ptr<SoundDesc> desc;
    };

    ~InterfaceSoundManager() override;

    void Reserved1() override {}
    void Reserved2() override {}
    void PlaySound(const std::string& name) override;
    bool Update(float) override { return false; }

    // The seventeen entries. The table is emptied first, so a second scene made while the first
    // still stands (two peers in one process) keeps seventeen.
    void LoadTable();
    // Deletes every description and empties the table.
    void Clear();
    int Count() const { return m_entries.Size(); }
    const Entry& At(int index) const { return m_entries[index]; }

private:
    StackArray<Entry, CAPACITY> m_entries;
};

}  // namespace Game::Sound
