#include "engine/render/Surface.h"

#include <algorithm>

namespace xRender {

eSurface::eSurface(int width, int height, eSurfaceKind kind) : m_kind(kind) {
    m_image.width = std::max(width, 1);
    m_image.height = std::max(height, 1);
    m_image.pixels.assign(static_cast<size_t>(m_image.width) * static_cast<size_t>(m_image.height), 0);
}

uint32_t eSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return m_image.At(x, y);
}

void eSurface::SetPixel(int x, int y, uint32_t value) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    m_image.pixels[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)] = value;
}

void eSurface::Fill(uint32_t value) { std::fill(m_image.pixels.begin(), m_image.pixels.end(), value); }

}  // namespace xRender
