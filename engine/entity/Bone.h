#pragma once
// Skeletons: the bones of an entity in a flat list, depth first (a bone's children follow it, in
// the order the definition gives them), each with its name and its base matrix (its placement
// relative to its parent; "at" is the translation). Every entity has its own skeleton, made from
// its definition's, so a bone belongs to one entity (Owner) and entities link to bones
// (Linking.h).
//
// World matrices: a bone's world matrix is its base matrix, then its parent's world matrix; the
// root's parent is where the skeleton hangs: the bone it is linked under (LinkTo), else its owner
// entity's placement, else the skeleton's own world matrix. World matrices are worked out when
// asked, so they are never out of date.
//
// Instances: MakeInstance copies a bone's subtree into a new skeleton of no entity (an item model
// hung on a hand bone); such a skeleton is linked under a bone of another skeleton, and then its
// root counts among that bone's children until it is unlinked or destroyed.
#include <memory>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Matrix34.h"

namespace xEntity {
class eEntity;
}

namespace xBone {

class eSkeleton;

class eBone {
public:
    const eTag& Name() const { return m_name; }
    // The translation relative to the parent bone (the entity for the root).
    const Vec3& At() const { return m_base.pos; }
    // The placement relative to the parent bone.
    const Matrix34& MatrixBase() const { return m_base; }
    void SetMatrixBase(const Matrix34& base) { m_base = base; }
    // Relative to the skeleton's root parent (the entity): the base matrices up the chain.
    Matrix34 EntityMatrix() const;
    Vec3 EntityPosition() const { return EntityMatrix().pos; }
    // In the world (see above).
    Matrix34 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix().pos; }
    eBone* Parent() const;
    // The children in order, then the roots of the skeletons linked under this bone in link order.
    std::vector<eBone*> Children() const;
    int Index() const { return m_index; }
    eSkeleton* Skeleton() const { return m_skeleton; }
    xEntity::eEntity* Owner() const;

    // For a root bone: links its skeleton under another bone (see eSkeleton::LinkTo) / unlinks it.
    bool LinkTo(eBone* parent);
    void Unlink();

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
    Matrix34 m_base;
    int m_parent = -1;
    int m_index = 0;
    eSkeleton* m_skeleton = nullptr;
    eRGBAColor m_color;
    bool m_colored = false;
    std::vector<eSkeleton*> m_linked;  // skeletons hanging on this bone, in link order
};

class eSkeleton {
public:
    explicit eSkeleton(xEntity::eEntity* owner = nullptr) : m_owner(owner) {}
    // Unlinks itself from the bone it hangs on and lets go of the skeletons hanging on its bones.
    ~eSkeleton();
    eSkeleton(const eSkeleton&) = delete;
    eSkeleton& operator=(const eSkeleton&) = delete;

    // Appends a bone under `parent` (-1: a root; only the first root is Root()). The parent must
    // come before it; a child must directly follow its parent's subtree so far (depth-first order).
    // Answers the new bone's index.
    int Add(const eTag& name, const Vec3& at, int parent);
    void SetAt(int index, const Vec3& at);
    // A copy of the bones with another owner (not linked anywhere, nothing linked to it).
    std::unique_ptr<eSkeleton> Clone(xEntity::eEntity* owner) const;
    // A skeleton of no entity holding a copy of the subtree of `root` (root first).
    static std::unique_ptr<eSkeleton> MakeInstance(const eBone& root);

    eBone* Root() const { return m_bones.empty() ? nullptr : const_cast<eBone*>(&m_bones.front()); }
    int Count() const { return static_cast<int>(m_bones.size()); }
    eBone* At(int index) const;
    xEntity::eEntity* Owner() const { return m_owner; }
    void SetOwner(xEntity::eEntity* owner) { m_owner = owner; }

    // The skeleton's own world matrix: where its root's parent is when it hangs on no bone and
    // belongs to no entity.
    const Matrix34& WorldMatrix() const { return m_world; }
    void SetWorldMatrix(const Matrix34& world) { m_world = world; }

    // Hangs the skeleton (its root) under a bone of another skeleton; the skeleton's world matrix
    // then comes between its root and that bone. Refused (false) for null, a bone of this skeleton
    // or of one hanging below it. A skeleton linked elsewhere is unlinked first.
    bool LinkTo(eBone* parent);
    void Unlink();
    // The bone it hangs on, or null.
    eBone* LinkedTo() const { return m_linkedTo; }
    // The skeletons hanging on its bones, in bone order and then link order.
    std::vector<eSkeleton*> Attached() const;

private:
    xEntity::eEntity* m_owner;
    Matrix34 m_world;
    eBone* m_linkedTo = nullptr;
    std::vector<eBone> m_bones;  // never resized after the skeleton is built, so bone pointers hold
};

}  // namespace xBone
