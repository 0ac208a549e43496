/*
 * Implements a leaf of the state tree: activation and deactivation switch a flag and then run an
 * overridable hook, whose default only traces to the console. A container makes both calls when it
 * takes a transition. For the XGML dump the leaf writes a single node and records its id, which
 * the container looks up when it writes its edges.
 */
#include "gamestates/State.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "gamestates/Exceptions.h"
#include "gamestates/SectionTree.h"
#include "gamestates/XgmlIds.h"

namespace GameStates {

void State::Activate(const eEvent& event) {
    if (m_active) xDebug::Error(__FILE__, __LINE__, StateClassName() + "::OnActivate() was called on active state.");
    m_active = true;
    if (!OnActivate(event)) {
        const string name = StateClassName();
        throw EInvalidEvent(name + "::Activate", "event is NOT PROCESSED in " + name + "::OnActivate!", event);
    }
}

void State::Deactivate() {
    if (!m_active) xDebug::Error(__FILE__, __LINE__, StateClassName() + "::OnDeactivate() was called on inactive state.");
    // Cleared first, so IsActive already answers false inside OnDeactivate.
    m_active = false;
    OnDeactivate();
}

bool State::OnActivate(const eEvent& event) {
    xConsole::eWriter(1) << GetName() << " activated on \"" << event.Name() << "\"" << xConsole::endl;
    return true;
}

void State::OnDeactivate() { xConsole::eWriter(1) << GetName() << " deactivated" << xConsole::endl; }

// A leaf has no children or transitions to list; its container's dump names it.
void State::DumpInfo(std::ostream&, bool) {}

void State::SaveXGML(std::ostream& out, int& counter, int depth) {
    const string name = StateClassName();
    SectionTree tree(out, depth);
    tree.PushSection("node");
    tree.Attribute("id", counter);
    tree.Attribute("label", name);
    tree.PushSection("graphics");
    tree.Attribute("type", "roundrectangle");
    tree.Attribute("fill", "#FFCC00");
    tree.Attribute("w", 150.0);
    tree.Attribute("outline", "#000000");
    tree.PopSection("graphics");
    tree.PushSection("LabelGraphics");
    tree.Attribute("text", name);
    tree.Attribute("anchor", "t");
    tree.Attribute("autoSizePolicy", "node_width");
    tree.PopSection("LabelGraphics");
    tree.PopSection("node");
    // Recorded before the counter moves on: with counter 2 the map holds 2 and the next sibling
    // gets 3.
    XgmlIds()[this] = counter;
    ++counter;
}

}  // namespace GameStates
