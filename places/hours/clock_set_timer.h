// The small system-specific part of noticing a set clock: on Linux a timer on the real-time clock
// that is never meant to expire, armed with TFD_TIMER_CANCEL_ON_SET so that the kernel cancels it,
// and makes it readable, whenever that clock is set (by hand, by a time daemon's step, by the
// kernel itself on a resume). Elsewhere it is never open, and nothing else changes.
#pragma once

namespace orvaline {

class ClockSetTimer {
public:
    // What one read of the timer says.
    enum class Reading {
        ClockSet, // ECANCELED: the clock was set since the timer was armed
        NotSet,   // nothing to read, a read interrupted, or the far instant it waits for passed
        Broken,   // any other failure: the timer cannot serve and is closed
    };
    // result and error: what read() returned and errno after it.
    static Reading readingOf(long result, int error);

    // Opens and arms the timer; isOpen() stays false where the system offers none.
    ClockSetTimer();
    ClockSetTimer(const ClockSetTimer&) = delete;
    ClockSetTimer& operator=(const ClockSetTimer&) = delete;
    ~ClockSetTimer();

    bool isOpen() const { return descriptor_ >= 0; }
    // Readable when there is something to take; -1 when not open.
    int descriptor() const { return descriptor_; }

    // Reads what the kernel holds and arms the timer again: a cancelled timer stays readable until
    // it is armed anew. Broken closes it.
    Reading take();

private:
    bool arm() const;
    void close();

    int descriptor_ = -1;
};

} // namespace orvaline
