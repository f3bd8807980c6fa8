#include "platform/fake/FakePlatform.h"

std::optional<std::uint64_t> FakeDrives::freeBytes(const std::string& root) const {
    auto it = free.find(root);
    if (it == free.end()) return std::nullopt;
    return it->second;
}
