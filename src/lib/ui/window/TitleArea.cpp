/*
 * Shows a bold title line, a wrapped message below it and an image at the right, each in its own
 * plain-text label; the getters and setters only pass through to those labels.
 */
#include "lib/ui/window/TitleArea.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

namespace dunmerrow::lib::ui::window {

TitleArea::TitleArea(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      message_(new QLabel(this)),
      image_(new QLabel(this)) {
    setAutoFillBackground(true);
    // Painted with the palette's Base colour rather than showing the parent's background.
    setBackgroundRole(QPalette::Base);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    // Plain text: a title or message holding '<' is shown as typed, never read as rich text.
    title_->setTextFormat(Qt::PlainText);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setIndent(12);
    image_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* layout = new QGridLayout(this);
    layout->addWidget(title_, 0, 0);
    layout->addWidget(message_, 1, 0);
    // The image spans both rows of column 1; stretching column 0 and row 1 gives spare width and
    // height to the texts and keeps the image at the top right.
    layout->addWidget(image_, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
}

void TitleArea::setTitle(const QString& title) {
    title_->setText(title);
}

QString TitleArea::title() const {
    return title_->text();
}

void TitleArea::setMessage(const QString& message) {
    message_->setText(message);
}

QString TitleArea::message() const {
    return message_->text();
}

void TitleArea::setTitleImage(const QPixmap& image) {
    image_->setPixmap(image);
}

QPixmap TitleArea::titleImage() const {
    return image_->pixmap();
}

}  // namespace dunmerrow::lib::ui::window
