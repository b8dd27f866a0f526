#pragma once
// The floor the ruler is measured against: the least a ruler-like window can be.
// A frameless window that stays on top, painting a few lines, with a label that
// shows the pointer's position every 400 ms.

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace zentrel::bench {

class FloorWindow : public QWidget {
public:
    FloorWindow(int width, int height) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
        setGeometry(0, 0, width, height);
        m_label = new QLabel(this);
        m_label->setGeometry(90, 7, 64, 13);
        m_timer.setInterval(400);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(QCursor::pos()); });
        m_timer.start();
    }

    // One firing: the pointer's position into the label.
    void tick(QPoint pointer) { m_label->setText(QString("%1 : %2").arg(pointer.x()).arg(pointer.y())); }
    QTimer& timer() { return m_timer; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xE0, 0xD0, 0x90));
        for (int x = 0; x < width(); x += 6) painter.drawLine(x, height() - 4, x, height() - 1);
        painter.drawLine(0, 0, width() - 1, 0);
    }

private:
    QLabel* m_label = nullptr;
    QTimer m_timer;
};

}  // namespace zentrel::bench
