#pragma once
// An event payload holding a level's location: the mission to load that evLoadSelectedMission
// carries.
#include "engine/core/EventData.h"
#include "engine/scene/Location.h"

namespace Game {

class LocationEventData : public eEventData {
public:
    LocationEventData() = default;
    explicit LocationEventData(xScene::eLocation location) : m_location(std::move(location)) {}

    const xScene::eLocation& Location() const { return m_location; }

    const char* ClassName() const override { return "class xScene::eLocation"; }

private:
    xScene::eLocation m_location;
};

}  // namespace Game
