// A push message as the backend hands it to the game: who sent it, the notification shown on
// the device (with its Android channel, when it has one) and the data entries in the order the
// sender gave them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kits {

struct AndroidNotificationParams {
  std::string channelId;
};

struct PushNotification {
  std::string title;
  std::string body;
  std::optional<AndroidNotificationParams> android;
};

struct PushMessage {
  std::string from;
  std::optional<PushNotification> notification;
  std::vector<std::pair<std::string, std::string>> data;
};

}  // namespace kits
