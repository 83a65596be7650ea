// The device's exit-dialog listener (the device interface com.halcy.lib.ExitListener): the
// player's "exit" closes the app through the SDK, "no" is only logged. Nothing makes one yet; the
// exit dialog's answers reach the game as exit messages instead.
#pragma once

namespace Lurix {

class ExitListener {
  public:
    static constexpr const char* kInterface = "com.halcy.lib.ExitListener";

    void onExit();
    void onNo();
};

}  // namespace Lurix
