/*
 * Draws a strip of near-equal cells, one per time, and turns clicks and keys into signals.
 * setTimes must come first, since it sizes the picture list that setPicture then fills by index.
 * Input never moves the mark itself: picked and stepped only report, and the mark follows when
 * setCurrent is called.
 */
#include "panel/FrameStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

FrameStrip::FrameStrip(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(36);
}

void FrameStrip::setTimes(const QList<int> &seconds)
{
    m_times = seconds;
    // Fresh null images drop the old pictures and keep both lists the same length, which
    // paintEvent relies on when it indexes m_pictures.
    m_pictures = QList<QImage>(seconds.size());
    update();
}

void FrameStrip::setPicture(int index, const QImage &image)
{
    if (index < 0 || index >= m_pictures.size())
        return;
    m_pictures[index] = image;
    update(cellRect(index));
}

bool FrameStrip::hasPicture(int index) const
{
    return index >= 0 && index < m_pictures.size() && !m_pictures.at(index).isNull();
}

void FrameStrip::setCurrent(int seconds)
{
    m_current = seconds;
    update();
}

QRect FrameStrip::cellRect(int index) const
{
    if (m_times.isEmpty())
        return {};
    const int n = int(m_times.size());
    // Both edges use the same formula, so neighbours meet without gap or overlap: width 100 with 3
    // frames gives 33, 33 and 34.
    const int left = width() * index / n;
    const int right = width() * (index + 1) / n;
    return QRect(left, 0, right - left, height());
}

QSize FrameStrip::sizeHint() const
{
    return QSize(480, 40);
}

void FrameStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    int marked = -1;
    // The last time not after m_current wins, so times must ascend: with 0, 10, 20 and 14 current,
    // index 1 is marked. Before the first time, none is.
    for (int i = 0; i < m_times.size(); ++i) {
        if (m_times.at(i) <= m_current)
            marked = i;
    }
    for (int i = 0; i < m_times.size(); ++i) {
        const QRect cell = cellRect(i).adjusted(1, 1, -1, -1);
        const QImage &image = m_pictures.at(i);
        if (!image.isNull()) {
            const QImage scaled = image.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(cell.center() - QPoint(scaled.width() / 2, scaled.height() / 2), scaled);
        } else {
            p.fillRect(cell, palette().color(QPalette::Mid));
        }
        if (i == marked) {
            p.setPen(QPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text), 2));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

void FrameStrip::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_times.size(); ++i) {
        if (cellRect(i).contains(event->position().toPoint())) {
            emit picked(m_times.at(i));
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void FrameStrip::keyPressEvent(QKeyEvent *event)
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepped(rightToLeft ? 1 : -1);
        return;
    case Qt::Key_Right:
        emit stepped(rightToLeft ? -1 : 1);
        return;
    case Qt::Key_PageUp:
        emit stepped(10);
        return;
    case Qt::Key_PageDown:
        emit stepped(-10);
        return;
    default:
        // The base class ignores keys it has no use for, so they still reach the parent widget.
        QWidget::keyPressEvent(event);
    }
}
