#pragma once
// An event payload pointing at the record of the save chosen for loading (evLoadSelectedGame). The
// record is the sender's copy and lives only until the sending returns: a handler copies what it
// keeps.
#include "engine/core/EventData.h"

namespace Game::SaveLoad {
class SaveLoadInfo;
}

namespace Game {

class SaveLoadInfoEventData : public eEventData {
public:
    explicit SaveLoadInfoEventData(const SaveLoad::SaveLoadInfo* info) : m_info(info) {}

    const SaveLoad::SaveLoadInfo* Info() const { return m_info; }

    const char* ClassName() const override { return "class Game::SaveLoadInfoEventData"; }

private:
    const SaveLoad::SaveLoadInfo* m_info;
};

}  // namespace Game
