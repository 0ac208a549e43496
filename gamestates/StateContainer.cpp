/*
 * Runs a nested state machine as a table lookup: the active child and the event id select a row. A
 * null active child stands for the entry point, so entering a container and moving between its
 * children share the code of TakeTransition. Its boolean answer carries control up the tree, since
 * on false a parent's ReceiveEvent goes on to its own table. Children must be added before the
 * transitions that name them, because rows refer to them by raw pointer. The dumps write the same
 * two lists as log text, an HTML matrix or an XGML group.
 */
#include "gamestates/StateContainer.h"

#include <algorithm>
#include <ostream>

#include "StdLibrary/Std/LogPrefix.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "gamestates/EventSubscription.h"
#include "gamestates/Exceptions.h"
#include "gamestates/SectionTree.h"
#include "gamestates/XgmlIds.h"

namespace GameStates {

namespace {

// Sets a flag for a scope; cleared again also when the child's hook throws, so that a refused
// activation does not make every later event look like one sent from inside an activation.
class eFlagScope {
public:
    explicit eFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~eFlagScope() { m_flag = false; }
    eFlagScope(const eFlagScope&) = delete;
    eFlagScope& operator=(const eFlagScope&) = delete;

private:
    bool& m_flag;
};

string NameOr(const IStateTreeItem* item, const char* none) { return item ? item->StateClassName() : string(none); }

}  // namespace

StateContainer::StateContainer(string name) : IStateTreeItem(std::move(name)) {
    // The reserves only save early reallocations; both lists may grow past them.
    m_children.reserve(32);
    m_transitions.reserve(64);
}

StateContainer::~StateContainer() {
    // Cleared before the children go, so that ActiveChild never points to a deleted one while the
    // loop runs.
    m_active = nullptr;
    // The explicit loop fixes the order; the standard leaves open in which order a vector destroys
    // its elements.
    for (auto& child : m_children) child.reset();
}

IStateTreeItem* StateContainer::AddChild(IStateTreeItem* item) {
    // A null item is skipped, and so is one already owned, as a second unique_ptr to the same
    // object would delete it twice.
    if (item && !IsChild(item)) m_children.emplace_back(item);
    return item;
}

bool StateContainer::IsChild(const IStateTreeItem* item) const { return ChildIndex(item) >= 0; }

// Compares addresses, so two children of the same class stay distinct.
int StateContainer::ChildIndex(const IStateTreeItem* item) const {
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == item) return static_cast<int>(i);
    return -1;
}

string StateContainer::TransitionText(const Transition& t) {
    return "['" + NameOr(t.source, "[ENTRY POINT]") + "' --> '" + NameOr(t.target, "[EXIT POINT]") + "' with '" +
           t.eventName + "']";
}

void StateContainer::RegisterTransition(IStateTreeItem* source, int eventId, const string& eventName,
                                        IStateTreeItem* target) {
    const Transition transition{eventId, eventName, source, target};
    // Throws, so the first check that fails decides the reason, and the table stays unchanged.
    const auto fail = [&](const char* what) {
        throw EInvalidTransition(StateClassName() + "::RegisterTransition", TransitionText(transition), what);
    };
    // A null end names an implicit point: it skips the membership check below, and two null ends
    // do not count as a transition to itself.
    if (source && source == target) fail("state cannot transite to himself!");
    if (source && !IsChild(source)) fail("source state is not registered!");
    if (target && !IsChild(target)) fail("destination state is not registered!");
    // A second target for the same source and event passes this check, though the search in
    // TakeTransition, running from the front, reaches only the earlier row.
    for (const Transition& t : m_transitions)
        if (t.source == source && t.target == target && t.eventId == eventId) fail("transtion already registered!");
    m_transitions.push_back(transition);
}

