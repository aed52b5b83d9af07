// Every message box of the game held open while the clock runs out. The clock keeps running behind a
// box, so time-up hands over to the game-over screen under the feet of the handler that waits in it;
// the rest of that handler must then do nothing harmful, and the run must end cleanly on its game-over
// screen with nothing else loaded. Boxes shown once the clock has stopped simply wait for the player.
//
// Each row warps into its game on the game's own seeded draws and plays it with the whole-run player,
// scanning seeds from the one given until the box opens (the rarer boxes need a lucky seed).

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/boss_player.h"
#include "support/manasugo_player.h"
#include "support/slot_player.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// Longer than any clock holds, shorter than the players' own give-up bound of an hour.
constexpr std::int64_t heldMs = 2'100'000;
constexpr std::int64_t readingMs = 1000;

struct Row {
    const char* screen;
    const char* title; // as the box shows it; boxes without a title show the program's own
    const char* text;
    // What the player does on the screen until the run leaves it.
    std::function<void(Simulation&)> play;
    // Where the run stands once the held box has closed and the player has gone on.
    const char* endsOn;
    std::uint64_t firstSeed;
    int seedsToTry;
};

void playSlot(Simulation& sim)
{
    playSlotMachine(sim);
}
void playSugo(Simulation& sim)
{
    playSugoroku(sim);
}
void fightToTheEnd(Simulation& sim)
{
    playBossBattle(sim, BossPlan::Fight);
}
void readTheLastEpilogue(Simulation& sim)
{
    clickThroughText(sim, "mesareaepi3");
    sim.advance(5000);
}

const Row rows[] = {
    {"slotmashine", "期待度アップ？", "「いくよーーーー！ｂｙリンネ」", playSlot, "gameover", 1, 400},
    {"slotmashine", "お助けキャラ？", "「私だって負けないわよ　ｂｙサエ」", playSlot, "gameover", 5, 400},
    {"slotmashine", "ゲームクリア", "「やったよっ、私やったよっ！！ｂｙリンネ」", playSlot, "gameover", 1, 400},
    {"slotmashine", "ゲームクリア", "「私の実力はこんなもんよ。ｂｙサエ」", playSlot, "gameover", 5, 400},
    {"manasugo", programTitle, "失敗！！", playSugo, "gameover", 1, 400},
    {"manasugo", programTitle, "ドボン", playSugo, "gameover", 1, 400},
    // The key is won before its box opens: the clock has stopped, and the player goes on afterwards.
    {"manasugo", "成功！！", "リンネ「鍵ゲットしたよ｡ 」", playSugo, "mesarea5", 1, 400},
    {"bossbuttle", "バトル", "特殊攻撃、発動！！！", fightToTheEnd, "gameover2", 2, 400},
    {"bossbuttle", "復活っ！！", "「まだまだーーーーー！」", fightToTheEnd, "gameover2", 1, 400},
    {"bossbuttle", "・・・強い・・・！！", "「なにっ？復活だとっ！！」", fightToTheEnd, "gameover2", 1, 400},
    // No clock on the last epilogue: the hint simply waits, and the window stays.
    {"mesareaepi3", "ヒント", "タイトル画面で、タイトルの文字を10回～20回程度連打すると続きからが遊べるようになります",
     readTheLastEpilogue, "mesareaepi3", 1, 1},
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.screen << " \"" << row.title << "\"";
}

class BoxesAtTimeUp : public ::testing::TestWithParam<Row> {};

TEST_P(BoxesAtTimeUp, TheRunEndsCleanlyWhateverTheHandlerDoesAfterTheBox)
{
    const Row& row = GetParam();
    for (std::uint64_t seed = row.firstSeed; seed < row.firstSeed + row.seedsToTry; ++seed) {
        auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        bool held = false;
        sim->setMessageBoxDelay([&](const MessageBoxRecord& box) {
            if (held || box.title != row.title || box.text != row.text)
                return readingMs;
            held = true;
            return heldMs;
        });
        sim->start(row.screen);
        row.play(*sim);
        if (!held)
            continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{row.endsOn});
        EXPECT_EQ(sim->loadedScreens(), std::vector<std::string>{row.endsOn}) << "something stayed loaded";
        sim->close(row.endsOn);
        EXPECT_TRUE(sim->hasEnded());
        std::printf("%s \"%s\": held open on seed %llu\n", row.screen, row.title, static_cast<unsigned long long>(seed));
        return;
    }
    FAIL() << "no seed from " << row.firstSeed << " opened the box; look for a new one";
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.screen + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxesAtTimeUp, ::testing::ValuesIn(rows), rowName);

} // namespace
