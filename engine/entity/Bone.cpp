/*
 * Keeps bones in a flat array where a parent is an index and a subtree is an unbroken run after
 * its top bone. Placement is worked out on demand by multiplying base matrices up the chain and,
 * for a linked skeleton, on through the bone it hangs on. A link is stored at both ends,
 * m_linkedTo in the hanging skeleton and m_linked in the bone above, so linking, unlinking and
 * destruction update both.
 */
#include "engine/entity/Bone.h"

#include <algorithm>

#include "engine/entity/Entity.h"

namespace xBone {

// The child's matrix stands on the left: a bone two levels below the root gives own * parent *
// root. The order matters because matrix products don't commute.
Matrix34 eBone::EntityMatrix() const {
    Matrix34 m = m_base;
    for (const eBone* b = Parent(); b; b = b->Parent()) m = m * b->m_base;
    return m;
}

Matrix34 eBone::WorldMatrix() const {
    const Matrix34 local = EntityMatrix();
    // A link takes precedence over the owner. The call recurses through the carrying skeleton, and
    // ends because LinkTo refuses cycles.
    if (eBone* link = m_skeleton->LinkedTo()) return local * m_skeleton->WorldMatrix() * link->WorldMatrix();
    if (const xEntity::eEntity* owner = Owner()) return local * owner->Matrix();
    return local * m_skeleton->WorldMatrix();
}

eBone* eBone::Parent() const { return m_parent < 0 ? nullptr : m_skeleton->At(m_parent); }

std::vector<eBone*> eBone::Children() const {
    std::vector<eBone*> children;
    for (int i = m_index + 1; i < m_skeleton->Count(); ++i) {
        eBone* b = m_skeleton->At(i);
        if (b->m_parent == m_index) children.push_back(b);
    }
    for (eSkeleton* linked : m_linked) {
        if (eBone* root = linked->Root()) children.push_back(root);
    }
    return children;
}

xEntity::eEntity* eBone::Owner() const { return m_skeleton ? m_skeleton->Owner() : nullptr; }

// Index 0 is required, so a later bone without a parent is refused too.
bool eBone::LinkTo(eBone* parent) { return m_index == 0 && m_skeleton->LinkTo(parent); }

void eBone::Unlink() {
    if (m_index == 0) m_skeleton->Unlink();
}

eBone* eBone::Find(const eBone* root, const eTag& name) {
    if (!root) return nullptr;
    const eSkeleton* skeleton = root->m_skeleton;
    // Depth-first order: the subtree of root is the run of bones after it whose chain reaches it.
    for (int i = root->m_index; i < skeleton->Count(); ++i) {
        eBone* b = skeleton->At(i);
        // With parents -1, 0, 1, 0 and root at index 1, bone 2 reaches it and is compared, while
        // bone 3 climbs past it to null and ends the search.
        if (i > root->m_index) {
            const eBone* up = b->Parent();
            while (up && up != root) up = up->Parent();
            if (!up) break;
        }
        if (b->m_name == name) return b;
    }
    return nullptr;
}

eBone* eBone::Find(const eSkeleton* skeleton, const eTag& name) {
    if (!skeleton) return nullptr;
    for (int i = 0; i < skeleton->Count(); ++i) {
        if (skeleton->At(i)->m_name == name) return skeleton->At(i);
    }
    return nullptr;
}

void eBone::Color(const eRGBAColor& colour) {
    m_color = colour;
    m_colored = true;
}

void eBone::Color(eSkeleton* skeleton, const eRGBAColor& colour) {
    if (!skeleton) return;
    for (int i = 0; i < skeleton->Count(); ++i) skeleton->At(i)->Color(colour);
}

eSkeleton::~eSkeleton() {
    Unlink();
    // Skeletons hanging here are not deleted; their back pointer is cleared so they don't keep the
    // address of a destroyed bone.
    for (eBone& bone : m_bones) {
        for (eSkeleton* linked : bone.m_linked) linked->m_linkedTo = nullptr;
        bone.m_linked.clear();
    }
}

int eSkeleton::Add(const eTag& name, const Vec3& at, int parent) {
    eBone bone;
    bone.m_name = name;
    bone.m_base.pos = at;
    // A parent index that doesn't exist yet turns the bone into a root instead of failing.
    bone.m_parent = parent >= 0 && parent < Count() ? parent : -1;
    bone.m_index = Count();
    bone.m_skeleton = this;
    m_bones.push_back(bone);
    return bone.m_index;
}

void eSkeleton::SetAt(int index, const Vec3& at) {
    if (eBone* b = At(index)) b->m_base.pos = at;
}

std::unique_ptr<eSkeleton> eSkeleton::Clone(xEntity::eEntity* owner) const {
    auto copy = std::make_unique<eSkeleton>(owner);
    copy->m_bones = m_bones;
    copy->m_world = m_world;
    // The copied bones still name the source skeleton and its hanging skeletons. Both are reset,
    // since those skeletons point back to the source's bones.
    for (eBone& b : copy->m_bones) {
        b.m_skeleton = copy.get();
        b.m_linked.clear();
    }
    return copy;
}

std::unique_ptr<eSkeleton> eSkeleton::MakeInstance(const eBone& root) {
    auto copy = std::make_unique<eSkeleton>(nullptr);
    const eSkeleton& source = *root.m_skeleton;
    // The subtree of root is the run of bones after it whose chain reaches it; parents map to
    // their new indexes.
    std::vector<int> mapped(static_cast<size_t>(source.Count()), -1);
    for (int i = root.m_index; i < source.Count(); ++i) {
        const eBone& b = source.m_bones[static_cast<size_t>(i)];
        // With parents -1, 0, 1, 2, 0 and root at index 2, bones 2 and 3 become 0 and 1; bone 4's
        // parent was never mapped, so the copy stops.
        if (i > root.m_index && (b.m_parent < 0 || mapped[static_cast<size_t>(b.m_parent)] < 0)) break;
        const int parent = i == root.m_index ? -1 : mapped[static_cast<size_t>(b.m_parent)];
        const int index = copy->Add(b.m_name, Vec3::ZERO, parent);
        copy->m_bones[static_cast<size_t>(index)].m_base = b.m_base;
        mapped[static_cast<size_t>(i)] = index;
    }
    return copy;
}

eBone* eSkeleton::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return const_cast<eBone*>(&m_bones[static_cast<size_t>(index)]);
}

bool eSkeleton::LinkTo(eBone* parent) {
    if (!parent || m_bones.empty()) return false;
    // No cycle: the parent's skeleton must not be this one or hang below it.
    for (const eSkeleton* s = parent->m_skeleton; s; s = s->m_linkedTo ? s->m_linkedTo->m_skeleton : nullptr) {
        if (s == this) return false;
    }
    // Done after the checks, so a refused link leaves the present one in place.
    Unlink();
    m_linkedTo = parent;
    parent->m_linked.push_back(this);
    return true;
}

void eSkeleton::Unlink() {
    if (!m_linkedTo) return;
    auto& list = m_linkedTo->m_linked;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    m_linkedTo = nullptr;
}

std::vector<eSkeleton*> eSkeleton::Attached() const {
    std::vector<eSkeleton*> attached;
    for (const eBone& bone : m_bones) attached.insert(attached.end(), bone.m_linked.begin(), bone.m_linked.end());
    return attached;
}

}  // namespace xBone
