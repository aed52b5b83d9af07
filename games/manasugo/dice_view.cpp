#include "games/manasugo/dice_view.h"

#include <utility>

namespace rinne {

DiceView::DiceView(rt::Screen& screen, std::function<void()> settled, std::function<void()> paused)
    : m_screen(screen), dice(screen.images("dice", sugoroku::dieCount)), kaitensai(screen.timer("kaitensai")),
      movewait(screen.timer("movewait")), m_settled(std::move(settled))
{
    // Spin frames are drawn as they come, from the same source as everything else: they are part of
    // the run a seed replays.
    const sugoroku::Draw draw = [this](std::int32_t n) { return m_screen.random().draw(n); };
    kaitensai.onTicks([this, draw](int) { show(sugoroku::drawSpinFaces(draw)); }, [this] { settle(); });
    movewait.onTickOnce(std::move(paused));
}

void DiceView::spin(const sugoroku::Throw& thrown)
{
    m_settleOn = thrown.finalFaces;
    kaitensai.startTicks(thrown.spinTicks);
}

void DiceView::settle()
{
    show(m_settleOn);
    m_settled();
    movewait.setEnabled(true);
}

void DiceView::show(const sugoroku::Faces& faces)
{
    PictureLibrary& library = m_screen.other<PictureLibrary>("sozai");
    for (int die = 0; die < sugoroku::dieCount; ++die)
        dice[die].copyPicture(library.dicemark[sugoroku::dicemarkSlot(die, faces[die])]);
}

void DiceView::setVisible(bool shown)
{
    for (rt::Image& die : dice)
        die.setVisible(shown);
}

} // namespace rinne
