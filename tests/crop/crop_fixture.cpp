/*
 * Builds the world the crop controller is tested in: a fake program answering its context
 * callbacks, a widget painting a generated 640 x 480 picture where the fitted video would be, and
 * four CropFields in their own window. CropFixture wires the area's mouse signals to the
 * controller's mediaPlayer1 handlers and shows the area before any test runs. As a result, the
 * overlay parts on it can be found by object name, and mouse events can go through its window. The
 * helpers drive input as a user would: focus and select before typing, and press, move, release
 * for a drag.
 */
#include "crop_fixture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace lw::test {

CropContext FakeProgram::context()
{
    CropContext c;
    // Each callback captures this, so the FakeProgram must outlive the controller; the fixture
    // declares program first and crop last, so crop is destroyed first.
    c.logEvent = [this](const QString& text) { events.push_back(text); };
    c.reportError = [this](const QString& message, const QString& mark) { errors.emplace_back(message, mark); };
    c.videoOpen = [this] { return videoOpen; };
    c.pausePlayer = [this] { ++pauseCalls; };
    c.play = [this] { ++playCalls; };
    c.playState = [this] { return playState; };
    c.videoGeometry = [this] { return geometry; };
    c.grabBitmapSize = [this] { return grabBitmap; };
    return c;
}

QColor pictureColourAt(int videoX, int videoY)
{
    // Sky over ground with a sun: colours a crop line or handle could not
    // be mistaken for.
    if (videoY < 300) {
        const int dx = videoX - 470;
        const int dy = videoY - 110;
        // A disc of radius 60 centred at (470, 110) in video pixels.
        if (dx * dx + dy * dy < 60 * 60)
            return QColor(250, 200, 40);
        return QColor(60 + videoY / 6, 110 + videoY / 5, 200);
    }
    return QColor(70, 130 - (videoY - 300) / 4, 50 + videoX / 16);
}

PictureArea::PictureArea()
{
    // The same 480 x 320 size as the area in FakeProgram's geometry.
    setFixedSize(480, 320);
    // paintEvent fills every pixel, so nothing behind the widget needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

static QImage makePicture()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, pictureColourAt(x, y));
    return picture;
}

void PictureArea::paintEvent(QPaintEvent*)
{
    // Built once on the first paint and shared by every later paint and test.
    static const QImage picture = makePicture();
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Same rectangle as FakeProgram::geometry, 427 x 320 from x 26, so the picture lies exactly
    // where the crop arithmetic puts the video.
    p.drawImage(QRect(26, 0, 427, 320), picture);
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    // Points are reported in the area's own coordinates, which the controller's handlers take as
    // they are.
    const QPoint p = event->position().toPoint();
    emit pressed(p.x(), p.y());
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit moved(p.x(), p.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit released(p.x(), p.y());
}

CropFixture::CropFixture()
    : edLeft(new CropField(&fieldsHost)),
      edTop(new CropField(&fieldsHost)),
      edWidth(new CropField(&fieldsHost)),
      edHeight(new CropField(&fieldsHost))
{
    auto* layout = new QVBoxLayout(&fieldsHost);
    for (auto [field, name] : {std::pair{edLeft, "edLeft"}, std::pair{edTop, "edTop"},
                               std::pair{edWidth, "edWidth"}, std::pair{edHeight, "edHeight"}}) {
        field->setObjectName(QString::fromLatin1(name));
        layout->addWidget(field);
    }
    // The area is handed in as the overlay's parent, which is why part() finds the parts among its
    // children.
    crop = std::make_unique<CropController>(state, program.context(),
                                            CropFieldSet{edLeft, edTop, edWidth, edHeight}, &area);
    QObject::connect(&area, &PictureArea::pressed, crop.get(), &CropController::mediaPlayer1MouseDown);
    QObject::connect(&area, &PictureArea::moved, crop.get(), &CropController::mediaPlayer1MouseMove);
    QObject::connect(&area, &PictureArea::released, crop.get(), &CropController::mediaPlayer1MouseUp);
    fieldsHost.show();
    // Placed at the origin and waited on until exposed, so windowHandle() exists for the mouse
    // helpers.
    area.move(0, 0);
    area.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
}

void CropFixture::openVideo()
{
    // Visibility comes first; filloutEdits(true) then writes the whole-video values, and the
    // overlay is placed from them.
    crop->setCropAreaVisible(true);
    crop->filloutEdits(true);
}

QWidget* CropFixture::part(const char* objectName) const
{
    auto* widget = area.findChild<QWidget*>(QString::fromLatin1(objectName));
    // A missing part is recorded as a test failure naming it, and the null is returned.
    EXPECT_NE(widget, nullptr) << objectName;
    return widget;
}

void CropFixture::press(QPoint areaPoint)
{
    QTest::mousePress(area.windowHandle(), Qt::LeftButton, {}, areaPoint);
}

void CropFixture::moveMouse(QPoint areaPoint)
{
    QTest::mouseMove(area.windowHandle(), areaPoint);
}

void CropFixture::release(QPoint areaPoint)
{
    QTest::mouseRelease(area.windowHandle(), Qt::LeftButton, {}, areaPoint);
}

void CropFixture::drag(QPoint from, QPoint to)
{
    press(from);
    // Only one move, so the drag jumps straight to its end point.
    moveMouse(to);
    release(to);
}

void CropFixture::typeInto(CropField* field, const QString& keys)
{
    field->setFocus();
    // Selecting first makes the typed keys replace the text, so each key after the first extends
    // the typed prefix.
    field->selectAll();
    QTest::keyClicks(field, keys);
}

} // namespace lw::test
