#pragma once
// MOKSDATA.DAT: which visual elements the ship observes, as twelve figures
// "0" (observed) or "1" (not observed) in the order of ObservationItems, with
// no line end. A file of any other length is not used.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/ObservationItems.h"

inline constexpr std::size_t kObservationItemsFileSize = ObservationItems::Count;

enum class ObservationItemsReadResult {
    Loaded,        // the switches hold the file's figures
    FileAbsent,    // no file: the switches are unchanged (the defaults at a first start)
    WrongLength,   // not 12 bytes (a line end added by an editor): unchanged
    CouldNotOpen,  // the file exists but cannot be read: unchanged
};

// Decodes 12 figures into items. False, with items unchanged, when bytes is
// not 12 bytes long. A figure other than "0" or "1" gives that element's
// default (observed, except ice accretion and sea ice).
bool DecodeObservationItems(std::string_view bytes, ObservationItems& items);

// The twelve figures; a switch that is neither 0 nor 1 is written as its default.
std::string EncodeObservationItems(const ObservationItems& items);

ObservationItemsReadResult ReadObservationItemsFile(const std::string& path, ObservationItems& items);

// Replaces the file as a whole (the old file survives a failed write). False
// when it cannot be written; the caller goes on silently.
bool WriteObservationItemsFile(const std::string& path, const ObservationItems& items);

// At start-up the observation item screen accepts itself unseen, without
// writing the file, only when the file holds the officer's twelve switches.
// A damaged file (wrong length) or one that cannot be read leaves the screen
// open with the defaults: the ship's switches must not be replaced unseen,
// and the file is written only on the officer's OK.
inline bool ObservationItemsScreenAcceptsUnseen(bool startUpMode, ObservationItemsReadResult result) {
    return startUpMode && result == ObservationItemsReadResult::Loaded;
}
