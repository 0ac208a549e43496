// The visual component's input: hit tests through regions, the walks of pointer and key events
// through the tree, and the component events that input fires.
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

#include "GUI/SystemLevel/Messages/MessageTypes.h"

namespace GUI {
namespace {

// One drag runs at a time; its anchor is shared by all components.
Point g_dragAnchor;

// The event of a button among three, or -1 for another code.
int ByButton(const InputEvent& event, int left, int right, int middle) {
    // The -1 reaches callers as "no event to fire": they skip FireEvent but still report the input
    // as taken.
    switch (event.Button()) {
        case InputEvent::LEFT_BUTTON: return left;
        case InputEvent::RIGHT_BUTTON: return right;
        case InputEvent::MIDDLE_BUTTON: return middle;
        default: return -1;
    }
}

// Children from the last to the first, read again at each step: an action run by a child may
// take children away.
template <class Visit>
bool VisitChildrenBackwards(const std::vector<BaseComponent*>& children, Visit visit) {
    // The test runs before the decrement, so the unsigned index ends cleanly at 0 and an empty
    // list never enters the loop.
    for (size_t i = children.size(); i-- > 0;) {
        // Guards against a list that shrank during the last visit: if five children drop to two
        // while index 4 is visited, 3 and 2 are skipped and the walk resumes at 1.
        if (i >= children.size()) continue;
        if (VisualComponent* child = children[i]->AsVisual())
            if (visit(*child)) return true;
    }
    return false;
}

}  // namespace

Point VisualComponent::GetDragAnchor() { return g_dragAnchor; }

// ---- hit tests

bool VisualComponent::ContainsPoint(const Point& point) const {
    // Starts from the component's own area and narrows it by each clipping ancestor. An area
    // spanning x 50 to 150 under a clipping ancestor spanning 0 to 100 can be hit only from 50 to
    // 100. Ancestors that don't clip, or aren't visual, leave it unchanged, and the climb stops
    // once nothing is left.
    Rect rect = GetFirstRegionRect();
    for (BaseComponent* c = GetParent(); c && !rect.IsEmpty(); c = c->GetParent()) {
        const VisualComponent* ancestor = c->AsVisual();
        if (ancestor && ancestor->m_clip) rect = rect.Intersect(ancestor->GetFirstRegionRect());
    }
    return rect.Contains(point);
}

bool VisualComponent::HitTest(const Point& point) {
    if (IsTemplatePart() || !m_visible) return false;
    // The component's own area may be asked before the children because only a yes or no is
    // wanted, not which component was hit. Children are still asked when it is transparent or
    // missed, so a child reaching outside its parent can answer for it.
    if (ContainsPoint(point) && !GetBool(Ids().transparent)) return true;
    return VisitChildrenBackwards(GetChildren(), [&](VisualComponent& child) { return child.HitTest(point); });
}

void VisualComponent::FindHintComponent(const Point& point, VisualComponent*& result) {
    if (!m_visible) return;
    // A find below is recognised by `result` differing from its value on entry, since
    // FindHintComponent returns nothing.
    VisualComponent* const before = result;
    if (VisitChildrenBackwards(GetChildren(), [&](VisualComponent& child) {
            child.FindHintComponent(point, result);
            return result != before;
        }))
        return;
    const PropertyIdSet& ids = Ids();
    if (!GetBool(ids.showHint)) return;
    // The "active" property picks which text counts. With that text empty the component is no
    // candidate, and the search goes on to its earlier siblings and then its parent.
    const bool hasHint = GetBool(ids.active) ? !GetString(ids.hint).empty() : !GetString(ids.inactiveHint).empty();
    if (hasHint && ContainsPoint(point)) result = this;
}

void VisualComponent::FindComponentAt(const Point& point, VisualComponent*& result, bool& found) {
    if (!m_visible) return;
    // `found` is both the answer and the stop signal, so it must be false on entry; a true left
    // from an earlier search would end the walk after the first visual child.
    if (VisitChildrenBackwards(GetChildren(), [&](VisualComponent& child) {
            child.FindComponentAt(point, result, found);
            return found;
        }))
        return;
    if (!GetBool(Ids().transparent) && ContainsPoint(point)) {
        result = this;
        found = true;
    }
}

void VisualComponent::CollectFocusable(std::vector<VisualComponent*>& list) {
    // Neither visibility nor "active" is looked at here, so hidden components are listed too.
    // Children are taken first to last, the reverse of the pointer and key walks.
    if (GetBool(Ids().wantsFocus)) list.push_back(this);
    for (BaseComponent* child : GetChildren())
        if (VisualComponent* visual = child->AsVisual()) visual->CollectFocusable(list);
}

// ---- pointer and key walks

int VisualComponent::DispatchPointer(const InputEvent& event, VisualComponent*& target) {
    if (!m_visible) return 0;
    // The order decides when several flags are set: an event with both PRESS and MOVE is handled
    // as a press only.
    if (event.flags & InputEvent::PRESS) return PointerDown(event, target);
    if (event.flags & InputEvent::RELEASE) return PointerUp(event, target);
    if (event.flags & InputEvent::MOVE) return PointerMove(event, target);
    return 0;
}

int VisualComponent::PointerDown(const InputEvent& event, VisualComponent*& target) {
    return PointerWalk(PointerStep::Down, event, target);
}

int VisualComponent::PointerUp(const InputEvent& event, VisualComponent*& target) {
    return PointerWalk(PointerStep::Up, event, target);
}

int VisualComponent::PointerMove(const InputEvent& event, VisualComponent*& target) {
    return PointerWalk(PointerStep::Move, event, target);
}

int VisualComponent::PointerWalk(PointerStep step, const InputEvent& event, VisualComponent*& target) {
    if (!m_visible) return 0;
    const int transparentId = Ids().transparent;
    int answer = 0;
    // The walk stops on `target`, not on the answer: a move beside a child answers 2 without a
    // target, and stopping there would keep the pointer from the siblings behind it. `target` must
    // therefore be null on entry.
    if (VisitChildrenBackwards(GetChildren(), [&](VisualComponent& child) {
            // A transparent template instance lets the pointer through, children and all.
            if (child.IsTemplateInstance() && child.GetBool(transparentId)) return false;
            answer = child.PointerWalk(step, event, target);
            return target != nullptr;
        }))
        return answer;

    // Reached only when no child took the pointer. Answering 0 with no target lets the caller's
    // walk go on to whatever lies behind.
    if (GetBool(transparentId)) return 0;
    const bool inside = ContainsPoint(Point{event.x, event.y});
    if (step == PointerStep::Move) {
        // A move beside the component still counts as taken, without a target.
        if (!inside) return 2;
        // An override answering anything but 2 declines the move: no target is set, no event
        // fires, and the earlier siblings and the parent get their turn.
        if (OnMouseMove(event) != 2) return 0;
        target = this;
        FireEvent(MT_MOUSEMOVE, &event);
        return 2;
    }
    if (!inside) return 0;
    const bool down = step == PointerStep::Down;
    if ((down ? OnMouseDown(event) : OnMouseUp(event)) != 2) return 0;
    target = this;
    // A button outside the three still makes this component the target and answers 2; only the
    // component event is left out.
    const int type = down ? ByButton(event, MT_MOUSELDOWN, MT_MOUSERDOWN, MT_MOUSEMDOWN)
                          : ByButton(event, MT_MOUSELUP, MT_MOUSERUP, MT_MOUSEMUP);
    if (type >= 0) FireEvent(type, &event);
    return 2;
}

int VisualComponent::DispatchKey(const InputEvent& event) {
    if (!m_visible) return 0;
    if (event.flags & (InputEvent::PRESS | InputEvent::DOUBLE)) return KeyDownTree(event);
    if (event.flags & InputEvent::RELEASE) return KeyUpTree(event);
    return 0;
}

int VisualComponent::KeyDownTree(const InputEvent& event) { return KeyWalk(true, event); }

int VisualComponent::KeyUpTree(const InputEvent& event) { return KeyWalk(false, event); }

int VisualComponent::KeyWalk(bool down, const InputEvent& event) {
    if (!m_visible) return 0;
    // Keys are not routed by focus or pointer position here: each visible branch is offered the
    // key until one answers 2, and a component gets it only after its children declined.
    if (VisitChildrenBackwards(GetChildren(), [&](VisualComponent& child) { return child.KeyWalk(down, event) == 2; }))
        return 2;
    return (down ? OnKeyDown(event) : OnKeyUp(event)) == 2 ? 2 : 0;
}

// ---- what the visual window calls

void VisualComponent::MouseEnter(const InputEvent& event) {
    // The component's actions run before the handler here, the opposite of clicks, where the
    // handler comes first and can prevent the event.
    FireEvent(MT_MOUSEENTER, &event);
    OnMouseEnter(event);
}

void VisualComponent::MouseExit(const InputEvent& event) {
    FireEvent(MT_MOUSEEXIT, &event);
    OnMouseExit(event);
}

void VisualComponent::BeginDrag(const InputEvent& event) {
    // Set before the event fires, so actions that read GetDragAnchor already see the starting
    // point.
    g_dragAnchor = Point{event.x, event.y};
    FireEvent(MT_BEGINDRAG, &event);
    OnBeginDrag(event);
}

void VisualComponent::EndDrag(const InputEvent& event) {
    // Cleared before the event fires, so MT_ENDDRAG actions no longer find the last drag position
    // in the anchor.
    g_dragAnchor = Point{};
    FireEvent(MT_ENDDRAG, &event);
    OnEndDrag(event);
}

void VisualComponent::Drag(const InputEvent& event) {
    const PropertyIdSet& ids = Ids();
    for (BaseComponent* c = this; c; c = c->GetParent()) {
        VisualComponent* moved = c->AsVisual();
        if (!moved || !moved->GetBool(ids.dragStdProcess)) continue;
        // With the anchor at (100, 50) and the pointer at (107, 48), a component at left 20, top
        // 10 goes to 27, 8.
        moved->Write(ids.left, moved->GetInt(ids.left) + event.x - g_dragAnchor.x);
        moved->Write(ids.top, moved->GetInt(ids.top) + event.y - g_dragAnchor.y);
        // The anchor follows the pointer because each step adds to the current position; left at
        // the start, it would make the next step add the same 7 and -2 again.
        g_dragAnchor = Point{event.x, event.y};
        break;
    }
    // Fires on this component, even when an ancestor was the one moved or nothing moved at all.
    FireEvent(MT_DRAG, &event);
    OnDrag(event);
}

void VisualComponent::Drop(const InputEvent& event) { OnDrop(event); }

int VisualComponent::EmulateClick(const InputEvent& event) {
    if (!GetBool(Ids().active)) return 2;
    if (OnMouseClick(event) != 2) return 0;
    // A released key has no mouse button to map, so it is reported as a left click.
    const bool keyRelease = event.IsKey() && (event.flags & InputEvent::RELEASE);
    const int type = keyRelease ? MT_MOUSELCLICK : ByButton(event, MT_MOUSELCLICK, MT_MOUSERCLICK, MT_MOUSEMCLICK);
    if (type >= 0) FireEvent(type, &event);
    return 2;
}

int VisualComponent::EmulateDoubleClick(const InputEvent& event) {
    if (!GetBool(Ids().active)) return 2;
    if (OnMouseDoubleClick(event) != 2) return 0;
    // For a key the handler has run, but no double-click event follows.
    if (event.IsKey()) return 2;
    const int type = ByButton(event, MT_MOUSELDBLCLICK, MT_MOUSERDBLCLICK, MT_MOUSEMDBLCLICK);
    if (type >= 0) FireEvent(type, &event);
    return 2;
}

int VisualComponent::WheelEvent(const InputEvent& event) {
    if (!GetBool(Ids().active)) return 2;
    // For a wheel event, `x` carries the wheel amount rather than a position.
    if (OnMouseWheel(event.x) != 2) return 0;
    FireEvent(MT_MOUSEWHEEL, &event);
    return 2;
}

// ---- the input subscriber part

int VisualComponent::OnKeyDown(const InputEvent& event) {
    InputControlSubscriber::OnKeyDown(event);
    // The subscribers' own answer is dropped. Without actions on the event the result is 0, which
    // lets KeyWalk offer the key to the next component.
    return FireEvent(MT_KEYDOWN, &event) ? 2 : 0;
}

int VisualComponent::OnKeyUp(const InputEvent& event) {
    InputControlSubscriber::OnKeyUp(event);
    return FireEvent(MT_KEYUP, &event) ? 2 : 0;
}

int VisualComponent::OnMouseDown(const InputEvent& event) {
    InputControlSubscriber::OnMouseDown(event);
    // The default takes every press, so PointerWalk makes this component the target; an override
    // returning another value lets the press pass on.
    return 2;
}

int VisualComponent::OnMouseUp(const InputEvent& event) {
    InputControlSubscriber::OnMouseUp(event);
    return 2;
}

int VisualComponent::OnMouseClick(const InputEvent& event) {
    InputControlSubscriber::OnMouseClick(event);
    return 2;
}

int VisualComponent::OnMouseDoubleClick(const InputEvent& event) {
    InputControlSubscriber::OnMouseDoubleClick(event);
    return 2;
}

int VisualComponent::OnMouseWheel(int amount) {
    InputControlSubscriber::OnMouseWheel(amount);
    return 2;
}

int VisualComponent::OnMouseMove(const InputEvent& event) {
    InputControlSubscriber::OnMouseMove(event);
    return 2;
}

int VisualComponent::OnDrag(const InputEvent& event) {
    InputControlSubscriber::OnDrag(event);
    return 2;
}

}  // namespace GUI
