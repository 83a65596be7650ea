// The fields and file parts of a multipart POST.
#pragma once

#include <string>
#include <vector>

namespace engine {

class WebForm {
  public:
    struct Part {
        std::string name;
        // The field's value, or the file's bytes.
        std::string data;
        // Set for a file part.
        std::string fileName;
        std::string contentType;
        bool isFile() const { return !fileName.empty(); }
    };

    void AddField(std::string name, std::string value);
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream");

    const std::vector<Part>& parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }

  private:
    std::vector<Part> parts_;
};

}  // namespace engine
