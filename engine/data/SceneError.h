#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A scene, template or scene-list file that cannot be used: names the file, the path
// of the object and the field at fault.
class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, std::string objectPath, std::string field, const std::string& message);

    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

private:
    std::string file_, objectPath_, field_, message_;
};

} // namespace eng
