#include "Game/CSS/CSSRenderLayer.h"

#include <memory>

#include "engine/geometry/Matrix44.h"
#include "engine/render/Context.h"
#include "engine/render/OperationDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace Game {

namespace {

constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;
// The curtain's quad spans -1..1; this scale puts its edges far outside any view.
constexpr float CURTAIN_SCALE = 10000.0f;

xRender::xSprite::eSprite* curtain = nullptr;
Op_CSSRenderLayer* owner = nullptr;  // the layer that made the curtain and draws it

void ReleaseCurtain() {
    // A curtain put in but not drawn yet points at the sprite: it goes first.
    if (owner) owner->ClearPrimitives();
    if (curtain) curtain->Release();
    curtain = nullptr;
    owner = nullptr;
}

xRender::eOperation* CreateCSSRenderLayer() { return new Op_CSSRenderLayer; }

}  // namespace

Op_CSSRenderLayer::~Op_CSSRenderLayer() {
    if (owner == this) ReleaseCurtain();
}

void Op_CSSRenderLayer::Restore() {
    ReleaseCurtain();
    curtain = xRender::xSprite::eSprite::Create(2, 2);
    if (!curtain) return;
    curtain->format[0] = 1;
    curtain->format[1] = 0;
    curtain->format[2] = 321;
    curtain->materialFlags = (curtain->materialFlags & 0x1FFFu) | 0x6000u;
    curtain->spriteFlags |= 0x40u;
    for (int i = 0; i < curtain->Width() * curtain->Height(); ++i) curtain->Pixels()[i] = OPAQUE_BLACK;
    owner = this;
}

void Op_CSSRenderLayer::Release() {
    if (owner == this) ReleaseCurtain();
}

void Op_CSSRenderLayer::Render() {
    if (xRender::eContext* context = xRender::eContext::Current()) context->SetupDefaultTarget(true);
    eLayer2d::Render();
}

xRender::xSprite::eSprite* Op_CSSRenderLayer::CurtainSprite() { return curtain; }

void Op_CSSRenderLayer::DrawCurtain(int visibility) {
    if (!curtain || !owner) return;
    std::unique_ptr<xRender::eSpriteMesh> mesh = xRender::AllocateMesh(1);
    if (!mesh) return;
    xRender::eSpriteVertex* quad = mesh->Vertices().data();
    // Lower left, upper left, upper right, lower right, as the sprite maps its picture.
    const float corners[4][2] = {{-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
    for (int k = 0; k < 4; ++k) {
        quad[k].x = corners[k][0];
        quad[k].y = corners[k][1];
    }
    curtain->InitVertices(0u, 0, 0.0f, 0.0f, 1, quad);
    curtain->visibility = visibility;
    Matrix44 stretch;
    for (int axis = 0; axis < 3; ++axis) stretch.m[axis][axis] = CURTAIN_SCALE;
    auto primitive = std::make_unique<xRender::ePrimitive>();
    primitive->Prepare(curtain, NAME, stretch);
    primitive->Close(std::move(mesh));
    owner->ClearPrimitives();
    owner->Insert(std::move(primitive));
}

void RegisterCSSRenderLayer() {
    static xRender::eOperationDescription layer(Op_CSSRenderLayer::NAME, &CreateCSSRenderLayer, &xRender::eLayer2d::SetupDesc);
    xRender::RegisterOperation(layer);
}

}  // namespace Game
