#pragma once

#include "CropContext.h"
#include "CropController.h"
#include "CropField.h"
#include "CropOverlay.h"
#include "CropState.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace lw::test {

// Stands in for the window, the event log and the player: records what the
// crop editor asks of them and answers with settable values.
struct FakeProgram {
    std::vector<QString> events;
    std::vector<std::pair<QString, QString>> errors;
    bool videoOpen = true;
    std::uint8_t playState = 0;
    int pauseCalls = 0;
    int playCalls = 0;
    // A 640 x 480 video fitted into the 480 x 320 area.
    VideoGeometry geometry{640, 480, 427, 320, 26, 0};
    QSize grabBitmap{640, 480};

    CropContext context();
};

// The video area: shows a generated picture where a 640 x 480 video would be
// fitted, and reports mouse events in area coordinates as the player does.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    PictureArea();

signals:
    void pressed(int x, int y);
    void moved(int x, int y);
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The picture's colour at a point of the 640 x 480 test picture.
QColor pictureColourAt(int videoX, int videoY);

class CropFixture : public ::testing::Test {
protected:
    CropFixture();

    // What opening a video does to the crop editor.
    void openVideo();

    QWidget* part(const char* objectName) const;
    QRect partGeometry(const char* objectName) const { return part(objectName)->geometry(); }
    QPoint centreOf(const char* objectName) const { return partGeometry(objectName).center(); }

    // Mouse input through the area's window, so the toolkit routes it to the
    // part under the pointer and keeps a drag with the part that was pressed.
    void press(QPoint areaPoint);
    void moveMouse(QPoint areaPoint);
    void release(QPoint areaPoint);
    void drag(QPoint from, QPoint to);

    void typeInto(CropField* field, const QString& keys);

    FakeProgram program;
    CropState state;
    QWidget fieldsHost;
    CropField* edLeft;
    CropField* edTop;
    CropField* edWidth;
    CropField* edHeight;
    PictureArea area;
    std::unique_ptr<CropController> crop;
};

} // namespace lw::test
