#pragma once
// The three dice and their two waits: the spin (`kaitensai`, one random frame every 75 ms for as many
// frames as the throw drew, the last settling on the thrown faces) and the pause after it (`movewait`),
// before the piece sets off.

#include "flow/picture_library.h"
#include "games/manasugo/sugoroku_rules.h"
#include "runtime/screen.h"

#include <functional>

namespace rinne {

class DiceView {
public:
    // `settled` runs as the dice come to rest on the thrown faces, `paused` once the pause after that is
    // over.
    DiceView(rt::Screen& screen, std::function<void()> settled, std::function<void()> paused);

    void spin(const sugoroku::Throw& thrown);
    // The dice keep their faces while hidden: they come back showing the last throw.
    void setVisible(bool shown);

private:
    void show(const sugoroku::Faces& faces);
    void settle();

    rt::Screen& m_screen;
    const rt::ControlArray<rt::Image> dice;
    rt::Timer& kaitensai;
    rt::Timer& movewait;
    sugoroku::Faces m_settleOn{};
    std::function<void()> m_settled;
};

} // namespace rinne
