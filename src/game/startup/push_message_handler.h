// Connects the backend's push messages once the app services are available: it logs each
// message, and the Android channel of its notification, and opens the address of the first
// "link" entry of its data. A pushed address comes from outside the game, so only an http or
// https one is opened, through the device (never a shell); anything else is logged and dropped.
// It sits on the persistent object of FirebaseInitialize, so it listens for the whole run.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "kits/backend/push_message.h"
#include "kits/common/listener_list.h"

namespace game {

class PushMessageHandler : public engine::Component {
  RIGWAY_COMPONENT(PushMessageHandler)
 public:
  static void describe(engine::TypeBuilder<PushMessageHandler>& t);

  bool connected = false;

  void Start() override;
  void OnDestroy() override;
  void Connect();

 private:
  void messageReceived(const kits::PushMessage& message);
  void openLink(const std::string& link);

  kits::ListenerId initialized_ = 0;
  kits::ListenerId messages_ = 0;
  kits::ListenerId tokens_ = 0;
};

}  // namespace game
