/*
 * Shows the picture of a solve in a window, and prints, copies or saves it. PictureWindow keeps
 * the run it was given and builds the geometry from it in draw(), using the proportions of the
 * canvas's free room; the canvas only stores that geometry and paints it. A resize therefore
 * travels from the canvas through a timer back to draw(), which hands over a new picture. Copying
 * and saving use the canvas's present picture, size and pixel ratio.
 */
#include "window/picture_view.h"

#include "core/edition_texts.h"
#include "core/picture_texts.h"
#include "window/picture_file.h"
#include "window/picture_painter.h"
#include "window/report_printing.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Used by showRun and by the entry PictureView returns, so both go by the same condition.
bool Drawable(const SolveRecords& records)
{
    return records.run != nullptr && records.n == 2;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("canvas"));
    setMinimumSize(320, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureCanvas::setPicture(PictureGeometry picture)
{
    picture_ = std::move(picture);
    update();
}

QImage PictureCanvas::image() const
{
    return PictureImage(picture_, size(), devicePixelRatioF(), pixelFont());
}

// A font sized in points would be scaled by the target's own resolution. Fixing the size in
// pixels, as resolved for this widget, keeps text in images and SVG files in the same proportion
// to the drawing as on screen.
QFont PictureCanvas::pixelFont() const
{
    QFont pixels = font();
    pixels.setPixelSize(QFontInfo(font()).pixelSize());
    return pixels;
}

// Height over width, as PictureGeometry's aspect is read by LayoutOf. The room depends on the
// picture now held, through its legend, notes and tick numbers.
double PictureCanvas::roomAspect() const
{
    const QRectF room = LayoutOf(picture_, rect(), font()).room;
    return room.height() / room.width();
}

void PictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPicture(painter, picture_, rect());
}

void PictureCanvas::resizeEvent(QResizeEvent*)
{
    emit resized();
}

PictureWindow::PictureWindow(Edition edition, QWidget* parent)
    : ReportView(Text(PictureTextsOf(edition).title), Text(TextsOf(edition).earlierSolve), parent), edition_(edition),
      canvas_(new PictureCanvas(this)), resizing_(new QTimer(this))
{
    // A window dragged to a new size is drawn anew once it rests.
    resizing_->setSingleShot(true);
    resizing_->setInterval(80);
    // Starting a running timer begins its wait again, so resizes 20 ms apart lead to one drawing,
    // 80 ms after the last.
    connect(canvas_, &PictureCanvas::resized, resizing_, qOverload<>(&QTimer::start));
    connect(resizing_, &QTimer::timeout, this, &PictureWindow::draw);
    const EditionTexts& texts = TextsOf(edition);
    QPushButton* save = Button(Text(PictureTextsOf(edition).saveAs), "save", this);
    connect(save, &QPushButton::clicked, this, &PictureWindow::saveAs);
    QPushButton* copy = Button(Text(texts.copyText), "copy", this);
    connect(copy, &QPushButton::clicked, this, &PictureWindow::copyImage);
    QPushButton* close = Button(Text(texts.closeWindow), "close", this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {save, copy, close})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addLayout(buttons);
    resize(960, 640);
}

// The run's records must not be null, as they are read at once. A run that cannot be drawn is
// refused before anything is stored, so the former picture stays.
bool PictureWindow::showRun(const ShownRun& run)
{
    const SolveRecords& records = *run.records;
    if (!Drawable(records))
        return false;
    run_ = run;
    draw();
    return true;
}

void PictureWindow::draw()
{
    // The timer also calls this, and a resize can come before the first run is shown.
    if (!run_.records)
        return;
    const SolveRecords& records = *run_.records;
    canvas_->setPicture(
        PictureOf(records, edition_, WindowPictureNames(edition_, records.m), run_.digits, canvas_->roomAspect()));
}

void PictureWindow::printOn(QPagedPaintDevice& device)
{
    PrintWidget(*canvas_, device);
}

// Returns the error's text, empty on success.
QString PictureWindow::save(const QString& path) const
{
    return WritePictureFile(canvas_->picture(), path, canvas_->size(), canvas_->devicePixelRatioF(),
                            canvas_->pixelFont());
}

void PictureWindow::copyImage() const
{
    QApplication::clipboard()->setImage(canvas_->image());
}

// The kind of file follows the chosen filter where the name has no ending.
void PictureWindow::saveAs()
{
    const PictureTexts& texts = PictureTextsOf(edition_);
    const QString png = Text(texts.pngFiles);
    const QString svg = Text(texts.svgFiles);
    QString filter = png;
    QString path =
        QFileDialog::getSaveFileName(this, Text(texts.saveAs), Text(texts.fileName), png + ";;" + svg, &filter);
    if (path.isEmpty())
        return;
    // Only these two endings count. With the SVG filter chosen, "plan" becomes "plan.svg" and
    // "plan.v2" becomes "plan.v2.svg".
    if (!path.endsWith(".png", Qt::CaseInsensitive) && !path.endsWith(".svg", Qt::CaseInsensitive))
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString error = save(path);
    if (!error.isEmpty())
        QMessageBox::warning(this, Text(texts.title), Text(texts.notSaved).arg(path, error));
}

ReportViewKind PictureView(Edition edition)
{
    return {QStringLiteral("picture"), Text(PictureTextsOf(edition).title), Drawable,
            [edition](QWidget* parent) { return new PictureWindow(edition, parent); }};
}

} // namespace pivora
