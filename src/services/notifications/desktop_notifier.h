#pragma once

#include "services/notifications/notification.h"

namespace crumple {

/// Hands a notification to the desktop's `notify-send`, without a shell and without waiting for it.
void showOnDesktop(const Notification& notification);

}  // namespace crumple
