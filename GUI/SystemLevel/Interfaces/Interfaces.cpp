/*
 * Connects each interface table to its built-in default and restores that state for tests.
 */
#include "GUI/SystemLevel/Interfaces/Interfaces.h"

namespace GUI {

// The defaults are declared after the tables and constructed later, so nothing may be called
// through a table here.
Interfaces::Interfaces()
    : renders("default_render", &m_emptyRender),
      scriptDispatchers("default_script_dispatcher", &m_emptyScriptDispatcher),
      soundManagers("default_sound_manager", &m_emptySoundManager),
      inputDrivers("default_input_driver", &m_emptyInputDriver),
      localizers("default_localizer", &m_emptyLocalizer) {}

void Interfaces::ResetForTests() {
    ProcessInstance<Interfaces>::ResetForTests();
    // The keyboard and mouse are statics outside the registry, so they are reset by assignment.
    EmptyKeyboard::Instance() = EmptyKeyboard();
    EmptyMouse::Instance() = EmptyMouse();
}

}  // namespace GUI
