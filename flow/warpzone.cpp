#include "flow/warpzone.h"

#include <algorithm>
#include <array>
#include <string>

namespace rinne {
namespace {
using namespace rt;

struct Warp {
    const char* caption;
    const char* target;
};

// Four rows of four, in reading order. The grid sizes the table, so a seventeenth warp does not compile.
constexpr std::array<int, 4> columnsPx = {48, 160, 272, 384};
constexpr std::array<int, 4> rowsPx = {96, 152, 208, 264};
constexpr std::array<Warp, columnsPx.size() * rowsPx.size()> warps = {{
    {"メッセージパート１", "mesarea1"},
    {"メッセージパート２", "mesarea2"},
    {"９パズル", "ninepazzle"},
    {"メッセージパート３", "mesarea3"},
    {"スロットマシーン", "slotmashine"},
    {"メッセージパート４", "mesarea4"},
    {"鍵を見つけよ", "keysearch2"},
    {"スゴロク", "manasugo"},
    {"メッセージパート５", "mesarea5"},
    {"ネコ当て", "movemove"},
    {"メッセージパート６", "mesarea6"},
    {"足し算で進め", "purasufight"},
    {"メッセージパート７", "mesarea7"},
    {"ボス", "bossbuttle"},
    {"エピローグ１", "mesareaepi1"},
    {"エピローグ２", "mesareaepi2"},
}};
static_assert(std::all_of(warps.begin(), warps.end(), [](const Warp& warp) { return warp.target != nullptr; }),
              "every cell of the grid warps somewhere");

std::string warpButtonName(std::size_t i)
{
    return "warpbutton" + std::to_string(i + 1);
}

Layout makeLayout()
{
    Layout layout;
    for (std::size_t i = 0; i < warps.size(); ++i) {
        const Rect cell = pxRect(columnsPx[i % columnsPx.size()], rowsPx[i / columnsPx.size()], 105, 49);
        layout.push_back(button(warpButtonName(i), cell, warps[i].caption));
    }
    layout.push_back(button("Command2", pxRect(456, 360, 73, 41), "戻る"));
    return layout;
}

const WindowDesign windowDesign{"ワープゾーン", 537, 402, Border::Fixed, {}};
constexpr const char* backTarget = "maintitle";
} // namespace

std::vector<std::string> Warpzone::exits()
{
    std::vector<std::string> targets;
    for (const Warp& warp : warps)
        targets.push_back(warp.target);
    targets.push_back(backTarget);
    return targets;
}

Warpzone::Warpzone(ScreenManager& manager) : Screen(manager, "warpzone", windowDesign, makeLayout())
{
    for (std::size_t i = 0; i < warps.size(); ++i) {
        const char* target = warps[i].target;
        button(warpButtonName(i)).onClick([this, target] { handOver(target); });
    }
    button("Command2").onClick([this] { handOver(backTarget); });
}

} // namespace rinne
