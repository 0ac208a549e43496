#pragma once
// The base of everything shown on screen. It adds to the base component a fixed set of visual
// properties (position, size, borders, alignment, visibility, hints, dragging, clipping,
// effects), the layout that turns them into screen rectangles whenever the component's changes
// are applied, alignment inside the parent, a timed show/hide effect, clipped drawing of the
// tree, the focus messages, and the component side of input: regions and hit tests, the walk of
// pointer and key events through the tree (children before parents, the last child first) and
// the component events that input fires.
//
// Names that other descriptions give to operations of this class. Virtual: the left-hand name
// does not exist here, so an `override` of it does not compile; override the right-hand one.
//   OnFocusGained, OnFocusLost          -> OnSetFocus, OnLostFocus
//   StepEffect (progress)               -> EffectStep
//   the effect start                    -> StartEffect
//   the point test                      -> HitTest
//   the component-under-point search    -> FindHintComponent
//   OnWindowShown, OnWindowHidden       -> OnWindowActivated, OnWindowClosed (BaseComponent)
//   OnMouseDblClick                     -> OnMouseDoubleClick (InputControlSubscriber)
// Not virtual, with thin aliases below:
//   ProcessWheel -> WheelEvent, ProcessKey -> DispatchKey, PointerEnter -> MouseEnter,
//   PointerExit -> MouseExit, CollectTabOrder -> CollectFocusable
// The handlers of MT_SET_FOCUS and MT_LOST_FOCUS, called OnSetFocus (message) and OnLostFocus
// (message) elsewhere, are HandleSetFocus and HandleLostFocus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "GUI/GUIUtils/Rect.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/Region.h"
#include "GUI/SystemLevel/Input/InputControlSubscriber.h"
#include "GUI/SystemLevel/Input/InputEvent.h"

namespace GUI {

class VisualComponent : public BaseComponent, public InputControlSubscriber {
public:
    // The ids of the visual properties, taken once per process.
    struct PropertyIdSet {
        int useDefaultProperties, editorMode;
        int left, top, right, bottom;
        int leftBorder, topBorder, rightBorder, bottomBorder;
        int width, height, align, visible, active, stretch;
        int showHint, hint, inactiveHint;
        int ofParentWidth, ofParentHeight, parentProportions;
        int canDrag, canBeOutside, dragStdProcess, clip, transparent;
        int effectTime, effectEnabled, effectType, tag, wantsFocus;
    };
    static const PropertyIdSet& Ids();

    VisualComponent();
    // Gives up the focus of its window, then its regions go.
    ~VisualComponent() override;

    VisualComponent* AsVisual() override { return this; }

    // ---- base component steps
    // Also the regions, under a "regions" node (one child per region, named by its kind).
    bool TXMLSave(TXML::Node& node) override;
    bool TXMLLoad(const TXML::Node& node) override;
    // Children first; then, with "_use_default_properties", the class's run-time defaults.
    void ApplyRuntimeProperties() override;
    void FillProperties() override;
    void FillEvents() override;
    void FillChildren() override;
    void FillMessageHandlers() override;
    // The base's update, then the effect's timer.
    bool Update(float seconds) override;
    // Alignment, layout, the first region, then the base's.
    bool ApplyChanges() override;

    // ---- hooks
    virtual void OnSetFocus() {}
    virtual void OnLostFocus() {}
    // Editor outlines only.
    virtual bool Draw(float seconds);
    virtual bool HitTest(const Point& point);
    // The deepest component under the point that may show a hint, asking the last child first;
    // `result` stays as it is when none is found.
    virtual void FindHintComponent(const Point& point, VisualComponent*& result);
    virtual bool UpdateLayout();
    // True (finished) when progress reaches 1; panels give effects their look.
    virtual bool EffectStep(float progress);
    // `type` is the upper-cased effect name; a type other than "FADE" and empty saves "align" and
    // clears it while the effect runs; "FADE" also starts on every visible child.
    virtual void StartEffect(const std::string& type, bool show, bool hide);

    // ---- geometry
    // The outer rectangle's position with the width and height.
    Rect GetRect() const;
    // "left" and "top" summed over the component and its ancestors, with "width" and "height".
    Rect GetAbsolutePosition() const;
    // ("left", "top", "width", "height"), with children the smallest x, y and largest width,
    // height of the whole subtree (each in its parent's coordinates).
    Rect GetBoundingRect(bool withChildren) const;
    // In screen coordinates, from the last layout; the outer one includes the borders' offset.
    const Rect& GetOuterRect() const { return m_outer; }
    const Rect& GetInnerRect() const { return m_inner; }
    // The flags copied from the properties at the last layout.
    bool IsShown() const { return m_visible; }
    bool IsActive() const { return m_active; }
    bool IsClipping() const { return m_clip; }
    bool IsFocused() const { return m_focused; }
    // Places the component in its parent (or on the screen) as "align" says.
    void ApplyAlignment();
    // Draws the component and its children; a hidden component is skipped once its effect is over.
    void DrawTree(float seconds);

    bool IsEffectFinished() const { return m_effectFinished; }
    float GetEffectProgress() const { return m_effectProgress; }
    bool IsEffectHiding() const { return m_effectHiding; }
    // How far a fade has shown the component at that progress: the progress, or what is left of
    // it while hiding.
    float FadeFactor(float progress) const { return m_effectHiding ? 1.0f - progress : progress; }
    // "effect_type" in any letter case is "FADE", or empty.
    bool IsFadeEffect() const;

