#pragma once

#include <functional>
#include <string>

namespace quorrin {

/// Says that online play needs a sign-in to `service`, and asks whether to start one.
void queueSignInPopup(const std::string& service, std::function<void()> onYes);

} // namespace quorrin
