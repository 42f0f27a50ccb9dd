// A read-only text that shows the whole of what it holds, wrapped over as many lines as the
// window's width needs, and that a screen reader reads, selects and moves through as a field.
#pragma once

#include <QTextEdit>

namespace orvaline {

class WrappedText : public QTextEdit {
    Q_OBJECT

public:
    // Room is kept for this many lines even while the text needs fewer, so that the window's
    // layout does not jump as the text changes; its height follows its width.
    explicit WrappedText(int keptLines = 1, QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);

    // Whether every line of the text lies within the shown area: what the tests of a window's
    // layout ask.
    bool showsWholeText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The height that shows the whole text at that width, frame included; at width 0, that of
    // the kept lines.
    int heightAt(int width) const;

    int keptLines_;
    mutable int measuredWidth_ = -1; // the width last laid out, -1 for none since a change
    mutable int measuredHeight_ = 0;
};

} // namespace orvaline
