#pragma once

#include <QObject>
#include <QString>

namespace dunmerrow::lib::ui::listener {

// Opens the target of a clicked link (connect a QLabel's linkActivated to widgetSelected).
// Only http and https addresses reach the desktop.
class LinkSelectionListener : public QObject {
    Q_OBJECT

public:
    explicit LinkSelectionListener(QObject* parent = nullptr);

public slots:
    void widgetSelected(const QString& link);
};

}  // namespace dunmerrow::lib::ui::listener
