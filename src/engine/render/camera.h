// A perspective camera on a scene object: it looks along its object's forward axis. The picking
// and projection helpers are plain math, so headless runs and tests can use them without a window.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/render/mat4.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera : public Component {
  RIGWAY_COMPONENT(Camera)
 public:
  static void describe(TypeBuilder<Camera>& t);

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 2000;
  Color clearColor{0.53f, 0.72f, 0.90f, 1};

  // Kept in the world's list of enabled ones, which the frame reads instead of searching; a
  // class built on this one must call these from its own.
  void OnEnable() override;
  void OnDisable() override;
  // The first enabled camera on an active object, or null.
  static Camera* main(const World& world);

  // The ray through a pixel (origin top-left, y down), starting on the near plane.
  Ray screenPointToRay(Vec2 px, Vec2 screenSize) const;
  // Pixel x and y (origin top-left) of a world point; z is its distance ahead of the camera,
  // negative when the point is behind it.
  Vec3 worldToScreenPoint(Vec3 world, Vec2 screenSize) const;

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
};

}  // namespace engine
