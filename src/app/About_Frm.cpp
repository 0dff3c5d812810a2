/*
 * Builds a small fixed-size window in which two pictures and one line of text act as links. The
 * dialog installs itself as event filter on those three labels, and eventFilter() turns a
 * left-button release on one of them into its click method, which passes a URL from the static
 * functions to dialogs(). The version label starts with a bare caption and gets its number from
 * event(), when the window is shown or activated.
 */
#include "app/About_Frm.h"

#include "platform/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/FormFont.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrlQuery>

#include <algorithm>

// The pictures live in the UI library's resources, which a static link would otherwise drop.
static void initResources()
{
    // The macro declares a function of the global namespace, so this helper has to stay outside
    // the anonymous namespace below.
    Q_INIT_RESOURCE(resources);
}

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Set before sizeHint() is asked, as the hint is measured in the label's current font.
    label->setFont(font);
    // The width given is a minimum: in a 91 wide rectangle a text that needs 104 gets 104, one
    // that needs 80 keeps 91.
    label->setGeometry(geometry);
    // Where the font is replaced by a wider one, the text still shows whole.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

QLabel *makePicture(QWidget *parent, const char *name, const QString &resource, const QRect &geometry)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(geometry);
    picture->setPixmap(QPixmap(resource));
    // The picture is stretched to the rectangle without keeping its proportions, so the rectangle
    // has to have the picture's shape.
    picture->setScaledContents(true);
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

QFont calibri(bool bold = false)
{
    QFont f;
    // Carlito has Calibri's metrics.
    f.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    f.setPointSize(10);
    f.setBold(bold);
    return f;
}

} // namespace

TAbout::TAbout(QWidget *parent)
    : QDialog(parent)
{
    // Comes before makePicture(), which loads its pixmap from ":/about/" at once.
    initResources();
    setObjectName(QStringLiteral("About"));
    //: The About window's title
    setWindowTitle(tr("About"));
    // No layout is used: the rectangles below are positions within this size and have to change
    // with it.
    setFixedSize(203, 231);
    UseFormFont(this);

    Label1 = makeLabel(this, "Label1", tr("This app. is powered by :"), QRect(8, 11, 135, 15), calibri());
    Image1 = makePicture(this, "Image1", QStringLiteral(":/about/ffmpeg.png"), QRect(27, 35, 150, 40));
    Label2 = makeLabel(this, "Label2", tr("Buy me a coffee :"), QRect(8, 98, 91, 15), calibri());
    Image4 = makePicture(this, "Image4", QStringLiteral(":/about/donate.png"), QRect(35, 123, 133, 62));
    Label3 = makeLabel(this, "Label3",
                       //: A link that writes an e-mail to the developers
                       tr("Send me an E-mail"), QRect(18, 191, 171, 25), calibri(true));
    Label3->setAlignment(Qt::AlignCenter);
    Label_Version = makeLabel(this, "Label_Version",
                              //: Until the window is shown, when the version number follows
                              tr("Version :"), QRect(5, 215, 193, 14), FormFont());

    // QLabel has no click signal. A further link needs an entry here and a branch in
    // eventFilter().
    for (QLabel *clickable : {Image1, Image4, Label3})
        clickable->installEventFilter(this);
}

QUrl TAbout::FfmpegSiteUrl()
{
    return QUrl(QStringLiteral("https://ffmpeg.org/"));
}

QUrl TAbout::DonationUrl()
{
    return QUrl(QStringLiteral("https://ffmpeg.org/donations.html"));
}

QUrl TAbout::FeedbackUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto URL has no host: the address is its path, and the subject and body follow as the
    // query.
    url.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Ondrix user feedback"));
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("Hello,"));
    url.setQuery(query);
    return url;
}

void TAbout::FormActivate()
{
    //: The program's version number follows
    Label_Version->setText(tr("Version : ") + QStringLiteral(HARVOLT_VERSION));
}

void TAbout::Image1Click()
{
    dialogs().openUrl(FfmpegSiteUrl());
}

void TAbout::Image4Click()
{
    dialogs().openUrl(DonationUrl());
}

void TAbout::Label3Click()
{
    dialogs().openUrl(FeedbackUrl(QStringLiteral(HARVOLT_FEEDBACK_ADDRESS)));
}

bool TAbout::event(QEvent *event)
{
    // Show also covers a window that appears without becoming active. When both events come, the
    // text is simply set again.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return QDialog::event(event);
}

bool TAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = qobject_cast<QLabel *>(watched);
        // The position is relative to the label, so a press that is dragged off before the release
        // does nothing: at x = 160 it is outside the 150 wide Image1.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (label == Image1)
                guarded(this, [this] { Image1Click(); });
            else if (label == Image4)
                guarded(this, [this] { Image4Click(); });
            else if (label == Label3)
                guarded(this, [this] { Label3Click(); });
            // The release is used up here; other buttons and releases outside go on to the base
            // class.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
