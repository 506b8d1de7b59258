#pragma once

#include "model/scheduler/MonitorReadInterface.h"

namespace dunmerrow::maravane::model::scheduler {

// The usage monitor as driven by the application model.
class MonitorInterface : public MonitorReadInterface {
public:
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
