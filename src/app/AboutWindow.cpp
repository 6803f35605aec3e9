/*
 * Builds the modal About dialog at fixed pixel positions: a logo label filled from a bitmap in the
 * data folder, a right-aligned version label, a framed three-line notice, and two
 * caption-and-button links. Every child is created with this dialog as its parent, so Qt frees
 * them with it, and only the logo label is kept, for hasLogo. The link buttons pass their target
 * path to the Shell, which is held by reference and must outlive the dialog. A logo that cannot be
 * read is reported once through Dialogs during construction, and the label stays empty.
 */
#include "AboutWindow.h"

#include "Dialogs.h"
#include "Shell.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lw {

namespace {

const char* const kNotice[] = {
    "Loopwright 2.0. Copyright \u00a9 2026 Quillmark. All rights reserved.",
    "This program is protected by copyright law and international treaties.",
    "Unauthorised copying or distribution of it may be prosecuted.",
};

// Lays the notice lines top to bottom in a fixed 404 by 58 box. The frame is parented to the
// dialog, so the caller may drop the returned pointer.
QFrame* noticeFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName("NoticeFrame");
    frame->setGeometry(7, 85, 404, 58);
    auto* lines = new QVBoxLayout(frame);
    lines->setContentsMargins(8, 4, 8, 4);
    lines->setSpacing(0);
    for (const char* line : kNotice)
        lines->addWidget(new QLabel(QString::fromUtf8(line), frame));
    return frame;
}

} // namespace

AboutWindow::AboutWindow(Shell& shell, Dialogs& dialogs, const BundledPages& pages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , shell_(shell)
{
    setObjectName("AboutWindow");
    setWindowTitle("About");
    setModal(true);
    setFixedSize(421, 235);

    logoImage_ = new QLabel(this);
    logoImage_->setObjectName("LogoImage");
    logoImage_->setGeometry(7, 5, 405, 55);
    // Must come after logoImage_ is created, because loadLogo writes its pixmap into that label.
    loadLogo(dialogs, pages.dataDir + "/logo.bmp");

    // Right-aligned text whose left edge sits at 347.
    auto* version = new QLabel("Version 2.0", this);
    version->setObjectName("VersionLabel");
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setGeometry(347, 65, 65, 16);

    noticeFrame(this);
    addLink("HomePageLink", "Home page:", "Quillmark home page", 151, pages.home());
    addLink("SupportLink", "Support:", "Loopwright support", 178, pages.support());

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("AboutOkButton");
    ok->setGeometry(309, 199, 92, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool AboutWindow::hasLogo() const
{
    // True only when loadLogo got a readable image, since a failed read never sets a pixmap on the
    // label.
    return !logoImage_->pixmap().isNull();
}

void AboutWindow::loadLogo(Dialogs& dialogs, const QString& path)
{
    // QImageReader detects the format from the file, and its errorString gives the reason when
    // read returns a null image.
    QImageReader reader(path);
    const QImage logo = reader.read();
    if (logo.isNull()) {
        // The user sees the path and the reader's reason; the dialog still opens, just without a
        // logo.
        dialogs.error(QString("Cannot open file \"%1\". %2").arg(path, reader.errorString()));
        return;
    }
    logoImage_->setPixmap(QPixmap::fromImage(logo));
}

void AboutWindow::addLink(const char* name, const QString& caption, const QString& text, int top,
                          const QString& target)
{
    auto* label = new QLabel(caption, this);
    // The caption sizes itself to its text at x 8, and the button starts at x 71, one pixel above
    // the caption's top.
    label->move(8, top);
    label->adjustSize();
    auto* link = new QPushButton(text, this);
    link->setObjectName(name);
    link->setProperty("link", true);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(target);
    link->setGeometry(71, top - 1, 220, 18);
    // target is captured by value, so the path outlives this call; this is captured only to reach
    // shell_ when the button is clicked.
    connect(link, &QPushButton::clicked, this, [this, target] { shell_.openDocument(target); });
}

} // namespace lw
