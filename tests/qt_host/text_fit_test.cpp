// Every fixed text a screen shows in a label must read whole there, in both Gothic faces the game may
// find: a label cuts off what its rectangle cannot hold, so a line one glyph too long loses its end on
// every showing. The story lines are measured by the story checker; this covers every other label's
// design caption and the lines the battle writes into its message label. Numbers are left out: how wide
// a counter grows depends on play. Every language the game is built in is measured.

#include "app/qt/widgets.h"
#include "app/screen_list.h"
#include "games/bossbuttle/battle_lines.h"
#include "runtime/conversions.h"
#include "runtime/sim/simulation.h"
#include "support/qt_application.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
using namespace rt;

const QStringList faces = {QStringLiteral("Rinne Gothic"), QStringLiteral("Ume P Gothic"),
                           QStringLiteral("IPAPGothic")};

QFont faceAt(const QString& family, const Font& font)
{
    QFont chosen(family);
    chosen.setPixelSize(font.pixels());
    return chosen;
}

bool isNumber(const std::string& caption)
{
    return !caption.empty() && caption.find_first_not_of("-0123456789") == std::string::npos;
}

// Wrapped as the label wraps it, the text must keep within the label's width and take no more lines
// than the label shows. A label one line high may be a pixel or two short of the face's line spacing:
// that cuts only the space under the glyphs, so it still shows one line.
void expectFits(const Label& label, const std::string& text)
{
    const QRect box(0, 0, toPixels(label.width()), toPixels(label.height()));
    const int alignment = label.alignment() == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    for (const QString& family : faces) {
        const QFont font = faceAt(family, label.font());
        ASSERT_EQ(QFontInfo(font).family(), family) << "the face is not installed";
        const QFontMetrics metrics(font);
        const QRect needed =
            metrics.boundingRect(box, Qt::AlignTop | alignment | Qt::TextWordWrap, QString::fromStdString(text));
        const int linesNeeded = (needed.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        const int linesShown = std::max(1, box.height() / metrics.lineSpacing());
        EXPECT_TRUE(needed.width() <= box.width() && linesNeeded <= linesShown)
            << label.screen().name() << "." << label.displayName() << " (" << box.width() << " x " << box.height()
            << " px, " << linesShown << " line(s)) cannot hold \"" << text << "\" in " << family.toStdString()
            << ": it needs " << linesNeeded << " line(s), " << needed.width() << " px wide";
    }
}

TEST(TextFit, EveryDesignCaptionFitsItsLabelInBothFaces)
{
    testing_support::qtApplication();
    for (const Language* language : builtInLanguages()) {
        SCOPED_TRACE(std::string(language->code()));
        Simulation sim(rinne::gameScreens());
        sim.manager().setLanguage(*language);
        int measured = 0;
        for (const ScreenEntry& entry : rinne::gameScreens()) {
            if (entry.name == "sozai")
                continue; // never shown: its labels only store colours
            sim.manager().loadScreen(entry.name);
            for (const Control* control : sim.screen(entry.name).controls()) {
                if (control->kind() != ControlKind::Label)
                    continue;
                const auto& label = static_cast<const Label&>(*control);
                if (label.caption().empty() || isNumber(label.caption()))
                    continue;
                expectFits(label, label.caption());
                ++measured;
            }
            sim.manager().unloadScreen(entry.name);
        }
        EXPECT_GT(measured, 20) << "the captions were not found";
    }
}

TEST(TextFit, EveryBattleLineReadsWholeOnTheMessageLine)
{
    testing_support::qtApplication();
    for (const Language* language : builtInLanguages()) {
        SCOPED_TRACE(std::string(language->code()));
        Simulation sim(rinne::gameScreens());
        sim.manager().setLanguage(*language);
        sim.manager().loadScreen("bossbuttle");
        Screen& battle = sim.screen("bossbuttle");
        const Label& message = battle.label("message");
        for (const char* line : rinne::boss::heroineLines)
            expectFits(message, std::string(battle.translated(line)));
        for (const char* line : rinne::boss::enemyLines)
            expectFits(message, std::string(battle.translated(line)));
    }
}

} // namespace
