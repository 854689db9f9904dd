// The notice that the player's progress is not being saved: it comes up once for each kind of
// trouble the store reports, says what is wrong in plain words, closes, and stays with the run
// across scene changes whichever scene the run began in.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/startup/save_trouble_notice.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

using engine::SaveTrouble;

// Every scene the tests play carries the notice, as the shipped ones do.
class SaveTroubleNoticeTest : public GameTest {
 protected:
  bool noticeUp() { return game::SaveTroubleNotice::Instance->notice->activeInHierarchy(); }
  std::string message() { return game::SaveTroubleNotice::Instance->message->text(); }
};

struct TroubleCase {
  const char* name;
  SaveTrouble trouble;
  const char* says;
};

class EachTrouble : public SaveTroubleNoticeTest,
                    public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(EachTrouble, IsToldOnceInPlainWordsAndCloses) {
  launch(kMenuScene);
  frames(2);
  ASSERT_TRUE(game::SaveTroubleNotice::Instance);
  EXPECT_FALSE(noticeUp()) << "nothing to tell yet";

  store->setSaveTrouble(GetParam().trouble);
  frames(1);
  ASSERT_TRUE(noticeUp());
  EXPECT_EQ(message().rfind("Your progress can't be saved: ", 0), 0u) << message();
  EXPECT_NE(message().find(GetParam().says), std::string::npos) << message();

  game::SaveTroubleNotice::Instance->Close();
  frames(30);
  EXPECT_FALSE(noticeUp()) << "a closed notice came back for the same trouble";
  EXPECT_EQ(log.countContaining("notice: told the player"), 1u);
}

const TroubleCase kTroubles[] = {
    {"ReadOnly", SaveTrouble::ReadOnly, "read-only"},
    {"InUse", SaveTrouble::InUse, "another copy of the game"},
    {"DiskFull", SaveTrouble::DiskFull, "the disk is full"},
    {"WriteFailed", SaveTrouble::WriteFailed, "the disk refused it"},
    {"NoPlace", SaveTrouble::NoPlace, "no place to keep it"},
};

INSTANTIATE_TEST_SUITE_P(Troubles, EachTrouble, ::testing::ValuesIn(kTroubles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTroubleNoticeTest, StaysUpAcrossSceneChangesAndOneNoticeServesTheRun) {
  store->setSaveTrouble(SaveTrouble::InUse);
  launch(kSplashScene);
  frames(2);
  ASSERT_TRUE(noticeUp());
  game::SaveTroubleNotice* first = game::SaveTroubleNotice::Instance.get();

  world->loadScene(kMenuScene);
  frames(3);
  ASSERT_EQ(world->currentBuildIndex(), kMenuScene);
  EXPECT_EQ(game::SaveTroubleNotice::Instance.get(), first) << "the menu's copy took over";
  EXPECT_TRUE(noticeUp()) << "the notice went with the splash";
  // Counted by their component: the notice's root and its panel share the name.
  EXPECT_EQ(world->findAll<game::SaveTroubleNotice>(true).size(), 1u)
      << "the later scene's copy did not stand down";
  EXPECT_EQ(log.countContaining("notice: told the player"), 1u) << "the later copy spoke too";
}

TEST_F(SaveTroubleNoticeTest, ADifferentTroubleLaterIsToldToo) {
  launch(kMenuScene);
  store->setSaveTrouble(SaveTrouble::DiskFull);
  frames(2);
  game::SaveTroubleNotice::Instance->Close();
  store->setSaveTrouble(SaveTrouble::None);  // the player made room
  frames(2);
  store->setSaveTrouble(SaveTrouble::DiskFull);  // and it filled up again: already told
  frames(2);
  EXPECT_FALSE(noticeUp());
  store->setSaveTrouble(SaveTrouble::WriteFailed);
  frames(2);
  EXPECT_TRUE(noticeUp());
  EXPECT_NE(message().find("refused"), std::string::npos) << message();
}

}  // namespace
}  // namespace game_test
