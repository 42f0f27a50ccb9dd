// A window manager frames a window only once it is mapped, and tells the frame's size through a
// later move: the placement is kept until then, and given up as soon as the window is moved by
// anyone else.
#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvaline {

namespace {

enum class Placement { Centred, WhereTheSystemPutsIt };

QRect availableArea(const QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// The frame's top-left corner, moved inside the area where it lies left of or above it.
QPoint reachable(const QRect& frame, const QRect& area) {
    return {std::max(frame.left(), area.left()), std::max(frame.top(), area.top())};
}

QPoint placed(const QRect& frame, const QRect& area, Placement placement) {
    if (placement == Placement::WhereTheSystemPutsIt) {
        return reachable(frame, area);
    }
    QRect centred = frame;
    centred.moveCenter(area.center());
    return reachable(centred, area);
}

constexpr const char* keeperName = "placementKeeper";

class PlacementKeeper : public QObject {
public:
    PlacementKeeper(QWidget* window, Placement placement)
        : QObject(window), window_(window), placement_(placement) {
        setObjectName(QString::fromLatin1(keeperName));
        window->installEventFilter(this);
    }

    void place() {
        const QRect area = availableArea(window_);
        if (area.isEmpty()) {
            return;
        }
        const QRect frame = window_->frameGeometry();
        const QPoint corner = placed(frame, area, placement_);
        placedFrame_ = QRect(corner, frame.size());
        if (corner != frame.topLeft()) {
            window_->move(corner);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Move) {
            const QRect frame = window_->frameGeometry();
            if (!placedFrame_.isValid() || frame.size() != placedFrame_.size()) {
                place();
            } else if (frame.topLeft() != placedFrame_.topLeft()) {
                // Moved by the user or by the window manager's own rules: theirs from now on.
                window_->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget* window_;
    Placement placement_;
    QRect placedFrame_;
};

PlacementKeeper* keeperOf(QWidget* window) {
    // Only keepers carry this name.
    return static_cast<PlacementKeeper*>(
        window->findChild<QObject*>(QString::fromLatin1(keeperName), Qt::FindDirectChildrenOnly));
}

void replaceKeeper(QWidget* window, Placement placement, bool placeNow) {
    // Placing a window again starts afresh.
    delete keeperOf(window);
    auto* keeper = new PlacementKeeper(window, placement);
    if (placeNow) {
        keeper->place();
    }
}

} // namespace

void centreOnScreen(QWidget* window) {
    replaceKeeper(window, Placement::Centred, true);
}

void showCentredOnScreen(QWidget* window) {
    centreOnScreen(window);
    window->show();
    // Some window systems know the frame as soon as the window is shown, and send no move.
    if (PlacementKeeper* keeper = keeperOf(window)) {
        keeper->place();
    }
}

void keepReachable(QWidget* window) {
    replaceKeeper(window, Placement::WhereTheSystemPutsIt, false);
}

} // namespace orvaline
