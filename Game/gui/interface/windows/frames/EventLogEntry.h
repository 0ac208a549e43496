#pragma once
// The entries of the event log. An entry has a text (localization keys and tagged text), an icon,
// the advisor's line voiced when it is added, and an id: fixed ids replace their earlier entry
// (0 the castle-attack warning, 1 the treasury warning), -1 takes the next automatic id (from 3
// on, never repeated in a run). An entry that names an entity focuses the camera on it and
// selects it when clicked, as long as the entity lives.
//
//     log.Add(std::make_unique<EventFocusEntity>("#ui_Log_castle", castle, "#PalaceSiege_Adviser_ask", 0));
#include <string>

#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class IEventLogAction {
public:
    static constexpr int kCastleAttackId = 0;
    static constexpr int kTreasuryId = 1;
    static constexpr int kAutoId = -1;

    IEventLogAction(std::string text, std::string icon, std::string advice, int id);
    virtual ~IEventLogAction() = default;
    IEventLogAction(const IEventLogAction&) = delete;
    IEventLogAction& operator=(const IEventLogAction&) = delete;

    virtual void OnSelect() {}
    // Hands the advice to the log voice (which takes only "#" keys of more than one character).
    virtual void PlayAdvice();
    virtual const std::string& GetText() const { return m_text; }
    virtual const std::string& GetIcon() const { return m_icon; }
    virtual xEntity::eEntity* GetEntity() const { return nullptr; }
    virtual bool IsValid() const { return true; }

    const std::string& GetAdvice() const { return m_advice; }
    int GetId() const { return m_id; }

private:
    std::string m_text;
    std::string m_icon;
    std::string m_advice;
    int m_id;
};

class EventFocusEntity : public IEventLogAction {
public:
    // The camera-focus event, {entity, 0}: focus without following.
    static constexpr int EV_FOCUS_CAMERA = 7000285;

    // The icon is "IMG_" and the entity's raw id (empty for no entity).
    EventFocusEntity(std::string text, xEntity::eEntity* entity, std::string advice, int id);
    EventFocusEntity(std::string text, std::string icon, xEntity::eEntity* entity, std::string advice, int id);

    void OnSelect() override;
    xEntity::eEntity* GetEntity() const override { return m_entity.Get(); }
    // False for an entity whose "view_options" leave it out of the log.
    bool IsValid() const override;

private:
    eSoftLink<xEntity::eEntity> m_entity;
};

}  // namespace Game::Ui
