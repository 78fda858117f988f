#pragma once

#include "engine/scene/object.h"

#include <memory>
#include <variant>

namespace Vantor {

class Actor;
class Body;

/// Shapes are centred on their object and follow its scale.
struct BoxShape {
    Vec3 size{1};
};

struct SphereShape {
    float radius = 0.5f;
};

/// A flat cylinder about the object's Y axis.
struct DiscShape {
    float radius = 0.5f;
    float thickness = 1;
};

/// Everything below the object's height, without end.
struct GroundShape {};

using Shape = std::variant<BoxShape, SphereShape, DiscShape, GroundShape>;

/// Gives its object a shape: `object.Add<Collider>(SphereShape{0.3f})`. With no `Body` on the object it
/// stays where it was when shown.
class Collider final : public Component {
public:
    explicit Collider(Shape form = BoxShape{});
    ~Collider() override;

    const Shape shape;

    /// Read when the collider is shown. The values of two surfaces that meet are multiplied.
    float friction = 0.7f;
    float bounciness = 0;

    /// A trigger stops nothing. When it begins to overlap a collider, and one of the two has a moving
    /// body, both objects get `OnTriggerEnter`.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    void SetEnabled(bool isEnabled);

    /// The body on the same object, or null.
    Body* GetBody() const;

    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

private:
    friend class Body;

    void OnShow() override;
    void OnHide() override;

    bool IsPresent() const { return _isEnabled && !_isHidden; }
    void Refresh();

    std::unique_ptr<Actor> _ownActor; // only while it is not part of a body's shape
    bool _isTrigger = false;
    bool _isEnabled = true;
    bool _isHidden = false;
};

/// The beginning of a touch, as one of the two objects sees it.
struct Contact {
    Collider& other;
    Vec3 point;
};

} // namespace Vantor
