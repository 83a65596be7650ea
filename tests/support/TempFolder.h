// A new empty folder under the system's temporary folder, named <prefix>-XXXXXX and unique to
// this process and object (tests run in parallel processes), removed with everything in it when
// the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class TempFolder {
  public:
    // Throws when the folder cannot be made.
    explicit TempFolder(std::string_view prefix = "zuvu-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file or folder inside, as text.
    std::string File(std::string_view name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
