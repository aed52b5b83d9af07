/*
 * Builds the title window and wires its controls: the first button starts a new run, and clicks on
 * the first label are counted so that the tenth reveals the hidden second button leading to the
 * area select.
 */
#include "flow/maintitle.h"

namespace rinne {
namespace {
using namespace rt;

const WindowDesign windowDesign{"メインタイトル", 593, 477, Border::Fixed, Rgb{255, 192, 255}};

const Layout layout = {
    label("Label1", pxRect(72, 72, 489, 49), "リンネの救出ミッション").points(27.75),
    label("Label2", pxRect(160, 136, 409, 49), "３０分で鍵を集め、彼を救い出せ！").points(18),
    button("Command1", pxRect(232, 280, 129, 41), "はじめから"),
    button("Command2", pxRect(232, 336, 129, 41), "続きから").hidden(),
};
} // namespace

Maintitle::Maintitle(ScreenManager& manager) : Screen(manager, "maintitle", windowDesign, layout)
{
    // Only Click counts: a double click on the title gives one Click and one DblClick.
    label("Label1").onClick([this] {
        ++titleClicks;
        // Equality rather than >=, so the button is shown at the tenth click and later clicks
        // change nothing.
        if (titleClicks == clicksToReveal)
            button("Command2").setVisible(true);
    });
    button("Command1").onClick([this] { handOver(newRun); });
    button("Command2").onClick([this] { handOver(areaSelect); });
}

void Maintitle::formLoad()
{
    // Each load starts the count afresh, so the ten clicks must fall within one showing of the
    // title.
    titleClicks = 0;
}

} // namespace rinne
