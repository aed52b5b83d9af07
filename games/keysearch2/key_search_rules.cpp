#include "games/keysearch2/key_search_rules.h"

#include "runtime/check.h"

#include <utility>

namespace rinne::keysearch {
namespace {
bool isBox(int box)
{
    return box >= 0 && box < boxCount;
}

bool isMode(int mode)
{
    return mode >= 0 && mode < modeCount;
}
} // namespace

int nextMode(int boardMode, std::int32_t modeDraw)
{
    RT_CHECK(isMode(boardMode), "no such board mode");
    RT_CHECK(modeDraw >= 0 && modeDraw < modeDrawRange, "a mode draw lies in 0..127");
    const auto& row = modeTransition[static_cast<std::size_t>(boardMode)];
    for (int n = 0; n < modeCount; ++n) {
        if (modeDraw < row[static_cast<std::size_t>(n)])
            return n;
    }
    RT_CHECK(false, "a row of the mode table that does not end in 128");
}

void shuffleOrder(BoxOrder& order, const Draw& draw)
{
    for (int b = 0; b < boxCount; ++b) {
        const std::int32_t r = draw(shuffleDrawRange);
        RT_CHECK(isBox(r), "a shuffle draw lies in 0..35");
        std::swap(order[static_cast<std::size_t>(b)], order[static_cast<std::size_t>(r)]);
    }
}

std::array<BoxContent, boxCount> dealContents(int boardMode, const BoxOrder& order)
{
    RT_CHECK(isMode(boardMode), "no such board mode");
    const int bombs = modeBombs[static_cast<std::size_t>(boardMode)];
    const int fillEnd = modeFillEnd[static_cast<std::size_t>(boardMode)];
    std::array<BoxContent, boxCount> content{};
    content.fill(BoxContent::Empty);
    const auto at = [&](int j) -> BoxContent& {
        return content[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])];
    };
    for (int j = 0; j < bombs; ++j)
        at(j) = BoxContent::Bomb;
    // A mode of a single bomb deals none: that box holds a key instead, and so does the next one.
    if (bombs == 1)
        at(0) = BoxContent::Key;
    for (int j = bombs; j < fillEnd; ++j)
        at(j) = BoxContent::Key;
    return content;
}

KeySearchBoard::KeySearchBoard()
{
    for (int j = 0; j < boxCount; ++j)
        m_boxOrder[static_cast<std::size_t>(j)] = j;
    m_boxContent.fill(BoxContent::Empty);
}

void KeySearchBoard::setupBoard(const Draw& draw)
{
    m_opensLeft = opensPerDeal;
    m_keysLeft = keysToFind;
    m_boxOpened.fill(false);
    shuffleOrder(m_boxOrder, draw);
    m_boxContent = dealContents(m_boardMode, m_boxOrder);
    m_dealOver = false;
}

bool KeySearchBoard::canOpen(int box) const
{
    RT_CHECK(isBox(box), "no such box");
    return !m_dealOver && !m_boxOpened[static_cast<std::size_t>(box)];
}

// The steps keep the order of the game's own opening routine: the bomb check, then the key and the
// empty box only while openings remain, then the check for the last opening. That order is why a
// key found with the last opening does not count and a bomb found with it draws the mode twice.
OpenOutcome KeySearchBoard::openBox(int box, const Draw& draw)
{
    RT_CHECK(canOpen(box), "opening a box that cannot be opened");
    --m_opensLeft;
    m_boxOpened[static_cast<std::size_t>(box)] = true;
    OpenOutcome outcome = OpenOutcome::Empty;
    switch (boxContent(box)) {
    case BoxContent::Bomb:
        failBoard(draw);
        outcome = OpenOutcome::Failed;
        break;
    case BoxContent::Key:
        if (m_opensLeft > 0) {
            --m_keysLeft;
            outcome = m_keysLeft == 0 ? OpenOutcome::SecondKey : OpenOutcome::Key;
        }
        break;
    case BoxContent::Empty: break;
    }
    if (m_opensLeft == 0) {
        failBoard(draw);
        outcome = OpenOutcome::Failed;
    }
    if (outcome == OpenOutcome::SecondKey)
        m_dealOver = true;
    return outcome;
}

void KeySearchBoard::failBoard(const Draw& draw)
{
    m_boardMode = nextMode(m_boardMode, draw(modeDrawRange));
    m_dealOver = true;
}

BoxContent KeySearchBoard::boxContent(int box) const
{
    RT_CHECK(isBox(box), "no such box");
    return m_boxContent[static_cast<std::size_t>(box)];
}

bool KeySearchBoard::boxOpened(int box) const
{
    RT_CHECK(isBox(box), "no such box");
    return m_boxOpened[static_cast<std::size_t>(box)];
}

} // namespace rinne::keysearch
