#pragma once
// What the battle's message line says: the heroine's line for each command, and the boss's line for
// each of its actions. Every one must read whole on the one-line `message` label.

#include <array>

namespace rinne::boss {

constexpr std::array<const char*, 4> heroineLines = {
    "通常攻撃っ！！",
    "リンネは攻撃のために祈りをささげた",
    "リンネは特殊攻撃を仕掛けた",
    "リンネはガードの体勢をとった",
};
constexpr int normalAttackLine = 0;
constexpr int chargeLine = 1;
constexpr int specialAttackLine = 2;
constexpr int guardLine = 3;

// By enemyAction.
constexpr std::array<const char*, 3> enemyLines = {
    "通常攻撃を行ってきた",
    "敵は構えている",
    "特殊攻撃を仕掛けてきた",
};

} // namespace rinne::boss
