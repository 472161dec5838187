// The window's menu bar, in the free corner left of the heading above the
// grids, so that no control moves and the window keeps its size: File (open,
// save, the examples, the four most recent files, print and export the
// report and the open views, quit) and Help (the guide, also F1).
#pragma once

#include "core/edition.h"
#include "window/report_printing.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace pivora {

class GuideWindow;
class ProblemFiles;
class ReportArea;
struct ProblemControls;

class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(Edition edition, const ProblemControls& controls, ReportArea& report, QWidget& form,
             std::function<bool()> busy);

    ProblemFiles& files() { return *files_; }
    QMenuBar& bar() { return *bar_; }
    void openGuide();

private:
    void addFileMenu();
    void addHelpMenu();
    void showRecentFiles();
    void showPrintEntries();
    void printReport(bool pdf);
    void exportPdf(const QString& name, const PrintPages& pages);

    Edition edition_;
    ReportArea& report_;
    QWidget& form_;
    ProblemFiles* files_;
    QMenuBar* bar_;
    QMenu* file_ = nullptr;
    QList<QAction*> recent_;    // the four most recent files, hidden where there are fewer
    QList<QAction*> viewPrint_; // printing and export of the open views, made as the menu opens
    QAction* viewsEnd_ = nullptr;
    QPointer<GuideWindow> guide_;
};

} // namespace pivora
