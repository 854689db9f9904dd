/*
 * Each time the page is enabled, the saved unlock values are clamped to their mode's level count
 * and written out as text and bar fill.
 */
#include "game/menu/progress_board.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prefs/prefs.h"

namespace game {
namespace {

void show(engine::Text* text, engine::Image* bar, int done, int levels) {
  if (text) text->setText(std::to_string(done) + " of " + std::to_string(levels) + " done");
  // The cast keeps the fraction: 3 of 15 fills 0.2, where integer division would give 0.
  if (bar) bar->setFillAmount(levels > 0 ? static_cast<float>(done) / levels : 0.0f);
}

}  // namespace

RIGWAY_REGISTER_COMPONENT(ProgressBoard)

void ProgressBoard::describe(engine::TypeBuilder<ProgressBoard>& t) {
  t.field("mode1Text", &ProgressBoard::mode1Text);
  t.field("mode2Text", &ProgressBoard::mode2Text);
  t.field("mode1Bar", &ProgressBoard::mode1Bar);
  t.field("mode2Bar", &ProgressBoard::mode2Bar);
  t.field("mode1Levels", &ProgressBoard::mode1Levels);
  t.field("mode2Levels", &ProgressBoard::mode2Levels);
}

int ProgressBoard::completed(int unlocked, int levels) {
  // Levels count from 0, so an unlocked value of 4 means levels 0 to 3 are done. The inner max
  // keeps the upper bound at 0 or more, as std::clamp needs.
  return std::clamp(unlocked, 0, std::max(levels, 0));
}

void ProgressBoard::OnEnable() {
  int u1 = prefs::getInt(world(), keys::kUnlockLevelMode1);
  int u2 = prefs::getInt(world(), keys::kUnlockLevelMode2);
  show(mode1Text.get(), mode1Bar.get(), completed(u1, mode1Levels), mode1Levels);
  show(mode2Text.get(), mode2Bar.get(), completed(u2, mode2Levels), mode2Levels);
}

}  // namespace game
