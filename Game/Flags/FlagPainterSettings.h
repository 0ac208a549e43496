#pragma once
// The flag painter's settings, each a console command storing a process-wide value: the hidden
// pass's alpha ("zqFlagHiddenAlpha a": white with alpha byte trunc(a * 255), 128 at start), the
// stacking step ("zqFlagManyOffset x y", in marker sizes, 0.5 0.5), the emote offset
// ("zqFlagEmoteOffset x y", 0.0 0.5), the ring's frame delay ("zqFlagAnimFrameDelay seconds",
// whole milliseconds, 300; below 1 ms counts as 1 ms), the emote fade time ("zqFlagFadeTime
// seconds", 0.3), the pick-rectangle switch ("zqFlagShowSelection", toggles) and
// "zqFlagScaleValue", which writes "near: <near> far: <far>". The marker size and scale are the
// flag view's ("zqFlagSize", "zqFlagScale"), the emote switch the options' ("zqFlagShowEmote").
#include <cstdint>

#include "Game/Utility/ConsoleCommand.h"
#include "engine/geometry/Vec2.h"

namespace Game::Flags {

struct FlagPainterSettings {
    uint32_t hiddenColour = 0x80FFFFFFu;
    Vec2 manyOffset{0.5f, 0.5f};
    Vec2 emoteOffset{0.0f, 0.5f};
    int frameDelayMs = 300;
    float fadeTime = 0.3f;
    bool showSelection = false;
};
FlagPainterSettings& PainterSettings();

// "near: 2.0 far: 0.25": whole numbers keep one decimal.
std::string FlagScaleText();

void RegisterFlagPainterSettings();

}  // namespace Game::Flags

namespace xConsole {

class eAtom_zqFlagHiddenAlpha : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFlagManyOffset : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFlagEmoteOffset : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFlagScaleValue : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFlagShowSelection : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFlagAnimFrameDelay : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};
class eAtom_zqFlagFadeTime : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
