// Engine systems (physics, widgets, audio, rendering) hook into the frame at fixed points. The
// step numbers are those of the frame in docs/ARCHITECTURE.md ("The frame").
#pragma once

namespace engine {

class Scene;
class World;

class System {
 public:
  virtual ~System() = default;
  // Step 1: input has been gathered; widgets turn touches into clicks here.
  virtual void onInput(World&) {}
  // Step 4: one fixed physics step of `dt` seconds of game time.
  virtual void onFixedStep(World&, double /*dt*/) {}
  // After step 6: components have updated and timed calls and tasks have run.
  virtual void onLateUpdate(World&) {}
  // Step 7.
  virtual void onRender(World&) {}
  // A scene has just been built and is about to be installed: nothing in it has woken yet, so
  // it stands exactly as its file made it.
  virtual void onSceneBuilt(World&, const Scene&) {}
  // Step 8, after a new scene has been installed.
  virtual void onSceneChanged(World&) {}
};

}  // namespace engine
