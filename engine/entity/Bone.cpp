#include "engine/entity/Bone.h"

#include "engine/entity/Entity.h"

namespace xBone {

Vec3 eBone::EntityPosition() const {
    Vec3 sum = m_at;
    for (const eBone* b = Parent(); b; b = b->Parent()) sum += b->m_at;
    return sum;
}

Vec3 eBone::WorldPosition() const {
    const xEntity::eEntity* owner = Owner();
    return owner ? owner->Matrix().Transform(EntityPosition()) : EntityPosition();
}

eBone* eBone::Parent() const { return m_parent < 0 ? nullptr : m_skeleton->At(m_parent); }

std::vector<eBone*> eBone::Children() const {
    std::vector<eBone*> children;
    for (int i = m_index + 1; i < m_skeleton->Count(); ++i) {
        eBone* b = m_skeleton->At(i);
        if (b->m_parent == m_index) children.push_back(b);
    }
    return children;
}

xEntity::eEntity* eBone::Owner() const { return m_skeleton ? m_skeleton->Owner() : nullptr; }

eBone* eBone::Find(const eBone* root, const eTag& name) {
    if (!root) return nullptr;
    const eSkeleton* skeleton = root->m_skeleton;
    // Depth-first order: the subtree of root is the run of bones after it whose chain reaches it.
    for (int i = root->m_index; i < skeleton->Count(); ++i) {
        eBone* b = skeleton->At(i);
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

int eSkeleton::Add(const eTag& name, const Vec3& at, int parent) {
    eBone bone;
    bone.m_name = name;
    bone.m_at = at;
    bone.m_parent = parent >= 0 && parent < Count() ? parent : -1;
    bone.m_index = Count();
    bone.m_skeleton = this;
    m_bones.push_back(bone);
    return bone.m_index;
}

void eSkeleton::SetAt(int index, const Vec3& at) {
    if (eBone* b = At(index)) b->m_at = at;
}

std::unique_ptr<eSkeleton> eSkeleton::Clone(xEntity::eEntity* owner) const {
    auto copy = std::make_unique<eSkeleton>(owner);
    copy->m_bones = m_bones;
    for (eBone& b : copy->m_bones) b.m_skeleton = copy.get();
    return copy;
}

eBone* eSkeleton::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return const_cast<eBone*>(&m_bones[static_cast<size_t>(index)]);
}

}  // namespace xBone
