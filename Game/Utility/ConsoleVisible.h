#pragma once
// Whether the developer console is on screen: the desktop holds an enabled "console" dialog.
namespace Game {

bool IsConsoleVisible();

}  // namespace Game
