#pragma once
// Every word the game gives a screen reader and shows nowhere: the names of pictures the player
// clicks, the clock read aloud, the words said for the window. Kept together so that translators find
// them in one place (po/: "Said by a screen reader"); {} is a number or a word filled in when said.

#include <string_view>

namespace rt {

// Marks a text that only a screen reader says, so the translators' template maker finds it.
constexpr const char* saidAloud(const char* text)
{
    return text;
}

struct SpokenWords {
    // The window of a story screen, which shows the line being typed whole when pressed.
    std::string_view storyWindow;
    // The clock, read on demand, and its warnings as the last minutes begin.
    std::string_view clockReading;
    std::string_view minutesLeft;
    std::string_view clockNotRunning;
    // The sliding puzzle.
    std::string_view tile;
    std::string_view emptyPlace;
    // The key search: a box, as it stands.
    std::string_view boxClosed;
    std::string_view boxEmpty;
    std::string_view boxKey;
    std::string_view boxBomb;
    // The cat game: the places the player picks, and the spot that slows the shuffle.
    std::string_view hereCat;
    std::string_view slowDown;
    // The addition bridge: a square and the digit it bears, or that it is passed.
    std::string_view square;
    std::string_view squarePassed;
};

inline constexpr SpokenWords spokenWords{
    .storyWindow = saidAloud("押すと、書きかけの文をすぐに全部表示します"),
    .clockReading = saidAloud("残り時間 {}分{}秒"),
    .minutesLeft = saidAloud("残り{}分"),
    .clockNotRunning = saidAloud("時間制限はありません"),
    .tile = saidAloud("タイル{}"),
    .emptyPlace = saidAloud("空きマス"),
    .boxClosed = saidAloud("箱{}、閉じている"),
    .boxEmpty = saidAloud("箱{}、空"),
    .boxKey = saidAloud("箱{}、鍵"),
    .boxBomb = saidAloud("箱{}、爆弾"),
    .hereCat = saidAloud("{}番目のネコ"),
    .slowDown = saidAloud("ゆっくりにする"),
    .square = saidAloud("マス{}、数字{}"),
    .squarePassed = saidAloud("マス{}、通った"),
};

} // namespace rt
