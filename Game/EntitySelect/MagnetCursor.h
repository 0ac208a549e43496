#pragma once
// The magnet cursor: what lies under the mouse is found in a box of screen pixels around it, not
// at its point, and among the things in the box the nearest of the most wanted kind wins (a unit
// before a building). The box's half side and the build-area test are tuned from the console.
//
// The cursor state is shared by all selection controls: the point at the centre of the last pick
// box, the hovered item and the candidate list that each pick fills and empties. The magnet switch
// is off while a dragged rectangle is picked: then a flag is taken wherever its marker meets the
// rectangle, not only when the mouse is on the marker.
#include <vector>

#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/SelectionItem.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec2.h"

namespace xSceneControl {
class eSelectionEntity;
}

namespace Game::EntitySelect {

struct MagnetTunables {
    float area = 75.0f;
    float bldAreaScale = 0.1f;
    float bldHeightScale = 0.3f;
    // Kept for the console; nothing reads them.
    float unitArea = 4.0f;
    float chestArea = 2.0f;
    float buildAreaCoeff = 1.0f;
    bool debugInfo = false;
};
MagnetTunables& Magnet();

struct CursorState {
    static constexpr std::size_t CANDIDATES_RESERVE = 12;
    int pointX = 0;
    int pointY = 0;
    SelectionItem hovered;
    std::vector<SelectionItem> candidates;
};
CursorState& Cursor();

// On at first; off for the time of a dragged-rectangle pick.
bool MagnetOn();
void SetMagnetOn(bool on);

// The pick box around a screen point: the world points under the corners (x ± a, y ± a), a the
// magnet area truncated, taken into the camera's projected space, depth 0..1, axes in order.
xGeometry::eBox3 BoxAround(const Vec2& screen);
// The same around the mouse.
xGeometry::eBox3 MouseBox();

// The pick of a box: the chosen item, or an empty one. With commit the chosen item becomes the
// hovered item; without, the hovered item stays as it was. The selection (may be null) says which
// entities may be selected and hears of the change.
SelectionItem Pick(const xGeometry::eBox3& box, bool commit, xSceneControl::eSelectionEntity* selection = nullptr);

// The console commands of the magnet cursor and the engine tunables registered beside them.
void RegisterMagnetCursor();

}  // namespace Game::EntitySelect

namespace xConsole {

// One-argument commands that store their value in a tunable of the magnet cursor.
template <auto MEMBER>
class eAtom_MagnetValue : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
using eAtom_zqMagnetCursorArea = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::area>;
using eAtom_zqMagnetCursorUnitArea = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::unitArea>;
using eAtom_zqMagnetCursorChestArea = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::chestArea>;
using eAtom_zqMagnetCursorBuildAreaCoeff = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::buildAreaCoeff>;
using eAtom_zqMagnetCursorBldAreaScale = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::bldAreaScale>;
using eAtom_zqMagnetCursorBldHeightScale = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::bldHeightScale>;
using eAtom_s_magnetSelectionDbgInfo = eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::debugInfo>;

}  // namespace xConsole
