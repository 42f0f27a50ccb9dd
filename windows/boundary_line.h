// A boundary line of an hour panel: one pixel high in the text colour, as thick as the rest of
// the window on any screen.
#pragma once

#include <QFrame>

namespace orvaline {

class BoundaryLine : public QFrame {
    Q_OBJECT

public:
    explicit BoundaryLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvaline
