// The preview opens window-modal and is deleted on closing, so that the city window never waits
// in a nested loop; the PDF is made in memory and written whole through the saved-file writer.
#include "city/print_row.h"

#include "city/hour_pages.h"
#include "exports/saved_file.h"
#include "widgets/error_box.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

namespace orvaline {

namespace {

// Offers the name in the user's documents folder. The path comes back empty when the dialog is
// cancelled, which savePdf takes as the end of the matter.
QString askPdfName(QWidget* parent, const QString& offeredName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer en PDF"),
                                        QDir(folder).filePath(offeredName),
                                        QStringLiteral("Document PDF (*.pdf)"));
}

} // namespace

PrintRow::PrintRow(QWidget* parent) : QWidget(parent), chooseFile_(askPdfName) {
    setObjectName(QStringLiteral("impression"));
    periode = new QComboBox;
    periode->setObjectName(QStringLiteral("periode"));
    periode->setAccessibleName(QStringLiteral("P\u00e9riode"));
    // Each entry carries its PrintSpan as data, which span() reads back, so the wording and order
    // of the entries can change freely.
    periode->addItem(QStringLiteral("une semaine"), static_cast<int>(PrintSpan::Week));
    periode->addItem(QStringLiteral("un mois"), static_cast<int>(PrintSpan::Month));
    Command5 = new QPushButton(QStringLiteral("Imprimer\u2026"));
    Command5->setObjectName(QStringLiteral("Command5"));
    // In a dialog, Qt would otherwise let Enter press this button once it had the focus.
    Command5->setAutoDefault(false);
    Command6 = new QPushButton(QStringLiteral("Enregistrer en PDF\u2026"));
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setAutoDefault(false);
    // The row holds neither place nor date: it only passes the press on, and whoever answers calls
    // preview or savePdf with both.
    connect(Command5, &QPushButton::clicked, this, &PrintRow::previewAsked);
    connect(Command6, &QPushButton::clicked, this, &PrintRow::pdfAsked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The entries say what they are ("une semaine", "un mois"): no caption beside them, where the
    // window has no width to spare.
    row->addWidget(periode);
    row->addStretch(1);
    row->addWidget(Command5);
    row->addWidget(Command6);
}

PrintSpan PrintRow::span() const {
    return static_cast<PrintSpan>(periode->currentData().toInt());
}

void PrintRow::preview(const ComputedPlace& place, QDate first) {
    const PrintedPeriod period = printedPeriod(place, first, span());
    auto* dialog = new QPrintPreviewDialog(this);
    dialog->setObjectName(QStringLiteral("apercu"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Imprimer \u2014 ") + period.title);
    // The period is captured by value because open() returns at once and this function's own copy
    // is gone when the dialog paints. The signal comes for each rendering, of the preview as of
    // the print, and the layout is set anew each time, before painting, as the dialog lets the
    // user change it.
    connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [period](QPrinter* printer) {
        setUpPages(*printer);
        paintPages(*printer, period);
    });
    dialog->open();
}

void PrintRow::savePdf(const ComputedPlace& place, QDate first) {
    // Read once, before the file dialog, so that the name offered and the pages written are for
    // the same span.
    const PrintSpan chosen = span();
    const QString path = chooseFile_(this, printedFileName(place.name, first, chosen));
    if (path.isEmpty()) {
        return;
    }
    // Computed only once a file is chosen: cancelling costs nothing.
    const QByteArray document = pdfDocument(printedPeriod(place, first, chosen));
    // The writer answers with the text to show the user, empty when the file was saved.
    const QString refusal = saveWholeFile(path, document);
    if (!refusal.isEmpty()) {
        showErrorBox(this, refusal);
    }
}

} // namespace orvaline
