#include "app/qt/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

class BuiltInIconEngine final : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest drawn size that covers the request, else the largest.
        int chosen = kSizes[std::size(kSizes) - 1];
        for (int s : kSizes) {
            if (s >= size.width() && s >= size.height()) {
                chosen = s;
                break;
            }
        }
        QPixmap drawn(QString(":/icons/%1/zerudi.png").arg(chosen));
        if (drawn.size() == size || drawn.isNull()) return drawn;
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int s : kSizes) sizes.append(QSize(s, s));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new BuiltInIconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new BuiltInIconEngine);
}
