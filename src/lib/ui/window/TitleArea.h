#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace dunmerrow::lib::ui::window {

// The band at the top of a title-area dialog: a bold title line, a message under it and an
// image at the right.
class TitleArea : public QWidget {
    Q_OBJECT

public:
    explicit TitleArea(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    void setMessage(const QString& message);
    QString message() const;
    void setTitleImage(const QPixmap& image);
    QPixmap titleImage() const;

private:
    QLabel* title_;
    QLabel* message_;
    QLabel* image_;
};

}  // namespace dunmerrow::lib::ui::window
