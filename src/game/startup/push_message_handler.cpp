/*
 * Carries push messages from the backend to the log and to the device's address opener. Start
 * connects at once if the services are ready and otherwise waits for FirebaseInitialize's event;
 * Connect registers the message and token listeners; messageReceived hands a link to openLink,
 * which checks it before opening. The three listener ids record what is registered, with 0 for
 * nothing, and OnDestroy uses them to undo it.
 */
#include "game/startup/push_message_handler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/platform/platform_calls.h"
#include "game/startup/firebase_initialize.h"
#include "kits/backend/app_backend.h"

namespace game {

namespace {

bool isWebAddress(const std::string& link) {
  std::string head = link.substr(0, 8);
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold.
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// A pushed text as a log line may hold it: control characters spelt out, kept short.
std::string printable(const std::string& text) {
  // Control bytes, line breaks among them, become '?', so the text stays on one log line. The
  // limit counts bytes: a text of 250 gives 200 followed by "...".
  std::string out;
  for (unsigned char c : text.substr(0, 200))
    out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
  return text.size() > 200 ? out + "..." : out;
}

}  // namespace

RIGWAY_REGISTER_COMPONENT(PushMessageHandler)

void PushMessageHandler::describe(engine::TypeBuilder<PushMessageHandler>& t) {
  t.field("connected", &PushMessageHandler::connected);
  t.op("Connect", &PushMessageHandler::Connect);
}

void PushMessageHandler::Start() {
  // Connect is also offered as an operation, so it may have run before Start.
  if (connected) return;
  FirebaseInitialize* services = FirebaseInitialize::inistance(world());
  // With the status already 0, FirebaseInitialize sends no more repeats, so waiting for the event
  // could mean waiting for good.
  if (services && services->isInitialized()) {
    Connect();
    return;
  }
  if (initialized_) return;
  engine::Live<PushMessageHandler> self(this);
  // The event is static, so the subscription works even when no FirebaseInitialize has been found
  // yet.
  initialized_ = FirebaseInitialize::OnFirebaseInitialize.add([self] {
    if (self) self->Connect();
  });
}

void PushMessageHandler::Connect() {
  // Removed whichever way Connect was reached, so that a later successful check does not call it
  // again.
  if (initialized_) FirebaseInitialize::OnFirebaseInitialize.remove(initialized_);
  initialized_ = 0;
  if (connected) return;
  auto* backend = world().service<kits::AppBackend>();
  if (!backend) return;
  engine::Live<PushMessageHandler> self(this);
  messages_ = backend->addMessageListener([self](const kits::PushMessage& message) {
    if (self) self->messageReceived(message);
  });
  tokens_ = backend->addTokenListener([self](const std::string&) {
    // The token names this device to the push service: it is not written anywhere.
    if (self) self->world().log().info("Received a registration token for push messages");
  });
  connected = true;
  world().log().info("Push messages connected");
}

void PushMessageHandler::messageReceived(const kits::PushMessage& message) {
  world().log().info("Received a new message");
  if (message.notification && message.notification->android)
    world().log().info("android channel_id: " +
                       printable(message.notification->android->channelId));
  for (const auto& [key, value] : message.data) {
    if (key != "link") continue;
    openLink(value);
    break;
  }
}

void PushMessageHandler::openLink(const std::string& link) {
  if (!isWebAddress(link)) {
    world().log().errorf("Push message link dropped: {} is not an http or https address",
                         printable(link));
    return;
  }
  if (auto* device = platform::device(world())) device->openUrl(link);
}

void PushMessageHandler::OnDestroy() {
  // Still set only when the object goes away while waiting for the services, since Connect clears
  // it.
  if (initialized_) FirebaseInitialize::OnFirebaseInitialize.remove(initialized_);
  initialized_ = 0;
  auto* backend = world().service<kits::AppBackend>();
  if (!backend) return;
  if (messages_) backend->removeMessageListener(messages_);
  if (tokens_) backend->removeTokenListener(tokens_);
  messages_ = tokens_ = 0;
}

}  // namespace game