bool StateContainer::TakeTransition(const eEvent& event) {
    // With no active child, m_active is null and matches the rows whose source is null, so
    // entering needs no case of its own.
    const auto found = std::find_if(m_transitions.begin(), m_transitions.end(), [&](const Transition& t) {
        return t.source == m_active && t.eventId == event.Id();
    });
    if (found == m_transitions.end()) return false;
    // Copied: a hook below may register transitions and move the table.
    IStateTreeItem* const target = found->target;

    // Reached when a child's hook causes another transition in this container while one is under
    // way. It is reported, and the transition still goes on.
    if (m_inTransition) {
        xDebug::Error(__FILE__, __LINE__,
                      "Cannot activate game state from OnActivate: activeState=" +
                          (m_active ? m_active->GetName() : string("<enter point>")) + ", event=" + event.Name() +
                          ", t.to=" + (target ? target->GetName() : string("<exit point>")));
    }
    if (m_active) {
        eFlagScope scope(m_inTransition);
        m_active->Deactivate();
    }
    // Stored before Activate, so an event sent from the target's hook is routed to the target. If
    // the activation throws, the target stays recorded as the active child.
    m_active = target;
    // At the exit point m_active is null again, so a later Activate finds the entry rows.
    if (!target) return false;

    eFlagScope scope(m_inTransition);
    target->Activate(event);
    return true;
}

void StateContainer::Activate(const eEvent& event) {
    // The same event is passed down: when the child entered is itself a container, it needs an
    // entry row for this event id too, or its exception passes through here. An entry row that
    // leads straight to the exit point also answers false and ends in the throw.
    if (!TakeTransition(event)) {
        throw EInvalidEvent(StateClassName() + "::Activate",
                            "any transition <[ENTRY POINT] -> ?} doesnt exists in this GameState Container!", event);
    }
    // Written after the child's activation, so the container traces of a nested entry appear
    // innermost first.
    xConsole::eWriter(0) << "Game state container " << GetName() << " activated on " << event.Name() << xConsole::endl;
}

void StateContainer::Deactivate() {
    xConsole::eWriter(0) << "Game state container " << GetName() << " deactivated" << xConsole::endl;
}

bool StateContainer::ReceiveEvent(const eEvent& event) {
    // Example: the root's active child is container C, whose active child is leaf L. If L declines
    // the event, C tries its rows from L; if C finds none, or one to its exit point, it answers
    // false and the root tries its rows from C.
    if (m_active && m_active->ReceiveEvent(event)) return true;
    return TakeTransition(event);
}

void StateContainer::Subscribe(EventSubscription& subscription) {
    for (auto& child : m_children) child->Subscribe(subscription);
    // An id used by several rows is passed on once for each of them.
    for (const Transition& t : m_transitions) subscription.Subscribe(t.eventId);
}

void StateContainer::Prepare() {
    for (auto& child : m_children) child->Prepare();
}

// --- dumps ------------------------------------------------------------------------------------

