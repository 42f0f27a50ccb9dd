// A one-line text field that takes any text of any length and stays cheap to show however long
// its text grows.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPoint>
#include <memory>

class QTextLayout;

namespace orvaline {

class EntryField : public QLineEdit {
    Q_OBJECT

public:
    // Texts up to this length are shown by QLineEdit itself; longer ones by the field.
    static constexpr int longTextLength = 1000;
    // How many characters on either side of the cursor a long text lays out: far more than the
    // field can show, so that the shown part is always full.
    static constexpr int shownCharacters = 256;

    explicit EntryField(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The part of a long text around the cursor, laid out where the field paints it.
    struct ShownPart {
        int start = 0; // index in the text of the layout's first character
        std::unique_ptr<QTextLayout> layout;
        QPoint topLeft; // where the layout's origin lies in the field
        QRect contents;
        int leftIndex = 0; // index of the character at the left edge of the view
    };

    bool showsLongText() const { return text().size() > longTextLength; }
    ShownPart shownPart() const;
    int positionAt(const QPoint& point) const;
    void restartBlink();

    QBasicTimer blinkTimer_;
    bool blinkOn_ = true;
    int dragAnchor_ = -1;
    // Where the last paint's view began: the view stays put while the cursor moves inside it.
    int leftIndex_ = 0;
};

} // namespace orvaline
