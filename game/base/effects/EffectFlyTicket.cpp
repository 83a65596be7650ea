// The flying ticket.
#include "game/base/effects/EffectFlyTicket.h"

#include "engine/anim/Tweens.h"
#include "engine/math/Vector3.h"

namespace Lurix {

// Flies a ticket along a curve, turning it and changing its particles' start size with the
// flight's progress, while a separate sequence grows and then shrinks it. The end of the flight
// tween, not of the scale sequence, gives the effect back.
ENGINE_TYPE_DEFINE(EffectFlyTicketView, "Lurix.EffectFlyTicketView")
ENGINE_TYPE_DEFINE(EffectFlyTicket, "Lurix.EffectFlyTicket")

void EffectFlyTicketView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(ticket, effect_star_transform);
}

EffectFlyTicket::EffectFlyTicket(engine::BezierPath* curve, engine::Transform* parent, VPanel* panel)
    : MFlyEffect(kTemplateName, curve, parent) {
    BindPanelAtlas(panel);
    _view = GetView<EffectFlyTicketView>();
    if (_view && _view->effect_star_transform) _view->effect_star_transform->Play();
}

void EffectFlyTicket::Start() {
    // The kill callback holds this reference, keeping the effect alive during the flight even if
    // the caller drops it.
    auto keep = self();
    FlyAlong(kFlySeconds,
             [](MFlyEffect& effect, float v) {
                 const EffectFlyTicketView* view = static_cast<EffectFlyTicket&>(effect).ticketView();
                 if (view == nullptr) return;
                 if (engine::Transform* ticket = view->ticket.get())
                     ticket->setLocalEulerAngles(engine::Vector3(0, 0, kTurnDegrees * v));
                 LerpStartSize(view->effect_star_transform.get(), kStartSizeFrom, kStartSizeTo, v);
             })
        // Also when the copy is destroyed on the way: the effect is given back either way.
        ->OnKill([keep] {
            // An effect destroyed before its tween is killed must not be destroyed a second time.
            if (!keep->isDestroyed()) keep->DoDestroy();
        });
    // Checked after the flight is launched, so a copy without a ticket transform still flies and
    // is given back.
    if (!_view || !_view->ticket) return;
    engine::Transform* ticket = _view->ticket.get();
    // A reused copy may still have the turn and scale of its last flight.
    ticket->setLocalEulerAngles(engine::Vector3::zero());
    ticket->setLocalScale(engine::Vector3::one());
    // The scale runs beside the flight, on the library's default ease.
    auto size = engine::Tweens::NewSequence();
    size->Append(engine::Tweens::Scale(ticket, kGrownScale, kGrowSeconds));
    size->Append(engine::Tweens::Scale(ticket, kLandedScale, kShrinkSeconds));
    // Runs on unscaled time, so a changed time scale does not stretch or freeze the scaling.
    size->SetUnscaled();
    Track(size);
}

}  // namespace Lurix
