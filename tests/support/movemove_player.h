#pragma once
// Playing the cat guessing by clicks, the way a sensible player does: watch every flicker frame, keep
// the last board shown before the cells are covered (that one is the answer), and once the "ここへ"
// buttons are up, mark a cell that held a cat in it and press "ＯＫ". After six cats, take the key with
// "鍵がそろったぞ".
//
// The player never touches the slow-down hotspot in the bottom-left corner: it looks at the board every
// few milliseconds, and the answer stays up for a whole tick (40 ms at the fastest), so it has no use for
// a slower flicker, which would only make every turn longer.
//
// The player only reads what the window shows (which cells are visible and which library picture each
// shows, the buttons, the banners) and draws nothing: the turns run on the game's own random source,
// scripted or seeded as the test set it up. Message boxes are closed after the simulation's message-box
// delay, which the caller decides.

#include "runtime/sim/simulation.h"
#include "support/library_pictures.h"
#include "support/play_until_left.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace testing_support {

enum class CatGuessingResult { Cleared, TimeUp };

namespace cat_guessing_detail {

constexpr int cells = 10;
// The fastest flicker changes the board every 40 ms and shows the answer for one such tick: a look every
// few milliseconds sees every frame.
constexpr std::int64_t lookEveryMs = 5;
// true where a cell shows the cat.
using Board = std::array<bool, cells>;

// What the player looks at, found once: the screen stays loaded until the game is left, and looking
// controls up by name on every glance would cost far more than the glance.
class Window {
public:
    explicit Window(rt::Simulation& sim) : m_sim(sim), m_game(sim.screen("movemove"))
    {
        for (int i = 0; i < cells; ++i) {
            m_cells[static_cast<std::size_t>(i)] = &m_game.image("tekiimge", i);
            m_choices[static_cast<std::size_t>(i)] = &m_game.image("idou", i);
        }
    }

    bool choosing() const { return m_choices[0]->visible(); }
    bool choiceShown(int cell) const { return m_choices[static_cast<std::size_t>(cell)]->visible(); }
    bool okShown() const { return m_ok.visible(); }
    bool continueShown() const { return m_continue.visible(); }
    bool bombBannerShown() const { return m_bombBanner.visible(); }

    // The board as the window shows it, or nothing while any cell is hidden or covered by the title card
    // or a banner, or shows neither the cat nor the bomb (the design pictures, before the library is in).
    std::optional<Board> board()
    {
        if (!m_cells[0]->visible() || m_titleCard.visible() || m_bombBanner.visible() || m_winBanner.visible())
            return std::nullopt;
        if (!m_cat) {
            m_cat = libraryPicture("tekiimage", 0);
            m_bomb = libraryPicture("tekiimage", 1);
        }
        Board board{};
        for (int i = 0; i < cells; ++i) {
            const rt::Image& cell = *m_cells[static_cast<std::size_t>(i)];
            if (!cell.visible() || (cell.picture() != *m_cat && cell.picture() != m_bomb))
                return std::nullopt;
            board[static_cast<std::size_t>(i)] = cell.picture() == *m_cat;
        }
        return board;
    }

private:
    rt::Simulation& m_sim;
    rt::Screen& m_game;
    std::array<const rt::Image*, cells> m_cells{};
    std::array<const rt::Image*, cells> m_choices{};
    const rt::CommandButton& m_ok = m_game.button("Command1");
    const rt::CommandButton& m_continue = m_game.button("Command2");
    const rt::Image& m_titleCard = m_game.image("Image6");
    const rt::Image& m_bombBanner = m_game.image("Image2");
    const rt::Image& m_winBanner = m_game.image("Image4");
    // The library's cat and bomb, once it is loaded (it stays so while the game is).
    std::optional<rt::Picture> m_cat;
    rt::Picture m_bomb{};
};

} // namespace cat_guessing_detail

// From the title card of `movemove` (or any moment before a flicker ends) to the end of the game: Cleared once the
// player has clicked "鍵がそろったぞ" and `mesarea6` is shown, TimeUp once `gameover` is. `reactionMs` is
// how long the player takes to click once a button is up (the "ここへ" buttons, "ＯＫ", the continue
// button); the board itself is watched every few milliseconds.
inline CatGuessingResult playCatGuessing(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    using cat_guessing_detail::Board;
    using cat_guessing_detail::lookEveryMs;
    // At least a millisecond, so that every pass of the loop moves the clock on.
    const std::int64_t reaction = std::max<std::int64_t>(reactionMs, 1);
    // The last board seen whole: once the cells are covered, the turn's answer.
    std::optional<Board> lastSeen;
    bool clickedContinue = false;
    constexpr int noPick = -1;
    int pickedCatAt = noPick; // a plain int: GCC 12 misreads an optional<int> here as uninitialised
    std::optional<cat_guessing_detail::Window> window;
    const std::string left = playUntilLeft(sim, "movemove", [&]() -> std::int64_t {
        if (!window)
            window.emplace(sim);

        if (window->continueShown()) {
            sim.advance(reaction);
            if (sim.isVisible("movemove") && window->continueShown()) {
                sim.click("movemove", "Command2");
                clickedContinue = true;
            }
            return 0;
        }

        if (window->choosing()) {
            if (!lastSeen) {
                ADD_FAILURE() << "the ここへ buttons came up at " << sim.now() << " ms before any board was shown";
                return stopPlaying;
            }
            const Board answer = *lastSeen;
            const auto cat = std::find(answer.begin(), answer.end(), true);
            if (cat == answer.end()) {
                ADD_FAILURE() << "the last board before the cells were covered held no cat";
                return stopPlaying;
            }
            const int cell = static_cast<int>(cat - answer.begin());
            sim.advance(reaction);
            if (!sim.isVisible("movemove") || !window->choiceShown(cell))
                return 0;
            sim.click("movemove", "idou", cell);
            if (!window->okShown()) {
                ADD_FAILURE() << "no ＯＫ after marking cell " << cell;
                return stopPlaying;
            }
            sim.advance(reaction);
            if (!sim.isVisible("movemove") || !window->okShown())
                return 0;
            sim.click("movemove", "Command1");
            // The cells uncover as they were last drawn: the board the player kept.
            EXPECT_EQ(window->board(), answer)
                << "the uncovered board differs from the last one shown, at " << sim.now() << " ms";
            pickedCatAt = cell;
            return 0;
        }

        // A cell seen holding a cat is a cat: no Bomb banner may follow.
        if (pickedCatAt != noPick && window->bombBannerShown()) {
            ADD_FAILURE() << "cell " << pickedCatAt << " showed a cat, yet the pick was judged a bomb, at " << sim.now()
                          << " ms";
            pickedCatAt = noPick;
        }

        if (const std::optional<Board> board = window->board())
            lastSeen = board;
        return lookEveryMs;
    });
    if (!leftCleared(sim, left))
        return CatGuessingResult::TimeUp;
    if (!clickedContinue)
        ADD_FAILURE() << left << " came up before the continue button was clicked";
    return CatGuessingResult::Cleared;
}

} // namespace testing_support
