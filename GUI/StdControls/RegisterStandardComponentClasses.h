#pragma once
// The library's standard component classes, registered with the application by class name so
// that skins and window files can make them, unless they are registered already (a shut-down
// application forgets them); before the skin is loaded and before the application's "init
// fabric" step gives their properties ids.
namespace GUI {

void RegisterStandardComponentClasses();

}  // namespace GUI
