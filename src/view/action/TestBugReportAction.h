#pragma once

#include <QAction>

namespace dunmerrow::maravane::view::action {

// Debug mode's "Test bug report": opens the problem report for a made-up error.
class TestBugReportAction : public QAction {
    Q_OBJECT

public:
    static constexpr const char* TEXT = "Test bug report";
    static constexpr const char* MESSAGE = "Test bug report exception";

    explicit TestBugReportAction(QObject* parent = nullptr);

public slots:
    void run();
};

}  // namespace dunmerrow::maravane::view::action
