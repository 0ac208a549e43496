#pragma once
// Header-only: tests that include it link the interface library through their area.
//
// A render interface that draws nothing and records every drawing call in order: batches with
// their quads (texture coordinates and corners), single textured quads, rectangles, outlines and
// clip changes, each with the texture's name, the colour, the filtering flag and the clip
// rectangle in force. While it lives it is the current render interface ("test_render"); at its
// end the platform-interface registry goes back to its defaults.
//
//   TestSupport::RecordingRender render;
//   render.AddTexture("Fonts/test8.dds", 128, 256);
//   font->Draw({0, 0}, "Hi", 0xFFFFFFFF, 0, -1, false);
//   const auto batches = render.Batches();   // one batch of two quads
//
// Texture names are matched without regard to letter case and with '/' and '\' alike. By
// default every name has a texture (0 × 0 until AddTexture gives it a size); with
// AnswerUnknownNames(false) only the added ones do.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Interfaces/TextureInterface.h"

namespace TestSupport {

class RecordingTexture : public GUI::TextureInterface {
public:
    RecordingTexture(std::string textureName, int textureWidth, int textureHeight)
        : name(std::move(textureName)), width(textureWidth), height(textureHeight) {}
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }

    std::string name;
    int width;
    int height;
};

struct RecordedQuad {
    GUI::RectCorners uv;
    GUI::RectCorners rect;
};

struct RecordedDraw {
    enum class Kind { Batch, Texture, Rect, Quad, TexturedQuad, Outline, DebugOutline, Clip };

    Kind kind = Kind::Batch;
    // The texture's name; empty for the plain colour.
    std::string texture;
    GUI::Color colour;
    // A batch's bounding rectangle, the rectangle drawn or outlined.
    GUI::RectCorners rect;
    bool filtered = false;
    // The clip rectangle in force; for Kind::Clip the one set.
    GUI::ClipRect clip;
    // A batch's quads; the one quad of Kind::Texture and Kind::Rect.
    std::vector<RecordedQuad> quads;
    // Kind::Quad and Kind::TexturedQuad.
    GUI::Quad quad;
};

class RecordingRender : public GUI::RenderInterface {
public:
    RecordingRender() {
        GUI::Interfaces::ResetForTests();
        GUI::System::RegisterRender("test_render", this);
        GUI::System::SelectRender("test_render");
    }
    ~RecordingRender() override { GUI::Interfaces::ResetForTests(); }
    RecordingRender(const RecordingRender&) = delete;
    RecordingRender& operator=(const RecordingRender&) = delete;

    // ---- set-up
    RecordingTexture* AddTexture(const std::string& name, int width, int height) {
        RecordingTexture* texture = FindOrMake(name);
        texture->width = width;
        texture->height = height;
        return texture;
    }
    void AnswerUnknownNames(bool answer) { m_answerUnknown = answer; }
    // DrawTexture answers false.
    void FailDraws(bool fail) { m_failDraws = fail; }
    void SetScreen(int width, int height, bool windowed) { m_screen = GUI::ScreenInfo{width, height, windowed ? 1 : 0}; }

    // ---- what was recorded
    std::vector<RecordedDraw> draws;
    // Every name asked of GetTexture, in order.
    std::vector<std::string> lookups;

    // The draws of one kind, in order.
    std::vector<RecordedDraw> OfKind(RecordedDraw::Kind kind) const {
        std::vector<RecordedDraw> result;
        std::copy_if(draws.begin(), draws.end(), std::back_inserter(result),
                     [kind](const RecordedDraw& draw) { return draw.kind == kind; });
        return result;
    }
    std::vector<RecordedDraw> Batches() const { return OfKind(RecordedDraw::Kind::Batch); }
    void Clear() {
        draws.clear();
        lookups.clear();
    }

    // ---- the render interface
    bool IsReady() override { return true; }
    void ResetCache() override {}
    void Update(float) override {}
    bool BeginFrame() override { return true; }
    void SetOption(int) override {}
    bool DrawRect(const GUI::RectCorners& rect, GUI::Color colour) override {
        RecordedDraw& draw = Record(RecordedDraw::Kind::Rect, nullptr, colour, rect, false);
        draw.quads.push_back({GUI::RectCorners::FullTexture(), rect});
        return true;
    }
    bool DrawTexture(GUI::TextureInterface* texture, GUI::Color colour, const GUI::RectCorners& uv,
                     const GUI::RectCorners& rect, bool filtered) override {
        RecordedDraw& draw = Record(RecordedDraw::Kind::Texture, texture, colour, rect, filtered);
        draw.quads.push_back({uv, rect});
        return !m_failDraws;
    }
    bool DrawTextureByName(const std::string& name, GUI::Color colour, const GUI::RectCorners& uv,
                           const GUI::RectCorners& rect, bool filtered) override {
        return DrawTexture(GetTexture(name), colour, uv, rect, filtered);
    }
    bool DrawQuad(const GUI::Quad& quad) override {
        Record(RecordedDraw::Kind::Quad, nullptr, GUI::Color(), GUI::RectCorners(), false).quad = quad;
        return true;
    }
    bool DrawTexturedQuad(GUI::TextureInterface* texture, const GUI::Quad& quad, bool filtered) override {
        Record(RecordedDraw::Kind::TexturedQuad, texture, GUI::Color(), GUI::RectCorners(), filtered).quad = quad;
        return true;
    }
    void BeginBatch(GUI::TextureInterface* texture, GUI::Color colour, const GUI::RectCorners& rect,
                    bool filtered) override {
        if (m_batchOpen) ADD_FAILURE() << "a batch was begun while another was open";
        Record(RecordedDraw::Kind::Batch, texture, colour, rect, filtered);
        m_batchOpen = true;
    }
    void BatchQuads(const GUI::RectCorners& uv, const GUI::RectCorners& rect) override {
        if (!m_batchOpen) {
            ADD_FAILURE() << "a quad was batched outside a batch";
            return;
        }
        draws.back().quads.push_back({uv, rect});
    }
    void EndBatch() override {
        if (!m_batchOpen) ADD_FAILURE() << "a batch was ended that was not open";
        m_batchOpen = false;
    }
    void SetParameter(int) override {}
    GUI::TextureInterface* GetTexture(const std::string& name) override {
        lookups.push_back(name);
        const auto found = m_textures.find(Key(name));
        if (found != m_textures.end()) return found->second.get();
        return m_answerUnknown && !name.empty() ? FindOrMake(name) : nullptr;
    }
    bool DrawRectOutline(const GUI::RectCorners& rect, GUI::Color colour) override {
        Record(RecordedDraw::Kind::Outline, nullptr, colour, rect, false);
        return true;
    }
    bool DrawDebugOutline(const GUI::RectCorners& rect) override {
        Record(RecordedDraw::Kind::DebugOutline, nullptr, GUI::Color{255, 0, 0, 255}, rect, false);
        return true;
    }
    bool SetClipRect(const GUI::ClipRect& clip) override {
        m_clipRect = clip;
        Record(RecordedDraw::Kind::Clip, nullptr, GUI::Color(), GUI::RectCorners(), false);
        return true;
    }
    bool EndFrame() override { return true; }
    const GUI::ScreenInfo* GetScreenSize() override { return &m_screen; }
    bool IsValid() override { return true; }
    bool IsActive() override { return true; }
    GUI::NamedRenderObject* CreateNamedObject() override { return nullptr; }
    GUI::TextureInterface* CreateTexture(const std::string& name, const GUI::ImageData& image) override {
        return AddTexture(name, image.width, image.height);
    }
    bool ReleaseTexture(const std::string& name) override { return m_textures.erase(Key(name)) != 0; }

private:
    static std::string Key(std::string name) {
        for (char& c : name) {
            if (c == '\\') c = '/';
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        return name;
    }
    RecordingTexture* FindOrMake(const std::string& name) {
        std::unique_ptr<RecordingTexture>& texture = m_textures[Key(name)];
        if (!texture) texture = std::make_unique<RecordingTexture>(name, 0, 0);
        return texture.get();
    }
    RecordedDraw& Record(RecordedDraw::Kind kind, GUI::TextureInterface* texture, GUI::Color colour,
                         const GUI::RectCorners& rect, bool filtered) {
        RecordedDraw draw;
        draw.kind = kind;
        if (auto* recorded = dynamic_cast<RecordingTexture*>(texture)) draw.texture = recorded->name;
        draw.colour = colour;
        draw.rect = rect;
        draw.filtered = filtered;
        draw.clip = m_clipRect;
        draws.push_back(std::move(draw));
        return draws.back();
    }

    std::map<std::string, std::unique_ptr<RecordingTexture>> m_textures;
    bool m_answerUnknown = true;
    bool m_failDraws = false;
    bool m_batchOpen = false;
    GUI::ScreenInfo m_screen{1024, 768, 1};
};

}  // namespace TestSupport
