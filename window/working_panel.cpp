/*
 * Blocks input to the form while it is active, and shows a panel with a Cancel button if that
 * lasts beyond a delay. begin() installs an application-wide event filter, sets the wait cursor
 * and starts the timer; end() undoes all three. A click on Cancel and the Escape key both lead to
 * cancelAsked, and neither ends the active state here: the receiver has to call end().
 */
#include "window/working_panel.h"

#include "core/edition_texts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace pivora {
namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The events by which a user acts on the window.
bool IsInput(QEvent::Type type)
{
    // Paint, timer and other events not listed still pass, so the form keeps redrawing.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// Centred over the report area, whose new report is what the Solve brings.
WorkingPanel::WorkingPanel(Edition edition, QWidget& form) : QFrame(&form), form_(form)
{
    const EditionTexts& texts = TextsOf(edition);
    setObjectName(QStringLiteral("Working"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* label = new QLabel(Text(texts.solveWorking), this);
    auto* progress = new QProgressBar(this);
    progress->setRange(0, 0); // moving on its own: the window is alive
    progress->setTextVisible(false);
    cancel_ = new QPushButton(Text(texts.solveCancel), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setFocusPolicy(Qt::NoFocus); // the focus stays where the user left it
    connect(cancel_, &QPushButton::clicked, this, &WorkingPanel::cancelAsked);

    auto* words = new QVBoxLayout;
    words->addWidget(label);
    words->addWidget(progress);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(words, 1);
    layout->addWidget(cancel_);
    setGeometry(302, 392, 420, 70);
    // Without an explicit hide, a child made before its parent is shown would appear along with
    // it.
    hide();

    delay_.setSingleShot(true);
    delay_.setInterval(DelayMs);
    connect(&delay_, &QTimer::timeout, this, &WorkingPanel::showWorking);
}

// The cursor and the event filter belong to the application, so they must be given back even if
// the panel goes while active.
WorkingPanel::~WorkingPanel()
{
    end();
}

void WorkingPanel::begin()
{
    // A second begin() would push another override cursor, which the single restore in end() would
    // leave behind.
    if (active_)
        return;
    active_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
    delay_.start();
}

void WorkingPanel::end()
{
    if (!active_)
        return;
    active_ = false;
    // A timer left running would bring the panel up after the run is over.
    delay_.stop();
    hide();
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

// The arrow beside the hourglass says that the Cancel button can be clicked.
void WorkingPanel::showWorking()
{
    raise();
    show();
    // Replaces the cursor set by begin() instead of stacking a second one, so one restore is
    // enough.
    QApplication::changeOverrideCursor(Qt::BusyCursor);
}

bool WorkingPanel::inForm(const QObject* object) const
{
    for (; object; object = object->parent()) {
        // The panel is itself a child of the form, so it must be tested first; otherwise its
        // Cancel button would be blocked too.
        if (object == this)
            return false;
        if (object == &form_)
            return true;
    }
    return false;
}

bool WorkingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsInput(event->type()) || !inForm(watched))
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        emit cancelAsked();
    // Swallows the event, Escape included, even if a receiver of cancelAsked has already called
    // end().
    return true;
}

} // namespace pivora
