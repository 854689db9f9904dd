/*
 * Watches the store and puts up a panel when saving runs into trouble. Awake leaves one published
 * component; its Update asks the store for the current trouble, records the kind in told_, and
 * shows the text that messageFor gives for it. Close hides the panel but leaves told_ alone, so a
 * kind already told does not bring it back.
 */
#include "game/startup/save_trouble_notice.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(SaveTroubleNotice)

engine::Live<SaveTroubleNotice> SaveTroubleNotice::Instance;

void SaveTroubleNotice::describe(engine::TypeBuilder<SaveTroubleNotice>& t) {
  t.field("notice", &SaveTroubleNotice::notice);
  t.field("message", &SaveTroubleNotice::message);
  t.classField("Instance", &SaveTroubleNotice::Instance);
  t.op("Close", &SaveTroubleNotice::Close);
}

void SaveTroubleNotice::Awake() {
  if (Instance && Instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  Instance = this;
  world().dontDestroyOnLoad(gameObject());
}

void SaveTroubleNotice::Update() {
  // A later scene's copy lives on until the end of its first frame; only the kept one speaks.
  if (Instance.get() != this) return;
  const auto* store = world().service<engine::Store>();
  if (!store) return;
  engine::SaveTrouble trouble = store->saveTrouble();
  // None is tested first and so never enters the set. If DiskFull turns up, its insert succeeds
  // and the notice shows; in the next frame the insert fails and Update returns. A later
  // WriteFailed is a new kind, so it replaces the text and shows the panel again.
  if (trouble == engine::SaveTrouble::None || !told_.insert(trouble).second) return;
  // The text is set before the panel appears; without a label the panel is still shown.
  if (message) message->setText(messageFor(trouble));
  setShown(notice, true);
  world().log().infof("notice: told the player that progress is not saved ({})",
                      engine::saveTroubleName(trouble));
}

void SaveTroubleNotice::Close() {
  setShown(notice, false);
}

std::string SaveTroubleNotice::messageFor(engine::SaveTrouble trouble) {
  const std::string lead = "Your progress can't be saved: ";
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new kind of trouble; the return after the switch covers values outside the list.
  switch (trouble) {
    case engine::SaveTrouble::None:
      return "";
    case engine::SaveTrouble::ReadOnly:
      return lead +
             "the saved game is read-only. You can play on, but changes are lost when "
             "you quit.";
    case engine::SaveTrouble::InUse:
      return lead +
             "another copy of the game is using it. Close the other copy and start "
             "again to keep your progress.";
    case engine::SaveTrouble::DiskFull:
      return lead + "the disk is full. Free some space; the game keeps trying.";
    case engine::SaveTrouble::WriteFailed:
      return lead + "the disk refused it. The game keeps trying.";
    case engine::SaveTrouble::NoPlace:
      return lead + "there is no place to keep it. Changes are lost when you quit.";
  }
  return "";
}

}  // namespace game
