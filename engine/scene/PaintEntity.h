#pragma once
// Entity painters: objects the engine calls with every entity it draws, once per painted frame,
// from their construction to their destruction (the highlighting marks entities through them).
// The renderer resets the render-information override before each entity, calls the painters in
// the order they were made, and draws the entity with what they left (engine/render/EntityPaint.h).
#include <vector>

namespace xEntity {
class eEntity;
}

namespace xScene {

class ePaintEntity {
public:
    ePaintEntity();
    virtual ~ePaintEntity();
    ePaintEntity(const ePaintEntity&) = delete;
    ePaintEntity& operator=(const ePaintEntity&) = delete;

    // Called with each drawn entity.
    virtual void OnPaint(xEntity::eEntity& entity) = 0;

    // The painters alive, in the order they were made.
    static const std::vector<ePaintEntity*>& All();
};

}  // namespace xScene
