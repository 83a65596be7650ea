// Multipart form parts.
#include "engine/net/WebForm.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    parts_.push_back(Part{std::move(name), std::move(value), {}, {}});
}

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    // isFile() goes by the file name alone; with an empty one the part would be sent as a plain
    // field, without its content type.
    if (fileName.empty()) fileName = "file";
    parts_.push_back(Part{std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

}  // namespace engine
