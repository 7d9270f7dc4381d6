/*
 * Takes and restores a transform snapshot in local or world terms. Pass the same type to both
 * calls: the fields of the other type keep their defaults, so a mismatch would move the object to
 * zero.
 */
#include "animation/DoAnimationTranformSave.h"

#include "engine/scene/SceneObject.h"

DoAnimationTranformSave DoAnimationTranformSave::InitTranform(const engine::SceneObject& t, TranformType type) {
    DoAnimationTranformSave s;
    // Scale is kept in local form for both types, so it is read before the branch.
    s.LocalScale = t.localScale();
    if (type == TranformType::Local) {
        s.LocalPosition = t.localPosition();
        s.LocalRotation = t.localEulerAngles();
    } else {
        s.Position = t.position();
        s.Rotation = t.eulerAngles();
    }
    return s;
}

void DoAnimationTranformSave::ReturnPosition(engine::SceneObject& t, TranformType type) const {
    if (type == TranformType::Local) {
        t.SetLocalScale(LocalScale);
        t.SetLocalPosition(LocalPosition);
        t.SetLocalEulerAngles(LocalRotation);
    } else {
        t.SetPosition(Position);
        t.SetEulerAngles(Rotation);
        t.SetLocalScale(LocalScale);
    }
}
