#pragma once
// The developer's sound page ("sound_page", console "zqSound"): with exactly one entity selected
// in the scene it shows the entity's sound extender ("sound") in a data-definition editor, gives
// the entity a sound group of the chosen kind, deletes the extender, and raises or stops any of
// the entity sound events to hear them. It follows the scene selection while it is open (13067,
// 13068). The title reads "Sound workspace", and "Sound workspace *changed*" once the editor
// reports a change (271).
//
// Buttons and their codes: "store" 265, "set" 266, "del" 267, "toggle info" 268, "event start"
// 269, "event stop" 270, "sound helper" 272; the kind selector holds the four group kinds, the
// event selector the nineteen event names, the first of each chosen. The page opens where it was
// closed last (the first time at the parent's right edge - 470, bottom edge - 450).
#include <string>

#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/ui/Box.h"

namespace xUi {
class eComboBox;
class eDDAEditor;
}  // namespace xUi

namespace Game::Sound {

class eSound;

class SoundPage : public xUi::eBox {
public:
    static constexpr const char* NAME = "sound_page";
    static constexpr const char* TITLE = "Sound workspace";
    static constexpr const char* TITLE_CHANGED = "Sound workspace *changed*";
    static constexpr const char* NO_SINGLE_SELECTION = "multiple \\ none objects selected";
    static constexpr int NOTIFY_STORE = 265;
    static constexpr int NOTIFY_SET = 266;
    static constexpr int NOTIFY_DEL = 267;
    static constexpr int NOTIFY_TOGGLE_INFO = 268;
    static constexpr int NOTIFY_EVENT_START = 269;
    static constexpr int NOTIFY_EVENT_STOP = 270;
    static constexpr int NOTIFY_CHANGED = 271;
    static constexpr int NOTIFY_SOUND_HELPER = 272;

    SoundPage() : eBox(NAME) {}
    ~SoundPage() override;

    void Create() override;
    void Destroy() override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent& event) override;

    xUi::eDDAEditor* Editor() const { return m_editor; }
    xUi::eComboBox* KindSelector() const { return m_kinds; }
    xUi::eComboBox* EventSelector() const { return m_events; }
    xEntity::eEntity* Entity() const { return m_entity.Get(); }
    const std::string& Description() const { return m_description; }

    // Where the next page opens ((-1, -1): at the parent's corner); tests put it back.
    static void ForgetLocation();

private:
    void ReadSelection();
    void Refresh();
    void EmptyEditor();
    eSound* Sound() const;
    void Store();
    void Set();
    void Delete();
    void RaiseEvents(bool start);

    xUi::eDDAEditor* m_editor = nullptr;
    xUi::eComboBox* m_kinds = nullptr;
    xUi::eComboBox* m_events = nullptr;
    eSoftLink<xEntity::eEntity> m_entity;
    std::string m_description;
    bool m_changed = false;
};

// The dialog class "sound_page" and the console command "zqSound", which shows or hides it and is
// refused in a multiplayer game.
void RegisterSoundPage();

}  // namespace Game::Sound
