// The city window's row that puts a week or a month of hours on paper: "Imprimer…" through a
// print preview, from which the user prints or saves a PDF, and "Enregistrer en PDF…" straight
// to a file the user names.
#pragma once

#include "exports/printed_days.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;

namespace orvaline {

class PrintRow : public QWidget {
    Q_OBJECT

public:
    // Asks where to save, offering a name; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& offeredName)>;

    explicit PrintRow(QWidget* parent);

    PrintSpan span() const;
    // The period of the place from the first day, in a preview the user prints from.
    void preview(const ComputedPlace& place, QDate first);
    // The same pages to a PDF file the user names.
    void savePdf(const ComputedPlace& place, QDate first);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

signals:
    // "Imprimer…", "Enregistrer en PDF…": the window reads its place and date, and refuses them
    // or calls preview() or savePdf().
    void previewAsked();
    void pdfAsked();

private:
    FileChooser chooseFile_;
    QComboBox* periode = nullptr;
    QPushButton* Command5 = nullptr; // "Imprimer…"
    QPushButton* Command6 = nullptr; // "Enregistrer en PDF…"
};

} // namespace orvaline
