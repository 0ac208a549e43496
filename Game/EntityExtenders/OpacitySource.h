#pragma once
// One owner's contribution to an entity's opacity. The engine multiplies the contributions of all
// owners; each source uses its own address as its key, so buildings, their pieces and the soft
// deleter fade an entity independently.
//
//     Game::OpacitySource fade;          // opacity 1, attached to nothing
//     fade.Attach(entity);               // the entity shows this source's factor
//     fade.opacity = 0.5f; fade.Apply();
//     fade.Attach(nullptr);              // the factor leaves the entity
//
// The source follows its entity through a soft link: once the entity is gone it holds nothing.
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class OpacitySource {
public:
    explicit OpacitySource(float value = 1.0f) : opacity(value) {}
    // Releases its factor from the entity it is attached to.
    ~OpacitySource();
    OpacitySource(const OpacitySource&) = delete;
    OpacitySource& operator=(const OpacitySource&) = delete;

    // Nothing when already attached to that entity; otherwise the factor leaves the previous
    // entity and, for an entity, takes the value of `opacity` there.
    void Attach(xEntity::eEntity* entity);
    // The attached entity's factor of this source becomes `opacity`.
    void Apply();
    xEntity::eEntity* Entity() const { return m_entity.Get(); }

    float opacity;

private:
    eSoftLink<xEntity::eEntity> m_entity;
};

}  // namespace Game
