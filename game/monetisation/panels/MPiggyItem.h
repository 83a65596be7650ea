// The piggy bank's home icon: the pig of the bank's state and stage and the time left of its
// saving period; a click opens the bank.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class PiggyItemView;
class MArchiveModule;
class MPiggyModule;

class MPiggyItem : public MPoolUIComponent {
    ENGINE_TYPE(MPiggyItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "piggy_item";
    static constexpr int32_t kDaysText = 101913;
    static constexpr int32_t kNoPeriodText = 101914;
    static constexpr int32_t kCheckFrames = 30;

    MPiggyItem(engine::SceneObject* parent, engine::Vector2 position);

    void DoUpdate() override;
    void DoDestroy() override;
    void OnClick();

    bool CanBought() const { return _canBought; }
    void setCanBought(bool value);
    // The home pig of a stage, ready or not ("" keeps the current one).
    static std::string PigSprite(int32_t stage, bool ready);
    // HH:MM:SS under a day, else the days text and the days.
    static std::string TimeText(int64_t seconds);

    PiggyItemView* view() const;

  private:
    void OnBoughtStatusChange();
    void ShowTime();
    void AskForSprites();

    engine::Handle<PiggyItemView> _view;
    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MPiggyModule> _piggyModule;
    bool _canBought = false;
    bool _spritesAsked = false;
    // The sale sheet the pigs are on has come in: until then the icon keeps its picture.
    bool _sheetReady = false;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
