#pragma once
// While one lives nothing reaches the console (its captures included) and no debug report reaches a
// capture or the handler: work done twice, once aside and then for real (a saved game read aside
// before the running game is closed for it, engine/scene/Aside.h), says what it finds once, the
// second time.
namespace xConsole {

class eQuiet {
public:
    eQuiet();
    ~eQuiet();
    eQuiet(const eQuiet&) = delete;
    eQuiet& operator=(const eQuiet&) = delete;
};
bool Quiet();

}  // namespace xConsole
