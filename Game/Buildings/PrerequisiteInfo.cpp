#include "Game/Buildings/PrerequisiteInfo.h"

#include "engine/core/ConsoleWriter.h"

namespace Game {

bool PrerequisiteInfoList::Append(const PrerequsityData& line) {
    if (m_lines.Full()) {
        // The list is shown as it stands; a line that has no room is left out, never written past it.
        xConsole::eWriter(xConsole::MODE_ERROR) << "StackArray<" << CAPACITY << ">: overflow " << CAPACITY + 1
                                                << "; the prerequisite line " << line.name << " is dropped" << xConsole::endl;
        return false;
    }
    m_lines.Add(line);
    return true;
}

}  // namespace Game
