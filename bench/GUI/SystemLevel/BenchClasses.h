#pragma once
// The component classes the interface library's benchmarks make, registered together before the
// property id table is frozen (one benchmark program runs them all):
//   "BenchPanel"       a plain component with "visible", "effect_enabled", "left", "top", "text";
//   "VisualComponent"  the library's visual component;
//   the library's standard classes ("Label", "Panel", "ProgressBar", ...).
namespace GUIBench {

void SetUpClasses();

}  // namespace GUIBench
