#pragma once

#include <cstdint>

namespace lw {

// The crop editor's share of the program's working values. The window keeps
// one of these inside its program state and hands it to the CropController.
struct CropState {
    // Set by the program right before each of its own writes to a crop field,
    // consumed by that write's change notification.
    bool cropEditsUpdating = false;
    bool cropResizing = false;
    bool cropMoving = false;
    // Press point inside the dragged handle, in the handle's coordinates.
    std::int32_t resizeStartX = 0;
    std::int32_t resizeStartY = 0;
    // Press point of a move: drag-surface coordinates for a press on the
    // surface, area coordinates for a press on the picture.
    std::int32_t moveStartX = 0;
    std::int32_t moveStartY = 0;
    // Drag surface position at a press on the picture.
    std::int32_t moveStartLeft = 0;
    std::int32_t moveStartTop = 0;
};

} // namespace lw
