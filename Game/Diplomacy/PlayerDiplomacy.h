#pragma once
// The tool dialog "diplomacy" (console "zqDiplomacyEditor" opens and closes it): the running
// mission's relations as a grid of colour squares, one above the diagonal for each pair of the
// kingdoms the mission had when the dialog was made - yellow neutral, red enemy, green ally,
// white anything else, with the relation's name as the hint. A click on a square steps the pair
// on (neutral, enemy, ally, neutral ...), a right click (the click notification's field 512)
// back; each change goes to the diplomacy at once and is kept, and Cancel (261) takes every change
// back, the newest first. The changes are not player commands: the command is refused in a
// multiplayer game.
//
// Layout, n kingdoms: (56 n + 72) x (40 n + 90); row i at y 20 + 40 i, column j at x 56 + 56 j;
// each 56 x 40 cell holds a framed 57 x 41 frame and, above the diagonal, a 44 x 32 square
// centred in it; the rows and the columns are labelled "<e(shadow)c(<colour>)><name>", a nameless
// kingdom "Kingdom<index>".
#include <memory>
#include <vector>

#include "Game/Diplomacy/DiplomacyEditorCommand.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/ui/Box.h"

namespace xUi {
class ColorQuad;
class Text;
}  // namespace xUi

namespace Game::Diplomacy {

class PlayerDiplomacy : public xUi::eBox {
public:
    static constexpr const char* NAME = "diplomacy";
    static constexpr int CELL_WIDTH = 56;
    static constexpr int CELL_HEIGHT = 40;
    static constexpr int NOTIFY_SQUARE = 265;
    // The field of a click that steps backwards (the right mouse button).
    static constexpr int BACKWARDS = 512;

    PlayerDiplomacy() : eBox(NAME) {}
    ~PlayerDiplomacy() override;

    void Create() override;
    void OnNotifyFrom(const xUi::eNotification& notification) override;
    void OnNotify(int code) override;

    int KingdomCount() const { return m_count; }
    // The square of the pair (i above j), or null.
    xUi::ColorQuad* Square(int i, int j) const;
    xUi::Text* Label(int index) const;
    // The label's text of a kingdom (see above).
    static string LabelText(const KingdomDescriptor& kingdom, uint32_t colour, int index);
    const std::vector<std::unique_ptr<DiplomacyEditorCommand>>& UndoList() const { return m_undo; }

private:
    void RefreshCell(int i, int j);
    void Clicked(const xUi::ColorQuad* square, bool backwards);

    int m_count = 0;
    std::vector<xUi::ColorQuad*> m_grid;  // cell (i, j) at i + j * n
    std::vector<xUi::Text*> m_labels;
    std::vector<KingdomDescriptor> m_kingdoms;
    std::vector<std::unique_ptr<DiplomacyEditorCommand>> m_undo;
};

// The dialog class and the console command, once.
void RegisterDiplomacyEditor();

}  // namespace Game::Diplomacy
