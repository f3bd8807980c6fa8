#pragma once
// Fakes of the platform services: every answer is a public member the test sets.
#include <map>

#include "platform/PlatformServices.h"

class FakeClock final : public IClock {
  public:
    DateTime local{2013, 11, 28, 21, 5, 0};
    DateTime utc{2013, 11, 28, 12, 5, 0};
    DateTime localNow() const override { return local; }
    DateTime utcNow() const override { return utc; }
};

class FakeLocale final : public ILocale {
  public:
    bool japanese = true;
    bool isJapanese() const override { return japanese; }
};

class FakePaths final : public IPaths {
  public:
    std::string root, program, current;
    std::string dataRoot() const override { return root; }
    std::string programFolder() const override { return program; }
    std::string currentFolder() const override { return current; }
};

class FakeDrives final : public IDrives {
  public:
    std::vector<Drive> list;
    std::map<std::string, std::uint64_t> free;  // by root; a missing root fails the query
    std::vector<Drive> drives() const override { return list; }
    std::optional<std::uint64_t> freeBytes(const std::string& root) const override;
};

// All four fakes at once, for tests of start-up.
struct FakePlatform {
    FakePaths paths;
    FakeDrives drives;
    FakeLocale locale;
    FakeClock clock;
    PlatformServices services() { return PlatformServices{paths, drives, locale, clock}; }
};
