// The virtual-key codes the game's scenes and key commands test.
#pragma once

namespace vk {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kK = 75;
constexpr int kM = 77;
constexpr int kN = 78;
constexpr int kO = 79;
constexpr int kR = 82;
constexpr int kS = 83;
constexpr int kT = 84;
constexpr int kY = 89;
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF5 = 116;
constexpr int kF6 = 117;
}  // namespace vk
