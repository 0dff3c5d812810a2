#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;

// The About window: version and three links.
class TAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);

    void FormActivate();
    void Image1Click();
    void Image4Click();
    void Label3Click();

    static QUrl FfmpegSiteUrl();
    static QUrl DonationUrl();
    // "mailto:" the address, subject "Ondrix user feedback", body "Hello,".
    static QUrl FeedbackUrl(const QString &address);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Label1;
    QLabel *Image1;
    QLabel *Label2;
    QLabel *Image4;
    QLabel *Label3;
    QLabel *Label_Version;
};
