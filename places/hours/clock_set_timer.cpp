// timerfd on CLOCK_REALTIME, as absolute time: only an absolute real-time timer is cancelled by a
// clock set. It waits for the last instant time_t can hold, so it never expires in practice; if it
// ever did, that read is no set, and the timer is armed again.
#include "hours/clock_set_timer.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace orvaline {

ClockSetTimer::Reading ClockSetTimer::readingOf(long result, int error) {
    if (result >= 0) {
        return Reading::NotSet;
    }
#ifdef Q_OS_LINUX
    switch (error) {
    case ECANCELED:
        return Reading::ClockSet;
    case EAGAIN:
    case EINTR:
        return Reading::NotSet;
    default:
        break;
    }
#else
    Q_UNUSED(error);
#endif
    return Reading::Broken;
}

#ifdef Q_OS_LINUX

ClockSetTimer::ClockSetTimer() {
    descriptor_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor_ >= 0 && !arm()) {
        close();
    }
}

ClockSetTimer::~ClockSetTimer() {
    close();
}

bool ClockSetTimer::arm() const {
    itimerspec far{};
    far.it_value.tv_sec = std::numeric_limits<time_t>::max();
    return timerfd_settime(descriptor_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far,
                           nullptr) == 0;
}

void ClockSetTimer::close() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

ClockSetTimer::Reading ClockSetTimer::take() {
    if (!isOpen()) {
        return Reading::Broken;
    }
    std::uint64_t expiries = 0;
    const long result = ::read(descriptor_, &expiries, sizeof expiries);
    Reading reading = readingOf(result, result < 0 ? errno : 0);
    // Read or cancelled, the timer is disarmed: armed again, it waits for the next set.
    if (reading != Reading::Broken && (result >= 0 || reading == Reading::ClockSet) && !arm()) {
        reading = Reading::Broken;
    }
    if (reading == Reading::Broken) {
        close();
    }
    return reading;
}

#else

ClockSetTimer::ClockSetTimer() = default;
ClockSetTimer::~ClockSetTimer() = default;
bool ClockSetTimer::arm() const {
    return false;
}
void ClockSetTimer::close() {}
ClockSetTimer::Reading ClockSetTimer::take() {
    return Reading::Broken;
}

#endif

} // namespace orvaline
