#pragma once
// The boss battle, the last game: the heroine and the boss trade blows, one exchange at a time, until
// the boss's life is gone or the clock runs out. An exchange is a chain of one-shot timers (the
// heroine's line and action, then the boss's choice, flash, pause and hit); the four command buttons
// are hidden while it runs, so nothing can be clicked into the middle of one. The twentieth guard
// replaces the boss's turn with the finisher, a letter-by-letter cut-in and 9999 damage; the heroine
// never falls for good, she revives whenever her hit points run out, so time is the only way to lose.
//
// The rules (the state, the damage tables, the boss's choices) live in boss_rules.h; this screen runs
// them at the right ticks and shows their results.

#include "flow/timed_game.h"
#include "games/bossbuttle/boss_rules.h"

#include <cstdint>
#include <string>

namespace rinne {

class Bossbuttle : public TimedGame {
public:
    explicit Bossbuttle(rt::ScreenManager& manager);
    void formLoad() override;

private:
    enum class Phase {
        TitleCard, // the stage title covers the window
        Commands,  // the four commands wait for the player
        Exchange,  // an exchange runs: the heroine's action, the boss's turn, perhaps a revival
        Finisher,  // the twentieth guard's cut-in, on a stopped clock
        Won,       // the boss is beaten; only the way to the epilogue is left
    };

    void chargeClicked();
    void attackClicked();
    void guardClicked();
    void specialClicked();
    void startExchange(int heroineLine);
    void say(const std::string& line);
    void hideCommands();
    void showCommands();

    void blowToBoss(std::int16_t d);
    void enemyTurn();
    void flashEnemyAction();
    void enemyStrikes();
    void showEnemyHit();
    void endEnemyTurn();

    void startFinisher();
    void showCutInFrame();
    void endCutIn();
    void winBattle();
    void revive();

    void restoreBackColor();
    boss::Draw draws();

    rt::CommandButton& Command1 = button("Command1"); // 溜める
    rt::CommandButton& Command2 = button("Command2"); // 通常攻撃
    rt::CommandButton& Command3 = button("Command3"); // ガード
    rt::CommandButton& Command4 = button("Command4"); // 特殊攻撃
    rt::CommandButton& Command5 = button("Command5"); // エピローグヘ
    rt::Label& hp = label("hp");
    rt::Label& pow = label("pow");
    rt::Label& message = label("message");
    rt::Label& damage = label("damage");           // the boss's latest hit on the heroine
    rt::Label& damageenemy = label("damageenemy"); // the heroine's latest blow to the boss
    rt::Image& Image2 = image("Image2");           // the boss's portrait
    rt::Image& Image3 = image("Image3");           // the Win banner
    rt::Image& Image4 = image("Image4");           // the title card
    rt::Image& typeimg = image("typeimg");         // the finisher's cut-in
    rt::Timer& turntimer = timer("turntimer");
    rt::Timer& mesdeletimer = timer("mesdeletimer");
    rt::Timer& tametimer = timer("tametimer");
    rt::Timer& kogeki = timer("kogeki");
    rt::Timer& tokusyu = timer("tokusyu");
    rt::Timer& hyozidele = timer("hyozidele");
    rt::Timer& hyozidele2 = timer("hyozidele2");
    rt::Timer& eneturnwait = timer("eneturnwait");
    rt::Timer& eneturnwait2 = timer("eneturnwait2");
    rt::Timer& eneturnwait3 = timer("eneturnwait3");
    rt::Timer& eneturnwait4 = timer("eneturnwait4");
    rt::Timer& eneturnwait5 = timer("eneturnwait5");
    rt::Timer& loadtime = timer("loadtime");
    rt::Timer& typezyunbi = timer("typezyunbi");
    rt::Timer& typehyozi = timer("typehyozi");
    rt::Timer& typedelewait = timer("typedelewait");
    rt::Timer& cleartimer = timer("cleartimer");

    Phase m_phase = Phase::TitleCard;
    boss::BattleState battle;
    std::string pendingMessage;
    const std::string blankMessage = " ";
    std::int16_t cutInFrame = 0;
};

} // namespace rinne
