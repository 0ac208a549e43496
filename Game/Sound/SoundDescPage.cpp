// The level editor's page of a sound description: the play list or the environment sound it
// plays, and its flags.
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SoundDesc.h"
#include "StdLibrary/Std/FileUtils.h"
#include "engine/audio/Audio.h"
#include "engine/dda/ValueInfo.h"
#include "engine/io/Select.h"

namespace Game::Sound {

namespace {

// No template, then every play list of the catalogue.
void PlayListChoices(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    items.emplace_back();
    if (const auto* global = static_cast<const GlobalSoundDesc*>(context)) global->GetPlayListNames(items);
}

// No file, then every ".wav" below "<sound root>/environment", named as descriptions name them:
// relative to the sound root.
void EnvironmentSoundChoices(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    items.emplace_back();
    std::string root = xAudio::sound_root;
    while (!root.empty() && root.back() == '/') root.pop_back();
    try {
        for (xIo::xRepository::eSelect select(root + "/environment"); select.Valid(); select.Next()) {
            std::string extension = FileUtils::ExtractFileExt(*select);
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // Selected names are canonical (lower case); the root keeps its length.
            if (extension == "wav" && select.Key().size() > root.size() + 1) items.push_back(select.Key().substr(root.size() + 1));
        }
    } catch (const std::invalid_argument&) {
        // A sound root the repository refuses offers no files.
    }
}

// Takes the editor's new value into `field`; true when it differs.
template <class T>
bool Take(T& field, const T& edited) {
    if (edited == field) return false;
    field = edited;
    return true;
}

}  // namespace

bool SoundDesc::EditParams() {
    bool changed = false;
    xDda::eValueInfo templateInfo = xDda::eValueInfo::Default();
    templateInfo.browse = &PlayListChoices;
    templateInfo.browseContext = const_cast<GlobalSoundDesc*>(m_global);
    string edited = m_template;
    if (Utility::DDAParamString("template name", &edited, templateInfo)) {
        Utility::DDAReadString(&edited);
        changed |= Take(m_template, edited);
    }
    xDda::eValueInfo nameInfo = xDda::eValueInfo::Default();
    nameInfo.browse = &EnvironmentSoundChoices;
    edited = m_param.name;
    if (Utility::DDAParamString("name", &edited, nameInfo)) {
        Utility::DDAReadString(&edited);
        changed |= Take(m_param.name, edited);
    }
    bool looped = m_param.looped;
    if (Utility::DDAParamBool("looped", &looped)) {
        Utility::DDAReadBool(&looped);
        changed |= Take(m_param.looped, looped);
    }
    bool ambient = !m_param.posi;
    if (Utility::DDAParamBool("ambient", &ambient)) {
        Utility::DDAReadBool(&ambient);
        changed |= Take(m_param.posi, !ambient);
    }
    return changed;
}

}  // namespace Game::Sound
