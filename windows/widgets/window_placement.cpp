// A window manager frames a window only once it is mapped, and tells the frame's size through a
// later move: the placement is kept until then, and given up as soon as the window is moved by
// anyone else.
#include "widgets/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>

namespace orvaline {

namespace {

enum class Placement { Centred, WhereTheSystemPutsIt, BesideAnchor };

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

// The frame moved as little as it takes to lie inside the area, or, larger than the area, to have
// its top-left corner there.
QPoint pushedInside(const QRect& frame, const QRect& area) {
    const int left = std::min(frame.left(), area.left() + area.width() - frame.width());
    const int top = std::min(frame.top(), area.top() + area.height() - frame.height());
    return reachable(QRect(QPoint(left, top), frame.size()), area);
}

// Centred, or where the system put it; a window whose anchor is gone is centred.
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
    PlacementKeeper(QWidget* window, Placement placement, const QWidget* anchor)
        : QObject(window), window_(window), placement_(placement), anchor_(anchor) {
        setObjectName(QString::fromLatin1(keeperName));
        window->installEventFilter(this);
    }

    void place() {
        // Beside its anchor, a window belongs on the anchor's screen, whichever it was opened on.
        const QRect area = availableArea(anchor_ ? anchor_.data() : window_);
        if (area.isEmpty()) {
            return;
        }
        const QRect frame = window_->frameGeometry();
        if (placement_ == Placement::BesideAnchor && anchor_) {
            // The frame's margins are the window system's: the window keeps them as it narrows.
            const QSize margins = frame.size() - window_->size();
            const QRect target = besideRect(frame, window_->minimumSizeHint() + margins,
                                            anchor_->frameGeometry(), area);
            QRect placedFrame = target;
            if (target.size() != frame.size()) {
                window_->resize(target.size() - margins);
                // A window may not narrow that far: what it took is placed.
                const QSize taken = window_->size() + margins;
                if (taken != target.size()) {
                    placedFrame = QRect(
                        besideFrame(QRect(QPoint(), taken), anchor_->frameGeometry(), area), taken);
                }
            }
            placedFrame_ = placedFrame;
            if (placedFrame.topLeft() != frame.topLeft()) {
                window_->move(placedFrame.topLeft());
            }
            return;
        }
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
    QPointer<const QWidget> anchor_;
    QRect placedFrame_;
};

PlacementKeeper* keeperOf(QWidget* window) {
    // Only keepers carry this name.
    return static_cast<PlacementKeeper*>(
        window->findChild<QObject*>(QString::fromLatin1(keeperName), Qt::FindDirectChildrenOnly));
}

void replaceKeeper(QWidget* window, Placement placement, bool placeNow,
                   const QWidget* anchor = nullptr) {
    // Placing a window again starts afresh.
    delete keeperOf(window);
    auto* keeper = new PlacementKeeper(window, placement, anchor);
    if (placeNow) {
        keeper->place();
    }
}

void showPlaced(QWidget* window) {
    window->show();
    // Some window systems know the frame as soon as the window is shown, and send no move.
    if (PlacementKeeper* keeper = keeperOf(window)) {
        keeper->place();
    }
}

// How much of the anchor a frame would hide.
qint64 hiddenArea(const QRect& frame, const QRect& anchor) {
    const QRect hidden = frame.intersected(anchor);
    return hidden.isEmpty() ? 0 : qint64(hidden.width()) * hidden.height();
}

} // namespace

QPoint besideFrame(const QRect& frame, const QRect& anchor, const QRect& area) {
    const std::array<QPoint, 3> sides{
        QPoint(anchor.left() + anchor.width(), anchor.top()),
        QPoint(anchor.left() - frame.width(), anchor.top()),
        QPoint(anchor.left(), anchor.top() + anchor.height()),
    };
    QPoint best;
    qint64 leastHidden = -1;
    for (const QPoint& side : sides) {
        const QPoint corner = pushedInside(QRect(side, frame.size()), area);
        const qint64 hidden = hiddenArea(QRect(corner, frame.size()), anchor);
        // The first side wins a tie: right before left before below.
        if (leastHidden < 0 || hidden < leastHidden) {
            best = corner;
            leastHidden = hidden;
        }
    }
    return best;
}

void centreOnScreen(QWidget* window) {
    replaceKeeper(window, Placement::Centred, true);
}

void showCentredOnScreen(QWidget* window) {
    centreOnScreen(window);
    showPlaced(window);
}

QRect besideRect(const QRect& frame, const QSize& minimum, const QRect& anchor, const QRect& area) {
    const QSize size = frame.size();
    const QPoint whole = besideFrame(frame, anchor, area);
    if (hiddenArea(QRect(whole, size), anchor) == 0) {
        return {whole, size};
    }
    // Narrowed to the room on the right, else on the left, where that room holds its minimum.
    const int roomRight = area.left() + area.width() - (anchor.left() + anchor.width());
    const int roomLeft = anchor.left() - area.left();
    for (const int room : {roomRight, roomLeft}) {
        if (room >= minimum.width() && room < size.width()) {
            const QSize narrowed(room, size.height());
            const QPoint corner = besideFrame(QRect(QPoint(), narrowed), anchor, area);
            if (hiddenArea(QRect(corner, narrowed), anchor) == 0) {
                return {corner, narrowed};
            }
        }
    }
    // Room nowhere: as narrow as it may be, where it hides the least.
    const QSize narrowest(std::min(size.width(), minimum.width()), size.height());
    return {besideFrame(QRect(QPoint(), narrowest), anchor, area), narrowest};
}

bool hidesNothingBeside(const QRect& frame, const QSize& minimum, const QRect& anchor,
                        const QRect& area) {
    return hiddenArea(besideRect(frame, minimum, anchor, area), anchor) == 0;
}

void showBeside(QWidget* window, const QWidget* anchor) {
    // Where it cannot stand clear of its anchor, the window is one of its own, which the anchor
    // comes above again once clicked; clear of it, the window system keeps it above its anchor.
    const QRect area = availableArea(anchor);
    const QSize margins = window->frameGeometry().size() - window->size();
    const bool keptAbove = area.isEmpty() || hidesNothingBeside(window->frameGeometry(),
                                                                window->minimumSizeHint() + margins,
                                                                anchor->frameGeometry(), area);
    if (!keptAbove && window->windowType() == Qt::Dialog) {
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    }
    replaceKeeper(window, Placement::BesideAnchor, true, anchor);
    if (!keptAbove) {
        window->winId();
        window->windowHandle()->setTransientParent(nullptr);
    }
    showPlaced(window);
}

void keepReachable(QWidget* window) {
    replaceKeeper(window, Placement::WhereTheSystemPutsIt, false);
}

} // namespace orvaline
