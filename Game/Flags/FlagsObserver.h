#pragma once
// Every flag of the scene (scene extender "FlagsObserver"): the fear flags, the targets of order
// flags and the explore flags, as the flags announce themselves (7000380, 7000383, 7000386) and
// go (7000381, 7000384, 7000387). The heroes' attack and protect tasks take their candidates from
// the order-flag list, the explore task from the explore list. Nothing is saved: a loaded game
// fills the lists again as its flags attach.
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eWorld;
}

namespace Game::Flags {

class FlagsObserver : public xScene::eExtenderDDA, public eEventable {
public:
    static constexpr const char* NAME = "FlagsObserver";
    static constexpr std::size_t LIST_RESERVE = 32;

    // The current scene's observer, or null.
    static FlagsObserver* Get();

    const Utility::EntitySmartVector& FearFlags() const { return m_fearFlags; }
    const Utility::EntitySmartVector& OrderFlags() const { return m_orderFlags; }
    const Utility::EntitySmartVector& ExploreFlags() const { return m_exploreFlags; }

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    void Subscribe(bool on);

    Utility::EntitySmartVector m_fearFlags;
    Utility::EntitySmartVector m_orderFlags;
    Utility::EntitySmartVector m_exploreFlags;
    // Events go to every scene of the process; the lock-step harness runs several.
    const xEntity::eWorld* m_world = nullptr;
};

}  // namespace Game::Flags
