// The kits' worker thread: the work runs off the main thread, on a thread that says whose it is,
// and its answer comes back on the main thread at the pump after its release time.
#include "kits/common/background_worker.h"

#include <pthread.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(BackgroundWorker, WorksOnANamedThreadAndAnswersOnTheMainOne) {
  kits::BackgroundWorker worker("rigway-test");
  std::string workName;
  std::thread::id workThread, answerThread;
  worker.post(1.0, [&]() -> std::function<void()> {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    workName = name;
    workThread = std::this_thread::get_id();
    return [&] { answerThread = std::this_thread::get_id(); };
  });
  worker.pump(0.5);
  EXPECT_EQ(worker.pending(), 1u) << "held until its release time";
  worker.pump(1.0);
  EXPECT_EQ(worker.pending(), 0u);
  EXPECT_EQ(workName, "rigway-test");
  EXPECT_EQ(workThread, worker.threadId());
  EXPECT_EQ(answerThread, std::this_thread::get_id());
}

}  // namespace
