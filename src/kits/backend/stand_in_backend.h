// Our stand-in for the app-services backend. A dependency check runs on the backend's worker
// thread once the delay of its settings has passed in the engine's unscaled time, and answers
// with the next status of its settings; the answer and every push event are handed to the game
// on the main thread, in the frame's late step. Push messages that arrive before anyone listens
// are held, as the phone holds them, and handed over when the first listener connects; that
// connection also brings the device's registration token, after the same delay.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "kits/backend/app_backend.h"
#include "kits/backend/backend_settings.h"
#include "kits/common/background_worker.h"

namespace engine {
struct Clock;
class World;
}  // namespace engine

namespace kits {

class StandInBackend : public AppBackend {
 public:
  StandInBackend(engine::World& world, BackendSettings settings = {});

  void checkAndFixDependencies(DependencyAnswer answer) override;
  ListenerId addMessageListener(MessageListener listener) override;
  void removeMessageListener(ListenerId id) override;
  ListenerId addTokenListener(TokenListener listener) override;
  void removeTokenListener(ListenerId id) override;

  void onLateUpdate(engine::World& world) override;

  // A message from the outside world (the scenario driver's `push`); it reaches the listeners
  // in the next late step that has one.
  void deliver(PushMessage message);

  BackendSettings settings() const;
  void setSettings(BackendSettings settings);
  SettingOutcome applySetting(const std::string& key, const std::string& value, std::string& error);

  // A fresh start of the game: checks under way, listeners, held messages and the token go.
  void restart();

  // Checks asked for so far, and the thread that computed the latest answer.
  int checksStarted() const { return checksStarted_; }
  std::thread::id lastAnswerThread() const;

 private:
  void connectIfFirst();
  void handOverMessages();

  engine::World& world_;
  const engine::Clock& clock_;
  BackgroundWorker worker_{"rigway-backend"};

  // Read by the worker thread.
  mutable std::mutex mutex_;
  BackendSettings settings_;
  std::size_t checksAnswered_ = 0;
  int tokensIssued_ = 0;
  std::thread::id lastAnswerThread_;

  // Main thread only.
  int checksStarted_ = 0;
  ListenerList<const PushMessage&> messageListeners_;
  ListenerList<const std::string&> tokenListeners_;
  std::deque<PushMessage> heldMessages_;
  bool connected_ = false;
  std::string token_;
};

}  // namespace kits
