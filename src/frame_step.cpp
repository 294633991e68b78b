#include "frame_step.h"

#include "business_day/autoplay_player.h"
#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/runtime.h"
#include "state/data_manager.h"

FrameStep::FrameStep(platform::Host& host, platform::Runtime& rt,
                     const platform::InputScript& script, Options options)
    : host_(host), rt_(rt), script_(script), options_(options) {}

bool FrameStep::run() {
    if (host_.device().endRequested()) return false;
    const auto& frames = options_.frames;
    if (frames && rt_.frameNumber() >= *frames) return false;
    platform::FrameInput input = host_.collectInput();
    if (host_.device().endRequested()) return false;
    script_.apply(rt_.frameNumber(), input);
    // The built-in player's touches join the real ones, as a second finger would.
    if (auto* player = rt_.find<autoplayPlayer>()) player->appendInput(input);
    const bool last = frames && rt_.frameNumber() + 1 == *frames;
    if (options_.wantScreenshot && (last || !frames)) host_.captureNextFrame();
    rt_.frame(input);
    // The record appears with the title screen; it learns then whether the keys are on.
    if (options_.devKeys)
        if (dataManager* data = findDataManager()) data->devKeysEnabled = true;
    return true;
}
