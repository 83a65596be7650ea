// zuvu: runs the game headless for a number of frames (the window comes later).
#include "app/AppOptions.h"
#include "engine/time/Time.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    const int frames = options.frames.value_or(0);
    for (int i = 0; i < frames; ++i) engine::Time::BeginFrame(options.frameTime);
    return 0;
}
