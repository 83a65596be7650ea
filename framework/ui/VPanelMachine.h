// The state machine every panel carries: four trunk states (closed, opening, opened, closing)
// that set the panel's input flags and play its animator's state of the same name.
#pragma once

#include "framework/core/VStateMachine.h"

namespace Lurix {

class VPanel;

class VPanelMachine : public VStateMachine {
    ENGINE_TYPE(VPanelMachine, VStateMachine)

    explicit VPanelMachine(VPanel* panel) : _panel(panel) {}

    VPanel* panel() const { return _panel; }

    void Initialize() override;
    void DoDestroy() override;

  protected:
    void WhileThunkStateIsNull() override;

  private:
    VPanel* _panel;
};

}  // namespace Lurix
