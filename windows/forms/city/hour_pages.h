// A printed week or month of planetary hours: A4 portrait pages of seven days each, drawn on a
// printer or a PDF file from what places/ says each day holds.
#pragma once

#include "exports/printed_days.h"

#include <QByteArray>

class QPagedPaintDevice;

namespace orvaline {

// Sets the device to A4 portrait with the pages' margins; call before painting.
void setUpPages(QPagedPaintDevice& device);

// Draws the period, seven days a page, on a device already set up; false when it cannot be
// painted on.
bool paintPages(QPagedPaintDevice& device, const PrintedPeriod& period);

// The period as a PDF document; empty when it could not be made.
QByteArray pdfDocument(const PrintedPeriod& period);

} // namespace orvaline