bool StateContainer::IsRoot() const {
    // The root is known by its stored name: empty, a single dot, or "root" in any mix of ASCII
    // case.
    const string& name = StoredName();
    if (name.empty() || name == ".") return true;
    // The length is settled first, since std::equal reads as many characters from the literal as
    // the name has.
    if (name.size() != 4) return false;
    return std::equal(name.begin(), name.end(), "root",
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
}

void StateContainer::SaveXGML(std::ostream& out, int& counter, int depth) {
    const string name = StateClassName();
    const bool root = IsRoot();
    SectionTree tree(out, depth);
    // The root has no enclosing node: it writes its graph section directly, while a nested
    // container wraps its graph in a group node.
    if (!root) {
        tree.PushSection("node");
        tree.Attribute("id", counter);
        tree.Attribute("label", name);
        tree.PushSection("graphics");
        tree.Attribute("w", 150.0);
        tree.Attribute("type", "roundrectangle");
        tree.Attribute("fill", "#F8ECC9");
        tree.Attribute("outline", "#000000");
        tree.PopSection("graphics");
        tree.PushSection("LabelGraphics");
        tree.Attribute("text", name);
        tree.Attribute("autoSizePolicy", "node_width");
        tree.Attribute("anchor", "t");
        tree.PopSection("LabelGraphics");
    }
    tree.PushSection("graph");
    tree.Attribute("hierarchic", 1);
    tree.Attribute("directed", 1);
    tree.Attribute("label", name);
    const auto point = [&](int id, const char* fill) {
        tree.PushSection("node");
        tree.Attribute("id", id);
        tree.PushSection("graphics");
        tree.Attribute("type", "diamond");
        tree.Attribute("fill", fill);
        tree.PopSection("graphics");
        tree.PopSection("node");
    };
    point(0, "#FFFFFF");
    point(1, "#444444");
    // This id belongs to the parent's numbering, where the parent's edges look it up.
    XgmlIds()[this] = counter;

    // Numbering starts afresh in each group: three children get 2, 3 and 4, whatever counter
    // holds.
    int local = 2;
    for (auto& child : m_children) child->SaveXGML(out, local, tree.Depth());

    const auto& ids = XgmlIds();
    // Usable only after the children are written, as their SaveXGML calls fill the map. A null end
    // gives the id of the entry or exit diamond.
    const auto idOf = [&](const IStateTreeItem* item, int none) {
        if (!item) return none;
        const auto found = ids.find(item);
        return found == ids.end() ? none : found->second;
    };
    for (const Transition& t : m_transitions) {
        tree.PushSection("edge");
        tree.Attribute("source", idOf(t.source, 0));
        tree.Attribute("target", idOf(t.target, 1));
        tree.Attribute("label", t.eventName);
        tree.PushSection("graphics");
        tree.Attribute("fill", "#000000");
        tree.Attribute("targetArrow", "standard");
        tree.PopSection("graphics");
        tree.PushSection("edgeAnchor");
        tree.Attribute("ySource", 1.0);
        tree.Attribute("yTarget", -1.0);
        tree.PopSection("edgeAnchor");
        tree.PushSection("LabelGraphics");
        tree.Attribute("text", t.eventName);
        tree.Attribute("fontSize", 10);
        tree.Attribute("fontName", "Dialog");
        tree.Attribute("model", "six_pos");
        tree.Attribute("position", "tail");
        tree.Attribute("autoSizePolicy", "node_width");
        tree.PopSection("LabelGraphics");
        tree.PopSection("edge");
    }
    tree.PopSection("graph");
    // Must mirror the test at the top, since the node section is open only for a container that is
    // not the root.
    if (!root) {
        tree.BooleanAttribute("isGroup", true);
        tree.PopSection("node");
    }
    ++counter;
}

void StateContainer::DumpInfo(std::ostream& out, bool html) {
    if (html) {
        DumpHtml(out);
    } else {
        const StdLib::LogPrefix prefix = LOG_PREFIX("GameStates");
        const string name = StateClassName();
        out << prefix << name << "::DumpInfo: " << m_children.size() << " game states:\n";
        for (const auto& child : m_children) out << prefix << '\t' << child->StateClassName() << '\n';
        out << prefix << name << "::DumpInfo: " << m_transitions.size() << " transitions:\n";
        for (const Transition& t : m_transitions) out << prefix << '\t' << TransitionText(t) << '\n';
        out << prefix << name << "::DumpInfo OK\n";
    }
    // Runs after the container's own lists, so the output goes from the root downwards.
    for (auto& child : m_children) child->DumpInfo(out, html);
}

void StateContainer::DumpHtml(std::ostream& out) const {
    const size_t n = m_children.size();
    if (n == 0) return;
    // Rows: the entry point, then each child; columns: each child, then the exit point.
    std::vector<std::vector<std::vector<string>>> cells(n + 1, std::vector<std::vector<string>>(n + 1));
    for (const Transition& t : m_transitions) {
        // ChildIndex finds each non-null end, as RegisterTransition accepts only children and none
        // is removed before destruction. With three children (n = 3), a transition from the first
        // to the third lands in row 1, column 2; one from the third to the exit point lands in row
        // 3, column 3.
        const size_t row = t.source ? static_cast<size_t>(ChildIndex(t.source) + 1) : 0;
        const size_t column = t.target ? static_cast<size_t>(ChildIndex(t.target)) : n;
        // A cell is a list because different events may join the same two states.
        cells[row][column].push_back(t.eventName);
    }

    out << "<br>\n<b>" << StateClassName() << "</b>\n<table border=1 cellpadding = 8>\n<tr>\n<td>From:\\To:</td>";
    for (const auto& child : m_children) out << "<td><b>" << child->StateClassName() << "</b></td>";
    out << "<td><b>[EXIT POINT]</b></td></tr>\n";
    for (size_t row = 0; row <= n; ++row) {
        // Row 0 is the entry point, so row r belongs to child r - 1.
        out << "<tr>\n<td><b>" << (row == 0 ? string("[ENTRY POINT]") : m_children[row - 1]->StateClassName())
            << "</b></td>";
        for (size_t column = 0; column <= n; ++column) {
            out << "<td>";
            if (cells[row][column].empty()) out << "<p>&nbsp;</p>";
            for (const string& event : cells[row][column]) out << "<p><center>" << event << "<center></p>";
            out << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n<br>\n";
}

}  // namespace GameStates