    // ---- regions
    // The first always mirrors the inner rectangle; the others are only kept with the component.
    const std::vector<std::unique_ptr<Region>>& GetRegions() const { return m_regions; }
    void AddRegion(std::unique_ptr<Region> region);
    // The first region's rectangle (the inner rectangle before there is one).
    Rect GetFirstRegionRect() const;

    // ---- events
    using BaseComponent::FireEvent;
    // Runs the event's actions with the input that caused it (null for none).
    bool FireEvent(int type, const InputEvent* event);
    bool HandleSetFocus(const InterfaceMessage& message);
    bool HandleLostFocus(const InterfaceMessage& message);

    // ---- hit tests
    // The first region cut by the first region of every clipping ancestor holds the point.
    bool ContainsPoint(const Point& point) const;
    void FindComponentAt(const Point& point, VisualComponent*& result, bool& found);
    // Appends the components that want the focus, depth first, each before its children.
    void CollectFocusable(std::vector<VisualComponent*>& list);
    void CollectTabOrder(std::vector<VisualComponent*>& list) { CollectFocusable(list); }

    // ---- input walks; 2 when taken, 0 otherwise
    // A press, else a release, else a move, to the component under the pointer, which becomes
    // `target`.
    int DispatchPointer(const InputEvent& event, VisualComponent*& target);
    int PointerDown(const InputEvent& event, VisualComponent*& target);
    int PointerUp(const InputEvent& event, VisualComponent*& target);
    int PointerMove(const InputEvent& event, VisualComponent*& target);
    // A press or repeat goes to KeyDownTree, a release to KeyUpTree.
    int DispatchKey(const InputEvent& event);
    int ProcessKey(const InputEvent& event) { return DispatchKey(event); }
    int KeyDownTree(const InputEvent& event);
    int KeyUpTree(const InputEvent& event);

    // ---- what the visual window calls
    void MouseEnter(const InputEvent& event);
    void MouseExit(const InputEvent& event);
    void PointerEnter(const InputEvent& event) { MouseEnter(event); }
    void PointerExit(const InputEvent& event) { MouseExit(event); }
    void BeginDrag(const InputEvent& event);
    void EndDrag(const InputEvent& event);
    // Moves the nearest of this component and its ancestors with "drag_std_process" by the
    // pointer's movement since the anchor.
    void Drag(const InputEvent& event);
    void Drop(const InputEvent& event);
    bool CanDropOn(const InputEvent& /*event*/, VisualComponent* /*target*/) const { return false; }
    // A click (left button, or a released key) and a double click; an inactive component takes
    // them (2) and does nothing.
    int EmulateClick(const InputEvent& event);
    int EmulateDoubleClick(const InputEvent& event);
    int WheelEvent(const InputEvent& event);
    int ProcessWheel(const InputEvent& event) { return WheelEvent(event); }
    // The shared point from which a drag moves (0, 0 when none runs).
    static Point GetDragAnchor();

    // ---- input subscriber part: each passes the call on to the subscribers first
    // Fire MT_KEYDOWN / MT_KEYUP; 2 when the event has actions.
    int OnKeyDown(const InputEvent& event) override;
    int OnKeyUp(const InputEvent& event) override;
    int OnMouseDown(const InputEvent& event) override;
    int OnMouseUp(const InputEvent& event) override;
    int OnMouseClick(const InputEvent& event) override;
    int OnMouseDoubleClick(const InputEvent& event) override;
    int OnMouseWheel(int amount) override;
    int OnMouseMove(const InputEvent& event) override;
    int OnDrag(const InputEvent& event) override;

protected:
    int GetInt(int id) const { return GetPropertyValue<int>(id); }
    bool GetBool(int id) const { return GetPropertyValue<bool>(id); }
    std::string GetString(int id) const { return GetPropertyValue<std::string>(id); }
    // The stored text itself, for reads that only compare it: no copy. The same type check.
    const std::string& StringRef(int id) const {
        const PropertyValue& value = GetProperty(id);
        if (value.GetType() != VT_STRING) (void)GetPropertyValue<std::string>(id);
        return value.GetString();
    }
    // An ordinary write and a locking one.
    bool Write(int id, int value) { return SetPropertyValueById(id, PropertyValue(value), false); }
    bool Force(int id, int value) { return SetPropertyValueById(id, PropertyValue(value), true); }

private:
    enum class PointerStep { Down, Up, Move };
    int PointerWalk(PointerStep step, const InputEvent& event, VisualComponent*& target);
    int KeyWalk(bool down, const InputEvent& event);
    // The parent's width and height; the screen's for a component without parent when asked.
    Size ParentSize(bool screenWithoutParent) const;
    void MirrorInnerRectangle();
    void SetRegions(std::vector<std::unique_ptr<Region>> regions);

    Rect m_outer;
    Rect m_inner;
    bool m_clip = false;
    bool m_visible = true;
    bool m_active = true;
    bool m_focused = false;
    bool m_lastVisible = true;

    float m_effectProgress = 1.0f;
    float m_effectDuration = 0.0f;
    float m_effectElapsed = 0.0f;
    bool m_effectFinished = true;
    bool m_effectHiding = false;
    std::string m_effectSavedAlign;

    std::string m_alignText;
    uint32_t m_alignFlags = 0;
    // left, top, width, height as they were before alignment locked them.
    int m_saved[4] = {0, 0, 0, 0};

    std::vector<std::unique_ptr<Region>> m_regions;
    // The first region when it is a rectangle (always, once the layout ran): hit tests read it
    // for every component they pass.
    RectRegion* m_firstRect = nullptr;
};

}  // namespace GUI
