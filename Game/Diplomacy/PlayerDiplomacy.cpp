/*
 * Shows the kingdoms' relations as a grid of coloured squares and lets clicks change them. Create
 * copies the kingdom list once and builds the cells from it; later work finds a pair by its cell
 * and asks the diplomacy by descriptor, so the order here need not match the diplomacy's own. A
 * click becomes a command that is kept and executed at once, after which the cell is read again.
 * Cancel runs the kept commands backwards, while other codes leave the changes in place.
 */
#include "Game/Diplomacy/PlayerDiplomacy.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/ToggleToolWindow.h"
#include "engine/core/Colors.h"
#include "engine/core/Format.h"
#include "engine/scene/DebugDraw.h"
#include "engine/ui/Widgets.h"

namespace Game::Diplomacy {

namespace {

// In a 56 x 40 cell a square of this size leaves 6 free on the left and right and 4 above and
// below.
constexpr int DIPLOMACY_SQUARE_WIDTH = 44;
constexpr int DIPLOMACY_SQUARE_HEIGHT = 32;
constexpr int DIPLOMACY_LABEL_WIDTH = 54;

eRGBAColor DiplomacyRelationColour(int relation) {
    switch (relation) {
        case NEUTRAL: return xColors::YELLOW;
        case ENEMY: return xColors::RED;
        case ALLY: return xColors::GREEN;
        default: return xColors::WHITE;
    }
}

const char* DiplomacyRelationHint(int relation) {
    switch (relation) {
        case NEUTRAL: return "neutral";
        case ENEMY: return "enemy";
        case ALLY: return "ally";
        default: return "";
    }
}

}  // namespace

PlayerDiplomacy::~PlayerDiplomacy() = default;

string PlayerDiplomacy::LabelText(const KingdomDescriptor& kingdom, uint32_t colour, int index) {
    const string name = kingdom.GetName().empty() ? format("Kingdom%1%", index).str() : kingdom.GetName().str();
    return format("<e(shadow)c(%1%)>%2%", xHelper::DebugColourText(eRGBAColor{colour}), name).str();
}

// The column is the slow index: with three kingdoms the pair (0, 1) is at 0 + 1 * 3 = 3. Null
// means out of range, or a cell on or below the diagonal, which has no square.
xUi::ColorQuad* PlayerDiplomacy::Square(int i, int j) const {
    if (i < 0 || j < 0 || i >= m_count || j >= m_count) return nullptr;
    return m_grid[static_cast<size_t>(i + j * m_count)];
}

xUi::Text* PlayerDiplomacy::Label(int index) const {
    return index >= 0 && index < m_count ? m_labels[static_cast<size_t>(index)] : nullptr;
}

void PlayerDiplomacy::Create() {
    Title("Diplomacy");
    eBox::Create();
    // Without a kingdoms registry the lists stay empty, and the dialog has only its buttons.
    const Kingdoms* kingdoms = Kingdoms::Get();
    m_kingdoms.clear();
    std::vector<uint32_t> colours;
    if (kingdoms) {
        for (const auto& kingdom : *kingdoms) {
            m_kingdoms.push_back(kingdom->GetDescriptor());
            colours.push_back(kingdom->GetColor());
        }
    }
    const int n = static_cast<int>(m_kingdoms.size());
    // Square checks its indexes against m_count and reads m_grid, so both must be set before the
    // loop below calls it. The null entries mark cells that have no square yet.
    m_count = n;
    SetPlace(X(), Y(), CELL_WIDTH * n + 72, CELL_HEIGHT * n + 90);
    m_labels.assign(static_cast<size_t>(n), nullptr);
    m_grid.assign(static_cast<size_t>(n) * static_cast<size_t>(n), nullptr);

    auto addLabel = [this, &colours](int index, int x, int y) {
        auto text = std::make_unique<xUi::Text>(
            "label", LabelText(m_kingdoms[static_cast<size_t>(index)], colours[static_cast<size_t>(index)], index));
        // Cut to 54 and centred in its cell.
        text->SetPlace(x + (CELL_WIDTH - DIPLOMACY_LABEL_WIDTH) / 2, y, DIPLOMACY_LABEL_WIDTH, CELL_HEIGHT);
        return static_cast<xUi::Text*>(AddChild(std::move(text)));
    };

    const int x0 = 0;
    const int y0 = 0;
    for (int i = 0; i < n; ++i) {
        const int y = y0 + 20 + CELL_HEIGHT * i;
        m_labels[static_cast<size_t>(i)] = addLabel(i, x0, y);
        for (int j = 0; j < n; ++j) {
            const int x = x0 + CELL_WIDTH + CELL_WIDTH * j;
            // The column labels are added once, during the first row. Their pointers are not kept,
            // so Label gives the row labels only.
            if (i == 0) addLabel(j, x, y0 - 8);
            auto frame = std::make_unique<xUi::Dialog>("cell");
            frame->Framed(true);
            frame->MouseEnabled(false);
            // The extra 1 makes neighbouring frames overlap: column 0 covers 56 to 112 and column
            // 1 starts at 112, so they share a border.
            frame->SetPlace(x, y, CELL_WIDTH + 1, CELL_HEIGHT + 1);
            AddChild(std::move(frame));
            // Rows run from the top, so (0, 1) gets its square before (1, 0) is reached, and the
            // second test then skips the mirrored cell. This leaves one square for each pair, with
            // i below j.
            if (i != j && !Square(i, j) && !Square(j, i)) {
                auto square = std::make_unique<xUi::ColorQuad>("square");
                square->Framed(true);
                square->MouseEnabled(true);
                square->NotifyCode(NOTIFY_SQUARE);
                square->SetPlace(x + (CELL_WIDTH - DIPLOMACY_SQUARE_WIDTH) / 2, y + (CELL_HEIGHT - DIPLOMACY_SQUARE_HEIGHT) / 2, DIPLOMACY_SQUARE_WIDTH,
                                 DIPLOMACY_SQUARE_HEIGHT);
                // AddChild takes over the square; the grid keeps a plain pointer to it and does
                // not own it.
                m_grid[static_cast<size_t>(i + j * n)] = static_cast<xUi::ColorQuad*>(AddChild(std::move(square)));
            }
            RefreshCell(i, j);
        }
    }
    AddButtons(BUTTON_OK | BUTTON_CANCEL);
}

// Cells without a square return at once, so callers can loop over the whole grid. If the lookup
// throws, relation stays -1, which gives white and an empty hint.
void PlayerDiplomacy::RefreshCell(int i, int j) {
    xUi::ColorQuad* square = Square(i, j);
    if (!square) return;
    int relation = -1;
    try {
        relation = GetRelation(m_kingdoms[static_cast<size_t>(i)], m_kingdoms[static_cast<size_t>(j)]).value;
    } catch (const std::runtime_error&) {
        // A kingdom gone from the diplomacy shows as no relation.
    }
    square->Skin(xUi::SKIN_COLOR, DiplomacyRelationColour(relation));
    square->Hint(DiplomacyRelationHint(relation));
}

// Searches the grid for the clicked square to get its pair. If the diplomacy no longer holds one
// of the kingdoms, the click is dropped and no command is kept.
void PlayerDiplomacy::Clicked(const xUi::ColorQuad* square, bool backwards) {
    for (int i = 0; i < m_count; ++i) {
        for (int j = 0; j < m_count; ++j) {
            if (Square(i, j) != square) continue;
            int relation = 0;
            try {
                relation = GetRelation(m_kingdoms[static_cast<size_t>(i)], m_kingdoms[static_cast<size_t>(j)]).value;
            } catch (const std::runtime_error&) {
                return;
            }
            // Adding 2 modulo 3 steps back without going negative: from neutral, (0 + 2) % 3 gives
            // 2, ally, and from ally a forward step gives (2 + 1) % 3 = 0, neutral.
            const int value = (relation + (backwards ? 2 : 1)) % 3;
            // The column's kingdom goes first. The relation is symmetric, so this affects only the
            // order in the event and the console line.
            m_undo.push_back(std::make_unique<SetWarRelation>(m_kingdoms[static_cast<size_t>(j)],
                                                              m_kingdoms[static_cast<size_t>(i)], value));
            m_undo.back()->Execute();
            RefreshCell(i, j);
            return;
        }
    }
}

// The sender and the field are needed only for squares; anything else goes on to OnNotify with its
// code alone.
void PlayerDiplomacy::OnNotifyFrom(const xUi::eNotification& notification) {
    if (notification.code == NOTIFY_SQUARE) {
        if (const auto* square = dynamic_cast<const xUi::ColorQuad*>(notification.from)) {
            Clicked(square, notification.field == BACKWARDS);
            return;
        }
    }
    OnNotify(notification.code);
}

void PlayerDiplomacy::OnNotify(int code) {
    if (code != NOTIFY_CANCEL) {
        eBox::OnNotify(code);
        return;
    }
    // Newest first matters when a pair was changed more than once. After neutral, enemy, ally the
    // commands hold the old values 0 and 1; backwards they restore 1 and then 0, while forwards
    // the pair would end as enemy.
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it) (*it)->Undo();
    for (int i = 0; i < m_count; ++i)
        for (int j = 0; j < m_count; ++j) RefreshCell(i, j);
    EndModal(NOTIFY_CANCEL);
}

}  // namespace Game::Diplomacy

namespace xConsole {

class eAtom_zqDiplomacyEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqDiplomacyEditor", "changes the relations of the kingdoms",
                                         Game::Diplomacy::PlayerDiplomacy::NAME);
    }
};

}  // namespace xConsole

namespace Game::Diplomacy {

void RegisterDiplomacyEditor() {
    // Static, so the entry outlives this call and is built only once.
    static xUi::eDialogInfo dialog(PlayerDiplomacy::NAME, []() -> xUi::eDialog* { return new PlayerDiplomacy; });
    xUi::RegisterDialog(dialog);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqDiplomacyEditor>("zqDiplomacyEditor");
}

}  // namespace Game::Diplomacy
