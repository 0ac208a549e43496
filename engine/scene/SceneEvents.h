#pragma once
// The engine events of the scene, in the order a load sends them (engine/README.md, "engine/scene"),
// and their payloads.
#include <cstdint>
#include <string>

#include "engine/core/EventData.h"
#include "engine/geometry/Box3.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

constexpr int EV_LOAD_PROGRESS = 13040;   // data: eProgressEventData
constexpr int EV_LOAD_BEGIN = 13041;
constexpr int EV_LOAD_END = 13042;
constexpr int EV_GROUND_CHANGED = 13051;  // data: eGroundChangedEventData (sent by the game)
constexpr int EV_FOG_MAP_REINIT = 13054;
constexpr int EV_SCENE_STARTED = 13056;
constexpr int EV_SCENE_CLOSING = 13058;
constexpr int EV_SCENE_DESTROYED = 13059;
constexpr int EV_LEVEL_LOADED = 13060;
constexpr int EV_SCENE_READY = 13061;
constexpr int EV_SCENE_RELOADED = 13062;
constexpr int EV_QUANT = 13064;           // inside every scene quant
constexpr int EV_FRAME = 13065;           // once per frame (sent by the application)
constexpr int EV_SOUND_UPDATE = 10018;    // once per frame, before EV_FRAME (sent by the application)
constexpr int EV_SCENE_STORE = 13074;
constexpr int EV_EDITOR_SAVE_BEGIN = 13073;  // before the editor writes a level
constexpr int EV_EDITOR_MAP_SAVED = 13071;   // after the editor wrote a level
constexpr int EV_NEW_SCENE = 13077;       // data: eIntEventData 1
constexpr int EV_PAUSE_CHANGED = 13083;   // data: eByteEventData, 1 paused
constexpr int EV_SCENE_LOADED = 13085;
constexpr int evGameModeSet = 13086;
constexpr int evGameModeReset = 13088;

class eIntEventData : public eEventData {
public:
    explicit eIntEventData(int32_t v) : value(v) {}
    const char* ClassName() const override { return "class xScene::eIntEventData"; }
    int32_t value;
};

class eByteEventData : public eEventData {
public:
    explicit eByteEventData(uint8_t v) : value(v) {}
    const char* ClassName() const override { return "class xScene::eByteEventData"; }
    uint8_t value;
};

// The current item of the load progress: what is being read and the fraction done.
class eProgressEventData : public eEventData {
public:
    eProgressEventData(std::string t, float f) : text(std::move(t)), fraction(f) {}
    const char* ClassName() const override { return "class xScene::eProgressEventData"; }
    std::string text;
    float fraction;
};

// The ground was shaped: the entity that shaped it and the rectangle of ground that changed.
class eGroundChangedEventData : public eEventData {
public:
    eGroundChangedEventData(xEntity::eEntity* e, const xGeometry::eBox3& r) : entity(e), rectangle(r) {}
    const char* ClassName() const override { return "class xScene::eGroundChangedEventData"; }
    xEntity::eEntity* entity;
    xGeometry::eBox3 rectangle;
};

}  // namespace xScene
