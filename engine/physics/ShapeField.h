#pragma once
// A field of a collider's local shape (centre, size, radius, ...). It reads as its value;
// writing it tells the physics world that a shape may have changed. The world keeps each
// collider's placed shape and finds the colliders of a query through the step's sorted lists,
// which only know of moves; after an edit the queries and the next step's sync look at every
// collider's shape again, so an edit shows at once, as it would if nothing were kept.
#include <glm/vec3.hpp>

namespace engine {

void NoteShapeEdit();

template <class T>
class ShapeField {
public:
    ShapeField(T value) : value_(value) {}
    ShapeField(const ShapeField&) = default;
    ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }
    ShapeField& operator=(T value) {
        value_ = value;
        NoteShapeEdit();
        return *this;
    }
    operator T() const { return value_; }

private:
    T value_;
};

// A vector is a glm::vec3, so that it takes part in glm's operators as one; component writes
// (size.x = ...) bypass the note, so the compound assignments are hidden and whole values are
// written.
template <>
class ShapeField<glm::vec3> : public glm::vec3 {
public:
    ShapeField(const glm::vec3& value) : glm::vec3(value) {}
    ShapeField(const ShapeField&) = default;
    ShapeField& operator=(const ShapeField& other) { return *this = static_cast<const glm::vec3&>(other); }
    ShapeField& operator=(const glm::vec3& value) {
        glm::vec3::operator=(value);
        NoteShapeEdit();
        return *this;
    }
    template <class U>
    ShapeField& operator+=(const U&) = delete;
    template <class U>
    ShapeField& operator-=(const U&) = delete;
    template <class U>
    ShapeField& operator*=(const U&) = delete;
    template <class U>
    ShapeField& operator/=(const U&) = delete;
};

}  // namespace engine
