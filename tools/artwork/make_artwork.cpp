// Draws the program's two bundled pictures:
//   gs.bmp   480 x 320, fills the video area until a video is opened
//   logo.bmp 405 x  55, the About window's logo
// and the small arrows of the skin's spin fields and drop-down lists.
// Usage: lw_make_artwork DATA_DIR SKIN_DIR

#include "Skin.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Qt takes the first listed family it finds installed.
QFont font(int pixelSize, int weight)
{
    QFont f;
    f.setFamilies({"Noto Sans", "Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

void paintFilmFrame(QPainter& p, const QRectF& r, const QColor& tint, qreal angle)
{
    p.save();
    // Drawing in a box centred on the origin makes rotate turn the frame about its own centre;
    // save and restore undo the turn and brush for the next call.
    p.translate(r.center());
    p.rotate(angle);
    const QRectF box(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x33, 0x4a));
    p.drawRoundedRect(box, 8, 8);
    p.setBrush(tint);
    // The tinted picture is inset 8 px at the sides and 14 px at top and bottom, leaving bands for
    // the holes.
    p.drawRoundedRect(box.adjusted(8, 14, -8, -14), 4, 4);
    // Sprocket holes along both edges.
    p.setBrush(QColor(0x12, 0x17, 0x22));
    // For a 104 px frame, x runs from -42 in steps of 14 while below 44. That gives 7 holes per
    // edge, each 6 px tall and 4 px in from the edge.
    for (qreal x = box.left() + 10; x < box.right() - 8; x += 14) {
        p.drawRoundedRect(QRectF(x, box.top() + 4, 7, 6), 1.5, 1.5);
        p.drawRoundedRect(QRectF(x, box.bottom() - 10, 7, 6), 1.5, 1.5);
    }
    p.restore();
}

void paintPlayBadge(QPainter& p, const QPointF& centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    // A nearly opaque white disc of radius 19, with a right-pointing triangle in the accent colour
    // on top.
    p.drawEllipse(centre, 19, 19);
    QPainterPath triangle;
    triangle.moveTo(centre + QPointF(-6, -9));
    triangle.lineTo(centre + QPointF(10, 0));
    triangle.lineTo(centre + QPointF(-6, 9));
    triangle.closeSubpath();
    p.setBrush(lw::skin::kAccent);
    p.drawPath(triangle);
}

void paintStep(QPainter& p, qreal x, int number, const QString& text)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // The disc centre at 283 is the middle of the 18 px number box starting at 274, so digit and
    // disc line up; the label starts 24 px to the right.
    p.drawEllipse(QPointF(x + 9, 283), 9, 9);
    p.setPen(QColor(0xdd, 0xe4, 0xf0));
    p.setFont(font(11, QFont::Bold));
    p.drawText(QRectF(x, 274, 18, 18), Qt::AlignCenter, QString::number(number));
    p.setFont(font(12, QFont::Normal));
    p.drawText(QRectF(x + 24, 274, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, text);
}

QImage gettingStarted()
{
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(240, 120), 300);
    glow.setColorAt(0, QColor(0x1e, 0x2a, 0x42));
    glow.setColorAt(1, QColor(0x0d, 0x11, 0x17));
    p.fillRect(image.rect(), glow);

    // The two tilted side frames are painted first and the upright centre one last, on top. The
    // badge sits at that frame's centre: 188 + 52 = 240 and 38 + 42 = 80.
    paintFilmFrame(p, QRectF(150, 46, 104, 84), QColor(0x3b, 0x82, 0xf6), -8);
    paintFilmFrame(p, QRectF(226, 46, 104, 84), QColor(0x6d, 0x5d, 0xf6), 8);
    paintFilmFrame(p, QRectF(188, 38, 104, 84), lw::skin::kAccent, 0);
    paintPlayBadge(p, QPointF(240, 80));

    p.setPen(QColor(0xf4, 0xf7, 0xfb));
    p.setFont(font(24, QFont::Bold));
    p.drawText(QRectF(0, 150, 480, 34), Qt::AlignCenter, "Open a video to begin");
    p.setPen(QColor(0xa9, 0xb4, 0xc8));
    p.setFont(font(13, QFont::Normal));
    p.drawText(QRectF(0, 188, 480, 20), Qt::AlignCenter, "Press Open Video above, or choose File \u203a Open video.");
    p.drawText(QRectF(0, 208, 480, 20), Qt::AlignCenter, "AVI, MP4, MPEG, WMV, MOV and 3GP files work.");

    // A faint 1 px divider above the row of steps.
    p.fillRect(QRectF(60, 252, 360, 1), QColor(255, 255, 255, 30));
    paintStep(p, 52, 1, "Open a video");
    paintStep(p, 178, 2, "Clip and crop");
    paintStep(p, 316, 3, "Press Start");
    return image;
}

QImage logo()
{
    QImage image(405, 55, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 405, 0);
    band.setColorAt(0, lw::skin::kHeaderTop);
    band.setColorAt(1, lw::skin::kHeaderBottom);
    p.fillRect(image.rect(), band);
    // The 37 px mark at y 9 leaves 9 px above and below it in the 55 px band.
    lw::paintBrandMark(p, QRectF(12, 9, 37, 37));

    p.setPen(QColor(0xf4, 0xf7, 0xfb));
    p.setFont(font(26, QFont::Bold));
    p.drawText(QRectF(60, 4, 250, 34), Qt::AlignLeft | Qt::AlignVCenter, "Loopwright");
    p.setPen(QColor(0x9f, 0xe8, 0xdf));
    p.setFont(font(12, QFont::Normal));
    p.drawText(QRectF(61, 33, 330, 16), Qt::AlignLeft | Qt::AlignVCenter, "Looping GIF avatars from your videos");
    QLinearGradient line(0, 0, 405, 0);
    line.setColorAt(0, lw::skin::kAccent);
    line.setColorAt(1, lw::skin::kAccentDeep);
    // The accent line covers the bottom two rows, 53 and 54.
    p.fillRect(QRectF(0, 53, 405, 2), line);
    return image;
}

// A filled triangle pointing up or down, drawn at twice the size and
// scaled down, so its edges are smooth.
QImage arrow(bool up)
{
    QImage image(16, 10, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined bytes, so it is cleared to transparent first. The other
    // pictures are covered entirely by a gradient fill.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5b, 0x66, 0x78));
    QPainterPath path;
    if (up) {
        path.moveTo(1, 9);
        path.lineTo(8, 1);
        path.lineTo(15, 9);
    } else {
        path.moveTo(1, 1);
        path.lineTo(8, 9);
        path.lineTo(15, 1);
    }
    path.closeSubpath();
    p.drawPath(path);
    // The painter must end before the image is scaled; halving 16x10 to 8x5 smooths the edges.
    p.end();
    return image.scaled(8, 5, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is already set, so no display is needed. The
    // application must exist before fonts and painting are used, hence before the argument check.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR SKIN_DIR\n", argv[0]);
        // Usage errors exit with 2, failed writes with 1.
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString skinDir = QString::fromLocal8Bit(argv[2]);
    // The && chain stops at the first failed save, leaving later files unwritten. The opaque
    // pictures become 24-bit RGB before saving as BMP, while the arrows keep their alpha in PNG.
    const bool ok = gettingStarted().convertToFormat(QImage::Format_RGB888).save(dir + "/gs.bmp", "BMP")
        && logo().convertToFormat(QImage::Format_RGB888).save(dir + "/logo.bmp", "BMP")
        && arrow(true).save(skinDir + "/arrow-up.png", "PNG")
        && arrow(false).save(skinDir + "/arrow-down.png", "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
