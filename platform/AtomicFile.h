#pragma once
// Whole-file reading and writing for the small files the officer keeps
// (settings, ship data). A file is always replaced as a whole: the new bytes
// go to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is then renamed over the old one. A power cut or a full disk
// leaves either the old file or the new one, never a half-written file.
#include <cstddef>
#include <string>
#include <string_view>

// Writes bytes as the whole content of path. False when anything fails (folder
// missing or not writable, disk full, path is a folder); the old file is then
// untouched and no temporary file is left behind. The new file keeps the
// permissions of the file it replaces. A symbolic link at path is replaced by
// the file, not followed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same, telling a file that could not be started (folder missing or not
// writable) from one that could not be completed (disk full, write error).
enum class AtomicWriteResult { Written, OpenFailed, WriteFailed };
// syncFolder false skips the sync of the folder after the rename.
AtomicWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                        bool syncFolder = true);

enum class FileReadStatus {
    Read,        // bytes holds the whole file
    Absent,      // no such file
    TooLarge,    // the file holds more than the limit; bytes is left empty
    Unreadable,  // it exists but cannot be opened or read (or is a folder)
};

// Reads a whole file of at most maxBytes bytes. Anything but a regular file
// (a FIFO, a device, a folder) is Unreadable and is never opened for long:
// the open does not block. Memory in proportion to the file, not to maxBytes.
FileReadStatus ReadSmallFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Whether name is one of the temporary files ReplaceFileAtomically makes
// (".13112812.tlx.tmp4711-3"); pid receives the process that made it.
bool IsTemporaryFileName(const std::string& name, long* pid);

// Removes from folder the temporary files that a writer killed before its
// rename left behind (their process no longer runs), and nothing else.
// Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& folder);
