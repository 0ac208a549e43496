#pragma once
// Entity painters: objects the engine calls with every entity it draws, once per painted frame,
// from their construction to their destruction (the highlighting marks entities through them).
// The renderer resets the render-information override before each entity, calls the painters in
// the order they were made (All()), and draws the entity with what they left
// (engine/render/EntityPaint.h).
#include "engine/core/LiveList.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

class ePaintEntity : public eLiveList<ePaintEntity> {
public:
    virtual ~ePaintEntity() = default;

    // Called with each drawn entity.
    virtual void OnPaint(xEntity::eEntity& entity) = 0;
};

}  // namespace xScene
