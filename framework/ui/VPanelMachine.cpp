// Panel state machine: its four states, and Closed as the state of a panel never opened.
#include "framework/ui/VPanelMachine.h"

#include "framework/ui/VPanelStates.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VPanelMachine, "Lurix.VPanelMachine")

void VPanelMachine::Initialize() {
    VStateMachine::Initialize();
    AddLogic(std::make_shared<VPanelClosedState>(this), true);
    AddLogic(std::make_shared<VPanelClosingState>(this), true);
    AddLogic(std::make_shared<VPanelOpenedState>(this), true);
    AddLogic(std::make_shared<VPanelOpeningState>(this), true);
}

void VPanelMachine::DoDestroy() {
    VStateMachine::DoDestroy();
    _panel = nullptr;
}

void VPanelMachine::WhileThunkStateIsNull() {
    Enter<VPanelClosedState>();
}

}  // namespace Lurix
