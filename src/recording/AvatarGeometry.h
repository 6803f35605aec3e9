#pragma once

namespace lw {

// The crop rectangle in video pixels, as whole numbers.
struct CropRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Right and bottom are exclusive.
struct PixelBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelBounds&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The crop scaled, aspect kept, to fit inside the avatar box.
struct FitSize {
    double width = 0;
    double height = 0;
};

// Capture timer interval for a frame rate: round(1000 / fps).
int captureIntervalMs(int framesPerSecond);

// A frame's delay in hundredths of a second: whole tens of milliseconds.
int gifDelayCs(int delayMs);

// A crop wider than the box (relatively) fills its width; otherwise,
// equal aspects included, it fills its height.
FitSize fitCropIntoBox(const CropRect& crop, int avatarWidth, int avatarHeight);

// The size the whole video picture would have when scaled so that the crop
// takes its fitted size.
PixelSize frameSize(const FitSize& fit, const CropRect& crop, int videoWidth, int videoHeight);

// The crop inside a captured frame of the given width; the frame's width to
// video width ratio scales both directions.
PixelBounds sourceRect(const CropRect& crop, int frameWidth, int videoWidth);

// Where the fitted crop lands in the avatar: centred across the dimension it
// does not fill.
PixelBounds destinationRect(const CropRect& crop, const FitSize& fit, int avatarWidth,
                          int avatarHeight);

} // namespace lw
