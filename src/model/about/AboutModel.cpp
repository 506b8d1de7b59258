/*
 * Forwards both identity queries to the application context of the model given at construction,
 * fetching it again on each call.
 */
#include "model/about/AboutModel.h"

namespace dunmerrow::maravane::model::about {

std::string AboutModel::getBuildNumber() const {
    return model_.getAppContext().getBuildNumber();
}

std::string AboutModel::getVersionLabel() const {
    return model_.getAppContext().getVersionLabel();
}

}  // namespace dunmerrow::maravane::model::about
