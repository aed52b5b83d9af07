#include "flow/warpzone.h"

#include <array>
#include <string>

namespace rinne {
namespace {
using namespace rt;

struct Warp {
    const char* caption;
    const char* target;
};

// Four rows of four, in reading order.
constexpr std::array<Warp, 16> warps = {{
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
constexpr std::array<int, 4> columnsPx = {48, 160, 272, 384};
constexpr std::array<int, 4> rowsPx = {96, 152, 208, 264};

std::string warpButtonName(std::size_t i)
{
    return "warpbutton" + std::to_string(i + 1);
}

Layout makeLayout()
{
    Layout layout;
    for (std::size_t i = 0; i < warps.size(); ++i)
        layout.push_back(button(warpButtonName(i), pxRect(columnsPx[i % 4], rowsPx[i / 4], 105, 49), warps[i].caption));
    layout.push_back(button("Command2", pxRect(456, 360, 73, 41), "戻る"));
    return layout;
}

const WindowDesign windowDesign{"ワープゾーン", 537, 402, Border::Fixed, {}};
} // namespace

Warpzone::Warpzone(ScreenManager& manager) : Screen(manager, "warpzone", windowDesign, makeLayout())
{
    for (std::size_t i = 0; i < warps.size(); ++i) {
        const char* target = warps[i].target;
        button(warpButtonName(i)).onClick([this, target] { handOver(target); });
    }
    button("Command2").onClick([this] { handOver("maintitle"); });
}

} // namespace rinne
