/*
 * Builds the error text, leaving out the object or field part when that string is empty.
 */
#include "engine/data/SceneError.h"

namespace eng {
namespace {

std::string compose(const std::string& file, const std::string& objectPath, const std::string& field,
                    const std::string& message) {
    std::string text = file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + message;
}

} // namespace

// The base class is initialised first, so compose reads the strings before they are moved into the
// members.
SceneError::SceneError(std::string file, std::string objectPath, std::string field, const std::string& message)
    : std::runtime_error(compose(file, objectPath, field, message)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      message_(message) {}

} // namespace eng
