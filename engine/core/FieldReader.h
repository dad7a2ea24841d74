#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace eng {

class GameObject;

// A field value that does not fit its field. The scene loader adds the file, the object
// path and the field name to the message.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field codec may ask of whoever is reading a scene or template: references are
// resolved only once every object of the file exists.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // `assign` runs with the object the path names; a path that names nothing is an
    // error. `assign` may throw FieldError (say, the object lacks a component).
    virtual void resolveObject(const std::string& path, std::function<void(GameObject&)> assign) = 0;
};

} // namespace eng
