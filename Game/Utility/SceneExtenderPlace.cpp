/*
 * Keeps up to four named records for the whole program, so that an extender's position can be
 * fixed before its class is known. Each entry point finds the place by name or makes it, so
 * keeping and filling may come in either order. A place kept without a factory gets one that
 * creates an empty extender tied to the same record.
 */
#include "Game/Utility/SceneExtenderPlace.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <string>

namespace Utility {

namespace {

struct KeptPlace {
    std::string name;
    xScene::eExtender::eIR_Info record;
    // Held apart from record.create, so that a factory given before the place is kept is still
    // there when the template is built.
    xScene::eExtender* (*create)() = nullptr;
};

// A deque: the records stay where they are while places are added.
std::deque<KeptPlace>& KeptPlaces() {
    static std::deque<KeptPlace> places;
    return places;
}

class EmptyPlaceExtender : public xScene::eExtender {
public:
    explicit EmptyPlaceExtender(const eIR_Info& record) : m_record(record) {}
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override { return m_record; }

private:
    // A reference, so that E_StaticInfo answers with the place's own record and not a copy.
    const eIR_Info& m_record;
};

// A scene's factory takes no argument: one factory of the empty extender per place.
template <size_t Index>
xScene::eExtender* MakeEmptyPlaceExtender() {
    return new (std::nothrow) EmptyPlaceExtender(KeptPlaces()[Index].record);
}
constexpr std::array<xScene::eExtender* (*)(), 4> kEmptyPlaceFactories = {
    &MakeEmptyPlaceExtender<0>, &MakeEmptyPlaceExtender<1>, &MakeEmptyPlaceExtender<2>, &MakeEmptyPlaceExtender<3>};

// Sets index to the place's position, which also picks its empty factory; a fifth name throws
// std::logic_error.
KeptPlace& PlaceNamed(const char* name, size_t& index) {
    std::deque<KeptPlace>& places = KeptPlaces();
    for (index = 0; index < places.size(); ++index)
        if (places[index].name == name) return places[index];
    if (places.size() == kEmptyPlaceFactories.size())
        throw std::logic_error(std::string("no room for another kept scene extender place: ") + name);
    KeptPlace& place = places.emplace_back();
    place.name = name;
    // Points into the place's own string, so that string must not change afterwards.
    place.record.name = place.name.c_str();
    return place;
}

xScene::eExtender* (*FactoryOf(const KeptPlace& place, size_t index))() {
    return place.create ? place.create : kEmptyPlaceFactories[index];
}

}  // namespace

xScene::eExtender::eIR_Info& SceneExtenderPlace(const char* name) {
    size_t index = 0;
    return PlaceNamed(name, index).record;
}

void KeepSceneExtenderPlace(const char* name, uint8_t flag) {
    size_t index = 0;
    KeptPlace& place = PlaceNamed(name, index);
    xScene::eExtender::eIR_Info templ;
    templ.name = place.name.c_str();
    templ.create = FactoryOf(place, index);
    templ.flag = flag;
    xScene::eExtender::RegisterStaticInfo(place.record, templ);
}

void FillSceneExtenderPlace(const char* name, xScene::eExtender* (*create)()) {
    size_t index = 0;
    KeptPlace& place = PlaceNamed(name, index);
    place.create = create;
    place.record.create = FactoryOf(place, index);
}

}  // namespace Utility
