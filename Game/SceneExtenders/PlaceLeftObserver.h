#pragma once
// The common part of the scene extenders that leave a building's place behind when the building
// leaves the scene (event 13031): the place's definition is spawned where the building stood,
// with its placement cleared, and fades in through its smart spawn after the observer's delay.
//
//     class TradepostsObserver : public PlaceLeftObserver { ... Describe() answers "tradepost",
//                                "place_tradepost", its two tunables ... };
#include <string_view>

#include "engine/core/Eventable.h"
#include "engine/core/SetVariable.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class PlaceLeftObserver : public xScene::eExtender, public eEventable {
public:
    struct Kind {
        const char* classTag;        // the buildings watched
        const char* place;           // the definition left behind
        const char* source;          // the source of the warning
        int line;
        xSet::eFloat* spawnTime;     // fade-in, seconds
        xSet::eFloat* spawnDelay;    // hidden before the fade, seconds
    };

    PlaceLeftObserver();
    ~PlaceLeftObserver() override;
    PlaceLeftObserver(const PlaceLeftObserver&) = delete;
    PlaceLeftObserver& operator=(const PlaceLeftObserver&) = delete;

    void Init() override {}
    void Destroy() override {}
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return 2; }
    void HandleEvent(const eEvent& event) override;

protected:
    virtual Kind Describe() const = 0;
    // Whether the building that leaves leaves its place (its class is checked already).
    virtual bool LeavesPlace(const xEntity::eEntity* building) const = 0;
};

}  // namespace Game
