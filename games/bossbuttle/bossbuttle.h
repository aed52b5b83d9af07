#pragma once
// The boss battle, the last game: the heroine and the boss trade blows, one exchange at a time, until
// the boss's life is gone or the clock runs out. An exchange is the heroine's command (HeroineMoves),
// then, if the boss still stands, the boss's turn (BossTurn); the four command buttons are hidden while
// it runs, so nothing can be clicked into the middle of one. The twentieth guard replaces the boss's
// turn with the finisher (FinisherCutIn) and its 9999 damage; the heroine never falls for good, she
// revives whenever her hit points run out, so time is the only way to lose.
//
// The rules (the state, the damage tables, the boss's choices) live in boss_rules.h; the pieces run them
// at the right ticks, and this screen owns the pieces, the phase, the blows to the boss and the victory.

#include "flow/timed_game.h"
#include "games/bossbuttle/battle_scene.h"
#include "games/bossbuttle/boss_rules.h"
#include "games/bossbuttle/boss_turn.h"
#include "games/bossbuttle/damage_popup.h"
#include "games/bossbuttle/finisher_cut_in.h"
#include "games/bossbuttle/heroine_moves.h"
#include "games/bossbuttle/message_line.h"

#include <cstdint>

namespace rinne {

class Bossbuttle : public TimedGame {
public:
    explicit Bossbuttle(rt::ScreenManager& manager);
    static std::vector<std::string> exits();
    void formLoad() override;

private:
    enum class Phase {
        TitleCard, // the stage title covers the window
        Commands,  // the four commands wait for the player
        Exchange,  // an exchange runs: the heroine's action, the boss's turn, perhaps a revival
        Finisher,  // the twentieth guard's cut-in, on a stopped clock
        Won,       // the boss is beaten; only the way to the epilogue is left
    };

    void beginExchange();
    void guardClicked();
    void showCommands();
    void blowToBoss(std::int16_t damage);
    void winBattle();

    rt::CommandButton& chargeButton = button("Command1");
    rt::CommandButton& attackButton = button("Command2");
    rt::CommandButton& guardButton = button("Command3");
    rt::CommandButton& specialButton = button("Command4");
    rt::CommandButton& epilogueButton = button("Command5");
    rt::Image& bossPortrait = image("Image2");
    rt::Image& winBanner = image("Image3");
    rt::Image& titleCard = image("Image4");
    rt::Timer& titleCardTimer = timer("loadtime");
    rt::Timer& winBannerTimer = timer("cleartimer");

    Phase m_phase = Phase::TitleCard;
    boss::BattleState m_battle;
    // The pieces, in the order they are built: each takes the ones above it.
    boss::MessageLine m_line;
    boss::BattleScene m_scene;
    boss::DamagePopup m_blowPopup; // the heroine's blow, by the boss
    boss::DamagePopup m_hitPopup;  // the boss's hit, by the heroine
    boss::BossTurn m_bossTurn;
    boss::HeroineMoves m_heroine;
    boss::FinisherCutIn m_finisher;
};

} // namespace rinne
