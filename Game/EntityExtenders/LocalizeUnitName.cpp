#include "Game/EntityExtenders/LocalizeUnitName.h"

#include "Game/gui/Localize.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void LocalizeUnitName::ComposeLocalizedName() {
    if (name.empty()) return;
    const string text = prefix + " " + name + " " + surname;
    string composed;
    Ui::Localize(text, composed);
    const size_t first = composed.find_first_not_of(' ');
    composed.erase(0, first == string::npos ? composed.size() : first);
    for (size_t at = composed.find(" ,"); at != string::npos; at = composed.find(" ,", at)) composed.erase(at, 1);
    localizedName = composed;
}

void LocalizeUnitName::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        if (key == "prefixid") reader >> prefixid;
        else if (key == "nameid") reader >> nameid;
        else if (key == "surnameid") reader >> surnameid;
        else if (key == "prefix") reader >> prefix;
        else if (key == "name") reader >> name;
        else if (key == "surname") reader >> surname;
    });
}

void LocalizeUnitName::Save(xIo::xSdl::eWriter& writer) const {
    writer["prefixid"] << prefixid;
    writer["nameid"] << nameid;
    writer["surnameid"] << surnameid;
    writer["prefix"] << prefix;
    writer["name"] << name;
    writer["surname"] << surname;
}

void LocalizeUnitName::SetLocalizedName(const string& text) {
    localizedName = text;
    name = text;
    surname.clear();
}

void LocalizeUnitName::TakeNameFrom(const LocalizeUnitName& other) {
    name = other.name;
    ComposeLocalizedName();
}

}  // namespace Game
