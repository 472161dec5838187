// The report's graphical solution, for a run with two variables: the picture
// of core/picture in a window of its own, drawn anew for the window's shape
// when it is resized, with Save as... (PNG or SVG), Copy (the image) and
// Close.
#pragma once

#include "core/edition.h"
#include "core/picture/picture.h"
#include "window/report_views.h"

class QPushButton;
class QTimer;

namespace pivora {

// Paints a picture across the whole widget.
class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent);

    void setPicture(PictureGeometry picture);
    const PictureGeometry& picture() const { return picture_; }
    // The height over the width of the room the plot has at the canvas's size.
    double roomAspect() const;
    // The picture at the canvas's size, as fine as its screen shows it.
    QImage image() const;
    // The font the canvas paints with, its size in pixels, for files.
    QFont pixelFont() const;

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureGeometry picture_;
};

class PictureWindow : public ReportView {
    Q_OBJECT
public:
    PictureWindow(Edition edition, QWidget* parent);

    // False, keeping the picture shown, for a run with other than two variables.
    bool showRun(const ShownRun& run) override;
    // The picture alone, without the window's buttons.
    void printOn(QPagedPaintDevice& device) override;

    const PictureGeometry& picture() const { return canvas_->picture(); }
    // By the ending, PNG or SVG, at the canvas's size; the error's text, or empty.
    QString save(const QString& path) const;
    void copyImage() const;

private:
    // The run's picture for the canvas's shape, the window filling its plot.
    void draw();
    void saveAs();

    Edition edition_;
    PictureCanvas* canvas_;
    ShownRun run_;
    QTimer* resizing_;
};

ReportViewKind PictureView(Edition edition);

} // namespace pivora
