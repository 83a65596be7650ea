// Chooses the player's segment from the Segment_config rows.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <string>

#include "framework/core/VModule.h"

namespace Lurix {

class MSegmengtModule : public VModule {
    ENGINE_TYPE(MSegmengtModule, VModule)

    // Launch step: chooses the first passing Segment_config row; that table comes with segments, so
    // until then no row is chosen.
    virtual void JudgeSegment() {}
    // The chosen row's segment_name; empty while no row is chosen.
    virtual std::string segmentName() const { return {}; }
    // Whether a Segment_config row has been chosen.
    virtual bool hasSegmengtRow() const { return false; }
    // Sends the remote-configuration user properties that became known (the device country, the
    // acquisition) while they have not been sent yet; segments fill it.
    virtual void SendFirebaseProperty() {}
};

}  // namespace Lurix
