/*
 * Builds and drives the section for one rest kind in an expand bar. The constructor appends an
 * ExpandSection and lays its body out as a three-column grid: the picture, two TimeScales and a
 * column of buttons. It also wires Start and Return to the controller with the rest type. After
 * that, setEnabled, setControlsEnabled and setRestedVisible only change widget state. enabled_ is
 * shared between them, so the buttons stay disabled while the section is switched off.
 */
#include "view/SchedulerStatusSection.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include "control/MaravaneControllerInterface.h"
#include "lib/ui/resource/ImageManager.h"
#include "lib/ui/resource/VisualDescManager.h"
#include "lib/ui/widget/CompositeHelper.h"
#include "lib/ui/widget/ExpandSection.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/MessageHelper.h"
#include "view/RestHelper.h"

namespace dunmerrow::maravane::view {

namespace {

using lib::ui::resource::ImageManager;
using lib::ui::resource::VisualDescManager;

constexpr const char* USAGE = "MaravaneApplication.SchedulerStatusSection.Usage";
constexpr const char* RESTED = "MaravaneApplication.SchedulerStatusSection.Rested";
constexpr const char* START_BUTTON = "MaravaneApplication.SchedulerStatusSection.StartButton";
constexpr const char* RETURN_BUTTON = "MaravaneApplication.SchedulerStatusSection.ReturnButton";

// Looks up the picture named by the description; a description without an image name gives the
// missing-image picture.
QPixmap descImage(const std::string& name) {
    const auto imageName = VisualDescManager::getVisualDesc(name)->getImageName();
    return imageName ? ImageManager::getImage(*imageName) : ImageManager::missingImage();
}

}  // namespace

SchedulerStatusSection::SchedulerStatusSection(control::MaravaneControllerInterface& controller,
                                               QWidget* expandBar,
                                               const model::scheduler::RestType& restType)
    : restType_(restType) {
    // This is checked before anything is made, so a bar without a box layout throws and leaves no
    // half-built section in it.
    auto* barLayout =
        expandBar != nullptr ? qobject_cast<QBoxLayout*>(expandBar->layout()) : nullptr;
    if (barLayout == nullptr) {
        throw lib::util::IllegalArgumentError("expand bar has no box layout");
    }
    expandItem_ = new lib::ui::widget::ExpandSection(
        QString::fromStdString(RestHelper::getName(&restType)), expandBar);
    barLayout->addWidget(expandItem_);

    composite_ = expandItem_->body();
    auto* grid = new QGridLayout(composite_);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);

    imageLabel_ = new QLabel(composite_);
    grid->addWidget(imageLabel_, 0, 0, Qt::AlignCenter);
    showImage(true);

    // The scales need a grid layout on their parent before they are made. The Usage scale takes
    // rows 0 and 1 and Rested takes rows 2 and 3, both with a maximum of 1 second until it is set.
    auto* scales = new QWidget(composite_);
    new QGridLayout(scales);
    usageScale_ = std::make_unique<TimeScale>(scales, USAGE, 1);
    restedTimeScale_ = std::make_unique<TimeScale>(scales, RESTED, 1);
    grid->addWidget(scales, 0, 1);

    controlComposite_ = new QWidget(composite_);
    auto* column = new QVBoxLayout(controlComposite_);
    startButton_ = createButtonWithToolTip(controlComposite_, START_BUTTON);
    returnButton_ = createButtonWithToolTip(controlComposite_, RETURN_BUTTON);
    column->addWidget(startButton_);
    column->addWidget(returnButton_);
    grid->addWidget(controlComposite_, 0, 2);
    // Only the scale column stretches, so any extra width goes to the bars.
    grid->setColumnStretch(1, 1);

    // The lambdas hold the controller and the type by address, so both must outlive the buttons.
    // Because the buttons are the connections' context, the connections end when the buttons are
    // destroyed.
    const model::scheduler::RestType* type = &restType;
    QObject::connect(startButton_, &QPushButton::clicked, startButton_,
                     [&controller, type] { controller.startNewRest(*type); });
    QObject::connect(returnButton_, &QPushButton::clicked, returnButton_,
                     [&controller, type] { controller.returnFromNewRest(*type); });

    expandItem_->setExpanded(true);
}

QPushButton* SchedulerStatusSection::createButtonWithToolTip(QWidget* parent,
                                                             const std::string& name) {
    // The tool tip is formatted with the kind's name in lower case as its argument. A description
    // without a tool tip gives an empty pattern.
    const auto desc = VisualDescManager::getVisualDesc(name);
    auto* button = new QPushButton(QString::fromStdString(desc->getText()), parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QString kind = QString::fromStdString(VisualDescManager::getText(restType_.getName()));
    const std::string toolTip = lib::util::MessageHelper::formatMessage(
        desc->getToolTip().value_or(""), {kind.toLower().toStdString()});
    button->setToolTip(QString::fromStdString(toolTip));
    return button;
}

QSize SchedulerStatusSection::getSize() const {
    // Invalidating and then reactivating the layout makes sizeHint reflect widgets that changed
    // since the last layout pass.
    composite_->layout()->invalidate();
    composite_->layout()->activate();
    return composite_->sizeHint();
}

void SchedulerStatusSection::setControlsEnabled(bool enabled) {
    // Both conditions must hold: setControlsEnabled(true) after setEnabled(false) leaves both
    // buttons disabled.
    startButton_->setEnabled(enabled && enabled_);
    returnButton_->setEnabled(enabled && enabled_);
}

void SchedulerStatusSection::setEnabled(bool enabled) {
    enabled_ = enabled;
    expandItem_->setExpanded(enabled);
    lib::ui::widget::CompositeHelper::setEnabled(composite_, enabled);
    // The greyed picture is a file of its own, shown at full contrast.
    imageLabel_->setEnabled(true);
    showImage(enabled);
}

void SchedulerStatusSection::setRestedVisible(bool visible) {
    // This touches only the Rested scale; the Usage scale keeps its state.
    restedTimeScale_->setEnabled(visible);
}

void SchedulerStatusSection::showImage(bool enabled) {
    imageLabel_->setPixmap(
        descImage(restType_.getName() + (enabled ? ".Image" : ".Image.Disabled")));
}

}  // namespace dunmerrow::maravane::view
