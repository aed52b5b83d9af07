/*
 * Plays the rescue as four chained one-shot timers: a picture appears, is swapped for a second,
 * that is hidden, then keyGot runs. Only puremia is kept, since start enables it; the later timers
 * are reached through the chain.
 */
#include "games/manasugo/rescue_sequence.h"

#include "runtime/timer_chain.h"

#include <utility>

namespace rinne {

RescueSequence::RescueSequence(rt::Screen& screen, std::function<void()> keyGot)
    : firstPicture(screen.image("Image5")), secondPicture(screen.image("Image6")), puremia(screen.timer("puremia"))
{
    rt::chainOneShots({
        {puremia, [this] { firstPicture.setVisible(true); }},
        {screen.timer("puremia2"),
         [this] {
             firstPicture.setVisible(false);
             secondPicture.setVisible(true);
         }},
        {screen.timer("puremia3"), [this] { secondPicture.setVisible(false); }},
        {screen.timer("puremia4"), [keyGot = std::move(keyGot)] { keyGot(); }},
    });
}

void RescueSequence::start()
{
    // The first link; each later timer is enabled by the one before it.
    puremia.setEnabled(true);
}

} // namespace rinne
