#pragma once
// What the battle's message line says: the heroine's line for each command, and the boss's line for
// each of its actions. Every one must read whole on the one-line `message` label.

#include "runtime/layout.h"

#include <array>

namespace rinne::boss {

constexpr std::array<const char*, 4> heroineLines = {
    rt::shownIn("message", "通常攻撃っ！！"),
    rt::shownIn("message", "リンネは攻撃のために祈りをささげた"),
    rt::shownIn("message", "リンネは特殊攻撃を仕掛けた"),
    rt::shownIn("message", "リンネはガードの体勢をとった"),
};
constexpr int normalAttackLine = 0;
constexpr int chargeLine = 1;
constexpr int specialAttackLine = 2;
constexpr int guardLine = 3;

// By enemyAction.
constexpr std::array<const char*, 3> enemyLines = {
    rt::shownIn("message", "通常攻撃を行ってきた"),
    rt::shownIn("message", "敵は構えている"),
    rt::shownIn("message", "特殊攻撃を仕掛けてきた"),
};

} // namespace rinne::boss
