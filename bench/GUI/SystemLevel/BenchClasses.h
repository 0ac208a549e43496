#pragma once
// The component classes the interface library's benchmarks make, registered together before the
// property id table is frozen (one benchmark program runs them all):
//   "BenchPanel"       a plain component with "visible", "effect_enabled", "left", "top", "text";
//   "VisualComponent"  the library's visual component;
//   the library's standard classes ("Label", "Panel", "ProgressBar", ...).
#include <string>

namespace GUI {
class VisualComponent;
}

namespace GUIBench {

void SetUpClasses();

// A new component of a visual class at (left, top) with the size, owned by the caller.
GUI::VisualComponent* MakeVisual(const std::string& className, const std::string& name, int left, int top, int width,
                                 int height);

}  // namespace GUIBench
