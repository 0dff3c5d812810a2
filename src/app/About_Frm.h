#pragma once

#include <QDialog>

// The About window: version and three links.
class TAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);
};
