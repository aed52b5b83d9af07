#pragma once
// A count said as one phrase with its number in it: "残り%1回" in Japanese, "%1 to go" in English. The
// number shows in a label of its own, often larger than the words; the phrase's words before and after
// the number go in the labels either side of it. So each language says the count in its own word order
// and plural, and the original's labels read as its design has them.

namespace rt {

class Label;
class Screen;

// Written beside the layout it names labels of; the template maker finds it there.
struct CountPhrase {
    const char* phrase; // the original, %1 where the number stands
    const char* before; // the label of the words before the number, "" where the design has none
    const char* number;
    const char* after; // the label of the words after it, "" where the design has none
};

class CountLine {
public:
    // Says the count the number label's design holds.
    CountLine(Screen& screen, const CountPhrase& phrase);

    void setCount(int count);

private:
    Screen& m_screen;
    const CountPhrase& m_phrase;
    Label* m_before;
    Label& m_number;
    Label* m_after;
};

} // namespace rt
