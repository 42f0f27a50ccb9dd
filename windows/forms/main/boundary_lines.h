// The boundary lines of an hour panel: one pixel high in the text colour, as thick as the rest
// of the window on any screen. One widget draws them all, so that a panel does not build, show
// and paint 26 widgets for as many strokes.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace orvaline {

class BoundaryLines : public QWidget {
    Q_OBJECT

public:
    explicit BoundaryLines(QWidget* parent);

    // A line in the parent's coordinates: a rectangle one pixel high. The widget covers all of
    // its lines and nothing more.
    void addLine(const QRect& line);
    const QList<QRect>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> lines_;
};

} // namespace orvaline
