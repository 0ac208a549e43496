#pragma once
// What a unit is showing over its head (entity property "emotiocons"): the current emotion, the
// previous one and the game time in seconds when the current one began. Tasks set it when they
// start and clear it when they stop (Game::AI::SetEmotion); the flag-view painter draws the icon
// with the emotions table's rhythm. A unit without its own property is answered with the shared
// default, on which setting an emotion does nothing.
//
// Saved form: {emotion "attack"} (nothing while the unit shows none); the previous emotion and the
// start time are not saved.
#include "engine/core/Tag.h"
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class EmotionsManager : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "emotiocons";

    static EmotionsManager& SharedDefault();
    // The entity's own property, or null.
    static EmotionsManager* Find(const xEntity::eEntity* entity);
    // The entity's own property, or the shared default.
    static const EmotionsManager& Of(const xEntity::eEntity* entity);

    // The rule of SetEmotion: a cleared emotion is remembered as the previous one, and an emotion
    // set again (the same, or the one just cleared) keeps its start time.
    void Set(const eTag& emotion, float nowSeconds);

    const eTag& Current() const { return m_current; }
    const eTag& Previous() const { return m_previous; }
    float StartTime() const { return m_startTime; }

    const eIR_Info& IR_Info() const override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;

private:
    eTag m_current;
    eTag m_previous;
    float m_startTime = 0.0f;
};

}  // namespace Game::AI
