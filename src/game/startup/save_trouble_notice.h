// Tells the player, once, that their progress is not being saved: the saved game can only be
// read, another copy of the game holds it, the disk is full or refuses writes, or there is no
// place to keep it at all. The store plays on from memory whatever happens (and retries a disk
// that refused it); this notice is the only word the player gets of it.
//
// Like the no-internet notice it sits under a root object of its own that carries its own
// canvas. Every scene has one, so the notice is there whichever scene a run starts in; the first
// to wake moves itself to the persistent scene and stays for the run, so a notice that is up
// stays up across scene changes, and the copies of later scenes stand down. Each kind of trouble
// is told once a run; the close button is bound to `Close`.
#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "engine/store/store.h"

namespace engine {
class Text;
}

namespace game {

class SaveTroubleNotice : public engine::Component {
  RIGWAY_COMPONENT(SaveTroubleNotice)
 public:
  static void describe(engine::TypeBuilder<SaveTroubleNotice>& t);

  // The notice panel itself: hidden until there is something to tell.
  engine::Live<engine::GameObject> notice;
  // The label that says what is wrong.
  engine::Live<engine::Text> message;
  static engine::Live<SaveTroubleNotice> Instance;

  void Awake() override;
  void Update() override;
  void Close();

  // What the player reads for a trouble ("" for none).
  static std::string messageFor(engine::SaveTrouble trouble);

 private:
  std::set<engine::SaveTrouble> told_;
};

}  // namespace game
