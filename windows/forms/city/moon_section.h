// The section "Lune" of the city window: the instant it is for, the Moon's phase, sign, mansion
// and void of course there, each a read-only text a screen reader reads by its name, and a note
// on the conventions they follow.
#pragma once

#include <QWidget>

class QLabel;

namespace orvaline {

class WrappedText;
struct MoonView;

class MoonSection : public QWidget {
    Q_OBJECT

public:
    explicit MoonSection(QWidget* parent = nullptr);

    void showView(const MoonView& view);

private:
    QLabel* instant_ = nullptr;
    WrappedText* phase_ = nullptr;
    WrappedText* sign_ = nullptr;
    WrappedText* mansion_ = nullptr;
    WrappedText* void_ = nullptr;
    WrappedText* note_ = nullptr;
};

} // namespace orvaline
