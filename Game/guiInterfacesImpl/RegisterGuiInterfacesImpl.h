#pragma once
namespace Game {

// The engine objects of the interface's render back end: the operations "sprite.gui_cache" and
// "sprite.gui_batching".
void RegisterGuiInterfacesImpl();

}  // namespace Game
