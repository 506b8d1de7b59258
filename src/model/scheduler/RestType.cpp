/*
 * constinit makes the three values constant-initialised, so other files' static initialisers may
 * already use them.
 */
#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::model::scheduler {

constinit const RestType RestType::NONE{"RestType.None"};
constinit const RestType RestType::REST{"RestType.Rest"};
constinit const RestType RestType::MICRO_REST{"RestType.MicroRest"};

}  // namespace dunmerrow::maravane::model::scheduler
