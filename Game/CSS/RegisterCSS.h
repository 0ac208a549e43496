#pragma once
namespace Game {

// The cut scenes' scene extender "css_manager".
void RegisterCSS();

}  // namespace Game
