// Walks the input folders of the build tools without ever throwing: a folder that cannot be read
// and a link that leads outside the input root become faults naming the path, so a tool can say
// what is wrong and exit non-zero instead of aborting.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zuvu_tools {

struct InputFault {
    std::string path;
    std::string reason;
    // "path: reason"
    std::string ToString() const { return path + ": " + reason; }
};

class InputTree {
  public:
    // The root is where every input must stay; links are followed only when they stay in it.
    explicit InputTree(const std::filesystem::path& root);

    // The folders directly inside folder (links to folders included), sorted.
    std::vector<std::filesystem::path> Folders(const std::filesystem::path& folder);
    // Every regular file below folder, at any depth (links to files included), sorted.
    std::vector<std::filesystem::path> Files(const std::filesystem::path& folder);

    const std::vector<InputFault>& errors() const { return errors_; }

  private:
    // Whether the entry's real location is inside the root; an error when it is not.
    bool StaysInside(const std::filesystem::path& entry);
    void Walk(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files, int depth);
    void Fail(const std::filesystem::path& where, const std::string& why);

    std::filesystem::path root_;
    std::vector<InputFault> errors_;
};

}  // namespace zuvu_tools
