#pragma once
#include <cstdint>
#include <functional>

#include "collect/summary.h"
#include "platform/clock.h"
#include "platform/registry.h"

namespace collect {

// Milliseconds since local midnight.
std::int32_t MSecOfDay(const platform::LocalTime& time);

// Sets RegMHz from "~MHz"; any failure of that read leaves it 0.
void ReadRegistryClock(platform::Registry& registry, Summary& summary);

// The rating of the busy loop for a run of elapsedMs on that processor text.
std::int64_t ClockRating(double elapsedMs, const std::string& processorText);

// The clock field from RegMHz, or from timing busyLoop where it is 0.
void FillClockField(Summary& summary, platform::Clock& clock, const std::function<void()>& busyLoop);

}  // namespace collect
