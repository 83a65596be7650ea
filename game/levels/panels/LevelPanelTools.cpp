// Shared steps of the level screens.
#include "game/levels/panels/LevelPanelTools.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPoolModule.h"
#include "framework/ui/VPanel.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MGuideDesign.h"
#include "game/base/SoundKey.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/rewards/panels/MLevelRewardPanel.h"

namespace Lurix {

// Gives the level screens shared helpers for labels, sounds, sprites, guide steps, effects and the
// way back to an event panel. They hold no state of their own: services are looked up through V on
// each call, and a missing one ends or skips the step. Blink alone keeps something of the
// caller's, a pointer to its flag.
void LevelPanelTools::SetLanguageText(const engine::Handle<engine::Text>& label, int32_t key) {
    if (label) label->setText(VTools::GetLanguageText(key));
}

void LevelPanelTools::PlayClick() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

// An empty name or a sprite the panel does not find clears the image and disables it, so no blank
// box is drawn; a later call with a found sprite enables it again.
void LevelPanelTools::SetSprite(engine::Image* image, const VPanel* panel, const std::string& name) {
    if (image == nullptr || panel == nullptr) return;
    engine::Sprite* sprite = name.empty() ? nullptr : panel->GetSprite(name);
    image->setSprite(sprite != nullptr ? sprite->uiSprite() : nullptr);
    image->setEnabled(sprite != nullptr);
}

// Starts a guide design only when the next level is 2 or 3, with a separate design for each; at
// other levels nothing happens.
void LevelPanelTools::DesignAtLevel(int32_t atLevel2, int32_t atLevel3) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    auto* const design = MGuideDesign::Current();
    if (!archive || !design) return;
    if (archive->nextLevel() == 2) design->NewDesign(atLevel2);
    if (archive->nextLevel() == 3) design->NewDesign(atLevel3);
}

void LevelPanelTools::BackToEventPanel(ELevel ladder) {
    const auto ui = V::UIModule();
    if (!ui) return;
    // The level panels close before the pool and bundle sweeps below, so that what they were using
    // can count as unused by then.
    ui->ClosePanel({&MGamingPanel::StaticType(), &MPlayPanel::StaticType(), &MBalanceLossPanel::StaticType(),
                    &MBalanceWinPanel::StaticType(), &MLevelRewardPanel::StaticType()});
    if (const auto pools = V::PoolModule()) pools->GC();
    if (const auto loads = V::LoadModule()) loads->GCUnUseBundle();
    if (ladder == ELevel::FestivalLevels) {
        ui->OpenPanel<MFestivalPanel>();
    } else {
        // Any ladder other than the festival one ends up here, so call this for the two event
        // ladders only.
        ui->OpenPanel<MMonthlyPanel>();
    }
}

void LevelPanelTools::Blink(const engine::Handle<engine::Text>& line, bool& fadeIn, int32_t period) {
    // The period counts frames: 60 acts on frames 60, 120 and so on. Testing for zero first keeps
    // the remainder from dividing by zero.
    if (!line || period <= 0 || engine::Time::frameCount() % period != 0) return;
    bool* flag = &fadeIn;
    // The flag flips only when the fade completes, so the next one goes the other way. The
    // callback holds the flag's address, so the flag must live as long as the label that guards
    // it.
    engine::UiTweens::Fade(line.get(), fadeIn ? 1.0f : 0.0f, 1.0f)->OnComplete([flag, line] {
        if (line) *flag = !*flag;
    });
}

void LevelPanelTools::ShowEffect(const engine::Handle<engine::SceneObject>& effect, bool on) {
    if (!effect) return;
    effect->SetActive(on);
    if (!on) return;
    for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Each system is stopped and then played, so showing an effect that is already active
        // starts it again.
        system->Stop(false);
        system->Play(false);
    }
}

}  // namespace Lurix
