/*
 * Holds the name tables through which enumerations become option values and back, with the two
 * plain helpers that Pack and Unpack call. A table travels as a bare pointer, so its closing null
 * name is what tells a reader where to stop. Pack and Unpack fetch the tables directly through
 * Table<E>(), while RegisterValueTables hands the same arrays to xEnumWithNames::eTable.
 */
#include "Game/SaveLoad/OptionValues.h"

namespace Game::Options {

template <>
const xEnumWithNames::ePair* Table<VideoPreset>() {
    // The row order matters: Pack stores a row's position, so VP_HIGH travels as 3, and a row
    // inserted before it would change what index 3 means.
    static const xEnumWithNames::ePair table[] = {{"custom", 0}, {"low", 1}, {"medium", 2}, {"high", 3}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<xRender::eShadowQuality>() {
    static const xEnumWithNames::ePair table[] = {{"off", 0},  {"low", 1},     {"medium", 2},
                                                  {"high", 3}, {"highest", 4}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<xRender::eTextureFiltering>() {
    static const xEnumWithNames::ePair table[] = {{"none", 0}, {"bilinear", 1}, {"trilinear", 2}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<xParticleSystem::eFxQuality>() {
    static const xEnumWithNames::ePair table[] = {{"low", 0}, {"medium", 1}, {"high", 2}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<xRender::xLight::eQuality>() {
    static const xEnumWithNames::ePair table[] = {{"off", 0}, {"medium", 1}, {"full", 2}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<_D3DMULTISAMPLE_TYPE>() {
    // The numbers are Direct3D 9's own: 1 is the non-maskable type, and from 2 on they are sample
    // counts, so "4x" is both index 4 and value 4.
    static const xEnumWithNames::ePair table[] = {
        {"none", 0},  {"custom", 1}, {"2x", 2},   {"3x", 3},   {"4x", 4},   {"5x", 5},
        {"6x", 6},    {"7x", 7},     {"8x", 8},   {"9x", 9},   {"10x", 10}, {"11x", 11},
        {"12x", 12},  {"13x", 13},   {"14x", 14}, {"15x", 15}, {"16x", 16}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<Ui::HealthBarsViewMode>() {
    static const xEnumWithNames::ePair table[] = {{"all", 0}, {"over_cursors", 1}, {nullptr, 0}};
    return table;
}

template <>
const xEnumWithNames::ePair* Table<xRender::xShadow::eShadowType>() {
    static const xEnumWithNames::ePair table[] = {
        {"none", 0}, {"ground_shadowmap", 1}, {"cross_shadowmap", 2}, {"cross_filter_shadowmap", 3}, {nullptr, 0}};
    return table;
}

namespace {
template <class E>
void Install() {
    xEnumWithNames::eTable<E>::Set(Table<E>());
}
}  // namespace

void RegisterValueTables() {
    Install<VideoPreset>();
    Install<xRender::eShadowQuality>();
    Install<xRender::eTextureFiltering>();
    Install<xParticleSystem::eFxQuality>();
    Install<xRender::xLight::eQuality>();
    Install<_D3DMULTISAMPLE_TYPE>();
    Install<Ui::HealthBarsViewMode>();
    Install<xRender::xShadow::eShadowType>();
}

std::string ValueToString(const xDda::eValue& value) {
    std::string text;
    // Testing the type first gives "" for any other kind without a mismatched Get, which the value
    // would report.
    if (value.Type() == xDda::Type<std::string>()) value.Get(text);
    return text;
}

void PackValue(bool flag, xDda::eValue& value) { value.Set(flag); }

}  // namespace Game::Options
