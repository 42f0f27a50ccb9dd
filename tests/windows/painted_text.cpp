// A paint engine that keeps the text items it is given and ignores everything else.
#include "painted_text.h"

#include "shaped_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace guitest {

namespace {

// A QPainter opened on RecordingDevice drives this engine. It claims AllFeatures so that the
// painter passes its operations on as they are instead of emulating them first, and text arrives
// at drawTextItem().
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(PaintedText& record) : QPaintEngine(AllFeatures), record_(record) {}

    // A false result here would make QPainter refuse to start, and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    // A string can arrive split into several items. The sum counts UTF-16 units, so a character
    // outside the Basic Multilingual Plane adds two.
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        record_.items.append(item.text());
        record_.characters += item.text().size();
    }
    Type type() const override { return User; }

private:
    // Held by reference: the record must outlive the engine, as it does in paintedText(), where it
    // is declared first.
    PaintedText& record_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(const QSize& size, PaintedText& record) : size_(size), engine_(record) {}
    ~RecordingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this fixed scale, so the bare factor stands for a
            // ratio of 1.
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmWidthMM:
            // Pixels at 96 to the inch turned into millimetres in whole numbers: 422 * 254 / 960
            // gives 111.
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        }
        return 0;
    }

private:
    QSize size_;
    // Mutable because paintEngine() is const yet must hand out a pointer through which the painter
    // can change the engine.
    mutable RecordingEngine engine_;
};

} // namespace

PaintedText paintedText(QWidget* widget) {
    PaintedText record;
    RecordingDevice device(widget->size(), record);
    const qint64 shapedBefore = shapedCharacters();
    // Passing DrawWindowBackground without DrawChildren leaves child widgets out, so the record
    // holds the widget's own text. The empty region means the whole widget. The shaping counter
    // runs for the whole process, hence the two readings directly around this call.
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    record.shapedCharacters = shapedCharacters() - shapedBefore;
    return record;
}

} // namespace guitest
