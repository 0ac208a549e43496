#pragma once
// Drawing one entity of a painted frame: the render-information override back to none, every
// entity painter (xScene::ePaintEntity) called with the entity, then the draw recorded as
// "entity <id>" - followed by " ri <w0> <w1> <w2> <w3>" (8 hex digits each) when a painter left
// an override - in the draw log. The application draws every visible, spawned, live entity of
// the scene so, in list order.
namespace xEntity {
class eEntity;
}

namespace xRender {

void PaintEntity(xEntity::eEntity& entity);

}  // namespace xRender
