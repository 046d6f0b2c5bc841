#include "collect/processor_clock.h"

#include <cmath>
#include <string>

#include "collect/registry_accessor.h"
#include "collect/registry_keys.h"
#include "texts/literals.h"

namespace collect {

namespace {
// Calibrated against the busy loop; it holds only for exactly that work.
constexpr double kRatingConstant = 117440.0;
}  // namespace

std::int32_t MSecOfDay(const platform::LocalTime& time) {
    return time.hour * 3600000 + time.minute * 60000 + time.second * 1000 + time.milliseconds;
}

void ReadRegistryClock(platform::Registry& registry, Summary& summary) {
    summary.RegMHz = 0;
    RegistryAccessor reg(registry);
    reg.Open(kProcessorKey);
    // No frequency recorded (Windows 9x, or an odd value) leaves 0: rate instead.
    const platform::Expected<std::int32_t> mhz = reg.ReadInteger("~MHz");
    summary.RegMHz = mhz.ok() ? mhz.value() : 0;
}

std::int64_t ClockRating(double elapsedMs, const std::string& processorText) {
    // A 386 needs far more cycles per iteration than later processors. A "386"
    // in the very first place does not count.
    const std::size_t at = processorText.find("386");
    const double k = (at != std::string::npos && at >= 1) ? 0.12 : 1.0;
    return static_cast<std::int64_t>(std::nearbyint(kRatingConstant / (elapsedMs * k)));
}

void FillClockField(Summary& summary, platform::Clock& clock, const std::function<void()>& busyLoop) {
    if (summary.RegMHz != 0) {
        summary.clock.SetText(std::to_string(summary.RegMHz));
        return;
    }
    const std::int32_t t0 = MSecOfDay(clock.Now());
    busyLoop();
    const double d = static_cast<double>(MSecOfDay(clock.Now()) - t0);
    // A clock that did not advance, or midnight during the loop, gives no rating.
    if (d > 0) {
        summary.clock.SetText(std::to_string(ClockRating(d, summary.processor.Text())));
    } else {
        summary.clock.SetText(texts::kClockNotMeasured, TextOrigin::Program);
    }
    summary.clockCaption.SetText(texts::kRatingCaption, TextOrigin::Program);
}

}  // namespace collect
