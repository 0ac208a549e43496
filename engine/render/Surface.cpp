/*
 * Holds pixel buffers and copies one into another. A surface counts as made while its width is
 * above 0, so Release and a refused Create both leave it invalid, and the pixel accessors then
 * treat each coordinate as outside. Filtered copies go through a temporary picture that replaces
 * the target's only on success.
 */
#include "engine/render/Surface.h"

#include <algorithm>
#include <utility>

#include "engine/platform/BoxFilter.h"

namespace xRender {

namespace {
constexpr int MAX_SIDE = 8192;
}

// Sizes are clamped before Create, so none is refused here: 0 by 9000 becomes 1 by 8192.
eSurface::eSurface(int width, int height, eSurfaceKind kind) {
    Create(std::clamp(width, 1, MAX_SIDE), std::clamp(height, 1, MAX_SIDE));
    m_kind = kind;
}

bool eSurface::Create(int width, int height, eSurfaceFormat format) {
    Release();
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    m_image.width = width;
    m_image.height = height;
    m_image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    m_format = format;
    return true;
}

void eSurface::Release() {
    // The kind is left as it was, so a depth surface made again is still a depth surface.
    m_image = xPlatform::eImage();
    m_format = {};
}

uint32_t eSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height) return 0;
    return m_image.At(x, y);
}

void eSurface::SetPixel(int x, int y, uint32_t value) {
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height) return;
    m_image.pixels[static_cast<size_t>(y) * static_cast<size_t>(m_image.width) + static_cast<size_t>(x)] = value;
}

void eSurface::Fill(uint32_t value) { std::fill(m_image.pixels.begin(), m_image.pixels.end(), value); }

bool LoadSurfaceFromSurface(eSurface& target, const eSurface& source, int filter) {
    if (!target.Valid() || !source.Valid()) return false;
    // Equal sizes need only the pixel vector; the filter is not looked at.
    if (target.Width() == source.Width() && target.Height() == source.Height()) {
        target.Image().pixels = source.Image().pixels;
        return true;
    }
    if (filter != FILTER_BOX) return false;
    xPlatform::eImage result{target.Width(), target.Height(), {}};
    if (!xPlatform::BoxFilter(source.Image(), result)) return false;
    target.Image() = std::move(result);
    return true;
}

}  // namespace xRender
