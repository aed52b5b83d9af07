/*
 * Builds the area select from one fixed table of sixteen captions and target screens, laid out on
 * a four-by-four grid, plus a back button to the title. The same table drives the layout, the
 * click handlers and the list of exits, so a button's name, position and target all follow from
 * its index in the table.
 */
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
    {shownIn("warps", "メッセージパート１"), "mesarea1"},
    {shownIn("warps", "メッセージパート２"), "mesarea2"},
    {shownIn("warps", "９パズル"), "ninepazzle"},
    {shownIn("warps", "メッセージパート３"), "mesarea3"},
    {shownIn("warps", "スロットマシーン"), "slotmashine"},
    {shownIn("warps", "メッセージパート４"), "mesarea4"},
    {shownIn("warps", "鍵を見つけよ"), "keysearch2"},
    {shownIn("warps", "スゴロク"), "manasugo"},
    {shownIn("warps", "メッセージパート５"), "mesarea5"},
    {shownIn("warps", "ネコ当て"), "movemove"},
    {shownIn("warps", "メッセージパート６"), "mesarea6"},
    {shownIn("warps", "足し算で進め"), "purasufight"},
    {shownIn("warps", "メッセージパート７"), "mesarea7"},
    {shownIn("warps", "ボス"), "bossbuttle"},
    {shownIn("warps", "エピローグ１"), "mesareaepi1"},
    {shownIn("warps", "エピローグ２"), "mesareaepi2"},
}};
// Fewer than sixteen entries would leave the trailing cells with a null target; this compile-time
// check rejects that case.
static_assert(std::all_of(warps.begin(), warps.end(), [](const Warp& warp) { return warp.target != nullptr; }),
              "every cell of the grid warps somewhere");

// One-based names: index 0 gives warpbutton1 and index 15 gives warpbutton16.
std::string warpButtonName(std::size_t i)
{
    return "warpbutton" + std::to_string(i + 1);
}

Layout makeLayout()
{
    Layout layout;
    for (std::size_t i = 0; i < warps.size(); ++i) {
        // The column comes from i % 4 and the row from i / 4: i = 6 sits at x 272, y 152, the
        // third cell of the second row.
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
        // Each handler captures its target pointer by value; it points into the static table, not
        // into the loop.
        button(warpButtonName(i)).onClick([this, target] { handOver(target); });
    }
    button("Command2").onClick([this] { handOver(backTarget); });
}

} // namespace rinne
