/*
 * Makes sprites from picture files, blank pixels or a surface, and counts the living ones. For a
 * file, the name is resolved, the bytes are read and decoded, and only then is the sprite
 * allocated, so a failure returns null with nothing to free. Sprites are reference counted and
 * delete themselves in Release.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Debug.h"
#include "engine/io/DiskName.h"
#include "engine/io/GetStream.h"
#include "engine/io/Stream.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/render/Surface.h"

namespace xRender::xSprite {

namespace {
// Raised after each new in the Create functions and lowered by the destructor; another way of
// making sprites must raise it too.
int alive = 0;

bool ReadResource(const std::string& name, std::string& bytes) {
    std::unique_ptr<xIo::eStream> stream = xIo::GetStream(name, xIo::STREAM_READ);
    if (!stream || !stream->IsOpen()) return false;
    bytes.resize(stream->Size());
    // A short read counts as failure.
    return stream->Read(bytes.data(), bytes.size()) == bytes.size();
}

// A picture the interface asks for again (a level's minimap by each of its panels) is refused again
// for what its file holds: said once a run.
std::mutex refusalsLock;
std::set<std::string> refusalsSaid;

bool RefusalIsNews(const std::string& line) {
    const std::lock_guard<std::mutex> held(refusalsLock);
    // insert reports true only for a text not yet in the set, so the test and the recording are
    // one step under the lock.
    return refusalsSaid.insert(line).second;
}
}  // namespace

eSprite* eSprite::Create(const std::string& resource, int format0, int format1, int format2) {
    std::string bytes;
    std::string found;
    // The dot is sought from the last slash on, so one in a folder name is no extension:
    // "maps.v2/hill" is bare and gets three tries, "maps/hill.png" only one.
    const bool bare = resource.find('.', resource.find_last_of('/') == std::string::npos ? 0 : resource.find_last_of('/')) ==
                      std::string::npos;
    for (const std::string& name : bare ? std::vector<std::string>{resource, resource + ".dds", resource + ".png"}
                                        : std::vector<std::string>{resource}) {
        // The first name that can be read wins; if its picture then fails to decode, the later
        // names are not tried.
        if (ReadResource(name, bytes)) {
            found = name;
            break;
        }
    }
    if (found.empty()) {
        xDebug::Error("engine/render/Sprite", __LINE__, "sprite picture \"" + resource + "\" not found");
        return nullptr;
    }
    xPlatform::eImage image;
    std::string error;
    if (!xPlatform::DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, xIo::xRepository::DiskName(found),
                                image, error)) {
        if (RefusalIsNews(error)) xDebug::Error("engine/render/Sprite", __LINE__, error);
        return nullptr;
    }
    auto* sprite = new eSprite;
    ++alive;
    sprite->m_name = found;
    sprite->m_image = std::move(image);
    sprite->m_region = {0, 0, sprite->m_image.width, sprite->m_image.height};
    sprite->format[0] = format0;
    sprite->format[1] = format1;
    sprite->format[2] = format2;
    return sprite;
}

eSprite* eSprite::Create(int width, int height) {
    if (width < 1 || height < 1 || width > xPlatform::MAX_IMAGE_SIDE || height > xPlatform::MAX_IMAGE_SIDE) return nullptr;
    auto* sprite = new eSprite;
    ++alive;
    sprite->m_image.width = width;
    sprite->m_image.height = height;
    // Widening both sides before multiplying keeps the product from overflowing int.
    sprite->m_image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    sprite->m_region = {0, 0, width, height};
    return sprite;
}

eSprite* eSprite::CreateWithMaterial(const eSurface& texture, int blendMode) {
    if (!texture.Valid()) return nullptr;
    eSprite* sprite = Create(texture.Width(), texture.Height());
    if (!sprite) return nullptr;
    // The sizes agree because Create was given the texture's own width and height.
    sprite->m_image.pixels = texture.Image().pixels;
    // The blend mode takes the top three bits and the lower 29 are kept: mode 5 sets 0xA0000000,
    // and 9 is cut to 1.
    sprite->materialFlags = (sprite->materialFlags & 0x1FFFFFFFu) | ((static_cast<uint32_t>(blendMode) & 7u) << 29);
    return sprite;
}

eSprite::~eSprite() { --alive; }

int eSprite::Release() {
    // Copied to a local because the member is gone after the delete; at 0 or below the caller must
    // drop its pointer.
    const int left = --m_references;
    if (left <= 0) delete this;
    return left;
}

void eSprite::SetRegion(int left, int top, int right, int bottom) {
    const auto x = [this](int v) { return std::clamp(v, 0, m_image.width); };
    const auto y = [this](int v) { return std::clamp(v, 0, m_image.height); };
    m_region = {x(left), y(top), x(right), y(bottom)};
}

int eSprite::Alive() { return alive; }

void eSprite::ForgetRefusals() {
    const std::lock_guard<std::mutex> held(refusalsLock);
    refusalsSaid.clear();
}

void eSprite::SetFrames(int columns, int rows) {
    // At least one column and one row, so FrameUV never divides by zero.
    m_columns = columns > 0 ? columns : 1;
    m_rows = rows > 0 ? rows : 1;
}

bool eSprite::FrameUV(float& u0, float& v0, float& u1, float& v1, uint32_t, float, int) const {
    // A frame outside the grid leaves the four outputs untouched.
    if (m_frame < 0 || m_frame >= m_columns * m_rows) return false;
    const float w = 1.0f / static_cast<float>(m_columns);
    const float h = 1.0f / static_cast<float>(m_rows);
    // Frames run row by row: with 4 columns and 2 rows, frame 5 is column 1 of row 1, so u goes
    // from 0.25 to 0.5 and v from 0.5 to 1.
    u0 = static_cast<float>(m_frame % m_columns) * w;
    v0 = static_cast<float>(m_frame / m_columns) * h;
    u1 = u0 + w;
    v1 = v0 + h;
    return true;
}

}  // namespace xRender::xSprite
