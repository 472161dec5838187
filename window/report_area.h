// The report area Sol: an editable plain text of lines, the line operations
// the window needs, and a double-click signal.
#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace pivora {

class ReportArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReportArea(QWidget* parent = nullptr);

    void clearLines();
    // Appends the lines in one piece and puts the caret at the start of the
    // text. An empty line is a line too: appending "" and "a" gives two lines.
    void appendLines(const QStringList& lines);
    // Entries the context menu offers below the editing ones.
    void addMenuEntries(const QList<QAction*>& entries) { menuEntries_ += entries; }

signals:
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void writeWithoutUndo(const std::function<void()>& write);

    // An empty document holds either no line or one empty line; only this tells them apart.
    bool hasLines_ = false;
    QList<QAction*> menuEntries_;
};

} // namespace pivora
