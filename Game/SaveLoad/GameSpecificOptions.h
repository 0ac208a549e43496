#pragma once
// The options of the game itself, group "game_specific", exchanged in this order:
//   healthbar_mode      over_cursors   "all" or "over_cursors": the bars over units
//   auto_save           true           stored only; written to a file only when off
//   startup_video       true           the main menu plays the start-up videos; written only when off
//   show_emotions       true           the flag painter's emotes; the same switch as "zqFlagShowEmote"
//   auto_pause          true           read by the main game window
//   showvalidflagsonly  true           read by the flag painter, the minimap, the faction window
// They are written at once (no pending changes). Game::eGameOptions is the group itself.
#include "Game/SaveLoad/IZQOptions.h"
#include "Game/SaveLoad/OptionValues.h"
#include "engine/dda/Options.h"

namespace Game {

class eGameOptions : public eOptions::eGroup {
public:
    eGameOptions() : eGroup("game_specific") {}
};

// The process-wide switch of the emotes over flags ("zqFlagShowEmote"; true at start).
bool& ShowEmotes();

class GameSpecificOptions : public IZQOptions, public eOptions::eParameter {
public:
    GameSpecificOptions() : IZQOptions("game_specific"), eParameter("game_specific") {}

    void Update() override;
    void ApplyChanges(bool) override {}

    Ui::HealthBarsViewMode HealthBarMode() const { return m_healthBarMode; }
    bool AutoSave() const { return m_autoSave; }
    bool StartupVideo() const { return m_startupVideo; }
    bool AutoPause() const { return m_autoPause; }
    bool ShowValidFlagsOnly() const { return m_showValidFlagsOnly; }

    // Who shows a changed health-bar mode at once: the scene's bars install it when they are made
    // (before that no bars show a mode). Installing one replaces the one before.
    using HealthBarModeFollower = void (*)(Ui::HealthBarsViewMode mode);
    static void SetHealthBarModeFollower(HealthBarModeFollower follower);

private:
    Ui::HealthBarsViewMode m_healthBarMode = Ui::HBVM_OVER_CURSORS;
    bool m_autoSave = true;
    bool m_startupVideo = true;
    bool m_autoPause = true;
    bool m_showValidFlagsOnly = true;
};

}  // namespace Game
