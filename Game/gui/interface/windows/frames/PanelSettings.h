#pragma once
// The settings file of an interface panel: a ".set" file whose named block (say
// "entity_list_setting") holds one {key value} item per setting. Each panel has its own settings
// type and a table of its keys; a key that is missing keeps its default, other items are passed
// over. A value must be a number of the key's kind within the key's range (a float also finite);
// anything else refuses the file with xIo::xSdl::EFormat naming it, the line and the column.
//
//     struct MySettings { float speed = 500.0f; int count = 5; };
//     constexpr PanelKey<MySettings> kMyKeys[] = {{"speed", &MySettings::speed, 1, 100000},
//                                                 {"count", &MySettings::count, 1, 100}};
//     LoadPanelSettings("/set/my_panel.set", "my_setting", kMyKeys, settings);
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace xIo::xSdl {
class eReader;
}

namespace Game::Ui {

// Where one key's value goes, and the range it must lie in (a bool takes no range).
struct PanelValue {
    std::string_view name;
    std::variant<float*, int*, bool*> target;
    double least;
    double most;
};

// Reads every `block` block (also inside the unnamed blocks of a ".set" file) into the targets.
// Throws EFormat on a fault; what was read before it stays.
void ReadPanelValues(xIo::xSdl::eReader& reader, std::string_view block, std::span<const PanelValue> values);

// One key of a settings type.
template <class Settings>
struct PanelKey {
    std::string_view name;
    std::variant<float Settings::*, int Settings::*, bool Settings::*> member;
    double least = 0.0;
    double most = 0.0;
};

// Reads the blocks over the settings: all of them or, on EFormat (which it throws on), none.
template <class Settings>
void ReadPanelSettings(xIo::xSdl::eReader& reader, std::string_view block, std::span<const PanelKey<Settings>> keys,
                       Settings& settings) {
    Settings read = settings;
    std::vector<PanelValue> values;
    values.reserve(keys.size());
    for (const PanelKey<Settings>& key : keys)
        std::visit([&](auto member) { values.push_back({key.name, &(read.*member), key.least, key.most}); }, key.member);
    ReadPanelValues(reader, block, values);
    settings = read;
}

// Opens the settings file of that resource name and runs `read` over it. A missing file gives
// false silently; EFormat from `read` is reported (the file, line and column and what is wrong)
// and gives false.
bool LoadPanelFile(const std::string& path, const std::function<void(xIo::xSdl::eReader&)>& read);

// The settings file of that resource name over the settings: all of it, or on a missing or
// malformed file (reported) nothing.
template <class Settings>
bool LoadPanelSettings(const std::string& path, std::string_view block, std::span<const PanelKey<Settings>> keys,
                       Settings& settings) {
    return LoadPanelFile(path, [&](xIo::xSdl::eReader& reader) { ReadPanelSettings(reader, block, keys, settings); });
}

}  // namespace Game::Ui
