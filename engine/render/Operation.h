#pragma once
// The object behind a registered render operation (a layer the game derives, eLayer2d). A
// context creates it from its description when the operation is added, and runs it once per
// rendered frame, in the context's order, unless the operation is switched off.
#include <memory>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/render/SpriteMesh.h"

namespace xRender {

class eOperationDescription;

// Its device resources: Restore when the context made it and after the device came back (11019),
// Release when the device is lost (11020).
class eOperation : public eEventable {
public:
    eOperation();
    eOperation(const eOperation&) = delete;
    eOperation& operator=(const eOperation&) = delete;
    ~eOperation() override = default;

    // One rendered frame.
    virtual void Process() {}
    virtual void Restore() {}
    virtual void Release() {}
    // The description it was made from (set by the context).
    const eOperationDescription* Description() const { return m_description; }
    void Description(const eOperationDescription* description) { m_description = description; }

    void HandleEvent(const eEvent& event) override;

private:
    const eOperationDescription* m_description = nullptr;
};

// A two-dimensional layer: each frame RenderBefore, Render, RenderAfter. It holds the primitives
// inserted for the frame (Insert, Primitives); RenderPrepare readies one before it executes. The
// primitives go when the layer clears them (ClearPrimitives) or goes itself. The layer's own
// Render readies and executes its primitives in order, then clears them; a layer that draws in
// another way overrides it.
class eLayer2d : public eOperation {
public:
    // The description set-up of 2-D layers: marks the operation 2-D (OPF_2D).
    static void SetupDesc(eOperationDescription& description);

    void Process() override {
        RenderBefore();
        Render();
        RenderAfter();
    }
    virtual void RenderBefore() {}
    virtual void Render();
    virtual void RenderAfter() {}
    virtual void RenderPrepare(const ePrimitive&) {}

    void Insert(std::unique_ptr<ePrimitive> primitive) { m_primitives.push_back(std::move(primitive)); }
    const std::vector<std::unique_ptr<ePrimitive>>& Primitives() const { return m_primitives; }
    void ClearPrimitives() { m_primitives.clear(); }

private:
    std::vector<std::unique_ptr<ePrimitive>> m_primitives;
};

}  // namespace xRender
