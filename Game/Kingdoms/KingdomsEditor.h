#pragma once
// The developer dialog "kingdomsEditor editor" (console "zqKingdomsEditor" shows or hides it):
// the mission's kingdoms as rows of a tree editor - name and human-player flag - that the
// designer adds to, renames, removes and flags. OK (260) applies the rows to the kingdoms:
//   1. every kingdom no row names is removed (7000167);
//   2. every row no kingdom has the name of is added as a new kingdom (7000166);
//   3. every kingdom takes its row's human-player flag.
// A renamed row is thus the removal of the old kingdom and the addition of a new one with a new
// treasury and default settings. Cancel (261) empties the rows; the next Create fills them again.
// The editor changes the shared game state directly: the command is refused in a multiplayer game.
#include "Game/Kingdoms/KingdomsDDAVector.h"
#include "engine/ui/Box.h"

namespace xUi {
class eDDAEditor;
}

namespace Game::Trading {

class KingdomsEditor : public xUi::eBox {
public:
    static constexpr const char* NAME = "kingdomsEditor editor";
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 640;
    // The engine's placement value that centres a dialog in its parent.
    static constexpr int CENTRED = 0x10000000;

    KingdomsEditor() : eBox(NAME) {}

    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent&) override {}

    Kingdoms_DDAVector& List() { return m_list; }
    xUi::eDDAEditor* Editor() const { return m_editor; }

    // The rows applied to the current scene's kingdoms (what OK does before it closes).
    void Apply();

private:
    void Fill();

    xUi::eDDAEditor* m_editor = nullptr;
    Kingdoms_DDAVector m_list;
};

// The dialog class and the console command, once.
void RegisterKingdomsEditor();

}  // namespace Game::Trading
