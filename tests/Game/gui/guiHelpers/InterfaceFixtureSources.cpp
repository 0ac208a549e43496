// The interface library's test fixtures, built into this test program too: the game's helpers
// are tested over the same loaded sample interface as the library's own tests.
#include "GUI/SystemLevel/GuiTestSupport.cpp"
#include "GUI/SystemLevel/InterfaceFixture.cpp"
#include "GUI/SystemLevel/ResourceFixture.cpp"
#include "GUI/SystemLevel/WindowTestSupport.cpp"
