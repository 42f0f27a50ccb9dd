// A cell of the main window that shows one boundary's hour or minutes: a number the program
// computed, or a time text exactly as the user typed it, however long.
#pragma once

#include <QLabel>

namespace orvaline {

class BoundaryCell : public QLabel {
    Q_OBJECT

public:
    // How many characters of a text too wide for the cell are measured to find what fits: far
    // more than a cell can show.
    static constexpr int measuredCharacters = 64;

    explicit BoundaryCell(QWidget* parent = nullptr);

    // The cell keeps the size of its box; nothing measures the whole text for it.
    QSize sizeHint() const override { return size(); }
    QSize minimumSizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvaline
