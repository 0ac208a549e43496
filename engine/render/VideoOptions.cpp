/*
 * Ties the video option values to their stored names and adds the parameter that holds them to the
 * options. Update passes each value by reference to the exchange functions under its name, with
 * nested levels for the screen settings. Enumerated values go through name lists whose order must
 * match the numbers used in code.
 */
#include "engine/render/VideoOptions.h"

#include <memory>

#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/render/RenderSwitches.h"

namespace xRender {

eVideoOptions::eVideoOptions() : eParameter("video") {}

const xDda::eEnumType& eVideoOptions::MultiSampleTypes() {
    // A name's place in the list is its value: "2x" is 2 and "16x" is 16, in line with
    // D3DMULTISAMPLE_16_SAMPLES. A name inserted in the middle would shift those after it.
    static const xDda::eEnumType types("_D3DMULTISAMPLE_TYPE",
                                       {"none", "custom", "2x", "3x", "4x", "5x", "6x", "7x", "8x", "9x", "10x", "11x",
                                        "12x", "13x", "14x", "15x", "16x"});
    return types;
}

const xDda::eEnumType& eVideoOptions::TextureFilterings() {
    static const xDda::eEnumType types("eTextureFiltering", {"none", "bilinear", "trilinear"});
    return types;
}

const xDda::eEnumType& eVideoOptions::FxQualities() {
    static const xDda::eEnumType types("eFxQuality", {"low", "medium", "high"});
    return types;
}

const xDda::eEnumType& eVideoOptions::LightQualities() {
    static const xDda::eEnumType types("eQuality", {"off", "medium", "full"});
    return types;
}

void eVideoOptions::Update() {
    // SublevelEnd is called only where its SublevelBegin answered true, and the inner level ends
    // before the outer one.
    if (xDda::SublevelBegin("screen")) {
        xDda::Exchange("resolution", m_resolution);
        xDda::Exchange("full_screen", m_fullScreen);
        xDda::Exchange("vertical_sync", m_verticalSync);
        if (xDda::SublevelBegin("antialiasing")) {
            xDda::ExchangeEnumeration("mode", m_multiSample, MultiSampleTypes());
            xDda::SublevelEnd();
        }
        xDda::SublevelEnd();
    }
    xDda::ExchangeWithin("gamma", m_gamma, kLeastGamma, kMostGamma);
    xDda::Exchange("texture_quality", m_textureQuality);
    // Exchanged straight with the renderer's global rather than a member, so a value read here is
    // in force at once.
    xDda::ExchangeEnumeration("shadow", xShadow::type, xShadow::Types());
    xDda::Exchange("grass", m_grass);
    xDda::Exchange("refraction", m_refraction);
    xDda::Exchange("glow", m_glow);
    xDda::ExchangeEnumeration("texture_filtering", m_textureFiltering, TextureFilterings());
    xDda::ExchangeEnumeration("fx_quality", m_fxQuality, FxQualities());
    xDda::ExchangeEnumeration("lights_quality", m_lightsQuality, LightQualities());
    xDda::ExchangeWithin("model_quality", m_modelQuality, 0, 1);
}

void RegisterVideoOptions() {
    // The group can hold parameters of other types, so the search goes by type. Finding one
    // returns early, which keeps a repeated call from adding a second.
    for (eOptions::eParameter* parameter : eOptions::Group("video").Parameters()) {
        if (dynamic_cast<eVideoOptions*>(parameter)) return;
    }
    eOptions::Keep(std::make_unique<eVideoOptions>());
}

}  // namespace xRender
