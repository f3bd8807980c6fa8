#pragma once
// A weather report or the logbook copied onto diskettes: a file larger than
// one disk is spread over several, whole lines on each, under the same name
// on every disk; the officer is told how many disks it takes and is asked for
// each one.
#include <string>

#include "platform/RemovableMedium.h"

class CDeruridaApp;

enum class CopyKind { Report, Logbook };

// Results of CopyToFloppies.
inline constexpr int kFloppyAgain = 0;             // OK at a disk prompt: start again from the beginning
inline constexpr int kFloppyWritten = 1;           // every piece written and read back unchanged
inline constexpr int kFloppyCancelled = 2;         // Cancel (or No) at a prompt
inline constexpr int kFloppySourceMissing = 3;     // no source, or an empty one
inline constexpr int kFloppySourceUnreadable = 4;  // the source is there but cannot be read

// The box caption of the disk count: the program's own title.
inline constexpr const char* kProgramTitle = "ZERUDI";

// Copies source to destination on the diskette drive (app.settings.FloppyRoot).
// copied receives the bytes of the source that were copied. Every piece is
// read back from its disk and compared before the next disk is asked for; a
// piece that cannot be written or does not read back the same asks for
// another disk (msg::DisketteFileNotOpened).
int CopyToFloppies(CDeruridaApp& app, IRemovableMedium& medium, CopyKind kind, const std::string& source,
                   const std::string& destination, std::string& copied);
