#pragma once
// SHA-256, for the hashes that let the page's own style and script past its
// content security policy and nothing else.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace inventory {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

// The standard alphabet with "=" padding, as a policy's 'sha256-...' source wants.
std::string Base64(const std::uint8_t* bytes, std::size_t size);

}  // namespace inventory
