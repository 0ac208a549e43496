#pragma once
// Sprite batching (recorded): a batch takes up to CAPACITY quads of one sprite for one render
// operation. Start(count) opens it with room for min(count, CAPACITY) quads and points `buffer`
// at the first quad's four vertices; the caller fills a quad and moves `buffer` on by one quad
// (Next). End closes it: the quads filled are drawn - the draw log's line
// "batch <type> <operation> <texture> <quads>" - and kept (Drawn) until the next batch; `buffer` is
// null again. Each class of batch takes its type number once from eEnum<eBatch, 0>.
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/SpriteMesh.h"

namespace xRender {

namespace xSprite {

class eSprite;

class eBatch {
public:
    static constexpr int CAPACITY = 1024;
    // The next number of the counter of batch types (and the counter moves on).
    static int NewType() { return eEnum<eBatch, 0>::eDef::Get()++; }

    explicit eBatch(int type) : m_type(type) {}
    virtual ~eBatch() = default;
    eBatch(const eBatch&) = delete;
    eBatch& operator=(const eBatch&) = delete;

    int Type() const { return m_type; }
    // The room given (0 for a count below 1); a batch still open is closed first.
    virtual int Start(int count);
    virtual void End();
    // The quad `buffer` points at, then `buffer` moves on; null when the room is used up or no
    // batch is open.
    eSpriteVertex* Next();
    bool Open() const { return buffer != nullptr; }
    int Filled() const;
    const std::vector<eSpriteVertex>& Drawn() const { return m_drawn; }

    // The next quad's four vertices while a batch is open, else null.
    eSpriteVertex* buffer = nullptr;
    // What the batch draws with.
    const eSprite* sprite = nullptr;
    std::string operation;

private:
    int m_type;
    std::vector<eSpriteVertex> m_vertices;
    std::vector<eSpriteVertex> m_drawn;
};

}  // namespace xSprite

using xSprite::eBatch;

}  // namespace xRender
