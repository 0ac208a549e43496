#pragma once
// What fills a hint of the hint panel. The panel asks its subscribers in order whether they
// describe the target (Accepts) and lets those that do write into the hint (Fill). An interface
// subscriber's Fill answering true ends the asking; a scene or zone subscriber's Fill answering
// false cancels the whole hint. Accepts may keep what it found for the Fill that follows.
namespace GUI {
class BaseComponent;
}
namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::Ui {

struct HintContent;

class IGUIHintSubscriber {
public:
    virtual ~IGUIHintSubscriber() = default;
    virtual bool Accepts(GUI::BaseComponent* component) = 0;
    virtual bool Fill(HintContent& content) = 0;
};

class IEntityHintSubscriber {
public:
    virtual ~IEntityHintSubscriber() = default;
    virtual bool Accepts(xEntity::eEntity* entity) = 0;
    virtual bool Fill(HintContent& content, xEntity::eEntity* entity) = 0;
};

class IZoneHintSubscriber {
public:
    virtual ~IZoneHintSubscriber() = default;
    virtual bool Accepts(const xHelper::eZone* zone) = 0;
    virtual bool Fill(HintContent& content, const xHelper::eZone* zone) = 0;
};

}  // namespace Game::Ui
