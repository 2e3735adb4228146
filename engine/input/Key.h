#pragma once

namespace engine {

enum class Key { Back = 6, Menu = 18 };

} // namespace engine
