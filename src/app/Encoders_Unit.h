#pragma once

#include <QDialog>
#include <QObject>

class QWidget;

// The two-page "Encoders" window.
class TEncoders_Frm : public QDialog
{
    Q_OBJECT
public:
    explicit TEncoders_Frm(QWidget *parent = nullptr);
};

// Runs "ffmpeg -encoders" and shows its video and audio encoders in a new TEncoders_Frm.
class EncodersListing : public QObject
{
    Q_OBJECT
public:
    EncodersListing(QWidget *dialogParent, QObject *parent = nullptr);
    void PrintEncodersClick();

signals:
    void windowShown(TEncoders_Frm *window);

private:
    QWidget *m_dialogParent;
};
