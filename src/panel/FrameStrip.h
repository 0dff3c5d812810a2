#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

// A row of small frames along a file, each standing for a whole second: a click on one picks its
// time; Left/Right step by a second and Page Up/Down by ten from the moment shown, which the
// frame nearest to it marks.
class FrameStrip : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStrip(QWidget *parent = nullptr);

    // The frames' times, in order; their pictures come later.
    void setTimes(const QList<int> &seconds);
    const QList<int> &times() const { return m_times; }
    void setPicture(int index, const QImage &image);
    bool hasPicture(int index) const;
    // The moment shown (marked on the frame nearest before it).
    void setCurrent(int seconds);
    // Where the frame `index` is drawn.
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void picked(int seconds);
    // A key asked to move the moment shown by that many seconds.
    void stepped(int seconds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<int> m_times;
    QList<QImage> m_pictures;
    int m_current = 0;
};
