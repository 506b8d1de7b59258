#pragma once

namespace dunmerrow::maravane::control::rest {

// What the rest window's buttons call: Start, Cancel, Delay and Close. UI thread only.
class RestControllerInterface {
public:
    virtual ~RestControllerInterface() = default;

    virtual void cancel() = 0;
    virtual void close() = 0;
    virtual void delay() = 0;
    virtual void start() = 0;
};

}  // namespace dunmerrow::maravane::control::rest
