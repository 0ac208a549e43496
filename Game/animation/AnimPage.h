#pragma once
// The debug window "anim_page" (console "zqAnim" opens and closes it): the animation machine of
// the one entity selected in the editor - its states, the request tags they answer and its
// subsets - with buttons that start the selected state ("set state"), send the selected request
// ("to": notification 54) or switch to the selected subset ("switch": 57), and two histories of
// the last ten state and animation changes, newest first, kept each game step (event 13064).
// Events 13067 and 13068 read the selection again. With no entity or several selected the lists
// stay empty and the status bar says "multiple \ none objects selected". The window reopens where
// it was last closed.
//
// The buttons change the entity directly: "zqAnim" is refused in a multiplayer game.
#include <string>

#include "engine/core/SoftLink.h"
#include "engine/ui/Box.h"

namespace xEntity {
class eEntity;
}

namespace xUi {
class eList;
}

namespace Game::Animation {

class AnimationsFSM;

class AnimPage : public xUi::eBox {
public:
    static constexpr const char* NAME = "anim_page";
    static constexpr int HISTORY_LINES = 10;
    static constexpr int NOTIFY_SET_STATE = 1001;
    static constexpr int NOTIFY_TO = 1002;
    static constexpr int NOTIFY_SWITCH = 1003;
    static constexpr int EV_REFRESH_A = 13067;
    static constexpr int EV_REFRESH_B = 13068;
    static constexpr int EV_GAME_STEP = 13064;

    AnimPage();
    ~AnimPage() override;

    void Create() override;
    void Destroy() override;
    void OnNotifyFrom(const xUi::eNotification& notification) override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent& event) override;

    // Reads the editor's selection and fills the lists (see above).
    void Refresh();
    // One game step's look at the entity's state and animations.
    void UpdateHistory();

    xUi::eList* States() const { return m_states; }
    xUi::eList* Requests() const { return m_requests; }
    xUi::eList* Subsets() const { return m_subsets; }
    xUi::eList* StateHistory() const { return m_stateHistory; }
    xUi::eList* AnimHistory() const { return m_animHistory; }
    xEntity::eEntity* Entity() const { return m_entity.Get(); }

    // Where the window stood when it was last closed ((-1, -1) before that); tests reset it.
    static void LastPosition(int& x, int& y);
    static void ResetLastPosition();

private:
    AnimationsFSM* Machine() const;
    void ListSelected(xUi::eList* list);

    xUi::eList* m_states = nullptr;
    xUi::eList* m_requests = nullptr;
    xUi::eList* m_subsets = nullptr;
    xUi::eList* m_stateHistory = nullptr;
    xUi::eList* m_animHistory = nullptr;
    eSoftLink<xEntity::eEntity> m_entity;
};

// The window class and the console command, once.
void RegisterAnimPage();

}  // namespace Game::Animation
