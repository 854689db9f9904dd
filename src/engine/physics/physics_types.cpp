/*
 * Adds the rigid body class and the box, sphere, capsule and mesh collider classes to the registry
 * that the caller passes in.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void registerPhysicsTypes(TypeRegistry& registry) {
  registry.add<Rigidbody>();
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<MeshCollider>();
}

}  // namespace engine
