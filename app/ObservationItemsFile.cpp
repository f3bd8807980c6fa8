#include "app/ObservationItemsFile.h"

#include "platform/AtomicFile.h"

namespace {

const ObservationItems kDefaults{};

}  // namespace

bool DecodeObservationItems(std::string_view bytes, ObservationItems& items) {
    if (bytes.size() != kObservationItemsFileSize) return false;
    for (std::size_t i = 0; i < ObservationItems::Count; ++i) {
        // A damaged figure must not switch an element off or on by accident:
        // it keeps the element's default.
        switch (bytes[i]) {
            case '0':
                items.switches[i] = 0;
                break;
            case '1':
                items.switches[i] = 1;
                break;
            default:
                items.switches[i] = kDefaults.switches[i];
                break;
        }
    }
    return true;
}

std::string EncodeObservationItems(const ObservationItems& items) {
    std::string out;
    out.reserve(kObservationItemsFileSize);
    for (std::size_t i = 0; i < ObservationItems::Count; ++i) {
        int s = items.switches[i];
        if (s != 0 && s != 1) s = kDefaults.switches[i];
        out.push_back(static_cast<char>('0' + s));
    }
    return out;
}

ObservationItemsReadResult ReadObservationItemsFile(const std::string& path, ObservationItems& items) {
    std::string bytes;
    switch (ReadSmallFile(path, kObservationItemsFileSize, bytes)) {
        case FileReadStatus::Absent:
            return ObservationItemsReadResult::FileAbsent;
        case FileReadStatus::Unreadable:
            return ObservationItemsReadResult::CouldNotOpen;
        case FileReadStatus::TooLarge:
            return ObservationItemsReadResult::WrongLength;
        case FileReadStatus::Read:
            break;
    }
    return DecodeObservationItems(bytes, items) ? ObservationItemsReadResult::Loaded
                                                : ObservationItemsReadResult::WrongLength;
}

bool WriteObservationItemsFile(const std::string& path, const ObservationItems& items) {
    return WriteFileAtomically(path, EncodeObservationItems(items));
}
