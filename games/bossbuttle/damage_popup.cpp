/*
 * Sets a damage number on its label, shows it, and arms a one-shot timer whose tick hides it
 * again.
 */
#include "games/bossbuttle/damage_popup.h"

namespace rinne::boss {

DamagePopup::DamagePopup(rt::Label& number, rt::Timer& hideTimer) : m_number(number), m_hideTimer(hideTimer)
{
    // The hide runs once per show, because each show re-enables this one-shot timer.
    m_hideTimer.onTickOnce([this] { m_number.setVisible(false); });
}

void DamagePopup::show(std::int16_t damage)
{
    m_number.setNumber(damage);
    m_number.setVisible(true);
    m_hideTimer.setEnabled(true);
}

} // namespace rinne::boss
