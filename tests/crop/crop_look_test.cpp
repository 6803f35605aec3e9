#include "crop_fixture.h"

#include <QDir>
#include <QImage>

namespace lw::test {
namespace {

using CropLook = CropFixture;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kShadow(128, 128, 128);

TEST_F(CropLook, PartsHaveTheirCursors)
{
    const std::pair<const char*, Qt::CursorShape> cases[] = {
        {"szLeftTop", Qt::SizeFDiagCursor},  {"szRightBottom", Qt::SizeFDiagCursor},
        {"szRightTop", Qt::SizeBDiagCursor}, {"szLeftBottom", Qt::SizeBDiagCursor},
        {"szLeftMiddle", Qt::SizeHorCursor}, {"szRightMiddle", Qt::SizeHorCursor},
        {"szTopMiddle", Qt::SizeVerCursor},  {"szBottomMiddle", Qt::SizeVerCursor},
        {"CropImage", Qt::SizeAllCursor},    {"lnleft", Qt::ArrowCursor},
    };
    for (auto [name, shape] : cases)
        EXPECT_EQ(part(name)->cursor().shape(), shape) << name;
}

TEST_F(CropLook, VisibilitySwitchesAllThirteenParts)
{
    const auto partsShown = [this] {
        int shown = 0;
        for (const char* name : {"szLeftTop", "szTopMiddle", "szRightTop", "szRightMiddle", "szRightBottom",
                                 "szBottomMiddle", "szLeftBottom", "szLeftMiddle", "lnleft", "lntop", "lnright",
                                 "lnBottom", "CropImage"})
            shown += part(name)->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(partsShown(), 0) << "hidden until a video is open";
    openVideo();
    EXPECT_EQ(partsShown(), 13);
    crop->setCropAreaVisible(false);
    EXPECT_EQ(partsShown(), 0);
}

TEST_F(CropLook, VisibilityChangeReturnsWhileTheAreaIsOffScreen)
{
    area.hide();
    crop->setCropAreaVisible(true);
    EXPECT_TRUE(crop->overlay().isShown());
}

// The overlay drawn on a picture, pixel by pixel: dotted sides exactly on the
// crop's lines, handles white with their shadow, the picture untouched
// inside. Also leaves the picture for a person to look at.
TEST_F(CropLook, OverlayDrawsCrispOnThePicture)
{
    openVideo();
    edLeft->setValue(120);
    edTop->setValue(60);
    edWidth->setValue(360);
    edHeight->setValue(300);
    const CropOverlayModel& m = crop->overlayModel();
    const QImage shot = area.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(480, 320));
    shot.save(QDir(QStringLiteral(LW_CROP_SCREENSHOT_DIR)).filePath(QStringLiteral("crop-overlay.png")));

    // Sides: alternate black and white from each line's start, clear of handles.
    const int x0 = m.x0(), y0 = m.y0(), x1 = m.x1(), y1 = m.y1();
    for (int y = y0 + 6; y < m.szLeftMiddle.top - 1; ++y) {
        const QColor expected = (y - y0) % 2 == 0 ? kBlack : kWhite;
        EXPECT_EQ(shot.pixelColor(x0, y), expected) << "left side at y " << y;
        EXPECT_EQ(shot.pixelColor(x1, y), expected) << "right side at y " << y;
    }
    for (int x = x0 + 6; x < m.szTopMiddle.left - 1; ++x) {
        const QColor expected = (x - x0) % 2 == 0 ? kBlack : kWhite;
        EXPECT_EQ(shot.pixelColor(x, y0), expected) << "top side at x " << x;
        EXPECT_EQ(shot.pixelColor(x, y1), expected) << "bottom side at x " << x;
    }
    // Handles: 8 x 9, centred on the corners, white face, grey right and bottom.
    for (AreaPoint h : {m.szLeftTop, m.szRightBottom, m.szTopMiddle, m.szLeftMiddle}) {
        EXPECT_EQ(shot.pixelColor(h.left + 3, h.top + 4), kWhite);
        EXPECT_EQ(shot.pixelColor(h.left + 7, h.top + 4), kShadow);
        EXPECT_EQ(shot.pixelColor(h.left + 3, h.top + 8), kShadow);
        EXPECT_NE(shot.pixelColor(h.left + 8, h.top + 4), kShadow) << "no wider than 8";
        EXPECT_NE(shot.pixelColor(h.left + 3, h.top + 9), kShadow) << "no higher than 9";
    }
    // Inside and just outside the rectangle the picture shows unchanged.
    crop->setCropAreaVisible(false);
    const QImage bare = area.grab().toImage();
    for (QPoint p : {QPoint(x0 + 1, y0 + 20), QPoint((x0 + x1) / 2, (y0 + y1) / 2), QPoint(x1 - 1, y1 - 20),
                     QPoint(x0 - 1, y0 + 20), QPoint(x1 + 1, y1 - 20)})
        EXPECT_EQ(shot.pixelColor(p), bare.pixelColor(p)) << p.x() << ", " << p.y();
}

} // namespace
} // namespace lw::test
