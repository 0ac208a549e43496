#pragma once
// A render context: named operations in the order they are drawn. Nothing is drawn: Render()
// writes one line "op <name>" per operation into the draw log (DrawLog.h) and runs the object
// of each registered operation (OperationDescription.h), skipping operations switched off.
//
// Add(operation, reference) puts the operation just before the reference; with OP_NONE, or a
// reference the context does not hold, at the end. An operation the context holds already keeps
// its place. The application's main context (xApp::eApplication::RC) starts with the engine's
// operations (DefaultOperations()).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/OperationId.h"
#include "engine/render/Surface.h"

namespace xRender {

class eOperation;

class eContext {
public:
    struct eEntry {
        eOperationId id;
        bool switchedOff = false;
        bool cantDisable = false;
        std::unique_ptr<eOperation> object;  // null for an operation without a registered description
    };

    explicit eContext(std::string name = "main");
    ~eContext();
    eContext(const eContext&) = delete;
    eContext& operator=(const eContext&) = delete;

    const std::string& Name() const { return m_name; }

    // The engine's operations, in their order (after what the context holds).
    void AddDefaults();
    // False when the context holds the operation already.
    bool Add(const eOperationId& operation, const eOperationId& reference = OP_NONE);
    bool Remove(const eOperationId& operation);
    void Clear();

    bool Has(const eOperationId& operation) const { return Find(operation) != nullptr; }
    eEntry* Find(const eOperationId& operation);
    const eEntry* Find(const eOperationId& operation) const;
    // Position in the drawing order, or -1.
    int IndexOf(const eOperationId& operation) const;
    std::vector<std::string> Operations() const;
    const std::vector<std::unique_ptr<eEntry>>& Entries() const { return m_entries; }

    // Switches an operation off (or on); an operation marked OPF_CANT_DISABLE stays on. False
    // when the context does not hold it or refuses.
    bool SwitchOff(const eOperationId& operation, bool off);
    bool SwitchedOff(const eOperationId& operation) const;

    // Records that the context draws into the default target.
    void SetupDefaultTarget(bool on) { m_defaultTarget = on; }
    bool DefaultTarget() const { return m_defaultTarget; }

    // Aims the context at a colour surface and a depth surface (null: the screen again); its
    // "clear" operation then fills them (Target.h). The viewport and the clear colour are kept.
    void SetTarget(eSurface* colour, eSurface* depth = nullptr);
    eSurface* TargetSurface() const { return m_target; }
    eSurface* DepthSurface() const { return m_depth; }
    void SetViewport(const eViewport& viewport) { m_viewport = viewport; }
    const eViewport& Viewport() const { return m_viewport; }
    // 0xAARRGGBB; opaque black at start.
    void SetClearColor(uint32_t colour) { m_clearColor = colour; }
    uint32_t ClearColor() const { return m_clearColor; }

    // One frame: "context <name>" then "op <name>" per operation switched on, in order.
    void Render();
    // Frames rendered so far.
    int Frames() const { return m_frames; }

    // The context being set up or rendered (a stack; the innermost is current). Null when none.
    static eContext* Current();
    static void Push(eContext* context);
    static void Pop();

private:
    std::string m_name;
    std::vector<std::unique_ptr<eEntry>> m_entries;
    bool m_defaultTarget = false;
    int m_frames = 0;
    eSurface* m_target = nullptr;
    eSurface* m_depth = nullptr;
    eViewport m_viewport;
    uint32_t m_clearColor = 0xFF000000u;
};

}  // namespace xRender
