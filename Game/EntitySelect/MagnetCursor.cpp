/*
 * Turns a mouse position into the box used for picking, and holds the tunables, the magnet switch
 * and the cursor state that picks share. Each of these is a function-local static, made on first
 * use and kept for the life of the process. Console commands write straight into the tunables, so
 * a new area counts from the next box built.
 */
#include "Game/EntitySelect/MagnetCursor.h"

#include <algorithm>
#include <type_traits>

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/script/Arguments.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Input.h"

namespace Game::EntitySelect {

MagnetTunables& Magnet() {
    static MagnetTunables tunables;
    return tunables;
}

CursorState& Cursor() {
    // The reserve lets a pick gather up to 12 candidates without the list having to grow.
    static CursorState state = [] {
        CursorState s;
        s.candidates.reserve(CursorState::CANDIDATES_RESERVE);
        return s;
    }();
    return state;
}

namespace {
unsigned char& MagnetSwitch() {
    static unsigned char on = 1;
    return on;
}
}  // namespace

bool MagnetOn() { return MagnetSwitch() != 0; }
void SetMagnetOn(bool on) { MagnetSwitch() = on ? 1 : 0; }

xGeometry::eBox3 BoxAround(const Vec2& screen) {
    // The area is cut to whole pixels: 75.9 gives 75, so a mouse at (400, 300) yields the corners
    // (325, 225) and (475, 375).
    const float a = static_cast<float>(static_cast<int>(Magnet().area));
    const Vec3 low = xSceneControl::ScreenToWorld(Vec2(screen.x - a, screen.y - a));
    const Vec3 high = xSceneControl::ScreenToWorld(Vec2(screen.x + a, screen.y + a));
    xGeometry::eBox3 box = xGeometry::eBox3::FromCorners(xRender::cameraPerspective.Xform(low),
                                                         xRender::cameraPerspective.Xform(high));
    // The depths of the two corners are thrown away. They come from single points and would
    // otherwise limit the box to the narrow range between them.
    box.min.z = 0.0f;
    box.max.z = 1.0f;
    return box;
}

xGeometry::eBox3 MouseBox() { return BoxAround(xUi::MousePosition()); }

void RegisterMagnetCursor() {
    using namespace xConsole;
    Utility::RegisterConsoleCommand<eAtom_zqMagnetCursorArea>("zqMagnetCursorArea");
    Utility::RegisterConsoleCommand<eAtom_zqMagnetCursorUnitArea>("zqMagnetCursorUnitArea");
    Utility::RegisterConsoleCommand<eAtom_zqMagnetCursorChestArea>("zqMagnetCursorChestArea");
    Utility::RegisterConsoleCommand<eAtom_zqMagnetCursorBuildAreaCoeff>("zqMagnetCursorBuildAreaCoeff");
    Utility::RegisterConsoleCommand<eAtom_zqMagnetCursorBldAreaScale>("zqMagnetCursorBldAreaScale");
    Utility::RegisterConsoleCommand<eAtom_zqMagnetCursorBldHeightScale>("zqMagnetCursorBldHeightScale");
    Utility::RegisterConsoleCommand<eAtom_s_magnetSelectionDbgInfo>("s_magnetSelectionDbgInfo");
    LocalTunable(xSet::RegisterFloat("zqCursorUpdateTime", 1.0f));
    LocalTunable(xSet::RegisterInt("zqUISelectionSize", 7));
    LocalTunable(xSet::RegisterBool("zqDebugInfoDistributeEntities", false));
    // Called for its side effect: the state and its reserve are made now rather than during the
    // first pick.
    Cursor();
}

}  // namespace Game::EntitySelect

namespace xConsole {

template <auto MEMBER>
int eAtom_MagnetValue<MEMBER>::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    auto& target = Game::EntitySelect::Magnet().*MEMBER;
    // The target is a reference, so the reference has to be stripped before the type is compared
    // with bool. The parser is chosen at compile time for each member.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(target)>, bool>) {
        bool value = false;
        // The argument is read into a local first, so one that cannot be read leaves the tunable
        // unchanged and the error in the result.
        if (!xScript::GetBoolArgument(value, args[0], "")) return 0;
        target = value;
    } else {
        float value = 0.0f;
        if (!xScript::GetFloatArgument(value, args[0], "")) return 0;
        target = value;
    }
    result = xDda::eValue();
    return 0;
}

// The body of Execute is visible only in this source file, so each member that has a command alias
// in the header needs a line here. A new alias without one would fail to link.
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::area>;
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::unitArea>;
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::chestArea>;
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::buildAreaCoeff>;
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::bldAreaScale>;
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::bldHeightScale>;
template class eAtom_MagnetValue<&Game::EntitySelect::MagnetTunables::debugInfo>;

}  // namespace xConsole
