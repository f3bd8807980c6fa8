#pragma once
// The one clock of the program. Observations are timed in UTC; the only local
// time used is the write date of FIXDATA.DAT.

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

class IClock {
  public:
    virtual ~IClock() = default;
    virtual DateTime localNow() const = 0;
    virtual DateTime utcNow() const = 0;
};

class SystemClock final : public IClock {
  public:
    DateTime localNow() const override;
    DateTime utcNow() const override;
};
