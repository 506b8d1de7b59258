#pragma once

namespace dunmerrow::maravane::model::scheduler {

// What windows read of the usage monitor.
class MonitorReadInterface {
public:
    virtual ~MonitorReadInterface() = default;

    virtual bool isRunning() const = 0;
};

}  // namespace dunmerrow::maravane::model::scheduler
