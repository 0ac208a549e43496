/*
 * Keeps the list of effects an entity shows and writes the changes to one text log shared by all
 * entities. Both ProcessViews overloads check their pointers and pass the work to Process, which
 * picks views by group and, if asked, by bone. A view holds its bone's name, not a pointer, so
 * matching compares tags. The log grows until ClearViewLog empties it.
 */
#include "engine/entity/Views.h"

#include <algorithm>

#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"

namespace xEntity {

namespace {
// Made on first use, and ViewLog hands out this same vector, so a reference taken once also shows
// later lines.
std::vector<string>& ViewLines() {
    static std::vector<string> log;
    return log;
}
string Id(const eEntity* e) { return std::to_string(e->Id().Value()); }
bool InGroup(const eView& v, const eTag& group) { return group.str().empty() || v.group == group; }
}  // namespace

void AddView(eEntity* entity, const xRaw::eId& effect, const xBone::eBone* bone, const eTag& group) {
    if (!entity || entity->Deleted()) return;
    eView view;
    view.effect = effect;
    view.bone = bone ? bone->Name() : eTag();
    view.group = group;
    entity->m_views.push_back(view);
    ViewLines().push_back("add " + Id(entity) + " " + effect.Text() + " " + view.bone.str() + " " + group.str());
}

namespace {
// The views of the group, and on the bone when one is given (by name).
void Process(const eEntity* entity, std::vector<eView>& views, int mode, const eTag& group, const xBone::eBone* bone) {
    const auto selected = [&](const eView& v) { return InGroup(v, group) && (!bone || v.bone == bone->Name()); };
    if (mode == 0) {
        for (eView& v : views) {
            // A running view is passed over, so starting it twice logs one line; a hidden view
            // (state 6) does start again and becomes visible.
            if (!selected(v) || v.state == eView::STATE_RUNNING) continue;
            v.state = eView::STATE_RUNNING;
            v.visible = true;
            ViewLines().push_back("start " + Id(entity) + " " + v.effect.Text());
        }
    } else if (mode == 1) {
        // Logged before the erase, because remove_if leaves unspecified views at the tail and
        // their effects could no longer be read.
        for (const eView& v : views) {
            if (selected(v)) ViewLines().push_back("remove " + Id(entity) + " " + v.effect.Text());
        }
        views.erase(std::remove_if(views.begin(), views.end(), selected), views.end());
    }
}
}  // namespace

void ProcessViews(eEntity* entity, int mode, const eTag& group) {
    if (entity) Process(entity, entity->m_views, mode, group, nullptr);
}
void ProcessViews(eEntity* entity, const xBone::eBone* bone, int mode, const eTag& group) {
    if (entity && bone) Process(entity, entity->m_views, mode, group, bone);
}

void HideViews(eEntity* entity, const xBone::eBone* bone) {
    if (!entity || !bone) return;
    for (eView& v : entity->m_views) {
        if (!xBone::eBone::Find(bone, v.bone)) continue;
        v.state = eView::STATE_HIDDEN;
        v.visible = false;
        ViewLines().push_back("hide " + Id(entity) + " " + v.effect.Text());
    }
}

const std::vector<eView>& Views(const eEntity* entity) {
    // Gives a null entity a valid empty list to refer to.
    static const std::vector<eView> none;
    return entity ? entity->m_views : none;
}

const std::vector<string>& ViewLog() { return ViewLines(); }
void ClearViewLog() { ViewLines().clear(); }

}  // namespace xEntity
