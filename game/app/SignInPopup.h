#pragma once

#include <string>

namespace quorrin {

/// Says that online play needs a sign-in to `service`, and starts one on yes.
void queueSignInPopup(const std::string& service);

} // namespace quorrin
