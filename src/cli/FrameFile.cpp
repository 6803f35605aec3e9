/*
 * Loads one frame picture through Qt's image reader, admitting only PNG and PPM, and turns it into
 * the encoder's Bitmap with toBitmap.
 */
#include "FrameFile.h"

#include "CliArgs.h"
#include "QImagePicture.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace lw::cli {

Bitmap readFrameFile(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    const QByteArray format = reader.format();
    // An empty format means Qt could not open the file or recognise its contents; checking the
    // format before reading lets a readable GIF or JPEG be refused by its format name.
    if (format.isEmpty())
        throw InputError("cannot read frame " + path + ": " + reader.errorString().toStdString());
    if (format != "png" && format != "ppm")
        throw InputError("frame " + path + " is " + format.toStdString() + ", not PNG or PPM");
    const QImage image = reader.read();
    if (image.isNull())
        throw InputError("cannot read frame " + path + ": " + reader.errorString().toStdString());
    return toBitmap(image);
}

} // namespace lw::cli
