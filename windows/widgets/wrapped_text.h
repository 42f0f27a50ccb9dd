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

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The height that shows the whole text at that width, frame included.
    int heightAt(int width) const;
    void fitHeight();

    int keptLines_;
};

} // namespace orvaline
