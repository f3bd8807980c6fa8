#include "files/CopyToFloppies.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/CDeruridaApp.h"
#include "core/NumberText.h"
#include "files/CopyPlan.h"
#include "files/FileCopy.h"
#include "resources/MessageIds.h"

namespace {

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// OK/Cancel at a disk prompt: OK starts the whole copy again, Cancel ends it.
int askDisk(CDeruridaApp& app, int id) {
    return app.AskUser(app.LoadText(id), AskButtons::OkCancel) == kResultOk ? kFloppyAgain : kFloppyCancelled;
}

// Whether the file at path on the disk in the drive is one of the pieces
// already written.
bool holdsPieceOf(const IRemovableMedium& medium, const std::string& path,
                  const std::vector<std::string_view>& pieces) {
    std::size_t longest = 0;
    for (std::string_view p : pieces) longest = std::max(longest, p.size());
    std::string there;
    if (medium.Read(path, longest, there) != FileReadStatus::Read) return false;
    return std::find(pieces.begin(), pieces.end(), std::string_view(there)) != pieces.end();
}

}  // namespace

int CopyToFloppies(CDeruridaApp& app, IRemovableMedium& medium, CopyKind kind, const std::string& source,
                   const std::string& destination, std::string& copied) {
    copied.clear();
    const FileReadStatus read = ReadSmallFile(source, kCopyFileLimit, copied);
    if (read == FileReadStatus::Absent) return kFloppySourceMissing;
    // A source that cannot be read would only fail the same way at every
    // new start: it is reported instead.
    if (read != FileReadStatus::Read) return kFloppySourceUnreadable;
    if (copied.empty()) return kFloppySourceMissing;

    const bool logbook = kind == CopyKind::Logbook;
    const std::string disks = numtext::FormatInt(DisksNeeded(copied.size()));
    app.PresentBox(BoxRequest{
        BoxScreen::ErrorBox,
        kProgramTitle,
        FillIn(app.LoadText(logbook ? msg::LogbookDisksNeeded : msg::ReportDisksNeeded), "%d", disks),
        {"OK"}});

    const std::string_view bytes = copied;
    const std::string root = app.settings.FloppyRoot;
    std::vector<std::string_view> written;  // the pieces of this copy on the disks before
    for (std::size_t from = 0;;) {
        medium.RemoveStaleTemporaryFiles(folderOf(destination));
        // The disk just filled put back in the drive: its piece would be
        // overwritten by the next one, and the set would lack it.
        if (!written.empty() && holdsPieceOf(medium, destination, written)) {
            if (app.AskUser(app.LoadText(msg::InsertNewDiskette), AskButtons::OkCancel) != kResultOk)
                return kFloppyCancelled;
            continue;
        }
        const std::uint64_t room = UsableBytes(medium.FreeBytes(root));
        if (room == 0) return askDisk(app, msg::InsertDiskette);

        const std::size_t to = PieceEnd(bytes, from, room);
        if (to == from) return askDisk(app, msg::DisketteFull);

        if (medium.Exists(destination)) {
            const std::string question =
                logbook ? app.LoadText(msg::OverwriteLogbookCopy)
                        : FillIn(app.LoadText(msg::OverwriteReportCopy), "%s", nameOf(source));
            if (app.AskUser(question, AskButtons::YesNo) != kResultYes) return kFloppyCancelled;
        }

        // A disk that takes no file, or gives back other bytes than it was
        // given, is exchanged like one that could not be opened.
        const std::string_view piece = bytes.substr(from, to - from);
        if (medium.Write(destination, piece) != AtomicWriteResult::Written)
            return askDisk(app, msg::DisketteFileNotOpened);
        std::string back;
        if (medium.Read(destination, piece.size(), back) != FileReadStatus::Read || back != piece)
            return askDisk(app, msg::DisketteFileNotOpened);

        written.push_back(piece);
        from = to;
        if (from == bytes.size()) return kFloppyWritten;
        if (app.AskUser(app.LoadText(msg::InsertNewDiskette), AskButtons::OkCancel) != kResultOk)
            return kFloppyCancelled;
    }
}
