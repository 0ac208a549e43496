#pragma once
// Skeletons: the bones of an entity in a flat list, depth first (a bone's children follow it, in
// the order the definition gives them), each with its name and its position relative to its
// parent. Every entity has its own skeleton, made from its definition's, so a bone belongs to one
// entity (Owner) and entities link to bones (Linking.h).
#include <memory>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace xBone {

class eSkeleton;

class eBone {
public:
    const eTag& Name() const { return m_name; }
    // The position relative to the parent bone (the entity for the root).
    const Vec3& At() const { return m_at; }
    // Relative to the entity: the sum of the positions up the chain.
    Vec3 EntityPosition() const;
    // In the world: the entity position through the owner's placement.
    Vec3 WorldPosition() const;
    eBone* Parent() const;
    // The children in order.
    std::vector<eBone*> Children() const;
    int Index() const { return m_index; }
    eSkeleton* Skeleton() const { return m_skeleton; }
    xEntity::eEntity* Owner() const;

    // The first bone of that name in the subtree of `root` (depth first, `root` included), or null.
    static eBone* Find(const eBone* root, const eTag& name);
    // The first bone of that name in the skeleton, or null (null skeleton: null).
    static eBone* Find(const eSkeleton* skeleton, const eTag& name);

    // Colouring (nothing is drawn: the colour is recorded). One bone, or every bone of a
    // skeleton (nothing for null).
    void Color(const eRGBAColor& colour);
    static void Color(eSkeleton* skeleton, const eRGBAColor& colour);
    // Whether the bone was coloured, and with what.
    bool Colored() const { return m_colored; }
    eRGBAColor GetColor() const { return m_color; }

private:
    friend class eSkeleton;
    eTag m_name;
    Vec3 m_at;
    int m_parent = -1;
    int m_index = 0;
    eSkeleton* m_skeleton = nullptr;
    eRGBAColor m_color;
    bool m_colored = false;
};

class eSkeleton {
public:
    explicit eSkeleton(xEntity::eEntity* owner = nullptr) : m_owner(owner) {}
    eSkeleton(const eSkeleton&) = delete;
    eSkeleton& operator=(const eSkeleton&) = delete;

    // Appends a bone under `parent` (-1: a root; only the first root is Root()). The parent must
    // come before it; a child must directly follow its parent's subtree so far (depth-first order).
    // Answers the new bone's index.
    int Add(const eTag& name, const Vec3& at, int parent);
    void SetAt(int index, const Vec3& at);
    // A copy with another owner.
    std::unique_ptr<eSkeleton> Clone(xEntity::eEntity* owner) const;

    eBone* Root() const { return m_bones.empty() ? nullptr : const_cast<eBone*>(&m_bones.front()); }
    int Count() const { return static_cast<int>(m_bones.size()); }
    eBone* At(int index) const;
    xEntity::eEntity* Owner() const { return m_owner; }

private:
    xEntity::eEntity* m_owner;
    std::vector<eBone> m_bones;  // never resized after the skeleton is built, so bone pointers hold
};

}  // namespace xBone
