// Loading panel base: follows the trunk progress state and steps the shown bar towards it.
#include "framework/resources/VBaseLoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/Asset.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/resources/VProgressState.h"

namespace Lurix {

// Each update copies the trunk state's progress into a target and moves the shown rate towards it,
// then writes the rate, in whole percent, to bar and text. Open sets both rates back to 0. Without
// a progress state the last target stays in force, so the bar carries on towards it.
ENGINE_TYPE_DEFINE(VBaseLoadingPanel, "Lurix.VBaseLoadingPanel")

VBaseLoadingPanel::VBaseLoadingPanel(std::string templatePath) : VPanel(std::move(templatePath), kDepth) {}

void VBaseLoadingPanel::Open(bool direct, const VArgs& args) {
    VPanel::Open(direct, args);
    _targetRate = 0;
    _currentRate = 0;
    // The handle is filled in DoStart; while it is empty, only the two rates are reset.
    if (VBaseLoadingPanelView* view = _myView.get()) {
        if (engine::Slider* bar = view->progress_bar.get()) bar->setValue(0);
        if (engine::Text* text = view->progress_text.get()) text->setText("00%");
    }
}

void VBaseLoadingPanel::DoStart() {
    VPanel::DoStart();
    _myView = GetView<VBaseLoadingPanelView>();
}

void VBaseLoadingPanel::DoUpdate() {
    VPanel::DoUpdate();
    const auto machine = V::GameMachine();
    auto state = machine ? std::dynamic_pointer_cast<VProgressState>(machine->trunkState()) : nullptr;
    if (state) {
        _targetRate = state->progress();
        _currentGameState = state;
    } else {
        _currentGameState.reset();
    }
    if (_currentRate < 1) {
        // Only the rise is limited: from 0.30 with a step of 0.01, a target of 0.90 gives 0.31,
        // but a target of 0.20 pulls the bar straight back to 0.20.
        _currentRate = std::min(_currentRate + std::max(0.002f, step_by_step_rate()), _targetRate);
        // Snapping to 1 closes this block until the next Open, so the assets are freed once per
        // fill.
        if (_currentRate > 0.999f) {
            FreeUnusedAssets();
            _currentRate = 1;
        }
    }
    VBaseLoadingPanelView* view = _myView.get();
    if (view == nullptr) return;
    const float value = WholePercent(_currentRate);
    engine::Slider* bar = view->progress_bar.get();
    if (bar != nullptr) bar->setValue(value);
    if (engine::Text* text = view->progress_text.get())
        text->setText(PercentText(bar ? bar->value() : value));
}

// For example, 0.125 becomes 12.5 and then 0.12, while 0.375 becomes 37.5 and then 0.38.
float VBaseLoadingPanel::WholePercent(float rate) {
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(rate * 100)) / 100);
}

std::string VBaseLoadingPanel::PercentText(float barValue) {
    // Seven significant digits: 0.29f * 100 reads 29, not 28.999998.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(barValue * 100));
    return std::string(buffer) + "%";
}

void VBaseLoadingPanel::FreeUnusedAssets() {
    engine::Asset::UnloadUnused();
}

}  // namespace Lurix
