// The visual component's properties, layout, alignment, effects, drawing and focus messages.
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

#include <algorithm>
#include <limits>

#include "GUI/SystemLevel/BaseComponents/Align.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/StringCase.h"

namespace GUI {
namespace {

std::string Upper(std::string text) {
    StdLib::ToUpper(text);
    return text;
}

// Effects that move the component fight alignment; only the fade leaves "align" alone.
bool MovesComponent(const std::string& upperType) { return !upperType.empty() && upperType != "FADE"; }

// The far edges are added up in float, so a large position plus a large size cannot overflow int.
RectCorners Corners(const Rect& rect) {
    const float x = static_cast<float>(rect.x);
    const float y = static_cast<float>(rect.y);
    return RectCorners::Box(x, y, x + static_cast<float>(rect.width), y + static_cast<float>(rect.height));
}

// Window files may give any int: the layout's sums and products are taken in 64 bits and kept
// within int.
int LayoutInt(long long value) {
    // For example an offset of 10 plus a left of 2147483647 gives 2147483657, which is kept at
    // 2147483647; the same sum in int would overflow.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

const VisualComponent::PropertyIdSet& VisualComponent::Ids() {
    // The ids fill the set by position, so a new name must stand at the same place as its field.
    // The static makes the look-ups by name happen once.
    static const PropertyIdSet ids{
        GetPropertyId("_use_default_properties"),
        GetPropertyId("editor_mode"),
        GetPropertyId("left"),
        GetPropertyId("top"),
        GetPropertyId("right"),
        GetPropertyId("bottom"),
        GetPropertyId("left_border"),
        GetPropertyId("top_border"),
        GetPropertyId("right_border"),
        GetPropertyId("bottom_border"),
        GetPropertyId("width"),
        GetPropertyId("height"),
        GetPropertyId("align"),
        GetPropertyId("visible"),
        GetPropertyId("active"),
        GetPropertyId("stretch"),
        GetPropertyId("show_hint"),
        GetPropertyId("hint"),
        GetPropertyId("inactive_hint"),
        GetPropertyId("of_parent_width"),
        GetPropertyId("of_parent_height"),
        GetPropertyId("parent_proportions"),
        GetPropertyId("can_drag"),
        GetPropertyId("can_be_outside"),
        GetPropertyId("drag_std_process"),
        GetPropertyId("clip"),
        GetPropertyId("transparent"),
        GetPropertyId("effect_time"),
        GetPropertyId("effect_enabled"),
        GetPropertyId("effect_type"),
        GetPropertyId("tag"),
        GetPropertyId("wants_focus"),
    };
    return ids;
}

VisualComponent::VisualComponent() { m_className = "VisualComponent"; }

VisualComponent::~VisualComponent() {
    // Its window keeps no pointer to a component that is gone, the focus least of all.
    if (VisualWindow* window = FindOwnerLayer()) window->DropComponent(this);
}

// ---- declaration

void VisualComponent::FillProperties() {
    BaseComponent::FillProperties();
    AddProperty("_use_default_properties", false);
    AddProperty("editor_mode", false);
    AddProperty("left", 0);
    AddProperty("top", 0);
    AddProperty("right", 0);
    AddProperty("bottom", 0);
    AddProperty("left_border", 0);
    AddProperty("top_border", 0);
    AddProperty("right_border", 0);
    AddProperty("bottom_border", 0);
    AddProperty("width", 30);
    AddProperty("height", 30);
    AddProperty("align", "AL_NONE");
    AddProperty("visible", true);
    AddProperty("active", true);
    AddProperty("stretch", true);
    AddProperty("show_hint", true);
    AddProperty("hint", "");
    AddProperty("inactive_hint", "");
    AddProperty("of_parent_width", 30);
    AddProperty("of_parent_height", 30);
    AddProperty("parent_proportions", false);
    AddProperty("can_drag", true);
    AddProperty("can_be_outside", false);
    AddProperty("drag_std_process", true);
    AddProperty("clip", false);
    AddProperty("transparent", false);
    AddProperty("effect_time", 1000);
    AddProperty("effect_enabled", false);
    AddProperty("effect_type", "FADE");
    AddProperty("tag", "");
    AddProperty("wants_focus", false);
    (void)Ids();
    // Matches the default of "visible", so the first layout sees a change, and may start an
    // effect, only when the component was made invisible before it.
    m_lastVisible = true;
}

void VisualComponent::FillEvents() {
    BaseComponent::FillEvents();
    for (int type : {MT_MOUSERDOWN, MT_MOUSELDOWN, MT_MOUSEMDOWN, MT_MOUSERCLICK, MT_MOUSELCLICK, MT_MOUSEMCLICK,
                     MT_MOUSERDBLCLICK, MT_MOUSELDBLCLICK, MT_MOUSEMDBLCLICK, MT_MOUSEWHEEL, MT_MOUSEMOVE,
                     MT_MOUSEENTER, MT_MOUSEEXIT, MT_KEYDOWN, MT_KEYUP, MT_BEGINDRAG, MT_DRAG, MT_ENDDRAG, MT_DROP,
                     MT_SET_FOCUS, MT_LOST_FOCUS})
        DeclareEvent(type);
}

void VisualComponent::FillChildren() { BaseComponent::FillChildren(); }

void VisualComponent::FillMessageHandlers() {
    BaseComponent::FillMessageHandlers();
    SetMessageHandler(MT_SET_FOCUS, &VisualComponent::HandleSetFocus);
    SetMessageHandler(MT_LOST_FOCUS, &VisualComponent::HandleLostFocus);
}

void VisualComponent::ApplyRuntimeProperties() {
    // Children come first and do not depend on the check below: they get their turn even when this
    // component does not use the defaults.
    for (BaseComponent* child : GetChildren()) child->ApplyRuntimeProperties();
    if (!GetBool(Ids().useDefaultProperties)) return;
    // A local list, so nothing that the writes set off can change it during the loop.
    const std::vector<NamedPropertyValue> defaults =
        Application::Instance().FindDefaultRuntimeProperties(GetClassName());
    for (const NamedPropertyValue& entry : defaults) SetPropertyValue(entry.name, entry.value, false);
}

// ---- focus

bool VisualComponent::HandleSetFocus(const InterfaceMessage&) {
    // Set before the hook and the event, so code run by either already sees the new focus state.
    m_focused = true;
    OnSetFocus();
    FireEvent(MT_SET_FOCUS, nullptr);
    return true;
}

bool VisualComponent::HandleLostFocus(const InterfaceMessage&) {
    m_focused = false;
    OnLostFocus();
    FireEvent(MT_LOST_FOCUS, nullptr);
    return true;
}

bool VisualComponent::FireEvent(int type, const InputEvent* event) { return FireEventWithInput(type, event); }

// ---- geometry

Rect VisualComponent::GetRect() const {
    // The corner comes from the last layout, while the size is read from the properties as they
    // are now.
    return Rect{m_outer.x, m_outer.y, GetInt(Ids().width), GetInt(Ids().height)};
}

Rect VisualComponent::GetAbsolutePosition() const {
    const PropertyIdSet& ids = Ids();
    Rect rect{0, 0, GetInt(ids.width), GetInt(ids.height)};
    for (const BaseComponent* c = this; c; c = c->GetParent()) {
        // A parent without "left" adds nothing, but the walk goes on above it. A component at left
        // 10 inside a panel at left 100 ends at 110.
        if (!c->HasProperty(ids.left)) continue;
        rect.x += c->GetPropertyValue<int>(ids.left);
        rect.y += c->GetPropertyValue<int>(ids.top);
    }
    return rect;
}

Rect VisualComponent::GetBoundingRect(bool withChildren) const {
    const PropertyIdSet& ids = Ids();
    Rect rect{GetInt(ids.left), GetInt(ids.top), GetInt(ids.width), GetInt(ids.height)};
    if (!withChildren) return rect;
    for (BaseComponent* child : GetChildren()) {
        const VisualComponent* visual = child->AsVisual();
        if (!visual) continue;
        const Rect inner = visual->GetBoundingRect(true);
        rect.x = std::min(rect.x, inner.x);
        rect.y = std::min(rect.y, inner.y);
        rect.width = std::max(rect.width, inner.width);
        rect.height = std::max(rect.height, inner.height);
    }
    return rect;
}

Size VisualComponent::ParentSize(bool screenWithoutParent) const {
    const PropertyIdSet& ids = Ids();
    const BaseComponent* parent = GetParent();
    if (parent && parent->HasProperty(ids.width))
        return Size{parent->GetPropertyValue<int>(ids.width), parent->GetPropertyValue<int>(ids.height)};
    if (!parent && screenWithoutParent) {
        const ScreenInfo* screen = System::GetRender()->GetScreenSize();
        if (screen) return Size{screen->width, screen->height};
    }
    return Size{};
}

// ---- layout

bool VisualComponent::ApplyChanges() {
    // The order matters: alignment writes the position and size properties, UpdateLayout limits
    // them and builds the rectangles from them, and the first region then copies the finished
    // inner rectangle.
    ApplyAlignment();
    UpdateLayout();
    MirrorInnerRectangle();
    return BaseComponent::ApplyChanges();
}

// Turns "align" into values for left, top, width and height. A locked property is taken as held by
// alignment: its saved value is not refreshed, so m_saved keeps what it was when last seen
// unlocked. When the alignment goes away, each locked property is unlocked and given that value
// back.
void VisualComponent::ApplyAlignment() {
    const PropertyIdSet& ids = Ids();
    const std::string text = GetString(ids.align);
    // The text is parsed only when it changed, as this runs at each ApplyChanges.
    if (text != m_alignText) {
        m_alignText = text;
        m_alignFlags = ParseAlign(text);
    }
    const uint32_t f = m_alignFlags;
    // m_saved uses the same indexes, so the two orders must stay alike.
    const int placed[4] = {ids.left, ids.top, ids.width, ids.height};

    if (f == 0) {
        for (int i = 0; i < 4; ++i) {
            if (!IsPropertyLocked(placed[i])) continue;
            UnlockProperty(placed[i]);
            Write(placed[i], m_saved[i]);
        }
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (!IsPropertyLocked(placed[i])) m_saved[i] = GetInt(placed[i]);

    // Read before anything below is written, so the positions are worked out from the size before
    // this pass.
    const int w = GetInt(ids.width);
    const int h = GetInt(ids.height);
    const Size parent = ParentSize(true);
    const int pw = parent.width;
    const int ph = parent.height;
    // A width of 200 in a parent of 800 gives left 300. A component wider than its parent gets a
    // negative left, which UpdateLayout brings back to 0 unless "can_be_outside" is set.
    const int centredLeft = (pw - w) / 2;
    const int centredTop = (ph - h) / 2;
    const auto has = [f](uint32_t flag) { return (f & flag) != 0; };

    // Client alone fills the parent. With a side it docks there: the component keeps its thickness
    // and spans the parent in the other direction.
    if (has(AL_CLIENT)) {
        if (!has(AL_LEFT | AL_RIGHT | AL_TOP | AL_BOTTOM)) {
            Write(ids.left, 0);
            Write(ids.top, 0);
            Write(ids.width, pw);
            Write(ids.height, ph);
            return;
        }
        if (has(AL_LEFT)) {
            Write(ids.left, GetInt(ids.left));
            Write(ids.top, 0);
            Write(ids.height, ph);
        }
        if (has(AL_RIGHT)) {
            // With a parent 800 wide, "right" 10 and a width of 200, left becomes 590.
            Write(ids.left, pw - GetInt(ids.right) - w);
            Write(ids.top, 0);
            Write(ids.height, ph);
        }
        if (has(AL_TOP)) {
            Write(ids.left, 0);
            Write(ids.top, GetInt(ids.top));
            Write(ids.width, pw);
        }
        if (has(AL_BOTTOM)) {
            Write(ids.top, ph - GetInt(ids.bottom) - h);
            Write(ids.left, 0);
            Write(ids.width, pw);
        }
        return;
    }
    if (has(AL_VCLIENT)) {
        UnlockProperty(ids.width);
        // The height reaches from the parent's size down by the bottom distance: 600 with "bottom"
        // 20 gives 580. The branch returns, so the plain side rules further down do not apply.
        Force(ids.height, ph - GetInt(ids.bottom));
        if (has(AL_HCENTER)) {
            Force(ids.left, centredLeft);
        } else if (has(AL_RIGHT)) {
            Force(ids.left, pw - GetInt(ids.right) - w);
            if (has(AL_VCENTER)) Force(ids.top, centredTop);
        }
        return;
    }
    if (has(AL_HCLIENT)) {
        UnlockProperty(ids.left);
        // The same rule across: a parent 800 wide with "right" 30 gives a width of 770.
        Force(ids.width, pw - GetInt(ids.right));
        if (has(AL_VCENTER)) {
            Force(ids.top, centredTop);
        } else if (has(AL_BOTTOM)) {
            Force(ids.top, ph - GetInt(ids.bottom) - h);
            if (has(AL_HCENTER)) Force(ids.left, centredLeft);
        }
        return;
    }
    if (has(AL_CENTER)) {
        Force(ids.left, centredLeft);
        Force(ids.top, centredTop);
        return;
    }
    // Vertical centring alone leaves "left" as it is. Together with left or right it falls through
    // to the side branches below, which set both directions.
    if (has(AL_VCENTER) && !has(AL_LEFT | AL_RIGHT)) {
        Force(ids.top, centredTop);
        return;
    }
    if (has(AL_HCENTER) && !has(AL_TOP | AL_BOTTOM)) {
        Force(ids.left, centredLeft);
        return;
    }
    // The side branches are not exclusive and later ones win: with both left and right set, the
    // right branch writes "left" last.
    if (has(AL_LEFT)) {
        Force(ids.left, 0);
        if (has(AL_VCENTER)) Force(ids.top, centredTop);
    }
    if (has(AL_TOP)) {
        Force(ids.top, 0);
        if (has(AL_HCENTER)) Force(ids.left, centredLeft);
    }
    if (has(AL_RIGHT)) {
        Force(ids.left, pw - GetInt(ids.right) - w);
        if (has(AL_VCENTER)) Force(ids.top, centredTop);
    }
    if (has(AL_BOTTOM)) {
        Force(ids.top, ph - GetInt(ids.bottom) - h);
        if (has(AL_HCENTER)) Force(ids.left, centredLeft);
    }
}

bool VisualComponent::UpdateLayout() {
    const PropertyIdSet& ids = Ids();
    // Without a parent this is 0 by 0, so a component of positive size ends at left 0 and top 0
    // unless "can_be_outside" is set.
    const Size parent = ParentSize(false);
    int offsetX = 0;
    int offsetY = 0;
    for (const BaseComponent* c = GetParent(); c; c = c->GetParent()) {
        if (!c->HasProperty(ids.left)) continue;
        offsetX = LayoutInt(0LL + offsetX + c->GetPropertyValue<int>(ids.left));
        offsetY = LayoutInt(0LL + offsetY + c->GetPropertyValue<int>(ids.top));
    }

    if (GetBool(ids.parentProportions)) {
        // Multiplied before dividing, since 30 / 100 would be 0 in integers: 30 percent of 800 is
        // 24000 / 100 = 240. This has to precede the reads of width and height below.
        Force(ids.width, LayoutInt(1LL * GetInt(ids.ofParentWidth) * parent.width / 100));
        Force(ids.height, LayoutInt(1LL * GetInt(ids.ofParentHeight) * parent.height / 100));
    }
    const int width = GetInt(ids.width);
    const int height = GetInt(ids.height);
    if (!GetBool(ids.canBeOutside)) {
        int left = GetInt(ids.left);
        int top = GetInt(ids.top);
        // The far edge is pulled in first: left 700 with width 200 in a parent of 800 becomes 600.
        // The limit to 0 comes after it, so a component larger than its parent lines up with the
        // left and top edges.
        if (parent.width < 0LL + left + width) left = LayoutInt(0LL + parent.width - width);
        if (parent.height < 0LL + top + height) top = LayoutInt(0LL + parent.height - height);
        Write(ids.left, std::max(left, 0));
        Write(ids.top, std::max(top, 0));
    }
    // Read again because the block above may have moved the component.
    const int left = GetInt(ids.left);
    const int top = GetInt(ids.top);
    // Only the corner moves out by the borders; the size stays that of the inner rectangle. With
    // offset 100, left 20 and a left border of 5, outer x is 115 and inner x is 120.
    m_outer = Rect{LayoutInt(0LL + offsetX + left - GetInt(ids.leftBorder)), LayoutInt(0LL + offsetY + top - GetInt(ids.topBorder)),
                   width, height};
    m_inner = Rect{LayoutInt(0LL + offsetX + left), LayoutInt(0LL + offsetY + top), width, height};

    m_clip = GetBool(ids.clip);
    m_visible = GetBool(ids.visible);
    m_active = GetBool(ids.active);
    // Runs on a change of visibility only. The type is raised to upper case because StartEffect
    // compares it with upper-case names.
    if (m_visible != m_lastVisible && GetBool(ids.effectEnabled))
        StartEffect(Upper(GetString(ids.effectType)), m_visible, !m_visible);
    // Kept up to date with effects disabled too, so enabling them later does not replay an old
    // change.
    m_lastVisible = m_visible;
    return true;
}

// ---- regions

void VisualComponent::MirrorInnerRectangle() {
    // m_firstRect points into m_regions and does not own the region. It stays valid when the
    // vector grows, since only the owning pointers move.
    if (m_firstRect) {
        m_firstRect->SetRect(m_inner);
        return;
    }
    // Reached when there is no region yet or the first one is no rectangle; the regions already
    // there keep their order behind the new one.
    auto first = std::make_unique<RectRegion>(m_inner);
    m_firstRect = first.get();
    m_regions.insert(m_regions.begin(), std::move(first));
}

void VisualComponent::SetRegions(std::vector<std::unique_ptr<Region>> regions) {
    m_regions = std::move(regions);
    // Has to be set anew with the list, because the region it pointed to was destroyed with the
    // old one. An empty list or another kind in front gives null, and the next layout inserts a
    // rectangle.
    m_firstRect = m_regions.empty() ? nullptr : dynamic_cast<RectRegion*>(m_regions.front().get());
}

void VisualComponent::AddRegion(std::unique_ptr<Region> region) {
    if (!region) return;
    m_regions.push_back(std::move(region));
    // Only a region that became the first can be the mirrored one; later additions leave the
    // pointer alone.
    if (m_regions.size() == 1) m_firstRect = dynamic_cast<RectRegion*>(m_regions.front().get());
}

Rect VisualComponent::GetFirstRegionRect() const { return m_firstRect ? m_firstRect->GetRect() : m_inner; }

// ---- effects

bool VisualComponent::EffectStep(float progress) { return progress >= 1.0f; }

bool VisualComponent::IsFadeEffect() const { return !MovesComponent(Upper(GetString(Ids().effectType))); }

void VisualComponent::StartEffect(const std::string& type, bool show, bool hide) {
    const PropertyIdSet& ids = Ids();
    if (MovesComponent(type)) {
        // Saved before it is cleared, so that alignment does not undo the movement; Update writes
        // it back when the effect ends.
        m_effectSavedAlign = GetString(ids.align);
        SetPropertyValueById(ids.align, PropertyValue(std::string()), false);
    }
    m_effectHiding = hide;
    m_effectFinished = false;
    m_effectProgress = 0.0f;
    // "effect_time" is in milliseconds and Update counts seconds: 1000 becomes 1.0.
    m_effectDuration = static_cast<float>(GetInt(ids.effectTime)) * 0.001f;
    m_effectElapsed = 0.0f;
    // Applies the starting state at once instead of waiting for the next Update.
    EffectStep(0.0f);
    // Only a fade is handed down, and only to visible children. A moving parent carries its
    // children along, since their layout adds up the parents' positions.
    if (type != "FADE") return;
    for (BaseComponent* child : GetChildren()) {
        VisualComponent* visual = child->AsVisual();
        if (visual && visual->GetBool(ids.visible)) visual->StartEffect(type, show, hide);
    }
}

bool VisualComponent::Update(float seconds) {
    const bool result = BaseComponent::Update(seconds);
    m_effectElapsed += seconds;
    // A duration of zero or less counts as complete, which also avoids the division. Otherwise
    // 0.25 seconds into a 1 second effect gives 0.25, and the value stops at 1.
    m_effectProgress = m_effectDuration > 0.0f ? std::min(m_effectElapsed / m_effectDuration, 1.0f) : 1.0f;
    if (!m_effectFinished) {
        m_effectFinished = EffectStep(m_effectProgress);
        // Runs once per effect, as the finished flag keeps later updates out of this block.
        if (m_effectFinished && MovesComponent(Upper(GetString(Ids().effectType))))
            SetPropertyValueById(Ids().align, PropertyValue(m_effectSavedAlign), false);
    }
    return result;
}

// ---- drawing

bool VisualComponent::Draw(float) {
    RenderInterface* render = System::GetRender();
    const PropertyIdSet& ids = Ids();
    if (IsSelected() && !IsCreatedByCode() && !IsTemplatePart()) {
        // The outline is measured from the inner rectangle because the outer one does not include
        // the borders in its size. With inner x 120, width 100 and a right border of 5, the right
        // edge is 225.
        const float right = static_cast<float>(m_inner.x + m_inner.width + GetInt(ids.rightBorder));
        const float bottom = static_cast<float>(m_inner.y + m_inner.height + GetInt(ids.bottomBorder));
        render->DrawRectOutline(
            RectCorners::Box(static_cast<float>(m_outer.x), static_cast<float>(m_outer.y), right, bottom),
            Color{255, 0, 0, 255});
        render->DrawRectOutline(Corners(m_inner), Color{255, 0, 255, 0});
    }
    if (Application::Instance().IsEditMode()) {
        if (IsChanged()) render->DrawRectOutline(Corners(m_inner), Color{255, 255, 0, 0});
        // Drawn 2 inside each edge, so it does not cover the outline of a changed component.
        if (m_focused)
            render->DrawRectOutline(
                Corners(Rect{m_inner.x + 2, m_inner.y + 2, m_inner.width - 4, m_inner.height - 4}),
                Color{255, 255, 255, 255});
    }
    return true;
}

void VisualComponent::DrawTree(float seconds) {
    // A component that was just hidden is still drawn until its effect has finished, or a hiding
    // effect would not be seen.
    if (!m_visible && m_effectFinished) return;
    Draw(seconds);
    const std::vector<BaseComponent*>& children = GetChildren();
    if (children.empty()) return;

    RenderInterface* render = System::GetRender();
    const ClipRect saved = render->GetClipRect();
    // Set after the component's own Draw, so the clip applies to its children and not to itself.
    if (m_clip) {
        Rect clip = GetFirstRegionRect();
        // A default rectangle is taken to mean that no clip is in force, so there is nothing to
        // intersect with. Otherwise a nested clip can only narrow the one around it.
        if (saved != ClipRect{}) clip = clip.Intersect(Rect{saved.x, saved.y, saved.width, saved.height});
        render->SetClipRect(ClipRect{clip.x, clip.y, clip.width, clip.height});
    }
    // Children are drawn in list order, later ones over earlier ones. A child that is not visual
    // is skipped together with everything below it.
    for (BaseComponent* child : children)
        if (VisualComponent* visual = child->AsVisual()) visual->DrawTree(seconds);
    // Puts back the clip found on entry, so siblings drawn next are not cut by this component's
    // rectangle.
    if (m_clip) render->SetClipRect(saved);
}

}  // namespace GUI
