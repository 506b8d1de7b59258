#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QToolButton;

namespace dunmerrow::lib::ui::widget {

// A collapsible section: a header with an image, a title and an arrow button, and a body
// below it that the header shows and hides. Clicking the header or the arrow toggles it.
// Collapsed when made. Fill body() with a layout and widgets of your own.
class ExpandSection : public QWidget {
    Q_OBJECT

public:
    explicit ExpandSection(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setImage(const QPixmap& image);

    bool isExpanded() const { return expanded_; }
    // Shows or hides the body; emits expandedChanged when the state changes.
    void setExpanded(bool expanded);

    QWidget* body() const { return body_; }
    QWidget* header() const { return header_; }
    QAbstractButton* arrowButton() const;

signals:
    void expandedChanged(bool expanded);

private:
    QWidget* header_;
    QLabel* image_;
    QLabel* title_;
    QToolButton* arrow_;
    QWidget* body_;
    bool expanded_ = false;
};

}  // namespace dunmerrow::lib::ui::widget
