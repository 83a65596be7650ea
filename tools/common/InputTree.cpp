// The tools' input walk.
#include "tools/common/InputTree.h"

#include <algorithm>

namespace zuvu_tools {
namespace fs = std::filesystem;

namespace {
// Deeper folders are refused; real content is a handful of levels deep.
constexpr int kMaxDepth = 64;
}  // namespace

// The root is resolved once, because StaysInside compares it with fully resolved entry paths.
// weakly_canonical also accepts a root that does not exist; if resolving fails, the path is only
// tidied as text.
InputTree::InputTree(const fs::path& root) {
    std::error_code ec;
    root_ = fs::weakly_canonical(root, ec);
    if (ec) root_ = root.lexically_normal();
}

void InputTree::Fail(const fs::path& where, const std::string& why) {
    errors_.push_back(InputFault{where.string(), why});
}

bool InputTree::StaysInside(const fs::path& entry) {
    std::error_code ec;
    const fs::path real = fs::canonical(entry, ec);
    if (ec) {
        Fail(entry, "cannot be read: " + ec.message());
        return false;
    }
    // Compares whole path components, not characters. With root /data/in, the entry /data/input/a
    // differs at "input" and is outside, though its text begins the same. The entry is inside when
    // the root's components are used up first.
    const auto [rootEnd, realAt] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
    if (rootEnd != root_.end()) {
        Fail(entry, "is a link that leads outside " + root_.string());
        return false;
    }
    return true;
}

std::vector<fs::path> InputTree::Folders(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        Fail(folder, "cannot be read: " + ec.message());
        return folders;
    }
    // increment(ec) reports a failure where ++ could throw. A failure also moves the iterator to
    // the end, so the error is reported after the loop, and the folders found so far are still
    // returned.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        // Kept apart from ec, so one unreadable entry becomes a fault without ending the listing.
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        if (typeError) {
            Fail(path, "cannot be read: " + typeError.message());
        } else if (isFolder && (!it->is_symlink(typeError) || StaysInside(path))) {
            folders.push_back(path);
        }
    }
    if (ec) Fail(folder, "cannot be read: " + ec.message());
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::vector<fs::path> InputTree::Files(const fs::path& folder) {
    std::vector<fs::path> files;
    Walk(folder, files, 0);
    // Directory order is unspecified; sorting gives the tools the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Appends to the caller's list as it descends. The starting folder has depth 0, so depth 64 is
// still read and 65 is refused.
void InputTree::Walk(const fs::path& folder, std::vector<fs::path>& files, int depth) {
    if (depth > kMaxDepth) {
        Fail(folder, "folders nested deeper than " + std::to_string(kMaxDepth));
        return;
    }
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        Fail(folder, "cannot be read: " + ec.message());
        return;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        std::error_code typeError;
        // status looks through a link to its target, so is_symlink is asked separately below.
        const fs::file_status status = it->status(typeError);
        if (typeError) {
            Fail(path, "cannot be read: " + typeError.message());
            continue;
        }
        const bool link = it->is_symlink(typeError);
        if (fs::is_directory(status)) {
            // A linked folder could lead anywhere, or back up into itself.
            if (link) {
                Fail(path, "is a link to a folder");
                continue;
            }
            Walk(path, files, depth + 1);
        } else if (fs::is_regular_file(status) && (!link || StaysInside(path))) {
            // Entries that are neither folder nor regular file, such as pipes, are passed over
            // without a fault.
            files.push_back(path);
        }
    }
    if (ec) Fail(folder, "cannot be read: " + ec.message());
}

}  // namespace zuvu_tools
